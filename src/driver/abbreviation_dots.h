// The dots of abbreviations, which end no sentence.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Writes an abbreviation of single capitals with dots ("U.S.", "U.K.",
// "U.S.A:n") as its capitals ("US", "UK", "USA:n"), keeping its last dot only
// where it ends the sentence too (a line end or the end of the text); before
// a capitalised word the dots stay, as the initials of a name do. With an English source, a title before a
// name ("Mr. Smith", "Dr. Jones", "St. Louis") loses its dot, so that no sentence ends there; with a Finnish
// target too, the titles that Finnish leaves out ("Mr.", "Mrs.", "Ms.") go, and the name stands alone to take
// its case ending. With a Finnish source and an English target, a Finnish title before a name
// ("tri", "hra", "rva", "nti", "prof.") is written as the English one ("Dr",
// "Mr", "Mrs", "Ms", "Prof"). True when the text changed.
bool Write_Abbreviation_Dots(Text& text, bool english_source, bool finnish_target);

}  // namespace quorva
