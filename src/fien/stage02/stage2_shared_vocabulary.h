// The word lists and the letter test that several rule blocks of stage 2
// share, written once for the stage. The lists are built at compile time, so
// a rule never copies a literal into a fresh list.
#pragma once

#include "fien/word_tools/word_tests.h"
#include "runtime/text.h"

namespace quorva {

constexpr Short_List kAndOr = U" and or ";
constexpr Short_List kJaTai = U" ja tai ";
constexpr Short_List kDoDoesDid = U" do does did ";
constexpr Short_List kWasWere = U" was were ";
constexpr Short_List kIhminenIhmisen = U" ihminen ihmisen ";
constexpr Short_List kLlaEndings = U" lla llä ";
constexpr Short_List kLtaEndings = U" lta ltä ";
constexpr Short_List kTtaEndings = U" tta ttä ";
constexpr Short_List kMinenMistaEndings = U" minen mista mistä ";
constexpr Short_List kMisestaEndings = U" misesta misestä ";

// The two texts are the same letters, upper and lower case alike.
inline bool Same_Letters(const Text& a, const Text& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LCase_Char(a[i]) != LCase_Char(b[i])) return false;
    return true;
}

}  // namespace quorva
