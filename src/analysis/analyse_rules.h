// The rule blocks of the per-word analysis and the helpers they share.
//
// Analyse_Source_Word runs the blocks below in order. Each block tests the
// current word and its context and either goes on to the next block, ends
// the analysis at once, or ends it through the closing steps (a verb found
// may still head a longer dictionary phrase).
//
// Everything a call works with besides the shared sentence state lives in
// one AnalyseContext on the caller's stack: the lookups yield to the window
// system, so a value kept anywhere else could leak into a nested run or into
// the next word.
#pragma once

#include "runtime/rule_list.h"
#include "runtime/text.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

struct AnalyseContext {
    // A copy of LookupWord taken at fixed points, put back after an attempt
    // that changed the word and found nothing.
    Text SavedWord;
    // TargetIndex before the word-sequence lookup, put back when it finds
    // nothing.
    long SavedTargetIndex = 0;
    // The target word the closing steps keep while they try a phrase.
    Text KeptTargetWord;
};

enum class AnalyseFlow {
    GoOn,     // the next block runs
    End,      // the analysis ends here
    Closing,  // the closing steps run, then the analysis ends
};

using AnalyseBlock = AnalyseFlow (*)(AnalyseContext&);

// ---- the blocks, in the order the analysis runs them ----------------------------
// Coded or split tokens repaired, the "will" of a question, "let's".
AnalyseFlow Repair_Source_Token(AnalyseContext& ctx);
// The possessive pronoun from a first name; given names that are also words.
AnalyseFlow Name_Gender_And_Kept_Names(AnalyseContext& ctx);
// The word taken from the token; a plural verb reduced to its base form,
// plural possessives, the code after a quotation mark, the "H5N1-" prefix.
AnalyseFlow Repair_Word_Forms(AnalyseContext& ctx);
// Surnames that are also words, tokens without lower-case letters.
AnalyseFlow Fixed_Names_And_Capitals(AnalyseContext& ctx);
// "is being", clock times after "kello", the Finnish pronoun "ne".
AnalyseFlow Clock_Words_And_Pronoun_Ne(AnalyseContext& ctx);
// Following words rewritten to "from", skipped articles, fixed terms and
// word pairs, names, "-myönteinen".
AnalyseFlow Fixed_Terms_And_Word_Pairs(AnalyseContext& ctx);
// Finnish acronyms and hyphenated words, the word-sequence lookup.
AnalyseFlow Acronyms_And_Hyphen_Words(AnalyseContext& ctx);
// "jo", the English-source analysis, auxiliaries, two-part names, "ei",
// "must", verbs after modals, English past forms, verb phrases, given names.
// A Finnish third infinitive after the verb that governs it, read as that
// verb before its letters are looked up as a noun in -ma (tapahtumaan after
// "tulla": "to happen", not "to the event").
AnalyseFlow Governed_Third_Infinitive(AnalyseContext& ctx);
AnalyseFlow First_Analyses(AnalyseContext& ctx);
// Function words with their own class, noun retries after quantity words,
// -paa verbs, the plain lookup, ":n" genitives.
AnalyseFlow Function_Words_And_Lookups(AnalyseContext& ctx);
// Finnish -vat verbs, names, numbers, English hyphen and affix analyses,
// -matta and -tta forms.
AnalyseFlow Verb_Endings_And_Numbers(AnalyseContext& ctx);
// One-letter words, -aa verbs, the word-form analysers, Finnish hyphenated
// words, "on" with a participle of obligation, the phrase lookup.
AnalyseFlow Analyser_Hand_Overs(AnalyseContext& ctx);
// "'n" names, Finnish plural verbs and participles after "is"/"was".
AnalyseFlow Finnish_Participles(AnalyseContext& ctx);
// Fixed words and names, a Finnish word before a sign, English hyphenated
// words and genitives, the capital flag, English "will".
AnalyseFlow Fixed_Words_And_Genitives(AnalyseContext& ctx);
// The word taken afresh, fixed words and names, English "do not" and
// prepositions, tokens in capitals, English given names with a surname, and
// class-preference retries of English words.
AnalyseFlow English_Negation_And_Names(AnalyseContext& ctx);
// English look-ahead rules, runs of capitalised names, fixed words, the
// genitive tag, and the gates to the Finnish word-form analyser and to the
// English possessive determiners.
AnalyseFlow Look_Ahead_And_Name_Runs(AnalyseContext& ctx);
// Numbers, fixed Finnish words and names, the Finnish obligation forms.
AnalyseFlow Numbers_And_Obligation_Forms(AnalyseContext& ctx);
// Finnish plural verbs after a nominal subject, English negated clauses,
// Finnish special phrases, dropped participles, number token joins.
AnalyseFlow Plural_Verbs_And_Negated_Clauses(AnalyseContext& ctx);
// Finnish pronouns, words in -aa, "on" with a participle, the idioms and the
// last retries.
AnalyseFlow Pronouns_And_Long_A_Words(AnalyseContext& ctx);
// Class-preference retries of English words, English words that begin with a
// number, Finnish hyphenated words, fixed Finnish words.
AnalyseFlow Class_Preferences_And_Fixed_Words(AnalyseContext& ctx);
// Finnish plural verbs led by their context, ordinals, numbers and case
// endings written after a colon.
AnalyseFlow Plural_Verbs_And_Case_Suffixes(AnalyseContext& ctx);
// Finnish clock times, postpositions, abbreviations, colloquial pronouns,
// Roman numerals and numbers, and the final fall-back.
AnalyseFlow Closing_Rules(AnalyseContext& ctx);

