// The rule blocks of stage 5 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_5 runs them. Each returns true when a rule has
// ended the stage (as a rule with the translation in
// TargetWords(TargetIndex) and LookupFound above 0); false passes the word
// on to the next block with LookupWord, the stage's copy and its phrase as
// the block left them.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"

namespace quorva {

// The per-call state of stage 5 that its rules share.
struct Stage5Word {
    // The word that the restores set LookupWord back to: AnalysedWord at the
    // entry; a few rules make it the word as they cut it.
    Text Copy;
    // An English phrase or an ending that a group of adjacent rules carries
    // from the rule that chooses it to the rule that uses it.
    Text Phrase;
    // A computed cut or a flag of one rule.
    long Number = 0;
};

// Genitive and plural forms, the comitative, allatives, the passive with a
// clitic cut first, the conditional persons and the suffixes -ni and -si.
bool Stage5_Genitive_Passive_And_Conditional_Rules(Stage5Word& word);
// Perfect and temporal participles, elatives with and without possessive
// suffixes, plurals, clitics, essives and a few word-formation endings.
bool Stage5_Participle_Elative_And_Clitic_Rules(Stage5Word& word);
// Participles, agent forms ("by me"), "with its", -tuttava, "do i" and the
// elatives read from the words around them.
bool Stage5_Participle_Agent_And_Elative_Rules(Stage5Word& word);
// Genitives, partitives, passives, and clitic cuts that the rest of the
// stage keeps.
bool Stage5_Genitive_Partitive_And_Clitic_Rules(Stage5Word& word);
// Purpose forms, genitives and local cases with possessive suffixes.
bool Stage5_Purpose_And_Local_Case_Rules(Stage5Word& word);
// Possessive, participle and passive forms, and the last plain endings.
bool Stage5_Possessive_Participle_And_Last_Rules(Stage5Word& word);

// The possessive of a suffix: "my" when the word ends in "ni", else "your".
inline Text Owner_Of_Suffix() {
    return Ends_With(LookupWord, U"ni") ? Text(U"my") : Text(U"your");
}

// A participle as an English past form that stands as an adjective or a
// word of class `word_class`: Tense 2, the past form, Tense 0.
inline void Participle_Of_Class(long word_class) {
    Past_Form(2);
    Tense = 0;
    WordClass = word_class;
}

// A translation that a rule writes without a lookup.
inline bool Emit_Class(RuleText text, long word_class) {
    Emit(text);
    WordClass = word_class;
    return true;
}

}  // namespace quorva
