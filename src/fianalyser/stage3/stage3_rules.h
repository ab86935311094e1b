// The rule blocks of stage 3 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_3 runs them. Each returns true when a rule has
// completed the word (as a rule LookupFound above 0 and the translation in
// TargetWords(TargetIndex)); false passes the word on to the next block with
// LookupWord as the block left it.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// The per-call state of stage 3 that its rules share.
struct Stage3Word {
    // The word that LookupWord is set back from. It starts as AnalysedWord;
    // a few rules replace it with the word as they have shortened it.
    Text SavedWord;
};

// Plurals, illatives and genitives of numerals, possessive suffixes behind a
// case ending, -kohan, and the clitic -kin stripped for a few rules.
bool Stage3_Plural_Possessive_And_Clitic_Rules(Stage3Word& word);
// Participles, present plurals checked against their subject, -vansa, case
// forms of -nen adjectives, a leading hyphen, ages and a name genitive; ends
// by saving the word as it now stands.
bool Stage3_Participle_Subject_And_Name_Rules(Stage3Word& word);
// Plurals after a genitive or a number, clitics on conditionals and passives,
// agent and passive participles, and the conditional.
bool Stage3_Conditional_Clitic_And_Participle_Rules(Stage3Word& word);
// Questions that hold their verb back, past tenses, participles and the
// whole words that get a fixed translation.
bool Stage3_Question_Past_And_Fixed_Word_Rules(Stage3Word& word);
// Present plurals checked against the words around them, participles with
// "after", "when" and "more than", and the agent participle with a suffix.
bool Stage3_Plural_Subject_And_Participle_Rules(Stage3Word& word);
// Possessive suffixes on case and plural forms, superlatives, the passive
// and the agent participle with "by".
bool Stage3_Possessive_Passive_And_Agent_Rules(Stage3Word& word);
// Past participles and their case forms, persons, -ko questions with "do"
// and genitive stems.
bool Stage3_Participle_Person_And_Genitive_Rules(Stage3Word& word);
// A case ending with a possessive suffix through the case-ending analysis,
// infinitives of purpose, plural participles, comparatives, and a present
// plural tried against the word after it.
bool Stage3_Case_Possessive_And_Look_Ahead_Rules(Stage3Word& word);
// Agent participles, plural case stems with possessive suffixes, the
// superlative with "even the", and elatives after a number.
bool Stage3_Plural_Stem_Superlative_And_Elative_Rules(Stage3Word& word);
// Present plurals after their subject, case endings, possessive suffixes,
// the superlative and the negative passive.
bool Stage3_Subject_Case_And_Negation_Rules(Stage3Word& word);
// The perfect participle with a possessive suffix, "to have been", the
// clitics -kaan and -kin and the last possessive and case forms.
bool Stage3_Perfect_Clitic_And_Last_Rules(Stage3Word& word);

// The word under analysis is the current source token. Stage 3 also
// analyses a part of a hyphenated word or a compound, a clock time's hour or
// the next word of a look-ahead; the rules that consume the next source word
// act only on the current token.
bool Analysing_Current_Token();

// The verb's translation waits in DeferredVerb for its place after the next
// word, and `auxiliary` ("did", "does", "do") takes its slot.
inline void Hold_Verb_Back(TextView auxiliary) {
    DeferredVerb = T(0);
    T(0) = Text(auxiliary);
}

// The participle as an English past form: made with `tense`, then Tense is 0
// again and the word is of `word_class` (5 for an adjective).
inline void Participle_As(long tense, long word_class) {
    Past_Form(tense);
    Tense = 0;
    WordClass = word_class;
}

}  // namespace quorva
