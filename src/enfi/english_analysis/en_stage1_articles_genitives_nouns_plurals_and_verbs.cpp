// Rules of the first English-source stage that read the word afresh: a few
// fixed words, an article passed over, a genitive ending cut off; then the
// reading of the word (a noun, often plural, an adjective or a verb) chosen
// by class lookups from the codes, tags and words around it.
//
// A row's lookups run in order until one gives the hit the row accepts; a hit
// that is not accepted stands until the next lookup takes it back.
#include "dictionary/lookup.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/building_words.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace english_analysis;

namespace {

constexpr Accept kNoun = Accept::Below_3;
constexpr Accept kVerb = Accept::Class_3;
constexpr Accept kAdjective = Accept::Class_5;

const Text kArticles = U" a an the A An The ";

// The word read afresh, the fixed words, an article and a genitive ending.
// True when the stage ends.
bool The_Word_Afresh(long& result) {
    LookupWord = LCase(S(0));
    if (TargetIndex == 0 && Word() == U"watch") {
        Emit(U"katsoa", 3);
        Headword = S(0);
        return true;
    }
    if (Word() == U"struck") {
        Emit(U"iskeä", 3);
        Tense = 1;
        Headword = S(0);
        return Report_Handled(result);
    }
    if (Word() == U"scared") {
        Emit(U"pelossa", 8);
        return true;
    }
    if (SourceWord == U"wearing") {
        Emit(U"yllään", 8);
        return true;
    }
    if (InList(SourceWord, TwoLetterNames)) {
        Emit(Word(), 2);
        return true;
    }

    // An article gets no slot: the word after it becomes the current word.
    // An article that ends the sentence stays where it is.
    if (InList(Word(), kArticles) && Word_Follows()) {
        SourceIndex += 2;
        LookupWord = LCase(S(0));
    }
    // A genitive is looked up without its ending; the word's coming slot is
    // marked.
    if (Ends_In(Word(), U"'s")) {
        LookupWord = Left(Word(), Len(Word()) - 2);
        Gen(1) = 1;
    }
    if (Ends_In(Word(), U"'")) {
        LookupWord = Left(Word(), Len(Word()) - 1);
        Gen(1) = 1;
        Plural = 1;
    }

    result = 0;
    SourceWord = S(0);
    EnStage1.HyphenWord = Word();
    return false;
}

// Plural nouns after a genitive, a number or a plural attribute, and the
// word before a modal, an auxiliary or an object. True when a row accepted a
// hit.
bool Nouns_Before_And_After() {
    const Text code = Last_Code();
    const Text codes = Last_Codes(2);

    if (code == U"03" && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if ((code == U"01" && Ends_In(Word(), U"s") && Ends_In(S(-2), U"'s")) ||
        (codes == U"9101" && Ends_In(Word(), U"s")) || (code == U"88" && Ends_In(Word(), U"s")) ||
        (TargetIndex > 1 && Ends_In(Word(), U"s") && English_Leading_Number(S(-2)) > 0)) {
        if (First_Accepted({{U":1", 1, U"", kNoun}})) {
            Plural = 1;
            return true;
        }
    }
    if (S(2) == U"will" && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if (SourceIndex > 2 && Capitalised(SourceWord) && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    // After a possessive determiner a noun; a word that reads as an
    // adjective too, before a noun, is left to the later rule that reads
    // it as that noun's adjective (his local track: paikallisella
    // radallaan, not paikallisellaan ura).
    if (SourceIndex > 2 && InList(S(-2), U" my your our their his her its ")) {
        bool adjective_of_next = false;
        if (Next_Word_Is_Noun_Headword()) {
            Class_Lookup(U":5");
            adjective_of_next = Hit_Of(5);
            Withdraw_Standing_Hit();
        }
        if (!adjective_of_next && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    }
    if (InList(S(2), U" me you us them him her it ") && First_Accepted({{U":3", 0, U"", kVerb}})) return true;

    // A subject before an auxiliary or a modal, singular or plural.
    if (InList(S(2), U" is are am was were must could would should has have had ") &&
        !Ends_In(Word(), U"d")) {
        const long found = First_Accepted({{U":1", 0, U"", kNoun},
                                           {U":1", 1, U"", kNoun},
                                           {U":1", 2, U"", kNoun},
                                           {U":1", 3, U"y", kNoun}});
        if (found == 1) return true;
        if (found > 1) {
            Plural = 1;
            return true;
        }
    }
    if (SourceIndex > 4 && InList(S(-4), U" must can could would should ") &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;

    // After a verb: a participle, an adjective or a noun.
    if (code == U"03") {
        if (Ends_In(Word(), U"d") && First_Accepted({{U":3", 1, U"", kVerb}})) {
            Tense = 3;
            return true;
        }
        if (First_Accepted({{U":5", 0, U"", kAdjective}, {U":1", 0, U"", kNoun}})) return true;
    }
    return false;
}

// The class after infinitive marks, adjectives, auxiliaries and nouns. True
// when a row accepted a hit.
bool Class_From_The_Codes_Before() {
    const Text code = Last_Code();
    const Text codes = Last_Codes(2);

    // A building or a workplace after a verb of going and "to" is the place
    // gone to ("He did not come to school."), else the word after "to" is
    // a verb.
    if (codes == U"0390" && S(-2) == U"to" && InList(Word(), kBuildingWords) &&
        In_List_Lower(S(-4), kGoingVerbsBeforePlaces) && First_Accepted({{U":1", 0, U"", kNoun}}))
        return true;
    if (codes == U"0390" && S(-2) == U"to" && First_Accepted({{U":3", 0, U"", Accept::Any_Hit}})) return true;
    if (code == U"05" && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if ((code == U"95" || codes == U"9588") && First_Accepted({{U":5", 0, U"", kAdjective}})) return true;
    if (Ends_In(Word(), U"ies") && First_Accepted({{U":1", 3, U"y", kNoun}})) {
        Plural = 1;
        return true;
    }
    if (codes == U"9001" && Begins_Lower(SourceWord) && Capitalised(S(-2)) &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;
    if (codes == U"6101" && Ends_In(Word(), U"ing") && First_Accepted({{U":3", 3, U"", kVerb}})) {
        IngForm = 1;
        return true;
    }
    if (codes == U"0590" && T(-1) == U"to" && First_Accepted({{U":3", 0, U"", kVerb}})) return true;
    if (code == U"88" && InList(S(2), U" a an the ") && S(-2) == U"that" &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;
    if (code == U"90" && Ends_In(Word(), U"ing") && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if (code == U"01" && TagAt(TargetIndex - 1) == U"g1" && First_Accepted({{U":1", 0, U"", kNoun}}))
        return true;
    if (code == U"01" && !Ends_In(Word(), U"d") && S(-2) == U"and" &&
        First_Accepted({{U":1", 0, U"", kNoun}}))
        return true;

    // A past form in "-ed"; a word that only ends in "d" is no past of its
    // own ("friend", "stand": the irregular pasts are found before).
    if (Ends_In(Word(), U"ed") && First_Accepted({{U":3", 0, U"", Accept::Any_Hit}})) {
        Tense = 1;
        return true;
    }
    if (code == U"01" && PrevPlural == 0 && !Ends_In(Word(), U"s") && !Ends_In(Word(), U"d") &&
        PrevHeadword == S(-2) && First_Accepted({{U":1", 0, U"", kNoun}}))
        return true;
    if (code == U"88" && PrevWordClass == 5 && Ends_In(Word(), U"s") &&
        First_Accepted({{U":1", 1, U"", kNoun}})) {
        Plural = 1;
        return true;
    }
    if (codes == U"9001" && T(-3) == U"to" && Ends_In(S(-2), U"ly") &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;
    if (SourceIndex > 4 && S(-4) == U"will" && Ends_In(S(-2), U"ly") &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;
    if (code == U"01" && PrevPlural > 0 && First_Accepted({{U":3", 0, U"", kVerb}})) return true;

    // A verb in -s after a preposition; looked up only after a mark.
    if (code == U"90" && Ends_In(Word(), U"s")) {
        if (S(-1) != U" ") Class_Lookup(U":3", 1);
        if (Accepted(kVerb)) {
            Plural = 1;
            return true;
        }
    }
    if (code == U"01" && Ends_In(Word(), U"s") && TagAt(TargetIndex - 1) == U"g1" &&
        First_Accepted({{U":1", 0, U"", kNoun}})) {
        Plural = 1;
        return true;
    }
    if (PrevWordClass == 5 && code == U"01" && Ends_In(Word(), U"s") &&
        First_Accepted({{U":1", 0, U"", kNoun}}))
        return true;
    if (code == U"95" && Ends_In(Word(), U"s") && First_Accepted({{U":1", 1, U"", kNoun}})) {
        Plural = 1;
        return true;
    }
    return false;
}

// The first word of the sentence, -ing forms, and the word after articles
// and conjunctions. True when a row accepted a hit.
bool Class_From_The_Words_Around() {
    const Text code = Last_Code();
    const std::initializer_list<RowLookup> adjective_or_noun = {{U":5", 0, U"", kAdjective},
                                                                {U":1", 0, U"", kNoun}};

    if (TargetIndex == 0 && First_Accepted(adjective_or_noun)) return true;
    if (code == U"08" && Ends_In(S(-2), U"ing") && Right(T(-1), 5) == U"massa" &&
        First_Accepted(adjective_or_noun))
        return true;
    if (S(2) == U"of" && Ends_In(Word(), U"ing") && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if (Ends_In(Word(), U"ing") && InList(S(2), U" a an the my your our their his her its ") &&
        First_Accepted({{U":3", 3, U"", kVerb}})) {
        IngForm = 1;
        return true;
    }
    if (code == U"01" && Ends_In(S(-2), U"'s") && First_Accepted(adjective_or_noun)) return true;
    if (code == U"90" && InList(S(2), U" a an the ")) {
        if (T(-1) == U"to") Class_Lookup(U":3");
        if (Accepted(kVerb)) return true;
    }
    // A verb in -s after the sentence's one singular noun.
    if (Codes_Is(U"01") && PrevPlural == 0 && Ends_In(Word(), U"s") &&
        First_Accepted({{U":3", 1, U"", kVerb}, {U":3", 2, U"", kVerb}, {U":3", 3, U"y", kVerb}})) {
        Plural = 1;
        return true;
    }
    if (code == U"01" && Ends_In(Word(), U"s") && (S(2) == U"about" || InList(S(2), CasePrepositions)) &&
        First_Accepted({{U":1", 0, U"", kNoun}})) {
        Plural = 1;
        return true;
    }
    if (SourceIndex > 2 && InList(S(-2), kArticles) && First_Accepted(adjective_or_noun)) return true;
    if (Last_Codes(2) == U"9533" && First_Accepted({{U":1", 0, U"", kNoun}})) return true;
    if (TargetIndex > 2 && Begins_Lower(SourceWord) && Right(T(-1), 3) == U" ja" && Capitalised(T(-1)) &&
        First_Accepted({{U":3", 0, U"", kVerb}}))
        return true;
    return false;
}

}  // namespace

bool En_Stage1_Articles_Genitives_Nouns_Plurals_And_Verbs(long& result) {
    if (The_Word_Afresh(result)) return true;
    return Nouns_Before_And_After() || Class_From_The_Codes_Before() || Class_From_The_Words_Around();
}

}  // namespace quorva
