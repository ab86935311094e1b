// "after ..." fronted before its clause, adjective, number and genitive
// merges, coordination looked ahead ("X ja Y"), genitive codes and
// possessives merged with the noun they belong to.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The joined word counts as uncoded again, so a later rule must give it a code: with a trail of
// 0105 in slot 5, the merge leaves slot 3 and 01. The slot keeps the tag of its first part, which
// callers clear where it no longer fits.
void Merge_And_Drop_Code() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Drop_Code_Chars(2);
}

// "X ja Y": the next word is looked up ahead; when it joined, the stage goes
// on with the joined slot. A word that nothing joined is complete as a noun:
// it takes its code, so the trail stays on its slots for the next word.
bool Coordination() {
    if (!(WordClass < 3 && In_Short_List(S(2), U" ja tai vai ") && PendingWord.empty())) return false;
    Restore_Word_Case();
    if (Gen(0) > 0) Set_Tag(0, U"g1");
    Look_Ahead_Coordination();
    if (Holds(T(0), U" and ") || Holds(T(0), U" or ")) return false;
    // The trail has two characters for each word slot. In slot 3 an uncoded word finds a length of
    // 2 and gets its code; a length of 4 means the slot already has one, as after two numbers were
    // joined.
    if (Len(ClassCodes) < TargetIndex) Append_Code(U"01");
    return true;
}

}  // namespace

