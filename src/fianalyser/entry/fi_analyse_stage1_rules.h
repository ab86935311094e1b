// The rule blocks of stage 1 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_1 runs them. Each returns true when the analysis
// of the word has ended: a rule accepted a form (LookupFound above 0), or a
// rule ended it with nothing found.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The per-call state of stage 1 that its rules share.
struct Stage1Word {
    Text SavedWord;         // the word W is restored from
    long NegationSlot = 0;  // slot (and code position) of the negative verb, 0 without one
};

// Rules on the word with the negation extension (sanota as sanotaan); W is
// restored from SavedWord at the end when none accepted.
bool Stage1_Extended_Word_Rules(Stage1Word& word);
// Rules on the word as it came, up to the removal of a leading hyphen.
bool Stage1_Entry_Word_Rules(Stage1Word& word);
// Street and river names, local cases, participles and passive forms.
bool Stage1_Street_Case_And_Passive_Rules(Stage1Word& word);
// Partitive, plural, genitive, participle and possessive forms.
bool Stage1_Partitive_Participle_And_Possessive_Rules(Stage1Word& word);
// Genitive, partitive and elative forms, person forms, the clitics -kaan and
// -kin and the conditional.
bool Stage1_Genitive_Person_And_Clitic_Rules(Stage1Word& word);
// The last rules (with four word exceptions among them).
bool Stage1_Last_Rules(Stage1Word& word);

}  // namespace quorva
