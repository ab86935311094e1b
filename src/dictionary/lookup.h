// The dictionary routines: loading the index files, the word lookup with its
// index block, the entry readers, the English base-form lookups, the
// multi-word lookups, the article choice and the English word forms.
//
// They work on the shared sentence state (driver/sentence_state.h) and leave
// their results in the lookup state (dictionary/lookup_state.h).
#pragma once

#include "runtime/text.h"
#include "sentence/lookup_state.h"

namespace quorva {

// The channel of the entry file of the target language ("English.wds" or
// "finnish.wds"): opened by the translation run and by the dictionary window,
// read (never opened or closed) by every lookup.
inline constexpr int kEntryChannel = 47;

// ---- loading -------------------------------------------------------------
// Reads "Finnish.db" and then "English.db" from the program's folder into the
// buckets and key directories, showing progress on the main window's loading
// notices. A missing file leaves that language's index empty.
void Load_Dictionaries();

// ---- the word lookup -------------------------------------------------------
// Brings the index block of the word's key into IndexBlock(1). Removes a
// leading control character and trims `word` in the caller's variable.
void Load_Index_Block(Text& word);
void Load_Index_Block(TextView word);  // for a word the caller does not keep

// Looks up LookupWord without its last `cut` characters followed by `ending`
// (user database, then the dictionary of the direction); on a hit appends the
// translation to TargetWords and sets WordClass and the flags. An ending "0"
// means none and is set to "" in the caller's variable; with an English
// target the ending's vowels are harmonised in place.
void Look_Up_Word(long cut, Text& ending);
// The same for a literal ending (nothing is written back).
void Look_Up_Word(long cut = 0, TextView ending = U"");
// The user's own database of the run holds `word` as a source word.
bool In_User_Database(TextView word);
// English source: the line of `word`'s other spelling in `block` (Find_Headword_Line),
// the British endings as the dictionary spells them ("-ise" as "-ize",
// centre: center, colour: color, ...); 0 when it has none or it is no
// headword there.
long Find_British_Spelling_Line(const Text& block, TextView word);
// The noun preference that a lookup takes from the context before it
// searches (English to Finnish: after "to" as a preposition still to become
// a case ending, none; after a word in "'s" or "'", a noun), the same for
// every lookup of the same word.
void Take_Noun_Preference_From_Context();

// ---- entry readers -----------------------------------------------------------
// Reads the entry of a one-group index line (wanted = ":d", list = EntryList)
// and appends it as the next target word.
void Read_Single_Entry(Text& wanted, Text& list);
// Reads the entry at the first position of EntryList into `line`; sets the
// first character of `mark` to "0".
void Read_DicEntry(Text& line, Text& mark);
void Read_DicEntry(Text& line, TextView mark);

// ---- English inflected forms ---------------------------------------------------
// Finds an -ing form, a plural or a past form of LookupWord through its base
// form and reads the group of class `wanted` (":1", ":3", ":5"); the plural
// rule may change `wanted` to ":1". cut and ending select the bucket searched.
void Find_English_Base_Form(Text& wanted, long cut, TextView ending);
void Find_English_Base_Form(TextView wanted, long cut = 0, TextView ending = U"");
// Looks up an English word in "ed" as a verb form; LookupFound > 0 when it
// was accepted.
void Look_Up_English_Word();

// The next word of the sentence is a headword whose line reads first as a
// noun (mies, yritys; English to Finnish also the singular of a plural in
// -s: track, employees). The index block of the current word is put back,
// so a lookup goes on as before.
bool Next_Word_Is_Noun_Headword();

// The proper name that the Finnish index gives the headword `stem` (lower
// case), read from its name group ("suome", the case stem of "Suomi":
// Finland); empty when its line has no name group. The index block of the
// current stem is put back, as above.
Text Finnish_Name_Reading(TextView stem);

// ---- multi-word lookups --------------------------------------------------------
// `result` is the caller's RuleFired.
void Look_Up_Phrase(long& result);
void Look_Up_Longest_Phrase(long& result);
// English to Finnish: the current word begins no phrase of the dictionary
// because it opens the clause of a question that the question rules build
// ("Do you know": Tiedätkö, "Will I see you": Näenkö sinut).
bool Opens_English_Question_Clause();
// A set phrase of the dictionary that is no verb ("see you": nähdään) just
// found right after a subject pronoun, where its first word is the verb:
// its hit is taken back (true) and the word read on its own.
bool Drop_Set_Phrase_After_Subject();
void Look_Up_Word_Sequence(long& result);
// The word-sequence lookup of a Finnish word (LookupWord, the lower case of
// S(0)) would miss its first key without a probe and leave nothing but the
// values of that miss: a word of Finnish-to-English text, three characters or
// more, with no blank, line mark, apostrophe or article mark in it or in the
// next word (two characters or more, no article, not "men"), with no user
// database, no preposition to become a case ending before it, none of the
// function words that the sequence passes through, that starts no phrase of
// its block, and whose key with the next word no longer headword goes on
// from. Then those values are made here and true is returned; false leaves
// nothing that the sequence does not make again (the word's block, which it
// selects first, and the key, which it makes in LookupStem). The analysis
// asks it before the sequence, which then need not be made.
bool Sequence_Starts_Nowhere();

// ---- English article -------------------------------------------------------
// Chooses "the", "a", "an", "" or " " for `word` (normally the current target
// word) in the Finnish-to-English direction.
void Get_Article(const Text& word, Text& article);
// A Finnish superlative in -in (pisin, kaunein) whose English is a
// superlative too (longest, most beautiful, best): it takes "the". Both must
// say so: "honest" ends in -est, "sisin" is no adjective's degree here.
bool Is_Superlative_Slot(TextView finnish, TextView english);

// ---- English word forms of the last target word (english_*.cpp) -------------------
void Make_Ing_Form();
void Make_Past_Form();
void Make_Plural_Form();

}  // namespace quorva
