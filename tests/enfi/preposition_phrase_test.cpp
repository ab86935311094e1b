// A noun phrase after an English preposition put into its Finnish case, on
// fixture sentence states: one row per path through the routine.
#include "enfi/shared/preposition_phrase.h"

#include <gtest/gtest.h>

#include <functional>

#include "preposition_fixture.h"

namespace quorva {
namespace {

using namespace preposition_test;

struct PhraseCase {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    long word_class;
    std::function<void()> setup;  // further state (may be empty)
    TextView target_out;          // slots 1 to TargetIndex afterwards
    TextView codes_out;
    long rule_fired;
    long source_index_out;
    TextView tags_out;  // tags of slots 1 to TargetIndex + 1
};

class PrepositionPhrase : public PrepositionTest {
  protected:
    void Run(const std::vector<PhraseCase>& cases) {
        for (const PhraseCase& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            Lay(c.source, c.source_index, c.target, c.codes);
            WordClass = c.word_class;
            if (c.setup) c.setup();
            Inflect_Preposition_Phrase();
            EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
            EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
            EXPECT_EQ(RuleFired, c.rule_fired);
            EXPECT_EQ(SourceIndex, c.source_index_out);
            EXPECT_EQ(To_Utf8(Tags_Used()), To_Utf8(c.tags_out));
        }
    }
};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; then target slots, codes, RuleFired, SourceIndex and tags
// afterwards.
// clang-format off

TEST_F(PrepositionPhrase, NounRightAfterThePrepositionTakesTheCase) {
    Run({
        // The last word: the preposition's slot is emptied.
        {"in the house", U"in| |the| |house|.", 5, U"in| |talo", U"90", 1, {},
         U"| |talossa", U"9001", 1, 5, U""},
        // Front-vowel word; the plural stem "kylöi" is mended to "kyli".
        {"in the villages", U"in| |the| |villages|.", 5, U"in| |kylä", U"90", 1, [] { Plural = 1; },
         U"| |kylissä", U"9001", 1, 5, U""},
        {"from Helsinki", U"from| |Helsinki|.", 3, U"from| |Helsinki", U"90", 2, {},
         U"| |Helsingistä", U"9001", 1, 3, U""},
        // Words follow: the preposition keeps its slot.
        {"in the house today", U"in| |the| |house| |today|.", 5, U"in| |talo", U"90", 1, {},
         U"in| |talossa", U"9001", 1, 5, U""},
        {"to the capital", U"to| |the| |capital|.", 5, U"to| |pääkaupunki", U"90", 1, {},
         U"| |pääkaupunkiin", U"9001", 1, 5, U""},
        // A name in -i takes the illative once.
        {"to Helsinki", U"to| |Helsinki|.", 3, U"to| |Helsinki", U"90", 2, {},
         U"| |Helsinkiin", U"9001", 1, 3, U""},
        {"to Helsinki today", U"to| |Helsinki| |today|.", 3, U"to| |Helsinki", U"90", 2, {},
         U"to| |Helsinkiin", U"9001", 1, 3, U""},
        // A plural after a noun and "to": "hin" before "lle", which the
        // finished sentence turns into the plural illative.
        {"road to the houses", U"road| |to| |the| |houses|.", 7, U"tie| |to| |talo", U"0190", 1, [] { Plural = 1; },
         U"tie| || |taloihinlle", U"019001", 1, 7, U""},
        // An acronym takes its ending after a colon.
        {"in the EU", U"in| |the| |EU|.", 5, U"in| |EU", U"90", 2, {},
         U"| |EU:ssa", U"9001", 1, 5, U""},
        {"from New, a comma", U"from| |New|, |York|.", 3, U"from| |new", U"90", 2, {},
         U"from| |Newistä", U"9001", 1, 3, U""},
    });
}

TEST_F(PrepositionPhrase, FixedWordsQuantitiesAndNumbers) {
    Run({
        {"for hundreds", U"for| |hundreds| |of| |years|.", 3, U"for| |sadat", U"90", 1, {},
         U"for| |satoihin", U"9001", 1, 3, U""},
        {"with a lot", U"with| |a| |lot|.", 5, U"with| |paljon", U"90", 5, {},
         U"with| |paljon", U"9005", 1, 5, U""},
        // A number that ends the phrase takes the case itself, a year after
        // "in" is "vuonna"; a count before its noun stays as it is.
        {"in 1995", U"in| |1995|.", 3, U"in| |1995", U"90", 1, {},
         U"| |vuonna 1995", U"8888", 2, 3, U""},
        {"to 40", U"to| |40|.", 3, U"to| |40", U"90", 1, {},
         U"| |40:een", U"8888", 2, 3, U""},
        {"from 100", U"from| |100|.", 3, U"from| |100", U"90", 1, {},
         U"| |100:sta", U"8888", 2, 3, U""},
        {"in 5 cities", U"in| |5| |cities|.", 3, U"in| |5", U"90", 1, {},
         U"in| |5", U"9005", 2, 3, U""},
        // A word that begins with a number, after a noun, joins it.
        {"in house 12a", U"in| |house| |12a|.", 5, U"in| |talo| |12a", U"9001", 1, {},
         U"in| |talo 12a:ssa", U"9001", 1, 5, U""},
        // "from" after a noun in the ablative stays ablative.
        {"from island 12a", U"from| |island| |12a|.", 5, U"from| |saarelta| |12a", U"9001", 1, {},
         U"from| |saarelta 12a:lta", U"9001", 1, 5, U""},
        // "people" is declined from "ihminen", in the plural.
        {"from people", U"from| |people|.", 3, U"from| |ihmisiä", U"90", 1, {},
         U"| |ihmisistä", U"9001", 1, 3, U""},
    });
}

TEST_F(PrepositionPhrase, ConjunctionsCarryTheCaseToTheNextNoun) {
    Run({
        {"house and", U"in| |the| |house| |and| |the| |village|.", 5, U"in| |talo", U"90", 1, {},
         U"in| |talossa ja", U"9001", 1, 7, U""},
        {"house or", U"in| |the| |house| |or| |the| |village|.", 5, U"in| |talo", U"90", 1, {},
         U"in| |talossa tai", U"9001", 1, 7, U""},
        // The noun after the conjunction: last in the sentence it takes the
        // case in its own slot and the preposition becomes neutral.
        {"and the village.", U"in| |the| |house| |and| |the| |village|.", 11, U"in| |talossa ja| |kylä", U"9001", 1, {},
         U"| |talossa ja| |kylässä", U"8801", 0, 11, U""},
        // With words after it, it joins the first noun.
        {"and the village today", U"in| |the| |house| |and| |the| |village| |today|.", 11, U"in| |talossa ja| |kylä", U"9001", 1, {},
         U"in| |talossa ja kylässä", U"9001", 1, 11, U"  pr"},
    });
}

TEST_F(PrepositionPhrase, NamesOfSeveralWords) {
    Run({
        {"first word", U"from| |New| |York|.", 3, U"from| |new", U"90", 2, {},
         U"from| |New", U"9001", 2, 3, U""},
        {"middle word", U"from| |New| |York| |City|.", 5, U"from| |New| |york", U"9001", 2, {},
         U"from| |New York", U"9001", 2, 5, U""},
    });
}

TEST_F(PrepositionPhrase, AdjectivesAndAinenWords) {
    Run({
        // Before a noun an adjective in -inen takes the case as any other
        // adjective, in the number the noun gives it.
        {"ainen adjective before its noun", U"in| |similar| |houses|.", 3, U"in| |samanlainen", U"90", 5,
         [] { Plural = 1; }, U"in| |samanlaisissa", U"9001", 2, 3, U"  pr"},
        {"linen adjective before its noun", U"in| |ordinary| |house|.", 3, U"in| |tavallinen", U"90", 5, {},
         U"in| |tavallisessa", U"9001", 2, 3, U"  pr"},
        // Before a mark it takes the genitive stem its noun builds on.
        {"ainen adjective before a mark", U"in| |similar|, |houses|.", 3, U"in| |samanlainen", U"90", 5, {},
         U"in| |samanlaisen", U"9005", 2, 3, U""},
        {"linen adjective before a function word", U"in| |ordinary| |and| |houses|.", 3, U"in| |tavallinen",
         U"90", 5, {}, U"in| |tavallisen", U"9005", 2, 3, U""},
        {"ainen noun", U"from| |the| |woman|.", 5, U"from| |nainen", U"90", 1, {},
         U"from| |naisesta", U"9001", 2, 5, U"  pr"},
        {"ainen noun plural", U"from| |the| |women|.", 5, U"from| |nainen", U"90", 1, [] { Plural = 1; },
         U"from| |naisista", U"9001", 2, 5, U"  pr"},
        // An adjective at the end of the phrase: preposition and word become
        // neutral slots.
        {"adjective closing", U"in| |big|.", 3, U"in| |iso", U"90", 5, {},
         U"| |isossa", U"8888", 2, 3, U"  pr"},
        // A flag left from an earlier word does not stop the adjective.
        {"stale flag", U"in| |big| |house|.", 3, U"in| |iso", U"90", 5, [] { RuleFired = 1; },
         U"in| |isossa", U"9001", 2, 3, U"  pr"},
        // "to" before a word that another preposition follows: illative,
        // neutral preposition.
        {"to before in", U"to| |big| |in| |house|.", 3, U"to| |iso", U"90", 5, {},
         U"| |isoon", U"88", 0, 3, U""},
    });
}

TEST_F(PrepositionPhrase, GuardsLeaveTheWordAlone) {
    Run({
        {"superlative", U"in| |biggest| |house|.", 3, U"in| |suurin", U"90", 5, {},
         U"in| |suurin", U"90", 0, 3, U""},
        {"handled already", U"in| |house| |garden|.", 5, U"in| |talo| |kylä", U"9001", 1, [] { HitHeadword = U"kylä"; },
         U"in| |talo| |kylä", U"9001", 0, 5, U""},
        {"verb after a preposition and a noun", U"in| |house| |runs|.", 5, U"in| |talo| |juosta", U"9001", 3, {},
         U"in| |talo| |juosta", U"9001", 0, 5, U""},
    });
}

TEST_F(PrepositionPhrase, IllativesAfterToAndAGenitive) {
    Run({
        // A noun in -n before the word: the illative joins it.
        {"to Finland's capital", U"to| |Finland's| |capital|.", 5, U"to| |Suomen| |pääkaupunki", U"9001", 1, {},
         U"to| |Suomen pääkaupunkiin", U"9001", 1, 5, U""},
        // A genitive in the illative stays apart; the word follows its case.
        {"genitive illative", U"to| |house's| |house|.", 5, U"to| |taloon| |talo", U"9001", 1, [] { Mid_Set(SlotTags, 3, U"g1"); },
         U"to| |taloon| |taloon", U"9001", 0, 5, U"  g1"},
        // After an auxiliary and a preposition without a case ending of its
        // own: the genitive, as before a postposition.
        {"genitive after an auxiliary", U"is| |behind| |house|.", 5, U"on| |behind| |talo", U"9590", 1, {},
         U"on| |behind| |talon", U"9590", 0, 5, U"    g1"},
        // A preposition with a case ending takes that ending after an
        // auxiliary too: "is in the house" is "on talossa", not "on talon".
        {"case ending after an auxiliary", U"is| |in| |house|.", 5, U"on| |in| |talo", U"9590", 1, {},
         U"on| || |talossa", U"959001", 1, 5, U""},
        {"adessive after an auxiliary", U"is| |on| |roof|.", 5, U"on| |on| |talo", U"9590", 1, {},
         U"on| || |talolla", U"959001", 1, 5, U""},
        // A name in -i joining a noun after "to" takes the illative once.
        {"to the house Helsinki", U"to| |house| |Helsinki|.", 5, U"to| |talo| |Helsinki", U"9001", 2, {},
         U"| |talo Helsinkiin", U"9001", 1, 5, U""},
    });
}

TEST_F(PrepositionPhrase, ListWordsNumbersAndCapitals) {
    Run({
        // "noin" takes no case; the number after it goes with it.
        {"about 5", U"in| |about| |5| |houses|.", 3, U"in| |noin", U"90", 5, {},
         U"in| |noin 5", U"90", 0, 5, U"  pr"},
        // "of" after the word makes the preposition a postposition.
        {"across of", U"in| |across| |of| |house|.", 3, U"in| |poikki", U"90", 5, {},
         U"in| |poikki", U"61", 0, 5, U""},
        // An acronym after an adjective takes its ending after a colon.
        {"capitals", U"in| |big| |EU|.", 5, U"in| |iso| |EU", U"9005", 1, {},
         U"| |iso| |EU:ssa", U"900501", 0, 5, U""},
    });
}

// clang-format on

}  // namespace
}  // namespace quorva
