// Third-tier rules for the tense of a verb from the Finnish words before it
// ("tulee olemaan", "voi olla", "voinut", "voida", a separator), passive
// participles after a preposition, names joined to the slot before them,
// particles joined with the word after them, -minen nouns after an
// adjective, and word senses and codes from neighbouring words.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// A capitalised name after a word carried over unchanged: one slot, which
// takes the name's genitive flag.
void Join_Name_To_Previous() {
    const long flag = Gen(0);
    Upper_Char(T(0), 1);
    Merge_Into_Previous();
    Gen(0) = flag;
}

bool Name_Joins_Previous() {
    return Capital_Proof(SourceWord) && WordClass < 3 && Same_Lower(T(-2), S(-2));
}

}  // namespace

bool Tier3_Tense_Repairs_Name_Joins_And_Senses() {
    // "will be" before a participle is the marker "is".
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0 && T(-2) == U"tulee olemaan") {
        T(-2) = U"is";
        Set_Code(-2, U"95");
        Tense = 2;
    }

    if ((Last_Code() == U"90" || Last_Code() == U"91") && WordClass == 3 && Tense == 3) {
        Rebuild_Verb_At(TargetIndex, 3);
        WordClass = 5;
        Tense = 0;
    }

    // An adjective after a genitive noun is a noun.
    if (Last_Code() == U"01" && WordClass == 5 && Gen(0) == 0 && Tag(-2) == U"g1") {
        WordClass = 1;
        Set_Tag(-2, U"  ");
    }

    if (T(0) == U"neuvottelu" && S(2) == U"on") S(2) = U"from";

    if (T(0) == U"viime" && SourceWord == U"last") {
        T(0) = U"viimeinen";
        WordClass = 5;
    }

    if (WordClass == 3 && TargetIndex > 2 && Tense == 1 && Right(T(-2), 6) == U"voinut") Tense = 0;

    if (SourceWord == U"määrästä") WordClass = 61;

    // A verb written as its headword after a singular noun agrees with it as
    // a plural.
    if (Last_Code() == U"01" && WordClass == 3 && PrevPlural == 0 && Tense == 0 && Headword == SourceWord)
        Plural = 1;

    if ((Last_Code() == U"01" || Last_Code() == U"02") && Name_Joins_Previous()) Join_Name_To_Previous();

    // A singular word after one of these particles joins its slot.
    if (TargetIndex > 2 && Plural == 0 && T(-1) == U" " &&
        In_List_Lower(T(-2), U" kun kuin vielä yhä eri nämä näitä niitä noita ")) {
        T(-2) = T(-2) + U" " + T(0);
        TargetIndex -= 2;
        return true;
    }

    if (Last_Code() == U"02" && Name_Joins_Previous()) Join_Name_To_Previous();

    if (WordClass == 3 && TargetIndex > 2 && Tense > 0 && T(-2) == U"voi olla") {
        T(-2) = U"voidaan";
        Tense = 0;
    }

    if (Headword == U"many" && S(2) == U"of") S(2) = U"from";

    // A -minen noun after an adjective: the -massa form, in the harmony of
    // the letters before "minen".
    if (Last_Code() == U"05" && WordClass < 3 && Right(T(0), 5) == U"minen" && T(0) != U"ihminen") {
        const Text stem = Left(T(0), Len(T(0)) - 5);
        T(0) = stem + By_Harmony(stem, U"massa", U"mässä");
        WordClass = 8;
    }

    if (Last_Code() == U"05" && WordClass < 3 && Tag(-2) == U"Nu") Plural = 1;

    if (Last_Code() == U"95" && WordClass == 5 && (T(-2) == U"is" || T(-2) == U"was") && S(-2) == U"a" &&
        Right(T(0), 3) == U"nen")
        Set_Tag(0, U"aa");

    // A name after a compass word: one hyphenated noun.
    if (Number_Of(T(0)) == 0 && Capital_Proof(SourceWord) && !Contains(T(0), U"-") && WordClass < 3 &&
        TargetIndex > 2 &&
        In_List_Lower(S(-2), U" north east south west northern eastern southern western ")) {
        Upper_Char(T(0), 1);
        T(-2) = T(-2) + U"-" + T(0);
        Remove_Last_Code();
        WordClass = 1;
        TargetIndex -= 2;
    }

    if (WordClass == 3 && TargetIndex > 2 && Tense == 1 &&
        (Right(T(-2), 6) == U" voida" || T(-2) == U"voida"))
        Tense = 0;

    if (WordClass == 3 && TargetIndex > 2 && Tense == 1 && T(-1) != U" ") Tense = 2;

    if (T(0) == U"tapahtumapaikalla") WordClass = 61;
    return false;
}

}  // namespace quorva
