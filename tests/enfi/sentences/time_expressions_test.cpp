// Whole English sentences through the headless main window on time
// expressions: the time told ("It is ten o'clock": Kello on kymmenen), an
// hour after "at", half and quarter hours, a span counted back ("ago") or
// ahead ("in two hours"), "all" with a unit, and "last" and "next" with a
// unit, a day or a season. Each row names the Finnish wanted and the
// word-for-word reading it replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

// Runs English sentences in four groups of time wording through the translator and checks
// fragments of the Finnish that comes out. The fixture adds nothing to its base; each test first
// asks it for the built dictionary, then hands a table of rows to the shared sentence check. A row
// holds the source, a fragment the translation has to contain and one it must not.
class EnglishTimeExpressions : public testing_support::BuiltDictionaryTest {};

// "Half past" names the coming hour in Finnish, so eight gives "puoli yhdeksän" (nine), while "a
// quarter past six" keeps its own hour, "kuusi".
TEST_F(EnglishTimeExpressions, TheTimeToldAndTheHourAfterAt) {
    // GTEST_SKIP returns from the test body, so without the dictionary the test counts as skipped
    // and no row runs.
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    // The unwanted "Se" relies on letter case: "seitsemän" in the row for twenty to seven holds
    // "se" in lower case.
    testing_support::Expect_Sentences(
        {
            {U"It is ten o'clock now.", U"Kello on nyt kymmenen.", U"Se"},
            {U"It is ten o'clock.", U"Kello on kymmenen.", U"Se"},
            {U"It was already eleven o'clock.", U"Kello oli jo yksitoista.", U"Se"},
            {U"It is half past eight.", U"Kello on puoli yhdeks\u00e4n.", U"kaksi"},
            {U"It is a quarter past six.", U"Kello on varttia yli kuusi.", U"ohi"},
            {U"It is twenty to seven.", U"Kello on kahtakymment\u00e4 vaille seitsem\u00e4n.", U"Se"},
            {U"It is ten o'clock in the morning.", U"Kello on kymmenen aamulla.", U"aamussa"},
            {U"It was eleven at night.", U"Kello oli yksitoista y\u00f6ll\u00e4.", U"Se"},
            {U"I wake up at six every morning.", U"kello kuusi joka aamu", U"kuudella"},
        },
        true);
}

// After "at" the hour alone takes the ablative: "varttia" and "kymmentä" stay as they are, and in
// "yhdeltätoista" just the first part bends. Half past twelve wraps round to one, "yhdeltä".
TEST_F(EnglishTimeExpressions, HalfAndQuarterHours) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The bus leaves at half past eight.", U"puoli yhdeks\u00e4lt\u00e4", U"kahdella"},
            {U"We eat at half past twelve.", U"puoli yhdelt\u00e4", U"kahdella"},
            {U"The train leaves at a quarter past six.", U"varttia yli kuudelta", U"ohi"},
            {U"The train leaves at a quarter to eleven.", U"varttia vaille yhdelt\u00e4toista",
             U"nelj\u00e4nnek"},
            {U"The shop opens at ten past nine.", U"kymment\u00e4 yli yhdeks\u00e4lt\u00e4", U"ohi"},
        },
        true);
}

// "ago" leaves the span uninflected before "sitten" ("viikko", not "viikon"), whereas "in" puts
// number and unit in the genitive before "päästä". A number in digits stays bare: "20 minuutin".
TEST_F(EnglishTimeExpressions, SpansBackAndAhead) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We met a week ago.", U"viikko sitten", U"viikon"},
            {U"They left an hour ago.", U"tunti sitten", U"tunnin"},
            {U"I called a few weeks ago.", U"muutama viikko sitten", U"viikkoja"},
            {U"They moved here a couple of years ago.", U"pari vuotta sitten", U"vuosien"},
            {U"We will meet in two hours.", U"kahden tunnin p\u00e4\u00e4st\u00e4", U"tunneissa"},
            {U"We will meet in five minutes.", U"viiden minuutin p\u00e4\u00e4st\u00e4", U"minuutissa"},
            {U"I will call you in 20 minutes.", U"20 minuutin p\u00e4\u00e4st\u00e4", U"minuutissa"},
            {U"The train leaves in ten minutes.", U"kymmenen minuutin p\u00e4\u00e4st\u00e4", U"minuutissa"},
            {U"In a year everything will be different.", U"Vuoden p\u00e4\u00e4st\u00e4", U"Vuodessa"},
        },
        true);
}

// The case after "viime" and "ensi" depends on the unit: "viikolla" and "talvella", but "kuussa",
// and "keväänä" and "kesänä".
TEST_F(EnglishTimeExpressions, AllLastAndNextWithAUnit) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    // The full stop in "koko." matters, since a bare "koko" would also match the wanted "koko
    // yön".
    testing_support::Expect_Sentences(
        {
            {U"The dog barked all night.", U"koko y\u00f6n", U"koko."},
            {U"He worked all day.", U"koko p\u00e4iv\u00e4n", U"koko ajan"},
            {U"It rained all week.", U"koko viikon", U"kaikki"},
            {U"I read a book last week.", U"viime viikolla", U"viimeksi"},
            {U"See you again next week.", U"ensi viikolla", U"seuraavaksi"},
            {U"We move next month.", U"ensi kuussa", U"seuraavaksi"},
            {U"He came last spring.", U"viime kev\u00e4\u00e4n\u00e4", U"vapauttaa"},
            {U"We travel next summer.", U"ensi kes\u00e4n\u00e4", U"viett\u00e4\u00e4"},
            {U"We met last winter.", U"viime talvella", U"talvehtia"},
            {U"We will travel next autumn.", U"ensi syksyll\u00e4", U"seuraavaksi"},
            {U"See you next time.", U"ensi kerralla", U"ajoittaa"},
        },
        true);
}

}  // namespace
}  // namespace quorva
