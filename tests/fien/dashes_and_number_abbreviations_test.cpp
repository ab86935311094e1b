// Whole Finnish sentences through the headless main window on spaced dashes
// between and around clauses, and on the abbreviations of the large numbers
// after a figure. Each row names the translation wanted and the one it
// replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class DashAndAbbreviationTest : public testing_support::BuiltDictionaryTest {};

// Paired dashes around a relative clause whose commas the English drops
// stand around the same clause of the translation.
TEST_F(DashAndAbbreviationTest, PairedDashesEncloseTheRelativeClause) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Talo – joka on vanha – on kaunis.", U"The house – which is old – is beautiful.", U"The –"},
        {U"Mies – joka asui täällä – lähti pois.", U"The man – who lived here – left", U"The –"},
        {U"Kirja – jonka luin eilen – oli hyvä.", U"The book – which I read yesterday – was good.", U"The –"},
        {U"Talo – joka on vanha.", U"The house – which is old.", U"The –"},
    });
}

// The clause after a spaced dash, or after a comma, opens with its subject
// and that takes its article before any finite verb; a relative pronoun
// opening it takes none.
TEST_F(DashAndAbbreviationTest, TheClauseAfterADashOpensWithItsArticle) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Talo on vanha – katto vuotaa.", U"old – the roof is leaking.", U"– roof"},
        {U"Talo on vanha, katto vuotaa.", U"old, the roof is leaking.", U", roof"},
        {U"Talo on vanha, ja katto vuotaa.", U"and the roof is leaking.", U"and roof"},
        {U"Määrät riippuvat siitä, mitkä ovat kaupunkeja.", U"cities", U"the mitkä"},
    });
}

// "milj.", "mrd." and "tuh." after a figure are million, billion and
// thousand, and what they count keeps its number.
TEST_F(DashAndAbbreviationTest, NumberAbbreviationsAreTheirNumbers) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Rakennus maksoi noin 20 milj. euroa.", U"about 20 million euros.", U"milj"},
        {U"Hinta on 2,5 milj. euroa.", U"2.5 million euros.", U"milj"},
        {U"Hanke maksaa 3 mrd. euroa.", U"3 billion euros.", U"mrd"},
        {U"Kaupungissa on 50 tuh. asukasta.", U"50 thousand residents.", U"tuh"},
        {U"Voitto oli 5 milj.", U"was 5 million.", U"milj"},
        {U"Hanke maksoi 1 milj. euroa.", U"1 million euros.", U"milj"},
    });
}

}  // namespace
}  // namespace quorva
