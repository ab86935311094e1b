// The shared rule list for the verb group of a Finnish-to-English sentence.
#pragma once

namespace quorva {

// Sets `handled` to 1 when one of its rules completed the word; leaves it as
// it was otherwise.
void Apply_Verb_Group_Rules(long& handled);

}  // namespace quorva
