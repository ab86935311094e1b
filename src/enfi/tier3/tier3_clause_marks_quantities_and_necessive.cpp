// Third-tier rules that leave marks for the English analysis of later words
// ("ww" on "when"/"while"/"as ...", "??" for a question opened by "Do",
// "Does", "Did" or "Will"), classes of auxiliaries and numbers, fixed
// phrases ("would like", "sille", kilograms, "yli"/"lähes" + number), a
// -minen genitive before a noun, and the passive necessive after "täytyä"
// or "on pakko".
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// "on pakko" + verb: "on" + the passive necessive participle (-ttava).
void Passive_Necessive() {
    Text& word = T(0);
    const Text rest = Split_Rest(word);
    const Text verb = word;
    Get_Finnish_Endings(2, verb);
    Text& participle = FinnishEndings[3];
    Text suffix;
    if (participle.empty())
        suffix = By_Harmony(verb, U"ava", U"ävä");
    else
        suffix = Right(participle, 1) == U"u" ? U"ava" : U"ävä";
    participle = Left(participle, Len(participle) - 1);
    Text stem;
    if (Finnish_Form(verb, 3, stem)) word = stem + suffix;
    word += rest;
    T(-2) = Left(T(-2), 4) == U"oli " ? U"oli" : U"on";
}

}  // namespace

bool Tier3_Clause_Marks_Quantities_And_Necessive() {
    // "is" standing for "have" or "had" after a noun or pronoun gets its word
    // back.
    if ((Last_Code() == U"01" || Last_Code() == U"29") && T(0) == U"is" &&
        (SourceWord == U"have" || SourceWord == U"had"))
        T(0) = SourceWord;

    if (T(0) == U"kuin" && SourceWord == U"like" && TargetIndex > 4 && T(-4) == U"olisi") {
        T(-4).clear();
        T(0) = U"haluaisi";
    }

    if (InList(Headword, U" when while ") || Left(Headword, 5) == U"when " ||
        Left(Headword, 6) == U"while " || Left(Headword, 3) == U"as ")
        Set_Tag(0, U"ww");

    if (TargetIndex > 2 && T(-1) == T(0)) T(-1) = U" ";

    if (Number_Of(T(0)) > 0) WordClass = 5;

    if (Capital_Proof(SourceWord) && WordClass < 3) Upper_Char(T(0), 1);

    if (TargetIndex == 1 && InList(T(0), U" Do Does Did Will ")) {
        Set_Tag_At(1, U"??");
        WordClass = 8;
    }

    if (InList(T(0), U" has have had ")) WordClass = 95;

    // A number tagged "Nu" + "kilogramma": one slot with the partitive.
    if (Last_Code() == U"05" && T(0) == U"kilogramma" && Tag(-2) == U"Nu") {
        T(-2) += U" kilogrammaa";
        TargetIndex -= 2;
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }

    if (Last_Code() == U"05" && WordClass == 3 && Tense == 1) Tense = 2;

    if (InList(T(0), U" yli ala melkein lähes ") && Ends_In_Digit(S(2))) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
        Set_Tag(0, U"Nu");
    }

    // "sille": "to", a blank and "its" in slots of their own.
    if (T(0) == U"sille") {
        Append_Code(U"90");
        T(0) = U"to";
        ++TargetIndex;
        T(0) = U" ";
        ++TargetIndex;
        T(0) = U"its";
        WordClass = 98;
    }

    if (Last_Code() == U"01" && WordClass < 3 && Right(T(-2), 5) == U"minen") {
        T(-2) = Replace(T(-2), U"minen", U"misen");
        Set_Code(-2, U"61");
    }

    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && Plural == 0 &&
        InList(T(-2), U"*täytyä*on pakko*oli pakko*", U'*')) {
        Passive_Necessive();
        WordClass = 8;
    }
    return false;
}

}  // namespace quorva
