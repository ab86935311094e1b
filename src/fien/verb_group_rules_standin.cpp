// Stand-in until the verb-group rules are built: no rule fires, the flag is
// left as the caller passed it.
#include "fien/verb_group_rules.h"

namespace quorva {

void Apply_Verb_Group_Rules(long& handled) {
    (void)handled;
}

}  // namespace quorva
