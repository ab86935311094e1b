// Hyphenated English words, fourth block of rules: two numbers joined by a
// hyphen, floors ("5th-floor"), the word with its first hyphen read as a
// blank, the word translated element by element, and a number with a word
// after it ("64-bit", "5-star").
#include "analysis/english_hyphen_word.h"
#include "dictionary/lookup.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// An ordinal ending after a digit ("5th", "2nd").
void Drop_Ordinal_Ending(Text& number) {
    long n = Len(number);
    if (n > 2 && Is_Digit(Char_At(number, n - 2)) &&
        (Ends_With(number, U"st") || Ends_With(number, U"nd") || Ends_With(number, U"rd") ||
         Ends_With(number, U"th")))
        number = Left(number, n - 2);
}

// Every element of the word translated, joined by hyphens in one slot. On
// a miss `stop` is the position in the whole word of the hyphen after the
// element that was not found.
bool Element_Loop(const HyphenWord& h, long& stop) {
    const Text loop_text = h.KeptWord + U"-";
    Text collected;
    bool every_element_found = false;
    LookupWord = loop_text;
    stop = 0;
    for (;;) {
        every_element_found = false;
        long p = InStr(LookupWord, U"-");
        if (p == 0) break;
        stop = Len(loop_text) - Len(LookupWord) + p;
        Text rest = Mid(LookupWord, p + 1);
        LookupWord = Left(LookupWord, p - 1);
        if (LookupWord == U"us"sv) {
            Add_Target_Slot(U"US");
            WordClass = 2;
            LookupFound = 1;
        }
        if (LookupFound == 0) Look_Up_Word(0, U"");
        if (LookupFound == 0) break;
        every_element_found = true;
        collected += T(0) + U"-";
        TargetIndex -= 1;
        LookupFound = 0;
        LookupWord = rest;
        if (Trim(LookupWord).empty()) break;
    }
    if (every_element_found) {
        Add_Target_Slot(Left(collected, Len(collected) - 1));
        LookupFound = 1;
        return true;
    }
    LookupWord = h.KeptWord;
    return false;
}

}  // namespace

bool Hyphen_Numbers_Floors_And_Elements(HyphenWord& h) {
    // Two numbers joined by a hyphen stay as they are: "1990-91".
    long p = InStr(LookupWord, U"-");
    if (p > 0 && English_Leading_Number(Left(LookupWord, p - 1)) != 0 &&
        English_Leading_Number(Mid(LookupWord, p + 1)) != 0) {
        Add_Target_Slot(LookupWord);
        LookupFound = 1;
        WordClass = 1;
        return true;
    }

    // "5th-floor" is "5 kerros".
    h.KeptWord = LookupWord;
    if (Ends_With(LookupWord, U"-floor") &&
        English_Leading_Number(Left(LookupWord, Len(LookupWord) - 6)) != 0) {
        Text number = Left(LookupWord, Len(LookupWord) - 6);
        Drop_Ordinal_Ending(number);
        Add_Target_Slot(number + U" kerros");
        LookupFound = 1;
        WordClass = 1;
        return true;
    }

    // The word whole, and with its first hyphen as a blank.
    p = InStr(LookupWord, U"-");
    Look_Up_Word(0, U"");
    if (LookupFound > 0) return true;
    if (p > 0) {
        Mid_Set(LookupWord, p, 1, U" ");
        Look_Up_Word(0, U"");
        if (LookupFound > 0) return true;
    }

    long stop = 0;
    if (Element_Loop(h, stop)) return true;

    // The number in front and the word after the element the loop missed.
    const Text front = Left(h.KeptWord, stop - 1);
    const Text back = Mid(h.KeptWord, stop + 1);
    if (English_Leading_Number(front) == 0) return false;
    if (back == U"bit"sv) {
        Add_Target_Slot(h.KeptWord);
        WordClass = 2;
        LookupFound = 1;
        return true;
    }
    Add_Target_Slot(front);
    LookupWord = back;
    Hyphen_Full_Lookup();
    if (LookupFound > 0) {
        Join_Last_Two(U"-");
        S(0) = back;
        h.Written = back;
        return true;
    }
    // The number is given back and the token stays whole for the caller.
    TargetIndex -= 1;
    return true;
}

}  // namespace quorva
