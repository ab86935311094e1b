// The short word lists that the rule blocks of many Finnish-to-English
// stages test against, written once for all of them and built at compile
// time, so a rule never copies a literal into a fresh list.
#pragma once

#include "fien/word_tools/word_tests.h"

namespace quorva {

constexpr Short_List kAndOr = U" and or ";
constexpr Short_List kJaTai = U" ja tai ";
// The possessive determiners.
constexpr Short_List kPossessives = U" my your our their his her its ";
// Finnish case and possessive endings, in both vowel harmonies.
constexpr Short_List kLlaEndings = U" lla llä ";
constexpr Short_List kLtaEndings = U" lta ltä ";
constexpr Short_List kNsaEndings = U" nsa nsä ";

}  // namespace quorva
