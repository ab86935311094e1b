// Whole English sentences of everyday speech through the headless main
// window with the built dictionary: the class a word takes from its
// neighbours, the senses of everyday words that the sentence decides, and
// the cases that a preposition takes from the phrase it opens.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"
#include "runtime/text.h"

namespace quorva {
namespace {

class EverydayWords : public testing_support::BuiltDictionaryTest {};

// A word with a noun and a verb reading is the noun after a quantity word
// and as the last member of a list of nouns.
TEST_F(EverydayWords, NeighboursMakeANoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We need more time.", U"enemmän aikaa.", U"ajoittaa"},
            {U"They want more water.", U"enemmän vettä.", U"kastella"},
            {U"We need more help.", U"enemmän apua.", U"auttaa"},
            {U"I need more work.", U"enemmän työtä.", U"työskennellä"},
            {U"We need more love.", U"enemmän rakkautta.", U"rakastaa"},
            {U"I want more milk.", U"enemmän maitoa.", U"lypsää"},
            {U"I need milk, bread and butter.", U"maitoa, leipää ja voita.", U"voidella"},
        },
        true);
}

// "who" and "which" after a noun open a relative clause: "joka" (after a
// plural "jotka", as an object "jonka"), set off by commas, and the word
// after the pronoun is the clause's verb in its person and tense.
TEST_F(EverydayWords, RelativeClauses) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The man who lives here is kind.", U"Mies, joka asuu täällä, on kiltti.", U"kuka"},
            {U"The woman who works here is nice.", U"Nainen, joka työskentelee täällä, on kiva.", U"töitä"},
            {U"The boy who plays football is my son.", U"Poika, joka pelaa jalkapalloa, on ", U"leikkejä"},
            {U"The house which stands on the hill is old.", U"Talo, joka seisoo mäellä, on vanha.",
             U"pöytiä"},
            {U"I know a man who speaks Finnish.", U"miehen, joka puhuu suomea.", U"puheita"},
            {U"I have a friend who lives in Oulu.", U"ystävä, joka asuu Oulussa.", U"suoria"},
            {U"Those are the men who came yesterday.", U", jotka tulivat eilen.", U"tulevat"},
            {U"The car which he bought is red.", U"Auto, jonka hän osti, on punainen.", U"mikä"},
            // A verb with a subject of its own inside the clause opens no
            // comma; "which" of a whole clause stays "mikä".
            {U"I had cancer which is one of the things they can operate on.",
             U"syöpä, joka on yksi asioista he voivat", U"he,"},
            {U"He has ridden for 30 years which is great.", U"vuotta, mikä on", U"jotka"},
        },
        true);
}

// A question word after a verb of knowing, saying or asking opens the
// verb's object clause after a comma; "what" there is "mitä", and "to" and
// a verb after the question word are the plain infinitive.
TEST_F(EverydayWords, QuestionWordsOpenObjectClauses) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I know what you mean.", U"tiedän, mitä sinä tarkoitat.", U"mikä"},
            {U"Do you understand what I said?", U"Ymmärrätkö, mitä minä sanoin?", U"mikä"},
            {U"Tell me what happened.", U"minulle, mitä tapahtui.", U"mikä"},
            {U"I don't know what to do.", U"en tiedä, mitä tehdä.", U"tekemään"},
            {U"I don't know how to swim.", U"en tiedä, miten uida.", U"uimaan"},
            {U"She asked me why I left.", U"minulta, miksi minä lähdin.", U"minulta miksi"},
        },
        true);
}

// A name that Finnish declines takes the case that its verb governs: by
// its table, or a name in a vowel that keeps its stem by the ending
// alone.
TEST_F(EverydayWords, NamesTakeTheCaseTheirVerbGoverns) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I called Pekka yesterday.", U"soitin Pekalle eilen.", U"Pekan"},
            {U"I like Pekka.", U"pidän Pekasta.", U"Pekan"},
            {U"I helped Liisa.", U"autoin Liisaa.", U"Liisan"},
            {U"I called Anna last night.", U"soitin Annalle viime yönä.", U"Annan"},
            {U"I like Anna.", U"pidän Annasta.", U"Annan"},
            {U"They called Obama.", U"soittivat Obamalle.", U"Obaman"},
        },
        true);
}

// Words whose sense the sentence decides: "call" a person by name,
// "late" of a person or a vehicle, "outside" and "inside" with no place
// after them, "move" to a new home, "broken" after "be".
TEST_F(EverydayWords, SentenceDecidesTheSense) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I called Anna last night.", U"soitin", U"kutsuin"},
            {U"She called Peter yesterday.", U"soitti", U"kutsui"},
            {U"He is late.", U"on myöhässä.", U"kuollut"},
            {U"The train was late.", U"oli myöhässä.", U"kuollut"},
            {U"Why are you late again?", U"myöhässä", U"pitkään"},
            {U"It is cold outside.", U"ulkona.", U"ulkopuolella"},
            {U"The children are playing outside.", U"ulkona.", U"ulkopuolella"},
            {U"Come inside!", U"sisään", U"sisällä"},
            {U"They moved to Helsinki.", U"muuttivat Helsinkiin.", U"liikkuivat"},
            {U"She moved to London.", U"muutti Lontooseen.", U"liikkui"},
            {U"He moved abroad.", U"muutti", U"liikkui"},
            {U"My phone is broken.", U"on rikki.", U"rikotaan"},
            {U"The car was broken.", U"oli rikki.", U"rikottiin"},
            {U"My phone is broken again.", U"on rikki taas.", U"rikotaan"},
            {U"The trains are late.", U"Junat ovat myöhässä.", U"kuolleet"},
        },
        true);
}

// The topic after "about" and what one thanks for take the elative; a
// building or a workplace after "at" the inessive, after "to" the
// illative.
TEST_F(EverydayWords, PrepositionTakesTheCaseOfItsPhrase) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He told me about his trip.", U"matkastaan.", U"noin"},
            {U"He asked me about my job.", U"työstäni.", U"noin"},
            {U"I know nothing about it.", U"siitä", U"noin"},
            {U"Thank you for the lovely dinner.", U"ihanasta päivällisestä.", U"päivälliseksi"},
            {U"I am grateful for your help.", U"avustasi.", U"avuksi"},
            {U"My sister works at a hospital.", U"sairaalassa.", U"sairaalalla"},
            {U"I am at the library.", U"kirjastossa.", U"kirjastolla"},
            {U"She works at a bank.", U"pankissa.", U"pankilla"},
            {U"We met at the school.", U"koulussa.", U"koululla"},
            {U"She works at a bank in Helsinki.", U"pankissa Helsingissä.", U"pankilla"},
            {U"We arrived at the hotel.", U"saavuimme hotelliin.", U"hotellilla"},
            // After a verb of going, "to" opens the building gone into.
            {U"He did not come to school.", U"ei tullut kouluun.", U"kouluttamaan"},
            {U"The children went to school.", U"menivät kouluun.", U"kouluttamaan"},
            {U"We went to church on Sunday.", U"menimme kirkkoon", U"kirkolle"},
            {U"He was taken to hospital.", U"sairaalaan.", U"sairaalalle"},
            {U"She went to the library.", U"meni kirjastoon.", U"kirjastolle"},
        },
        true);
}

}  // namespace
}  // namespace quorva
