// Stage 8: the verb-group rules at one sentence opening, "is" moved in front
// of the previous word, a word after an opening parenthesis, "has" for a
// singular subject, leading pronouns dropped, "will be " made a present
// form, codes for plural present and past verbs, "do"/"does" with a held-back
// verb, and the infinitive marker after "possible", "intention" and phrases.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage08/stage8_blocks.h"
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

bool Stage8_Possessive_Clean_Up_And_Infinitives() {
    if (WordClass < 3 && Gen(0) > 0 && Codes_Is(U"0103") && Starts_With(SlotTags, U"g1pp"sv)) {
        if (Stage8_Fired(Apply_Verb_Group_Rules)) return true;
    }
    // "is" before punctuation goes in front of the previous word.
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"is"sv && S(1) != U" "sv) {
        Merge_Back(2, U"is " + T(-2));
        return true;
    }
    if (WordClass < 3 && Plural == 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Trim(T(-1)) == U"("sv) {
        Merge_Back(2, T(-2) + U" (" + T(0));
        return true;
    }
    if (WordClass < 3 && Plural == 0 && CodesEnd(U"03") && Starts_With(T(-2), U"have "))
        T(-2) = Replace_Word(T(-2), U"have ", U"has ");
    // A slot held with the "xx" tag is released as a noun.
    if (WordClass < 3 && Plural == 0 && CodesEnd(U"8803") && Tagged(-4, U"xx")) {
        Set_Tag(-4, U"  ");
        Set_Code(-4, U"01");
    }
    if (T(0) == U"come"sv && SourceToken == U"tulee"sv) {
        T(0) = U"will come";
        WordClass = 8;
    }
    if (Holds(T(0), U" his ") && PossessivePronoun == U"her"sv) Replace_All(T(0), U" his ", U" her ");
    // A leading object pronoun left from the Finnish word order goes; "other"
    // and "there" are not pronouns.
    for (const TextView pronoun : {TextView(U"him "), TextView(U"her "), TextView(U"their ")})
        if (Starts_With(T(0), pronoun)) T(0) = Replace_Word(T(0), pronoun, U"");
    if (!PendingWord.empty() && WordClass < 3 && In_Short_List(PendingWord, U" its his her their "))
        PendingWord.clear();
    if (S(0) == U"minkään"sv && T(0) == U"any"sv) {
        Gen(0) = 1;
        WordClass = 5;
    }
    if (Starts_With(T(0), U"will be ")) {
        const Text WorkText = PrevPlural == 0 ? Text(U"is") : Text(U"are");
        T(0) = WorkText + U" " + Replace(T(0), U"will be ", U"");
    }
    if (Tense == 3) Plural = 0;
    if (WordClass == 3 && Tense == 0 && Ending_In(SourceToken, 3, U" vat vät ") && First_Code(U"78") == 0)
        return Complete(U"03");
    if (WordClass == 3 && Tense == 1 && PendingWord.empty()) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    // "do"/"does" with a held-back verb: the driver places the verb after it.
    if (!DeferredVerb.empty() && T(0) == U"do"sv) {
        Append_Code(U"88");
        T(0) = U"does";
        return true;
    }
    if (!DeferredVerb.empty() && T(0) == U"does"sv) return Complete(U"88");
    if (WordClass == 9 && !DeferredVerb.empty()) {
        T(0) += U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
        WordClass = 8;
    }
    if (TargetIndex > 2 && T(-2) == U"calculated"sv && In_Number_Words(T(0))) T(-2) = U"dropped";
    if (Gen(0) > 0 && Tense == 3 && WordClass == 3) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (TargetIndex > 2 && T(-2) == U"calculated"sv && Number_Of(T(0)) > 0) T(-2) = U"dropped";
    if (SourceIndex > 4 && T(0) == U"to years"sv && S(-4) == U"vuodesta"sv) WordClass = 8;
    if (TargetIndex > 2 && WordClass == 3 && Plural == 0 && Tense == 0 && Lower_Is(SourceToken, Headword) &&
        First_Code(U"78") == 0) {
        if (T(-2) == U"can be"sv) Tense = 2;
        if (Ends_With(T(-2), U"possible") || Ends_With(T(-2), U"intention")) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (CodesEnd(U"88") && WordClass == 3 && Tense == 0 && Plural == 0 && S(0) == Headword &&
        !Listed_Finite_Form() && PendingWord.empty() && Has_Blank(T(-2))) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
