// Third-tier rules for infinitive and participle forms from the English
// context (-massa after "is"/"are"/"am" + -ing, a pending -van, -essa after
// "as"/"when"/"while"), a noun's genitive after a verb, genitive compounds,
// numbers and their tags, classes read from the Finnish word, and the
// elative of a -minen noun after "of".
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/tier3/tier3_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The strong stem of the third person and the suffix ("tekemässä"), the rest of
// a several-word entry kept behind it.
void Strong_Stem_Form(Text& slot, TextView back, TextView front) {
    const Text rest = Split_Rest(slot);
    const Text verb = slot;
    Get_Finnish_Endings(2, verb);
    Text stem;
    if (Third_Person_Stem(verb, stem)) slot = stem + By_Harmony(verb, back, front);
    slot += rest;
}

// Verb form: the present stem and `suffix` in the verb's harmony, the rest
// of a multi-word entry kept behind it.
void Present_Stem_Form(Text& slot, TextView back, TextView front) {
    const Text rest = Split_Rest(slot);
    const Text verb = slot;
    Get_Finnish_Endings(2, verb);
    Text stem;
    if (Finnish_Form(verb, 1, stem)) slot = stem + By_Harmony(verb, back, front);
    slot += rest;
}

// A noun or name after a verb: its genitive, the first letter as it was.
void Genitive_After_Verb() {
    const Text first = Left(T(0), 1);
    Get_Finnish_Endings(1, T(0));
    Mid_Set(T(0), 1, first);
    T(0) = Form_Or_Word(T(0), Plural + 1);
}

}  // namespace

bool Tier3_Infinitive_Forms_Compounds_And_Numbers() {
    if (Last_Code() == U"95" && WordClass == 3 && Tense == 0 && Plural == 0 && Ing(SourceWord) &&
        InList(S(-2), U" is are am ")) {
        Strong_Stem_Form(T(0), U"massa", U"mässä");
        WordClass = 8;
    }

    if (WordClass == 3 && PendingWord == U"van") {
        Get_Finnish_Endings(2, T(0));
        const Text suffix = Right(T(0), 1) == U"a" ? U"van" : U"vän";
        Text stem;
        if (Third_Person_Stem(T(0), stem)) T(0) = stem + suffix;
        WordClass = 8;
        PendingWord.clear();
    }

    // "as", "when" or "while" + -ing verb before a noun: the verb's -essa form.
    if (CodesEnd(U"ww03") && WordClass < 3) {
        Present_Stem_Form(T(-2), U"essa", U"essä");
        Set_Code(-4, U"8861");
        T(-4).clear();
    }

    if (Last_Code() == U"03" && WordClass < 3) {
        Genitive_After_Verb();
        return Complete(U"01");
    }

    // An adjective after a postposition takes the number after it.
    if (Last_Code() == U"61" && WordClass == 5 && PendingWord.empty() && Ends_In_Digit(S(2))) {
        Get_Finnish_Endings(1, T(0));
        T(0) = Form_Or_Word(T(0), 1) + U" " + S(2);
        Consume(2);
    }

    // A genitive noun after an unmarked noun: one compound.
    if (Last_Code() == U"01" && WordClass < 3 && Gen(0) > 0 && Blank(-2)) {
        Gen(-2) = Gen(0);
        if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
        T(-2) = T(-2) + T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
    }

    if (T(0) == U"ääressä" && S(0) == U"at") {
        T(0) = U"at";
        WordClass = 90;
    }
    if (T(0) == U"ovat") WordClass = 95;
    if (T(0) == U"kaikki") WordClass = 5;

    if (Right(T(0), 2) == U"'s" && Number_Of(T(0)) > 0) {
        Remove_All(T(0), U"'s");
        Gen(0) = 0;
    }

    if (In_List_Lower(T(0), Postpositions)) WordClass = 61;

    if (Ends_In_Digit(T(0))) {
        WordClass = 5;
        Set_Tag(0, U"Nu");
    }

    if (Last_Code() == U"05" && InList(SourceWord, NumberWords) && Tag(-2) == U"Nu") Merge_Into_Previous();

    if (Last_Code() == U"01" && WordClass < 3 && Gen(0) > 0 && Blank(-2)) Set_Code(-2, U"88");

    // "of" + an -ing noun in -minen: the elative.
    if (Last_Code() == U"91" && T(0) != U"ihminen" && Right(T(0), 5) == U"minen" && Ing(SourceWord)) {
        const Text stem = Left(T(0), Len(T(0)) - 5);
        T(0) = Replace(T(0), U"minen", By_Harmony(stem, U"misesta", U"misestä"));
        T(-2).clear();
        Set_Code(-2, U"88");
        WordClass = 61;
    }
    return false;
}

}  // namespace quorva
