// Noun phrases joined into one slot (genitive, adjective and noun; two nouns;
// a postposition in front of its genitive; a determiner under a pending case
// preposition; a pending "from" phrase), "to " before a verb in its
// dictionary form, "will not be", the verb-group rules after a noun and a
// verb, plural verbs, numbers and decades, and object pronouns before "to
// have".
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage12/stage12_blocks.h"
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

// A possessive before "to have" is the object of the verb.
constexpr std::pair<TextView, TextView> kObjectPronouns[] = {
    {U"their", U"them"},
    {U"his", U"him"},
    {U"its", U"it"},
};

}  // namespace

bool Stage12_Noun_Phrase_Joins_Numbers_And_Verb_Group() {
    if (WordClass == 3 && T(0) == U"wait"sv && Number_Of(S(2)) > 0) T(0) = U"expect";
    if (TargetIndex == 1 && T(0) == U"loads"sv) T(0) = U"load";
    if (T(0) == U"on"sv && S(0) == U"on"sv) {
        T(0) = U"is";
        WordClass = 95;
    }
    // A decade ("1990s") is a noun.
    if (Ends_With(T(0), U"s"sv) && Is_Digit(T(0)[0])) {
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (TargetIndex > 4 && WordClass == 3 && Plural > 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Capital_Proof(T(-2))) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    // Genitive, adjective, noun: "red roof of the house", one neutral slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Tagged(-4, U"g1") &&
        Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-2) + T(-1) + T(0) + U" of the " + T(-4));
        Drop_Code_Chars(4);
        Append_Code(U"88");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    // An adjective joins the "from" phrase before it.
    if (WordClass == 5 && !PendingWord.empty() && !PrevPendingWord.empty() && CodesEnd(U"05") &&
        Starts_With(T(-2), U"from ") && Starts_With(PendingWord, U"from ")) {
        Replace_All(T(-2), U"from ", U"");
        long previous = TargetIndex - 2;
        Strip_Article(previous);
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        return true;
    }
    if (CodesEnd(U"03") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && T(-1) == U" "sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        !PrevPendingWord.empty() && In_Short_List(PrevPendingWord, U" my your our their his her its ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && PendingWord.empty() && S(1) != U" "sv) return Complete(U"05");
    if (CodesEnd(U"0103") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    // "look forward for" + infinitive: only the final " for" goes.
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"to"sv && Ends_With(T(-2), U" for"sv))
        Remove_Final(T(-2), U" for");
    // Two nouns in a row are one compound.
    if (CodesEnd(U"01") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Blank(-2)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    // A postposition goes in front of its genitive: "in front of the house".
    if (WordClass == 81 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        const Text joiner = Capital_Proof(T(-2)) ? U" " : U" the ";
        Merge_Back(2, T(0) + joiner + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"is"sv && Tagged(-2, U"Nu")) T(0) = U"are";
    // "an office of" + verb: only the final " of" goes.
    if (TargetIndex > 2 && WordClass > 2 && WordClass != 5 && Ends_With(T(-2), U" of"sv))
        Remove_Final(T(-2), U" of");
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"05")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Gen(2) = 0;
        return true;
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"78") && PendingWord == U"is"sv && !Has_Blank(T(0))) {
        T(-2) = U"will not be";
        Set_Code(-2, U"88");
        Make_Past_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to have ")) {
        for (const auto& [possessive, object] : kObjectPronouns)
            if (T(-2) == possessive) T(-2) = Text(object);
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Lower_Is(T(-2), U"which"sv))
        return Complete(U"03");
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 &&
        (Number_Of(T(0)) > 0 || In_Number_Words(T(0)))) {
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    // A determiner and its noun under a pending case preposition: "in his house".
    if (!PendingWord.empty() && CodesEnd(U"98") && InList(PendingWord, CasePrepositions)) {
        const Text code = WordClass < 3 ? U"88" : U"01";
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code(0, code);
        Set_Tag(0, U"pr");
        return true;
    }
    return false;
}

}  // namespace quorva
