// Stage 8 of the Finnish word-form analyser: starts again from AnalysedWord,
// runs its own ending rules and hands on to the later stages. LookupFound
// above 0 on return when a stage handled the word.
#pragma once

namespace quorva {

void Fi_Analyse_Stage_8();

}  // namespace quorva
