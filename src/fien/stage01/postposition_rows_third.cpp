// Postposition rows, third part: targets, relations, surroundings, reserves
// and spans; two rows end the routine ("behind" and "night between" after a
// genitive).
#include "fien/stage01/postposition_rows.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

using enum Mark;
using enum Exit;

// clang-format off
constexpr Postposition_Rule kRowsThird[] = {
    {.code = U"01", .is = U"until"},
    {.is = U"since the start of"},
    {.code = U"01", .is = U"as target", .slot = U"kohteena", .becomes = U"target of", .clear_pending = true},
    {.code = U"01", .is = U"in the name of", .mark = Genitive},
    {.is = U"against", .token = U"vastaan"},
    {.is = U"after the beginning", .becomes = U"since the beginning of"},
    {.is = U"from nearby"},
    {.is = U"after ending"},
    {.is = U"with the help of"},
    {.is = U"on behalf of"},
    {.is = U"on the basis of"},
    {.is = U"is", .slot = U"päällä", .becomes = U"on"},
    {.token = U"ympärille", .beyond = 2, .mark = Genitive, .becomes = U"around"},
    {.code = U"01", .is = U"behind", .pending = U"", .mark = Genitive, .becomes = U"behind", .exit = Stop},
    {.code = U"01", .slot = U"suhteen", .mark = Genitive, .becomes = U"in relation to"},
    {.code = U"01", .is = U"over", .mark = G1_Tag},
    {.code = U"01", .is = U"opposing", .prev_pending = U""},
    {.code = U"01", .is = U"in the near", .becomes = U"near"},
    {.code = U"01", .token = U"päästä", .mark = G1_Tag},
    {.code = U"01", .is = U"towards", .slot = U"kohden"},
    {.code = U"01", .is = U"at the end of"},
    {.code = U"01", .is = U"from the leadership", .slot = U"johdosta", .mark = Genitive, .becomes = U"as a result of"},
    {.code = U"01", .is = U"under control", .mark = Genitive, .becomes = U"under control of"},
    {.one_of = U" over inside ", .beyond = 2, .mark = Genitive},
    {.is = U"in accordance with"},
    {.is = U"amount", .token = U"määrät"},
    {.is = U"in the vicinity", .token = U"liepeillä", .becomes = U"in the vicinity of"},
    {.code = U"01", .token = U"sijaitseva"},
    {.is = U"in accordance with", .prev_noun = true},
    {.is = U"about the middle of", .prev_noun = true},
    {.is = U"in connection with"},
    {.is = U"reserve", .token = U"varalle", .becomes = U"in case of", .clear_pending = true},
    {.is = U"reserve", .token = U"varalta", .becomes = U"in case of", .clear_pending = true},
    {.code = U"01", .is = U"night between", .mark = Genitive, .exit = Stop},
    {.code = U"01", .is = U"opposing", .mark = Genitive},
    {.is = U"when basing", .becomes = U"with regard"},
    {.is = U"on behalf of"},
    {.is = U"up to", .slot = U"asti"},
    {.is = U"as compared to"},
    {.is = U"night between"},
    {.is = U"from the middle of"},
    {.is = U"to the beginning", .becomes = U"to the beginning of"},
    {.is = U"up", .slot = U"ylle", .prev_noun = true, .becomes = U"above"},
    {.is = U"along", .slot = U"pitkin", .prev_noun = true},
    {.is = U"while starting", .slot = U"alkaen", .becomes = U"starting", .clear_pending = true},
    {.code = U"01", .is = U"from the leadership", .mark = G1_Tag, .becomes = U"as a result of"},
    {.is = U"in order to get"},
    {.is = U"from under"},
    {.is = U"in front of"},
    {.is = U"by the end of"},
};
// clang-format on

}  // namespace

// Position in the table is priority: Index() numbers these rows after those of the first two parts
// and before the fourth, and Run_Rows() tries them in that order, going on after a row that fires
// unless its exit is Stop. So moving a row can change a translation. With "from the leadership",
// slot "johdosta", code 01 and a genitive before it, the earlier row writes "as a result of"; the
// later G1_Tag row for the same English is then passed over, because the rows still to come are
// looked up again by the new text.
std::span<const Postposition_Rule> Postposition_Rows_Third() {
    // The span views the constexpr array, which lives as long as the program. Index() relies on
    // that: it is built once, on first use, and keeps pointers to the rows and uses their `is`
    // texts as map keys without copying them, so rows built in a local or temporary container
    // would leave both dangling. Positions are stored as uint16_t, so the four parts together must
    // stay within 65536 rows.
    return kRowsThird;
}

}  // namespace quorva
