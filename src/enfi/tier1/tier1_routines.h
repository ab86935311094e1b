// Routines that the first English-to-Finnish tier calls: the of-phrase
// genitive, noun forms, verb forms and questions.
#pragma once

namespace quorva {

// N1 of N2 into Finnish genitive order; `fired` above 0 when it acted.
void Build_Of_Genitive(long& fired);

// Noun forms.
void Make_Genitive_At(long& slot);
void Make_Minen_Genitive();
void Make_Partitive_Plural();
// The form a noun takes after the word in the slot `back` places before the
// current one when that word counts things: 7 (partitive singular) after a
// number above one in digits or an English cardinal word ("12 vuotta",
// "kaksi puuta"), 0 (the noun as it stands) after "1" or "one", 4 (partitive
// plural) after any other word.
long Form_After_Quantity(long back);
void Make_Adessive_Possession();
void Join_Lainen_Compound();

// Verb forms. Make_Long_Vowel_Verb is also called by the verb conjugation.
void Make_Long_Vowel_Verb();
void Make_Passive_Past_Verb();
void Make_Perfect_Verb();
void Make_Present_Stem_Verb();
void Make_Va_Participle();

// A predicate adjective in a case with the third person's possessive suffix
// ("pahoillaan") after a first- or second-person form of "be" takes that
// person's suffix ("olen pahoillani"). True when it did.
bool Predicate_Takes_Subjects_Suffix();

// Questions.
void Make_Do_Question();
void Make_Modal_Question();
bool Make_Auxiliary_Question();
bool Make_Have_Got_Question();
bool Make_Noun_Subject_Have_Question();
// The subject noun and the verb of a yes/no question that an auxiliary or a
// modal opens before an article ("Can the company grow?"). True when the
// word was completed.
bool Question_Noun_Subject();
bool Make_Noun_Subject_Question();
// The verb of a question opened by "will" ("Will you come?": Tuletko?).
bool Make_Will_Question();
// The verb after "what" or "who" and "will" or a modal ("What will
// happen?": Mitä tapahtuu?).
bool Make_Question_Word_Subject_Verb();

}  // namespace quorva
