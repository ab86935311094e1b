// The sixth stretch of stage 13: genitive words joined with their
// neighbours, "does the" in a question, the auxiliary of a perfect and its
// negation, the plural of a noun right after a number word, pronouns and
// possessives that agree with the subject, and single word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/stage13/stage13_state.h"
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

// The auxiliary of a present before a participle becomes that of a negated
// perfect; a "be" phrase keeps its own verb, anything else gets "been".
void Negated_Perfect_Of_Passive() {
    const Text been = Starts_With(T(0), U"be ") ? Text() : Text(U" been");
    if (T(-2) == U"is not"sv) T(-2) = U"has not" + been;
    if (T(-2) == U"are not"sv) T(-2) = U"have not" + been;
}

// The Finnish negative verb before a noun subject: its slot is emptied and
// the noun takes "does not" or "do not" after it.
void Negation_After_Subject() {
    if (PrevPlural == 0 && Tagged(-2, U"  ")) {
        T(-2) += U" does not";
        T(-4).clear();
        Set_Code(-4, U"88");
    }
    if (PrevPlural > 0 && Tagged(-2, U"  ")) {
        T(-2) += U" do not";
        T(-4).clear();
        Set_Code(-4, U"88");
    }
}

// The number-word position follows the words of the sentence: a noun right
// after a number word is plural.
void Plural_After_Number_Word() {
    if (TargetIndex == 1) NumberSourcePos = 0;
    if (In_Number_Words(T(0))) NumberSourcePos = SourceIndex;
    if (WordClass < 3 && NumberSourcePos > 0 && NumberSourcePos == SourceIndex - 2) Plural = 1;
}

}  // namespace

