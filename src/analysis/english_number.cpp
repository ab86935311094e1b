// An English word that begins with a number, written into Finnish without the
// dictionary: a plain number is copied, a clock time with "am" or "pm" is
// "kello" and the hour on the 24-hour clock, an ordinal is the number and
// "päivä", an age is the number and "-vuotias".
#include "analysis/english_hyphen_word.h"
#include "enfi/shared/clock_hour.h"
#include "enfi/shared/english_source_words.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

double English_Leading_Number(TextView word) {
    size_t i = 0;
    while (i < word.size() && word[i] == U' ')
        ++i;
    Text number;
    if (i < word.size() && (word[i] == U'-' || word[i] == U'+')) number += word[i++];
    bool digits = false;
    bool point = false;
    for (; i < word.size(); ++i) {
        Char c = word[i];
        if (Is_Digit(c)) {
            digits = true;
        } else if (c == U'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
    }
    return digits ? Val(number) : 0;
}

namespace {

// A time of day as written ("5", "10.30", "10:30"), read from the start of
// `text` after an optional dash: the hour and the minutes as written.
struct ClockTime {
    long Hour = 0;
    Text Minutes;
};

ClockTime Read_Clock_Time(TextView text) {
    ClockTime time;
    size_t i = 0;
    while (i < text.size() && (text[i] == U' ' || text[i] == U'-' || text[i] == U'+'))
        ++i;
    for (; i < text.size() && Is_Digit(text[i]); ++i)
        time.Hour = time.Hour * 10 + static_cast<long>(text[i] - U'0');
    if (i + 1 < text.size() && (text[i] == U'.' || text[i] == U':') && Is_Digit(text[i + 1]))
        for (++i; i < text.size() && Is_Digit(text[i]); ++i)
            time.Minutes += text[i];
    return time;
}

// The hour on the 24-hour clock: 12 pm is noon, 12 am midnight.
long Hour_Of_Day(long hour, bool pm) {
    if (hour == 12) return pm ? 12 : 0;
    return pm ? hour + 12 : hour;
}

Text Clock_Text(long hour, const Text& minutes) {
    return minutes.empty() ? CStr(hour) : CStr(hour) + U"." + minutes;
}

// "kello" and the time of `text` on the 24-hour clock. A range ("9-5pm",
// "1-3pm") gives both ends: its first hour takes the afternoon only when it
// is earlier in the day's twelve hours than the last.
Text Finnish_Clock_Time(TextView text, bool pm) {
    Text body(text);
    long dash = InStrRev(body, U"-");
    if (dash > 1 && Is_Digit(Char_At(body, dash + 1)) && Is_Digit(Char_At(body, dash - 1))) {
        ClockTime first = Read_Clock_Time(Left(body, dash - 1));
        ClockTime last = Read_Clock_Time(Mid(body, dash + 1));
        bool first_pm = pm && (first.Hour == 12 || (first.Hour < last.Hour && last.Hour != 12));
        long start = Hour_Of_Day(first.Hour, first_pm);
        return U"kello " + Clock_Text(start, first.Minutes) + U"-" +
               Clock_Text(Hour_Of_Day(last.Hour, pm), last.Minutes);
    }
    ClockTime time = Read_Clock_Time(body);
    return U"kello " + Clock_Text(Hour_Of_Day(time.Hour, pm), time.Minutes);
}

// A clock time written after the word before it: "at" has no place before
// "kello" and is emptied, its code marked "99".
void Drop_At_Before_Clock_Time() {
    if (TargetIndex > 1 && T(-1) == U"at"sv) {
        T(-1).clear();
        Set_Code_At(TargetIndex - 1, U"99");
    }
}

// The word written, its separator after it and its code: the next word is
// current.
void Write_And_Step_On(const Text& finnish, TextView code, long step) {
    Add_Target_Slot(finnish);
    Add_Target_Slot(S(1));
    Append_Code(code);
    SourceIndex += step;
    LookupWord = LCase(S(0));
}

// The last two letters of the word follow a digit.
bool Ends_After_Digit(const Text& word, TextView list) {
    long n = Len(word);
    return n > 2 && Is_Digit(Char_At(word, n - 2)) && InList(Right(word, 2), list);
}

// Words before a number that make "10:30" a time of day.
constexpr RuleList kClockWordsBefore = U" at from until till by before after around since past to - ";

// All digits, or digit groups of three after a first group of one to three
// joined by `mark`.
bool Digit_Groups(const Text& word, Char mark) {
    const long first = InStr(word, Text(1, mark));
    if (first < 2 || first > 4) return false;
    long run = 0;
    for (long i = 1; i <= Len(word); ++i) {
        const Char c = word[i - 1];
        if (c == mark) {
            if (i > first && run != 3) return false;
            run = 0;
        } else if (Is_Digit(c)) {
            ++run;
        } else {
            return false;
        }
    }
    return run == 3;
}

}  // namespace

Text Finnish_Number_Text(const Text& word, const Text& before, const Text& after) {
    if (Is_O_Clock(after) && Clock_Hour_Of(word) > 0) return U"kello " + word;
    if (InList(after, U" pm am ")) {
        ClockTime time = Read_Clock_Time(Replace(word, U":", U"."));
        if (time.Hour >= 1 && time.Hour <= 12)
            return U"kello " + Clock_Text(Hour_Of_Day(time.Hour, after == U"pm"), time.Minutes);
    }
    if (Digit_Groups(word, U',')) return Replace(word, U",", U"");
    // Digit groups of three joined by points are thousands too ("20.000",
    // which reaches the rules as "20:000").
    if (Digit_Groups(word, U':') && !InList(before, kClockWordsBefore)) return Replace(word, U":", U"");
    const long colon = InStr(word, U":");
    if (colon > 1 && colon < Len(word) && InStr(colon + 1, word, U":") == 0) {
        const Text whole = Left(word, colon - 1);
        const Text fraction = Mid(word, colon + 1);
        bool digits = true;
        for (Char c : whole + fraction)
            digits = digits && Is_Digit(c);
        if (!digits) return word;
        const bool clock = Len(fraction) == 2 && Val(whole) <= 24 && Val(fraction) < 60 &&
                           InList(before, kClockWordsBefore) &&
                           !InList(after, U" million billion percent per % times ");
        if (clock && before == U"at") return U"kello " + whole + U"." + fraction;
        return whole + (clock ? U"." : U",") + fraction;
    }
    return word;
}

void Translate_English_Number() {
    const Text word = LookupWord;

    // A number, a range or a year span is copied: "1990-91"; a clock time
    // before "am" or "pm" is left to the rule below.
    Text trimmed = Trim(word);
    if (!trimmed.empty() && Is_Digit(trimmed.front()) && Is_Digit(trimmed.back()) &&
        !(S(1) == U" "sv && In_List_Lower(S(2), U" pm am "))) {
        Add_Target_Slot(Finnish_Number_Text(word, LCase(S(-2)), LCase(S(2))));
        WordClass = 2;
        LookupFound = 1;
        return;
    }

    // A clock time with "am" or "pm" after its digits.
    if (Ends_After_Digit(word, U" pm am ")) {
        Drop_At_Before_Clock_Time();
        Write_And_Step_On(Finnish_Clock_Time(Left(word, Len(word) - 2), Right(word, 2) == U"pm"sv), U"01", 2);
        return;
    }
    // "am" or "pm" as the next word.
    if (In_List_Lower(S(2), U" pm am ")) {
        Drop_At_Before_Clock_Time();
        Write_And_Step_On(Finnish_Clock_Time(word, Lower_Is(S(2), U"pm")), U"01", 4);
        return;
    }

    // An ordinal is a day of the month, written with the Finnish ordinal's
    // full stop; "of" after it is written through.
    if (Ends_After_Digit(word, U" st nd rd th ")) {
        Write_And_Step_On(Left(word, Len(word) - 2) + U". päivä", U"01", 2);
        if (LookupWord == U"of"sv) Write_And_Step_On(U"of", U"91", 2);
        return;
    }

    if (Ends_With(word, U"-year-old") || Ends_With(word, U"-year-olds")) {
        if (Ends_With(word, U"-year-olds")) Plural = 1;
        Add_Target_Slot(Left(word, InStr(word, U"-") - 1) + U"-vuotias");
        WordClass = 1;
        LookupFound = 1;
    }
}

}  // namespace quorva
