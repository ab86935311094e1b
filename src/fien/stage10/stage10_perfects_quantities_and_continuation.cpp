// Stage 10, middle rules: the perfect before a participle, "and not" and
// "that not" split into two slots, "does not" after the negative verb,
// quantities followed by "of", the genitive slot noted for the continuation
// rules, which run here for every word that gets this far, then subject
// pronouns placed before their verb, passive participles with "has been",
// infinitives after a waiting word, and a waiting possessive phrase joined.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Each entry has a blank on both sides, also where the literal is broken over two lines, so an
// added word must bring its own blank or it runs into its neighbour.
constexpr RuleList kQuantityNouns =
    U" heap plenty portion group groups amount amounts dozen dozens tens hundreds thousands millions "
    U"billions ";

// "and not" / "that not": the conjunction keeps the slot as a neutral word
// and "not" gets a negation slot of its own after it.
bool Split_Off_Not(TextView conjunction) {
    // The neutral code goes on before Split_Off opens the next slot, so the trail stays in step
    // with the slots: "and not" becomes "and" with 88 and "not" with 78. The 78 is what the verb
    // rules below look for.
    T(0) = Text(conjunction);
    Append_Code(U"88");
    Split_Off(U"not");
    Append_Code(U"78");
    return true;
}

// A passive participle with its auxiliary in front: "has been built".
bool Passive_Participle(TextView auxiliary) {
    // The participle is formed while the slot holds the verb alone; with the auxiliary in front,
    // the form would be made from the whole phrase. The auxiliary brings its own trailing blank.
    Make_Past_Form();
    T(0) = Text(auxiliary) + T(0);
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    RuleFired = 1;
    return true;
}

// True means the word is complete. Many rules here don't return but change class, tense, number or
// pending word, and the tests after them and the continuation read the changed values, so their
// order matters.
bool Before_Continuation() {
    // TargetIndex is 1 at the first word, so the test for more than 2 ensures that a previous slot
    // exists. The blanks around "is" limit the change to the middle of a phrase: "he is not"
    // becomes "he has not".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) {
        Replace_In_Place(T(-2), U" is ", U" has ");
        Replace_In_Place(T(-2), U" are ", U" have ");
    }
    if (T(0) == U"and not"sv) return Split_Off_Not(U"and");
    if (T(0) == U"that not"sv) return Split_Off_Not(U"that");
    // The phrase moves from the pending word into the slot. Class 8 then keeps the result away
    // from the verb and noun rules further down.
    if (PendingWord == U"in order to"sv) {
        T(0) = U"in order to " + T(0);
        PendingWord.clear();
        WordClass = 8;
    }
    // An adjective slot stands between the negation and the verb, so the negation is two word
    // slots back. Recoding it as 88 closes it: a trail ending in 7805 ends in 880503 afterwards.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"7805")) {
        T(-4) = U"does not";
        Set_Code(-4, U"88");
        return Complete(U"03");
    }
    if (CodesEnd(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Tagged(-2, U"pp") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // The blank before "have" asks for a word in front of it, as in "they have". Tense 2 then lets
    // the perfect rules below treat this verb as a participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U" have"sv))
        Tense = 2;
    // "kohtaa" is both the verb "meets" and a case form of "kohta", point. After a number it is
    // the noun, and since Finnish counts with the singular, the plural is set here: "5 kohtaa" is
    // five points.
    if (TargetIndex > 2 && S(0) == U"kohtaa"sv && Number_Of(S(-2)) > 0) {
        T(0) = U"point";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 3 && Ends_With(PendingWord, U"would"sv) && First_Code(U"78") == 0) {
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    // The participle completes the negated perfect: "not" and "seen" become "has not" and "seen",
    // and the trail end 78 turns into 8803, so the negation is no longer open for a later verb.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"78")) {
        Make_Past_Form();
        T(-2) = U"has not";
        Set_Code(-2, U"88");
        return Complete(U"03");
    }
    if (WordClass == 5 && CodesEnd(U"95") && PendingWord == U"from"sv && Ending_In(S(0), 5, U" vista vistä "))
        PendingWord.clear();
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Gen(0) == 0 && PrevWordClass == 1 &&
        PrevPlural == 0 && CodesEnd(U"88") && Holds(T(-2), U"'s")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    // Finnish keeps the noun after "many" in the singular, so the plural is set by hand. The Nu
    // tag lets the stage 11 merge join "many" with its noun.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && T(-2) == U"many"sv &&
        Tagged(-2, U"  ")) {
        Plural = 1;
        Set_Tag(-2, U"Nu");
    }
    // The word drops out of the translation.
    if (T(0) == U"to the being"sv && Ends_With(S(2), U"lle"sv)) {
        // This word has no code yet, so stepping back over its slot and separator leaves the trail
        // matching the slots.
        TargetIndex -= 2;
        return true;
    }
    // "did go": "did" stays here and the verb waits to stand after the next
    // word.
    if (Lower_Is(Left(T(0), 4), U"did "sv) && InStr(5, T(0), U" ") == 0) {
        DeferredVerb = Right(T(0), Len(T(0)) - 4);
        T(0) = U"did";
        return Complete(U"88");
    }
    if (TargetIndex == 1 && T(0) == U"moment"sv && S(1) != U" "sv) {
        T(0) = U"just a minute";
        WordClass = 8;
    }
    if (S(0) == U"sateet"sv && T(0) == U"rain"sv) {
        WordClass = 1;
        Plural = 1;
    }
    if (Gen(0) > 0) GenitiveWordPos = TargetIndex;
    if (WordClass == 80) WordClass = 81;
    // The first source word belongs in slot 1. T counts from TargetIndex, so the index is lowered
    // first and the text in slot 3 is then reached as T(2).
    if (TargetIndex == 3 && SourceIndex == 1) {
        TargetIndex = 1;
        T(0) = T(2);
    }
    // The rules above read the earlier PrevPlural; from here on the saved value counts, among
    // others for the choice between "has been" and "have been".
    PrevPlural = SavedPrevPlural;
    if (T(0) == U"laske"sv) {
        // Words stand in odd slots and separators in even ones, so an index of 4 goes back to 3
        // before the text is written.
        if (TargetIndex % 2 == 0) TargetIndex -= 1;
        T(0) = U"decrease";
        WordClass = 3;
        Plural = 1;
    }
    return false;
}

