// The last stretch of stage 13: prepositions waiting in front of their noun,
// possessors joined with their nouns by "'s" or "'", words joined into the
// previous slot, past participles and present forms, the shared verb-group
// rules after "as", do-questions with a held-back verb, and the auxiliaries
// of the perfect and pluperfect.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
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

constexpr Short_List kDoForms(U" do does did ");

// What stands between a preposition and its noun: "the", or a single blank
// before a word that begins with a capital.
Text Article_Before(TextView word) {
    return Capital_Proof(word) ? Text(U" ") : Text(U" the ");
}

// A preposition from a case ending goes before the possessor and its noun
// together; a possessor with an article of its own gets no second one.
bool Preposition_Before_Possessor() {
    Restore_Word_Case();
    Text lead_in = PendingWord + Article_Before(T(-2));
    if (Starts_With(T(-2), U"a ")) lead_in = PendingWord + U" ";
    if (Starts_With(T(-2), U"as ")) lead_in = PendingWord + U" ";
    if (Starts_With(T(-2), U"the ")) lead_in = PendingWord + U" ";
    Merge_Back(2, lead_in + T(-2) + T(-1) + T(0));
    Set_Tag(0, U"pr");
    Gen(0) = 0;
    return true;
}

// A Finnish "-minen" noun after its genitive: an -ing word takes the
// genitive word as its object, any other word is possessed by it.
bool Verbal_Noun_After_Genitive() {
    if (Ends_With(T(0), U"ing"))
        Merge_Back(2, T(0) + U" the " + T(-2));
    else
        Merge_Back(2, T(-2) + Possessive_Ending(PrevPlural) + U" " + T(0));
    Set_Tag(0, U"  ");
    Gen(0) = 0;
    return true;
}

// The subject goes between "do", "does" or "did" and the held-back verb.
bool Subject_Into_Do_Question() {
    if (Plural == 0 && Lower_Is(T(-2), U"do"sv)) T(-2) = U"does";
    Restore_Word_Case();
    Merge_Back(2, T(-2) + Article_Before(T(0)) + T(0) + U" " + DeferredVerb);
    Set_Tag(0, U"  ");
    DeferredVerb.clear();
    PendingPhrase.clear();
    return true;
}

// Before a passive participle the auxiliary two words back becomes that of
// the perfect or pluperfect; at most one row can match.
void Perfect_Auxiliary_Before_Passive() {
    static constexpr struct {
        TextView from, to;
    } kAuxiliaries[] = {
        {U"is", U"has been"}, {U"are", U"have been"}, {U"was", U"had been"}, {U"were", U"had been"}};
    for (const auto& row : kAuxiliaries)
        if (T(-4) == row.from) T(-4) = Text(row.to);
}

}  // namespace

