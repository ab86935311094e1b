// The rule blocks of stage 11, in the order the stage runs them. Each block
// returns true when it completed the word, which ends the stage and with it
// the rule chain for the word.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Stage11_Coordination_Questions_And_Sentence_Final_Verbs();
bool Stage11_Genitive_Joins_First_Words_And_Possessives();
bool Stage11_Numbers_Years_And_Dash_Joins();
bool Stage11_It_Is_Shared_Prepositions_And_Numerals();
bool Stage11_Have_Genitive_Runs_And_Questions();
bool Stage11_After_Fronting_Merges_And_Coordination();
bool Stage11_Pending_Prepositions_And_Perfects();
bool Stage11_First_Word_Codes_And_Splits();

// Replaces `from` by `to` wherever `from` starts a word ("be " in "to be ",
// never in "maybe "); `from` ends in a blank, so its end is a word end.
void Replace_At_Word_Start(Text& s, TextView from, TextView to);

}  // namespace quorva