bool After_Continuation() {
    if (WordClass != 3 && In_List_Again(SourceToken, Postpositions)) WordClass = 81;
    // A text equal to its source word apart from letter case was left untranslated; before a
    // capitalised word it is handled as a title or part of a name.
    if (WordClass < 3 && PendingWord.empty() && Capital_Proof(S(2)) && LCase(T(0)) == LCase(S(0))) {
        Restore_Word_Case();
        Join_Title_And_Name();
    }
    if (WordClass == 3 && Capital_Proof(T(0))) {
        WordClass = 2;
        IngForm = 0;
    }
    Yield_To_Window();
    if (WordClass == 3 && !PendingWord.empty() && Tense == 0 && IngForm == 0 &&
        In_Short_List(PendingWord, U" i you we they he she it ")) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    if (Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01") && Capital_Proof(SourceToken) && Has_Blank(T(-2)) &&
        Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // With nothing but a final mark left, "Cats" and "is not" become "there are no cats". In slot
    // 3 the noun was the sentence's first word, so it gives up its capital. The noun's 01 now
    // serves the merged slot, and no code is added.
    if (PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"is not"sv && SourceIndex + 2 >= SourceCount) {
        if (TargetIndex == 3) T(-2) = LCase(T(-2));
        Merge_Back(2, U"there are no " + T(-2));
        return true;
    }
    if (In_Short_List(T(0), U" and or ")) return Complete(U"88");
    if (WordClass == 8 && CodesEnd(U"0188") && T(-2) == U"and"sv) return Complete(U"88");
    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by"sv)) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass == 3 && Tense > 1 && !PendingWord.empty() && First_Code(U"78") == 0) {
        // The participle is formed before the pronoun is put in front, and "his" turns into "he"
        // because it now stands as the subject.
        Make_Past_Form();
        if (PendingWord == U"his"sv) PendingWord = U"he";
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // A plural noun after "one" or a number word is read as the group counted from: "two" before
    // "houses" becomes "two of the". The noun keeps its own slot and goes on to the rules below.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural == 1) {
        if (Lower_Is(T(-2), U"one"sv)) {
            T(-2) = T(-2) + U" of the";
            PendingWord.clear();
        }
        if (In_Number_Words(LCase(T(-2)))) {
            T(-2) = T(-2) + U" of the";
            PendingWord.clear();
        }
    }
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        !Has_Blank(T(0)))
        return Passive_Participle(PrevPlural == 0 ? U"has been " : U"have been ");
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88") &&
        !Has_Blank(T(0)))
        return Passive_Participle(U"been ");
    if (TargetIndex > 2 && Plural == 0 && Tense == 0 && PrevWordClass < 3 && !PrevPendingWord.empty() &&
        WordClass == 3) {
        // A verb whose source slot a rule has rewritten is complete as it
        // stands; otherwise it is an infinitive.
        if (SourceToken == S(0)) T(0) = U"to " + T(0);
        Append_Code(U"03");
        RuleFired = 1;
        return true;
    }
    if (TargetIndex > 2 && Gen(0) == 0) {
        // A verb shows that the quantity has no noun after it, so " of" is taken off again. Before
        // a noun or adjective it is added: "a group" matches by its ending, a bare "heap" through
        // the list.
        if (WordClass == 3 && Ends_With(T(-2), U" of"sv)) T(-2) = Replace_Word(T(-2), U" of", U"");
        if (WordClass < 3 || WordClass == 5) {
            if (Ends_With(T(-2), U" group"sv)) T(-2) = T(-2) + U" of";
            if (Ends_With(T(-2), U" portion"sv)) T(-2) = T(-2) + U" of";
            if (In_List_Lower(T(-2), kQuantityNouns)) T(-2) = T(-2) + U" of";
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) Make_Perfect_Auxiliary();
    if (TargetIndex == 1 && WordClass == 1 && Plural > 0 && PendingWord.empty() && Gen(0) == 0) {
        Restore_Word_Case();
        Append_Code(U"01");
        RuleFired = 1;
        return true;
    }
    if (CodesEnd(U"01") && !PendingWord.empty() && !PrevPendingWord.empty() &&
        Fired(Merge_Pending_Possessive))
        return true;
    return false;
}

}  // namespace

bool Stage10_Perfects_Quantities_And_Continuation() {
    if (Before_Continuation()) return true;
    if (Fired(FiEn_Stage_10_Extra)) return true;
    return After_Continuation();
}

}  // namespace quorva
