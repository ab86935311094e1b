// Whole English sentences through the headless main window with the built
// dictionary: an adjective agrees with the plural noun after it, the case
// ending of a possessed noun and of a counted noun takes that noun's own
// vowels, a count with its noun is declined as a word, not after a colon, a
// verb given for a noun is declined as its verbal noun, and a word that takes
// no ending takes no possessive suffix either.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"
#include "runtime/text.h"

namespace quorva {
namespace {

class AgreementAndCaseForms : public testing_support::BuiltDictionaryTest {};

// After a case preposition or a verb, an adjective before a plural noun is
// plural in the noun's case; a count keeps the partitive singular of both.
TEST_F(AgreementAndCaseForms, AnAdjectiveTakesTheNumberOfItsPluralNoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"They live in big houses.", U"isoissa taloissa", U"isossa"},
            {U"We talked about the small houses.", U"pienistä taloista", U"pienestä"},
            {U"We bought big houses.", U"isoja taloja", U"ison"},
            {U"We saw old cars.", U"vanhoja autoja", U"vanhan"},
            {U"He has two big dogs.", U"kaksi isoa koiraa", U"isoja"},
            {U"It is bigger than any of the other two new houses.", U"kaksi uutta taloa", U"uusta"},
            {U"They were in six houses.", U"kuudessa talossa", U"kuusissa"},
            {U"They live in a big house.", U"isossa talossa", U"isoissa"},
            // An adjective in -inen takes the case too, not its genitive.
            {U"He came from the red cars.", U"punaisista autoista", U"punaisen"},
            {U"He came from the red car.", U"punaisesta autosta", U"punaisen"},
            {U"We talked about the international situation.", U"kansainvälisestä tilanteesta",
             U"kansainvälisen"},
            // An adjective and a plural noun that open a clause before "are"
            // or "were" are its subject, both in the nominative plural.
            {U"The big houses are old.", U"Isot talot ovat vanhoja", U"talojat"},
            {U"We know that the big houses are old.", U"isot talot ovat", U"iso taloja"},
            {U"Big dogs were here.", U"Isot koirat olivat", U"koiria"},
        },
        true);
}

// A plural noun with an adjective or a determiner that opens a clause and
// is followed by its finite verb is the subject: the nominative plural, the
// adjective agreeing, and the verb in the third person plural, also through
// "will" and "did not"; an existential subject keeps the partitive, and so
// does an object.
TEST_F(AgreementAndCaseForms, APluralSubjectWithAnAttributeIsNominativePlural) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The new leaders met in Helsinki.", U"Uudet johtajat tapasivat Helsingissä.", U"johtajia"},
            {U"Big dogs barked.", U"Isot koirat haukkuivat.", U"koiria"},
            {U"The new leaders will meet.", U"Uudet johtajat tapaavat", U"Uusi"},
            {U"The new leaders did not meet.", U"Uudet johtajat eivät tavanneet", U" ei "},
            {U"The big houses are not old.", U"Isot talot eivät ole", U" ei "},
            {U"We know that small children sleep.", U"pienet lapset nukkuvat", U"lapsia"},
            {U"Those men came.", U"Nuo miehet tulivat.", U"miehiä"},
            {U"These workers are tired.", U"Nämä työntekijät ovat väsyneitä.", U"työntekijöitä"},
            {U"Both leaders came.", U"Molemmat johtajat tulivat.", U"tuli."},
            {U"Many students came.", U"Monet opiskelijat tulivat.", U"Moni"},
            {U"Local residents said no.", U"Paikalliset asukkaat sanoivat", U"asukkaita"},
            // "people" after a quantity word is persons, not a verb; "some"
            // keeps the partitive subject and the singular verb.
            {U"Many people came.", U"Monet ihmiset tulivat.", U"asua"},
            {U"Many people were there.", U"Monet ihmiset olivat", U"kansa"},
            {U"Some people came.", U"Joitakin ihmisiä tuli.", U"Eräs"},
            {U"Other people came.", U"Muut ihmiset tulivat.", U"Toinen"},
            // "had", "would" and the negation verb take the plural person;
            // a singular subject keeps the singular.
            {U"The new leaders had met.", U"Uudet johtajat olivat tavanneet.", U" oli "},
            {U"The big houses had fallen.", U"Isot talot olivat pudonneet.", U"pudonnut"},
            {U"The leader had met her.", U"Johtaja oli tavannut", U"olivat"},
            {U"The new leaders would meet.", U"Uudet johtajat tapaisivat.", U"tapaisi."},
            {U"These workers would sleep.", U"Nämä työntekijät nukkuisivat.", U"työntekijöitä"},
            {U"The leader would sleep.", U"Johtaja nukkuisi.", U"nukkuisivat"},
            {U"These workers are not tired.", U"Nämä työntekijät eivät ole", U" ei "},
            {U"These workers were not tired.", U"Nämä työntekijät eivät olleet", U" ei "},
            {U"There are children in the garden.", U"lapsia", U"lapset"},
            {U"We saw big dogs.", U"isoja koiria", U"isot koirat"},
        },
        true);
}

