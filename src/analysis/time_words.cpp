// The tables and number readers behind the time rules of both directions.
#include "analysis/time_words.h"

#include <iterator>

namespace quorva {

using namespace std::string_view_literals;

// clang-format off
const Finnish_Hour kFinnishHours[12] = {
    {U"yksi", U"yhden", U"yhdelt\u00e4", U"one"},
    {U"kaksi", U"kahden", U"kahdelta", U"two"},
    {U"kolme", U"kolmen", U"kolmelta", U"three"},
    {U"nelj\u00e4", U"nelj\u00e4n", U"nelj\u00e4lt\u00e4", U"four"},
    {U"viisi", U"viiden", U"viidelt\u00e4", U"five"},
    {U"kuusi", U"kuuden", U"kuudelta", U"six"},
    {U"seitsem\u00e4n", U"seitsem\u00e4n", U"seitsem\u00e4lt\u00e4", U"seven"},
    {U"kahdeksan", U"kahdeksan", U"kahdeksalta", U"eight"},
    {U"yhdeks\u00e4n", U"yhdeks\u00e4n", U"yhdeks\u00e4lt\u00e4", U"nine"},
    {U"kymmenen", U"kymmenen", U"kymmenelt\u00e4", U"ten"},
    {U"yksitoista", U"yhdentoista", U"yhdelt\u00e4toista", U"eleven"},
    {U"kaksitoista", U"kahdentoista", U"kahdeltatoista", U"twelve"},
};

// The fourth Finnish form is left empty where a unit has none here; Unit_By_Finnish skips such
// cells, so an empty form never counts as a match.
const Time_Unit kTimeUnits[] = {
    {U"sekunti", U"sekunnin", U"sekuntia", U"", U"second", U"seconds"},
    {U"minuutti", U"minuutin", U"minuuttia", U"", U"minute", U"minutes"},
    {U"tunti", U"tunnin", U"tuntia", U"", U"hour", U"hours"},
    {U"p\u00e4iv\u00e4", U"p\u00e4iv\u00e4n", U"p\u00e4iv\u00e4\u00e4", U"", U"day", U"days"},
    {U"viikko", U"viikon", U"viikkoa", U"viikolla", U"week", U"weeks"},
    {U"kuukausi", U"kuukauden", U"kuukautta", U"kuussa", U"month", U"months"},
    {U"vuosi", U"vuoden", U"vuotta", U"vuonna", U"year", U"years"},
    {U"vuosikymmen", U"vuosikymmenen", U"vuosikymment\u00e4", U"vuosikymmenell\u00e4", U"decade", U"decades"},
    {U"hetki", U"hetken", U"hetke\u00e4", U"", U"moment", U"moments"},
    {U"aamu", U"aamun", U"aamua", U"", U"morning", U"mornings"},
    {U"ilta", U"illan", U"iltaa", U"", U"evening", U"evenings"},
    {U"y\u00f6", U"y\u00f6n", U"y\u00f6t\u00e4", U"y\u00f6n\u00e4", U"night", U"nights"},
    {U"viikonloppu", U"viikonlopun", U"viikonloppua", U"viikonloppuna", U"weekend", U"weekends"},
    {U"kev\u00e4t", U"kev\u00e4\u00e4n", U"kev\u00e4tt\u00e4", U"kev\u00e4\u00e4n\u00e4", U"spring", U"springs"},
    {U"kes\u00e4", U"kes\u00e4n", U"kes\u00e4\u00e4", U"kes\u00e4n\u00e4", U"summer", U"summers"},
    {U"syksy", U"syksyn", U"syksy\u00e4", U"syksyll\u00e4", U"autumn", U"autumns"},
    {U"talvi", U"talven", U"talvea", U"talvella", U"winter", U"winters"},
    {U"kerta", U"kerran", U"kertaa", U"kerralla", U"time", U"times"},
    {U"maanantai", U"maanantain", U"maanantaita", U"maanantaina", U"Monday", U"Mondays"},
    {U"tiistai", U"tiistain", U"tiistaita", U"tiistaina", U"Tuesday", U"Tuesdays"},
    {U"keskiviikko", U"keskiviikon", U"keskiviikkoa", U"keskiviikkona", U"Wednesday", U"Wednesdays"},
    {U"torstai", U"torstain", U"torstaita", U"torstaina", U"Thursday", U"Thursdays"},
    {U"perjantai", U"perjantain", U"perjantaita", U"perjantaina", U"Friday", U"Fridays"},
    {U"lauantai", U"lauantain", U"lauantaita", U"lauantaina", U"Saturday", U"Saturdays"},
    {U"sunnuntai", U"sunnuntain", U"sunnuntaita", U"sunnuntaina", U"Sunday", U"Sundays"},
};
// clang-format on
const long kTimeUnitCount = static_cast<long>(std::size(kTimeUnits));

namespace {

// One row per number part. Form_Of picks the column, and the same rows serve for reading a Finnish
// count and for writing one.
struct Count_Forms {
    TextView nominative;
    TextView genitive;
    TextView partitive;
};

// One to nine: the parts every Finnish number word is built of.
constexpr Count_Forms kDigits[9] = {
    {U"yksi", U"yhden", U"yht\u00e4"},
    {U"kaksi", U"kahden", U"kahta"},
    {U"kolme", U"kolmen", U"kolmea"},
    {U"nelj\u00e4", U"nelj\u00e4n", U"nelj\u00e4\u00e4"},
    {U"viisi", U"viiden", U"viitt\u00e4"},
    {U"kuusi", U"kuuden", U"kuutta"},
    {U"seitsem\u00e4n", U"seitsem\u00e4n", U"seitsem\u00e4\u00e4"},
    {U"kahdeksan", U"kahdeksan", U"kahdeksaa"},
    {U"yhdeks\u00e4n", U"yhdeks\u00e4n", U"yhdeks\u00e4\u00e4"},
};
// Kept apart from kTens because the nominative differs: ten alone is "kymmenen", but after a digit
// it is "kymmentä".
constexpr Count_Forms kTen = {U"kymmenen", U"kymmenen", U"kymment\u00e4"};
// The tens of twenty and more: "kaksikymmentä", "kahdenkymmenen", "kahtakymmentä".
constexpr Count_Forms kTens = {U"kymment\u00e4", U"kymmenen", U"kymment\u00e4"};
// No digit is read or written before "sata", so number words reach 199 at most.
constexpr Count_Forms kHundred = {U"sata", U"sadan", U"sataa"};
constexpr Count_Forms kCouple = {U"pari", U"parin", U"paria"};
constexpr Count_Forms kFew = {U"muutama", U"muutaman", U"muutamaa"};
// The two vague counts are negative so that they cannot collide with a real count or with 0, which
// means "no count". A caller testing for > 0 would drop them.
constexpr long kCoupleValue = -2;
constexpr long kFewValue = -3;

// The index is the value. Entry 0 is empty, so searches start at 1.
constexpr TextView kEnglishOnes[20] = {U"",        U"one",     U"two",       U"three",    U"four",
                                       U"five",    U"six",     U"seven",     U"eight",    U"nine",
                                       U"ten",     U"eleven",  U"twelve",    U"thirteen", U"fourteen",
                                       U"fifteen", U"sixteen", U"seventeen", U"eighteen", U"nineteen"};
// The index is the tens digit. The first two entries are empty because values below twenty come
// from kEnglishOnes.
constexpr TextView kEnglishTens[10] = {U"",      U"",      U"twenty",  U"thirty", U"forty",
                                       U"fifty", U"sixty", U"seventy", U"eighty", U"ninety"};

TextView Form_Of(const Count_Forms& forms, Count_Case wanted) {
    switch (wanted) {
        case Count_Case::Genitive:
            return forms.genitive;
        case Count_Case::Partitive:
            return forms.partitive;
        default:
            return forms.nominative;
    }
}

// Takes `part` off the front of `rest` when it stands there.
bool Take(TextView& rest, TextView part) {
    // substr shortens itself to what is left, so a `rest` shorter than `part` simply compares
    // unequal. On a miss `rest` is unchanged and the next part can be tried.
    if (rest.substr(0, part.size()) != part) return false;
    rest.remove_prefix(part.size());
    return true;
}

// One to nine at the front of `rest`, taken off; 0 when none stands there.
long Take_Digit(TextView& rest, Count_Case wanted) {
    // Within one case no digit form is the beginning of another, so the first hit is the only
    // possible one.
    for (long k = 8; k >= 0; --k)
        if (Take(rest, Form_Of(kDigits[k], wanted))) return k + 1;
    return 0;
}

// 1 to 99 written as one Finnish word, all of `rest`; 0 when it is not one.
long Below_Hundred(TextView rest, Count_Case wanted) {
    if (rest.empty()) return 0;
    // Ten has no digit in front and must be tested before Take_Digit, which would reject it.
    if (rest == Form_Of(kTen, wanted)) return 10;
    const long first = Take_Digit(rest, wanted);
    if (first == 0) return 0;
    if (rest.empty()) return first;
    // "toista" is the same in all three cases; only the digit before it is inflected: genitive
    // "kahdentoista" is "kahden" and "toista", 12.
    if (rest == U"toista"sv) return 10 + first;
    // Every part must stand in the wanted case. Nominative "kaksikymmentäviisi" gives 2, then the
    // tens, then 5: 25. A part in another case makes the result 0.
    if (!Take(rest, Form_Of(kTens, wanted))) return 0;
    if (rest.empty()) return first * 10;
    const long second = Take_Digit(rest, wanted);
    // Letters left over after the second digit make the whole word no number.
    return second > 0 && rest.empty() ? first * 10 + second : 0;
}

// 0 stands both for "not a number of one to four digits" and for the number zero, so callers
// accept only results above 0.
long Digits_Value(TextView word) {
    if (word.empty() || word.size() > 4) return 0;
    long value = 0;
    for (Char c : word) {
        if (!Is_Digit(c)) return 0;
        value = value * 10 + static_cast<long>(c - U'0');
    }
    return value;
}

}  // namespace

long Finnish_Hour_Of(TextView lower_word, bool& ablative) {
    for (long h = 0; h < 12; ++h) {
        // Set anew on each pass, so at the return it describes the matching row. The comparison is
        // exact, which is why the word must come in lower case.
        ablative = lower_word == kFinnishHours[h].ablative;
        if (ablative || lower_word == kFinnishHours[h].nominative || lower_word == kFinnishHours[h].genitive)
            return h + 1;
    }
    ablative = false;
    return 0;
}

// The caller chooses the column to search by passing a pointer to the member. The result points
// into the static table and must not be freed; it is null when nothing matches.
const Time_Unit* Unit_By_Finnish(TextView word, TextView Time_Unit::*form) {
    if (word.size() < 2) return nullptr;
    for (const Time_Unit& unit : kTimeUnits)
        if (!(unit.*form).empty() && word == unit.*form) return &unit;
    return nullptr;
}

const Time_Unit* Unit_By_English(TextView word, bool& plural) {
    for (const Time_Unit& unit : kTimeUnits) {
        // `plural` is written for every row tried, so it is right for the unit returned.
        plural = Same_Lower(word, unit.plural);
        if (plural || Same_Lower(word, unit.english)) return &unit;
    }
    plural = false;
    return nullptr;
}

long Finnish_Count_Of(TextView lower_word, Count_Case wanted) {
    if (const long digits = Digits_Value(lower_word); digits > 0) return digits;
    if (lower_word == Form_Of(kCouple, wanted)) return kCoupleValue;
    if (lower_word == Form_Of(kFew, wanted)) return kFewValue;
    TextView rest = lower_word;
    // Without "sata" in front, Take leaves `rest` whole and the word is read as 1 to 99.
    // "satakaksitoista" loses "sata" and the remaining "kaksitoista" gives 112.
    if (!Take(rest, Form_Of(kHundred, wanted))) return Below_Hundred(rest, wanted);
    if (rest.empty()) return 100;
    const long below = Below_Hundred(rest, wanted);
    // An unreadable tail after "sata" gives 0, not 100.
    return below > 0 ? 100 + below : 0;
}

// A count written in digits is copied as it stands and `value` is ignored. Otherwise `value` must
// be one of the two vague counts or 0 to 199, since the tables are indexed without a range check.
Text English_Count_Text(long value, TextView digits) {
    if (!digits.empty() && Is_Digit(digits[0])) return Text(digits);
    if (value == kCoupleValue) return U"a couple of";
    if (value == kFewValue) return U"a few";
    Text out;
    if (value >= 100) {
        out = U"a hundred";
        value -= 100;
        if (value == 0) return out;
        out += U" and ";
    }
    if (value < 20) return out + Text(kEnglishOnes[value]);
    out += kEnglishTens[value / 10];
    // 125 becomes "a hundred and ", then "twenty", then "-five"; a round ten gets no hyphen.
    if (value % 10 != 0) out += U"-" + Text(kEnglishOnes[value % 10]);
    return out;
}

long English_Count_Of(TextView word) {
    if (const long digits = Digits_Value(word); digits > 0) return digits;
    if (Lower_Is(word, U"a") || Lower_Is(word, U"an")) return 1;
    // The longest number word read ("seventy-seven") has 13 letters; the
    // word is lowered on the stack.
    constexpr size_t kLongest = 13;
    // This bound also protects the copy into `buffer`, so kLongest must grow with any longer
    // number word.
    if (word.size() < 3 || word.size() > kLongest) return 0;
    Char buffer[kLongest];
    for (size_t i = 0; i < word.size(); ++i)
        buffer[i] = LCase_Char(word[i]);
    const TextView lower(buffer, word.size());
    const size_t hyphen = lower.find(U'-');
    // Without a hyphen the position is npos and the head is the whole word.
    const TextView head = lower.substr(0, hyphen);
    long value = 0;
    for (long k = 1; k < 20 && value == 0; ++k)
        if (head == kEnglishOnes[k]) value = k;
    for (long k = 2; k < 10 && value == 0; ++k)
        if (head == kEnglishTens[k]) value = k * 10;
    if (hyphen == TextView::npos) return value;
    // Only a ten from twenty up may have a part after the hyphen: "six-pack" has the head 6 and
    // gives 0.
    if (value < 20 || value % 10 != 0) return 0;
    const TextView tail = lower.substr(hyphen + 1);
    // The tail must be one to nine: "twenty-one" is 21, while "twenty-eleven" finds nothing and
    // gives 0.
    for (long k = 1; k < 10; ++k)
        if (tail == kEnglishOnes[k]) return value + k;
    return 0;
}

// The reverse of Finnish_Count_Of for the same case, with the same limits on `value` as
// English_Count_Text.
Text Finnish_Count_Text(long value, TextView digits, Count_Case wanted) {
    if (!digits.empty() && Is_Digit(digits[0])) return Text(digits);
    if (value == kCoupleValue) return Text(Form_Of(kCouple, wanted));
    if (value == kFewValue) return Text(Form_Of(kFew, wanted));
    Text out;
    if (value >= 100) {
        out = Form_Of(kHundred, wanted);
        value -= 100;
    }
    // Exactly 100 ends here as the bare hundred; 0 gives an empty text.
    if (value <= 0) return out;
    if (value == 10) return out + Text(Form_Of(kTen, wanted));
    if (value < 10) return out + Text(Form_Of(kDigits[value - 1], wanted));
    // kDigits starts at one, so 12 takes index 1, "kaksi", and becomes "kaksitoista".
    if (value < 20) return out + Text(Form_Of(kDigits[value - 11], wanted)) + U"toista";
    // 25 takes index 1 for "kaksi", then "kymmentä", then index 4 for "viisi", all in the wanted
    // case and without blanks.
    out += Form_Of(kDigits[value / 10 - 1], wanted);
    out += Form_Of(kTens, wanted);
    if (value % 10 != 0) out += Form_Of(kDigits[value % 10 - 1], wanted);
    return out;
}

}  // namespace quorva
