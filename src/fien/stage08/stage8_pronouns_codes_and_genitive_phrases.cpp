// Stage 8: "his" and "her" for the subject's gender, Finnish "he" as "they",
// a month and a town, the codes of auxiliaries and personal pronouns, the
// subject's possessive pronoun, "and not" in three slots, signed numbers, the
// case of the first word, "must not", title-and-name joins, and a genitive
// "'s" rebuilt as " of the ".
#include "fien/stage08/stage8_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Possessive_Mark {
    TextView framed;
    TextView pronoun;
};

constexpr Possessive_Mark kPossessiveMarks[] = {
    {U" its ", U"its"},
    {U" his ", U"his"},
    {U" her ", U"her"},
    {U" their ", U"their"},
};

}  // namespace

bool Stage8_Pronouns_Codes_And_Genitive_Phrases() {
    if (T(0) == U"his"sv && PossessivePronoun == U"her"sv) {
        T(0) = U"her";
        if (In_Short_List(S(2), U" on oli ")) T(0) = U"she";
    }
    if (In_Short_List(T(0), U" is are am was were ")) WordClass = 95;
    if (T(0) == U"he"sv && Lower_Is(S(0), U"he"sv)) T(0) = U"they";
    if (T(0) == U"march"sv && Starts_With(S(0), U"maalis"sv)) T(0) = U"March";
    if (T(0) == U"eagle"sv && Starts_With(S(0), U"K"sv)) T(0) = U"Kotka";
    if (InList(T(0), AuxiliaryWords)) return Stage8_Complete_Auxiliary();
    if (In_Short_List(T(0), U" i you we they he she it ")) return Complete(U"29");
    if (Holds(T(0), U"themselves") && PossessivePronoun == U"his"sv)
        Replace_All(T(0), U"themselves", U"himself");
    // The subject's possessive follows the last one the phrase names.
    for (const auto& mark : kPossessiveMarks)
        if (Holds(T(0), mark.framed)) PossessivePronoun = Text(mark.pronoun);
    if (Starts_With(T(0), U"his "sv) && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"his ", U"her ");
    if (Starts_With(T(0), U"her "sv) && PossessivePronoun == U"his"sv)
        T(0) = Replace_Word(T(0), U"her ", U"his ");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu") && Ends_With(S(-2), U"n")) {
        Set_Tag(-2, U"g1");
        Plural = 1;
    }
    // "and not": three slots, the negation last with its own code.
    if (T(0) == U"and not"sv) {
        T(0) = U"and";
        Split_Off(U"not");
        Append_Code(U"8878");
        return true;
    }
    if (T(0) == U"rights"sv) {
        T(0) = U"right";
        WordClass = 1;
        Plural = 1;
    }
    if (Starts_With(T(0), U"-"sv) && Ends_In_Digit(T(0))) return Complete(U"05");
    if (TargetIndex == 1 && Has_Blank(T(0))) LCase_Char(T(0), 1);
    if (TargetIndex == 1 && WordClass == 9 && !PendingWord.empty() && UCase(Left(T(0), 3)) == U"TO "sv) {
        Mid_Set(T(0), 1, U"t");
        PendingWord.clear();
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        Ends_With(T(-2), U" do not get")) {
        Replace_All(T(-2), U" do not get", U" must not");
        return Complete(U"03");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) == U" "sv && SourceToken == Headword &&
        Capital_Proof(S(2)) && !Trim(S(2)).empty())
        Join_Title_And_Name();
    // A genitive, a number and a noun: "the 5 houses of the man". The "'s"
    // goes only when the phrase is rebuilt; otherwise the possessive stays.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Tagged(-4, U"g1") &&
        Tagged(-2, U"  ")) {
        if (Ends_With(T(-4), U"'s")) Replace_All(T(-4), U"'s", U"");
        Restore_Word_Case();
        const Text joined = T(-2) + T(-1) + T(0) + U" of the " + T(-4);
        Merge_Back(4, joined);
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"0301") && S(1) == U" "sv) {
        Set_Code(-2, U"88");
        Gen(-2) = 0;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) == U" "sv &&
        Capital_Proof(S(0))) {
        if (Capital_Proof(S(2))) Join_Title_And_Name();
        if (Gen(1) > 0) Gen(0) = 1;
    }
    return false;
}

}  // namespace quorva
