// Marks that the rules write into the text of a run. They are characters of
// the private-use area, which the run maps out of its input, so that no
// letter of the text is ever read as one (a name with "xx" in it keeps it).
#pragma once

#include "runtime/text.h"

namespace quorva {

// The first and last characters that a run keeps for its own marks.
inline constexpr Char kFirstPrivateMark = U'\uE000';
inline constexpr Char kLastPrivateMark = U'\uF8FF';

// A plural owner's "s'" (dogs'), as the split writes it: two characters, as
// many as it stands for.
inline constexpr TextView kPluralOwnerMark = U"\uE008\uE008";

// The place of an object pronoun that a verb of several words took into its
// own translation; post-editing removes it.
inline constexpr TextView kPronounTakenMark = U"\uE009";

// "as" translated with an essive, and "as" before a capitalised word, a
// number or nothing: both become "kun" in post-editing.
inline constexpr TextView kAsEssiveMark = U"\uE00A";
inline constexpr TextView kAsBeforeNameMark = U"\uE00B";

inline constexpr bool Is_Private_Mark(Char c) {
    return c >= kFirstPrivateMark && c <= kLastPrivateMark;
}

}  // namespace quorva
