// The eleventh stage of the Finnish-to-English rule chain, with the two
// routines of its own that its rules call and the values it keeps between
// words.
#pragma once

#include "runtime/text.h"

namespace quorva {

// Runs the rule blocks of stage 11 in their order; a word that none of them
// completed goes on to stage 12. Nothing is reset on entry.
void FiEn_Stage_11();

// Finishes a sentence-final verb after its object noun (with a pronoun or the
// negative verb between them): the verb phrase goes in front of the noun with
// " the ", and TargetIndex falls by 2 or 4. Writes no code and no tag.
void Complete_Negated_Verb();

// "X ja Y", "X tai Y", "X vai Y": looks the next word Y up; a noun or a name
// joins "X and Y" into the current slot and passes over the coordinated
// source words, anything else is taken back and nothing changes.
void Look_Ahead_Coordination();

// The capitalised word a run of genitives was last checked against.
extern Text RepeatCheckWord;
// The case ending the last pending-preposition rule looked at.
extern Text LastCaseEnding;

// Clears the values stage 11 keeps between words, so a translation never
// depends on an earlier one. Called at the start of every translation run.
void Reset_Stage_11_Run_State();

}  // namespace quorva
