// The rule blocks of stage 7 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_7 runs them. Each returns true when a rule has
// ended the stage (most after a hit, with the translation in
// TargetWords(TargetIndex) and LookupFound above 0; a few end on a miss);
// false passes the word on to the next block with LookupWord and the stage's
// locals as the block left them.
//
// A cut of the working word lasts from the rule that makes it until a rule
// reloads the word from AnalysedWord. Tests joined "and then" are made one
// after the other, so a slot is read only once its index test held.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "lexicon/word_lists.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"

namespace quorva {

// The locals of one call of stage 7, shared by its rule blocks.
struct Stage7Word {
    // The English word of a clitic cut off the word ("also"); a few rules use
    // it as scratch for the words that they put before the translation.
    Text CliticWord;
    // The cut worked out by the imperative rule -kaa/-kaapa.
    long CutCount = 0;
    // A flag that one step of the -van group sets and the next step reads.
    long RuleFlag = 0;
    // A copy of the working word around the -va participle rules.
    Text HeldWord;
    // The sign that the clause has a plural subject: 0 none, 1 a sign, 2 a
    // sure sign; worked out by the -vat/-vät rules.
    long PluralEvidence = 0;
    // Whether an ending -hin, -een, -aan and the like may be read as an
    // illative here.
    bool IllativeContext = false;
};

// The participles in -van/-vän, genitives in -den and -n, -llista, and the
// imperatives -kaa/-kaapa.
bool Stage7_Participle_Genitive_And_Imperative_Rules(Stage7Word& word);
// The clitic -kin, possessive and person endings, and a row of short endings.
bool Stage7_Clitic_Person_And_Short_Ending_Rules(Stage7Word& word);
// Plural and participle endings, conditionals, -masta and -mista.
bool Stage7_Plural_Participle_And_Conditional_Rules(Stage7Word& word);
// Elatives, plural stems, comparatives and names.
bool Stage7_Elative_Plural_Stem_And_Name_Rules(Stage7Word& word);
// Passive forms, genitive endings and the first case rules.
bool Stage7_Passive_And_First_Case_Rules(Stage7Word& word);
// Endings from -sen to the -vat verbs.
bool Stage7_Genitive_Illative_And_Verb_Stem_Rules(Stage7Word& word);
// Endings from -mista to -lleen, with the -han and -kaan cuts that last.
bool Stage7_Elative_Comparative_And_Clitic_Cut_Rules(Stage7Word& word);
// Comparatives, participles, the third infinitive and the clitic -han.
bool Stage7_Participle_Infinitive_And_Han_Rules(Stage7Word& word);
// The -va participles, -hen, clitic cuts and the passive past.
bool Stage7_Va_Participle_And_Passive_Past_Rules(Stage7Word& word);
// Plural stems and the clitic -kin.
bool Stage7_Plural_Stem_And_Kin_Rules(Stage7Word& word);
// Translatives, plurals, genitives and passive endings.
bool Stage7_Translative_Genitive_And_Passive_Rules(Stage7Word& word);
// The third person plural in -vat/-vät, weighed by signs of a plural subject.
bool Stage7_Third_Person_Plural_Rules(Stage7Word& word);
// Infinitive forms and plural genitives.
bool Stage7_Infinitive_And_Plural_Genitive_Rules(Stage7Word& word);
// The illative context and words in -n.
bool Stage7_Illative_Context_And_N_Word_Rules(Stage7Word& word);
// The clitics -kaan and -koon and the last endings.
bool Stage7_Koon_Clitic_And_Last_Rules(Stage7Word& word);

// ---- the stage's own vocabulary ------------------------------------------------------

// The working word is the word as the analyser received it again.
inline void Reload_Word() {
    LookupWord = AnalysedWord;
}

// Takes a hit back: LookupFound 0 and TargetIndex back by one. The class,
// headword and entry line of the hit stay, as later rules read them.
inline void Undo_Hit() {
    Undo_Keeping_Class();
}

// A hit of another class than a verb is taken back.
inline void Undo_Unless_Verb() {
    if (Hit() && WordClass != 3) Undo_Hit();
}

// One probe that runs only while nothing is found; true when a hit stands.
inline bool Probe_If_Missing(long cut, RuleText ending = U"") {
    return Hit() || Probe(cut, ending);
}
inline bool Verb_Stem_If_Missing(long mode, long cut, RuleText ending = U"") {
    return Hit() || Verb_Stem_Probe(mode, cut, ending);
}
inline bool Noun_Stem_If_Missing(long mode, long cut, RuleText ending = U"") {
    return Hit() || Noun_Stem_Probe(mode, cut, ending);
}

// The case-ending analysis of W with a case count given (0 or 2); on a miss
// W and PendingWord are as they were before the call.
bool Case_Probe_Counted(long count);
// The possessive-suffix analysis of W; on a miss W and PendingWord are as
// they were.
bool Possessive_Probe();

// The number that a token begins with, blanks skipped wherever they stand;
// 0 when it begins with none.
double Value_Skipping_Blanks(TextView s);

// The first character of `s` is unchanged by upper-casing (a capital, a
// digit, a sign, or nothing at all).
inline bool Upper_Start(TextView s) {
    return Capital_Proof(s);
}

}  // namespace quorva
