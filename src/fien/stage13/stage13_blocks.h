// The rule blocks of stage 13, in the order the stage runs them, and its two
// rule routines. Each block returns true when it completed the word, which
// ends the stage and with it the rule chain for the word.
#pragma once

namespace quorva {

// Genitive joins, the verb after "joka", negated perfects, postpositions.
bool Stage13_Group_A();
// Participles, genitive joins, reflexives, negation in its own slot; the
// stage yields to window events between the two halves.
bool Stage13_Group_B_Before_Yield();
bool Stage13_Group_B_After_Yield();
// "being" phrases, perfects after "be", genitive, number and infinitive phrases.
bool Stage13_Group_C();
// Negation at the modal, agreement of "be" and "have", joins into the previous slot.
bool Stage13_Group_D();
// Slot joins, participles after "have", a held-back "be", articles, dates,
// adessive possession.
bool Stage13_Group_E();
// Genitive joins, "does the" questions, perfect auxiliaries and negation, the
// plural after a number word, pronouns and possessives, word senses.
bool Stage13_Group_F();
// First words, degree words, number tags, the perfect's auxiliary, pending
// prepositions and possessives, modals, and "X- ja Y" coordination.
bool Stage13_Group_G();
// Pending prepositions, possessors joined with their nouns, participles and
// present forms, the verb-group rules after "as", do-questions, and the
// auxiliaries of the perfect and pluperfect.
bool Stage13_Group_H();

// Moves a preposition phrase behind the described word of a "being" phrase
// ("on the table being book" -> "book on the table"). Sets `handled` to 1 when
// the current word is complete; otherwise leaves it as it was.
void Apply_Being_Rules(long& handled);

// "X- ja Y": translates the coordinated word Y and joins it to the current
// target word as "X ja Y" (post-editing turns " ja " into " and "); the source
// index moves onto Y. Nothing changes when Y is not found.
void Join_Coordinated_Word();

// The text a genitive join puts between a possessor and its noun: "'" after a
// plural possessor, "'s" otherwise.
inline const char32_t* Possessive_Ending(long prev_plural) {
    return prev_plural > 0 ? U"'" : U"'s";
}

// Writes ", " into the separator after the current source word when it is a
// plain blank: a sentence-final mark is never overwritten.
void Comma_After_Source_Word();

}  // namespace quorva
