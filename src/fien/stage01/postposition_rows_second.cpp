// Postposition rows, second part: memory, safety, opinion and the life of a
// person, starting points, places and positions.
#include "fien/stage01/postposition_rows.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using enum Mark;
using enum Exit;

// "matkaaville" after a "from" phrase: the word before becomes a noun.
Exit To_Those_Travelling() {
    // The five letters include the blank, so only the whole word "from" at the start of the phrase
    // counts, and lowering lets "From " at the head of a sentence match too. The row names no
    // `is`, so the source word has to turn the other words away.
    if (S(0) == U"matkaaville"sv && Lower_Is(Left(T(-2), 5), U"from "sv)) {
        T(0) = U"to those travelling";
        WordClass = 81;
        Set_Code_At(TargetIndex - 2, U"01");
    }
    return Next;
}

// "hengen" after a verb of saving is "the life of".
Exit The_Life_Of() {
    // T(-4) is the word two before this one, which exists only from index 5 on. In "pelasti miehen
    // hengen" the verb is at T(-4), the owner at T(-2) and "person" at T(0), which becomes "the
    // life of". The list holds the verb's forms one by one, so "saving" does not match.
    if (TargetIndex > 4 && T(0) == U"person"sv && S(0) == U"hengen"sv &&
        InList(T(-4), U" save saves saved rescue rescues rescued ")) {
        T(0) = U"the life of";
        WordClass = 81;
    }
    return Next;
}

// "alkaen" after a number is "starting at"; an "at" two words back goes, as
// the phrase now carries it.
Exit Starting_At() {
    // When the word before has the code "05" but is no number, the text stays "while starting"
    // here, and a later row of this part shortens it to "starting".
    if (!CodesEnd(U"05") || T(0) != U"while starting"sv) return Next;
    if (Tag_Is(TargetIndex - 2, U"Nu")) {
        T(0) = U"starting at";
        WordClass = 81;
    }
    // The slot is emptied, not removed, so the offsets of the other words still hold. "At", "8",
    // "while starting" ends as an empty slot, "8" and "starting at", where keeping the first "at"
    // would say it twice.
    if (TargetIndex > 4 && T(-4) == U"at"sv) T(-4).clear();
    return Next;
}

// The first part has already turned "on the ride" into "riding on" where the word before has the
// code "01" and a genitive mark, so with that code only words without the mark arrive here. The
// waiting word of the word before must equal the current possessive pronoun; the result is then
// "riding", with no "on".
Exit Riding() {
    if (CodesEnd(U"01") && T(0) == U"on the ride"sv && PrevPendingWord == PossessivePronoun) {
        T(0) = U"riding";
        WordClass = 81;
    }
    return Next;
}

// Needs no code on the word before, unlike the rows for "between" in the first and fourth parts,
// but asks that no preposition is waiting and that the word has no genitive mark. A "between" that
// fails here can still get the class in the fourth part after a word with the code "01".
Exit Between_Alone() {
    if (PendingWord.empty() && Gen(0) == 0 && T(0) == U"between"sv) WordClass = 81;
    return Next;
}

// clang-format off
constexpr Postposition_Rule kRowsSecond[] = {
    {.is = U"alongside", .token = U"vierellä"},
    {.is = U"intervals", .slot = U"välejä", .mark = Genitive, .becomes = U"relations with"},
    {.code = U"01", .is = U"in memory of"},
    {.slot = U"edustajalla", .pending = U"on", .becomes = U"in front of", .clear_pending = true},
    {.code = U"01", .is = U"after being forced"},
    {.code = U"01", .is = U"along with", .mark = Genitive, .becomes = U"according to"},
    {.own = To_Those_Travelling},
    {.code = U"01", .slot = U"perällä", .mark = G1_Tag, .becomes = U"from the rear of"},
    {.code = U"01", .is = U"from nearby", .mark = G1_Tag},
    {.code = U"01", .is = U"memory", .pending = U"to", .mark = G1_Tag, .becomes = U"in memory of", .clear_pending = true},
    {.code = U"01", .is = U"to be safe", .mark = Genitive, .becomes = U"for the safety of"},
    {.code = U"01", .is = U"into consideration", .mark = G1_Tag, .becomes = U"in the opinion of"},
    {.is = U"person", .own = The_Life_Of},
    {.code = U"01", .is = U"at the top", .mark = Genitive, .becomes = U"at the top of"},
    {.code = U"01", .is = U"any meaning", .slot = U"väliä", .mark = Genitive, .becomes = U"gap of"},
    {.code = U"01", .is = U"deficiency", .becomes = U"due to the deficiency of", .clear_pending = true},
    {.code = U"01", .is = U"conducting", .pending = U"for", .becomes = U"for carrying out"},
    {.is = U"while starting", .own = Starting_At},
    {.code = U"01", .is = U"in front of", .mark = Genitive},
    {.code = U"01", .is = U"amount", .token = U"määrä", .mark = Genitive},
    {.is = U"inside", .token = U"sisällä"},
    {.is = U"through", .token = U"läpi"},
    {.is = U"is", .slot = U"päällä", .becomes = U"on"},
    {.is = U"against", .slot = U"vastoin", .prev_noun = true},
    {.is = U"competition between"},
    {.is = U"to be favourable", .slot = U"myötäileväksi", .beyond = 2, .becomes = U"in favour of"},
    {.is = U"on the ride", .own = Riding},
    {.is = U"to the place", .slot = U"tilalle", .beyond = 2, .mark = Genitive, .becomes = U"in place of"},
    {.is = U"while starting", .becomes = U"starting"},
    {.is = U"from the marks", .becomes = U"from the remains of"},
    {.is = U"in the name of"},
    {.is = U"by way of"},
    {.is = U"in front of"},
    {.code = U"01", .token = U"vasten"},
    {.is = U"on the brink", .becomes = U"on the brink of"},
    {.is = U"between", .own = Between_Alone},
    {.is = U"until the end", .becomes = U"until the end of"},
    {.is = U"in honour of"},
    {.is = U"with the power", .becomes = U"with the power of"},
    {.is = U"at the end", .becomes = U"at the end of the "},
    {.is = U"within reach", .slot = U"ulottuvilla", .becomes = U"within reach of"},
    {.is = U"behind", .token = U"takana"},
    {.is = U"beside", .token = U"ääressä"},
    {.is = U"after", .token = U"kuluttua"},
    {.is = U"ahead", .token = U"edessä", .becomes = U"in front of"},
    {.is = U"under", .token = U"alla"},
    {.code = U"01", .is = U"under", .mark = Genitive},
    {.code = U"01", .is = U"in front of", .mark = G1_Tag},
    {.code = U"01", .is = U"at the end of", .mark = G1_Tag},
    {.code = U"01", .is = U"paris", .slot = U"parista", .mark = Genitive, .becomes = U"in"},
};
// clang-format on

}  // namespace

// The order within the part carries meaning. Starting_At has to come before the plain "while
// starting" row: that row fires on the text alone, so placed first it would leave "starting" after
// a number too, and the routine would no longer find the text it tests for.
std::span<const Postposition_Rule> Postposition_Rows_Second() {
    return kRowsSecond;
}

}  // namespace quorva
