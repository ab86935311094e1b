// The rule groups of stage 7, in the order the stage runs them, and the
// working values they share for one word. Each group returns true when one of
// its rules completed the word (or stopped it in a joined slot), which ends
// the stage and with it the rule chain for the word.
#pragma once

#include "runtime/text.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Working values of one call of stage 7: they start empty at every call and
// keep what a rule puts into them for the later rules of the same word.
struct Stage7_Values {
    long Pos = 0;      // a position: of a code in the trail, of a blank, a length
    Text Aux;          // words a rule builds before placing them ("is not ", "which is")
    Text Article;      // the article chosen for a word ("", "the", "a", "an")
    long IngMode = 0;  // how a progressive form is built: 0 none, 1 as it stands, 2 with -ing
    long Count = 0;    // a length or a 0/1 mark a rule sets before it tests it
};

// The source word is the essive of its headword ("talona", "kivenä").
bool Is_Essive_Form();
// A "-neita"/"-neitä" participle after a noun becomes a perfect after a
// waiting word and an adjective otherwise; run twice in the stage.
void Stage7_Neita_Participle();

bool Stage7_Opening_Rules(Stage7_Values& v);
// The essive form with "as" and its article; always completes the word.
bool Stage7_Essive_Form(Stage7_Values& v);
bool Stage7_Progressive_Forms_Participles_And_Negation(Stage7_Values& v);
bool Stage7_Genitives_Joins_And_Fixed_Words(Stage7_Values& v);
bool Stage7_Verb_Forms_Moved_Words_And_Negation(Stage7_Values& v);
bool Stage7_Auxiliaries_Negation_And_Perfects(Stage7_Values& v);
bool Stage7_Word_Fixes_Class_Codes_And_Joins(Stage7_Values& v);
bool Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession(Stage7_Values& v);
bool Stage7_Pending_Prepositions_Modifiers_And_Tag_Codes(Stage7_Values& v);
bool Stage7_Participles_Joins_Numbers_And_Agreement(Stage7_Values& v);
bool Stage7_Comparatives_Codes_And_Names(Stage7_Values& v);
bool Stage7_Early_Merges_Passive_Marks_And_Possessives(Stage7_Values& v);
bool Stage7_Perfect_Auxiliaries_Articles_Numbers_And_Futures(Stage7_Values& v);
bool Stage7_Phrase_Joins_Quantities_And_Question_Auxiliaries(Stage7_Values& v);
bool Stage7_Last_Rules(Stage7_Values& v);

// ---- small vocabulary shared by the groups -------------------------------------------
// Target slot i itself (not relative to the cursor): the slot of a code found
// in the trail.
inline Text& Slot(long i) {
    return TargetWords[i];
}

// Replaces `from` by `to` where it stands as whole words: an article or a
// pronoun never hits inside a longer word ("a " in "banana split", "he" in
// "the").
inline void Replace_Words(Text& s, TextView from, TextView to) {
    s = Replace_Word(s, from, to);
}
inline void Remove_Words(Text& s, TextView part) {
    s = Replace_Word(s, part, U"");
}

// Appends the current word's code, tags its slot and reports it complete.
inline bool Complete_Tagged(TextView code, TextView tag) {
    Append_Code(code);
    Set_Tag(0, tag);
    return true;
}

// Empties the slot of a negation or auxiliary found in the trail and makes
// its code neutral: its wording has moved into the current word.
inline void Neutralise_Slot(long pos) {
    Slot(pos).clear();
    Set_Code_At(pos, U"88");
}

}  // namespace quorva
