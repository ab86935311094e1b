// The terms in which the English-source word analysis states its rules: the
// word and its neighbours, the codes before it, and the lookups and emits that
// give the word its translation.
//
// A hit that a rule did not accept is taken back before the next lookup or
// emit, so a rejected translation never stays behind in the target slots to
// be glued to the next one. A rule that accepts a standing hit without a new
// lookup still sees it.
#pragma once

#include <initializer_list>

#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva::english_analysis {

// ---- the word and its context ----------------------------------------------------------
// LookupWord (lower case).
const Text& Word();
// The current source token with its letter case.
const Text& As_Written();
// Source slots SourceIndex + 1, + 2, + 4 and - 2.
const Text& Next_Token();
const Text& Next_Word();
const Text& Word_After_Next();
const Text& Previous_Word();
// TargetWords(TargetIndex - 1) before a hit, TargetWords(TargetIndex - 2) after one.
const Text& Previous_Target_Word();
// The last 2 * n characters of ClassCodes (Last_Code() of driver/slots.h
// gives the last code).
Text Last_Codes(long n);
// The sentence's last source token is "?".
bool Is_Question();
// The first character equals its upper-case / lower-case form (an empty word
// passes both).
bool Capitalised(TextView written);
bool Begins_Lower(TextView written);
// The word's last characters equal `ending`.
bool Ends_In(TextView word, TextView ending);

// ---- hits ---------------------------------------------------------------------------------
// LookupFound > 0.
bool Hit();
// Undoes a hit that still stands; nothing when none does.
void Withdraw_Standing_Hit();

// Look_Up_Word on LookupWord less `cut` letters plus `ending`, after taking
// back a standing hit. True on a hit.
bool Plain_Lookup(long cut = 0, TextView ending = U"");
// The class digit of the first group of the word's own index line (1 for a
// noun, 3 a verb, 5 an adjective, 9 a function word), '\0' when the word has
// no line; no hit is left standing.
Char First_Group_Class();
// Find_English_Base_Form with the wanted class (":1", ":3", ":5"), after
// taking back a standing hit. True on a hit.
bool Class_Lookup(TextView wanted, long cut = 0, TextView ending = U"");
// A fixed translation: a standing hit is taken back, then LookupFound := 1,
// TargetIndex + 1, the new slot := text, WordClass := code.
void Emit(TextView text, long code);

// ---- acceptance ----------------------------------------------------------------------------
// Undoes a standing hit whose class is not `word_class` / is above 2.
void Undo_Unless_Class(long word_class);
// The word's verb reading, also where a function-word reading stands before
// it in the index ("like"). True when a verb was found; no hit is left
// standing otherwise.
bool Verb_Reading_Lookup();
void Undo_Above_2();
struct Probe {
    long cut;
    TextView ending;
};
// Class lookups (":3", cut, ending) in turn, each only while nothing is found,
// a hit of another class than 3 undone after each. True when a verb hit stands.
bool Verb_Probes(std::initializer_list<Probe> probes);
// The verb's translation takes the previous target word's slot, whose code goes.
void Verb_Moves_Back();

}  // namespace quorva::english_analysis