// A noun after a possessive determiner takes the suffix, which stands for
// the nominative plural as well; as the subject its verb agrees with the
// English number through every tense, the auxiliaries and the negation;
// the owner of "have" takes the suffix on its adessive.
TEST_F(AgreementAndCaseForms, APossessedSubjectTakesTheSuffixAndItsVerbAgrees) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"My friends came.", U"Minun ystäväni tulivat.", U"ystäviä"},
            {U"My friend came.", U"Minun ystäväni tuli.", U"auttaa"},
            {U"Our children are here.", U"Meidän lapsemme ovat tässä.", U"lapsia"},
            {U"His parents live in Turku.", U"Hänen vanhempansa asuvat Turussa.", U"suora"},
            {U"My brother lives in Turku.", U"Minun veljeni asuu Turussa.", U"suora"},
            {U"Her children play football.", U"Hänen lapsensa pelaavat", U"pelaa "},
            {U"My brothers had left.", U"Minun veljeni olivat lähteneet.", U"veljet"},
            {U"Our teachers have met.", U"Meidän opettajamme ovat tavanneet.", U"opettaja "},
            {U"My brother has left.", U"Minun veljeni on lähtenyt.", U"veli"},
            {U"My friends will come.", U"Minun ystäväni tulevat.", U"tulivat"},
            {U"My friends would come.", U"Minun ystäväni tulisivat.", U"tulisi."},
            {U"My friends did not come.", U"Minun ystäväni eivät tulleet.", U" ei "},
            {U"My friends are not here.", U"Minun ystäväni eivät ole", U" ei "},
            {U"Our thoughts are with the family.", U"Meidän ajatuksemme ovat", U"sanoi"},
            {U"My brother has a car.", U"Minun veljelläni on auto.", U"veljellä "},
            {U"His sister has a car.", U"Hänen sisarellaan on auto.", U"sisarella "},
            // A plural noun subject before "have" or "had" and a participle
            // is the nominative plural; its possession stays the adessive.
            {U"Leaders have met.", U"Johtajat ovat tavanneet.", U"Johtaja "},
            {U"The workers had left.", U"Työntekijät olivat lähteneet.", U" oli "},
            {U"The leaders have a car.", U"Johtajilla on auto.", U"Johtajat"},
        },
        true);
}

// A possessive suffix goes on no word that takes no ending, nor on an
// English word that the sentence leaves as written; a noun takes it as ever.
TEST_F(AgreementAndCaseForms, NoPossessiveSuffixOnAWordThatTakesNone) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He lifted the bar with his last try.", U"hänen ", U"viimeksinsa"},
            {U"It is a quick way to fill your headspace.", U"sinun ", U"headspacesi"},
            {U"We lost our money.", U"rahamme", U"meidän raha "},
            {U"He sold his house.", U"talonsa", U"hänen talo."},
        },
        true);
}

// An adjective after "are" or "were" with a plural subject is the
// predicate in the partitive plural: after "we", an English plural noun
// with a possessive word, or an adjective after "the" that Finnish says in
// the nominative plural; a singular "you" keeps the nominative.
TEST_F(AgreementAndCaseForms, APredicateAdjectiveOfAPluralSubjectIsPartitivePlural) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We are tired.", U"Olemme väsyneitä.", U"väsynyt"},
            {U"My friends are tired.", U"ovat väsyneitä.", U"väsynyt"},
            {U"The rich are happy.", U"Rikkaat ovat onnellisia.", U"onnellista"},
            {U"You are tired.", U"Olet väsynyt.", U"väsyneitä"},
        },
        true);
}

// The ending goes by the noun's vowels, not by a word joined before it
// ("oman") or the first part of a compound ("kilo-").
TEST_F(AgreementAndCaseForms, TheEndingFollowsTheNounsOwnVowels) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He spoke about his own signs.", U"merkeistään", U"merkeistaan"},
            {U"She talked about her own mistakes.", U"virheistään", U"virheistaan"},
            {U"He ran 20 kilometres on the road.", U"20 kilometriä tiellä", U"kilometria"},
            {U"I love the sea.", U"merta", U"mertä"},
        },
        true);
}

// A count and its noun after a noun phrase take the case on the noun, in
// the singular; the colon belongs to a number alone ("1995:ssä").
TEST_F(AgreementAndCaseForms, ACountedNounTakesTheCaseWithoutAColon) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"She lifted 60 kilos in the morning and in the evening 70 kilos.", U"70 kilossa", U":"},
            {U"A buyer can buy it for as much as 20 per cent less.", U"20 prosenttina", U":"},
            {U"The film takes place in the 1980s.", U"1980-luvussa", U":"},
        },
        true);
}

