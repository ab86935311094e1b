// The rule blocks of stage 9, in the order the stage runs them. Each block
// returns true when it completed the word (or stopped it in a joined slot),
// which ends the stage and with it the rule chain for the word.
#pragma once

namespace quorva {

bool Stage9_Settle_By_Class_And_Article();
bool Stage9_Infinitives_Genitive_Joins_And_Perfects();
bool Stage9_Noun_Phrase_Merges_And_Question_Words();
bool Stage9_Modals_Genitive_Joins_And_Possessives();
bool Stage9_Slot_Merges_Agreement_And_Number_Words();

}  // namespace quorva
