// Stage 7: verb phrases that an earlier word started. A negation already in
// the sentence joins a following "be" or perfect participle; an earlier
// auxiliary becomes "has been", "have been" or "had been" before a passive or
// perfect participle; two-part names keep their capitals; a stray auxiliary
// code is made neutral; a number word joins the noun after it.
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The perfect of an auxiliary before a passive participle.
Text Perfect_Passive_Auxiliary(TextView auxiliary) {
    if (auxiliary == U"is not"sv) return U"has not been";
    if (auxiliary == U"are not"sv) return U"have not been";
    if (auxiliary == U"is"sv) return U"has been";
    if (auxiliary == U"are"sv) return U"have been";
    return Text(auxiliary);
}

// The perfect auxiliary that takes the place of a present or past "be".
Text Perfect_Auxiliary(TextView auxiliary) {
    if (auxiliary == U"is"sv) return U"has";
    if (auxiliary == U"are"sv || auxiliary == U"am"sv) return U"have";
    if (auxiliary == U"was"sv) return U"had";
    return Text(auxiliary);
}

}  // namespace

bool Stage7_Auxiliaries_Negation_And_Perfects(Stage7_Values& v) {
    // v.Pos holds the first negation of the trail, as the previous group found it.
    if (T(0) == U"be"sv && v.Pos > 0) {
        v.Aux = PrevPlural > 0 ? U"are not" : U"is not";
        T(0) = v.Aux;
        Neutralise_Slot(v.Pos);
        return Complete(U"95");
    }
    if (Tense == 2 && PendingWord.empty() && CodesEnd(U"01") && v.Pos > 0) {
        v.Aux = PrevPlural > 0 ? U"have not " : U"has not ";
        Make_Past_Form();
        T(0) = v.Aux + T(0);
        Neutralise_Slot(v.Pos);
        return Complete_Tagged(U"03", U"pp");
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"95") &&
        !Starts_With(T(0), U"be ")) {
        Make_Past_Form();
        T(-2) = Perfect_Passive_Auxiliary(T(-2));
        return Complete(U"03");
    }
    // "is" and "be done": "has been done"; both slots end neutral.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && Starts_With(T(0), U"be ") &&
        First_Code(U"78") == 0) {
        T(-2) = Perfect_Auxiliary(T(-2));
        Replace_Words(T(0), U"be ", U"been ");
        Set_Code(-2, U"88");
        return Complete(U"88");
    }
    // A two-part name whose second part is capitalised in the source keeps
    // both capitals; the capital goes after the blank of the translation.
    // (The blank of the translation is looked for only where the source has one.)
    if (const long blank_in_source = First_Blank(S(0)); blank_in_source > 0) {
        const long blank_in_target = First_Blank(T(0));
        if (blank_in_target > 0 && Capital_Proof(Mid(S(0), blank_in_source + 1, 1))) {
            Upper_Char(T(0), 1);
            Upper_Char(T(0), blank_in_target + 1);
        }
    }
    // A passive participle with the auxiliary earlier in the sentence.
    v.Pos = First_Code(U"95");
    if (WordClass == 3 && Tense == 3 && v.Pos > 0 && !Starts_With(T(0), U"be ") && First_Code(U"78") == 0) {
        v.Aux.clear();
        const Text& auxiliary = Slot(v.Pos);
        if (auxiliary == U"is"sv) v.Aux = U"has been";
        if (auxiliary == U"are"sv || auxiliary == U"am"sv) v.Aux = U"have been";
        if (auxiliary == U"was"sv) v.Aux = U"had been";
        if (!v.Aux.empty()) {
            Neutralise_Slot(v.Pos);
            Make_Past_Form();
            T(0) = v.Aux + U" " + T(0);
            return Complete_Tagged(U"03", U"pp");
        }
    }
    if (WordClass == 9 && First_Blank(T(0)) > 0) LCase_Char(T(0), 1);
    // v.Pos still holds the first auxiliary: the trail has not changed since.
    if (WordClass != 3 && S(1) != U" "sv && v.Pos > 0) Set_Code_At(v.Pos, U"88");
    // A number word tagged as such joins the genitive noun after it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Plural = 1;
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    return false;
}

}  // namespace quorva
