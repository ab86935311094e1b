// The rule list of Translate_English_Hyphen_Word, split into its blocks of
// rules, and the number reader that the hyphen rules and the English number
// rules share.
//
// Each block returns true when the procedure ends: with the word translated
// (LookupFound above 0, the translation in the last target slot) or given back
// to the caller untranslated.
#pragma once

#include "enfi/shared/english_source_words.h"
#include "runtime/text.h"

namespace quorva {

// The working values of one call; they live on the caller's stack, since the
// lookups yield to the window system.
struct HyphenWord {
    // LookupWord when the procedure was entered; "restore" puts it back.
    Text EntryWord;
    // "entinen ", "esi-", "us-" or "ei-" for a word in "ex-", "pre-", "us-" or
    // "non-".
    Text PrefixText;
    // The source token as the user wrote it. The rules read this copy, so a
    // rule that fails never leaves the sentence's token cut up.
    Text Written;
    // The whole word before the rule that tries it with the next word.
    Text PhraseWord;
    // The whole word before the number and element rules; the last rules
    // start again from it.
    Text KeptWord;
};

// A Finnish prefix ("esi", "anti", "huippu") written before a translated
// word as Finnish writes such a compound: as one word (esikriisi,
// huippuhieno), with a hyphen only where the word begins with the prefix's
// last vowel (anti-imperialismi) or is a name or a number (anti-Trump).
Text Finnish_Prefixed(TextView prefix, const Text& word);

// The prefix and suffix rules and the two-word split.
bool Hyphen_Prefix_And_Suffix_Rules(HyphenWord& h);
// "e-mail", the phrase with the next word, inflected forms, number-led words
// of age and time, "anti-", "ultra-", "inter-".
bool Hyphen_Following_Word_And_Prefix_Words(HyphenWord& h);
// "re-", "-minded", "-like", two-part compounds, listed prefixes and
// abbreviations in front.
bool Hyphen_Compounds_And_Listed_Prefixes(HyphenWord& h);
// Number pairs, floors, the hyphen read as a blank, the element loop, a number
// with a word.
bool Hyphen_Numbers_Floors_And_Elements(HyphenWord& h);
// The last resort: phrases, numbers and clock times, the word by its parts and
// segment by segment. Always ends.
void Hyphen_Word_By_Parts(HyphenWord& h);

// ---- shared by the blocks -----------------------------------------------------------
// LookupWord := text, then the plain lookup.
void Hyphen_Plain_Lookup(TextView text);
// The plain lookup of LookupWord and, when it misses, the affix analysis.
void Hyphen_Full_Lookup();
// A lookup's translation and the one before it become one target word
// (before & joint & last); TargetIndex steps back to it.
void Join_Last_Two(TextView joint);

}  // namespace quorva
