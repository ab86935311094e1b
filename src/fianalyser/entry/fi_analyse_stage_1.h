// The entry of the Finnish word-form analyser: an inflected Finnish word that
// the plain lookup did not find is analysed by its endings and its base form
// looked up. A hit appends the translation (LookupFound above 0, WordClass,
// Headword and the word's flags set); otherwise LookupFound is 0.
#pragma once

namespace quorva {

void Fi_Analyse_Stage_1();

}  // namespace quorva
