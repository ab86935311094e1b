// Finnish to English through the headless translator with the dictionary the
// build wrote: a word that has a rare reading beside its common one reads as
// the common one, a known name in the middle of a sentence stays a name with
// its case ending taken off, a date stays a date, and the words of nations
// and languages keep their capital.
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Headless_Translation;
using quorva::testing_support::Program_Built;

struct Case {
    const char* source;
    const char* wanted;     // must stand in the translation
    const char* forbidden;  // must not
};

void Check(const Case& c) {
    const std::string out = Headless_Translation(c.source, false);
    EXPECT_NE(out.find(c.wanted), std::string::npos) << c.source << " -> " << out;
    EXPECT_EQ(out.find(c.forbidden), std::string::npos) << c.source << " -> " << out;
}

TEST(MainSensesNamesAndDates, CommonHomographsReadInTheirMainSense) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // Function words whose first listed sense is not the main one.
        {"Hän tuli kotiin.", "He came", "She"},
        {"Se on iso.", "It is", "That"},
        {"Talo, joka on punainen, on iso.", "which", "every"},
        // An adjective with a rare noun reading.
        {"Tie on pitkä.", "long", "icing"},
        // A verb form read as the verb, not as a rare noun of the same look.
        {"Tee se nyt!", "Do it", "Tea"},
        {"Auta minua.", "Help", "Ouch"},
        {"Hän asetti kirjan pöydälle.", "put", "saucer"},
        // A genitive read as the genitive of its common base.
        {"Voiton jälkeen hän lähti.", "victory", "butterless"},
        // A country with a capital, its language in lower case.
        {"Asun Suomessa.", "Finland", "Finnish"},
        {"Hän puhuu suomea.", "Finnish", "Finland"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(MainSensesNamesAndDates, KnownNamesMidSentenceKeepTheirLettersWithEndingsOff) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Kokouksessa puhuivat Helminen ja Vainio.", "Helminen", "Pearl"},
        {"Kokouksessa puhuivat Helminen ja Vainio.", "Vainio", "ield"},
        {"Hän soitti Nokialle.", "Nokia", "Soot"},
        {"Puhuin Heleniukselle.", "Helenius", "Heleniukse"},
        {"Hän tapasi Lehtisen.", "Lehtinen", "eaflet"},
        {"Tuomas Vainion auto on punainen.", "Vainio", "ield"},
        // In lower case the same word is the common word.
        {"Hän käveli vainiolla.", "field", "Vainio"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(MainSensesNamesAndDates, DatesStayDatesAndClockTimesStayTimes) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Kokous oli 15.4.2014 Helsingissä.", "15.4.2014", "15:4"},
        {"He tulivat 1.12.1999.", "1.12.1999", "1:12"},
        {"Kello on 10.30.", "10:30", "10.30"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(MainSensesNamesAndDates, WordsOfNationsAndLanguagesTakeACapital) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Puhumme ranskaa.", "French", "french"},
        {"Hän on amerikkalainen.", "American", "american"},
        {"Saksalainen auto on hyvä.", "German", "german"},
    };
    for (const Case& c : cases)
        Check(c);
}

}  // namespace
