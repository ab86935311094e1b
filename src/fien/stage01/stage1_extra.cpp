// The side rule list of stage 1: genitives before a case word, questions and
// first words, names and noun groups, verb phrases and word fixes, joins,
// articles and postpositions.
// It reports through `handled` whether one of its rules completed the word;
// a rule may also end the list without completing the word, and stage 1 then
// goes on with its own rules.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"

namespace quorva {

void FiEn_Stage_1_Extra(long& handled) {
    handled = 0;
    for (auto block : {Extra_Genitive_Before_Case_Word, Extra_Questions_And_First_Words,
                       Extra_Names_Noun_Groups_And_Waiting_Prepositions, Extra_Verb_Phrases_And_Word_Fixes,
                       Extra_Joins_Articles_And_Postpositions})
        if (block(handled)) return;
}

}  // namespace quorva
