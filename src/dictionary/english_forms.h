// The English word forms of the last target word: -ing form, simple past and
// past participle, plural and third person singular. The three makers are
// declared with the lookup (dictionary/lookup.h); this header holds the
// working state they share between their rule blocks and the blocks
// themselves, which only the makers call.
#pragma once

#include <algorithm>

#include "dictionary/lookup.h"
#include "runtime/fast_find.h"
#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// ---- working state of one plural call ---------------------------------------
// 1 when "both", "many", "few" or "several" stands two slots back; set by the
// entry steps of every call.
extern long QuantifierBefore;
// 1 when the word two slots back is a number; set by the hyphenless-word rules.
extern long NumberBefore;
// The words after the first word of a verb phrase, which keep their place
// behind the ending ("look after" becomes "looks after").
extern Text PluralTailText;

// ---- the tables of the auxiliary scan --------------------------------------------
// Forms of "be" and the perfect auxiliaries that replace them, aligned by
// position: the counterpart of "*am*" starts where "*am*" starts.
extern const Text BeForms;
extern const Text HaveForms;
// The counterpart of `be_form` in HaveForms, or "" when the form is not in
// BeForms.
Text Have_Form_Of(TextView be_form);

// Replaces `ending` where it ends a word (no letter or digit follows), so a
// suffix rewrite ("salesperson" to "salespersons") leaves "personal" alone.
Text Replace_Word_Ending(TextView text, TextView ending, TextView with);

// ---- letter tests the makers share -------------------------------------------
inline const Text kVowels = U"aeiou";

// Upper-casing the first character leaves it unchanged: the text is empty or
// does not begin with a lower-case letter.
inline bool Not_Lower_Case(TextView s) {
    return s.empty() || Is_Capitalised(s);
}

inline bool Begins_With_Digit(TextView s) {
    return Is_Digit(Char_At(s, 1));
}

// Whether `letter` (one character, or "" for a letter before the word's
// start or past its end) is one of `set`. An absent letter counts as found in
// every set.
inline bool One_Of(TextView set, TextView letter) {
    if (letter.empty()) return true;
    return letter.size() == 1 ? set.find(letter[0]) != TextView::npos : set.find(letter) != TextView::npos;
}

// The code of the last completed word as Last_Code reads it (the last two
// characters of ClassCodes, all of a shorter trail), without the copy.
inline TextView Last_Code_Of_Trail() {
    const TextView codes = ClassCodes;
    return codes.substr(codes.size() - std::min<size_t>(2, codes.size()));
}

// ---- comparisons without the joined or lower-case copy ----------------------
// The plural rules ask them of every word: each answers as the comparison
// of the made texts it stands for, letter for letter.

// word == head + ending.
inline bool Is_Joined(TextView word, TextView head, TextView ending) {
    return word.size() == head.size() + ending.size() && word.substr(0, head.size()) == head &&
           word.substr(head.size()) == ending;
}
// LCase(word) == head + ending (`ending` in lower case; `head` as it stands).
inline bool Lower_Is_Joined(TextView word, TextView head, TextView ending) {
    return word.size() == head.size() + ending.size() && Lower_Is(word.substr(0, head.size()), head) &&
           Lower_Is(word.substr(head.size()), ending);
}
// LCase(word) == LCase(head) + ending (`ending` in lower case).
inline bool Same_Lower_Joined(TextView word, TextView head, TextView ending) {
    return word.size() == head.size() + ending.size() && Same_Lower(word.substr(0, head.size()), head) &&
           Lower_Is(word.substr(head.size()), ending);
}

// ---- rule blocks ---------------------------------------------------------------------
// Each returns true when it completed the word, which ends the maker.

// The final stage of the past form: the irregular past of the phrase's first
// word from IrregularVerbs, or its regular "ed" form.
void Make_Regular_Or_Irregular_Past();

// The plural rules for a source word written without "-".
bool Plural_Hyphenless_Word_Rules();
// The rules that close the plural's exceptions before the general endings.
bool Plural_Closing_Rules();
// The general endings: "es", "ies", "en", "ves", "eet" or "s".
void Plural_Ending_Rules();

}  // namespace quorva
