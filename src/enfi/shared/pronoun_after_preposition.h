// A personal pronoun after an English preposition: the Finnish pronoun in
// the case that stands for the preposition ("to him": hänelle, "in it":
// siinä, "with her": hänen kanssaan).
#pragma once

namespace quorva {

// The current word is an object pronoun right after a preposition that
// still waits in the slot before it: that slot becomes the pronoun's case
// form and the current word leaves no word of its own. True when done.
bool Pronoun_After_Preposition();

}  // namespace quorva
