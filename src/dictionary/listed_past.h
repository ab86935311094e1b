// Whether a verb form that the Finnish dictionary lists whole is already an
// English simple past, which the plural rules must leave as it is.
#pragma once

#include "runtime/text.h"

namespace quorva {

// A Finnish third-person past that the dictionary lists whole (kuoli) with
// an English simple past as its translation (died, came): it agrees with a
// plural subject as it stands.
bool Is_Listed_Past(TextView finnish, TextView english);

}  // namespace quorva
