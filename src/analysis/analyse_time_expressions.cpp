// Time expressions of both directions, each read whole and given one target
// slot: the time told ("Kello on nyt kymmenen": it is ten o'clock now), an
// hour after "kello", the minutes before or after an hour ("varttia yli
// kuusi": a quarter past six), a span counted back or forward ("kaksi vuotta
// sitten": two years ago, "kahden tunnin päästä": in two hours), a unit
// after "joka", "ensi" and "viime" (every morning, next week, last year),
// and the same in English: "at half past eight" (puoli yhdeksältä), "in two
// hours", "all night" (koko yön), "last week" (viime viikolla). Finnish
// digits joined by a point outside a time keep their point (3.5 euros).
#include <iterator>

#include "analysis/analyse_rules.h"
#include "analysis/analyse_source_word.h"
#include "analysis/time_words.h"
#include "enfi/shared/clock_hour.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Two words of the sentence stand at k and k + 2 with a plain blank between.
bool Joined(long k) {
    return S(k + 1) == U" "sv && !S(k + 2).empty();
}

// The word at k ends its clause: a mark or the end of the sentence follows.
bool Ends_Clause(long k) {
    return !Trim(S(k + 1)).empty() || S(k + 2).empty();
}

// Consumes the words after the current one up to the word at `last`.
void Consume_Through(long last) {
    SourceIndex += last;
}

// ---- Finnish to English -----------------------------------------------------------

// An English time read from Finnish words starting at one slot: the text,
// the slot of its last word, and whether its hour stood in the ablative
// ("puoli yhdeksältä": at half past eight).
struct Clock_Reading {
    Text english;
    long last = 0;
    bool at = false;
};

TextView Hour_Before(long hour) {
    return kFinnishHours[(hour + 10) % 12].english;
}

// "puoli yhdeksän", "varttia yli kuusi", "viittä vaille seitsemältä",
// "kuusi", "7" from slot k on. Empty when no time stands there.
Clock_Reading Read_Finnish_Clock(long k) {
    Clock_Reading r;
    const Text first = LCase(S(k));
    bool ablative = false;
    if (first == U"puoli"sv && Joined(k)) {
        const long hour = Finnish_Hour_Of(LCase(S(k + 2)), ablative);
        if (hour == 0) return r;
        r = {U"half past " + Text(Hour_Before(hour)), k + 2, ablative};
        return r;
    }
    if (Joined(k) && Joined(k + 2) && In_List_Lower(S(k + 2), U" yli vaille ")) {
        const long hour = Finnish_Hour_Of(LCase(S(k + 4)), ablative);
        // Said casually, the minutes may stand in the nominative ("viisitoista
        // yli seitsemän").
        long minutes = first == U"varttia"sv ? 15 : Finnish_Count_Of(first, Count_Case::Partitive);
        if (minutes == 0) minutes = Finnish_Count_Of(first, Count_Case::Nominative);
        if (hour == 0 || minutes < 1 || minutes > 29) return r;
        Text english = minutes == 15 ? Text(U"a quarter") : English_Count_Text(minutes, first);
        if (minutes % 5 != 0) english += minutes == 1 ? U" minute" : U" minutes";
        const bool past = Lower_Is(S(k + 2), U"yli");
        r = {english + (past ? U" past " : U" to ") + Text(kFinnishHours[hour - 1].english), k + 4, ablative};
        return r;
    }
    const long hour = Finnish_Hour_Of(first, ablative);
    if (hour > 0 && (first == kFinnishHours[hour - 1].nominative || ablative)) {
        r = {Text(kFinnishHours[hour - 1].english) + U" o'clock", k, ablative};
        return r;
    }
    const long digits = Finnish_Count_Of(first, Count_Case::Nominative);
    if (digits >= 1 && digits <= 24 && Is_Digit(Char_At(first, 1))) r = {first + U" o'clock", k, false};
    // "10.30", which reaches the rules as "10:30".
    const long colon = InStr(first, U":");
    if (colon >= 2 && colon <= 3 && Len(first) == colon + 2 && Val(first) <= 24 &&
        Is_Digit(Char_At(first, 1)) && Is_Digit(Char_At(first, colon + 1)) &&
        Is_Digit(Char_At(first, colon + 2)))
        r = {first, k, false};
    return r;
}

