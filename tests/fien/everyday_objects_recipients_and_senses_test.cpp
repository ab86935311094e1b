// Whole Finnish sentences of everyday speech through the headless main
// window: a person in the allative before a total object, a point of time
// between a verb and its object, verbs whose sense their case or the
// infinitive after them decides, the elative a verb governs with a
// possessive suffix, postpositions with a suffix, ages and the partitive
// after a count. Each row names the translation wanted and a piece of the
// word-for-word reading it replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class EverydayTest : public testing_support::BuiltDictionaryTest {};

// The person given, sent, shown, written or told a thing is the indirect
// object, and the object takes its article; "her" keeps "to" after the
// object, and an object with a possessive suffix keeps its owner. A pronoun
// object goes first, and the person keeps "to".
TEST_F(EverydayTest, RecipientBeforeATotalObject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän antoi minulle kirjan.", U"He gave me a book.", U"to me"},
        {U"Annoin äidille kukan.", U"gave the mother a flower.", U"to the mother"},
        {U"Kirjoitin hänelle kirjeen.", U"I wrote him a letter.", U"to him"},
        {U"Lähetin hänelle kirjeen.", U"I sent him a letter.", U"to him"},
        {U"Hän näytti minulle kuvan.", U"He showed me an image.", U"looked"},
        {U"Kerroin hänelle tarinan.", U"I told him a story.", U"him story"},
        {U"Hän antoi minulle uuden kirjan.", U"He gave me a new book.", U"to me"},
        {U"Liisa tuli kotiin. Annoin hänelle kirjan.", U"I gave a book to her.", U"her book"},
        {U"Myin hänelle autoni.", U"I sold him my car.", U"to him"},
        {U"Annoin hänelle kirjani.", U"I gave him my book.", U"to him"},
        {U"Äiti luki lapselle sadun.", U"read the child a fairy tale.", U"to the child"},
        {U"Hän antoi minulle sen.", U"He gave it to me.", U"to me it"},
        {U"Lähetin hänelle sen eilen.", U"I sent it to him yesterday.", U"to him it"},
    });
}

// A point of time right after the verb, before its object, goes to the
// front; the object after it takes its article.
TEST_F(EverydayTest, PointOfTimeBeforeTheObject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Ostin eilen uuden puhelimen.", U"Yesterday I bought a new telephone.", U"bought yesterday"},
        {U"Hän osti eilen kirjan.", U"Yesterday he bought a book.", U"bought yesterday"},
        {U"Luin tänään kirjan.", U"Today I read a book.", U"read today"},
    });
}

// "soittaa" with a person in the allative is "call", "osata" and the other
// forms that read as nouns too are verbs beside a subject pronoun or before
// an infinitive, and the fixed phrases of everyday speech.
TEST_F(EverydayTest, VerbsWhoseSenseTheirCaseDecides) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Soitin Liisalle eilen.", U"I called Liisa yesterday.", U"played"},
        {U"Soitan sinulle huomenna.", U"call you tomorrow.", U"to you"},
        {U"Hän soitti äidilleen.", U"He called his mother.", U"played"},
        {U"Soitimme poliisille.", U"We called the police.", U"played"},
        {U"Hän osaa puhua kolmea kieltä.", U"He can speak three languages.", U"part"},
        {U"Hän osaa laulaa.", U"He can sing.", U"part"},
        {U"Osaan uida.", U"I can swim.", U"Part"},
        {U"Osaamme uida.", U"We can swim.", U"part"},
        {U"Hän lisää, että se on hyvä.", U"He is adding that", U"supplement"},
        {U"Mitä sinulle kuuluu?", U"How are you?", U"belongs"},
        {U"Mitä teille kuuluu?", U"How are you?", U"belongs"},
        {U"Mitä hänelle kuului?", U"How was he?", U"belong"},
        {U"Minun puhelimeni on rikki.", U"My telephone is broken.", U"sulfur"},
        {U"Auto oli rikki.", U"The car was broken.", U"sulfur"},
        {U"Olen tosi nälkäinen.", U"I am really hungry.", U"true"},
        {U"Se on tosi hyvä.", U"It is really good.", U"true"},
        {U"Tämä on tosi hyvä kirja.", U"This is a really good book.", U"true"},
    });
}

// The elative a verb governs takes the verb's preposition with every
// possessive suffix and in every person of the verb, and a governed phrase
// after the verb's object pronoun is the verb's, not the pronoun's.
TEST_F(EverydayTest, GovernedElativeWithAPossessiveSuffix) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän puhui meille lapsuudestaan.", U"He spoke to us about his childhood.", U"from his"},
        {U"Hän kertoi meille lapsuudestaan.", U"He told us about his childhood.", U"from his"},
        {U"Kerroin hänelle matkastani.", U"I told him about my trip.", U"from my"},
        {U"Kerroitko hänelle matkastasi?", U"about your trip", U"from your"},
        {U"Kerroimme heille matkastamme.", U"told them about our trip", U"from our"},
        {U"Kerroitte meille matkastanne.", U"told us about your trip", U"from your"},
        {U"Puhuin hänelle perheestäni.", U"about my family", U"from my"},
        {U"Kiitämme teitä avustanne.", U"for your help", U"from your"},
        {U"Kiitin häntä lahjastaan.", U"for the gift", U"from"},
        {U"Suurin osa vieraistamme on arabeja.", U"of our guests", U"from our"},
        {U"Hän varoitti meitä vaarasta.", U"He warned us about the danger.", U"about us"},
        {U"Hän varoitti heitä vaarasta.", U"He warned them about the danger.", U"their danger"},
    });
}

// A postposition of place with a possessive suffix in the illative or the
// elative is the preposition with the person's object pronoun.
TEST_F(EverydayTest, PostpositionsWithASuffix) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Saanko istua viereesi?", U"May I sit next to you?", U"up"},
        {U"Istu viereeni.", U"Sit next to me.", U"up"},
        {U"Hän istui viereensä.", U"next to", U"up"},
        {U"Kissa hyppäsi vierelleni.", U"beside me", U"vierelleni"},
        {U"Hän nousi vierestäni.", U"from beside me", U"vierestäni"},
        {U"Hän tuli eteeni.", U"He came in front of me.", U"ethene"},
        {U"Hän meni taakseni.", U"He went behind me.", U"rear"},
        {U"Hän katsoi taaksensa.", U"behind", U"again"},
        {U"Hän juoksi takaani.", U"from behind me", U"taka"},
        {U"Hän käveli ohitseni.", U"He walked past me.", U"this"},
    });
}

// An age after a form of "be" that ends its clause is said in years, one
// before its noun takes the noun's article; a
// count in words before a form that is partitive and elative alike takes
// the partitive.
TEST_F(EverydayTest, AgesAndThePartitiveAfterACount) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Olen 40-vuotias.", U"I am 40 years old.", U"year-old"},
        {U"Poika oli 12-vuotias, kun hän muutti.", U"The boy was 12 years old, when", U"year-old"},
        {U"Olen 40-vuotias ja asun Helsingissä.", U"I am 40 years old and", U"year-old"},
        {U"Olen 40-vuotias mies.", U"I am a 40-year-old man.", U"years old"},
        {U"Hän on 30-vuotias opettaja.", U"He is a 30-year-old teacher.", U"is 30"},
        {U"Minulla on kolme veljestä.", U"I have three brothers.", U"from"},
        {U"Kolme veljestä tuli.", U"Three brothers came.", U"From"},
        {U"Meillä on kaksikymmentä veljestä.", U"We have twenty brothers.", U"from"},
    });
}

}  // namespace
}  // namespace quorva
