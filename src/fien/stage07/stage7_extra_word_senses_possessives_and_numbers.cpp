// Side rules of stage 7, third block: word senses chosen from the source word
// or its neighbours, Finnish words that stay as they are, "he" and "his"
// agreeing with the possessor, possessive determiners, "is" after a plural or
// an auxiliary, number and quantity words before nouns, -tta participles as
// adjectives, square metres and the year after "in the year".
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The Finnish word for the bird, kept when the source writes it as a name.
constexpr TextView kLarkWord = U"kiuru";
// A place name that is also a surname and a common noun; kept in Finnish.
constexpr TextView kPlaceNameWord = U"Kallio";

// The rules that need the word before the current one.
void With_Previous_Word() {
    if (PrevPlural > 0 && PrevWordClass < 3 && Tagged(-2, U"Nu")) Set_Tag(-2, U"  ");
    if (WordClass == 5 && PendingWord.empty() && Gen(0) > 0 && T(-2) == U"still"sv && S(-2) == U"yhä"sv)
        WordClass = 8;
    if (PossessivePronoun == U"their"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" their ");
    if (WordClass == 3 && PendingWord == U"was"sv && Holds(T(-2), U" and ")) {
        PendingWord = U"were";
        PrevPlural = 1;
    }
    if (PendingWord.empty() && OriginalWordClass != 9 && WordClass < 3 &&
        In_Short_List(T(-2), U" many few several "))
        Plural = 1;
    if (WordClass < 3 && Numeric_Value(T(-2)) > 0) Plural = 1;
    // "sataa" before a partitive is the number a hundred.
    if (Lower_Is(S(-2), U"sataa"sv) && (S(0) == Headword + U"a" || S(0) == Headword + U"ä")) {
        T(-2) = U"hundred";
        Set_Code(-2, U"05");
        Set_Tag(-2, U"Nu");
        Plural = 1;
    }
}

}  // namespace

bool Stage7_Extra_Word_Senses_Possessives_And_Numbers(Stage7_Extra_Locals&) {
    if (TargetIndex == 1 && Lower_Is(S(0), U"seuraa"sv)) {
        T(0) = U"follow";
        WordClass = 3;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"is ")) Replace_Words(T(0), U"is ", U"are ");
    if (CodesEnd(U"95") && Starts_With(T(0), U"is ")) Remove_Words(T(0), U"is ");
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && T(0) == U"drop"sv && S(1) == U", "sv)
        T(0) = U"calculate";
    if (TargetIndex == 1 && T(0) == U"machine"sv) T(0) = U"kone";
    if (T(0) == U"spreads"sv && Headword == U"leviä"sv) {
        T(0) = U"spread";
        WordClass = 3;
    }
    if (T(0) == U"lark"sv && Starts_With(SourceToken, U"K")) T(0) = Text(kLarkWord);
    if (T(0) == U"his"sv && PossessivePronoun == U"her"sv) T(0) = U"her";
    if (T(0) == U"to close"sv) {
        WordClass = 3;
        Append_Code(U"03");
        return true;
    }
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"her"sv) Replace_Words(T(0), U"he ", U"she ");
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"their"sv) Replace_Words(T(0), U"he ", U"they ");
    if (Starts_With(S(0), kPlaceNameWord)) T(0) = LCase(kPlaceNameWord);
    if (In_Short_List(T(0), U" their his her its ")) PossessivePronoun = T(0);
    if (In_Short_List(T(0), U" my your our their his her its ")) {
        Append_Code(U"98");
        return true;
    }
    if (T(0) == U"got"sv) {
        T(0) = U"get";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"bee"sv && Starts_With(S(0), U"M")) T(0) = U"Mehiläinen";
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" her ");
    if (WordClass < 3 && CodesEnd(U"01") && DashPos == SourceIndex + 1) Set_Code(-2, U"88");
    if (TargetIndex > 2) With_Previous_Word();
    if (PossessivePronoun == U"their"sv) {
        if (Starts_With(T(0), U"his ")) Replace_Words(T(0), U"his ", U"their ");
        if (Starts_With(T(0), U"her ")) Replace_Words(T(0), U"her ", U"their ");
    }
    if (T(0) == U"work"sv && S(0) == U"toimi"sv && First_Code(U"78") > 0) Tense = 0;
    // A one-word participle of a -tta/-ttä form is an adjective.
    if (PendingWord.empty() && Tense == 2 && WordClass == 3 && Ending_In(S(0), 3, U" tta ttä ") &&
        !Has_Blank(T(0))) {
        WordClass = 5;
        Tense = 0;
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"sq mts"sv && Numeric_Value(T(-2)) > 0) {
        Merge_Back(2, T(-2) + U" sq mts");
        Set_Tag(0, U"  ");
        WordClass = 2;
        Drop_Code_Chars(2);
    }
    if (T(0) == U"in the year"sv && Numeric_Value(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
    }
    return false;
}

}  // namespace quorva
