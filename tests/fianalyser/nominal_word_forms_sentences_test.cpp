// Whole Finnish sentences through the headless main window on nominal word
// forms that no headword holds: comparatives and superlatives in a case, the
// adverbs of participles, ordinals and round numbers in a case, and
// approximate tens, and the case forms of the quantifiers. Each form must be translated, not copied, and read
// as the word it is a form of.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class NominalWordFormsSentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(NominalWordFormsSentenceTest, ComparativesAndSuperlativesInACaseReadAsTheirAdjective) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        // The weak grade of the degree stem (halve-: halpa) and the plain a-stem (kove-: kova).
        {U"Hinnat ovat halvempia.", U"cheap", U"halvemp"},
        {U"Ne ovat kovempia.", U"hard", U"kovemp"},
        // Local cases and the genitive after -mm-.
        {U"Se on halvemmassa talossa.", U"cheap", U"halvemm"},
        {U"Se on halvemman talon katto.", U"cheap", U"halva"},
        // A superlative is no comparative.
        {U"Ne ovat kovimpia.", U"hard", U"more hard"},
        {U"Isoimmat talot paloivat.", U"big", U"more big"},
        // A stem in -ii- is a comparative of an adjective in -s.
        {U"Ne ovat kauniimpia.", U"beautiful", U"kaunii"},
        // A base in -ton keeps its -ttoma- stem apart from the degree.
        {U"Se on vaatimattomampi.", U"modest", U"vaatimattom"},
        // The superlative of "hyvä" on its own stem.
        {U"Ne ovat parhaita.", U"best", U"parhai"},
        {U"Hän toimi parhaana.", U"as the best", U"parhaana"},
        // A degree that the dictionary has keeps its own word.
        {U"Hän asui suurimmassa talossa.", U"biggest", U"most big"},
    });
}

TEST_F(NominalWordFormsSentenceTest, AdverbsOfParticiplesAreAdverbs) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Se on taatusti hyvä.", U"guaranteed", U"taatusti"},
        {U"Se tehtiin kontrolloidusti.", U"controlled", U"kontrolloidusti"},
        {U"Hän puhui innostuneesti.", U"enthusiastic", U"innostuneesti"},
        // The adverb before a past verb leaves the verb as it is.
        {U"Johtaja taatusti sai rahaa.", U"got", U"to got"},
    });
}

TEST_F(NominalWordFormsSentenceTest, NumbersInACaseAreCounts) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän tuli kuudentena.", U"sixth", U"kuudentena"},
        {U"Hän sijoittui kymmenenneksi.", U"tenth", U"kymmenenneksi"},
        {U"Määrä nousi tuhanteen.", U"thousand", U"tuhanteen"},
        {U"Tuhansien ihmisten talot paloivat.", U"Thousands of", U"Tuhansien"},
        {U"Satojen ihmisten talot paloivat.", U"Hundreds of", U"arvest"},
        {U"Tuhannet ihmiset tulivat.", U"thousands of", U"thousandth"},
        {U"Ihmisiä tuli kymmenittäin.", U"by the dozen", U"kymmenittäin"},
        {U"Hän odotti nelisenkymmentä minuuttia.", U"about forty", U"nelisen"},
    });
}

TEST_F(NominalWordFormsSentenceTest, QuantifierFormsCountTheirNoun) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän tapasi monien maiden johtajia.", U"many", U"manies"},
        {U"Molempien maiden johtajat tulivat.", U"Both", U"Molempien"},
        {U"Kuhunkin taloon tuli vettä.", U"To each house", U"Kuhunk"},
        {U"Hän asui kummassakin talossa.", U"in both", U"Kummassak"},
    });
}

}  // namespace
}  // namespace quorva
