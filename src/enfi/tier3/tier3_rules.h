// The rule blocks of the third English-to-Finnish tier in their order of
// priority, and the small steps they share. Each block returns true when one
// of its rules ended the tier (with or without a code appended); a block that
// ends nothing leaves every change it made (a fold, an opened slot, a consumed
// source word) to the blocks after it, which read TargetIndex and SourceIndex
// afresh. No block reads or sets RuleFired.
#pragma once

#include "runtime/text.h"

namespace quorva {

bool Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms();
bool Tier3_Plural_Verbs_Possessors_And_Postpositions();
bool Tier3_Time_Spans_Number_Tags_And_Tense();
bool Tier3_Participles_Merges_And_Word_Senses();
bool Tier3_Realignment_Modal_Perfects_And_Question_Words();
bool Tier3_Case_Endings_Auxiliaries_And_Postpositions();
bool Tier3_Tense_Repairs_Name_Joins_And_Senses();
bool Tier3_Infinitive_Forms_Compounds_And_Numbers();
bool Tier3_Clause_Marks_Quantities_And_Necessive();
bool Tier3_Possessor_Joins_And_Substitutions();
bool Tier3_Merges_Agreement_Marks_And_Classes();
bool Tier3_Going_To();
bool Tier3_Titles_Marks_And_Inserted_Prepositions();

// The closing step for a word that no rule ended: its code and its mark.
void Tier3_Default_Tagging();

// ---- shared steps ------------------------------------------------------------------
// The slot two back becomes the current one and loses its code, which the
// word gets again later.
void Fold();
// T(-2) := T(-2), a blank and T(0); then fold.
void Merge_Into_Previous();
// The last character of the code trail becomes "1" ("02" -> "01").
void Last_Code_To_Noun();
// Appends `code` for the current word only when its slot has no code yet, so
// a routine that coded the word keeps its code.
void Append_If_Uncoded(TextView code);

// Form k of `word` by the table the last Get_Finnish_Endings call left;
// `word` itself when the cut is longer than the word.
Text Form_Or_Word(const Text& word, long k);
// Declines T(k) in mode 1 (the slot may be rewritten) and makes it form n.
void Decline_Slot(long k, long n);

// Rebuilds the verb at target slot `index` as verb form `slot` + `ending`
// from the entry the conjugation kept. A rebuild of an earlier slot leaves
// the current word as it stands.
void Rebuild_Verb_At(long index, long slot, TextView ending = U"");

// A Finnish word takes back-vowel suffixes: the last of its harmonic vowels
// (a, o, u against ä, ö, y) is a back vowel; a word with none of them takes
// front vowels ("tehdä", "pestä", "tekeminen").
bool Back_Harmony(TextView word);
// `back` for a back-harmony word, else `front`.
Text By_Harmony(TextView word, TextView back, TextView front);
// Cuts `word` at its first blank: the part after it (with the blank) goes to
// the returned rest, the word keeps the part before it.
Text Split_Rest(Text& word);
// The English word ends in "ing".
inline bool Ing(TextView word) {
    return Right(word, 3) == U"ing";
}

// A row of the rules' word tables: a word and the form it takes.
struct WordForm {
    const char32_t* word;
    const char32_t* form;
};

}  // namespace quorva