// Words between "kello on" and the time, in English.
struct Adverb_Word {
    TextView finnish;
    TextView english;
    bool after;  // English puts it after the time
};
constexpr Adverb_Word kTimeAdverbs[] = {
    {U"nyt", U"now", true},         {U"jo", U"already", false},        {U"vasta", U"only", false},
    {U"melkein", U"almost", false}, {U"l\u00e4hes", U"nearly", false}, {U"noin", U"about", false},
    {U"pian", U"soon", true},
};

// The part of the day after a time: "kymmeneltä illalla", "at ten in the
// evening".
struct Part_Of_Day {
    TextView finnish;
    TextView english;  // its last word
    TextView lead;     // the words before it
};
constexpr Part_Of_Day kPartsOfDay[] = {
    {U"aamulla", U"morning", U"in the"},
    {U"aamup\u00e4iv\u00e4ll\u00e4", U"forenoon", U"in the"},
    {U"iltap\u00e4iv\u00e4ll\u00e4", U"afternoon", U"in the"},
    {U"illalla", U"evening", U"in the"},
    {U"y\u00f6ll\u00e4", U"night", U"at"},
};

// The Finnish part of the day at slot k, or null.
const Part_Of_Day* Finnish_Part_Of_Day(long k) {
    for (const Part_Of_Day& part : kPartsOfDay)
        if (Lower_Is(S(k), part.finnish)) return &part;
    return nullptr;
}

// The English part of the day from slot k ("in the morning", "at night");
// sets `last` to its last slot.
const Part_Of_Day* English_Part_Of_Day(long k, long& last) {
    for (const Part_Of_Day& part : kPartsOfDay) {
        const bool at = part.lead == U"at"sv;
        if (!Joined(k) || !Lower_Is(S(k), at ? U"at" : U"in")) continue;
        long word = k + 2;
        if (!at) {
            if (!Lower_Is(S(word), U"the") || !Joined(word)) continue;
            word += 2;
        }
        if (!Lower_Is(S(word), part.english)) continue;
        last = word;
        return &part;
    }
    return nullptr;
}

// "Kello on kolme.", "Kello on nyt puoli yhdeksän.", "Kello oli varttia
// vaille kuusi.": it is (was) that time. The time ends the clause.
bool Finnish_Time_Told() {
    if (!Joined(0) || !Joined(2)) return false;
    const bool past = Lower_Is(S(2), U"oli");
    if (!past && !Lower_Is(S(2), U"on")) return false;
    long at = 4;
    const Adverb_Word* adverb = nullptr;
    for (const Adverb_Word& a : kTimeAdverbs)
        if (Lower_Is(S(4), a.finnish) && Joined(4)) adverb = &a;
    if (adverb != nullptr) at = 6;
    const Clock_Reading r = Read_Finnish_Clock(at);
    if (r.english.empty() || r.at) return false;
    long last = r.last;
    const Part_Of_Day* part = Joined(last) ? Finnish_Part_Of_Day(last + 2) : nullptr;
    if (part != nullptr) last += 2;
    if (!Ends_Clause(last)) return false;
    Text told = past ? U"it was " : U"it is ";
    if (adverb != nullptr && !adverb->after) told += Text(adverb->english) + U" ";
    told += r.english;
    if (part != nullptr) told += U" " + Text(part->lead) + U" " + Text(part->english);
    if (adverb != nullptr && adverb->after) told += U" " + Text(adverb->english);
    Consume_Through(last);
    Emit(told, 8);
    return true;
}

// "kello kuusi", "kello puoli yhdeksän", "varttia yli kuusi", "puoli
// yhdeksältä": a time of day as an adverbial, "at" where "kello" or the
// ablative says so.
bool Finnish_Clock_Adverbial() {
    const bool clock_word = LookupWord == U"kello"sv || LookupWord == U"klo"sv;
    if (clock_word && Joined(0)) {
        const Clock_Reading r = Read_Finnish_Clock(2);
        // Digits and a lone hour in the ablative ("kello kuudelta") have
        // rules of their own.
        if (r.english.empty() || Is_Digit(Char_At(S(2), 1)) || (r.at && r.last == 2)) return false;
        Consume_Through(r.last);
        Emit(U"at " + r.english, 8);
        return true;
    }
    if (!Joined(0) || !In_List_Lower(S(2), U" yli vaille ")) return false;
    const Clock_Reading r = Read_Finnish_Clock(0);
    if (r.english.empty()) return false;
    // Told after "on" the time is the thing said ("Herätys on varttia yli
    // kuusi"); elsewhere it says when.
    const bool at = r.at || !In_List_Lower(S(-2), U" on oli ole olla ");
    Consume_Through(r.last);
    Emit(at ? U"at " + r.english : r.english, 8);
    return true;
}

