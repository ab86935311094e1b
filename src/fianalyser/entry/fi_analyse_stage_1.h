// The entry of the Finnish word-form analyser: an inflected Finnish word that
// the plain lookup did not find is analysed by its endings and its base form
// looked up. A hit appends the translation (LookupFound above 0, WordClass,
// Headword and the word's flags set); otherwise LookupFound is 0.
#pragma once

namespace quorva {

void Fi_Analyse_Stage_1();

// LookupWord read as the third infinitive of its verb where the verb before
// it governs one (fianalyser/entry/governed_third_infinitive.h): the verb's
// translation with "to", "without" or the -ing form. True on a hit;
// otherwise nothing is changed.
bool Fi_Analyse_Governed_Third_Infinitive();

}  // namespace quorva
