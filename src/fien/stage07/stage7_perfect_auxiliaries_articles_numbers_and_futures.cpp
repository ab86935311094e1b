// Stage 7: perfects built from auxiliaries already written ("has", "have",
// "had", "has already" for "jo", "would have"), words joined and marked around
// nouns and adjectives (postpositions, genitives, articles chosen again,
// number tags), Finnish past forms, "will" futures, and word-sense fixes and
// small marks.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_shared_vocabulary.h"
#include "fien/word_tools/stage4_to_7_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "-ing" phrases after "when" that take " for"; "queuing" is also accepted in
// its two spellings beside the misspelt one that the dictionary may hold.
constexpr TextView kWhenWaitingFor =
    U"*when waiting*when queing*when queuing*when queueing*when running*when searching*";

// The auxiliary in slot `pos` becomes its perfect: "has" ("has already" when
// "jo" follows the verb; the "jo" is taken), "have", "had".
void Perfect_From_Auxiliary(long pos) {
    Text& auxiliary = Slot(pos);
    for (const auto& [present, perfect] : {std::pair<TextView, TextView>{U"is", U"has"}, {U"are", U"have"}}) {
        if (auxiliary != present) continue;
        auxiliary = Text(perfect);
        if (S(2) == U"jo"sv) {
            auxiliary += U" already";
            S(2).clear();
        }
    }
    if (In_Short_List(auxiliary, U" was were ")) auxiliary = U"had";
}

bool Will_Future() {
    T(0) = U"will " + T(0);
    return Complete(U"88");
}

}  // namespace

bool Stage7_Perfect_Auxiliaries_Articles_Numbers_And_Futures(Stage7_Values& v) {
    v.Pos = First_Code(U"95");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && v.Pos > 0) {
        Perfect_From_Auxiliary(v.Pos);
        Set_Code_At(v.Pos, U"88");
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    v.Pos = First_Code(U"97");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && v.Pos > 0) {
        Replace_Words(Slot(v.Pos), U" be", U" have");
        Set_Code_At(v.Pos, U"88");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Holds(T(-2), U"do not"))
        Replace_Words(T(-2), U"do not", U"have not");
    // A postposition after a possessive phrase goes in front of it.
    if (WordClass == 81 && CodesEnd(U"9888")) {
        Merge_Back(4, T(0) + U" " + T(-4) + U" " + T(-2));
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    // An adjective after a genitive: the waiting preposition and "the" in
    // front. The joined slot is no genitive any more.
    if (WordClass == 5 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01")) {
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    // A lower-case genitive before a capitalised one gets its article again.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2))) {
        v.Count = 0;
        if (Starts_With(T(-2), U"the ")) {
            Remove_Words(T(-2), U"the ");
            v.Count = 1;
        }
        if (v.Count > 0) {
            long index = TargetIndex - 2;
            Choose_Article(index, v.Article);
            T(-2) = v.Article + U" " + T(-2);
        }
        Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && PrevWordClass == 3 && PrevPlural > 0 &&
        Codes_Is(U"0188")) {
        v.Count = 0;
        if (Tagged(-4, U"pr") && Tagged(-2, U"  ") &&
            (Starts_With(T(-2), U"is ") || Starts_With(T(-2), U"are ")))
            v.Count = 1;
        if (v.Count > 0) {
            Set_Tag(-2, U"pp");
            Set_Code(-2, U"03");
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(SourceToken) &&
        Lower_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"88")) {
        if (Ends_In_Digit(T(0)) || In_Number_Words(T(0))) Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01") && T(-1) == U" "sv && Tagged(-2, U"g1")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"05");
        return true;
    }

    if (WordClass == 3 && (Ends_With(S(0), U"oi") || Ends_With(S(0), U"öi"))) Tense = 1;
    // A present verb after a single noun at the start: a future with "will".
    v.Pos = Framed_Position(U" can could would should ", T(0));
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() && Codes_Is(U"01") && v.Pos == 0 &&
        Ending_In(S(0), 3, U" vat vät "))
        return Will_Future();
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PrevPlural > 0 && PendingWord.empty() &&
        Codes_Is(U"01") && v.Pos == 0 && S(0) == Headword)
        return Will_Future();

    if (CodesEnd(U"05") && T(0) == U"function"sv && S(0) == U"toimia"sv) {
        T(0) = U"action";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"29")) Plural = 1;
    if (TargetIndex == 3 && WordClass < 3 && Plural == 0 && Lower_Is(TargetWords[1], U"do"sv))
        T(-2) = U"does";
    // An adjective before "- ja": " and" is taken into it.
    if (WordClass == 5 && S(1) == U"- "sv && S(2) == U"ja"sv) {
        if (T(0) == U"outside"sv) T(0) = U"foreign";
        T(0) += U" and";
        Consume(2);
    }
    if (PrevWordClass < 3 && PrevPlural > 0 && T(0) == U"space"sv && Headword == U"tila"sv)
        T(0) = U"condition";
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && S(-3) == U"- "sv) {
        T(-2) = T(-2) + U" " + T(0);
        Restore_Word_Case();
        TargetIndex -= 2;
        Gen(0) = 1;
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"when ") && Ends_With(T(0), U"ing")) {
        if (Gen(-2) == 0) WordClass = 8;
        if (WordClass == 81 && InList(T(0), kWhenWaitingFor, U'*')) T(0) += U" for";
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && PendingWord == U"after"sv) {
        T(-2) = U"after " + T(-2);
        PendingWord.clear();
    }
    if (TargetIndex > 2 && Gen(-2) == 0 && In_Short_List(PendingWord, kPossessives)) Set_Tag(0, U"pr");
    if (T(0) == U"driven by"sv) return Complete_Tagged(U"03", U"pp");
    if (S(2) == U"lasta"sv && Ends_In_Digit(S(0))) {
        T(0) += U" children";
        Consume(2);
    }
    if (S(2) == U"oleviin"sv) Consume(2);
    if (T(0) == U"it"sv && S(0) == U"SE"sv) {
        T(0) = U"Finnish record";
        WordClass = 1;
    }
    if (!PendingPhrase.empty() && CodesEnd(U"29")) {
        T(-2) = T(-2) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    return false;
}

}  // namespace quorva
