// Tests and marks that the sentence split, the taking-off of the writer's
// marks and the layout of the translation share.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The text holds a letter or a digit.
inline bool Has_Word_Character(TextView s) {
    for (Char c : s)
        if (Is_Letter(c) || Is_Digit(c)) return true;
    return false;
}

// The sentence split's mark for a dash between two digits ("2–1"), which
// the layout turns back into the dash.
inline constexpr Char kDashBetweenDigits = U'\u00FB';

// The sentence split's mark for the dot of an initial before a name ("J. K.
// Rowling", "J.K. Rowling", "George W. Bush"), which ends no sentence; the
// rules read the initials without their dots, and the translation gets them
// back as written.
inline constexpr Char kInitialDot = U'\uE007';

}  // namespace quorva
