// The blocks of the shared verb-group rule list, in the order the list runs
// them, and the shorthand that their rules share. Every block runs its rules
// in order and answers how the list goes on:
//   Go_On    none of its rules ended the list;
//   Stop     a rule ended the list and leaves the word to the calling stage;
//   Handled  a rule completed the word (the caller's flag becomes 1).
#pragma once

#include "dictionary/lookup.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::verb_group {

enum class Exit { Go_On, Stop, Handled };
using enum Exit;

Exit First_Folds_And_Early_Guards();
Exit Capital_And_Postposition_Joins();
Exit Progressive_And_Past_Guards();
Exit Relative_Clause_Folds();
Exit Negation_And_Pattern_Guards();
Exit Catch_All_Folds();
Exit Participle_Folds_Behind_The_Noun();
Exit Sentence_Start_Folds_And_Look_Ahead_Joins();
Exit Agreement_Fixes_And_Adjective_Join();
Exit Progressives_And_Adjective_Relatives();
Exit Sentence_Start_Relatives_And_Name_Join();

// The current word is a noun or name with no waiting word and no genitive mark.
inline bool Open_Noun() {
    return WordClass < 3 && PendingWord.empty() && Gen(0) == 0;
}

// ---- the steps of the folding rules ---------------------------------------------------------
// Writes the folded group into T[-n], which becomes the current slot: the
// trail loses the codes of the folded words and the folded slot takes `code`;
// `blanked` characters of SlotTags from the new current slot become blanks.
void Fold(long n, const Text& text, long blanked, TextView code = U"88");
inline void Fold(long n, const Text& text) {
    Fold(n, text, n);
}
// Writes the folded group, without the current word, into T[-n]; the current
// word follows it as a slot of its own after ", ", untagged, for the calling
// stage to complete. The trail ends with the folded slot's "88".
void Fold_Before_Current_Word(long n, const Text& text);
// A single blank after the current source word becomes ", ".
void Comma_Step();

// ---- look-ahead ---------------------------------------------------------------------------
// Looks the next source word up (lower-cased, whole); a hit stands in a new
// target slot with TargetIndex on it.
void Look_Up_Next_Word();

// What a look-up of another word overwrites of the current word: saved before
// a look-ahead and put back when its hit is not used, so that the current
// word is judged by its own class and marks afterwards.
class Current_Word_Flags {
  public:
    Current_Word_Flags();
    // Puts the saved flags back; the genitive mark of the slot the look-up
    // used takes its earlier value.
    void Restore() const;
    // Only the genitive mark of the slot the look-up used.
    void Restore_Slot_Mark() const;

  private:
    long word_class_, original_class_, plural_, tense_;
    Text headword_, pending_word_;
    long slot_, slot_mark_;
};

}  // namespace quorva::verb_group
