// The rule blocks of stage 4 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_4 runs them. Each returns true when the stage
// ends: as a rule a rule has completed the word (LookupFound above 0 and the
// translation in TargetWords(TargetIndex)); the checkpoint also ends it
// without a hit for words that the later rules must not see. False passes
// the word on to the next block with LookupWord as the block left it.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// The per-call state of stage 4 that its rules share.
struct Stage4Word {
    // The word as the stage took it: AnalysedWord at the entry, the word
    // again at the checkpoint. Rules that shorten LookupWord and do not end
    // the stage set it back from this copy.
    Text EntryCopy;
};

// Participles with "after", negated passives, -ko questions, genitive
// plurals, "-kerroksinen" and two fixed question words.
bool Stage4_Participle_Negation_And_Question_Rules(Stage4Word& word);
// The passive with "is", simple pasts, genitives and first persons in -n,
// illatives, comparatives, -tiko and -eeko questions, possessive suffixes,
// clitics, conditionals and a case step.
bool Stage4_Passive_Question_And_Possessive_Rules(Stage4Word& word);
// Present plurals checked against their subject, conditional persons,
// clitics, past participles, negated perfects and a second case step.
bool Stage4_Plural_Agreement_And_Further_Rules(Stage4Word& word);
// Conditionals, superlatives, the passive, plural stems, persons, possessive
// suffixes on case forms and inhabitant nouns.
bool Stage4_Conditional_Person_And_Possessive_Rules(Stage4Word& word);
// "would be", participles with a suffix, -massa forms, essives, allatives,
// elatives, plurals after a number and the past in -si.
bool Stage4_Participle_Clitic_And_Past_Rules(Stage4Word& word);
// The checkpoint (words that end here, five whole words, the question-mark
// repair) and the questions, past passives, partitives and necessives after
// it.
bool Stage4_Checkpoint_And_Partitive_Rules(Stage4Word& word);
// Plural participles with the perfect auxiliary, person endings,
// conditional persons, genitive and plural stems.
bool Stage4_Participle_Person_And_Genitive_Stem_Rules(Stage4Word& word);
// Present plurals after "their" or a plural word, plural and passive forms,
// -massa after "be", illatives and possessive endings.
bool Stage4_Plural_Passive_And_Illative_Rules(Stage4Word& word);
// Elatives read from their context, a leading hyphen, illatives, -mme and
// -nne, -taan and the last plural and -llen forms.
bool Stage4_Elative_Illative_And_Possessive_Rules(Stage4Word& word);

// W loses its last n letters (all of them when it is shorter).
inline void Shorten_Word(long n) {
    LookupWord = Left(LookupWord, Len(LookupWord) - n);
}

// The English -ing form of the hit, IngForm cleared again afterwards.
inline void Ing_Form_Cleared() {
    Ing_Form();
    IngForm = 0;
}

// The hit as a past participle that stands as it is: past form, Tense 0 and
// the class `word_class`.
inline void Past_Participle_As(long word_class) {
    Past_Form(2);
    Tense = 0;
    WordClass = word_class;
}

// A whole word answered without a lookup: a new slot with `text` of the
// class `word_class`.
inline bool Emit_Word(RuleText text, long word_class) {
    Emit(text);
    WordClass = word_class;
    return true;
}

// "my" for a first-person suffix (the word ends in "ni"), else "your".
inline Text My_Or_Your(TextView word) {
    return Ends_With(word, U"ni") ? Text(U"my") : Text(U"your");
}

}  // namespace quorva
