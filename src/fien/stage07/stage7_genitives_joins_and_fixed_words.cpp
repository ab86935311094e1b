// Stage 7: possessive pronouns inside a phrase agree with the subject, the
// genitive tag and code of the previous word are settled, the word joins the
// previous slot after a genitive, a possessive, a number word or a hyphen,
// "ja" after a noun becomes " and", and a few fixed translations and codes.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage7_Genitives_Joins_And_Fixed_Words(Stage7_Values&) {
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1 && T(-2) == U"would be"sv) T(-2) = U"would have";
    // A lower-case genitive before a capitalised genitive is no noun of its own.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && LCase(T(-2)) == LCase(S(-2))) Set_Tag(-2, U"g1");
    // A word before ")" joins the genitive before it, separator and all.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Trim(S(1)) == U")"sv) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass == 3 && Tense > 0 && CodesEnd(U"88") &&
        (Ends_With(T(-2), U" has") || Ends_With(T(-2), U" have")))
        Set_Code(-2, U"66");
    if (CodesEnd(U"05") && T(0) == U"threaten"sv && S(0) == U"uhkaa"sv) {
        T(0) = U"threat";
        WordClass = 1;
    }
    if (WordClass == 9 && Starts_With(T(0), U"as ")) return Complete(U"88");
    // A genitive after " -" joins the word before it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && T(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    if (Ends_With(PendingWord, U" his")) Remove_Words(PendingWord, U" his");
    // A noun after the subject's possessive joins it.
    if (WordClass < 3 && CodesEnd(U"98") && PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"to times"sv && Tagged(-2, U"Nu")) {
        Merge_Back(2, U"about " + T(-2));
        return true;
    }
    // "ja" after a noun is taken into it as " and".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(2) == U"ja"sv) {
        Restore_Word_Case();
        T(0) += U" and";
        Consume(2);
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"88") && T(-2) != U"and"sv)
        return Complete_Tagged(U"01", U"g1");
    if (CodesEnd(U"05") && WordClass == 5 && In_Number_Words(T(0)) && Tagged(-2, U"Nu") &&
        PendingWord.empty()) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // The first word before a lower-case word is a noun: the trail starts over.
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Lower_Proof(S(2))) {
        Restore_Word_Case();
        ClassCodes = U"01";
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"05") && PendingWord == U"with"sv && Starts_With(T(-2), U"on "))
        Replace_Words(T(-2), U"on ", U"with ");
    Stage7_Neita_Participle();
    if (Ends_With(SourceToken, U"n") && Holds(T(0), U" Its ")) Replace_All(T(0), U" Its ", U" the ");
    if (Ends_With(SourceToken, U"n") && Holds(T(0), U" His ")) Replace_All(T(0), U" His ", U" the ");
    if (Lower_Is(S(0), U"tapaako"sv) && DeferredVerb == U"kill"sv) DeferredVerb = U"meet";
    if (!DeferredVerb.empty() && CodesEnd(U"29")) {
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    if (T(0) == U"no"sv) return Complete(U"78");
    if (T(0) == U"tella"sv) return Complete(U"03");
    if (T(0) == U"must not"sv) return Complete(U"88");
    if (T(0) == U"got"sv && S(4) == U"surmansa"sv) {
        T(0) = U"were killed";
        S(4).clear();
    }
    if (T(0) == U"next"sv && S(0) == U"seuraavan"sv && Numeric_Value(S(2)) > 0) {
        T(0) = U"next " + S(2);
        Consume(2);
        Gen(0) = 1;
    }
    return false;
}

}  // namespace quorva
