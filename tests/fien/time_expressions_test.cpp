// Whole Finnish sentences through the headless main window on time
// expressions: the time told after "kello on", an hour after "kello", the
// minutes before or after an hour, a span counted back ("sitten") or ahead
// ("päästä", "kuluttua") with its number in words or in figures, a unit of
// time after "joka", "ensi" and "viime", and a number with a point that is
// no time. Each row names the English wanted and the word-for-word reading
// it replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class FinnishTimeExpressions : public testing_support::BuiltDictionaryTest {};

TEST_F(FinnishTimeExpressions, TheHourAfterKello) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Kello on nyt kymmenen.", U"It is ten o'clock now.", U"bell"},
        {U"Kello oli jo yksitoista.", U"It was already eleven o'clock.", U"bell"},
        {U"Kello on melkein seitsem\u00e4n.", U"It is almost seven o'clock.", U"bell"},
        {U"Kello on nyt 7.45.", U"It is 7:45 now.", U"bell"},
        {U"Kello oli yksitoista illalla.", U"It was eleven o'clock in the evening.", U"bell"},
        {U"Her\u00e4\u00e4n joka aamu kello kuusi.", U"every morning at six o'clock", U"which"},
        {U"Tulen kello yhdeks\u00e4n.", U"at nine o'clock", U"come nine"},
        {U"L\u00e4hdemme kello kaksitoista.", U"at twelve o'clock", U"leave twelve"},
        {U"Bussi l\u00e4htee kello puoli kolme.", U"at half past two", U"leaving half"},
    });
}

TEST_F(FinnishTimeExpressions, MinutesPastAndToTheHour) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Kello oli varttia yli kolme.", U"It was a quarter past three.", U"over"},
        {U"Kello on kymment\u00e4 vaille viisi.", U"It is ten to five.", U"kymment"},
        {U"Kello on kahtakymment\u00e4 yli nelj\u00e4.", U"It is twenty past four.", U"over"},
        {U"Juna l\u00e4htee varttia yli kuusi.", U"at a quarter past six", U"spruce"},
        {U"Her\u00e4tys on varttia yli kuusi.", U"is a quarter past six", U"spruce"},
        {U"Juna l\u00e4hti varttia vaille kahdeksalta.", U"at a quarter to eight", U"quarter,"},
        {U"H\u00e4n tuli viitt\u00e4 yli seitsem\u00e4n.", U"at five past seven", U"over"},
        // Said casually, with the minutes in the nominative.
        {U"Kello on viisi yli kuusi.", U"It is five past six.", U"over"},
        {U"Juna l\u00e4htee kaksikymment\u00e4 vaille yhdeks\u00e4n.", U"at twenty to nine",
         U"leaving twenty"},
    });
}

TEST_F(FinnishTimeExpressions, SpansBackAndAhead) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"He muuttivat Tampereelle kaksi vuotta sitten.", U"two years ago", U"then"},
        {U"H\u00e4n kuoli kymmenen vuotta sitten.", U"ten years ago", U"then"},
        {U"Tulin kotiin tunti sitten.", U"an hour ago", U"then"},
        {U"Muutimme t\u00e4nne muutama vuosi sitten.", U"a few years ago", U"then"},
        {U"K\u00e4vin siell\u00e4 3 viikkoa sitten.", U"3 weeks ago", U"then"},
        {U"Yritys perustettiin kaksikymment\u00e4viisi vuotta sitten.", U"twenty-five years ago", U"then"},
        {U"Tapaamme kahden tunnin p\u00e4\u00e4st\u00e4.", U"in two hours", U"reach"},
        {U"Palaan viikon p\u00e4\u00e4st\u00e4.", U"in a week", U"reach"},
        {U"Juna l\u00e4htee viiden minuutin kuluttua.", U"in five minutes", U"hence"},
        {U"H\u00e4n valmistuu kolmen vuoden kuluttua.", U"in three years", U"hence"},
        {U"N\u00e4hd\u00e4\u00e4n parin p\u00e4iv\u00e4n p\u00e4\u00e4st\u00e4.", U"in a couple of days",
         U"reach"},
        {U"N\u00e4hd\u00e4\u00e4n 2 tunnin p\u00e4\u00e4st\u00e4.", U"in 2 hours", U"reach"},
    });
}

TEST_F(FinnishTimeExpressions, EveryNextAndLastWithAUnit) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"N\u00e4hd\u00e4\u00e4n taas ensi viikolla.", U"again next week.", U"a next"},
        {U"Muutamme ensi kuussa.", U"move next month.", U"moon"},
        {U"H\u00e4n tuli viime kev\u00e4\u00e4n\u00e4.", U"came last spring.", U"a last"},
        {U"Matkustamme ensi kes\u00e4n\u00e4.", U"travel next summer.", U"as a summer"},
        {U"Tapaamme ensi maanantaina.", U"meet next Monday.", U"the next"},
        {U"K\u00e4yn uimassa joka ilta.", U"every evening", U"nightly"},
        {U"H\u00e4n k\u00e4y salilla joka viikko.", U"every week", U"which"},
    });
}

// A point between digits makes a clock time only beside a word of time
// ("klo 10.30"); a price, a version or a measure keeps its point.
TEST_F(FinnishTimeExpressions, APointIsATimeOnlyBesideAWordOfTime) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hinta on 3.5 euroa.", U"3.5 euros", U"3:5"},
        {U"Versio 2.1 on uusi.", U"2.1", U"2:1"},
        {U"Tulos oli 2.02 promillea.", U"2.02", U"2:02"},
    });
}

}  // namespace
}  // namespace quorva
