// Stage 3, third stretch: "could have", "still" and "yet" with progressive
// verbs, plural verbs in -vat, numbers joined by "ja", subject pronouns, the
// progressive of long-vowel verbs, possessive determiners before an adjective
// and its noun, and number words merged with the number before them.
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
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
constexpr Short_List kVoinutVoineet = U" voinut voineet ";
constexpr Short_List kVielaEdelleenYha = U" vielä edelleen yhä ";
constexpr Short_List kVatEndings = U" vat vät ";
constexpr Short_List kStillYet = U" still yet ";
constexpr Short_List kIYouWeTheyEtc = U" i you we they he she it ";

}  // namespace

bool Stage3_Verb_Forms_Numbers_And_Possessive_Determiners(Stage3_Locals& L) {
    // "voinut tehdä": "could have done".
    // (The trail is searched for the negative verb only for a verb after two
    // slots; no later block reads WorkPos before it sets it itself.)
    L.WorkPos = TargetIndex > 2 && WordClass == 3 ? First_Code(U"78") : 0;
    if (TargetIndex > 2 && WordClass == 3 && L.WorkPos == 0 && Lower_Is(S(0), Headword) &&
        In_Short_List(S(-2), kVoinutVoineet)) {
        T(-2) = U"could have";
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    if (WordClass == 5 && S(2) == U"Ranskan"sv && In_Kept_List(T(0), NumberWords)) S(2) = U"ranskalainen";
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && T(-2) == U"is returning"sv) {
        T(-2) = U"is burning";
        Set_Code_At(TargetIndex - 2, U"03");
    }
    // An agent form in " by" after a noun.
    if (WordClass == 8 && CodesEnd(U"01") && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (CodesEnd(U"010301") && WordClass == 81 && TagAt(TargetIndex - 6, 6) == U"prppg1"sv &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"030103") && WordClass < 3 && Gen(0) > 0 && Ends_With(T(-2), U" by") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // "tulevat vielä": "still come".
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && S(1) == U" "sv &&
        In_Short_List(S(2), kVielaEdelleenYha)) {
        Make_Plural_Form();
        T(0) = U"still " + T(0);
        Consume(2);
        return Complete(U"03");
    }
    if (DeferredVerb.empty() && WordClass == 3 && Ending_In(SourceWordCopy, 3, kVatEndings) &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    // "still" or "yet" goes into the progressive verb before it.
    if (TargetIndex > 2 && In_Short_List(T(0), kStillYet)) {
        if (Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing")) {
            T(-2) = Replace_Word(T(-2), U"is ", U"is still ");
            TargetIndex -= 2;
            return true;
        }
        if (Starts_With(T(-2), U"are ") && Ends_With(T(-2), U"ing")) {
            T(-2) = Replace_Word(T(-2), U"are ", U"are still ");
            TargetIndex -= 2;
            return true;
        }
    }
    // "5 ja 6": both numbers in one slot.
    if (S(2) == U"ja"sv && Ends_In_Digit(SourceWord) && Ends_In_Digit(S(4))) {
        T(0) += U" and " + S(4);
        Consume(4);
        WordClass = 5;
        Set_Tag_At(TargetIndex, U"Nu");
    }
    if (WordClass == 5 && CodesEnd(U"05") && Headword == SourceWord && Ends_With(S(-2), U"llisen"))
        Set_Tag_At(TargetIndex - 2, U"  ");
    // A "to be" predicate after a waiting "to".
    if (WordClass == 9 && CodesEnd(U"01") && PrevPendingWord == U"to"sv && Starts_With(T(0), U"to be ") &&
        Ends_With(SourceWord, U"n")) {
        Apply_To_Be_Rules();
        WordClass = 9;
        PendingWord.clear();
        Gen(0) = 1;
    }
    // The current slot, looked up once for the rules from here on (the "to
    // be" rules above may join the slot back and go on): every rule below that
    // moves TargetIndex returns, and the slot is read anew after the -ing form.
    Text& english = T(0);
    // Two genitives joined by "and" or "or" after a quantity.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0588") && Tag_Is(TargetIndex - 4, U"g1") &&
        In_Short_List(T(-2), kAndOr)) {
        Merge_Back(4, T(-4) + T(-3) + T(-2) + T(-1) + english);
        Drop_Code_Chars(4);
        ClassCodes += U"01";
        return true;
    }
    if (In_Short_List(english, kIYouWeTheyEtc) || english == U"I"sv) return Complete(U"29");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"03") &&
        Tag_Is(TargetIndex - 2, U"pp"))
        Set_Code_At(TargetIndex - 2, U"05");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr")) {
        T(-1) = U", ";
        Set_Code_At(TargetIndex - 2, U"88");
    }
    if (CodesEnd(U"01") && english == U"amount"sv && Tag_Is(TargetIndex - 2, U"g1")) english = U"amount of";
    if (WordClass == 5 && CodesEnd(U"01") && PendingWord == U"to"sv && Starts_With(T(-2), U"to be ")) {
        english = U"to " + english;
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // A present after "and" that follows a verb in the third person singular
    // takes that person too: "voittaa ja saavuttaa" wins and achieves.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"0388") && Headword == SourceWord &&
        !Has_Blank(T(-4)) && Ends_With(T(-4), U"s") && !Ends_With(T(-4), U"ss") &&
        InList(T(-2), U" and or ")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    // Not after "and" or "or", where the verb goes on the clause (voittaa ja
    // saavuttaa: wins and achieves).
    if (CodesEnd(U"88") && WordClass == 3 && Headword == SourceWord && Has_Infinitive_Ending(SourceWord) &&
        !InList(T(-2), U" and or ")) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (WordClass == 3 && Plural > 0 && PrevWordClass == 81 && CodesEnd(U"88")) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && CodesEnd(U"01") && Headword == SourceWord) Plural = 1;
    // A verb whose source ends in a long vowel: "is"/"are" and the -ing form.
    if (WordClass == 3 && TargetIndex > 2 && Plural == 1 && Tense == 0 && PendingWord.empty() &&
        Ending_In(SourceWord, 2, kLongVowels)) {
        L.WorkText = PrevPlural > 0 ? U"are " : U"is ";
        if (Contains(T(-2), U"year")) L.WorkText = U"is ";
        // An adverb in -ly moves behind the auxiliary.
        if (CodesEnd(U"05") && T(-1) == U" "sv && Ends_With(T(-2), U"ly")) {
            L.WorkText += U" " + T(-2) + U" ";
            T(-2).clear();
        }
        IngForm = 1;
        Make_Ing_Form();
        T(0) = L.WorkText + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && Plural > 0 && PrevWordClass < 3 && CodesEnd(U"88")) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    // A possessive determiner, an adjective and its noun in one slot.
    if (WordClass < 3 && CodesEnd(U"05") && In_Short_List(PendingWord, kPossessives) &&
        S(-2) == PrevHeadword) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (WordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && SourceWord == Headword &&
        In_Short_List(PrevPendingWord, kPossessives))
        Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass == 3 && CodesEnd(U"01") && T(-1) == U", "sv && Tag_Is(TargetIndex - 2, U"g1") &&
        SourceWord == Headword)
        Plural = 1;
    if (CodesEnd(U"010301") && Starts_With(english, U"to be ") && TagAt(TargetIndex - 6, 6) == U"  ptg1"sv)
        return Complete(U"88");
    if (TargetIndex > 2 && PendingWord == U"on"sv && PrevPendingWord == U"with"sv) PendingWord = U"with";
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"950301") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 2, U"88");
    // A number word joins the number before it.
    if (WordClass == 5 && CodesEnd(U"05")) {
        if (In_Kept_List(english, NumberWords)) Set_Tag_At(TargetIndex - 2, U"Nu");
        Merge_Back(2, T(-2) + T(-1) + english);
        if (Gen(2) > 0) Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    return false;
}

}  // namespace quorva
