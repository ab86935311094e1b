// The rest of the rule vocabulary, beside the slot notation of slots.h: the
// tests and effects that rules of every stage write over and over, named as
// the rules say them, so that a rule reads as its test and its effect.
//
//   if (CodesEnd(U"01") && WordClass == 3 && Tense == 1 && PendingWord.empty()) {
//       Make_Past_Form();
//       return Complete(U"03");                 // a completing rule
//   }
//   if (Fired(Apply_Verb_Group_Rules)) return true;   // a delegating rule
//   Merge_Back(2, T(-2) + U" " + T(0));         // a merging rule
//   Consume(2);                                 // a consuming rule
#pragma once

#include "runtime/fast_find.h"
#include "runtime/rule_list.h"
#include "sentence/slots.h"

namespace quorva {

// ---- codes --------------------------------------------------------------------------
// The whole trail equals `codes`. Asked for many times a word: inline.
inline bool Codes_Is(TextArg codes) {
    return ClassCodes.size() == codes.size() && Same_Chars(ClassCodes.data(), codes.data(), codes.size());
}
// The trail loses its last n characters (n = 2 for one code).
void Drop_Code_Chars(long n);
// Appends the current word's code and reports the word complete: the usual
// last step of a completing rule, `return Complete(U"03");`.
bool Complete(TextArg code);
// The first slot whose code is `codes`, searched on the grid only, 0 when none;
// used for the negation "78" and the auxiliary "95" that a rule acts on.
inline long First_Code_Pos(TextArg codes) {
    return Find_Code(codes);
}
// The last code read as a number (its leading digits; 0 for none).
long Last_Code_Value();

// ---- genitive marks --------------------------------------------------------------
// The genitive mark of the target slot TargetIndex + k (safe outside).
inline long& Gen(long k = 0) {
    return GenitiveFlags[TargetIndex + k];
}

// ---- slot moves -------------------------------------------------------------------
// Writes `text` into T[-n] and steps TargetIndex back by n, so the joined slot
// becomes T[0].
void Merge_Back(long n, const Text& text);
// Takes the next n source slots into the current word (SourceIndex += n).
void Consume(long n);
// Adds a separator slot holding one blank and then `word` as a slot of its own.
void Split_Off(TextArg word);

// ---- delegation ---------------------------------------------------------------------
// Calls a rule routine with RuleFired and reports whether it completed the word.
bool Fired(void (*routine)(long& handled));

// ---- word tests ------------------------------------------------------------------------
// Upper-casing the first character leaves it unchanged: a capital, a digit, a
// sign, and the empty text pass.
inline bool Capital_Proof(TextView s) {
    return s.empty() || UCase_Char(s[0]) == s[0];
}
// Lower-casing the first character leaves it unchanged.
inline bool Lower_Proof(TextView s) {
    return s.empty() || LCase_Char(s[0]) == s[0];
}
// The last n characters of `word` (all of it when shorter) are a word of the
// blank-framed `list` (" nsa nsä ", " lla llä "); an empty tail is in no
// list. A literal list first turns away, by the letter sets worked out when
// the program is compiled, a tail that no entry ends and starts like; most
// words tested end there, before any search of the list.
inline bool Ends_In(TextView word, long n, RuleList list) {
    if (n <= 0 || word.empty()) return false;
    const size_t kept = static_cast<size_t>(n);
    if (kept < word.size()) word = word.substr(word.size() - kept);
    return list.May_Hold_Framed(word) && Find_Framed(list.view, word, U' ');
}
// `part` occurs in `text` as a bare substring; the empty text occurs anywhere.
bool Occurs(TextArg part, TextArg text);
// The last character of `s` is a digit 0-9. The empty text does not end in a
// digit.
inline bool Ends_In_Digit(TextView s) {
    return !s.empty() && Is_Digit(s.back());
}
// The numeric value that the text begins with (0 when none).
double Number_Of(TextView s);
// The numeric value of a token: the decimal number it begins with, 0 when it
// begins with none or is a code such as "&Hello".
double Numeric_Value(TextView s);
// The part before the first blank, or "" when there is no blank.
Text First_Word(TextView s);

// ---- word rewrites ---------------------------------------------------------------------
// Replace `from` by `to` only where the text begins / ends with it.
void Replace_Leading(Text& s, TextArg from, TextArg to);
void Replace_Final(Text& s, TextArg from, TextArg to);
void Remove_Leading(Text& s, TextArg part);
void Remove_Final(Text& s, TextArg part);
// Every occurrence, case-sensitive, in place.
void Replace_All(Text& s, TextArg from, TextArg to);
void Remove_All(Text& s, TextArg part);
// Upper-cases / lower-cases character p (1-based) of s; nothing when s is shorter.
void Upper_Char(Text& s, long p);
void LCase_Char(Text& s, long p);

// ---- look-ups ----------------------------------------------------------------------
// Takes back the last look-up's hit: LookupFound becomes 0 and TargetIndex
// steps back off the slot the hit filled (its text stays until overwritten).
void Take_Back_Hit();
// ---- long lists ------------------------------------------------------------------------
// " word " occurs in the blank-framed `list`, as InList tests it: the long
// lists tested on every word (the given names, the postpositions) answer from
// an index of their words.
inline bool In_Long_List(TextView word, const ListText& list) {
    return InList(word, list);
}

}  // namespace quorva
