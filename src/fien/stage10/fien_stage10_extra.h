// The second half of stage 10's rule list, which stage 10 calls from the
// middle of its own list, and the small routines its rules share.
#pragma once

namespace quorva {

// Runs the continuation rules on the current word. Sets `handled` to 1 when
// one of them completed the word and never clears it; a word none of them
// completed leaves it as it was, and stage 10 goes on with its own rules.
void FiEn_Stage_10_Extra(long& handled);

// A Finnish object pronoun before the verb: the English object pronoun in
// the previous slot becomes a subject with "was"/"were" ("me" -> "I was"),
// cut back to the pronoun alone in the present.
void Pronoun_To_Subject_Was();

// "Kenellä on ...?": a question word, an adessive and "on" become "who does
// the X have". Sets `handled` to 1 when it rewrote the question.
void Adessive_Question_Have(long& handled);

// A listed given name followed by a capitalised word sets the possessive
// pronoun to "his" or "her" and looks the next word up to join it to the
// name (a surname), or takes the look-up back. Sets `handled` to 1 when the
// name's slot is done.
void Name_Possessive_Pronoun(long& handled);
// Above 0 once a listed given name has set the possessive pronoun.
extern long NamePossessiveSet;

// "jo", "yhä", "myös", "taas", "nyt" or "jälleen" after the verb: its English
// ("already", "still", ...) goes onto the waiting word and the adverb leaves
// the source. A current word "still" is placed inside the verb phrase before
// it; only that placing sets `handled` to 1.
void Add_Still_Already(long& handled);

}  // namespace quorva
