// The rule blocks of stage 5, in the order the stage runs them, the working
// values they share for one word, and the small steps many of their rules
// repeat. Each block returns true when it completed the word (or stopped it
// in a joined slot), which ends the stage and with it the chain for the word.
#pragma once

#include "dictionary/lookup.h"
#include "fien/stage05/fien_stage5.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Working values of one call of stage 5: empty at every call, kept from
// block to block while the word is worked on.
struct Stage5_Locals {
    long NegationPos = 0;     // slot of the first negation code "78", 0 for none
    long BlankPos = 0;        // position of the first blank in T[0], 0 for none
    Text StageText;           // a piece of English a rule builds and then places
    Text ChosenArticle;       // the article chosen for the current word
    long InfinitiveFlag = 0;  // 1: the current verb is a plain infinitive
};

bool Stage5_Word_Senses_Quantities_And_Genitive_Joins(Stage5_Locals& v);
bool Stage5_Articles_Joins_And_Number_Agreement(Stage5_Locals& v);
bool Stage5_Genitive_Chains_Minen_Phrases_And_Clock_Times(Stage5_Locals& v);
bool Stage5_Ages_Negation_Articles_And_Progressives(Stage5_Locals& v);
bool Stage5_Adessive_Possession_And_Past_Forms(Stage5_Locals& v);
bool Stage5_Negated_Auxiliaries_Genitive_Phrases_And_Quantities(Stage5_Locals& v);
bool Stage5_Clock_Times_And_Modal_And_Perfect_Negation(Stage5_Locals& v);
bool Stage5_Quantities_Coordination_And_Verb_Phrases(Stage5_Locals& v);

// ---- steps the rules of the stage share ---------------------------------------------

// Appends the current word's code, tags its slot and reports it complete.
inline bool Complete_Tagged(TextView code, TextView tag) {
    Append_Code(code);
    Set_Tag(0, tag);
    return true;
}

// Joins the current word into the previous slot, which becomes T[0].
inline void Join_Back(const Text& text) {
    Merge_Back(2, text);
}

// The Finnish negative verb has been carried into an English form: its slot
// is emptied and coded neutral.
inline void Clear_Negation_Slot(long pos) {
    if (pos <= 0) return;
    TargetWords[pos].clear();
    Set_Code_At(pos, U"88");
}

// The first character of a non-empty text is a digit 0-9.
inline bool Starts_With_Digit(TextView s) {
    return !s.empty() && Is_Digit(s.front());
}

// A quantity word that joins the number after it.
inline bool Is_Quantity_Word(TextView word) {
    return In_List_Lower(word, U" under over about almost nearly ");
}

// Runs the "to be" rules and reports whether one of them completed the word
// (it then has its code and no further rule may give it a second one). The
// flag is kept as it was when they did not.
inline bool To_Be_Rules_Completed() {
    const long before = RuleFired;
    RuleFired = 0;
    Apply_To_Be_Rules();
    if (RuleFired > 0) return true;
    RuleFired = before;
    return false;
}

}  // namespace quorva
