// A clock hour in the ablative is the time something happens: "lähtee
// kahdeksalta" leaves at eight, "kello viideltä" at five o'clock, "puoli
// kahdeksalta" at half past seven. The adessive says the same after "kello"
// ("kello kymmenellä": at ten o'clock). A numeral in these cases before a
// noun in the same case counts the noun ("kolmelta ihmiseltä": from three
// people) and is left to the other rules.
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Clock_Hour {
    TextView ablative;
    TextView adessive;
    TextView english;
};

// clang-format off
constexpr Clock_Hour kHours[] = {
    {U"yhdeltä", U"yhdellä", U"one"},
    {U"kahdelta", U"kahdella", U"two"},
    {U"kolmelta", U"kolmella", U"three"},
    {U"neljältä", U"neljällä", U"four"},
    {U"viideltä", U"viidellä", U"five"},
    {U"kuudelta", U"kuudella", U"six"},
    {U"seitsemältä", U"seitsemällä", U"seven"},
    {U"kahdeksalta", U"kahdeksalla", U"eight"},
    {U"yhdeksältä", U"yhdeksällä", U"nine"},
    {U"kymmeneltä", U"kymmenellä", U"ten"},
    {U"yhdeltätoista", U"yhdellätoista", U"eleven"},
    {U"kahdeltatoista", U"kahdellatoista", U"twelve"},
};
// clang-format on

constexpr RuleList kClockWords = U" kello klo ";
constexpr RuleList kPlaceEndings = U" lta ltä lla llä ";

}  // namespace

bool Clock_Hour_In_A_Case() {
    // Lowering keeps the length, and every hour in the table has 7 letters or more.
    if (S(0).size() < 7) return false;
    const Char last = LCase_Char(S(0).back());
    if (last != U'a' && last != U'\u00e4') return false;  // every hour in the table ends in "a" or "ä"
    // The ending is read in place ("-lta", "-ltä", "-lla", "-llä", or "toista")
    // before the word is lowered: most words that end in "a" have neither.
    const Text& word = S(0);
    const Char third_last = LCase_Char(word[word.size() - 3]);
    const Char second_last = LCase_Char(word[word.size() - 2]);
    const bool place_ending = third_last == U'l' && (second_last == U't' || second_last == U'l');
    if (!place_ending && !Ends_With_Lower(word, U"toista")) return false;
    const LowerCaseWord source(word);
    const long count = static_cast<long>(std::size(kHours));
    long hour = 0;
    bool ablative = false;
    for (long k = 0; k < count && hour == 0; ++k) {
        if (source == kHours[k].ablative) {
            hour = k + 1;
            ablative = true;
        } else if (source == kHours[k].adessive) {
            hour = k + 1;
        }
    }
    if (hour == 0) return false;
    // The hour of "varttia yli kuudelta" came with its minutes, read whole.
    if (S(-1) == U" "sv && In_List_Lower(S(-2), U" yli vaille ")) return false;
    // A noun in the same case after the numeral: a count, not a time.
    if (S(1) == U" "sv && Len(S(2)) > 3 && Ends_In(LCase(S(2)), 3, kPlaceEndings)) return false;
    // The rules may have set a comma after "kello" as after a noun object.
    const bool after_clock = (S(-1) == U" "sv || S(-1) == U", "sv) && InList(LCase(S(-2)), kClockWords);
    const bool after_half = S(-1) == U" "sv && Lower_Is(S(-2), U"puoli"sv);
    if (!ablative && !after_clock) return false;
    PendingWord.clear();
    Text time = U"at " + Text(kHours[hour - 1].english);
    if (after_half) time = U"at half past " + Text(kHours[(hour + count - 2) % count].english);
    if (after_clock) time += U" o'clock";
    // The word before gave its own slot ("the bell", "half"): the time takes
    // its place.
    // "noin" before the time gave "about": "at about ten".
    const Text before = LCase(T(-2));
    if (TargetIndex > 2 && (after_clock || after_half) &&
        (Contains(before, U"bell") || Contains(before, U"clock") || Contains(before, U"half"))) {
        if (S(-1) == U", "sv) S(-1) = U" ";
        Merge_Back(2, time);
    } else if (TargetIndex > 2 && (before == U"about"sv || before == U"around"sv)) {
        Merge_Back(2, U"at " + before + Mid(time, 3));
    } else {
        T(0) = time;
    }
    return Complete(U"88");
}

}  // namespace quorva
