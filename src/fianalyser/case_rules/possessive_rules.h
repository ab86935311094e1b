// The rule blocks of Check_Possessive, in the order in which it runs them,
// the values one call shares between them, and the person and column tables
// that several blocks read.
//
// Each block returns true when the procedure has ended: a rule completed the
// word (a hit stands), or a rule ended it with nothing found. A block that
// returns false hands the word to the next block.
#pragma once

#include "fianalyser/entry/analyser_toolkit.h"
#include "runtime/text.h"

namespace quorva {

// The values of one call; none survives it.
struct PossessiveCall {
    Text Entry;             // LookupWord on entry; rules that cut the word put it back from here
    Text Owner;             // the English possessive of the suffix ("my", "your", "our", the third person)
    Text Subject;           // the English subject pronoun of the suffix ("I", "you", "we", the third person)
    long SuffixLength = 0;  // 2 for -ni and -si, 3 for -mme, -nne, -nsa and -nsä, else 0
    Text Stem;              // the entry word without its suffix
};

// Fixed forms on the whole word: plural genitives, the final infinitive, the
// temporal participle, plural genitives of -kas adjectives.
bool Possessive_Genitive_And_Infinitive_Rules(PossessiveCall& call);
// The past in -si, partitives after an adjective and after numbers, -de and
// -nen nouns, "let's", reported speech in -vansa.
bool Possessive_Past_Partitive_And_Reported_Speech_Rules(PossessiveCall& call);
// The general suffix rule: the suffix's person and number, the temporal
// infinitive, fixed stems, participles, the bare stem and the plain possessive.
bool Possessive_General_Suffix_Rules(PossessiveCall& call);
// Forms in front of the suffix (plural stems, participles, the conditional,
// essive, translative) and the past participle in -nut ("that he had done").
bool Possessive_Forms_Before_Suffix_Rules(PossessiveCall& call);
// Genitives under the suffix, the agent participle, the essive, "we" forms,
// third-person nouns; ends the procedure for a word without a suffix and
// leaves the stem in LookupWord otherwise.
bool Possessive_Participle_Essive_And_Person_Rules(PossessiveCall& call);
// Rules on the stem: a case ending under the suffix, reported speech in -va,
// further probes, the illative, "will be" and the general exit.
bool Possessive_Stem_Case_And_Participle_Rules(PossessiveCall& call);
// Last probes of the stem: "could", "had", "have", the case-ending analysis,
// the conditional and the final infinitive.
bool Possessive_Last_Probe_Rules(PossessiveCall& call);
// The illative, noun and verb probes, participles and the essive, and the end
// of the procedure: the owner word for a found word, the entry word back for
// a word that nothing found.
bool Possessive_Illative_Essive_And_End_Rules(PossessiveCall& call);

// ---- the common rule form -----------------------------------------------------------------
enum class Accepted { Any_Class, Noun_Or_Name, Verb };

// LookupWord ends in an entry of `list` (entries of one length between
// blanks); a word shorter than the entries never matches.
bool Ends_In_Entry(TextView list);
// When the word ends in an entry of `list`, runs the probe; true when a hit
// of the accepted class stands. A hit of another class is taken back.
bool Common_Rule(TextView list, ProbeStep probe, Accepted accepted);

// ---- person tables --------------------------------------------------------------------------
// The subject pronoun of a third-person possessive ("their" gives "they",
// "his" "he", "her" "she", "its" "it"); empty for any other text.
Text Third_Person_Subject(TextView possessive);
// PendingWord := the subject form of the owner word ("my" gives "I", "their"
// "they" ...); an owner word outside the table leaves PendingWord as it was.
// Only "their" makes the subject plural.
void Set_Pending_To_Subject_Form(TextView owner);
// PendingWord := `pending` (with Plural := 1 for the second); a rule ends
// with it, so both report true.
bool Pending(TextView pending);
bool Plural_Pending(TextView pending);

// The person forms that the entry word's last two letters choose once the
// suffix has been cut: "ni", "si", "ne" (-nne), "me" (-mme), "sa"/"sä"
// (-nsa/-nsä, from PossessivePronoun).
struct PersonForms {
    Text Subject;       // "i", "you", "we", "they" ...
    Text Owner;         // "my", "your", "our", PossessivePronoun
    Text Had;           // "i had", "he had" ...
    Text Object;        // "me", "you", "us", "them" ...
    Text Have;          // "i have", "he has" ...
    bool Known = true;  // false for a third person whose pronoun is outside the table
};
PersonForms Person_Of_Entry(const PossessiveCall& call);

// ---- column lookups between aligned lists -------------------------------------------------
// The text of `values` in the column of `key` in `keys`: from the column
// position plus 1 up to the next blank. A key that is not found, or an empty
// key, gives the empty text (never the first column).
Text Column_Text(TextView keys, TextView key, TextView values);
// The text of `values` in the column that starts at `column`; empty for 0.
Text Column_Text_At(TextView values, long column);
// The column in CaseEndings of a blank followed by the last three letters of
// `stem`; 0 when absent or when the stem has fewer than three letters (a
// shorter stem would match the start of a longer ending).
long Possessive_Case_Column(TextView stem);

// ---- small effects ---------------------------------------------------------------------------
// The translation as its past form (`tense` 1 simple past, 2 participle);
// Tense is 0 afterwards.
void Past_Form_Then_Present(long tense);

}  // namespace quorva
