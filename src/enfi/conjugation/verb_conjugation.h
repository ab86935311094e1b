// The working values that the rules of one Conjugate_Finnish_Verb call
// share, the verb forms they build from the verb's ending table, the ways a
// rule ends the procedure, and the rule groups in the order the procedure
// runs them.
//
// While the rules run, T(0) holds the first word of the verb's entry and
// VerbTail the rest of a several-word entry ("pitää" and " kiinni"); the
// ending table is the one Get_Finnish_Endings last filled in verb mode: the
// stem is T(0) less its last EndingCut letters, and form k is the stem,
// ending k and VerbTail.
#pragma once

#include "runtime/text.h"

namespace quorva {

struct VerbConjugation {
    Text VerbTail;          // a blank and the rest of the entry after its first word, or empty
    Text EntryTail;         // VerbTail as the entry step split it off
    Text VerbSuffix;        // the ending or word a rule puts after the verb form
    Text SubjectWord;       // the subject word and a blank that a rule puts in front of the form
    Text QuestionSuffix;    // "ko" or "kö"
    Text ScratchText;       // the person ending that the pronoun-subject rule builds
    long AuxCodePos = 0;    // slot of the first auxiliary code "95" on entry, 0 when none
    long OtherCodeSum = 0;  // first slots of "61", "90" and "91" on entry, summed
    long FormSlot = 0;      // the ending a rule worked out before building the form
};

// ---- forms of the verb in T(0) ------------------------------------------------------
// The ending k of the table (E(k)).
Text Ending(long k);
// The stem, ending k, `suffix` and, unless `tail` is false, VerbTail. When
// the form cannot be built (the table's cut is longer than the word, or the
// table knows no form of the verb) the verb's first word stands as it is,
// with VerbTail, so that no word of the entry is lost.
Text Verb_Form(const VerbConjugation& v, long k, TextView suffix = U"", bool tail = true);
// T(0) := Verb_Form(v, k, suffix).
void Set_Verb_Form(const VerbConjugation& v, long k, TextView suffix = U"");
// The stem of the third person present and of the -ma forms (lukevat,
// lukemaan, lukemassa, lukema) is the strong stem of the infinitive, where
// the table's present stem is that of the other persons ("lue-n"). The
// strong stem, `suffix` and, unless `tail` is false, VerbTail; Verb_Form(1)
// when no such form can be built.
Text Strong_Stem_Form(const VerbConjugation& v, TextView suffix, bool tail = true);
// Whom a finite form is for.
enum class Person { Any, ThirdSingular, ThirdPlural };
// Form `k` for `person`: in the present (k = 1) the third person singular
// gets its long vowel on the strong stem ("lukee"), and the third person
// plural the strong stem that `suffix` ("vat") follows ("lukevat"); any
// other form is Verb_Form.
Text Person_Form(const VerbConjugation& v, long k, Person person, TextView suffix = U"", bool tail = true);

// Subject pronouns right before the verb, in a statement or a question: the
// person ending, and the pronoun put in front of the verb.
enum class Front { None, They, AsWritten };
struct SubjectEndingRow {
    const char32_t* words;
    const char32_t* ending;
    Front front;
    Person person;
};
inline constexpr SubjectEndingRow kSubjectEndings[] = {
    {U" minä i ", U"n", Front::None, Person::Any},
    {U" sinä you ", U"t", Front::None, Person::Any},
    {U" me we ", U"mme", Front::None, Person::Any},
    {U" he they ", U"", Front::They, Person::ThirdPlural},
    {U" hän se ", U"", Front::AsWritten, Person::ThirdSingular},
};

// "täytyä" and the modals without person ("pitäisi") after the subject
// pronoun `subject` (English or Finnish, "he" read as the English word): the
// genitive pronoun and the verb's third person singular ("minun täytyy",
// "meidän pitäisi"). False, and `phrase` untouched, for any other verb or
// subject.
bool Impersonal_Modal_Phrase(const VerbConjugation& v, const Text& subject, Text& phrase);
// The ending table afresh for T(0) as it stands.
void Refresh_Verb_Table();
// T(0) cut at its first blank again, the rest into VerbTail; a one-word T(0)
// keeps the rest of the entry that the entry step split off.
void Re_Split(VerbConjugation& v);
// T(0) rebuilt from SavedVerbEntry in form k, the rest of the entry kept.
void Rebuild_Verb(long k);
// The verb takes back-vowel suffixes: its passive past participle ends in
// "u"; for a verb the table does not know, the last of its own harmonic
// vowels is a back vowel.
bool Back_Vowel_Verb();
// `back` for a back-vowel verb, else `front`.
Text By_Harmony(TextView back, TextView front);
// `back` when T(0) ends in "a", else `front`.
Text By_Final_A(TextView back, TextView front);
// `front` when T(0) ends in "ä", else `back`.
Text By_Final_Front_A(TextView back, TextView front);

// ---- how a rule ends the procedure (each returns true: the procedure ends) ----------
// Appends `code` and reports the verb finished.
bool Fire(TextView code);
// Reports the verb finished with the codes as the rule left them.
bool Fire();
// Reports the verb finished and leaves its code to the driver's end-of-word
// step; while an English word waits to stand before the verb that step
// appends nothing, so the code of WordClass is appended here then.
bool Fire_With_Driver_Code();
// Ends the procedure unfinished: the caller goes on with the rewritten word.
bool Hand_Back(long word_class);

// ---- the rule groups, in the procedure's order -------------------------------------
// Each returns true when one of its rules ended the procedure.
bool Conjugation_Questions_Infinitives_Passives_And_Modals(VerbConjugation& v);
bool Conjugation_Past_Perfect_And_Possession_Phrases(VerbConjugation& v);
// Tested only while the trail holds a pronoun code "29":
bool Conjugation_Pronoun_Subjects(VerbConjugation& v);
bool Conjugation_Pronoun_Passives_And_Person_Endings(VerbConjugation& v);
// Then:
bool Conjugation_Plural_Subjects_Perfect_Participles_And_Simple_Past(VerbConjugation& v);
bool Conjugation_Sentence_Start_Perfect_And_Participles(VerbConjugation& v);
bool Conjugation_Suggestion_In_The_Passive(VerbConjugation& v);
bool Conjugation_Progressive_Past_Possession_Passive_And_Relatives(VerbConjugation& v);
bool Conjugation_Passive_Participles_Negation_And_Massa(VerbConjugation& v);
bool Conjugation_Auxiliaries_Passives_And_Merged_Participles(VerbConjugation& v);
bool Conjugation_Noun_Subjects_Conditional_And_Last_Auxiliaries(VerbConjugation& v);

}  // namespace quorva
