// Whether the word after an adjective is the noun it goes with.
#include "enfi/shared/enfi_shared_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// The English word after the current one, with a plain blank between, is a
// lower-case word of the noun phrase: no mark, number, auxiliary,
// preposition or conjunction.
bool Noun_Follows_Adjective() {
    if (S(1) != U" " || S(2).empty() || !Is_Letter(S(2)[0]) || LCase_Char(S(2)[0]) != S(2)[0]) return false;
    // A capitalised word is part of a name or a title ("his Chief of Staff").
    if (!SourceWord.empty() && LCase_Char(SourceWord[0]) != SourceWord[0]) return false;
    return !In_List_Lower(S(2),
                          U" is are was were be been has have had will would can could shall should may "
                          U"might must do does did not and or but of to in on at for with by from as than "
                          U"that which who ");
}

}  // namespace quorva