// The English of a count and its unit: "two years", "a year", "a few days".
Text Counted_Units(long count, const Text& count_word, const Time_Unit& unit) {
    if (count == 1 && !Is_Digit(Char_At(count_word, 1))) {
        const bool vowel = unit.english == U"hour"sv;
        return Text(vowel ? U"an " : U"a ") + Text(unit.english);
    }
    return English_Count_Text(count, count_word) + U" " + Text(count == 1 ? unit.english : unit.plural);
}

// "sitten", "päästä" or "kuluttua", told first by length and first letter.
bool Ends_A_Span(const Text& word) {
    if (word.size() != 6 && word.size() != 8) return false;
    const Char first = LCase_Char(word[0]);
    if (first != U's' && first != U'p' && first != U'k') return false;
    return In_List_Lower(word, U" sitten p\u00e4\u00e4st\u00e4 kuluttua ");
}

// "kaksi vuotta sitten" (two years ago), "vuosi sitten" (a year ago),
// "kahden tunnin päästä" and "viikon kuluttua" (in two hours, in a week).
bool Finnish_Span() {
    const bool counted = Ends_A_Span(S(4)) && Joined(0) && Joined(2);
    const bool alone = !counted && Ends_A_Span(S(2)) && Joined(0);
    if (!counted && !alone) return false;
    const long end = counted ? 4 : 2;
    const bool ago = Lower_Is(S(end), U"sitten");
    const Text unit_word = LCase(S(end - 2));
    const Count_Case count_case = ago ? Count_Case::Nominative : Count_Case::Genitive;
    long count = 1;
    Text count_word;
    if (counted) {
        count_word = LCase(S(0));
        count = Finnish_Count_Of(count_word, count_case);
        if (count == 0) return false;
    }
    // After "yksi" and the counts of "pari" and "muutama" the unit may stand
    // in the nominative; after other counts Finnish puts it in the partitive.
    const Time_Unit* unit = nullptr;
    if (!ago) unit = Unit_By_Finnish(unit_word, &Time_Unit::genitive);
    if (ago && (count > 1 || count < -2)) unit = Unit_By_Finnish(unit_word, &Time_Unit::partitive);
    if (ago && unit == nullptr && count <= 1) unit = Unit_By_Finnish(unit_word, &Time_Unit::nominative);
    if (ago && unit == nullptr && count == -2) unit = Unit_By_Finnish(unit_word, &Time_Unit::partitive);
    if (unit == nullptr) return false;
    const Text span = Counted_Units(count, count_word, *unit);
    Consume_Through(end);
    Emit(ago ? span + U" ago" : U"in " + span, 8);
    return true;
}

// "joka aamu" (every morning), "ensi viikolla" (next week), "viime
// keväänä" (last spring), "ensi maanantaina" (next Monday).
bool Finnish_Unit_After_Determiner() {
    if (!Joined(0)) return false;
    const Text unit_word = LCase(S(2));
    const bool every = LookupWord == U"joka"sv;
    const Time_Unit* unit = Unit_By_Finnish(unit_word, every ? &Time_Unit::nominative : &Time_Unit::when);
    if (unit == nullptr) return false;
    const TextView determiner = every ? U"every "sv : LookupWord == U"ensi"sv ? U"next "sv : U"last "sv;
    Consume_Through(2);
    Emit(Text(determiner) + Text(unit->english), 8);
    return true;
}

bool Finnish_Time_Expression() {
    const Char first = Char_At(LookupWord, 1);
    if (Is_Digit(first)) return Finnish_Span();
    if (LookupWord == U"kello"sv && Finnish_Time_Told()) return true;
    const Char after = Char_At(S(2), 1);
    if ((first == U'k' || after == U'y' || after == U'v') && Finnish_Clock_Adverbial()) return true;
    if (LookupWord == U"joka"sv || LookupWord == U"ensi"sv || LookupWord == U"viime"sv)
        return Finnish_Unit_After_Determiner();
    return Finnish_Span();
}

// ---- English to Finnish -----------------------------------------------------------

