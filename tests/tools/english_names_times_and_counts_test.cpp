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
            {"Will works here.", "Will työskentelee tässä."},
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
            // A verb in -eA turns its "e" into "i"; the clause's object is in
            // the partitive.
            {"Reading the letter, she cried.", "Lukiessaan kirjettä hän itki."},
            {"Knowing the answer, he smiled.", "Tietäessään vastausta hän hymyili."},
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
