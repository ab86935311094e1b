// Stage 7: English noun phrases built from the current and the previous
// word (possessive and genitive joins, an adjective and noun moved before a
// word tagged with its preposition, quantities with " of ", comparatives with
// " than "), a -sti adverb moved before its verb, "has not been" and "had",
// "does the" in a question that opens with a question word, and the code of
// a first word of class 8.
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kQuantityWords =
    U" dozens series couple millions hundreds thousands amount rest bunch remainder part some heap majority "
    U"piece "
    U"group handful cupful full ";

// The trail ends "0105" with no waiting word and no genitive: an adjective
// (or number) after a noun.
bool Adjective_After_Noun() {
    return CodesEnd(U"0105") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0;
}

// The joined phrase is one neutral slot with no tag.
bool Neutral_Untagged() {
    Append_Code(U"88");
    Set_Tag(0, U"  ");
    return true;
}

}  // namespace

bool Stage7_Phrase_Joins_Quantities_And_Question_Auxiliaries(Stage7_Values& v) {
    // A -sti adverb goes before the verb it follows.
    if (PrevTense < 2 && PrevPendingWord.empty() && WordClass == 5 && CodesEnd(U"03") &&
        Ends_With(S(0), U"sti")) {
        Merge_Back(2, T(0) + T(-1) + T(-2));
        return true;
    }
    if (Holds(T(0), U" person ")) Replace_All(T(0), U" person ", U" ");
    if (PrevWordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"pr"))
        Set_Code(-2, U"01");
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"78")) {
        T(-2) = U"has not been";
        Set_Code(-2, U"88");
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && In_Short_List(T(-2), U" was were "))
        T(-2) = U"had";
    // A genitive noun after a possessive joins it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"98")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        Append_Code(U"01");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    // Noun and adjective go before the word tagged with its preposition.
    if (Adjective_After_Noun() && Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-2) + U" " + T(0) + U" " + T(-4));
        Drop_Code_Chars(4);
        return Neutral_Untagged();
    }
    if (Adjective_After_Noun()) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        if (Tagged(-2, U"pr")) {
            Merge_Back(2, T(0) + U" " + T(-2));
            Drop_Code_Chars(2);
            return Neutral_Untagged();
        }
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01")) {
        Append_Code(U"05");
        if (Numeric_Value(T(0)) > 0) Set_Tag(0, U"Nu");
        return true;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) && Numeric_Value(T(0)) == 0)
        Set_Code(0, U"88");
    // A quantity word before the noun: "dozens of eggs".
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"dozen"sv) T(-2) = U"dozens";
        if (PendingWord.empty() || Starts_With(PendingWord, U"from")) {
            v.Aux = Starts_With(T(-2), U"the ") ? Mid(T(-2), 5) : T(-2);
            if (In_List_Lower(v.Aux, kQuantityWords)) {
                Make_Plural_Form();
                Merge_Back(2, T(-2) + U" of " + T(0));
                Set_Code(0, U"88");
                Set_Tag(0, U"  ");
                return true;
            }
        }
    }
    if (CodesEnd(U"01") && Ends_With(S(0), U"miseen") && Ends_With(T(0), U"ing") &&
        PrevPendingWord == PossessivePronoun) {
        Merge_Back(2, U"for " + T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"  " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"05") && Ends_With(Headword, U"mpi") && WordClass == 5 && Gen(0) == 0 &&
        PendingWord.empty() && Blank(-2)) {
        Merge_Back(2, T(0) + U" than " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass == 1 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    v.Pos = First_Code(U"78");
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && v.Pos == 0 && Starts_With(T(0), U"be ")) {
        T(0) = U"been injured";
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
        return Complete_Tagged(U"03", U"pp");
    }
    // "Why (does the) dog bark?": the question auxiliary before the noun.
    if (WordClass == 3 && Tense < 2 && PendingWord.empty() && Codes_Is(U"8801") &&
        SourceWords[SourceCount] == U"?"sv &&
        In_Short_List_Lower(TargetWords[1], U" what where when why how which ")) {
        v.Aux = PrevPlural == 0 ? U"does the " : U"do the ";
        if (Tense == 1) v.Aux = U"did the ";
        T(-2) = v.Aux + T(-2);
        return Complete(U"03");
    }
    if (TargetIndex == 1 && WordClass == 8) {
        ClassCodes = U"88";
        return true;
    }
    return false;
}

}  // namespace quorva
