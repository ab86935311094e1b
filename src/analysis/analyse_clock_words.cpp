// "is being", clock times after the Finnish "kello", the half hours of
// "puoli", and the Finnish pronoun "ne".
#include "analysis/analyse_rules.h"
#include "analysis/time_words.h"
#include "enfi/shared/clock_hour.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "kello 9" is "at 09:00", "kello 11:een" is "to 11:00"; a following "aikaan"
// ("around") is dropped with them. Without `whole_hour_minutes` a whole hour
// stays as written ("klo 9": at 9).
void Translate_Kello_Time(bool whole_hour_minutes) {
    PendingWord = U"at";
    SourceIndex += 2;
    if (Ends_With(S(0), U":n")) {
        S(0) = Replace(S(0), U":n", U"");
        PendingWord = U"at";
    }
    if (Ends_With(S(0), U":een")) {
        S(0) = Replace(S(0), U":een", U"");
        PendingWord = U"to";
    }
    LookupWord = LCase(S(0));
    if (whole_hour_minutes && Len(LookupWord) == 1)
        LookupWord = U"0" + LookupWord + U":00";
    else if (whole_hour_minutes && Len(LookupWord) == 2)
        LookupWord += U":00";
    if (S(2) == U"aikaan"sv) S(2).clear();
    Emit(PendingWord + U" " + LookupWord, 8);
}

// "puoli kahdentoista", "puoli kahdeksalta": one slot "half past eleven",
// "at half past seven", the hour consumed. Finnish counts the half hour
// towards the next hour. The hour stands in the genitive, in the ablative
// for "at", or after "kello" also in the nominative ("kello oli puoli
// kaksi").
bool Half_Past_Time() {
    if (LookupWord != U"puoli"sv) return false;
    bool at = false;
    const long hour = Finnish_Hour_Of(LCase(S(2)), at);
    if (hour == 0) return false;
    const bool nominative_too = Lower_Is(S(-2), U"kello") || Lower_Is(S(-4), U"kello");
    if (!nominative_too && !at && Lower_Is(S(2), kFinnishHours[hour - 1].nominative) &&
        kFinnishHours[hour - 1].nominative != kFinnishHours[hour - 1].genitive)
        return false;
    SourceIndex += 2;
    Emit(Text(at ? U"at half past " : U"half past ") + Text(kFinnishHours[(hour + 10) % 12].english), 8);
    return true;
}

// Words after an English hour that show "at" and the hour are a time of day
// ("at seven in the morning", "at seven tonight").
constexpr RuleList kAfterClockHour = U" in on this tomorrow today tonight and or sharp every each ";

// English: an hour's number word before "o'clock" ("seven o'clock"), or
// after "at" where nothing of a noun phrase follows it ("at seven."), is
// "kello" and the Finnish number word (kello seitsemän); "o'clock" gets no
// word of its own, and "at" before it none either. The digits of an hour
// are written by the rule of numbers.
bool English_Clock_Hour() {
    if (!English_Source() || !Is_Letter(Char_At(S(0), 1))) return false;
    const long hour = Clock_Hour_Of(S(0));
    if (hour == 0) return false;
    const bool o_clock = S(1) == U" "sv && Is_O_Clock(S(2));
    const bool after_at =
        SourceIndex > 2 && Lower_Is(S(-2), U"at") && (S(1) != U" "sv || In_List_Lower(S(2), kAfterClockHour));
    if (!o_clock && !after_at) return false;
    if (TargetIndex > 1 && Lower_Is(T(-1), U"at")) {
        T(-1).clear();
        Set_Code_At(TargetIndex - 1, U"99");
    }
    if (o_clock) SourceIndex += 2;
    Emit(U"kello " + Text(kFinnishHours[hour - 1].nominative), 8);
    return true;
}

}  // namespace

AnalyseFlow Clock_Words_And_Pronoun_Ne(AnalyseContext&) {
    // "is being": the auxiliary takes the place of "being".
    if (InList(LookupWord, U" is are ") && S(2) == U"being"sv) {
        SourceIndex += 2;
        S(0) = S(-2);
        LookupWord = LCase(S(0));
    }

    if (Time_Expression()) return AnalyseFlow::End;
    if (Half_Past_Time() || English_Clock_Hour()) return AnalyseFlow::End;

    // "kello" before an ablative ("kello kuudelta") is left to the next word.
    if (LookupWord == U"kello"sv && Ends_With(S(2), U"ltä")) {
        SourceIndex += 2;
        LookupWord = LCase(S(0));
    }
    // "klo", its usual short form, reads the same; its whole hour keeps the
    // form written ("klo 10": at 10).
    const bool short_form = LookupWord == U"klo"sv;
    if ((LookupWord == U"kello"sv || short_form) && Is_Digit(Char_At(S(2), 1))) {
        Translate_Kello_Time(!short_form);
        return AnalyseFlow::End;
    }

    if (LookupWord == U"ne"sv && TargetIndex == 0) {
        Emit(U"they", 29);
        return AnalyseFlow::End;
    }
    if (LookupWord == U"ne"sv && PrevWordClass == 3) {
        Emit(U"them", 8);
        return AnalyseFlow::End;
    }
    if (S(0) == U"ne"sv) {
        S(0) = U"he";
        LookupWord = U"he";
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
