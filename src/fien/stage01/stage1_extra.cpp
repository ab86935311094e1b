// The side rule list of stage 1: genitives before a case word, questions and
// first words, names and noun groups, verb phrases and word fixes, joins,
// articles and postpositions.
// It reports through `handled` whether one of its rules completed the word;
// a rule may also end the list without completing the word, and stage 1 then
// goes on with its own rules.
#include "fien/rule_blocks.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Every rule of Extra_Genitive_Before_Case_Word asks first for a word
// without a genitive mark, a noun or an adjective, and for an adjective or a
// waiting word; it is called only for such a word, and for any other it
// would have left everything as it was.
bool May_Follow_A_Genitive() {
    return Gen(0) == 0 && (WordClass <= 2 || WordClass == 5) && (WordClass == 5 || !PendingWord.empty());
}
bool Genitive_Before_Case_Word_Of_Such_A_Word(long& handled) {
    return May_Follow_A_Genitive() && Extra_Genitive_Before_Case_Word(handled);
}

using Stage1_Extra_Blocks =
    Rule_Blocks<Genitive_Before_Case_Word_Of_Such_A_Word, Extra_Questions_And_First_Words,
                Extra_Names_Noun_Groups_And_Waiting_Prepositions, Extra_Verb_Phrases_And_Word_Fixes,
                Extra_Joins_Articles_And_Postpositions>;

}  // namespace

void FiEn_Stage_1_Extra(long& handled) {
    handled = 0;
    Stage1_Extra_Blocks::First_Completes(handled);
}

}  // namespace quorva
