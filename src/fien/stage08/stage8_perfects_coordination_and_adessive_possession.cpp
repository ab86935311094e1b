// Stage 8: perfects and pluperfects made from "is", "are" and "was", the
// split of "does not", participles as adjectives, nouns and genitives before
// "ja", "tai" and postpositions with their slot joins, the translative
// "to be", the final infinitive, and adessive possession ("has",
// "does not have").
#include "dictionary/lookup.h"
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Appended {
    TextView finnish;
    TextView english;
};

constexpr Appended kConjunctions[] = {{U"ja", U" and"}, {U"tai", U" or"}};

constexpr Appended kAdessivePossession[] = {
    {U"on", U" has"},
    {U"ei ole", U" does not have"},
    {U"ei oli", U" does not have"},
    {U"eivät ole", U" do not have"},
};

}  // namespace

bool Stage8_Perfects_Coordination_And_Adessive_Possession() {
    // A noun after a genitive and before "ja"/"tai" keeps its own slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"01") &&
        In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A participle in -tta/-ttä is an adjective.
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceToken, 3, U" tta ttä ")) {
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    // "... does not": the negation gets a slot of its own.
    if (Ends_With(T(0), U" does not")) {
        T(0) = Left(T(0), Len(T(0)) - 9);
        Split_Off(U"does not");
        Append_Code(U"8878");
        return true;
    }
    if (TargetIndex > 2 && Trim(T(-1)) == U"\""sv) Set_Code(-2, U"88");
    // A participle right after "is"/"are": the perfect.
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"95")) {
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Code(-2, U"88");
        return true;
    }
    // A participle after an earlier auxiliary: the auxiliary at the first
    // "95" becomes the perfect or pluperfect one.
    long CodePos = First_Code(U"95");
    if (WordClass == 3 && Tense > 1 && PendingWord.empty() && Gen(0) == 0 && CodePos > 0 &&
        First_Code(U"78") == 0) {
        Text& aux = TargetWords[CodePos];
        if (aux == U"is"sv) aux = U"has";
        if (aux == U"are"sv || aux == U"am"sv) aux = U"have";
        if (aux == U"was"sv || aux == U"were"sv) aux = U"had";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Code(-2, U"88");
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"03")) Set_Code(-2, U"88");
    // A genitive before a postposition after a -va/-vä participle: the
    // participle's slot is marked and loses its genitive mark.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0105") && Tagged(-4, U"pr") && Tagged(-2, U"g1") &&
        Ending_In(PrevHeadword, 2, U" va vä ") && InList(S(2), Postpositions)) {
        Set_Tag(-2, U"va");
        Gen(-2) = 0;
    }
    // The same waiting preposition twice: one phrase.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0105") && PrevPendingWord == PendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(-2, U"8801");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"05") && T(-1) != U" "sv) Set_Code(-2, U"88");
    if (T(0) == U"judge"sv && Capital_Proof(S(2))) Join_Title_And_Name();
    // A noun after an opening parenthesis joins the slot before it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Trim(T(-1)) == U"("sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && Tagged(-2, U"Nu")) Set_Tag(-2, U"g1");
    if (CodesEnd(U"01") && T(0) == U"is ordering"sv && Tagged(-2, U"g1")) {
        T(0) = U"amount";
        WordClass = 1;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"09") && Starts_With(T(-2), U"to be ") &&
        Ends_With(T(-2), U"ing"))
        T(0) = U"the " + T(0);
    if (TargetIndex > 3 && WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() && Gen(0) == 0 &&
        CodesEnd(U"01") && Capital_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (WordClass == 81 && CodesEnd(U"05") && Number_Of(T(-2)) > 0) Set_Code(-2, U"01");
    // A dictionary-form verb that ends the sentence is an infinitive.
    if (PendingWord.empty() && S(0) == Headword && !Listed_Finite_Form() && WordClass == 3 && Tense == 0 &&
        SourceIndex + 2 >= SourceCount) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A held-back phrase after a neutral slot goes after the noun.
    if (WordClass < 3 && !PendingPhrase.empty() && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        return Complete(U"88");
    }
    if (PrevPlural == 1 && CodesEnd(U"01") && Starts_With(T(0), U"is "))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    // Three genitives over "and"/"or" make one slot.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        const Text joined = T(-4) + U" " + T(-2) + U" " + T(0);
        Gen(0) = 0;
        Merge_Back(4, joined);
        Drop_Code_Chars(2);
        return true;
    }
    // A translative "to be" goes to the shared translative rules, which may
    // complete the word themselves.
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceToken, U"ksi")) {
        Remove_All(T(0), U"to be ");
        RuleFired = 0;
        Apply_To_Be_Rules();
        PendingWord = U"to be";
        if (RuleFired > 0) return true;
    }
    if (TargetIndex > 3 && Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") &&
        Lower_Proof(S(0)) && Capital_Proof(T(-2)))
        Set_Code(-2, U"88");
    // "ja" and "tai" after a noun are taken into its slot.
    for (const auto& conjunction : kConjunctions) {
        if (WordClass < 3 && S(1) == U" "sv && S(2) == conjunction.finnish) {
            Restore_Word_Case();
            T(0) += conjunction.english;
            Consume(2);
        }
    }
    // A word after "- and" completes the dashed pair.
    if (TargetIndex > 2 && WordClass < 3 && Ends_With(T(-2), U"- and")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    // Adessive possession: the owner in -lla/-llä and the verb after it.
    if (!PendingWord.empty() && In_Short_List(PendingWord, U" on with ") &&
        Ending_In(S(0), 3, U" lla llä ")) {
        for (const auto& row : kAdessivePossession) {
            if (S(2) == row.finnish) {
                Restore_Word_Case();
                T(0) += row.english;
                Consume(2);
                return Complete(U"88");
            }
        }
    }
    // A degree or time word before an adjective joins it.
    if (PendingWord.empty() && WordClass == 5 && TargetIndex > 2 &&
        In_Short_List_Lower(S(-2), U" koko eri viime ensin jo yhä jälleen melkein ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    // A front phrase, "and"/"or", a genitive and a noun make one slot.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"018801") && Tagged(-6, U"pr") &&
        Tagged(-4, U"  ") && Tagged(-2, U"g1") && In_Short_List(T(-4), U" and or ") &&
        LCase(Left(T(-6), Len(PendingWord) + 1)) == PendingWord + U" ") {
        Restore_Word_Case();
        const Text joined = T(-6) + U" " + T(-4) + U" " + T(-2) + U" " + T(0);
        Drop_Code_Chars(4);
        Set_Tag(-6, U"pr    ");
        Merge_Back(6, joined);
        return true;
    }
    return false;
}

}  // namespace quorva
