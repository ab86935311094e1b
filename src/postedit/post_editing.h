// Fixed phrase corrections of a finished translated sentence. Each works on
// OutputSentence in place; the driver calls the one of the target language at
// the end of every sentence, after the sentence is assembled.
#pragma once

#include <span>
#include <vector>

#include "postedit/replacement_table.h"
#include "runtime/text.h"

namespace quorva {

// English output fixes (target English). Among them every dash-between-digits
// mark becomes "-" again. Clean-up of blanks, commas and quotes, the first
// capital, the ordered replacement table, the final phrase fixes and the
// translate-verb fix; yields to the window three times.
void Polish_English();
// Finnish output fixes (target Finnish), the same mark included: trim, first
// capital, one ordered replacement table. Never yields.
void Polish_Finnish();

// An English word that nothing translated (listed in UnknownWordsSeen), given
// a Finnish case ending before a noun of the same case ("suburbanissa
// alueissa"), becomes the English word again, as Finnish writes a foreign
// attribute. A step of Polish_Finnish.
void Untranslated_Words_Without_Endings(Text& s);

// An acronym of the source sentence written in capitals takes its case
// ending after a colon, as the Finnish name of its last letter declines
// ("BBCin": BBC:n, "UKissa": UK:ssa). A step of Polish_Finnish.
void Acronym_Case_Endings(Text& s);

// The final phrase fixes of an English sentence: articles, modals,
// prepositions, and the writing back of the placeholder forms of the table.
// Polish_English runs these rows right after the table, in the same pass.
void Polish_English_Articles();
// "turns"/"turned" become "translates"/"translated" when the sentence speaks of
// a sentence, word, document, text, page or language. The last step of
// Polish_English.
void Fix_Translate_Verb();
// "which" after a comma and a person ("the man, which lives here") becomes
// "who", or "whom" as an object or after a preposition, in a sentence whose
// source holds a relative pronoun. A step of Polish_English.
void Who_For_Persons(Text& s);
// No comma before "that" where the source opens a clause with "että" ("He
// said that ..."; "therefore, that" reads "because"). A step of
// Polish_English.
void Commas_Before_That_Clauses(Text& s);
// A relative clause after a common noun tells which thing is meant: no
// commas around it ("The book which is on the table is mine"). After a name
// or a pronoun the commas stay. A step of Polish_English, after
// Who_For_Persons.
void Restrictive_Relative_Clauses(Text& s);
// "during the year 1990" from "vuonna 1990" becomes "in 1990". A step of
// Polish_English.
void In_A_Numbered_Year(Text& s);
// The decimal comma of a Finnish number becomes the English decimal point
// ("10,75 million": 10.75 million). A step of Polish_English.
void Decimal_Points(Text& s);
// The preposition of a Finnish case after a verb becomes the English verb's
// own ("told to the press": told the press; "participated to": in), and
// the allative after the object of a verb of placing "on" ("put the book
// on the table"). A step of Polish_English.
void Verb_Prepositions(Text& s);
// The base form after "does", "did" or a modal and "he", "she" or "it"
// ("Does he have children?"). A step of Polish_English.
void Base_Form_After_Auxiliary(Text& s);
// No "to" before a subject pronoun ("To they were told": they were told).
// A step of Polish_English.
void No_Preposition_Before_A_Subject(Text& s);
// An object pronoun after a preposition is tied to it before the table, so
// that no agreement row reads it as a subject ("Of them does not know" was
// "Of they do not know"); after the table the tie is undone and a subject
// pronoun after a preposition takes the object form ("from they": from
// them). Steps of Polish_English, around the table.
void Tie_Object_Pronouns(Text& s);
void Object_Pronoun_After_A_Preposition(Text& s);
// "This the roof of house" from "Tämän talon katto" becomes "The roof of
// this house". A step of Polish_English.
void Demonstrative_Of_A_Genitive(Text& s);
// "The book is my." becomes "The book is mine." (also yours, ours,
// theirs). A step of Polish_English.
void Independent_Possessive_Predicate(Text& s);
// "Autoja oli paljon": There were many cars (was The cars was much).
void Many_Of_A_Partitive_Plural(Text& s);
// "on the spring" is "in the spring", "on the morning" "in the morning",
// but for a date after it.
void In_A_Time_Of_Day_Or_Year(Text& s);
// "voittaa" is "win" ("He won the game", "He won and got the victory"),
// and "beat" where a rival follows ("Finland beat Sweden"). A step of
// Polish_English.
void Win_Or_Beat(Text& s);
// "pitää" with an elative is "like": "They held from the film" becomes
// "They liked the film". A step of Polish_English.
void Like_For_Pitaa(Text& s);
// A lower-case noun subject after a conjunction takes "the" ("said that the
// game was good"). A step of Polish_English.
void Article_For_A_Clause_Subject(Text& s);
// A sentence that opens with a place and a form of "be" or "have" whose
// source opens with the place's case and "on" ("Huoneessa on kaksi ikkunaa")
// says "there is" or "there are" after the place; a determiner in the
// place's case takes its preposition once ("in this house"). A step of
// Polish_English.
void There_Is_After_A_Place(Text& s);
// "more" or "most" before an adjective that English compares with endings
// becomes the ending ("more cheap": cheaper, "the most dirty": the
// dirtiest). A step of Polish_English.
void Comparison_Endings(Text& s);
// A title before a name ("Dr", "Mr", "Mrs", "Ms", "Prof") takes no article,
// and the preposition that the name's case ending gave goes before the
// title, not between it and the name ("the Dr to Virtanen": to Dr
// Virtanen). A step of Polish_English.
void Titles_Before_Names(Text& s);
// Writes the last dot of an English abbreviation that the dictionary gives
// without it ("e.g" becomes "e.g.", "etc" becomes "etc."), but none before
// the sentence's own full stop. A step of Polish_English.
void English_Abbreviation_Dots(Text& s);
// Gives the words of nations, peoples, places and languages their capital
// ("french" becomes "French"), in place. The last step of Polish_English.
void Capitalise_Proper_Adjectives(Text& s);

// The rows of the ordered replacement table of Polish_English, in its two
// halves, and of the final phrase fixes. Polish_English runs the three lists,
// one after the other, as one prepared table.
std::vector<Replacement_Row> English_Table_First_Half_Rows();
std::vector<Replacement_Row> English_Table_Second_Half_Rows();
std::span<const Replacement_Row> Final_Phrase_Table_Rows();
// The rows of the ordered replacement table of Polish_Finnish.
std::span<const Replacement_Row> Finnish_Table_Rows();

}  // namespace quorva
