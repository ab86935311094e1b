// The analyser's use of the reading that the look-up chose for a frequent
// form by its clause and the weights of its readings
// (dictionary/finnish_form_readings.h).
#pragma once

#include "dictionary/finnish_form_readings.h"

namespace quorva {

// The finite verb form of the row read straight from its verb's line, for a
// form that no rule reached as that verb (näin: nähdä, "I saw"): the verb's
// translation with the person, the tense and the mood of the form. True when
// the verb was found; nothing is appended otherwise.
bool Read_Chosen_Verb_Form(const FormReading& row);

// A form found as its other base that is a plural in every such reading
// (kissat, kieliä) but that the rule which found it read as a singular (the
// partitive of kieli taken for a singular one) is made plural.
void Mark_Chosen_Plural(const FormReading& row);

// A past form found as its chosen verb by a rule that read it as a present
// (nukuimme through the stem line nuku of nukkua) is made past.
void Mark_Chosen_Past(const FormReading& row, TextView chosen_base);

}  // namespace quorva