bool Stage13_Group_F() {
    // two genitive words in a row become one genitive phrase.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"8801")) {
        Restore_Word_Case();
        Join_With_Previous();
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"05") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"03") && Tagged(-2, U"pp") && Starts_With(T(0), U"to be ")) return Complete(U"88");

    // the English word of a postposition goes in front of its genitive noun;
    // a closing mark after it stays.
    if (WordClass == 81 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Put_Before_Previous(U" ");
        Set_Code(0, U"88");
        Comma_After_Source_Word();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }

    if (PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") && T(-2) == U"year"sv && Number_Of(T(0)) > 0) {
        Join_With_Previous();
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"05") &&
        S(1) == U" "sv && Capital_Proof(S(0))) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    // before a held-back verb, an adjective and its noun are one word.
    if (WordClass < 3 && !DeferredVerb.empty() && CodesEnd(U"05")) {
        Join_With_Previous();
        Remove_Last_Code();
    }

    // a question word, a noun and a verb: the noun takes "does the" or "do the".
    if (PendingWord.empty() && WordClass == 3 && Codes_Is(U"8801") && SourceWords[SourceCount] == U"?"sv &&
        In_Short_List_Lower(TargetWords[1], U" how what where when why ")) {
        T(-2) = (PrevPlural == 0 ? U"does the " : U"do the ") + T(-2);
        Set_Code(-2, U"88");
    }

    if (WordClass == 29) return Complete(U"29");

    // a past "be" after a number-tagged subject ("maybe" keeps its letters).
    if (TargetIndex > 2 && WordClass == 3 && Tense == 1 && PendingWord.empty() && Tagged(-2, U"Nu") &&
        Starts_With(T(0), U"be ")) {
        T(0) = Replace_Word(T(0), U"be ", U"were ");
        Tense = 0;
    }

    // the auxiliary before a past participle becomes that of the perfect.
    const long p = First_Code(U"95");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && p > 0) {
        if (TargetWords[p] == U"is"sv) TargetWords[p] = U"has";
        if (TargetWords[p] == U"are"sv) TargetWords[p] = U"have";
    }

    if (T(0) == U"touch"sv && S(0) == U"koske"sv) {
        T(0) = U"affect";
        WordClass = 3;
    }
    if (PrevPlural == 0 && CodesEnd(U"01") && T(0) == U"be responsible for"sv) {
        T(0) = U"answer";
        WordClass = 3;
    }
    if (WordClass == 8 && Holds(T(0), U" does ")) return Complete(U"88");
    if (WordClass == 8 && Ends_With(T(0), U"does not")) return Complete(U"88");

    // "he" agrees with a woman or with a plural subject ("the" keeps its letters).
    if (Ends_With(T(0), U"woman")) {
        PossessivePronoun = U"her";
        if (Plural > 0) PossessivePronoun = U"their";
    }
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"he ", U"she ");
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"their"sv)
        T(0) = Replace_Word(T(0), U"he ", U"they ");

    if (PrevWordClass == 3 && T(0) == U"between"sv && S(0) == U"välillä"sv) {
        T(0) = U"sometimes";
        WordClass = 8;
    }
    if (WordClass == 5 && Codes_Is(U"0103") && Tagged(-4, U"  ") && Tagged(-2, U"pt")) Set_Code(-4, U"88");

    Plural_After_Number_Word();

    if (CodesEnd(U"95") && Starts_With(T(0), U"to be ")) return Complete(U"88");
    if (!PendingWord.empty() && Gen(0) > 0) Gen(0) = 0;
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // a participle after the pending possessive: "its broken".
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && PendingWord == PossessivePronoun) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"88");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty())
        Negated_Perfect_Of_Passive();
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"7801")) Negation_After_Subject();

    if (TargetIndex > 2 && WordClass == 5 && PendingWord == U"as"sv && Ends_With(T(-2), U" like"))
        T(-2) = Replace_Word(T(-2), U" like", U" consider");
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && T(-2) == U"very"sv && S(-2) == U"kovin"sv)
        T(-2) = U"hardest";
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"was"sv && Lower_Is(T(-2), U"them"sv)) {
        T(-2) = U"they";
        PendingWord = U"were";
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"would"sv && Holds(T(-2), U" don't ")) {
        Merge_Back(2, Replace(T(-2), U" don't ", U" would ") + U" not " + T(0));
        return true;
    }
    if (TargetIndex == 3 && WordClass < 3 && Plural == 0 && Gen(0) == 0 && PendingWord.empty() &&
        T(-2) == U"do"sv) {
        T(-2) = U"does";
        T(0) = U"the " + T(0);
    }
    if (TargetIndex > 2 && WordClass == 3 && IngForm == 1 && Ends_With(T(-2), U" be")) {
        Make_Ing_Form();
        return Complete(U"03");
    }

    // a plural noun after a singular genitive joins it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural > 0 && PrevPlural == 0 &&
        CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Join_With_Previous();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    // a Finnish verbal noun after a genitive: the -ing word takes the
    // genitive word as its object, led by the pending preposition.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Ends_With(T(0), U"ing") && Ending_In(S(0), 7, U" misessa misessä ")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(0) + U" the " + T(-2));
        Set_Tag(0, U"pr");
        return true;
    }
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With(T(0), U"to have ")) {
        Remove_All(T(0), U"to have ");
        Join_With_Previous();
        Set_Code(0, U"05");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && S(1) != U" "sv && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        Put_Before_Previous(U" ");
        Set_Tag(0, U"  ");
        return true;
    }
    // a capitalised word under the preposition of the word before it.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && PendingWord == PrevPendingWord &&
        Capital_Proof(S(0)) && !Capital_Proof(S(-2))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord == U"to be"sv && Ends_With(S(0), U"i")) {
        Make_Past_Form();
        T(0) = U"to be " + T(0);
        return Complete(U"03");
    }
    // "N vuoteen": "to N years"; the Finnish word is taken with the number.
    if (S(2) == U"vuoteen"sv && Number_Of(T(0)) > 0) {
        T(0) = U"to " + T(0) + U" years";
        Consume(2);
        return Complete(U"88");
    }
    if (T(0) == U"is not worth"sv) return Complete(U"88");

    // "se ei ... ole": "it is not"; the closing "ole" is not translated.
    if (T(0) == U"it"sv && S(2) == U"ei"sv && SourceWords[SourceCount - 1] == U"ole"sv) {
        T(0) = U"it is not";
        SourceWords[SourceCount - 1].clear();
        Consume(2);
    }
    if (TargetIndex == 1 && WordClass == 9 && Led_By_Case_Preposition(T(0))) {
        ClassCodes = U"01";
        Set_Tag_At(1, U"pr");
        return true;
    }

    // a capitalised word and a capitalised genitive after it become one
    // genitive name, which the later rules see as the current word.
    GenitiveNearby = Gen(0) > 0 ? 1 : 0;
    if (CodesEnd(U"01") && GenitiveNearby > 0 && Capital_Proof(S(0)) && Capital_Proof(T(-2))) {
        Gen(0) = 0;
        Restore_Word_Case();
        Join_With_Previous();
        Remove_Last_Code();
        Gen(0) = 1;
    }
    if (PrevWordClass == 3 && Gen(0) > 0 && CodesEnd(U"88")) Set_Code(-2, U"03");

    if (!PendingWord.empty() && In_Short_List(PendingWord, kPossessives)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // a word led by a possessive gives the subject's possessive pronoun.
    if (WordClass > 5 && Has_Blank(T(0)) && In_Short_List(First_Word(T(0)), kPossessives)) {
        PossessivePronoun = First_Word(T(0));
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
