// The rule blocks of stage 8 of the Finnish word-form analyser, in the order
// in which Fi_Analyse_Stage_8 runs them. Each returns true when a rule has
// ended the stage (as a rule with the translation in TargetWords(TargetIndex)
// and LookupFound above 0); false passes the word on to the next block with
// LookupWord as the block left it and nothing found.
#pragma once

#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"

namespace quorva {

// The per-call state of stage 8 that its rules share.
struct Stage8Word {
    // AnalysedWord as the stage took it; putting the word back sets
    // LookupWord to it.
    Text EntryCopy;
    // "also" once a -kin clitic has been cut for the passive rules; the
    // case-form rule puts it before the case's preposition.
    Text AlsoWord;
    // "also" once a -kin clitic has been cut before the second person.
    Text SecondAlsoWord;
};

// Elatives in -sta/-stä with "from": only for a word with that ending.
bool Stage8_Elative_Rules(Stage8Word& word);
// -tiin, -si, -eita, the illative, negated and passive verb forms, the
// clitics -kin and -pa, the ablative, -ten, -tit, partitives and the
// translative of a -va participle.
bool Stage8_Verb_Form_And_Clitic_Rules(Stage8Word& word);
// The second person in -t and -it and the persons -mme and -tte.
bool Stage8_Person_Rules(Stage8Word& word);
// Third-infinitive forms, -kaan before a case, essives and possessives, and
// a few participles and passives.
bool Stage8_Infinitive_And_Possessive_Rules(Stage8Word& word);
// Place names, street names and proper names written without a dictionary
// entry.
bool Stage8_Place_And_Name_Rules(Stage8Word& word);
// Verb forms that no earlier rule cut to their stem, read through the verb's
// stem-change tables: a hit only when the stem is a verb's.
bool Stage8_Verb_Stem_Rules(Stage8Word& word);

// Puts the word back: LookupWord := the stage's entry copy.
inline void Put_Back(const Stage8Word& word) {
    LookupWord = word.EntryCopy;
}

// The letters of W at `from`..`from + n - 1` counted from its end (the last
// letter is 1): Letters_From_End(5, 2) is the fifth and fourth from the end.
// Empty when the word is too short to hold them, so a short word never
// passes a test of the letters before its ending.
inline Text Letters_From_End(TextView w, long from, long n) {
    const long length = Len(w);
    if (from > length || from < n) return Text();
    return Mid(w, length - from + 1, n);
}

// A name slot written without a lookup: a new slot holding `text`, class 2,
// LookupFound 1.
inline bool Write_Name_Slot(TextView text) {
    Emit(text);
    WordClass = 2;
    return true;
}

// The word as the source text writes it, for a name slot: the token itself;
// while the compound splitter analyses a part of the token, the part (the
// token would repeat the whole compound inside its own translation).
Text Name_Source(const Stage8Word& word);

}  // namespace quorva
