// Postposition rows, last part: positions and relations, the "by" phrases of
// the "-malla" form, orders and amounts, and what one wears.
#include "fien/stage01/postposition_rows.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using enum Mark;
using enum Exit;

// "kesken" in the middle of something unfinished is no place.
Exit In_The_Middle_Of() {
    // The text is complete and only the class is at stake: for "kesken" the word keeps the class
    // it came with. A row can ask for a token but not for its absence, hence the routine.
    if (T(0) == U"in the middle of"sv && SourceToken != U"kesken"sv) WordClass = 81;
    return Next;
}

// Matches by Headword, which no field of a row can test. The first part handles "vastaisia" when
// its English is "opposing" and makes it "contrary to"; this one takes the reading "opposition",
// and only after a word with the code "01" and the tag "g1".
Exit Against_Opposition() {
    if (CodesEnd(U"01") && T(0) == U"opposition"sv && Tag_Is(TargetIndex - 2, U"g1") &&
        Headword == U"vastaisia"sv) {
        T(0) = U"against";
        WordClass = 81;
    }
    return Next;
}

// A "-malla" form read as "by ...": a postposition after a noun-like word;
// after anything else a completed phrase of its own.
Exit By_Doing() {
    // The row names no `is`, so this runs for every word that gets this far and has to turn most
    // away here. The last five letters decide: "lukemalla" ends in "malla" and passes if its
    // English begins with "by ". A form at the head of the sentence has no word before it and is
    // left alone.
    if (!Starts_With(T(0), U"by ") || !Ends_In(S(0), 5, U" malla mällä ") || TargetIndex <= 2) return Next;
    if (PrevWordClass < 3) {
        WordClass = 81;
        return Next;
    }
    // Class 8 with the code "88", the code that Postposition_Of_Pronoun also completes with, marks
    // a finished phrase. Stop keeps the rows below from giving it the postposition class after
    // all.
    WordClass = 8;
    Append_Code(U"88");
    return Stop;
}

// "määrää" read as a verb after a noun is the amount of something.
Exit Amount_Ordered() {
    if (!CodesEnd(U"01")) return Next;
    // Without a plain blank after it, as before a comma, the form has no object following
    // directly, and the noun reading is taken whatever tag the word before has.
    if (T(0) == U"is ordering"sv && !Is_Word(S(1), U" "sv) && SourceToken == U"määrää"sv) {
        T(0) = U"amount of";
        WordClass = 81;
    }
    // Here a blank may follow, so the tag "g1" on the word before has to speak for the noun. If
    // the test above fired, T(0) now reads "amount of" and this one fails, so at most one of them
    // acts. With a blank after it and no such tag, "is ordering" stays a verb.
    if (T(0) == U"is ordering"sv && Tag_Is(TargetIndex - 2, U"g1") && SourceToken == U"määrää"sv) {
        T(0) = U"amount of";
        WordClass = 81;
    }
    return Next;
}

// The phrases contain blanks, so the list is framed with "*" instead. Two texts are accepted and a
// row's `is` holds one, so the row names none and the routine is tried for every word that reaches
// it. The text is already complete; only the class changes.
Exit Since_The_Turn_Of() {
    if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        InList(T(0), U"*since the turn of*on the basis of*", U'*'))
        WordClass = 81;
    return Next;
}

// clang-format off
constexpr Postposition_Rule kRowsFourth[] = {
    {.is = U"in the middle of", .own = In_The_Middle_Of},
    {.is = U"in violation of"},
    {.is = U"on the brink", .becomes = U"on the brink of"},
    {.code = U"01", .is = U"between"},
    {.code = U"01", .is = U"alongside"},
    {.is = U"", .token = U"kanssa", .becomes = U"with"},
    {.is = U"on behalf of"},
    {.is = U"amongst"},
    {.is = U"in honour of"},
    {.is = U"with the help of"},
    {.is = U"on behalf of"},
    {.is = U"by the beginning of"},
    {.is = U"in the beginning", .becomes = U"in the beginning of"},
    {.is = U"as compared to"},
    {.code = U"01", .ends = U" by", .mark = G1_Tag},
    {.code = U"01", .is = U"into use"},
    {.is = U"opposition", .own = Against_Opposition},
    {.code = U"01", .begins = U"in order to ", .slot_ends = U"kseen"},
    {.is = U"is", .slot = U"päällä", .becomes = U"on"},
    {.is = U"amount", .slot = U"määrä", .becomes = U"amount of"},
    {.is = U"in front of"},
    {.is = U"regardless of"},
    {.code = U"01", .is = U"night between"},
    {.is = U"to the relationship", .token = U"suhteen", .mark = Genitive, .becomes = U"in relation to"},
    {.code = U"01", .is = U"from under", .mark = G1_Tag},
    {.code = U"01", .is = U"from the middle of"},
    {.is = U"in memory of"},
    {.is = U"to the border between"},
    {.is = U"for the time between"},
    {.own = By_Doing},
    {.code = U"01", .is = U"in the shadow", .token = U"varjolla", .becomes = U"in the shadow of"},
    {.code = U"01", .is = U"under control", .token = U"hallinnassa", .becomes = U"under control of"},
    {.code = U"01", .is = U"death", .token = U"kuoltua", .becomes = U"after the death of"},
    {.code = U"01", .token_ends = U"miseksi", .word_class = 9, .mark = G1_Tag},
    {.is = U"is ordering", .own = Amount_Ordered},
    {.is = U"in connection with"},
    {.code = U"01", .is = U"broke", .token = U"poikki", .becomes = U"across"},
    {.code = U"01", .is = U"over", .mark = G1_Tag},
    {.is = U"towards", .word = U"kohden"},
    {.code = U"01", .is = U"opposing", .word = U"vastainen", .mark = G1_Tag, .becomes = U"against"},
    {.is = U"importance", .word = U"väliä", .beyond = 2, .mark = G1_Tag, .becomes = U"between"},
    {.code = U"01", .is = U"in fear", .mark = G1_Tag, .becomes = U"in fear of"},
    {.own = Since_The_Turn_Of},
    {.code = U"01", .is = U"opposing", .pending = U"as", .becomes = U"as opposing", .clear_pending = true},
    {.code = U"01", .is = U"beside", .mark = G1_Tag},
    {.is = U"also after", .token = U"jälkeenkin"},
    {.is = U"to times", .becomes = U"around"},
    {.is = U"tensions between"},
    {.is = U"in the area between"},
    {.code = U"01", .is = U"on him", .token = U"päällään", .becomes = U"wearing"},
};
// clang-format on

}  // namespace

// Several rows take up texts that earlier parts tested more narrowly. "Broke" for "poikki" needs
// the tag "g1" in the first part, but here the code "01" and the token are enough. A row without
// `becomes` or `prefix` leaves the text alone and only gives the class 81.
std::span<const Postposition_Rule> Postposition_Rows_Fourth() {
    return kRowsFourth;
}

}  // namespace quorva