// A noun that the dictionary gives as a Finnish verb ("lead" johtaa, "swim"
// uida) takes its case as the verbal noun in -minen.
TEST_F(AgreementAndCaseForms, AVerbGivenForANounDeclinesAsItsVerbalNoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"She kept a big lead.", U"ison johtamisen", U"johtaan"},
            {U"We talked about the swim.", U"uimisesta", U"uidasta"},
            {U"He came after the swim.", U"uimisen jälkeen", U"uidan"},
        },
        true);
}

// A word that is a case form or an adverb already takes no further ending,
// and "to" after an illative gives the illative of the noun's own table.
TEST_F(AgreementAndCaseForms, CaseFormsAndIllativesFollowTheWordsTable) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The team did not manage to fill enough seats.", U"tarpeeksi", U"tarpeeksiä"},
            {U"With more snow expected, the roads were closed.", U"odotettavissa", U"odotettavissan"},
            {U"They rose to new heights.", U"uusiin korkeuksiin", U"korkeussn"},
            {U"He went into the new houses.", U"uusiin taloihin", U"taloon"},
            {U"He went to the new house.", U"uuteen taloon", U"taloihin"},
        },
        true);
}

// A genitive in -ton/-tön given for an English adjective keeps its form in
// both numbers; a caritive adjective takes the case of its noun.
TEST_F(AgreementAndCaseForms, AGenitiveInTonIsNoCaritive) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He spoke about environmental issues.", U"ympäristön kysymyksistä", U"ympäristtöm"},
            {U"He lives in an illegal house.", U"laittomassa talossa", U"laiton talossa"},
            {U"We talked about the illegal houses.", U"laittomista taloista", U"laiton taloista"},
        },
        true);
}

// A noun in -us made from an adjective declines on "-ude-", one made from a
// verb on "-ukse-", whichever its final letters suggest.
TEST_F(AgreementAndCaseForms, NounsInUsDeclineAsTheWordTheyAreMadeFrom) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He made a reservation.", U"varauksen", U"varauden"},
            {U"I have no reservation.", U"varausta", U"varautta"},
            {U"We spoke of freedom.", U"vapaudesta", U"vapauksesta"},
            {U"He fought for freedom of speech.", U"sananvapaude", U"sananvapaukse"},
            {U"I gave an answer.", U"vastauksen", U"vastauden"},
        },
        true);
}

// An adjective between a possessive word and its noun agrees with the noun,
// which takes the suffix: in the nominative, in the genitive as the object,
// in the noun's case after a preposition.
TEST_F(AgreementAndCaseForms, AnAdjectiveAfterAPossessiveWordAgreesWithItsNoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"My own house is small.", U"oma taloni on pieni", U"oman"},
            {U"My big house is small.", U"iso taloni", U"ison"},
            {U"His own car was red.", U"oma autonsa", U"oman"},
            {U"We sold our own house.", U"oman talomme", U"oma talo"},
            {U"She lives in her own house.", U"omassa talossaan", U"oma talo"},
            {U"He spoke about his own signs.", U"omista merkeistään", U"oman"},
            // An adjective in -nen, one that is a noun too, and one in -s.
            {U"He went to his local track.", U"paikalliselle uralleen", U"paikalliselleen"},
            {U"He came from our local school.", U"paikallisesta koulustamme", U"paikallisestamme"},
            {U"She lives in her Finnish house.", U"suomalaisessa talossaan", U"suomalaisen"},
            {U"He sat on his previous car.", U"edellisellä autollaan", U"edellisillään"},
            {U"His previous car was red.", U"edellinen autonsa", U"edellisensä"},
            {U"He sold his Finnish car.", U"suomalaisen autonsa", U"suomalainen auto"},
        },
        true);
}

// The stem before a possessive suffix: a plural-only noun in -sut loses its
// "t", and an "s" of the stem is no long-vowel illative.
TEST_F(AgreementAndCaseForms, StemsBeforeAPossessiveSuffix) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"She took off her tights.", U"sukkahousunsa", U"sukkahouseensa"},
            {U"I read his analysis.", U"analyysinsä", U"analyynsä"},
            {U"I saw her parents.", U"vanhempansa", U"vanhemmansa"},
            {U"He gave his information.", U"tietonsa", U"tiedonsa"},
            {U"She hid her face.", U"kasvonsa", U"kasvoinsa"},
        },
        true);
}

// A comparative in -mpi declines as one: -mman, -mpaan, in its harmony.
TEST_F(AgreementAndCaseForms, ComparativesTakeTheirOwnEndings) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We put it into a bigger box.", U"isompaan laatikkoon", U"isompeen"},
            {U"He put it into a smaller box.", U"pienempään laatikkoon", U"pienempeen"},
            {U"They want a smaller house.", U"pienemmän talon", U"pienemman"},
            {U"They want a bigger house.", U"isomman talon", U"isommen"},
            {U"He lives in a smaller house.", U"pienemmässä talossa", U"pienemmassa"},
            // After a number and its noun the comparative is not counted.
            {U"It is 10 percent cheaper.", U"halvempi", U"halvempta"},
            {U"He was 3 seconds faster.", U"nopeampi", U"nopeampta"},
        },
        true);
}

}  // namespace
}  // namespace quorva
