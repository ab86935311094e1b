// First rules of stage 6: an essive after "as", the last member of a list
// with "and", numbers after numbers, genitive chains and the waiting
// preposition placed in front of the word; "is being", "is"/"are" with an
// -ing form, "to" before an infinitive, "has"/"had" after an adessive name,
// capitals of month and day names, and a few word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Stage6_Essives_Lists_Numbers_And_Verb_Forms(Stage6_Locals& v) {
    // A verb whose previous word was its own dictionary form is a noun there.
    if (WordClass == 3 && PrevWordClass < 3 && SourceIndex > 2 && CodesEnd(U"88") && S(0) == Headword &&
        S(-2) == PrevHeadword)
        Set_Code(-2, U"01");
    // An essive after "as" belongs to the "as" phrase.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") &&
        PrevPendingWord == U"as"sv && Ending_In(S(0), 2, U" na nä ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass == 3 && Tense == 2 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        PendingWord == U"is"sv) {
        Make_Past_Form();
        T(0) = U"is being " + T(0);
        return Complete_Tagged(U"03", U"pp");
    }
    if (In_Date_Words(T(0))) Upper_Char(T(0), 1);
    // A waiting preposition before a word after a genitive joined by a sign.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Tagged(-2, U"g1") && T(-1) != U" "sv) {
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"03")) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 0 && S(0) == Headword && !Listed_Finite_Form() &&
        !PrevPendingWord.empty()) {
        v.InsertWord = PrevPlural > 0 ? U"are " : U"is ";
        IngForm = 1;
        Make_Ing_Form();
        T(0) = v.InsertWord + T(0);
        return Complete(U"03");
    }
    // "-uus"/"-yys" nouns take an infinitive: "the possibility to go".
    if (CodesEnd(U"01") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Plural == 0 &&
        Ending_In(S(-2), 3, U" uus yys ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // The last member of a list: "dogs and cats".
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (TargetIndex > 2 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Ends_In_Digit(T(0))) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"point-of-view"sv && Capital_Proof(S(-2))) T(0) = U"population";
    // An adjective joined to its noun by a sign other than a blank.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        S(1) != U" "sv && !Tagged(-2, U"va")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (PrevPlural == 0 && PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"function"sv &&
        S(0) == U"toimi"sv) {
        T(0) = U"acted";
        WordClass = 8;
    }
    if (CodesEnd(U"01") && !PendingWord.empty() && In_Date_Words(T(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"88");
    }
    // An adjective and noun before a postposition form one untagged group.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"  ") &&
        Tagged(-2, U"  ") && InList(S(2), Postpositions))
        Set_Code(-4, U"88");
    // A passive after an "-sti" adverb speaks of the future.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"05") && PendingWord == U"is"sv &&
        Ends_With(S(-2), U"sti")) {
        Set_Code(-2, U"88");
        PendingWord = U"will be";
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"be ") &&
        First_Code(U"78") == 0) {
        v.InsertWord = PrevPlural > 0 ? U"are " : U"is ";
        T(0) = Replace_Word(T(0), U"be ", v.InsertWord);
        return Complete(U"03");
    }
    // The second word of a sentence that began with a genitive.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && Codes_Is(U"01") && TagAt(1) == U"g1"sv) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag_At(1, U"pr");
        return true;
    }
    // Two adessives in a row are instruments: "with".
    if (TargetIndex > 2 && PrevPendingWord == U"with"sv && Ending_In(SourceToken, 3, U" lla llä ") &&
        Starts_With(T(0), U"in ") && Ending_In(S(-2), 3, U" lla llä "))
        T(0) = Replace_Word(T(0), U"in ", U"with ");

    // Numbers after a number or after "almost", "over", "under" are one group.
    // The number test runs only where the rule can apply.
    v.WorkNumber = 0;
    if (TargetIndex > 2 && Gen(0) == 0 && PendingWord.empty() &&
        (Number_Of(T(0)) > 0 || In_Number_Words(T(0))))
        v.WorkNumber = 1;
    if (v.WorkNumber > 0 &&
        (Tagged(-2, U"Nu") || In_Short_List_Lower(T(-2), U" almost over under almost nearly "))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    // Noun, adjective and a tagged phrase before them turned round into one
    // slot: "the big house's door" order.
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") &&
        Tagged(-4, U"pr") && Tagged(-2, U"va")) {
        Restore_Word_Case();
        T(-4) = T(0) + U" " + T(-2) + U" " + T(-4);
        TargetIndex -= 4;
        if (Len(ClassCodes) >= 4) {
            Drop_Code_Chars(4);
            ClassCodes += U"88";
        }
        Blank_Tags(0, 4);
        RuleFired = 1;
        return true;
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        T(0) = Replace_Word(T(0), U"to be the ", U"");
        T(0) = Replace_Word(T(0), U"to be ", U"");
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && !CodesEnd(U"03") && Starts_With(T(-2), U"is ") &&
        Ends_With(T(-2), U"ing"))
        Set_Code(-2, U"03");
    if (CodesEnd(U"01") && T(0) == U"station"sv && Tagged(-2, U"g1") && Starts_With(SourceToken, U"asema") &&
        Lower_Proof(T(-2)))
        T(0) = U"position";
    if (TargetIndex == 1 && WordClass == 8) return Complete(U"88");
    // The same turn with an untagged phrase: "the door of the big house".
    if (TargetIndex > 4 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        Tagged(-4, U"  ") && Tagged(-2, U"va")) {
        Restore_Word_Case();
        T(-4) = T(0) + U" " + T(-2) + U" the " + T(-4);
        TargetIndex -= 4;
        Blank_Tags(0, 4);
        // The joined slot is one neutral word; the codes before it stay.
        ClassCodes = Left(ClassCodes, TargetIndex - 1) + U"88";
        return true;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"was "))
        T(0) = Replace_Word(T(0), U"was ", U"were ");
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        In_Short_List_Lower(T(-2), U" what where when why how ")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }

    // A capitalised name followed by a blank: titles, and "on"/"oli" after an
    // adessive name, which is "has"/"had".
    if (WordClass < 3 && S(1) == U" "sv && Capital_Proof(S(0))) {
        if (Capital_Proof(S(2))) Join_Title_And_Name();
        if (In_Short_List(PendingWord, U" in on with ") && Ending_In(S(0), 3, U" lla llä ")) {
            v.InsertWord.clear();
            if (S(2) == U"on"sv) v.InsertWord = U"has";
            if (S(2) == U"oli"sv) v.InsertWord = U"had";
            if (!v.InsertWord.empty() && SourceIndex + 2 <= SourceCount) {
                T(0) = T(0) + U" " + v.InsertWord;
                Consume(2);
                WordClass = 8;
            }
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && (Ends_With(T(-2), U"way") || Ends_With(T(-2), U"ways"))) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Gen(0) > 0 && Codes_Is(U"01") && Capital_Proof(S(0)) && PrevOriginalWordClass == 1)
        Set_Code(-2, U"88");
    if (Gen(0) > 0 && CodesEnd(U"03") && S(1) != U" "sv) T(0) = U"the " + T(0);
    // A genitive after a genitive phrase of several words.
    if (TargetIndex > 2 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Has_Blank(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(-1) + T(0));
        return true;
    }
    // The second part of a hyphenated pair ("koti- ja ulkomaat").
    if (TargetIndex > 2 && WordClass < 3 && SourceIndex > 4 && CodesEnd(U"01") && S(-3) == U"- "sv &&
        Ends_With(T(-2), U" and")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    if (!PrevPendingWord.empty() && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 &&
        CodesEnd(U"01")) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    if (TargetIndex > 2 && WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"g1") &&
        PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        return true;
    }
    // "from ... alkaen" is "since ...".
    if (CodesEnd(U"01") && SourceToken == U"alkaen"sv && PrevPendingWord == U"from"sv) {
        T(-2) = Replace_Word(T(-2), U"from ", U"since ");
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"while starting"sv && S(0) == U"alkaen"sv && Number_Of(T(-2)) > 0) {
        T(0) = U"starting at";
        Merge_Back(2, U"starting at " + T(-2));
        return true;
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"to have "))
        return Complete_Tagged(U"03", U"pp");
    return false;
}

}  // namespace quorva
