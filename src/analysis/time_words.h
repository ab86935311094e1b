// The words of time that the clock and span rules of both directions read:
// the hours of the clock, the units of time and the numbers that count them,
// in the Finnish forms the rules meet or write and in English.
#pragma once

#include "runtime/text.h"

namespace quorva {

// The Finnish forms of a clock hour of one to twelve.
struct Finnish_Hour {
    TextView nominative;
    TextView genitive;
    TextView ablative;
    TextView english;
};
// Hour 1 to 12 at index 0 to 11.
extern const Finnish_Hour kFinnishHours[12];
// The hour (1 to 12) of a Finnish hour word in the nominative, genitive or
// ablative (lower case); 0 for another word. `ablative` tells which it was.
long Finnish_Hour_Of(TextView lower_word, bool& ablative);

// A unit of time with the Finnish forms a span or a point of time uses.
struct Time_Unit {
    TextView nominative;  // vuosi
    TextView genitive;    // vuoden: "kahden vuoden päästä", "koko vuoden"
    TextView partitive;   // vuotta: "kaksi vuotta sitten"
    TextView when;        // vuonna: "ensi vuonna", empty where no such form is used
    TextView english;     // year
    TextView plural;      // years
};
extern const Time_Unit kTimeUnits[];
extern const long kTimeUnitCount;

// The unit whose Finnish form (lower case) `word` is, in the form chosen by
// `form` (a pointer to one of the members); null for none.
const Time_Unit* Unit_By_Finnish(TextView word, TextView Time_Unit::*form);
// The unit whose English singular or plural `word` is (either case); null
// for none. `plural` tells which it was.
const Time_Unit* Unit_By_English(TextView word, bool& plural);

// Finnish counts: the cases of a number word the time rules read and write.
enum class Count_Case { Nominative, Genitive, Partitive };

// The value of a Finnish number word of 1 to 199 (or digits) in `wanted`
// case, in lower case: "kaksi", "kahdenkymmenenviiden", "15". The words
// "pari" and "muutama" count too (-2 and -3). 0 for another word.
long Finnish_Count_Of(TextView lower_word, Count_Case wanted);
// The English words of a count that Finnish_Count_Of or English_Count_Of
// read; digits are written as they stand.
Text English_Count_Text(long value, TextView digits);
// The value of an English number word of 1 to 199 ("two", "twenty-five"),
// "a" or "an" (1) or digits; 0 for another word.
long English_Count_Of(TextView word);
// The Finnish number word of `value` (1 to 199, or -2 and -3 for "pari" and
// "muutama") in `wanted` case; digits are written as they stand.
Text Finnish_Count_Text(long value, TextView digits, Count_Case wanted);

}  // namespace quorva
