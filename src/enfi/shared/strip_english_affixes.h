// The English affix analysis: an English word not found whole is looked up
// again without its suffixes or prefixes. A hit appends the translation with
// LookupFound above 0 and WordClass set.
#pragma once

namespace quorva {

void Strip_English_Affixes();

}  // namespace quorva
