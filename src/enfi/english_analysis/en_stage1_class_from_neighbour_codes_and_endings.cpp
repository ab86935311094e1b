// English-source analysis: an unfound word looked up as a noun, a verb or an
// adjective by the codes and tags of the words before it, its neighbours and
// its own ending (-s, -es, -ies, -ing, -ly, -d, -men, -ves).
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// A class lookup accepted when `accept` holds for its hit.
bool Lookup_Accepted(TextView wanted, long cut, bool (*accept)(), TextView ending = U"") {
    Class_Lookup(wanted, cut, ending);
    return accept();
}
bool Verb_Hit() {
    return Hit_Of(3);
}
bool Adjective_Hit() {
    return Hit_Of(5);
}
bool Noun_Hit() {
    return Hit_Below_3();
}
bool Noun_Class_Hit() {
    return Hit_Of(1);
}
bool Any_Hit() {
    return Hit();
}

}  // namespace

bool En_Stage1_Class_From_Neighbour_Codes_And_Endings(long& result) {
    const Text& word = Word();

    // After a noun, with no verb yet, a word in -s is a verb.
    if (Last_Code() == U"01" && !Has_Code(U"03") && Ends_In(word, U"s") &&
        Lookup_Accepted(U":3", 0, Verb_Hit))
        return true;
    // After an article, or the "some" of an object that got no slot: an
    // adjective, else a noun.
    if (SourceIndex > 2 && (InList(Previous_Word(), U" a an the A An The ") ||
                            (Previous_Word() == U"some" && Last_Code() == U"03"))) {
        if (Lookup_Accepted(U":5", 0, Adjective_Hit)) return true;
        if (Lookup_Accepted(U":1", 0, Noun_Hit)) return true;
    }
    // An -ing verb after a noun is a relative clause.
    if (Last_Code() == U"01" && Ends_In(word, U"ing") && Lookup_Accepted(U":3", 3, Verb_Hit)) {
        T(0) = U"joka " + T(0);
        WordClass = 8;
        return true;
    }
    if (Ends_In(word, U"ly") && Lookup_Accepted(U":5", 0, Adjective_Hit)) return true;
    // After a personal pronoun: a verb.
    if (Last_Code() == U"29" && Lookup_Accepted(U":3", 0, Verb_Hit)) return true;
    if (Last_Codes(2) == U"0190" && Previous_Target_Word() == U"to" && Lookup_Accepted(U":3", 0, Verb_Hit))
        return true;
    // After "of": a noun.
    if (Last_Code() == U"91" && Lookup_Accepted(U":1", 0, Noun_Hit)) return true;
    if (Last_Code() == U"01" && Ends_In(word, U"s") && TagAt(TargetIndex - 1) == U"  " &&
        Lookup_Accepted(U":3", 0, Any_Hit))
        return true;
    if (Last_Codes(2) == U"8890" && Previous_Target_Word() == U"to" && TagAt(TargetIndex - 3) == U"pr" &&
        Lookup_Accepted(U":3", 0, Verb_Hit))
        return true;
    // Plurals in -men and -ves.
    if (Ends_In(word, U"men") && Plain_Lookup(3, U"man") && Hit_Below_3()) {
        Plural = 1;
        return true;
    }
    if (Ends_In(word, U"ves") && Lookup_Accepted(U":3", 1, Verb_Hit)) {
        Plural = 1;
        return true;
    }
    if (Ends_In(word, U"ves") && Plain_Lookup(3, U"f") && Hit_Below_3()) {
        Plural = 1;
        return true;
    }
    // A verb after a noun tagged plural; the word is put back either way.
    if (Last_Code() == U"01") {
        if (TagAt(TargetIndex - 2) == U"pl" && Lookup_Accepted(U":3", 0, Verb_Hit)) return true;
        LookupWord = EnStage1.HyphenWord;
    }
    // After a verb, a word in -d is an adjective, else a noun.
    if (Last_Code() == U"03" && Ends_In(word, U"d") && Lookup_Accepted(U":5", 0, Adjective_Hit)) return true;
    if (Last_Code() == U"03" && Ends_In(word, U"d") && Lookup_Accepted(U":1", 0, Noun_Hit)) return true;
    if (Last_Code() == U"07" && Ends_In(word, U"d") && Lookup_Accepted(U":3", 1, Verb_Hit)) {
        Tense = 3;
        return true;
    }
    if (Last_Code() == U"05" && Ends_In(word, U"ing") && Lookup_Accepted(U":1", 0, Noun_Hit)) return true;
    if (InList(Next_Word(), U" and or ") && Ends_In(word, U"d") && Lookup_Accepted(U":1", 1, Noun_Hit))
        return true;
    if ((Last_Codes(2) == U"3390" || Last_Codes(2) == U"8890") && Previous_Target_Word() == U"to" &&
        Lookup_Accepted(U":3", 0, Verb_Hit))
        return true;
    // Plural nouns after "of", a preposition, or a noun before a closing quote.
    if (Last_Codes(2) == U"0191" && Lookup_Accepted(U":1", 0, Noun_Hit)) {
        Plural = 1;
        return true;
    }
    if (Last_Code() == U"90" && Lookup_Accepted(U":1", 0, Noun_Hit)) {
        Plural = 1;
        return true;
    }
    if (Last_Code() == U"01" && Next_Token() == U"\" " && Lookup_Accepted(U":1", 0, Noun_Hit)) {
        Plural = 1;
        return true;
    }
    // After an article or a demonstrative: an adjective, else a noun; after
    // "these"/"those" any hit of an -s word is a plural.
    if (TargetIndex > 1) {
        if (In_List_Lower(Previous_Word(), U" a an the this that ")) {
            if (Lookup_Accepted(U":5", 0, Adjective_Hit)) return true;
            Undo_Unless_Class(5);
            if (Lookup_Accepted(U":1", 0, Noun_Hit)) return true;
            Undo_Above_2();
        }
        if (In_List_Lower(Previous_Word(), U" these those ") && Ends_In(word, U"s") &&
            Lookup_Accepted(U":1", 1, Any_Hit)) {
            Plural = 1;
            return true;
        }
    }
    if (Last_Code() == U"05" && Ends_In(word, U"s") && Ends_In(Previous_Word(), U"ly") &&
        Lookup_Accepted(U":3", 1, Verb_Hit)) {
        Plural = 1;
        return true;
    }
    if (Last_Code() == U"01" && PrevPlural == 0 && Ends_In(word, U"s") &&
        Lookup_Accepted(U":3", 1, Any_Hit)) {
        Plural = 1;
        return true;
    }
    // After a verb: plural nouns in -s, -es, -ies.
    if (Last_Code() == U"03" && Ends_In(word, U"s") && Lookup_Accepted(U":1", 1, Any_Hit)) {
        Plural = 1;
        return true;
    }
    if (Last_Code() == U"03" && Ends_In(word, U"es") && Lookup_Accepted(U":1", 2, Any_Hit)) {
        Plural = 1;
        return true;
    }
    if (Last_Code() == U"03" && Ends_In(word, U"ies") && Lookup_Accepted(U":1", 3, Any_Hit, U"y")) {
        Plural = 1;
        return true;
    }
    if (TargetIndex == 0 && Ends_In(word, U"s") && Lookup_Accepted(U":1", 1, Noun_Class_Hit)) {
        Plural = 1;
        return true;
    }
    // After a noun: a verb when an article or preposition follows (or no tag
    // stands before) and no verb has come yet; else a plural noun.
    if (Last_Code() == U"01" && Ends_In(word, U"s")) {
        const Text next = LCase(Next_Word());
        long flag = 0;
        if (InList(next, U" a an the ") || InList(next, CasePrepositions)) flag = 1;
        if (TagAt(TargetIndex - 1) == U"  ") flag = 1;
        if (flag == 1 && InStr(ClassCodes, U"3") == 0) {
            if (Lookup_Accepted(U":3", 1, Verb_Hit)) {
                Plural = 1;
                return true;
            }
        } else if (Lookup_Accepted(U":1", 1, Noun_Hit)) {
            Plural = 1;
            return true;
        }
    }
    if (Last_Code() == U"01" && Ends_In(word, U"s") && !Next_Token().empty() &&
        Lookup_Accepted(U":1", 1, Noun_Hit))
        return true;

    // The rest are reported handled.
    Yield_To_Window();
    if (Last_Code() == U"61" && Lookup_Accepted(U":1", 0, Noun_Hit)) return Report_Handled(result);
    if (Last_Code() == U"01" && PrevPlural > 0 && Lookup_Accepted(U":3", 0, Verb_Hit))
        return Report_Handled(result);
    // After a number word: a plural noun, also one that an earlier lookup
    // left standing.
    if (Last_Code() == U"05" && Ends_In(word, U"s")) {
        if (TagAt(TargetIndex - 1) == U"Nu") Class_Lookup(U":1", 1);
        if (Hit_Below_3()) {
            Plural = 1;
            return Report_Handled(result);
        }
    }
    if (Last_Codes(2) == U"9001" && Ends_In(word, U"s") && Lookup_Accepted(U":1", 1, Noun_Hit)) {
        Plural = 1;
        return Report_Handled(result);
    }
    if (Last_Code() == U"27" && Ends_In(word, U"s") && Lookup_Accepted(U":1", 1, Noun_Hit)) {
        Plural = 1;
        return Report_Handled(result);
    }
    return false;
}

}  // namespace quorva
