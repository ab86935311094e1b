// A third infinitive (-maan, -massa, -masta, -matta) whose letters are also
// a case form of a noun in -ma (tapahtumaan: "to the event" or "to happen";
// siirtymään: "to the displacement" or "to move"). Where the verb before it
// takes the infinitive (tulla, mennä, jäädä, alkaa ... with -maan; olla with
// -massa; lakata with -masta), or the form is an abessive, which a noun in
// -ma hardly ever is, the verb reading is taken.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Whether `word` (the current source word as the look-up has it) stands where the
// third infinitive is meant: Finnish to English, in a translation, not while
// a compound is split.
bool Third_Infinitive_Governed(TextView word);

// Whether a dictionary line of the form's own stands over the infinitive in
// the place Third_Infinitive_Governed found (välttämättä: necessarily, with
// no verb that governs it; olemassa: existing, after "olla"); after a verb
// that takes nothing but the infinitive (alkoi elämään) the verb is meant.
bool Own_Line_Stands();

// Whether the verb `verb` (its first infinitive), just found for the current
// word, is one whose third infinitive is meant in the place
// Third_Infinitive_Governed found.
bool Has_Third_Infinitive_Here(TextView verb);

// The letters of -maan, -massa, -masta or -matta (with their front-vowel
// forms) at the end of `word`, the mark of the infinitive included; 0 when it
// ends in none of them.
long Third_Infinitive_Ending_Length(TextView word);

// The marks of the verb just found for the third infinitive `word`: "to"
// waits before the illative, the inessive and the elative are -ing forms
// (is reading, stopped reading), the abessive is "without" and the -ing form.
void Mark_Third_Infinitive(TextView word);

}  // namespace quorva
