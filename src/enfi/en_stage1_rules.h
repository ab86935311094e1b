// The rule blocks of the first English-source analysis stage, in their order
// of priority, and the working variables its rules share within one call.
// Each block returns true when the stage ends for the word (a rule left, or
// reported the word handled through `result`).
#pragma once

#include "runtime/text.h"

namespace quorva {

// Working variables of one call of En_Analyse_Stage_1; emptied at every call.
struct EnStage1Locals {
    long IrregularVerbTense = 0;  // tense reported by the irregular-verb search
    long AfterGenitiveNoun = 0;   // the slot before the word carries a genitive mark
    long HyphenPos = 0;           // position of the first "-", later other positions
    Text HyphenWord;              // the hyphenated word, later the saved word before a lookup
};
extern EnStage1Locals EnStage1;

bool En_Stage1_Entry_And_First_Rules(long& result);
bool En_Stage1_Neighbours_And_Hyphenated_Words(long& result);
bool En_Stage1_After_Prepositions_Auxiliaries_And_Ing_Forms(long& result);
bool En_Stage1_Articles_Genitives_Nouns_Plurals_And_Verbs(long& result);
bool En_Stage1_Class_From_Neighbour_Codes_And_Endings(long& result);
bool En_Stage1_Verb_Form_Probes_And_Aspect_Rewrites(long& result);
bool En_Stage1_Probes_By_Class_Trail_And_Fixed_Words(long& result);
// The last probes and fallbacks; ends with the hand-over to stage 2.
bool En_Stage1_Last_Probes_Fallbacks_And_Hand_Over(long& result);

}  // namespace quorva
