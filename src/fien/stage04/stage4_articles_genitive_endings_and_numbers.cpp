// Stage 4, fifth rules: the negated perfect passive, a held-back verb joined
// with " to ", articles (one chosen for a noun after a verb, "the" after a
// perfect, the previous word's "a"/"an" made "the" or dropped), genitive
// chains joined with "'s " or "' ", neutral codes for words a later word
// takes over, numbers, and word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kUtYtEndings = U" ut yt ";
constexpr Short_List kDayWeekMonthYear = U" day week month year ";
constexpr Short_List kIsAreWasWere = U" is are was were ";

// The previous word's article becomes "the" before a plural noun that
// shares its waiting word.
void Definite_Article_In_Previous() {
    if (Holds(T(-2), U" an ")) Replace_All(T(-2), U" an ", U" the ");
    if (Holds(T(-2), U" a ")) Replace_All(T(-2), U" a ", U" the ");
    if (Holds(T(-2), U"  ")) Replace_All(T(-2), U"  ", U" the ");
}

bool Same_Waiting_Plural() {
    return WordClass < 3 && !PendingWord.empty() && PrevPendingWord == PendingWord && Plural > 0;
}

}  // namespace

bool Stage4_Articles_Genitive_Endings_And_Numbers(Stage4_Locals& L) {
    // A one-word passive participle after "is still not": the negated
    // perfect passive.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 &&
        First_Blank(T(0)) == 0) {
        if (T(-2) == U"is still not"sv) T(-2) = U"has still not been";
        if (T(-2) == U"are still not"sv) T(-2) = U"have still not been";
    }
    // A held-back verb goes in front of a base-form verb with " to ".
    if (TargetIndex > 2 && !DeferredVerb.empty() && WordClass == 3 && SourceWord == Headword &&
        !Listed_Finite_Form()) {
        T(0) = DeferredVerb + U" to " + T(0);
        DeferredVerb.clear();
        PendingPhrase.clear();
        return Complete(U"03");
    }
    // A genitive and a perfect from an -ut/-yt word: the perfect and the
    // noun go in front of " of the " and the genitive.
    if (WordClass < 3 && CodesEnd(U"0103") && SourceWord == Headword) {
        if (Tag(-4, 4) == U"g1pp"sv && Ending_In(S(-2), 2, kUtYtEndings)) {
            T(-4) = T(-2) + T(-1) + T(0) + U" of the " + T(-4);
            TargetIndex -= 4;
            Cut_Codes(4);
            Append_Code(U"88");
            Blank_Tags(0, 4);
            return true;
        }
    }
    if (CodesEnd(U"05") && Same_Waiting_Plural()) Definite_Article_In_Previous();
    if (CodesEnd(U"01") && Same_Waiting_Plural()) {
        Replace_All(T(-2), U" a ", U" the ");
        Replace_All(T(-2), U" an ", U" the ");
        if (Holds(T(-2), U"  ")) Replace_All(T(-2), U"  ", U" the ");
    }
    if (WordClass == 9 && CodesEnd(U"0105") && Starts_With(T(0), U"to ")) {
        if (Starts_With(T(-4), U"from ")) Set_Code(-4, U"88");
    }
    if (T(0) == U"was"sv) WordClass = 95;
    if (T(0) == U"in this"sv) {
        Append_Code(U"05");
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"01") && SourceWord == Headword) {
        if (Ends_With(T(-2), U"sm")) Set_Code(-2, U"88");
    }
    if (Gen(0) > 0 && CodesEnd(U"01")) {
        if (Starts_With(T(-2), U"to be ")) Set_Code(-2, U"88");
    }
    if (WordClass == 3 && CodesEnd(U"01") && SourceWord == Headword) {
        if (Ends_With(T(-2), U"possibility")) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Capital_Proof(S(0))) {
        if (Tagged(-2, U"g1") && Capital_Proof(S(-2))) Set_Code(-2, U"88");
    }
    // An article for a lower-case noun or adjective after a verb.
    L.ScratchFlag = 0;
    if (Plural == 0 && CodesEnd(U"03") && S(1) == U" "sv && SourceWord == Headword && !Ends_With(T(0), U"ly"))
        L.ScratchFlag = 1;
    if (Gen(0) > 0 && Plural == 0 && CodesEnd(U"03") && S(1) != U" "sv && !Ends_With(T(0), U"ly"))
        L.ScratchFlag = 1;
    // A count, in digits or in words, takes no article: "waited two years".
    // (Asked only of a flag that is set: the tests change nothing.)
    if (L.ScratchFlag != 0 && (Capital_Proof(S(0)) || Val(SourceWord) > 0 || InList(T(0), NumberWords)))
        L.ScratchFlag = 0;
    if (!PendingWord.empty()) L.ScratchFlag = 0;
    if (TargetIndex > 4 && L.ScratchFlag > 0) {
        if (Tag(-4, 4) == U"prpp"sv) L.ScratchFlag = 0;
    }
    if (L.ScratchFlag > 0 && Lower_Proof(S(0))) {
        if (WordClass == 1 || WordClass == 5) {
            Choose_Article(TargetIndex, L.ChosenArticle);
            T(0) = L.ChosenArticle + U" " + T(0);
            return Complete(U"01");
        }
    }
    // No indefinite article in an adjective or number word before a plural
    // noun or a word that is no noun.
    L.ScratchFlag = 0;
    if ((CodesEnd(U"05") && WordClass < 3 && Plural > 0) || (CodesEnd(U"05") && WordClass > 2))
        L.ScratchFlag = 1;
    if (PendingWord.empty() && L.ScratchFlag > 0) {
        if (Starts_With(T(-2), U"a ")) Remove_Leading(T(-2), U"a ");
        if (Starts_With(T(-2), U"an ")) Remove_Leading(T(-2), U"an ");
        if (Holds(T(-2), U" a ")) Replace_All(T(-2), U" a ", U" the ");
        if (Holds(T(-2), U" an ")) Replace_All(T(-2), U" an ", U" the ");
    }
    // A genitive noun before a genitive adjective: "X's Y" in one slot.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && !Ends_With(ClassCodes, U"0301")) {
            L.PossessiveEnding = PrevPlural == 0 ? U"'s " : U"' ";
            Merge_Back(2, T(-2) + L.PossessiveEnding + T(0));
            Set_Code(0, U"05");
            return true;
        }
    }
    // A noun after a perfect that carried a waiting word takes "the", or
    // the chosen article at its first mention.
    if (PrevTense == 2 && !PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"03") &&
        SourceWord == Headword) {
        L.ChosenArticle = U"the";
        if (FirstMention == 1) Choose_Article(TargetIndex, L.ChosenArticle);
        T(0) = L.ChosenArticle + U" " + T(0);
        return Complete(U"01");
    }
    if (WordClass < 3 && CodesEnd(U"05")) {
        if (T(-2) == U"different"sv && S(-2) == U"eri"sv) {
            T(-2) = U"different " + T(0);
            TargetIndex -= 2;
            Cut_Codes(2);
        }
    }
    if (T(0) == U"different"sv && S(0) == U"eri"sv) return Complete(U"05");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0505")) {
        if (Tagged(-4, U"g1") && T(-2) == U"different"sv) {
            Restore_Word_Case();
            T(-4) = T(-4) + U" different " + T(0);
            TargetIndex -= 4;
            Cut_Codes(4);
            return Complete(U"01");
        }
    }
    if (CodesEnd(U"01") && T(0) == U"arm"sv && SourceWord == U"varrelta"sv) {
        if (Tagged(-2, U"g1")) {
            Merge_Back(2, U"from the " + T(-2));
            Set_Code(0, U"88");
            Set_Tag(0, U"  ");
            return true;
        }
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1")) return Complete(U"05");
    }
    if (WordClass == 3 && CodesEnd(U"01") && T(0) == U"function"sv && SourceWord == U"toimia"sv) {
        if (Tagged(-2, U"g1")) {
            T(0) = U"action";
            WordClass = 1;
            Plural = 1;
        }
    }
    if (CodesEnd(U"05") && PendingWord == U"in"sv && Framed_Occurs_Short(T(0), kDayWeekMonthYear)) {
        if (Tagged(-2, U"Nu")) {
            Merge_Back(2, T(-2) + U" a " + T(0));
            return true;
        }
    }
    if (WordClass == 9 && Starts_With(T(0), U"with ") && Framed_Occurs_Short(S(2), kOnOli)) {
        Apply_Have_And_As_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && InStr(T(0), U"'s") > 0) {
        WordClass = 1;
        Gen(0) = 0;
    }
    // A word ending in a digit before punctuation (an empty word is none).
    if (PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv && Ends_In_Digit(T(0))) return Complete(U"05");
    if (WordClass != 5 && PendingWord.empty() && Gen(0) == 0 && Val(T(0)) > 0) WordClass = 5;
    if (T(0) == U"his"sv && PossessivePronoun == U"her"sv) T(0) = U"her";
    if (TargetIndex > 2 && T(-2) == U"clock"sv && Framed_Occurs_Kept(T(0), NumberWords)) T(-2).clear();
    if (Ends_With(PendingWord, U" its")) Remove_Final(PendingWord, U" its");
    if (Ends_With(T(0), U"calculate") && Val(S(2)) > 0) Replace_Final(T(0), U"calculate", U"drop");
    if (CodesEnd(U"01") && T(0) == U"one"sv && SourceWord == U"yksi"sv) return Complete(U"05");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && InStr(T(-2), U"'s") == 0) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U"'s " + T(0));
            Set_Tag(0, U"  ");
            return true;
        }
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103")) {
        if (Tag(-4, 4) == U"  pp"sv) Blank_Tags(-4, 4);
    }
    if (TargetIndex == 1 && WordClass == 9 && First_Blank(T(0)) == 0) return Complete(U"88");
    // A perfect whose waiting word is no form of "be" takes its past form
    // after that word.
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() &&
        !Framed_Occurs_Short(PendingWord, kIsAreWasWere)) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
