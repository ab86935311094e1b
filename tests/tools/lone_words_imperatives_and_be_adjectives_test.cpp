// English to Finnish through the headless translator with the data the build
// wrote: a word given alone (the whole input, or one word a line) reads in
// the dictionary's main sense, a verb in its dictionary form, a noun in the
// nominative singular and an adjective in its base form; a verb whose base
// form is also its past participle opens a sentence or the clause after a
// colon as the imperative, and so does a verb before its object (an opening
// "Please" said at the end as "kiitos", "some" before the object as its
// partitive), and so does a verb before a preposition that only marks its
// object; "Let's" and a verb is the passive present; after a
// form of "be" an adjective is read in its own group, and one that holds a
// possessive suffix takes the subject's person; "here" and "there" after a
// verb of motion say where to.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Headless_Translation;
using quorva::testing_support::Program_Built;

struct WholeTranslationCase {
    const char* source;
    const char* wanted;  // the whole translation
};

void Check_All(std::initializer_list<WholeTranslationCase> cases) {
    for (const WholeTranslationCase& c : cases)
        EXPECT_EQ(Headless_Translation(c.source, true), c.wanted) << c.source;
}

TEST(LoneWordsImperativesAndBeAdjectives, AWordAloneTakesItsMainSenseAndDictionaryForm) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All({
        // Verbs: the infinitive, not a noun of the same spelling, a
        // participle or the imperative.
        {"make", "Tehdä"},
        {"keep", "Pitää"},
        {"live", "Elää"},
        {"pay", "Maksaa"},
        {"stand", "Seisoa"},
        // A base form that is also the past participle.
        {"come", "Tulla"},
        {"run", "Juosta"},
        {"become", "Tulla"},
        // Nouns in the nominative singular of their main sense.
        {"minute", "Minuutti"},
        {"country", "Maa"},
        {"light", "Valo"},
        // Adjectives in their base form, not the predicate's partitive.
        {"happy", "Onnellinen"},
        {"angry", "Vihainen"},
    });
}

TEST(LoneWordsImperativesAndBeAdjectives, OneWordALineIsReadWordByWord) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    EXPECT_EQ(Headless_Translation("make\ncome\nhappy\nminute", true), "Tehdä\nTulla\nOnnellinen\nMinuutti");
}

TEST(LoneWordsImperativesAndBeAdjectives, ABaseFormThatIsAParticipleOpensAsTheImperative) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All({
        // A sentence of one word with its own mark is an imperative.
        {"Run!", "Juokse!"},
        {"Come!", "Tule!"},
        {"Come here.", "Tule tänne."},
        {"Overcome your fear.", "Voita sinun pelkosi."},
        // Any verb read first as a verb, before its object or where to.
        {"Help me.", "Auta minua."},
        {"Give me the book.", "Anna minulle kirja."},
        {"Go there.", "Mene sinne."},
        // Before a count or a determiner of its object or its time.
        {"Wait five minutes.", "Odota viisi minuuttia."},
        {"Wait 10 minutes.", "Odota 10 minuuttia."},
        {"Take two pills.", "Ota kaksi pilleriä."},
        {"Keep these.", "Pidä nämä."},
        {"Show her the way.", "Näytä hänelle tie."},
        // Its whole object is in the nominative.
        {"Open the door.", "Avaa ovi."},
        {"Close the window.", "Sulje ikkuna."},
        {"Buy a car.", "Osta auto."},
        {"Do the work.", "Tee työ."},
        // A verb whose index line reads first as a noun, before its object.
        {"Book a table.", "Varaa pöytä."},
        {"Water the plants.", "Kastele kasvit."},
        // An opening "Please" closes the imperative as "kiitos".
        {"Please open the door.", "Avaa ovi, kiitos."},
        {"Please, close the door.", "Sulje ovi, kiitos."},
        // "some" before the object is its partitive, with no word of its
        // own, after an imperative and after any other verb.
        {"Buy some bread.", "Osta leipää."},
        {"Bring some water.", "Tuo vettä."},
        {"He bought some bread.", "Hän osti leipää."},
        {"She drinks some milk.", "Hän juo maitoa."},
        // A unit of time after "wait" is the time waited, not its object.
        {"Wait a moment.", "Odota hetki."},
        {"He waited a moment.", "Hän odotti hetken."},
        // The case the verb governs: "koskea" the illative.
        {"Do not touch it.", "Älä koske siihen."},
        // The head of the clause after a colon, also inside quotation
        // marks, and of a quoted clause that opens the sentence.
        {"She said: \"Come here.\"", "Hän sanoi: \"Tule tänne.\""},
        {"He said: \"Run!\"", "Hän sanoi: \"Juokse!\""},
        {"\"Come here,\" she said.", "\"Tule tänne\", hän sanoi."},
        // A verb and its object pronoun that the dictionary also holds as
        // a noun ("call me": soittopyyntö) stay the verb and its object.
        {"Call me tomorrow.", "Soita minulle huomenna."},
        {"Don't call me.", "Älä soita minulle."},
        // Before a preposition that only marks the object of its verb,
        // which then takes the case the verb governs.
        {"Wait for me.", "Odota minua."},
        {"Wait for him.", "Odota häntä."},
        {"Wait for it.", "Odota sitä."},
        {"Think about it.", "Ajattele sitä."},
        // "order" with a counted thing as its object is "tilata" (a person
        // ordered to do something stays "käskeä").
        {"Order two beers.", "Tilaa kaksi olutta."},
        {"She ordered a pizza.", "Hän tilasi pizzan."},
        {"We ordered two coffees.", "Me tilasimme kaksi kahvia."},
    });
}

TEST(LoneWordsImperativesAndBeAdjectives, LetsIsThePassivePresent) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All({
        // Every verb after "Let's", with its object in the nominative, and
        // the verb read as a verb whatever follows it.
        {"Let's go home.", "Mennään kotiin."},
        {"Let's do it.", "Tehdään se."},
        {"Let's eat.", "Syödään."},
        {"Let's start.", "Aloitetaan."},
        {"Let's wait.", "Odotetaan."},
        {"Let's buy some bread.", "Ostetaan leipää."},
        {"Let's talk about it.", "Puhutaan siitä."},
        {"Let's go to the cinema.", "Mennään elokuvateatteriin."},
        // "not" gives the passive's negative form after "ei".
        {"Let's not go.", "Ei mennä."},
        {"Let's not do it.", "Ei tehdä sitä."},
    });
}

TEST(LoneWordsImperativesAndBeAdjectives, AnAdjectiveAfterBeReadsInItsOwnGroup) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All({
        // The subject merged with "be", the suffix of its person.
        {"I am sorry.", "Olen pahoillani."},
        {"I'm sorry.", "Olen pahoillani."},
        {"You are sorry.", "Olet pahoillasi."},
        {"We are sorry.", "Olemme pahoillamme."},
        // The subject before a past form of "be".
        {"I was sorry.", "Minä olin pahoillani."},
        // An adjective group before a function-word group; a word that
        // both groups give fits both readings.
        {"I am sure.", "Olen varma."},
        {"You are not late.", "Et ole myöhässä."},
    });
}

TEST(LoneWordsImperativesAndBeAdjectives, HereAndThereAfterAVerbOfMotionSayWhereTo) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All({
        {"He came here.", "Hän tuli tänne."},
        {"She went there.", "Hän meni sinne."},
    });
}

}  // namespace