// A Finnish time read from English words starting at one slot: the time in
// the nominative ("puoli yhdeksän") and with its hour in the ablative
// ("puoli yhdeksältä"), and the slot of its last word.
struct English_Clock {
    Text nominative;
    Text ablative;
    long last = 0;
    bool o_clock = false;
};

// "half past eight", "a quarter to six", "ten past six", "ten o'clock", and
// after "is", "was" or "at" a bare hour that ends the clause.
English_Clock Read_English_Clock(long k, bool bare_hour) {
    English_Clock c;
    if (Lower_Is(S(k), U"half") && Joined(k) && Lower_Is(S(k + 2), U"past") && Joined(k + 2)) {
        const long hour = Clock_Hour_Of(S(k + 4));
        if (hour == 0 || hour > 12) return c;
        const Finnish_Hour& next = kFinnishHours[hour % 12];
        c = {U"puoli " + Text(next.nominative), U"puoli " + Text(next.ablative), k + 4};
        return c;
    }
    long m = k;
    if (Lower_Is(S(m), U"a") && Joined(m)) m += 2;
    long minutes = Lower_Is(S(m), U"quarter") ? 15 : English_Count_Of(S(m));
    if (m > k && minutes != 15) return c;
    long word = m;
    if (minutes > 0 && Joined(word) &&
        (Lower_Is(S(word + 2), U"minutes") || Lower_Is(S(word + 2), U"minute")))
        word += 2;
    const bool past = Lower_Is(S(word + 2), U"past");
    if (minutes >= 1 && minutes <= 29 && Joined(word) && (past || Lower_Is(S(word + 2), U"to")) &&
        Joined(word + 2)) {
        const long hour = Clock_Hour_Of(S(word + 4));
        if (hour == 0 || hour > 12) return c;
        const Text lead =
            (minutes == 15 ? Text(U"varttia") : Finnish_Count_Text(minutes, S(m), Count_Case::Partitive)) +
            (past ? U" yli " : U" vaille ");
        const Finnish_Hour& h = kFinnishHours[hour - 1];
        c = {lead + Text(h.nominative), lead + Text(h.ablative), word + 4};
        return c;
    }
    const long hour = Clock_Hour_Of(S(k));
    if (hour == 0) return c;
    const bool letters = !Is_Digit(Char_At(S(k), 1));
    const Text nominative = letters ? Text(kFinnishHours[(hour - 1) % 12].nominative) : Text(S(k));
    if (Joined(k) && Is_O_Clock(S(k + 2))) {
        c = {nominative, U"", k + 2, true};
        return c;
    }
    // Bare digits ("It is 10.") may count anything; a number word that ends
    // the clause tells the hour.
    long part_last = 0;
    if (bare_hour && letters &&
        (Ends_Clause(k) || (Joined(k) && English_Part_Of_Day(k + 2, part_last) != nullptr)))
        c = {nominative, U"", k};
    return c;
}

const Adverb_Word* English_Time_Adverb(long k) {
    for (const Adverb_Word& a : kTimeAdverbs)
        if (Lower_Is(S(k), a.english)) return &a;
    return nullptr;
}

// "It is ten o'clock now." (Kello on nyt kymmenen.), "It was half past
// eight." (Kello oli puoli yhdeksän.)
bool English_Time_Told() {
    if (!Joined(0) || !Joined(2)) return false;
    const bool past = Lower_Is(S(2), U"was");
    if (!past && !Lower_Is(S(2), U"is")) return false;
    long at = 4;
    const Adverb_Word* adverb = English_Time_Adverb(4);
    if (adverb != nullptr && Joined(4)) at = 6;
    const English_Clock c = Read_English_Clock(at, true);
    if (c.nominative.empty()) return false;
    long last = c.last;
    long part_last = 0;
    const Part_Of_Day* part = Joined(last) ? English_Part_Of_Day(last + 2, part_last) : nullptr;
    if (part != nullptr) last = part_last;
    if (adverb == nullptr && Joined(last)) {
        adverb = English_Time_Adverb(last + 2);
        if (adverb != nullptr) last += 2;
    }
    if (!Ends_Clause(last)) return false;
    Text told = past ? U"kello oli " : U"kello on ";
    if (adverb != nullptr) told += Text(adverb->finnish) + U" ";
    told += c.nominative;
    if (part != nullptr) told += U" " + Text(part->finnish);
    Consume_Through(last);
    Emit(told, 8);
    return true;
}

