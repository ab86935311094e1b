// Stage 10, first rules: genitive chains turned neutral, fixed phrases built
// around a genitive in the previous slot, merges into the previous slot
// (a name after a comma, "former", an adjective with its noun, a number,
// "is" with "to have", an -ly adverb behind a waiting preposition), verbs
// after modals, "to", "able", "like" and "supposed", do-support made perfect
// before a participle, third-person plural verbs, and the first word.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A postpositional phrase after a genitive noun: "in the hands of company".
bool Phrase_Around_Genitive(TextView phrase, TextView joiner) {
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == phrase) {
        Merge_Back(2, T(0) + Text(joiner) + T(-2));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    return false;
}

// The auxiliary of the previous slot before a past participle becomes the
// perfect: "do not" -> "have not", "why do you" -> "why have you".
void Perfect_From_Do_Support() {
    Text& prev = T(-2);
    if (Holds(prev, U" do ")) Replace_In_Place(prev, U" do ", U" have ");
    if (prev == U"don't"sv) prev = U"have not";
    if (prev == U"do not"sv) prev = U"have not";
    if (prev == U"doesn't"sv) prev = U"has not";
    if (prev == U"does not"sv) prev = U"has not";
    if (Holds(prev, U" does ")) Replace_In_Place(prev, U" does ", U" has ");
    if (Holds(prev, U" did ")) Replace_In_Place(prev, U" did ", U" had ");
}

// An -ly adverb in the previous slot behind a waiting preposition: "in the
// quickly built house" is written as one noun phrase.
bool Ly_Adverb_Behind_Preposition() {
    if (Ends_With(S(-2), U"sti"sv) && Ends_With(T(-2), U"ly"sv)) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    return false;
}

}  // namespace

