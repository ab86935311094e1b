// Second-tier rules that close the middle of the tier: an adjective after
// "and" as a noun, "aalli" and "salli" opening the sentence, "olisi" after a
// pending modal, "jälkeen" before "of" as "kun", participles after
// adjectives, the partitive of -inen adjectives as predicates, "työskennellä"
// in questions, codes settled at once, number and tense from the base-form
// headword, possession after an auxiliary, "voisi" before a plain verb, and
// the possessive determiner patterns handed to the possessive routines.
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/word_alone.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// An -inen adjective as a predicate takes its partitive: "suomalainen" is
// "suomalaista", "ihmeellinen" "ihmeellistä". Every word of the slot.
void Make_Inen_Partitive() {
    T(0) = Replace(T(0), U"uinen", U"uista");
    T(0) = Replace(T(0), U"ainen", U"aista");
    T(0) = Replace(T(0), U"äinen", U"äistä");
    // "-linen" in the harmony of the last vowel that has one before it; a
    // word of "e" and "i" alone is front ("täydellinen": täydellistä).
    long at = InStr(T(0), U"linen");
    while (at > 0) {
        bool back = false;
        for (long i = at - 1; i >= 1 && T(0)[i - 1] != U' '; --i) {
            const Char c = LCase_Char(T(0)[i - 1]);
            if (c == U'a' || c == U'o' || c == U'u') {
                back = true;
                break;
            }
            if (c == U'ä' || c == U'ö' || c == U'y') break;
        }
        T(0) = Left(T(0), at - 1) + (back ? U"lista" : U"listä") + Mid(T(0), at + 5);
        at = InStr(at + 5, T(0), U"linen");
    }
}

}  // namespace

bool Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs() {
    // An adjective after "and" in a preposition phrase is a noun.
    if (CodesEnd(U"9001") && WordClass == 5) {
        if (S(-2) == U"and") WordClass = 1;
    }

    // A sentence that opens with "aalli" before a noun or "salli" before a
    // verb.
    if (Codes_Is(U"03") && WordClass < 3) {
        if (Lower_Is(T(-2), U"aalli")) T(-2) = U"anna";
    }
    if (Codes_Is(U"03") && WordClass == 3) {
        if (Lower_Is(T(-2), U"salli")) {
            T(-2) = U"is";
            ClassCodes = U"95";
        }
    }

    // "olisi" after a pronoun and a pending modal is the auxiliary "is".
    if (CodesEnd(U"29av") && WordClass == 3 && Tense > 0) {
        if (Lower_Is(T(-2), U"olisi")) {
            T(-2) = U"is";
            Set_Code_At(TargetIndex - 2, U"95");
        }
    }

    // "after" before a noun and "of" is the conjunction "kun".
    if (CodesEnd(U"610191")) {
        if (Lower_Is(T(-6), U"jälkeen")) {
            T(-6) = U"kun";
            Set_Code_At(TargetIndex - 6, U"88");
        }
    }

    // A regular past participle after an adjective is an adjective.
    if (CodesEnd(U"05") && WordClass == 3 && Tense > 0 && IrregularTense == 0) {
        long index = TargetIndex;
        Text ending;
        Make_Verb_Form_At(index, 3, ending);
        WordClass = 5;
        Tense = 0;
    }

    // An adjective before any clause code, or after an auxiliary, is a
    // predicate; "about" after it reads as "from". An adjective that is the
    // whole sentence is no predicate: it keeps its base form.
    if (ClauseCodePos == 0 && WordClass == 5) {
        if (!Word_Is_Whole_Sentence()) Make_Inen_Partitive();
        return Complete(U"05");
    }
    if (CodesEnd(U"95") && WordClass == 5) {
        Make_Inen_Partitive();
        if (S(2) == U"about") S(2) = U"from";
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"05");
    }

    // To work, in a question, is to act.
    if (T(0) == U"työskennellä" && SourceWords[SourceCount] == U"?") T(0) = U"toimia";

    // Codes settled at once: an adjective after a verb, a possessive
    // determiner after a preposition, "of" after a noun.
    if (CodesEnd(U"03") && WordClass == 5) return Complete(U"05");
    if (CodesEnd(U"90") && WordClass == 98) return Complete(U"98");
    if (CodesEnd(U"01") && WordClass == 91) return Complete(U"91");

    // Number and tense by the base form's headword: the headword itself is
    // singular, with "s" plural, with "d" past.
    const Text source = LCase(S(0));
    if (source == BaseFormHeadword && Plural > 0) Plural = 0;
    if (source == BaseFormHeadword + U"s" && Plural == 0) Plural = 1;
    if (source == BaseFormHeadword + U"d" && Tense == 0) Tense = 1;

    // A past verb two words after the clause's first auxiliary: the owners
    // still waiting are put into their possession forms.
    if (TargetIndex > 4 && WordClass == 3 && Tense > 0) {
        if (TargetIndex - 4 == AuxiliaryCodePos) {
            RuleFired = 0;
            if (Fired(Make_Possession)) return true;
        }
    }

    // A past participle after "kun" is passive.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (Lower_Is(T(-2), U"kun")) Tense = 3;
    }

    // "could" before a plain verb is "voi".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0) {
        if (T(-2) == U"voisi") {
            T(-2) = U"voi";
            return Complete(U"03");
        }
    }

    if (WordClass == 98) {
        Append_Code(U"98");
        RuleFired = 1;
        return true;
    }

    // Postposition and possessive determiner: the possessive suffix.
    if (CodesEnd(U"6198")) {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    // Preposition and possessive determiner: the genitive pronoun and the
    // case with the possessive suffix.
    if (CodesEnd(U"909801") || CodesEnd(U"909805") || (CodesEnd(U"9098") && WordClass == 5) ||
        (CodesEnd(U"9098") && WordClass < 3)) {
        Make_Genitive_Possessive(RuleFired);
        return true;
    }
    return false;
}

}  // namespace quorva
