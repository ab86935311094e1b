// Stage 3: negated perfects and questions from the Finnish negative verb,
// clock times after "klo"/"kello", auxiliaries, modal verbs, genitive "to the"
// phrases, "while"/"when" clauses, names joined with the next capitalised
// word, and an adessive owner before "on"/"oli" ("has", "have", "had").
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kKloKello = U" klo kello ";
constexpr Short_List kIsAmAre = U" is am are ";
constexpr Short_List kAnyoneSomeone = U" anyone someone ";
constexpr Short_List kHoldHeld = U" hold held ";
constexpr Short_List kInOnWith = U" in on with ";

constexpr RuleList kWhileWhen = U" while when ";

}  // namespace

bool Stage3_Negated_Perfects_Clock_Times_And_Adessive_Owners(Stage3_Locals& L) {
    // The current slot, looked up once for the rules up to the title and
    // name join: every rule before it that moves TargetIndex returns, and the slot
    // is read anew after the "to be" rules and the -ing form.
    Text& english = T(0);
    if (CodesEnd(U"98") && PendingWord == U"after"sv && T(-2) == U"its"sv) {
        T(-2) = U"after it";
        PendingWord.clear();
    }
    // A perfect after the negative verb: "en ole nähnyt", "i have not seen".
    if (WordClass == 3 && TargetIndex > 2 && Tense == 2) {
        if (Lower_Is(S(-2), U"en"sv)) T(-2) = U"i have not";
        if (Lower_Is(S(-2), U"et"sv)) T(-2) = U"you have not";
        if (Lower_Is(S(-2), U"emme"sv)) T(-2) = U"we have not";
        if (Lower_Is(T(-2), U"don't you"sv)) T(-2) = U"have you not";
        if (Lower_Is(T(-2), U"we do not"sv)) T(-2) = U"have we not";
        if (Lower_Is(T(-2), U"am i not"sv)) T(-2) = U"have i not";
    }
    if (CodesEnd(U"950301") && WordClass < 3 && !PendingWord.empty() && Joins(S(-2), PrevHeadword, U"n"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (SourceIndex > 2 && english == U"with the voice"sv && Val(S(-2)) > 0) {
        english = U"with the votes";
        WordClass = 9;
    }
    // A clock time after "klo" or "kello": a two-digit hour gets ":00", and
    // "aikaan" after it gives "at".
    if (In_Short_List_Lower(S(-2), kKloKello) && Val(english) > 0) {
        if (Len(english) == 2) english += U":00";
        if (S(2) == U"aikaan"sv) {
            english = U"at " + english;
            Consume(2);
        }
        if (Ends_With(SourceWord, U":n")) Set_Tag_At(TargetIndex, U"g1");
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"98") && Headword == SourceWord) return Complete(U"01");
    if (CodesEnd(U"88") && In_Short_List_Lower(T(-2), kIsAmAre)) {
        Set_Code_At(TargetIndex - 2, U"95");
        Lower_In_Place(T(-2));
    }
    if (english == U"threatens"sv && PluralSubjectMark == 1) english = U"threaten";
    // "anything" and "anyone" before a noun: "any".
    if (PendingWord.empty() && WordClass < 3 && TargetIndex > 2) {
        if (In_Short_List_Lower(T(-2), kAnythingSomethingNothing)) Replace_In_Place(T(-2), U"thing", U"");
        if (In_Short_List_Lower(T(-2), kAnyoneSomeone)) Replace_In_Place(T(-2), U"one", U"");
    }
    if (WordClass == 3 && TargetIndex > 2 && In_Short_List(T(-2), kHoldHeld)) T(-2) = U"should";
    // A participle in -ut/-yt after "is"/"are": "has"/"have".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && Ending_In(SourceWord, 2, kUtYtEndings)) {
        L.WorkFlag = 0;
        if (T(-2) == U"is"sv) {
            T(-2) = U"has";
            L.WorkFlag = 1;
        }
        if (T(-2) == U"are"sv) {
            T(-2) = U"have";
            L.WorkFlag = 1;
        }
        if (L.WorkFlag > 0) {
            Make_Past_Form();
            return Complete(U"03");
        }
    }
    if (TargetIndex == 1 && english == U"company"sv && S(0) == U"Seuraa"sv) {
        english = U"follow";
        WordClass = 3;
    }
    // A verb two words after a modal.
    if (TargetIndex > 4 && WordClass == 3 && PendingWord.empty() && Tense == 0 &&
        In_Short_List(T(-4), kCanCouldWouldShould) && First_Code(U"78") == 0)
        return Complete(U"03");
    // An adverb in -sti before a translative: "to be" goes in front of both.
    if (WordClass == 9 && TargetIndex > 2 && Starts_With(english, U"to be ") && Ends_With(S(-2), U"sti")) {
        Apply_To_Be_Rules();
        Merge_Back(2, U"to be " + T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"88");
        Keep_Codes_To_Current_Slot();
        PendingWord.clear();
        return true;
    }
    // "to the man's house": the genitive with "'s" (or "'" after a plural).
    if (WordClass < 3 && CodesEnd(U"0301") && PendingWord == U"to"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        Ends_With(SourceWord, U"n")) {
        T(-2) += PrevPlural > 0 ? U"'" : U"'s";
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, U"to the " + T(-2) + U" " + english);
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Same_Lower(SourceWord, english))
        Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass == 3 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && SourceWord == U"nousua"sv)
        WordClass = 1;
    // "while"/"when" with an -ing form.
    if (WordClass == 3 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Ends_With(english, U"ing") &&
        InList(PendingWord, kWhileWhen)) {
        T(-2) = PendingWord + U" " + T(-2);
        return Complete(U"03");
    }
    if (WordClass == 3 && !CodesEnd(U"01") && Ends_With(english, U"ing") && InList(PendingWord, kWhileWhen)) {
        english = PendingWord + U" " + english;
        return Complete(U"03");
    }
    if (WordClass == 3 && IngForm == 1 && InList(PendingWord, kWhileWhen)) {
        Make_Ing_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && PendingWord.empty() && PendingPhrase.empty() && DeferredVerb.empty() &&
        Tense == 0 && IngForm == 0 && CodesEnd(U"88") && Lower_Is(T(-2), U"which"sv)) {
        english = U"will " + english;
        return Complete(U"03");
    }
    // A name and the capitalised word after it, unless a number stands before.
    L.DigitPos = 0;
    // The position of the token's first character among the digits "0123456789".
    if (SourceIndex > 2 && !S(-2).empty()) {
        const Char first = S(-2)[0];
        L.DigitPos = first >= U'0' && first <= U'9' ? first - U'0' + 1 : 0;
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && S(3) == U" "sv && L.DigitPos == 0 &&
        Capital_Proof(S(2))) {
        L.SavedSourceIndex = SourceIndex;
        Join_Title_And_Name();
        if (S(1) != U" "sv && SourceIndex > L.SavedSourceIndex) return Complete(U"01");
    }
    // The same preposition as the word before: both in one slot.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && T(-1) == U", "sv &&
        PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    // An adessive owner and "on": "the man has". The first two forms take a
    // preposition phrase in T[0], the last one a waiting preposition.
    // The phrase's first blank is looked for only before "on" after an
    // adessive (no later block reads WorkPos or WorkFlag before it sets them).
    if (S(2) == U"on"sv && Ending_In(S(0), 3, kLlaEndings)) {
        L.WorkPos = First_Blank(T(0));
        if (L.WorkPos > 0 && Occurs(U" " + Left(T(0), L.WorkPos), U" in on with at ")) {
            Apply_To_Be_Rules();
            PendingWord.clear();
            T(0) += U" has";
            Consume(2);
            return Complete(U"88");
        }
    }
    if (WordClass < 3 && S(2) == U"on"sv && In_Short_List(PendingWord, kInOnWith) &&
        Ending_In(S(0), 3, kLlaEndings)) {
        L.WorkText = Plural == 0 ? U" has" : U" have";
        Restore_Word_Case();
        T(0) += L.WorkText;
        Consume(2);
        return Complete(U"88");
    }
    if (WordClass < 3 && S(2) == U"oli"sv && In_Short_List(PendingWord, kInOnWith) &&
        Ending_In(S(0), 3, kLlaEndings)) {
        T(0) += U" had";
        Consume(2);
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
