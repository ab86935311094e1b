// The blocks of the side rule list of stage 7, in the order the list runs
// them, and the values they share for one call. A block returns true when
// one of its rules ends the list; stage 7 then goes on with its own rules.
#pragma once

#include "runtime/list_text.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Values of one call of the side rules: empty at every call.
struct Stage7_Extra_Locals {
    long BlankPos = 0;     // position of the first blank in T[0], 0 for none
    Text ConjunctionWord;  // "ja" or "tai" of a suspended compound
};


bool Stage7_Extra_Pronouns_Pasts_Articles_And_Joins(Stage7_Extra_Locals& v);
bool Stage7_Extra_Perfect_Auxiliaries_Slot_Joins_And_Senses(Stage7_Extra_Locals& v);
bool Stage7_Extra_Word_Senses_Possessives_And_Numbers(Stage7_Extra_Locals& v);
bool Stage7_Extra_Relative_Clauses_Auxiliaries_And_Compounds(Stage7_Extra_Locals& v);
bool Stage7_Extra_Negated_Perfects_Determiners_And_Senses(Stage7_Extra_Locals& v);
bool Stage7_Extra_Pronoun_Gender_Names_And_Possessive_Split(Stage7_Extra_Locals& v);

}  // namespace quorva
