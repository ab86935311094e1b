// "kello" or "klo" with the time after it: one English time phrase in one
// slot ("at 12.30", "up to 14:00", "starting at 8.30", "about 05:00",
// "at five o clock"), and the time words consumed.
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/special_words.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Time_Slot(TextView text, long word_class) {
    Append_Slot(text);
    LookupFound = 1;
    WordClass = word_class;
    return true;
}

// "12.30", "14:00", "5": a time written with digits.
bool Looks_Like_Clock_Time(TextView n) {
    return (Contains(n, U":") || Contains(n, U".") || Len(n) < 3) && Is_Digit(Char_At(n, 1));
}

// "14:een", "17:tä": an hour with a case ending that the rules after the
// first one turn into English; as a plain time it would reach the output in
// its Finnish form.
bool Hour_With_Case_Ending(TextView n) {
    return Ends_With(n, U":een") || Ends_With(n, U":ta") || Ends_With(n, U":tä");
}

bool Clock_Time_Rules() {
    const Text n = S(2);
    const bool clock_word = LookupWord == U"kello"sv || LookupWord == U"klo"sv;

    if (clock_word && Looks_Like_Clock_Time(n) && !Hour_With_Case_Ending(n)) {
        if (InList(S(4), U" asti saakka ")) {
            SourceIndex += 4;
            return Time_Slot(U"up to " + n, 8);
        }
        SourceIndex += 2;
        Text phrase = U"at ";
        if (S(2) == U"alkaen"sv) {
            phrase = U"starting at ";
            SourceIndex += 2;
        }
        return Time_Slot(phrase + n, 8);
    }

    // A whole hour: "5" becomes "05:00"; a genitive ":n" marks the slot.
    if (clock_word && Val(n) > 0 && !Ends_With(n, U":ta") && !Ends_With(n, U":tä")) {
        SourceIndex += 2;
        LookupWord = LCase(n);
        Text time = LookupWord;
        if (Ends_With(time, U":n")) {
            time = Left(time, Len(time) - 2);
            GenitiveFlags[TargetIndex + 1] = 1;
        }
        if (Len(time) == 1) time = U"0" + time;
        if (Len(time) < 4) time += U":00";
        for (const char32_t* about : {U"aikoihin", U"aikaan"}) {
            if (S(2) != about) continue;
            time = U"about " + time;
            SourceIndex += 2;
        }
        Time_Slot(time, 9);
        if (Ends_With(T(0), U":een")) T(0) = U"to " + Left(time, Len(time) - 4) + U":00";
        return true;
    }

    // "kello N:een": up to the hour.
    if (LookupWord == U"kello"sv && Ends_With(n, U":een")) {
        Text hour = Left(n, Len(n) - 4);
        if (Len(hour) < 2) hour = U"0" + hour;
        if (Len(hour) == 2) hour += U":00";
        SourceIndex += 2;
        Time_Slot(U"to " + hour, 8);
        if (S(2) == U"saakka"sv) SourceIndex += 2;
        return true;
    }

    if (S(0) == U"kello"sv && (Char_At(n, 3) == U'.' || Char_At(n, 3) == U':') && !Hour_With_Case_Ending(n)) {
        Time_Slot(U"at " + n, 8);
        SourceIndex += 2;
        if (S(2) == U"alkaen"sv) {
            T(0) = U"starting " + T(0);
            SourceIndex += 2;
        }
        return true;
    }

    // An hour written as a word in the ablative ("viideltä"): its
    // translation as the analysis gives it, "at five o clock".
    if (LookupWord == U"kello"sv && InList(Right(n, 3), U" lta ltä ")) {
        LookupWord = LCase(n);
        LookupFound = 0;
        if (Contains(LookupWord, U"-")) Translate_Finnish_Hyphen_Word();
        if (LookupFound == 0) Fi_Analyse_Stage_1();
        if (LookupFound > 0) {
            T(0) = U"at " + T(0) + U" o clock";
            SourceIndex += 2;
            LookupFound = 1;
            PendingWord.clear();
            WordClass = 8;
            return true;
        }
        LookupWord = LCase(S(0));
    }

    // "kello 17:tä": the hour on the twelve-hour clock. Noon and the hours
    // after it are "pm".
    if (LookupWord == U"kello"sv && InList(Right(n, 3), U" :ta :tä ")) {
        double hour = Val(Left(n, Len(n) - 3));
        Text suffix = U"am";
        if (hour >= 12) suffix = U"pm";
        if (hour > 12) hour -= 12;
        SourceIndex += 2;
        return Time_Slot(CStr(hour) + suffix, 8);
    }
    return false;
}

}  // namespace

void Translate_Time() {
    Clock_Time_Rules();
}

}  // namespace quorva
