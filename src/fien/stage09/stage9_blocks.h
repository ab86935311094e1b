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
bool Stage9_Verb_Forms_Adverbs_And_Noun_Phrase_Joins();
bool Stage9_Hyphen_Joins_Number_Phrases_And_Adverbs();
bool Stage9_Modal_Perfect_Forms_And_Word_Senses();
bool Stage9_Auxiliaries_Pronouns_And_Time_Phrases();

}  // namespace quorva