bool Stage13_Group_H() {
    // a preposition from a case ending goes before the noun.
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"  ") && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        Set_Tag(0, U"pr");
        T(0) = PendingWord + Article_Before(T(0)) + T(0);
        return Complete(U"01");
    }
    // a genitive after a noun with a preposition goes in front of it.
    if (Gen(0) > 0 && CodesEnd(U"0101") && Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
        LCase_Char(T(-4), 1);
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Tag(-4, U"  ");
    }
    if (WordClass == 5 && Gen(0) > 0) {
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && !CodesEnd(U"95")) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"95")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // a second noun under the same preposition joins the first.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"88") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Join_With_Previous();
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1"))
        return Preposition_Before_Possessor();

    if (CodesEnd(U"05") && T(0) == U"finnish"sv && S(0) == U"suomalaista"sv && Tagged(-2, U"Nu")) {
        T(0) = U"finnish person";
        WordClass = 1;
    }
    // a noun with a possessive ending makes the word before a possessor.
    if (CodesEnd(U"01") && WordClass == 9 && Has_Blank(T(0)) && Lower_Proof(S(0)) &&
        Led_By_Case_Preposition(T(0)) && Ending_In(S(-2), 3, U" nsa nsä "))
        Set_Tag(-2, U"g1");
    if (TargetIndex > 4 && WordClass < 3 && PendingWord == U"to"sv && Tagged(-4, U"pt") &&
        Tagged(-2, U"g1") && Ends_With(S(0), U"n")) {
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    if (Starts_With(T(0), U"himself") && PossessivePronoun == U"their"sv)
        Replace_All(T(0), U"himself", U"themselves");
    if (WordClass < 3 && CodesEnd(U"01") && Ending_In(S(-2), 3, U" nsa nsä ") &&
        InList(PendingWord, CasePrepositions))
        Set_Tag(-2, U"g1");

    // "antaa X anteeksi": "give forgiveness"; the word between is translated
    // next, and "anteeksi" is not translated on its own.
    if (T(0) == U"give"sv && S(4) == U"anteeksi"sv) {
        S(4) = S(2);
        T(0) = U"give forgiveness";
        Consume(2);
    }
    // a present verb after a noun takes the added ending.
    if (DeferredVerb.empty() && WordClass == 3 && Plural == 0 && Tense == 0 && PendingWord.empty() &&
        CodesEnd(U"01") && Tagged(-2, U"  ") && S(0) == SourceToken) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    // a possessor before a verb and the noun after it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010301") && Tagged(-2, U"g1") &&
        T(-1) == U" "sv) {
        T(-2) += Possessive_Ending(PrevPlural);
        Restore_Word_Case();
        Plural = 0;
        Join_With_Previous();
        Remove_Last_Code();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
    }
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(-2) + Possessive_Ending(PrevPlural) + U" " + T(0));
        Remove_Last_Code();
        Set_Tag(0, U"  ");
        Gen(0) = 0;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Lower_Is(T(-2), U"in this"sv))
        Set_Code(-2, U"88");
    if (WordClass == 3 && Ends_With(S(0), U"eet")) PossessivePronoun = U"their";
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(T(-2), U" well"))
        T(-2) = Replace_Word(T(-2), U" well", U" really");
    // a degree word before a genitive joins it.
    if (Gen(0) > 0 && CodesEnd(U"0305") && In_Short_List(T(-2), U" over under almost nearly different ")) {
        Join_With_Previous();
        Set_Tag(-2, U"  g1");
        Set_Code(-2, U"88");
        return true;
    }
    if (CodesEnd(U"010301") && Tagged(-6, U"  ") && Tagged(-4, U"pp") && Tagged(-2, U"  ") &&
        Starts_With(T(-6), U"as ")) {
        Set_Tag(-6, U"pr");
        if (Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (Gen(0) > 0 && Plural > 0 && WordClass < 3 && PrevPlural == 0 && CodesEnd(U"0301"))
        Set_Code(-2, U"88");
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0101") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + Possessive_Ending(PrevPlural) + U" " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    // a word that went through untranslated continues the name before it.
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"  ") && Capital_Proof(S(-2)) &&
        T(0) == LCase(S(0)) && Number_Of(T(0)) == 0) {
        Restore_Word_Case();
        Join_With_Previous();
        return true;
    }
    if (WordClass > 2 && PrevPlural == 0 && Gen(-2) > 0 && CodesEnd(U"018801") && !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2);
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        Lower_Is(S(-2), PrevHeadword))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && T(-2) == U"capital city"sv &&
        Capital_Proof(S(0))) {
        Restore_Word_Case();
        Join_With_Previous();
        Remove_Last_Code();
    }
    if (CodesEnd(U"01") && PendingWord == U"for"sv && Ends_With(S(0), U"miseksi")) {
        T(0) = U"for " + T(0);
        WordClass = 81;
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(S(0), U"minen")) return Verbal_Noun_After_Genitive();

    if (!DeferredVerb.empty() && PendingWord.empty() && CodesEnd(U"03") &&
        In_Short_List_Lower(T(-2), kDoForms))
        return Subject_Into_Do_Question();
    if (!DeferredVerb.empty() && In_Short_List(T(0), kDoForms)) {
        Append_Code(U"03");
        Set_Tag(0, U"??");
        return true;
    }
    if (WordClass > 2 && PrevPlural == 0 && Gen(-2) > 0 && CodesEnd(U"0301") && !Has_Blank(T(-2)))
        T(-2) = U"the " + T(-2);
    if (PrevWordClass == 5 && WordClass < 3 && CodesEnd(U"88") && PendingWord == PrevPendingWord)
        Set_Code(-2, U"05");
    if (CodesEnd(U"05") && WordClass == 5 && In_Number_Words(T(0)) && PendingWord.empty() && Gen(0) == 0 &&
        Tagged(-2, U"  ")) {
        Join_With_Previous();
        Set_Tag(0, U"Nu");
        return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 3) Perfect_Auxiliary_Before_Passive();
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && In_Short_List_Lower(T(-2), U" was were "))
        T(-2) = U"had";
    return false;
}

}  // namespace quorva
