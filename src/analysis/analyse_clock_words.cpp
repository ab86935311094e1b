// "is being", clock times after the Finnish "kello", the half hours of
// "puoli", and the Finnish pronoun "ne".
#include "analysis/analyse_rules.h"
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

// "puoli" + an hour: Finnish counts the half hour towards the next hour, so
// "puoli kahdentoista" is "half past eleven". The hour stands in the genitive
// ("kahdentoista"), in the ablative for "at" ("kahdeksalta"), or near "kello"
// also in the nominative ("kello puoli kaksi", "kello on puoli kaksi"). Gives the hour before, 0 for
// no hour.
long Half_Hour_Before(TextView word, bool nominative_too, bool& at) {
    static constexpr TextView genitives[] = {
        U"yhden",          U"kahden",    U"kolmen",        U"nelj\u00e4n", U"viiden",      U"kuuden",
        U"seitsem\u00e4n", U"kahdeksan", U"yhdeks\u00e4n", U"kymmenen",    U"yhdentoista", U"kahdentoista"};
    static constexpr TextView ablatives[] = {
        U"yhdelt\u00e4",          U"kahdelta",           U"kolmelta",
        U"nelj\u00e4lt\u00e4",    U"viidelt\u00e4",      U"kuudelta",
        U"seitsem\u00e4lt\u00e4", U"kahdeksalta",        U"yhdeks\u00e4lt\u00e4",
        U"kymmenelt\u00e4",       U"yhdelt\u00e4toista", U"kahdeltatoista"};
    static constexpr TextView nominatives[] = {
        U"yksi",           U"kaksi",     U"kolme",         U"nelj\u00e4", U"viisi",      U"kuusi",
        U"seitsem\u00e4n", U"kahdeksan", U"yhdeks\u00e4n", U"kymmenen",   U"yksitoista", U"kaksitoista"};
    const Text w = LCase(word);
    for (long h = 0; h < 12; ++h) {
        at = w == ablatives[h];
        if (w == genitives[h] || at || (nominative_too && w == nominatives[h])) return h == 0 ? 12 : h;
    }
    at = false;
    return 0;
}

// "puoli kahdentoista", "kello puoli kolme", "puoli kahdeksalta": one slot
// "half past eleven", "at half past seven", the hour consumed.
bool Half_Past_Time() {
    static constexpr TextView hours[] = {U"",      U"one",   U"two",  U"three", U"four",   U"five",  U"six",
                                         U"seven", U"eight", U"nine", U"ten",   U"eleven", U"twelve"};
    long half = 0;  // how many slots on "puoli" stands
    if (LookupWord == U"puoli"sv)
        half = 0;
    else if ((LookupWord == U"kello"sv || LookupWord == U"klo"sv) && Lower_Is(S(2), U"puoli"))
        half = 2;
    else
        return false;
    bool at = false;
    const long hour =
        Half_Hour_Before(S(half + 2), half > 0 || Lower_Is(S(-2), U"kello") || Lower_Is(S(-4), U"kello"), at);
    if (hour == 0) return false;
    SourceIndex += half + 2;
    Emit(Text(at ? U"at half past " : U"half past ") + Text(hours[hour]), 8);
    return true;
}

// "Kello on kolme." is "It is three o'clock": "kello" with "on" or "oli"
// and an hour (a number word of one to twelve, or the digits of one to 24)
// that ends the clause tells the time; the verb and the hour are consumed.
// With "puoli" the half hour is read as above ("it is half past one").
bool Time_Told() {
    static constexpr TextView hours[] = {U"",      U"one",   U"two",  U"three", U"four",   U"five",  U"six",
                                         U"seven", U"eight", U"nine", U"ten",   U"eleven", U"twelve"};
    if (LookupWord != U"kello"sv || S(1) != U" "sv || S(3) != U" "sv) return false;
    const bool past = Lower_Is(S(2), U"oli");
    if (!past && !Lower_Is(S(2), U"on")) return false;
    const long hour_at = Lower_Is(S(4), U"puoli") ? 6 : 4;
    if (hour_at == 6 && S(5) != U" "sv) return false;
    // The hour ends the clause: a mark or the end of the sentence follows.
    if (Trim(S(hour_at + 1)).empty() && !S(hour_at + 2).empty()) return false;
    Text time;
    if (hour_at == 6) {
        bool at = false;
        const long hour = Half_Hour_Before(S(6), true, at);
        if (hour == 0 || at) return false;
        time = U"half past " + Text(hours[hour]);
    } else {
        static constexpr TextView nominatives[] = {
            U"yksi",           U"kaksi",     U"kolme",         U"nelj\u00e4", U"viisi",      U"kuusi",
            U"seitsem\u00e4n", U"kahdeksan", U"yhdeks\u00e4n", U"kymmenen",   U"yksitoista", U"kaksitoista"};
        const Text word = LCase(S(4));
        for (long h = 0; h < 12 && time.empty(); ++h)
            if (word == nominatives[h]) time = Text(hours[h + 1]) + U" o'clock";
        const long number = Number_Of(word);
        if (time.empty() && number >= 1 && number <= 24 && Len(word) <= 2 && Is_Digit(Char_At(word, 1)))
            time = word + U" o'clock";
        if (time.empty()) return false;
    }
    SourceIndex += hour_at;
    Emit(Text(past ? U"it was " : U"it is ") + time, 8);
    return true;
}

// Words after an English hour that show "at" and the hour are a time of day
// ("at seven in the morning", "at seven tonight").
constexpr RuleList kAfterClockHour = U" in on this tomorrow today tonight and or sharp ";

// English: an hour's number word before "o'clock" ("seven o'clock"), or
// after "at" where nothing of a noun phrase follows it ("at seven."), is
// "kello" and the Finnish number word (kello seitsemän); "o'clock" gets no
// word of its own, and "at" before it none either. The digits of an hour
// are written by the rule of numbers.
bool English_Clock_Hour() {
    static constexpr TextView kFinnishHours[] = {
        U"yksi",           U"kaksi",     U"kolme",         U"nelj\u00e4", U"viisi",      U"kuusi",
        U"seitsem\u00e4n", U"kahdeksan", U"yhdeks\u00e4n", U"kymmenen",   U"yksitoista", U"kaksitoista"};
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
    Emit(U"kello " + Text(kFinnishHours[hour - 1]), 8);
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

    if (Time_Told()) return AnalyseFlow::End;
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