// A time expression of either direction read whole into one target slot
// ("Kello on kolme": it is three o'clock; "in two hours": kahden tunnin
// päästä). True when one was.
bool Time_Expression();

// A Finnish number token in English: the splitter wrote the point of "3.5"
// as the colon of a clock time; outside a time ("kello", "alkaen", ...
// beside it) the number gets its point back.
Text Finnish_Number_In_English(const Text& token);

// After the last block: a verb, or a "to have" phrase, may head a longer
// dictionary phrase; otherwise the target word stays as it is.
void Analyse_Closing_Steps(AnalyseContext& ctx);

// ---- helpers of the blocks -----------------------------------------------------------
// The source language: Direction ends in "E" for Finnish, "S" for English
// (either case). Inline: every block asks, many times a word.
inline bool Finnish_Source() {
    return !Direction.empty() && (Direction.back() == U'E' || Direction.back() == U'e');
}
inline bool English_Source() {
    return !Direction.empty() && (Direction.back() == U'S' || Direction.back() == U's');
}

// token == UCase(word), without making the upper-case copy.
bool Equals_Upper_Of(TextView token, TextView word);

// The separator after a word that gives it its closing bracket: ") ", or
// the bracket before the marks the separator holds (").", "), ").
inline Text Bracket_Before_Separator(const Text& separator) {
    return Trim(separator).empty() ? Text(U") ") : U")" + separator;
}

// The word has been found: LookupFound above 0.
inline bool Found() {
    return LookupFound > 0;
}

// Appends `text` as the current word's translation with class `word_class`.
void Emit(TextView text, long word_class);
// Takes back a hit that is not wanted: its text stays beyond TargetIndex
// until the next hit overwrites it.
void Undo_Hit();
// Look_Up_Word with a cut and an ending, tried only while nothing is found;
// a hit whose class differs from `wanted` (when not 0) is taken back. True
// when the word is found.
bool Look_Up_Wanted(long cut, TextView ending, long wanted);

// Looks the word up with the next word as one dictionary entry ("word next").
// On a hit the next word is taken into the word (SourceIndex + 2); on a miss
// LookupWord keeps the joined text until the caller puts its word back.
bool Found_With_Next_Word();

// The last `n` characters of `word` are one of the blank-framed `list`:
// Ends_In under the name the analysis rules read it by.
inline bool Last_Letters_In(TextView word, long n, RuleList list) {
    return Ends_In(word, n, list);
}
// The last two letters of a word of two letters or more are "aa", "aä" or
// "ää".
bool Ends_In_Long_A(TextView word);
// The character at `pos` is unchanged by upper-casing: a capital, a digit, a
// sign, or no character at all.
// Inline: the acronym and first-analysis blocks ask it of every word.
inline bool Unchanged_By_Upper(TextView s, long pos) {
    const Char c = Char_At(s, pos);
    return UCase_Char(c) == c;
}

// The word holds a hyphen: one search for the character.
inline bool Has_Hyphen(TextView word) {
    return Holds_Char(word, U'-');
}

// A skip or a join has moved the cursor past the sentence's last word:
// nothing is left to analyse, only the closing steps run.
inline bool Past_Last_Word() {
    return S(0).empty();
}

// W and SW taken again from the token.
void Rederive_Word();
// The same, and the saved word, StartsWithCapital and RuleFired start afresh.
void Rederive_Word_Fully(AnalyseContext& ctx);

}  // namespace quorva
