// Stage 8, first block: commas and joins inside noun groups, genitive chains,
// repeated translatives with "to be ", the third-person verb before
// punctuation, the perfect after "be" and "have", years after "year", names
// of capitalised words and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage8_Noun_Groups_Genitives_And_Translative_Joins() {
    // An adjective with a waiting word after a genitive noun opens a phrase
    // of its own: the noun is neutral and a comma separates them.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Set_Code(-2, U"88");
        T(-1) = U", ";
    }
    // A dictionary-form verb after a noun and before punctuation is the
    // noun's present tense.
    if (WordClass == 3 && DeferredVerb.empty() && CodesEnd(U"01") && S(1) != U" "sv && S(0) == Headword &&
        First_Code(U"78") == 0) {
        if (PrevPlural == 0) {
            Plural = 1;
            Make_Plural_Form();
        }
        return Complete(U"03");
    }
    // Two translatives in a row under "for" are one phrase.
    if (WordClass < 3 && TargetIndex > 2 && PendingWord == U"for"sv && Ends_With(S(0), U"ksi") &&
        Ends_With(S(-2), U"ksi") && Starts_With(T(-2), U"to be ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // A second "to be " phrase loses its own "to be " and joins the first.
    if (WordClass == 9 && TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        Remove_All(T(0), U"to be the ");
        Remove_All(T(0), U"to be ");
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // "which" before a verb: "which is" and the -ing form.
    if (S(0) == Headword && !Listed_Finite_Form() && WordClass == 3 && TargetIndex > 2 &&
        Lower_Is(T(-2), U"which"sv)) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = U"is " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && T(0) == U"calculated"sv && Tagged(-2, U"  ")) T(0) = U"fell";
    // Two adjectives joined by "and" or "or" after a genitive make one slot.
    if (WordClass == 5 && CodesEnd(U"0588") && Tagged(-4, U"g1") && Ends_With(SourceToken, U"n") &&
        In_Short_List(T(-2), U" and or ")) {
        const Text joined = T(-4) + U" " + T(-2) + U" " + T(0);
        Drop_Code_Chars(2);
        Merge_Back(4, joined);
        return true;
    }
    // A noun after a prepositional phrase is put in front of it.
    if (WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"pr")) {
        Replace_All(T(-2), U" a ", U" the ");
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    // A comparative in -man/-män after a genitive noun group joins it.
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-4, U"g1") &&
        Ending_In(S(0), 3, U" man män ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        Gen(0) = 1;
        return true;
    }
    // A held-back phrase goes after the previous noun once a verb follows.
    if (WordClass > 2 && !PendingPhrase.empty() && CodesEnd(U"01")) {
        T(-2) += U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        Set_Code(-2, U"88");
    }
    if (WordClass == 81 && T(0) != U"night between"sv && Has_Blank(SourceToken)) WordClass = 8;
    // "At" ... "up to" is "until": the current word is dropped.
    if (TargetIndex > 2 && T(0) == U"up to"sv && Starts_With(T(-2), U"At ")) {
        Replace_All(T(-2), U"At ", U"until ");
        TargetIndex -= 2;
        return true;
    }
    // The year number after "... year" is taken into the slot.
    if (S(1) == U" "sv && Ends_With(T(0), U" year") && Number_Of(S(2)) > 0) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    // A verb after "... be" or "... have" is a participle.
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && IngForm == 0) {
        if (Ends_With(T(-2), U" be")) Tense = 2;
        if (Ends_With(T(-2), U" have")) Tense = 2;
        if (Tense == 2) {
            Make_Past_Form();
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            return true;
        }
    }
    if (WordClass == 3 && TargetIndex > 2 && S(0) == Headword && Ends_With(T(-2), U" be")) Tense = 2;
    // One sentence opening (a noun, a past verb and an adjective) goes to the
    // verb-group rules.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"010305") &&
        Starts_With(SlotTags, U"prpt  "sv)) {
        if (Stage8_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass == 5 && CodesEnd(U"03") && PendingWord == U"from"sv && S(-2) == U"vaikuttaa"sv &&
        T(-2) == U"impact on"sv) {
        T(-2) = U"seems";
        PendingWord.clear();
    }
    // A translative "to be " phrase before a noun is a front phrase.
    if (CodesEnd(U"01") && Tagged(-2, U"  ") && Ends_With(S(-2), U"ksi") && Starts_With(T(-2), U"to be "))
        Set_Tag(-2, U"pr");
    if (CodesEnd(U"01") && T(0) == U"action"sv && S(0) == U"toimi"sv && Tagged(-2, U"  ")) {
        T(0) = U"is functioning";
        WordClass = 8;
    }
    // A genitive chain: the genitive joins the genitive before it, with the
    // separator between them.
    if (Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Capital_Proof(S(0)) && Capital_Proof(S(2)) &&
        Number_Of(T(0)) == 0)
        Join_Title_And_Name();
    if (WordClass < 3 && TargetIndex > 2 && Gen(0) == 0 && PendingWord.empty()) {
        if (Ends_With(T(-2), U" part")) T(-2) += U" of";
        if (Ends_With(T(-2), U" parts")) T(-2) += U" of";
    }
    if (Lower_Is(T(0), U"their"sv)) PossessivePronoun = U"their";
    // "sitä" before a comparative: "the ... the ...".
    if (WordClass == 5 && TargetIndex > 2 && S(-2) == U"sitä"sv && Ends_With(Headword, U"mpi") &&
        Lower_Is(T(-2), U"it"sv)) {
        T(-2) = U"the";
        PendingWord.clear();
    }
    // The participles of "olla" say nothing of their own in English.
    if (In_Short_List(T(0), U" be being ") && In_Short_List(SourceToken, U" olevien oleva ollessa olleita "))
        return Stage8_Drop_Current_Word();
    // "vuoden" and a year: the number is taken into the slot.
    if (T(0) == U"year"sv && S(0) == U"vuoden"sv && Number_Of(S(2)) > 0) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    // A capitalised genitive after a lower-case genitive keeps them apart.
    if (Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) && Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    return false;
}

}  // namespace quorva
