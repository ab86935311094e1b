// The per-word analysis: looks the current token up and analyses it before the
// rule chain. On success LookupFound is above 0 and the translation stands in
// a new last target slot with WordClass and the word's flags set.
#pragma once

#include "runtime/text.h"

namespace quorva {

void Analyse_Source_Word();

// The number token ("3:5") stood in the source text with a point ("3.5"),
// which the run turned into a colon before splitting the text; a score
// written "3:1" did not. Defined by the run, which saw the text first.
bool Number_Written_With_Point(TextView token);

}  // namespace quorva
