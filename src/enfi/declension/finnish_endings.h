// The Finnish word forms of English-to-Finnish: for a Finnish word that a
// rule is about to inflect, how many final letters to cut and which endings
// to put in their place, and the vowel harmony of a suffix.
#pragma once

#include "runtime/safe_array.h"
#include "runtime/text.h"

namespace quorva {

// The ending table of the last Get_Finnish_Endings call, slots 0 to 10, every
// slot empty at the start of a call; slots 0 and 10 always stay empty. Form k
// of the word is the word less its last EndingCut letters, then slot k.
//   Mode 1 (nouns, adjectives, numerals, pronouns, names): 1 genitive
//   singular, 2 genitive plural, 3 nominative plural, 4 partitive plural,
//   5 singular stem, 6 plural stem, 7 partitive singular, 8 illative
//   singular, 9 illative plural (a caller takes slot k + Plural for the pairs
//   1/2, 5/6 and 8/9).
//   Mode 2 (verbs): 1 present stem, 2 past stem, 3 passive past participle,
//   4 and 5 active past participle singular and plural, 6 passive past,
//   7 conditional stem.
extern SafeArray<Text> FinnishEndings;
// The number of final letters that every ending replaces (0 at the start of
// a call). It can exceed the word's length; a caller then cannot build the
// form and leaves the word as it is.
extern long EndingCut;
// The last table is that of a nominative plural ("ohjeet", "Yhdysvallat"):
// every slot holds a plural form, and the word takes no ending of its own.
extern bool EndingsOfPlural;
// The last table is that of a word that takes no ending of its own
// ("viimeksi", "uudestaan", "paljon"): every slot gives the word as it is, and
// no possessive suffix goes on it either.
extern bool EndingsOfUninflectedWord;

// Fills FinnishEndings and EndingCut for `word` in `mode` (1 declension,
// 2 verb forms; any other mode stops after the early exits). The word may be
// rewritten ("joka" is declined as "jokainen"); at most exits the current
// target word TargetWords(TargetIndex) is given back the text it had on
// entry, so a caller that passed that very slot gets its text back. While the
// current target word is a word that takes no endings ("ja", "paljon" ...),
// every call leaves an empty table and a cut of 0, whatever word is passed.
void Get_Finnish_Endings(long mode, Text& word);
// The same for a word that the caller does not need back.
void Get_Finnish_Endings(long mode, const Text& word);
// The singular of a one-word Finnish nominative plural whose singular the
// dictionary holds as a headword ("ihmiset": ihminen, "portaat": porras);
// empty for any other word. The ending table of the last call is left as it
// was.
Text Singular_Of_Nominative_Plural(const Text& word);
// Tables once made are kept and given again for the same word in the same
// state while the word tables stay where start-up put them. Whoever puts
// other word tables in place in the same spot calls this.
void Forget_Finnish_Endings();

// Rewrites `suffix` into the vowel harmony of the word in TargetWords(index):
// front vowels (ä, ö, y) for a front-vowel word, back vowels otherwise. Mode 1
// for nouns and adjectives, 2 for verbs. FinnishEndings slots 1 to 9 are put
// back as they were; EndingCut keeps the value of the table computed here.
void Harmonise_Endings(long index, Text& suffix, long mode);

// After the paradigm lookup: where the `cut` letters that the paradigm
// replaces hold none of a, o, u, ä, ö and y, the endings take the harmony of
// `word` itself: kaapeli: kaapelia (the entry of "peli" is front), kritiikki:
// kritiikkiä (that of "musiikki" is back), a compound by its last part.
void Harmonise_Paradigm_To_Word(const Text& word, long cut);

// The last word of `text` is a compound whose last part is a noun of "e" and
// "i" alone ("koulupiiri", "moottoritie"): it takes front-vowel endings
// whatever its first part holds. Names are left to their own vowels.
bool Ends_In_Front_Last_Part(const Text& text);

// `before`, a word less its derivational ending ("etumerkil" of
// "etumerkillinen"), ends in a part of "e" and "i" alone after a noun of its
// own or the genitive of one ("etu", "maan"): the ending is front, whatever
// the first part holds (etumerkillistä, maantieteellistä).
bool Front_Last_Part_Of_Stem(const Text& before);

// The classes that the Finnish dictionary gives `word` (lower case) as a
// headword, one digit each in the order of its index line ("1", "13", "9");
// empty when the word is no headword or no dictionary is loaded.
Text Finnish_Headword_Classes(const Text& word);

// The last of a, o, u, ä, ö and y in the word (either case) is a back vowel;
// a word of "e" and "i" alone is front.
bool Last_Harmony_Vowel_Back(const Text& word);

// Form k of `word` by the current table: the word less its last EndingCut
// letters, then slot k. False, and `form` untouched, when the cut exceeds
// the word's length. A partitive plural (form 4 of a mode-1 table) asked of
// a target slot whose slot before ends in a count above one ("12", "kaksi",
// "kaksikymmentä") is the partitive singular, the form Finnish takes after a
// number: "12 vuotta", "kaksi lasta"; so is its nominative plural (form 3),
// for a counted subject. A text that holds the count and its noun already
// ("kaksi lasta") is its own form 3 and 4.
bool Finnish_Form(const Text& word, long k, Text& form);

// The stem that a possessive suffix takes on the word in the nominative, by
// the current table (mode 1); none for a word that takes no ending, nor for
// the current word where it is the English source word left as written in
// small letters ("headspace"), which no Finnish suffix fits: the strong stem of the illative singular where
// the table has one (äiti: äitini, koti: kotini, käsi: käteni), else form 5.
// The nominative plural takes the same stem ("minun äitini"), and a word the
// table declines as a nominative plural its own less "t" (silmälasinsa,
// kasvonsa), in the strong grade of its illative (vanhempansa). False, and
// `stem` untouched, when the cut exceeds the word's length.
bool Possessive_Stem(const Text& word, Text& stem);

// The illative that a word ending in a vowel makes by itself: the vowel
// lengthened and "n" (taloon, Ouluun); a word of one syllable ending in a
// long vowel or a diphthong takes "h", the vowel and "n" (tiehen, maahan,
// työhön); a longer word ending in a long vowel takes "seen" (vapaaseen).
Text Vowel_Illative(const Text& word);

// Declines `word` in place: fills the table for it in `mode`, then makes it
// form k (left as it is when the form cannot be built).
void Decline(Text& word, long mode, long k);

// `before` ends in a count above one: a number in digits (not an ordinal
// "17.") or a Finnish cardinal word, alone or compounded ("kaksikymmentä").
bool Ends_In_Count_Above_One(const Text& before);
// The same, or such a cardinal with a case ending ("kahden", "kolmessa").
bool Ends_In_Count_In_Any_Case(const Text& before);

}  // namespace quorva
