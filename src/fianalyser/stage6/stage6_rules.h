// The rule blocks of stage 6 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_6 runs them. Each returns true when a rule has
// ended the stage (normally with the translation in TargetWords(TargetIndex)
// and LookupFound above 0); an ended stage never hands the word on. False
// passes the word on to the next block with LookupWord and the stage's
// phrase as the block left them.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "lexicon/word_lists.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// The per-call state of stage 6 that its rules share.
struct Stage6Word {
    // The word as the analyser received it (AnalysedWord); the restores set
    // LookupWord back to it.
    Text Copy;
    // An English phrase or an ending that a group of adjacent rules carries
    // from the rule that chooses it to the rule that uses it.
    Text Phrase;
};

// Elatives, past and passive participles, the obligation form -ttava, the
// temporal form -tuaan ("after he was"); ends by setting the word back.
bool Stage6_Elative_Participle_And_Obligation_Rules(Stage6Word& word);
// Essives ("as"), illatives ("to"), elatives, translatives ("for", "to be"),
// the past perfect with a possessive suffix ("he had").
bool Stage6_Essive_Illative_And_Translative_Rules(Stage6Word& word);
// Case endings, possessive suffixes and the conditional ("would").
bool Stage6_Case_Possessive_And_Conditional_Rules(Stage6Word& word);
// Passives, participles, -ko questions ("does") and comparatives ("more").
bool Stage6_Passive_Participle_Question_And_Comparative_Rules(Stage6Word& word);
// Possessive suffixes, the conditional and adjectives in -inen.
bool Stage6_Possessive_Conditional_And_Adjective_Rules(Stage6Word& word);
// Participles, passive forms, the plural -t and the genitive -n.
bool Stage6_Participle_Plural_And_Genitive_Rules(Stage6Word& word);
// Elatives, participles, -hko ("-ish") and -ttain ("-wise") forms, genitives.
bool Stage6_Elative_Hko_And_Ttain_Rules(Stage6Word& word);
// The clitic -kin, possessive suffixes, essives and genitives.
bool Stage6_Clitic_Possessive_And_Essive_Rules(Stage6Word& word);
// Participles, genitive plurals and local cases.
bool Stage6_Participle_Genitive_Plural_And_Local_Case_Rules(Stage6Word& word);
// Partitives, illatives, conditional and person forms, and the last rules.
bool Stage6_Partitive_Illative_And_Last_Rules(Stage6Word& word);

// A participle that stands as a word of class `word_class`: its English
// past participle, Tense back to 0.
inline void Stage6_Participle_As(long word_class) {
    Past_Form(2);
    Tense = 0;
    WordClass = word_class;
}

// A hit stands and is a verb; a hit of another class is taken back.
inline bool Verb_Hit() {
    return Accept_Or_Undo(WordClass == 3);
}

}  // namespace quorva