bool Stage10_Genitive_Chains_Merges_And_Verb_Completions() {
    // A capitalised name after a noun and a comma joins the list in its slot.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && T(-1) == U", "sv && Capital_Proof(S(0))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U", " + T(0));
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"88") && Headword == S(0) &&
        Has_Blank(T(-2)))
        return Complete(U"03");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"  ") && Holds(T(-2), U" by "))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass != 3 && T(-2) == U"must not"sv) T(-2) = U"does not get";
    if (S(4) == U"jälkeen"sv && Lower_Is(T(0), U"a bit"sv)) {
        T(0) = U"little after";
        WordClass = 5;
        S(4).clear();
    }
    if (T(0) == U"together"sv && S(0) == U"yhdessä"sv && Ends_With(S(2), U"n"sv)) {
        T(0) = U"in one";
        WordClass = 9;
    }
    if (WordClass == 3 && !PendingPhrase.empty() && In_Short_List(T(0), U" do does ")) return Complete(U"88");
    if (T(0) == U"impact on"sv && S(0) == U"vaikutukset"sv) {
        T(0) = U"impact";
        Plural = 1;
        WordClass = 1;
    }
    // The first word of a sentence: the trail starts afresh with it.
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty()) {
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        Restore_Word_Case();
        ClassCodes = U"01";
        return true;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord == U"would be"sv) {
        Make_Past_Form();
        T(0) = U"would he " + T(0);
        return Complete(U"03");
    }
    if (T(0) == U"during the year"sv && Number_Of(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
        return Complete(U"88");
    }
    if (T(0) == U"can"sv && S(0) == U"voi"sv) return Complete(U"95");
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        In_Short_List(T(-4), U" can could would should must "))
        return Complete(U"03");
    // An adessive before "on" reads as possession: the waiting word is "on".
    if (!PendingWord.empty() && S(1) == U" "sv && Ending_In(S(0), 3, U" lla llä ") &&
        In_Short_List(S(2), U" on ovat oli olivat "))
        PendingWord = U"on";
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && T(-2) == U"former"sv) {
        Restore_Word_Case();
        Merge_With_Separator();
        Set_Code(0, U"01");
        return true;
    }
    if (CodesEnd(U"010301") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv &&
        Tagged(-6, U"pr") && Tagged(-4, U"pt") && Tagged(-2, U"g1") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"010305") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv &&
        Tagged(-6, U"pr") && Tagged(-4, U"pt") && Tagged(-2, U"  ") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        (Ends_With(T(-2), U" able"sv) || Ends_With(T(-2), U" like"sv))) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to have "sv) && Starts_With(T(-2), U"is "sv)) {
        Merge_With_Separator();
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Ends_With(T(-2), U" to"sv))
        return Complete(U"03");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U"supposed"sv)) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A genitive after a genitive of another number: the first is neutral.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301")) {
        if (PrevPlural == 0 && Plural > 0 && Gen(-2) > 0) Set_Code(-2, U"88");
        if (PrevPlural > 0 && Plural == 0 && Gen(-2) > 0) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"01") &&
        Capital_Proof(S(0)) && Lower_Proof(T(0)))
        Set_Code(-2, U"88");
    // An adjective before its noun: one slot, coded as a noun.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) == 0 && CodesEnd(U"05") &&
        !Tagged(-2, U"va") && Lower_Proof(S(0)) && Lower_Proof(T(0))) {
        Restore_Word_Case();
        Merge_With_Separator();
        Set_Code(0, U"01");
        return true;
    }
    if (Phrase_Around_Genitive(U"in the hands", U" of ")) return true;
    if (Phrase_Around_Genitive(U"in memory of", U" the ")) return true;
    if (Phrase_Around_Genitive(U"to the middle of", U" the ")) return true;
    // A gerund from a Finnish -misen form joins the genitive before it.
    if (Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(0), U"ing"sv) && Ends_With(S(0), U"misen"sv)) {
        Merge_With_Separator();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    // The verb two words back takes the phrase; the noun slot between them
    // becomes the last filled slot.
    if (CodesEnd(U"0301") && T(0) == U"about-turn"sv) {
        T(-4) = T(-4) + U" an " + T(0);
        TargetIndex -= 2;
        return true;
    }
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"0301")) Set_Code(-2, U"88");
    if (Gen(-2) > 0 && CodesEnd(U"01") && S(0) == U"tilalle"sv) {
        Merge_Back(2, U"in place of " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && T(0) == U"when intervening"sv) {
        Merge_Back(2, U"when lacking " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"foster child"sv) {
        T(0) = U"grow";
        WordClass = 3;
        Tense = 1;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && IngForm == 0)
        Perfect_From_Do_Support();
    if (!DeferredVerb.empty() && In_Short_List(T(0), U" do does did ")) return Complete(U"88");
    if (TargetIndex > 2 && WordClass == 3 && Headword == S(0) && Ends_With(T(-2), U" be"sv)) Tense = 2;
    if (TargetIndex > 2 && T(0) == U"year"sv && S(0) == U"vuoteen"sv && Number_Of(S(-2)) > 0) {
        Plural = 1;
        OriginalWordClass = 1;
        WordClass = 1;
        PendingWord = U"for";
    }
    // A number after an adjective-coded word without a tag joins it.
    if (Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"  ") && Number_Of(T(0)) > 0) {
        Merge_With_Separator();
        Set_Tag(0, U"Nu");
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"01") && Ends_With(S(0), U"sti"sv) && Ends_With(T(0), U"ly"sv))
        return Complete(U"05");
    if (CodesEnd(U"05") && WordClass < 3 && !PendingWord.empty() && Ly_Adverb_Behind_Preposition())
        return true;
    if (CodesEnd(U"05") && WordClass == 5 && !PendingWord.empty() && Ly_Adverb_Behind_Preposition())
        return true;
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) PossessivePronoun = U"their";
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Ending_In(SourceToken, 3, U" vat vät "))
        return Complete(U"03");
    return false;
}

}  // namespace quorva