// Rules that don't return leave changed codes, tags or classes for the tests below them, so moving
// a rule can change which later one takes the word.
bool Stage11_After_Fronting_Merges_And_Coordination() {
    if (WordClass == 8 && PrevPlural == 0 && CodesEnd(U"01") && Starts_With(T(0), U"has "))
        return Complete(U"88");
    // Tag, genitive value and code are reset together, because later rules test each of them
    // separately and one left behind would still present the slot as a genitive noun.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-4, U"pt") &&
        Tagged(-2, U"g1")) {
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
        Set_Code(-2, U"88");
    }
    // "the dog" followed by "after the meal" becomes "after the meal, the dog". The index drops
    // first, so tag and code are written to the merged slot, whose 01 is replaced by 88.
    if (WordClass == 81 && !PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"after ")) {
        T(-2) = T(0) + U", " + T(-2);
        TargetIndex -= 2;
        Set_Tag(0, U"  ");
        Set_Code(0, U"88");
        return true;
    }
    // Adjective and noun are both genitive here, so the g1 tag inherited from the adjective still
    // fits the joined slot and is left in place.
    if (WordClass < 3 && Gen(0) > 0 && PrevWordClass == 5 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        Merge_And_Drop_Code();
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        Merge_And_Drop_Code();
        Set_Tag(0, U"  ");
    }
    if (WordClass < 3 && Gen(0) > 0 && Codes_Is(U"0103") && Tagged(-2, U"pp")) Set_Code(-2, U"88");
    // An adjective phrase after a prepositional noun goes in front of it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        // With "in the house", "big" and "dog" in three slots, the result is "big dog in the
        // house" in the first. Dropping the adjective's 05 leaves the first slot's 01 for the
        // whole phrase.
        T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(2);
        return true;
    }
    if (WordClass == 81 && CodesEnd(U"0105") && Tagged(-4, U"g1") && Tagged(-2, U"  ") &&
        Number_Of(T(-2)) > 0) {
        // The phrase goes before the slot ahead of the number, and the number keeps its own slot.
        // After the step back, slot 0 is the number, so the trail end 0105 becomes 0188.
        T(-4) = T(0) + U", " + T(-4);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    // Finnish has the singular after a number, so the plural is set here. Clearing the inherited
    // Nu tag stops the joined phrase from being taken for a bare number by later rules.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Plural = 1;
        Merge_And_Drop_Code();
        Set_Tag(0, U"  ");
    }
    if (Tense == 0 && DeferredVerb.empty() && WordClass == 3 && PrevPlural > 0 && CodesEnd(U"01") &&
        Headword == S(0))
        return Complete(U"03");
    // The auxiliary is two word slots back, which needs at least slot 5. It must fill its slot
    // alone, since the whole text is compared.
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && PendingWord.empty()) {
        if (T(-4) == U"is"sv) T(-4) = U"has";
        if (T(-4) == U"are"sv) T(-4) = U"have";
    }
    // "tapaa" can be the verb "meets" or a form of "tapa", way; after a number it is the noun.
    if (T(0) == U"meet"sv && Tagged(-2, U"Nu") && SourceToken == U"tapaa"sv) {
        T(0) = U"way";
        WordClass = 1;
        Plural = 1;
    }
    if (Coordination()) return true;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() &&
        Lower_Is(T(-2), U"must not"sv))
        return Complete(U"03");
    // A genitive after another genitive is passed on to the merge rule further down; after other
    // nouns it gets a slot of its own.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && !Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (T(0) == U"burnt"sv && SourceToken == U"palanut"sv) {
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    if (T(0) == U"did there stay"sv) {
        T(0) = U"did";
        DeferredVerb = U"stay";
        WordClass = 8;
        Append_Code(U"88");
        Set_Tag(0, U"??");
        return true;
    }
    if (WordClass == 3 && Plural == 0 && PendingWord.empty() && Tense == 0 && CodesEnd(U"01") &&
        Has_Blank(T(0)))
        Plural = 1;
    if (WordClass == 5 && Gen(0) > 0) {
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (WordClass == 3 && Plural == 1 && PendingWord.empty() && CodesEnd(U"88")) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"78")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Ends_With(T(-2), U" by")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // A possessive pronoun before an adjective and its noun: one slot, which
    // takes the noun's code in place of the adjective's it gave up.
    if (WordClass < 3 && PrevPendingWord.empty() && CodesEnd(U"05") && PendingWord == PossessivePronoun) {
        // The plural is formed while the slot still holds the bare noun. "his", "big" and "dog"
        // then become "his big dog", and the pending word is cleared because it is now in the
        // text.
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        PendingWord.clear();
        WordClass = 8;
        Append_Code(U"01");
        return true;
    }
    // The previous slot's 01 stands for the joined genitives, so no code is added.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"0101")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    // With a word still pending the genitive no longer counts, so the genitive rules below pass
    // this word by; those above have already seen the old value.
    if (WordClass < 3 && !PendingWord.empty()) Gen(0) = 0;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // "in the house" followed by "dog" becomes "dog in the house". The code and tag of the
    // prepositional phrase are replaced, so the next noun doesn't trigger the same swap again.
    if (CodesEnd(U"01") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Has_Blank(T(-2)) &&
        In_List_Lower(First_Word(T(-2)), CasePrepositions) && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    // The word is only tagged here and still has no code, so it goes on through the remaining
    // rules.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Has_Blank(T(-2))) {
        Set_Code(-2, U"88");
        Set_Tag(0, U"g1");
    }
    // A participle with a case ending, such as "väsynyttä", is used as an adjective. Its form is
    // made first, then the tense is cleared so that the perfect rules leave it alone.
    if (WordClass == 3 && Tense == 2 && In_Short_List(Right(SourceToken, 3), U" tta ttä ")) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (T(0) == U"leading"sv && Capital_Proof(S(2))) Join_Title_And_Name();
    if (Starts_With(T(0), U"to have ")) {
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    if (WordClass == 3 && Ends_With(T(0), U" by")) {
        if (Tense > 1) Make_Past_Form();
        Set_Tag(0, U"pp");
        return Complete(U"03");
    }
    // The same join as for a counted noun above, now with a word pending; the plural value is left
    // as it is.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Merge_And_Drop_Code();
        Set_Tag(0, U"  ");
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() &&
        (CodesEnd(U"98") || In_Short_List(T(-2), U" too almost every "))) {
        Restore_Word_Case();
        // "in", "every" and "house" become "in every house". The merged slot already has a code,
        // so it is overwritten with 01 and none is appended.
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    return false;
}

}  // namespace quorva
