// The second English-source analysis stage: the steps its rules are built
// from, the word it saves for one call, and its rule blocks in their order of
// priority. Each block returns true when the stage ends for the word.
//
// Exits: a rule that completes the word sets RuleFired to 2 ("flag 2") or to 1
// ("handled"), or leaves it alone; a rule that does not complete it lets the
// list go on. A hit that a rule did not accept stays standing only until the
// next probe or fixed translation, which takes it back first.
#pragma once

#include "enfi/english_analysis/english_analysis_terms.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage2 {

using english_analysis::Previous_Target_Word;

using english_analysis::As_Written;
using english_analysis::Capitalised;
using english_analysis::Hit;
using english_analysis::Is_Question;
using english_analysis::Next_Token;
using english_analysis::Next_Word;
using english_analysis::Previous_Word;
using english_analysis::Word;
using english_analysis::Word_After_Next;

// The word as it was when the call began, refreshed where a rule consumes
// tokens or starts a phrase lookup; restoring puts it back into LookupWord.
struct EnStage2Locals {
    Text SavedWord;
};
extern EnStage2Locals EnStage2;

// ---- probes (each takes back a hit still standing, then looks up) --------------
// Look_Up_Word on the word less `cut` letters plus `ending`, preferring the
// noun reading / the verb reading / as PreferNoun stands. True on a hit.
bool Noun_Probe(long cut, TextView ending = U"");
bool Verb_Probe(long cut, TextView ending = U"");
bool Probe(long cut, TextView ending = U"");
// Find_English_Base_Form for class k (1 noun, 3 verb, 5 adjective); a hit
// also leaves LookupWord at the base form.
bool Base_Probe(long word_class, long cut);
// Strip_English_Affixes.
bool Affix_Analysis();
// The verb without "ing", the same with "e", and without "ing" and the letter
// before it; each hit that is not a verb is given up.
bool Ing_Verb_Probes();

// ---- hits ------------------------------------------------------------------------
bool Found();
// Gives up a hit (nothing when there is none).
void Undo();
// Gives up a hit unless `keep` holds.
void Undo_Unless(bool keep);
// A fixed translation as the word's slot.
void Append_As(TextView text, long word_class);

// ---- the word and its neighbours ---------------------------------------------
// The next word takes the current word's place: SourceIndex + 2, the word
// and the saved word become the new token, lower-cased.
void Consume_Two_Tokens();
// True when the sentence holds a word two source slots on.
bool Has_Next_Word();
void Save_Word();
void Restore_Word();
// The previous word's target slot, whether or not a hit of the current word
// stands after it (its translation is Previous_Target_Word()).
long Previous_Slot();
// The word (LookupWord) ends in `ending`.
bool Word_Ends(TextView ending);
// `word` lower-cased is in the blank-framed list.
bool Lower_In(TextView word, TextView list);
// The vowel of a Finnish ending after `word`: "a" when the word has a back
// vowel (a, o, u) anywhere, else "ä".
Text Harmony_Vowel(TextView word);

// ---- exits -------------------------------------------------------------------------
bool Finish_With_Flag_2();
bool Finish_Handled();
bool Finish();

// ---- the rule blocks, in order ----------------------------------------------------
bool Stage2_Number_Tense_And_Verbs_After_Auxiliaries();
bool Stage2_Progressives_Articles_And_Question_Openings();
bool Stage2_Function_Words_And_Fixed_Words();
bool Stage2_Possessives_Being_And_Verbal_Noun_Cases();
bool Stage2_Prepositions_Auxiliaries_And_Noun_Or_Verb();
bool Stage2_Participles_And_Noun_Or_Verb_By_Neighbours();
bool Stage2_Names_Number_Words_And_Base_Forms();
bool Stage2_Who_Genitives_Progressives_And_Irregular_Verbs();
bool Stage2_Have_Forms_And_Last_Lookups();

}  // namespace quorva::en_stage2
