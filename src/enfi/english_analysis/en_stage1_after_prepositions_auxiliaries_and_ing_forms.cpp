// Rules of the first English-source stage after prepositions, auxiliaries
// and -ing forms: the class from the code and the translation of the word
// before, -ing forms made into the Finnish third infinitive ("-massa") or a
// verbal noun ("-minen"), the Finnish auxiliaries rewritten around a verb,
// -ves, -ies and genitive endings, and last the word classified by its plain
// lookup.
//
// A hit that a rule does not accept stands, and the rules after it see it,
// until the next lookup takes it back.
#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/third_person_present.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace english_analysis;

namespace {

// The new target word becomes a form of its verb: the strong stem of the
// third person ("teke-", "kirjoitta-"), then `suffix`. Left as it is when the
// stem cannot be built.
void Make_Verb_Form(TextView suffix) {
    Get_Finnish_Endings(2, T(0));
    Text stem;
    if (Third_Person_Stem(T(0), stem)) T(0) = stem + Text(suffix);
}

// "m", the verb's last letter, "ss", that letter again: "massa" after "a",
// "mässä" after "ä". Empty without a hit.
Text Third_Infinitive_Suffix() {
    if (!Hit()) return Text();
    const Text last = Right(T(0), 1);
    return U"m" + last + U"ss" + last;
}

// A verb in -ing as the third infinitive ("tekemässä"), class 8. True when
// the verb was found.
bool Third_Infinitive() {
    Class_Lookup(U":3");
    const Text suffix = Third_Infinitive_Suffix();
    if (!Hit_Of(3)) return false;
    Make_Verb_Form(suffix);
    WordClass = 8;
    return true;
}

// A verb in -ing as a verbal noun ("tekeminen"), class 1. True when found.
bool Verbal_Noun() {
    if (!Class_Lookup(U":3") || WordClass != 3) return false;
    Make_Verb_Form(U"minen");
    WordClass = 1;
    return true;
}

// The words after a preposition, "will be" and the code of the word before;
// every hit accepted here reports the word handled.
bool Reported_Rules(long& result) {
    if ((Last_Code() == U"90" || Last_Code() == U"91") && T(-1) != U"to" &&
        (Class_Lookup(U":5") || Class_Lookup(U":1")))
        return Report_Handled(result);

    // "will be" and a past form: "is" and the participle.
    if (SourceIndex > 2 && S(-2) == U"will be" && Class_Lookup(U":3")) {
        if (Tense > 0) {
            Tense = 2;
            Set_Code_At(TargetIndex - 2, U"95");
            T(-2) = U"is";
        }
        return Report_Handled(result);
    }

    if (Last_Code() == U"11" && Class_Lookup(U":1")) return Report_Handled(result);
    if (Last_Code() == U"01" && (Occurs(U" ja ", T(-1)) || Occurs(U" tai ", T(-1))) && Class_Lookup(U":3") &&
        WordClass == 3)
        return Report_Handled(result);
    if (Last_Code() == U"90" && T(-1) == U"as" && Class_Lookup(U":1") && WordClass < 3)
        return Report_Handled(result);
    if (Last_Code() == U"01" && PrevPlural > 0 && Class_Lookup(U":3") && WordClass == 3)
        return Report_Handled(result);
    if (Last_Code() == U"01" && S(1) != U" " && Class_Lookup(U":1") && WordClass < 3)
        return Report_Handled(result);
    if (Last_Code() == U"03" && Class_Lookup(U":1") && WordClass < 3) return Report_Handled(result);
    if (Last_Code() == U"61" && Class_Lookup(U":1") && WordClass < 3) return Report_Handled(result);
    return false;
}

// The -ing forms after the word before: a progressive, a verbal noun, and
// the Finnish auxiliaries that the verb rewrites. True when the stage ends.
bool Ing_After_The_Word_Before() {
    if (Last_Code() == U"95" && Class_Lookup(U":3") && WordClass == 3) return true;
    if (Last_Code() == U"90" && Verbal_Noun()) return true;
    if (PrevWordClass == 5 && Verbal_Noun()) return true;

    // "oli ollut" and the verb: the verb carries the past, "oli ollut" goes.
    if (Right(T(-1), 9) == U"oli ollut") Class_Lookup(U":3", 3);
    if (Hit_Of(3)) {
        Tense = 1;
        T(-2) = Replace(T(-2), U"oli ollut", U"");
        Set_Code_At(TargetIndex - 2, U"88");
        return true;
    }
    Withdraw_Standing_Hit();

    if (Right(T(-1), 9) == U"eivät ole" && Class_Lookup(U":3", 3) && WordClass == 3) {
        T(-2) = U"eivät";
        Tense = 2;
        Set_Code_At(TargetIndex - 2, U"95");
        return true;
    }
    // "se on" and the verb: the subject "it" and the verb.
    if (T(-1) == U"se on") Class_Lookup(U":3", 3);
    if (Hit_Of(3)) {
        T(-2) = U"it";
        Set_Code_At(TargetIndex - 2, U"29");
        return true;
    }
    if (InList(S(-2), U" is are am was were be been ") && Class_Lookup(U":3", 3)) return true;
    if (OriginalWordClass == 5 && Right(T(-1), 4) == U"inen") {
        if (Class_Lookup(U":3", 3) && WordClass == 3) return true;
        if (Class_Lookup(U":3", 3, U"e") && WordClass == 3) return true;
    }
    return false;
}

// Endings and the word before: modals, -ing forms, -ves and -ies. True when
// the stage ends.
bool Endings_And_Modals() {
    if (TargetIndex > 1 && InList(T(-1), U" voi voisi pitäisi ") && Class_Lookup(U":3")) return true;
    if (TargetIndex == 0 && Ends_In(Word(), U"ing") && Third_Infinitive()) return true;
    if (Ends_In(Word(), U"ves") && (Class_Lookup(U":5", 3, U"f") || Class_Lookup(U":1", 3, U"fe")))
        return true;
    if (Ends_In(Word(), U"ies") && (Class_Lookup(U":3") || Class_Lookup(U":1"))) return true;
    if (SourceIndex > 2 && Ends_In(Word(), U"ing") && InList(S(-2), U" a an the ") &&
        (Class_Lookup(U":5") || Class_Lookup(U":1")))
        return true;
    if (Last_Code() == U"03" && Ends_In(Word(), U"ing") && Class_Lookup(U":1")) return true;
    if (PrevPlural > 0 && Ends_In(Word(), U"ing") && Third_Infinitive()) return true;
    if (TargetIndex > 2 && Ends_In(Word(), U"ing") && Ing_After_The_Word_Before()) return true;
    if (TargetIndex > 1 && Right(T(-1), 3) == U" on" && Class_Lookup(U":1")) return true;
    return false;
}

// An irregular past form through its base. True when the verb was found.
bool Irregular_Verb_Found() {
    Find_Irregular_Verb(EnStage1.IrregularVerbTense);
    return EnStage1.IrregularVerbTense > 0 && Class_Lookup(U":3") && WordClass == 3;
}

// A word in "-ed" right after a noun that ends its clause or stands before
// its object, an infinitive, a clause with "that" or a particle is the
// simple past of its verb ("The plan failed": epäonnistui, "the company
// closed the factory": sulki, "the family failed to ..."), also where the
// dictionary lists the form as an adjective of its own ("failed":
// epäonnistunut). Before a preposition, a noun or an adverb it may be a
// participle that tells of the noun ("powder mixed with soil", "enhanced
// selfies"), and stays to the other rules. The verb is found by its base:
// "failed" fail, "closed" close, "stopped" stop, "carried" carry. True when
// the verb was found.
bool Past_Of_A_Regular_Verb_After_Its_Subject() {
    if (!Ends_In(Word(), U"ed") || Len(Word()) < 5 || S(-1) != U" " || !Begins_Lower(As_Written()))
        return false;
    const bool clause_ends = InList(Trim(Next_Token()), U" . , ; : ! ? ");
    const bool object_follows =
        Next_Token() == U" " &&
        In_List_Lower(
            Next_Word(),
            U" the a an his her its their our my your this these those me him us them to that up down out "
            U"off back away ");
    if (!clause_ends && !object_follows) return false;
    // Before a finite verb of the same clause it tells of the noun ("the
    // money transferred to the bank was lost").
    for (long i = SourceIndex + 2; i <= SourceCount; i += 2) {
        const Text after = LCase(SourceWords[i]);
        if (Contains(SourceWords[i - 1], U",") ||
            InList(after, U" that and but or which who when if because "))
            break;
        if (InList(after, U" is are was were has have had will would can could must ")) return false;
    }
    // After a form of "be" or another auxiliary in the clause the word is its
    // participle or adjective ("Were the men tired?", "is the door
    // locked?"), and so it is after "with" and its noun ("With more snow
    // expected, ...": the noun is no subject).
    for (long i = SourceIndex - 2; i >= 1; i -= 2) {
        const Text before = LCase(SourceWords[i]);
        if (Contains(SourceWords[i + 1], U",") ||
            InList(before, U" that and but or which who when if because "))
            break;
        if (InList(before,
                   U" is are was were be been being am has have had do does did will would can could "
                   U"should may might must get gets got become became seem seems seemed with without "))
            return false;
    }
    const Text word = Word();
    // The base itself is looked up: a lookup of the whole form stops at the
    // form's own entry.
    for (const auto& [cut, ending] : {std::pair<long, TextView>{1, U""}, {2, U""}, {3, U""}, {3, U"y"}}) {
        LookupWord = Left(word, Len(word) - cut) + Text(ending);
        if (Class_Lookup(U":3") && WordClass == 3) {
            LookupWord = word;
            Tense = 1;
            return true;
        }
        Withdraw_Standing_Hit();
    }
    LookupWord = word;
    return false;
}

// The class from the code and the translation of the word before, and the
// genitive endings. True when the stage ends.
bool Class_From_The_Word_Before() {
    const Text codes = Last_Codes(2);
    const Text code = Last_Code();
    if (code == U"01" && !Ends_In(Word(), U"s") && Class_Lookup(U":1") && WordClass < 3) return true;
    if (code == U"01" && Ends_In(Word(), U"ing") && Class_Lookup(U":3") && WordClass == 3) return true;
    if (code == U"01" && Past_Of_A_Regular_Verb_After_Its_Subject()) return true;
    if (code == U"08" && Ends_In(Word(), U"ing") && Class_Lookup(U":3") && WordClass == 3) return true;

    // An adverb in -ly, translated in -sti, and a past form.
    if (codes == U"9101" && Ends_In(Word(), U"d")) {
        if (Ends_In(S(-2), U"ly") && Right(T(-1), 3) == U"sti") Class_Lookup(U":3");
        if (Hit_Of(3)) {
            Tense = 3;
            return true;
        }
    }
    if (TargetIndex > 1) {
        if (Ends_In(S(-2), U"ly") && Ends_In(T(-1), U"sti")) Class_Lookup(U":5");
        if (Hit()) return true;
    }
    if (TargetIndex > 1 && InList(T(-1), U" vielä ") && Class_Lookup(U":5") && WordClass == 5) return true;
    if (code == U"01" && InList(S(-2), U" will ") && Class_Lookup(U":3") && WordClass == 3) return true;
    if (codes == U"0188" && InList(T(-1), U" joka jotka ") && Class_Lookup(U":3") && WordClass == 3)
        return true;
    if (codes == U"9001" && S(-1) == U" " && Ends_In(Word(), U"s") && Class_Lookup(U":1", 1)) return true;

    // Genitives: the slot of the word is marked. A singular genitive stays
    // singular, though its base was found by cutting an "s".
    if (Ends_In(Word(), U"'s")) {
        const long plural = Plural;
        if (Class_Lookup(U":1", 2)) {
            Plural = plural;
            Gen(0) = 1;
            return true;
        }
    }
    if (Ends_In(Word(), U"s'") && Class_Lookup(U":1", 2)) {
        Gen(0) = 1;
        Plural = 1;
        return true;
    }
    return false;
}

// A list of class groups holds one group: its first ":" is its last
// character but one.
bool Single_Class_Group(const Text& list) {
    const long colon = InStr(list, U":");
    return colon > 0 && colon == Len(list) - 1;
}

// The word by its plain lookup: a word of one class stays; prepositions,
// pronouns and possessive determiners are kept as themselves with their
// codes; a verb reading among others is given up unless a preposition
// follows. True when the stage ends; otherwise no hit stands.
bool Plain_Lookup_Classification() {
    Plain_Lookup();
    // The groups as the index gave them, the past-form classes unread. After
    // a miss the list of the last earlier hit.
    const Text entry_list = RawEntryList;
    if (Hit() && Single_Class_Group(entry_list)) return true;

    if (InList(Word(), CasePrepositions)) {
        Emit(Word(), 90);
        return true;
    }
    if (InList(Word(), U" i you we they he she it ")) {
        Emit(Word(), 29);
        return true;
    }
    if (InList(Word(), U" my your our their his her its ")) {
        Emit(Word(), 98);
        return true;
    }
    if (Irregular_Verb_Found()) return true;

    if (Hit() && Contains(entry_list, U":3") && !InList(S(2), CasePrepositions)) Take_Back_Hit();
    if (Hit() && (Single_Class_Group(entry_list) || WordClass > 7)) return true;
    Withdraw_Standing_Hit();
    return false;
}

}  // namespace

bool En_Stage1_After_Prepositions_Auxiliaries_And_Ing_Forms(long& result) {
    if (Reported_Rules(result)) return true;
    // Right after the relative pronoun of a clause comes its verb ("the man
    // who lives here": asuu, "people who work there").
    if (TargetIndex > 1 && Last_Codes(2) == U"0188" && InList(T(-1), U" joka jotka kuka ") &&
        Class_Lookup(U":3") && WordClass == 3)
        return true;
    if (Endings_And_Modals()) return true;
    if (Irregular_Verb_Found()) return true;
    // The lookups and the irregular-verb search may have left a base form.
    LookupWord = LCase(S(0));
    if (Class_From_The_Word_Before()) return true;
    return Plain_Lookup_Classification();
}

}  // namespace quorva
