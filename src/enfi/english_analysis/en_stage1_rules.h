// The rule blocks of the first English-source analysis stage, in their order
// of priority, and the working variables its rules share within one call.
// Each block returns true when the stage ends for the word (a rule left, or
// reported the word handled through `result`).
#pragma once

#include <initializer_list>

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
// A capital and then small letters only, two letters or more.
bool Is_Name_Shaped(const Text& word);
// A capitalised word inside the sentence that is a person's name by the
// title or listed given name right before it.
bool Name_By_Neighbour();
// A capitalised word of the English given-name or surname lists kept as the
// name (emitted, its possessive mark as the slot's genitive) where the words
// around it show a person. True when it was.
bool Listed_English_Name();
// An -ing clause opening the sentence before a comma and the subject, as the
// Finnish temporal construction (emitted). True when it was.
bool Opening_Ing_Clause();
// The current word stands right after the -ing verb of such a clause
// ("Seeking help, ..."): its object, a noun where it has a noun reading.
bool After_Opening_Ing_Verb();
// The Finnish infinitive of the -ing verb of the clause that opens this
// sentence ("etsiä" of "Seeking help, ..."), its English headword in
// `english`; empty when none does.
Text Opening_Ing_Verb(Text& english);
bool En_Stage1_Neighbours_And_Hyphenated_Words(long& result);
bool En_Stage1_After_Prepositions_Auxiliaries_And_Ing_Forms(long& result);
bool En_Stage1_Articles_Genitives_Nouns_Plurals_And_Verbs(long& result);
bool En_Stage1_Class_From_Neighbour_Codes_And_Endings(long& result);
bool En_Stage1_Verb_Form_Probes_And_Aspect_Rewrites(long& result);
bool En_Stage1_Probes_By_Class_Trail_And_Fixed_Words(long& result);
// The last probes and fallbacks; ends with the hand-over to stage 2.
bool En_Stage1_Last_Probes_Fallbacks_And_Hand_Over(long& result);

// ---- the vocabulary the blocks share -------------------------------------------------
// The word is handled: the flag becomes 2 and the stage ends. Returns true.
bool Report_Handled(long& result);
// A hit of class `word_class`; a hit of a noun or a name (class below 3).
bool Hit_Of(long word_class);
bool Hit_Below_3();
// A word of this sentence stands two slots on (SourceIndex + 2 <= SourceCount),
// so a rule may pass over the current word to it.
bool Word_Follows();

// The hit a lookup of a rule row accepts.
enum class Accept { Any_Hit, Below_3, Class_3, Class_5 };
bool Accepted(Accept accept);
// One class lookup of a rule row: wanted class, cut, ending, accepted hit.
struct RowLookup {
    TextView wanted;
    long cut = 0;
    TextView ending = U"";
    Accept accept = Accept::Any_Hit;
};
// Runs the class lookups of a row in order until one gives an accepted hit
// and returns its number (1 for the first), 0 when none did. A hit that is
// not accepted stands until the next lookup takes it back.
long First_Accepted(std::initializer_list<RowLookup> lookups);

}  // namespace quorva