// "at half past eight" (puoli yhdeksältä), "at a quarter to six" (varttia
// vaille kuudelta), "half past eight" (puoli yhdeksän). A whole hour after
// "at" is left to the rule of the hour (kello kuusi).
bool English_Clock_Phrase() {
    const bool at = Lower_Is(S(0), U"at") && Joined(0);
    // Counted minutes ("five to six") read as a time only after "at", so
    // that "from five to six" keeps its numbers.
    if (!at && !Lower_Is(S(0), U"half") && !Lower_Is(S(0), U"quarter") &&
        !(Lower_Is(S(0), U"a") && Lower_Is(S(2), U"quarter")))
        return false;
    const English_Clock c = Read_English_Clock(at ? 2 : 0, false);
    if (c.ablative.empty()) return false;
    Consume_Through(c.last);
    Emit(at ? c.ablative : c.nominative, 8);
    return true;
}

// The count of an English span from slot k: "two", "25", "a", "a few", "a
// couple of". Sets `last` to the count's last slot; 0 for no count.
long English_Span_Count(long k, long& last) {
    last = k;
    // The run may have passed over the article already ("a couple of").
    if (Lower_Is(S(k), U"couple") && Lower_Is(S(k - 2), U"a") && Joined(k) && Lower_Is(S(k + 2), U"of")) {
        last = k + 2;
        return -2;
    }
    if (Lower_Is(S(k), U"a") && Joined(k)) {
        if (Lower_Is(S(k + 2), U"few")) {
            last = k + 2;
            return -3;
        }
        if (Lower_Is(S(k + 2), U"couple") && Joined(k + 2) && Lower_Is(S(k + 4), U"of")) {
            last = k + 4;
            return -2;
        }
    }
    return English_Count_Of(S(k));
}

// The Finnish count and unit of an English span from slot k, in the case
// that `ago` asks for: "kaksi vuotta" (two years ago), "kahden tunnin" (in
// two hours). Sets `last`; empty when no span stands there.
Text Finnish_Span(long k, bool ago, long& last) {
    long count_last = 0;
    const long count = English_Span_Count(k, count_last);
    if (count == 0 || !Joined(count_last)) return {};
    bool plural = false;
    const Time_Unit* unit = Unit_By_English(S(count_last + 2), plural);
    if (unit == nullptr || plural != (count != 1)) return {};
    last = count_last + 2;
    const Text digits = Is_Digit(Char_At(S(k), 1)) ? Text(S(k)) : Text();
    if (!ago) {
        const Text noun(unit->genitive);
        if (count == 1 && digits.empty()) return noun;
        return Finnish_Count_Text(count, digits, Count_Case::Genitive) + U" " + noun;
    }
    if (count == 1 && digits.empty()) return Text(unit->nominative);
    const bool partitive = count != 1 && count != -3;
    return Finnish_Count_Text(count, digits, Count_Case::Nominative) + U" " +
           Text(partitive ? unit->partitive : unit->nominative);
}

// "in two hours" is a time ahead ("We will meet in two hours", "The train
// leaves in ten minutes") unless the sentence looks back: a past or perfect
// verb ("has dropped 5 per cent in three years", "haven't lost a race in
// five years"), a superlative or "first" ("the lowest in 30 years", "for
// the first time in 8 months"). A word of the future settles it ahead.
bool Span_Lies_Ahead() {
    if (Lower_Is(S(-2), U"time")) return false;
    bool back = false;
    // The preparation joins an auxiliary with its verb ("will be").
    for (long i = 1; i <= SourceCount; i += 2) {
        const TextView word = SourceWords[i];
        const TextView head = word.substr(0, word.find(U' '));
        if (In_List_Lower(head, U" will won't shall going gonna soon tomorrow ")) return true;
        if (In_List_Lower(head,
                          U" has have had was were did been haven't hasn't hadn't wasn't weren't didn't "
                          U"first 1st only ever since ") ||
            (head.size() > 3 && Ends_With_Lower(head, U"ed")) ||
            (head.size() > 4 && Ends_With_Lower(head, U"est")))
            back = true;
    }
    return !back;
}

