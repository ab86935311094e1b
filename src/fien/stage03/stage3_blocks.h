// The rule blocks of stage 3 in the order the stage runs them, and the
// working values one call of the stage shares between its blocks. Each block
// returns true when it completed (or merged away) the word, which ends the
// stage.
#pragma once

#include "fien/stage03/framed_occurs.h"
#include "runtime/text.h"

namespace quorva {

// The rules compare slots with literal views (U"..."sv), whose length the
// compiler knows, instead of counting a literal's characters on every test.
using namespace std::string_view_literals;

// Working values of one call of stage 3; every call starts from these.
struct Stage3_Locals {
    long WorkPos = 0;           // a flag, then a position that one rule finds and a later one reads
    long NegPos = 0;            // slot of the first negative verb ("78")
    long WorkFlag = 0;          // a 0/1 flag that one rule sets and the next tests
    long DigitPos = 0;          // where the first character of a token stands in the digits
    long SavedSourceIndex = 0;  // SourceIndex before a call that may take source words
    Text WorkText;              // a rule's scratch text
    Text ArticleText;           // the article Choose_Article returns
};

bool Stage3_Mise_Forms_Negation_And_Opening_Rules(Stage3_Locals& L);
bool Stage3_Genitive_Merges_Infinitives_And_First_Word(Stage3_Locals& L);
bool Stage3_Verb_Forms_Numbers_And_Possessive_Determiners(Stage3_Locals& L);
bool Stage3_Negated_Perfects_Clock_Times_And_Adessive_Owners(Stage3_Locals& L);
bool Stage3_Postpositions_Genitive_Merges_And_Modal_Senses(Stage3_Locals& L);
bool Stage3_Titles_Word_Senses_And_Phrase_Merges(Stage3_Locals& L);
bool Stage3_Pronoun_Splits_To_Be_Merges_And_Genitive_Codes(Stage3_Locals& L);
bool Stage3_Numbers_And_Coordination_And_Genitive_Chains(Stage3_Locals& L);
bool Stage3_Pending_Prepositions_First_Word_Codes_And_Modals(Stage3_Locals& L);
bool Stage3_Agreement_To_Infinitives_And_First_Mentions(Stage3_Locals& L);
bool Stage3_Negation_Coordination_And_Word_Senses(Stage3_Locals& L);
bool Stage3_Genitives_And_Progressive_Forms(Stage3_Locals& L);

// After a merge that follows a routine which may already have coded the word:
// the trail ends at the merged slot, so every word keeps exactly one code.
void Keep_Codes_To_Current_Slot();

}  // namespace quorva
