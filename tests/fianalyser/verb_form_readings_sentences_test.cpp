// Whole Finnish sentences through the headless main window: a frequent form
// reads as the word it most often is, not as the reading that the analyser's
// probes happen to find first.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class VerbFormReadingSentenceTest : public testing_support::BuiltDictionaryTest {};

// A past or person form whose stem changed reads as the verb, not as a noun
// with a possessive suffix, where nothing else in the clause is the verb.
TEST_F(VerbFormReadingSentenceTest, GradedVerbFormBeatsAPossessiveNoun) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän kohtasi ystävänsä.", U"met", U"your"},
        {U"Hän suuntasi kotiin.", U"headed", U"your"},
        {U"Hän mittasi pituuden.", U"measured", U"your"},
        {U"Hän totesi asian.", U"He found", U"toddy"},
        {U"Me satuimme paikalle.", U"We ", U"fairy tale"},
        {U"Me kudoimme villapaidan.", U"weave", U"tissue"},
    });
}

// A conditional of a verb reads as the verb's conditional, not as a noun
// with "would" (saisi: would get, not "would secret"; jäisi: would stay).
TEST_F(VerbFormReadingSentenceTest, ConditionalOfAVerbIsNotANoun) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän saisi rahaa.", U"would get", U"secret"},
        {U"Se jäisi kotiin.", U"would stay", U"ice"},
    });
}

// Beside another finite verb the noun with the possessive stands, and so
// does the adverb "näin".
TEST_F(VerbFormReadingSentenceTest, OtherReadingStandsBesideAFiniteVerb) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Tämä on kohtasi.", U"your", U"met"},
        {U"Näin hän sanoi.", U"So he said", U"saw"},
        {U"USA ei ole koskaan ollut näin hallitseva.", U"so dominant", U"saw"},
        {U"Asetti on pöydällä.", U"saucer", U"put"},
    });
}

// A form that is also a rarer word of its own (the adverb "näin", the verbs
// "kieliä" and "viestiä", the nouns "aita" and "uusinta") reads as the
// frequent inflected form of its common word.
TEST_F(VerbFormReadingSentenceTest, FrequentInflectedFormBeatsARareHeadword) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Näin kissan.", U"I saw", U"So"},
        {U"Näin sen eilen.", U"I saw", U"So"},
        {U"Hän puhuu monia kieliä.", U"languages", U"snitch"},
        {U"He opiskelevat kieliä.", U"languages", U"snitch"},
        {U"Hän lähetti viestiä.", U"message", U"talk"},
        {U"Hän osti aitoa kultaa.", U"authentic", U"hurdle"},
        {U"Tämä on uusinta tekniikkaa.", U"latest", U"renewal"},
        {U"Hän on palaamassa kotiin.", U"returning", U"burning"},
    });
}

// A past participle right after the negation verb is the negated past of
// its verb, not a noun of its stem (tietä: road) nor an adverb line of the
// participle (ymmärtänyt: according to one's understanding).
TEST_F(VerbFormReadingSentenceTest, PastParticipleAfterNegationIsTheVerb) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän ei tiennyt mitään.", U"did not know anything", U"road"},
        {U"Emme tienneet sitä.", U"We did not know", U"road"},
        {U"En ymmärtänyt kysymystä.", U"I did not understand", U"according"},
        {U"Eikö hän tiennyt sitä?", U"know", U"road"},
    });
}

// A first or second person plural reads as the person and tense of its
// first person singular (luin: I read; luimme: we read), not as that
// singular's line nor a noun with a possessive (haimme: our shark).
TEST_F(VerbFormReadingSentenceTest, PluralPersonFormReadsAsItsVerb) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Luimme kirjaa.", U"We read", U"I read"},
        {U"Luitte kirjaa.", U"You read", U"Luitte"},
        {U"Koimme sen.", U"We experienced", U"aurora"},
        {U"Koitte sen.", U"You experienced", U"Aurora"},
        {U"Haimme sen.", U"We ", U"shark"},
        {U"Ajoitte autoa.", U"You drove", U"ajoitte"},
        {U"Nukuimme sen.", U"slept", U"sleep"},
    });
}

// The forms of "jokin" and "joku" are "something", "some" and "someone",
// not the relative "joka" (which) or "jo" (already).
TEST_F(VerbFormReadingSentenceTest, IndefinitePronounIsNotTheRelative) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Saanko kysyä jotain?", U"ask something", U"which"},
        {U"Haluan jotain syötävää.", U"something edible", U"which"},
        {U"Hän teki jotakin uutta.", U"something new", U"any"},
        {U"Etsin jonkin kirjan.", U"some book", U"already"},
        {U"Menen johonkin.", U"something", U"which"},
        {U"Joitain kommentteja tuli.", U"Some comments", U"which"},
        {U"Se on jossain.", U"somewhere", U"which"},
    });
}

// A plural noun is the noun's plural, not a collective of the dictionary.
TEST_F(VerbFormReadingSentenceTest, PluralNounIsThePluralOfTheNoun) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Kissat nukkuvat.", U"Cats", U"Felinekind"},
        {U"Syyt ovat selvät.", U"Reasons", U"wherefores"},
        {U"Käskyt tulivat ylhäältä.", U"Orders", U"Decalogue"},
        {U"Tavarat ovat kalliita.", U"Goods", U"Trap"},
        {U"Luut katkesivat.", U"Bones", U"Numbers"},
    });
}

// The negated past of a verb whose participle has an adjective line of its
// own, or whose participle assimilates its -nut (purrut, tullut, pessyt):
// the verb's past after a bare negation, the adjective after "olla".
TEST_F(VerbFormReadingSentenceTest, NegatedPastOfAssimilatedAndAdjectiveParticiples) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän ei kuollut.", U"He did not die.", U"has died"},
        {U"He eivät kuolleet.", U"They did not die.", U"dead"},
        {U"Kukaan ei kuollut.", U"Nobody died.", U"dead"},
        {U"Hän ei ollut kuollut.", U"He was not dead.", U"died"},
        {U"Hän oli kuollut.", U"He was dead.", U"has died"},
        {U"Hän ei purrut.", U"He did not bite.", U"He not"},
        {U"Minä en purrut koiraa.", U"I did not bite", U"I not"},
        {U"Koira on purrut minua.", U"The dog has bitten me.", U"been"},
    });
}

// A second person singular that the form table lacks reads as its verb,
// as its first person does (satun: I happen, satut: you happen), not as a
// noun's plural; "osata" with an object is "know", in its person and tense.
TEST_F(VerbFormReadingSentenceTest, SecondPersonAndOsataWithAnObject) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Satut olemaan oikeassa.", U"You happen to be", U"fairy"},
        {U"Osasimme sen.", U"We knew it.", U"Can"},
        {U"Osasin sen.", U"I knew it.", U"could it"},
        {U"Hän osasi sen.", U"He knew it.", U"can"},
        {U"Osaamme sen.", U"We know it.", U"Can"},
    });
}

}  // namespace
}  // namespace quorva
