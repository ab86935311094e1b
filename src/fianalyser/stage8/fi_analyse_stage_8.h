// Stage 8 of the Finnish word-form analyser, its last: starts again from
// AnalysedWord and runs its own ending rules; a word that none of them
// completes is kept as a name when it is a capitalised genitive (not while
// a compound is being split), and is otherwise left unfound for the
// driver's unknown-word handling. LookupFound above 0 on return when the
// word was handled.
#pragma once

namespace quorva {

void Fi_Analyse_Stage_8();

}  // namespace quorva
