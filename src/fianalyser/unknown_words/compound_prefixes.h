// The fixed English modifiers of frequent first parts of Finnish compounds
// ("vale" gives "fake", "epä" gives "non-"), and the two last parts whose
// translation the part-by-part split replaces ("syöpä" cancer, "piiri"
// district). Entry i of a Finnish list has its English at entry i of its
// English list; a Finnish entry that repeats an earlier one is never chosen,
// since the first match decides.
#pragma once

#include <array>
#include <span>

#include "runtime/text.h"

namespace quorva {

inline constexpr size_t kPrefixCount = 116;

extern const std::array<TextView, kPrefixCount> FinnishPrefixes;
extern const std::array<TextView, kPrefixCount> EnglishPrefixes;
extern const std::array<TextView, 2> PartOverrideFinnish;
extern const std::array<TextView, 2> PartOverrideEnglish;

// The English entry beside the first Finnish entry equal to `part`; empty
// when there is none. Entries written with a hyphen ("tammi-") match only a
// part written with it.
Text Column_English(std::span<const TextView> finnish, std::span<const TextView> english, TextView part);
Text Prefix_English(TextView part);
Text Part_Override_English(TextView headword);

}  // namespace quorva
