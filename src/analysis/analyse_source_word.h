// The per-word analysis: looks the current token up and analyses it before the
// rule chain. On success LookupFound is above 0 and the translation stands in
// a new last target slot with WordClass and the word's flags set.
#pragma once

namespace quorva {

void Analyse_Source_Word();

}  // namespace quorva
