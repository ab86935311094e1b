// Stage 3 of the Finnish word-form analyser: starts again from AnalysedWord,
// runs its own ending rules and hands on to the later stages. LookupFound
// above 0 on return when a stage handled the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

void Fi_Analyse_Stage_3();

// The word as stage 3 had it after its first rules, without a leading
// hyphen that they dropped; stage 4 sets the word back from it after a clitic
// probe that found nothing.
extern Text SavedProbeWord;

}  // namespace quorva
