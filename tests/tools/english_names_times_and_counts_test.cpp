// English to Finnish through the headless translator with the data the build
// wrote: an English given name or surname that is also an English word stays
// the name in the genitive, as the object, inside a sentence and at its head
// before the subject's verb; a weekday is written in lower case, "on" and a
// weekday is its essive and the plural its adverb of repetition; an hour
// before "o'clock" or after "at" is "kello" and the hour (the number word for
// a word, the digits for digits); a noun right after a count above one is in
// the partitive singular, and the verb after it in the singular; an -ing
// clause that opens the sentence is the temporal construction in -essa with
// the subject's possessive ending; the verb after a noun and an "of" phrase
// is finite.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Check_All;
using quorva::testing_support::Program_Built;

TEST(EnglishNamesTimesAndCounts, ListedNamesStayNames) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            // The genitive: the possessive mark comes off the name ("James'" is
            // no plural of "jam", "Tom" no tomcat, "Jack" no other given name).
            {"James' cat is black.", "Jamesin kissa on musta."},
            {"Jack's car is red.", "Jackin auto on punainen."},
            {"Tom's car is red.", "Tomin auto on punainen."},
            {"Grace's mother is here.", "Gracen äiti on tässä."},
            // A name in a silent "e" keeps it and takes the ending after it.
            {"Mike's car is red.", "Miken auto on punainen."},
            {"Steve's car is red.", "Steven auto on punainen."},
            {"I live with Jane.", "Minä elän Janen kanssa."},
            // The head of a sentence before the subject's verb, also with the
            // surname between.
            {"Grace lives in Boston.", "Grace asuu Bostonissa."},
            {"Will works here.", "Will työskentelee täällä."},
            {"Heather Small sang a song.", "Heather Small lauloi laulun."},
            // A surname that is also a word, after a name unknown to the lists
            // and as the object inside the sentence.
            {"Conor Lamb won the election.", "Conor Lamb voitti vaalin."},
            {"I saw Cook yesterday.", "Minä näin Cookin eilen."},
            {"We saw Heather.", "Me näimme Heatherin."},
            {"I met Grace yesterday.", "Minä tapasin Gracen eilen."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, WeekdaysAreLowerCaseTimes) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"I saw him on Friday.", "Minä näin hänet perjantaina."},
            {"We meet on Mondays.", "Me tapaamme maanantaisin."},
            {"We met last Wednesday.", "Me tapasimme viime keskiviikkona."},
            {"She phoned on Thursday evening.", "Hän soitti torstai-iltana."},
            // Inside a name the weekday is no time, and as the subject it is
            // in the nominative.
            {"Black Friday is busy.", "Musta perjantai on kiireinen."},
            {"Last Friday was busy.", "Viime perjantai oli kiireinen."},
            {"This Friday is busy.", "Tämä perjantai on kiireinen."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, HoursAreKelloAndTheHour) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"We ate dinner at seven o'clock.", "Me söimme päivällistä kello seitsemän."},
            {"At 10 o'clock he left.", "Kello 10 hän lähti."},
            {"The train leaves at 6 o'clock.", "Juna lähtee kello 6."},
            {"The shop opens at nine.", "Kauppa aukenee kello yhdeksän."},
            // "at" after a form of "be" leaves no word either.
            {"The meeting is on Monday at 10 o'clock.", "Kokous on maanantaina kello 10."},
            {"The meeting was at 5 pm.", "Kokous oli kello 17."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, NounsAfterACountAreInThePartitive) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            // A singular English noun after the count, as the subject and as
            // the object; a decimal counts too.
            {"70 percent said yes.", "70 prosenttia sanoi kyllä."},
            {"He saw 70 percent.", "Hän näki 70 prosenttia."},
            {"It rose 0.3 percent.", "Se nousi 0,3 prosenttia."},
            // A count in brackets, before a plural in "-s" and an irregular one.
            {"The tower (300 metres) fell.", "Torni (300 metriä) putosi."},
            {"The road (18 feet) is narrow.", "Tie (18 jalkaa) on kapea."},
            // A noun whose main sense is a Finnish plural of its own is
            // counted in its singular.
            {"Ten people came.", "Kymmenen ihmistä tuli."},
            {"I saw 15 people.", "Minä näin 15 ihmistä."},
            {"There were five stairs.", "Oli viisi porrasta."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, NamesAfterAPrepositionTakeTheirCase) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            // After a verb or noun of going, or a place gone from, the name
            // is a place: the illative, also for a surname that is a place
            // (Washington, Lincoln), a name in "-ton" and one of two words.
            {"She went to Washington.", "Hän meni Washingtoniin."},
            {"He went to Lincoln.", "Hän meni Lincolniin."},
            {"We flew to Boston.", "Me lensimme Bostoniin."},
            {"She went to Germany.", "Hän meni Saksaan."},
            {"She flew to Tokyo.", "Hän lensi Tokioon."},
            {"He went to New York.", "Hän meni New Yorkiin."},
            {"They sent him to Moscow.", "He lähettivät hänet Moskovaan."},
            {"The trip to Chicago was long.", "Matka Chicagoon oli pitkä."},
            {"They went from Paris to Rome.", "He menivät Pariisista Roomaan."},
            {"Welcome to Finland.", "Tervetuloa Suomeen."},
            // "been to" a place is where one was.
            {"She has been to Germany.", "Hän on ollut Saksassa."},
            // Elsewhere, and for a given name, whom to: the allative, also for a
            // name in a vowel.
            {"She gave the book to Anna.", "Hän antoi kirjan Annalle."},
            {"He talked to Obama.", "Hän puhui Obamalle."},
            {"The letter was sent to Sanna.", "Kirje lähetettiin Sannalle."},
            // A capitalised word that the dictionary translates into a common
            // noun takes the noun's forms, not a name's "i".
            {"In the Court, he spoke.", "Tuomioistuimessa, hän puhui."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, OpeningIngClausesAreTemporal) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"Speaking to reporters, he said no.", "Puhuessaan toimittajille hän sanoi ei."},
            {"Walking home, she saw a dog.", "Kävellessään kotiin hän näki koiran."},
            // The possessive ending of the first person.
            {"Standing in the garden, I saw a bird.", "Seisoessani puutarhassa minä näin linnun."},
            // The noun after the -ing verb is its object, in an object's
            // case; the verb after the subject pronoun is finite, and "call"
            // a person or an institution "soittaa" with the allative.
            {"Seeking help, he called the police.", "Etsiessään apua hän soitti poliisille."},
            {"Seeing the results, he smiled.", "Nähdessään tulokset hän hymyili."},
            {"Seeking explanation, the filmmaker left.", "Etsiessään selitystä, elokuvantekijä lähti."},
            // A verb in -eA turns its "e" into "i".
            {"Reading the letter, she cried.", "Lukiessaan kirjeen hän itki."},
            {"Knowing the answer, he smiled.", "Tietäessään vastauksen hän hymyili."},
        },
        true);
}

TEST(EnglishNamesTimesAndCounts, TheVerbAfterAnOfPhraseSubjectIsFinite) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            // The noun after "of" is plural; the head noun, singular, is the
            // subject.
            {"A group of students sang a song.", "Opiskelijoiden ryhmä lauloi laulun."},
        },
        true);
}

}  // namespace