// "two years ago" (kaksi vuotta sitten), "in two hours" (kahden tunnin
// päästä), "in an hour" (tunnin päästä).
bool English_Span() {
    long last = 0;
    if (Lower_Is(S(0), U"in") && Joined(0)) {
        const Text span = Finnish_Span(2, false, last);
        if (span.empty() || !Span_Lies_Ahead()) return false;
        Consume_Through(last);
        Emit(span + U" p\u00e4\u00e4st\u00e4", 8);
        return true;
    }
    // The run passes over an article, so "a week ago" may reach the rules
    // at "week".
    bool plural = false;
    const Time_Unit* unit = Unit_By_English(S(0), plural);
    if (unit != nullptr && !plural && Joined(0) && Lower_Is(S(2), U"ago") &&
        (Lower_Is(S(-2), U"a") || Lower_Is(S(-2), U"an"))) {
        Consume_Through(2);
        Emit(Text(unit->nominative) + U" sitten", 8);
        return true;
    }
    const Text span = Finnish_Span(0, true, last);
    if (span.empty() || !Joined(last) || !Lower_Is(S(last + 2), U"ago")) return false;
    Consume_Through(last + 2);
    Emit(span + U" sitten", 8);
    return true;
}

// Words before "last" and "next" that make them adjectives of a noun
// phrase ("the last week of June").
constexpr RuleList kDeterminers = U" the a an this that these those my your his her its our their ";

// "all night" (koko yön), "last week" (viime viikolla), "next summer"
// (ensi kesänä), "last Monday" (viime maanantaina).
bool English_Unit_After_Determiner() {
    if (!Joined(0)) return false;
    bool plural = false;
    const Time_Unit* unit = Unit_By_English(S(2), plural);
    if (unit == nullptr || plural) return false;
    if (Lower_Is(S(0), U"all")) {
        if (unit->english == U"time"sv || (Joined(2) && Lower_Is(S(4), U"of"))) return false;
        Consume_Through(Joined(2) && Lower_Is(S(4), U"long") ? 4 : 2);
        Emit(U"koko " + Text(unit->genitive), 8);
        return true;
    }
    if (unit->when.empty() || In_List_Lower(S(-2), kDeterminers)) return false;
    // Opening the sentence before its verb, "Last Friday was busy", the
    // day is the subject.
    if (S(-2).empty() && Joined(2) && In_List_Lower(S(4), U" is was will has had ")) return false;
    const bool next = Lower_Is(S(0), U"next");
    Consume_Through(2);
    Emit(Text(next ? U"ensi " : U"viime ") + Text(unit->when), 8);
    return true;
}

bool English_Time_Expression() {
    const Char first = LCase_Char(Char_At(S(0), 1));
    if (first == U'i' && Lower_Is(S(0), U"it")) return English_Time_Told();
    if (first == U'a' && Lower_Is(S(0), U"all")) return English_Unit_After_Determiner();
    if ((first == U'l' && Lower_Is(S(0), U"last")) || (first == U'n' && Lower_Is(S(0), U"next")))
        return English_Unit_After_Determiner();
    if ((first == U'a' || first == U'h' || first == U'q') && English_Clock_Phrase()) return true;
    // A span ends in "ago" at most four words on ("a couple of days ago").
    if ((first == U'i' && Lower_Is(S(0), U"in")) || Lower_Is(S(2), U"ago") || Lower_Is(S(4), U"ago") ||
        Lower_Is(S(6), U"ago") || Lower_Is(S(8), U"ago"))
        return English_Span();
    return false;
}

// Words beside a number of two parts that make it a clock time.
constexpr RuleList kFinnishTimeWords =
    U" kello klo alkaen asti saakka menness\u00e4 aikaan aikoihin j\u00e4lkeen l\u00e4htien ";

}  // namespace

Text Finnish_Number_In_English(const Text& token) {
    const long colon = InStr(token, U":");
    if (colon < 2 || colon == Len(token) || InStr(colon + 1, token, U":") > 0) return token;
    for (Char c : token)
        if (!Is_Digit(c) && c != U':') return token;
    if (!Number_Written_With_Point(token)) return token;
    if (In_List_Lower(S(-2), kFinnishTimeWords) || In_List_Lower(S(2), kFinnishTimeWords)) return token;
    Text number = token;
    Mid_Set(number, colon, U".");
    return number;
}

bool Time_Expression() {
    if (S(0).empty()) return false;
    if (Finnish_Source()) return Finnish_Time_Expression();
    if (English_Source()) return English_Time_Expression();
    return false;
}

}  // namespace quorva
