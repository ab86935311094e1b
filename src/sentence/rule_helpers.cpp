/*
 * Carries out the small steps that rules share, working directly on the current word's globals:
 * the code trail, the slot indexes, RuleFired and the look-up result. The text helpers change only
 * the string they are given.
 */
#include "sentence/rule_helpers.h"

#include <algorithm>

namespace quorva {

void Drop_Code_Chars(long n) {
    // With "0103" and n = 2 the trail keeps "01". A larger n than the trail is long empties it,
    // since a negative length would turn into a huge size.
    long keep = Len(ClassCodes) - n;
    ClassCodes.resize(static_cast<size_t>(keep > 0 ? keep : 0));
}

bool Complete(TextArg code) {
    Append_Code(code);
    return true;
}

long Last_Code_Value() {
    return static_cast<long>(Val(Last_Code()));
}

void Merge_Back(long n, const Text& text) {
    // Written before the index moves, because T counts from TargetIndex: at 7 with n = 2, slot 5
    // takes the text and TargetIndex becomes 5.
    T(-n) = text;
    TargetIndex -= n;
}

void Consume(long n) {
    SourceIndex += n;
}

void Split_Off(TextArg word) {
    Add_Target_Slot(U" ");
    Add_Target_Slot(word);
}

bool Fired(void (*routine)(long& handled)) {
    // RuleFired is not cleared first, so a routine that leaves it alone reports the value it
    // already had.
    routine(RuleFired);
    return RuleFired > 0;
}

bool Occurs(TextArg part, TextArg text) {
    return Find_Text(text, part) != TextView::npos;
}

double Number_Of(TextView s) {
    return Val(s);
}

Text First_Word(TextView s) {
    size_t p = Find_Char(s, U' ');
    return p == TextView::npos ? Text() : Text(s.substr(0, p));
}

void Replace_Leading(Text& s, TextArg from, TextArg to) {
    if (!from.empty() && Starts_With(s, from)) s = Text(to) + s.substr(from.size());
}

void Replace_Final(Text& s, TextArg from, TextArg to) {
    if (!from.empty() && Ends_With(s, from)) s = s.substr(0, s.size() - from.size()) + Text(to);
}

void Remove_Leading(Text& s, TextArg part) {
    Replace_Leading(s, part, U"");
}

void Remove_Final(Text& s, TextArg part) {
    Replace_Final(s, part, U"");
}

void Upper_Char(Text& s, long p) {
    if (p >= 1 && p <= Len(s)) s[static_cast<size_t>(p - 1)] = UCase_Char(s[static_cast<size_t>(p - 1)]);
}

void LCase_Char(Text& s, long p) {
    if (p >= 1 && p <= Len(s)) s[static_cast<size_t>(p - 1)] = LCase_Char(s[static_cast<size_t>(p - 1)]);
}

double Numeric_Value(TextView s) {
    // Only a decimal number counts: a token such as "&Hello" is a word.
    const size_t first = s.find_first_not_of(U' ');
    if (first == TextView::npos) return 0;
    const TextView t = s.substr(first);
    if (t.front() == U'&') return 0;
    return Val(t);
}

void Replace_All(Text& s, TextArg from, TextArg to) {
    Replace_In_Place(s, from, to);
}

void Remove_All(Text& s, TextArg part) {
    Replace_In_Place(s, part, U"");
}

void Take_Back_Hit() {
    LookupFound = 0;
    // Steps back unconditionally, so call it only after a hit that filled a slot.
    TargetIndex -= 1;
}

}  // namespace quorva
