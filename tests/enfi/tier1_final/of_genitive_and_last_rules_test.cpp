// The last two rule blocks of the first English-to-Finnish tier and the
// of-phrase genitive routine, on fixture sentence states: one row per path.
#include <gtest/gtest.h>

#include <functional>

#include "enfi/preposition_fixture.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"

namespace quorva {
namespace {

using namespace preposition_test;

// Runs two tier-1 rule blocks and the of-genitive routine over tables of sentence states and
// checks what each leaves behind. A row gives source and target slots, the code trail and the word
// class; Run lays them, applies the row's extra setup, calls the step once and compares slots,
// trail, result and source position. Words stand in the odd slots and own two digits of the trail
// each, so slot 5 belongs to digits 5 and 6. In these rows a true result comes with a code for the
// current word, and a false one leaves it without.
struct TierCase {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    // The code a word gets can follow from its class, as 3 gives 03 for mennä and 8 gives 88 for
    // vain, but not by class alone: minun, also 8, gets 98.
    long word_class;
    std::function<void()> setup;  // further state (may be empty)
    TextView target_out;          // slots 1 to TargetIndex afterwards
    TextView codes_out;
    bool ended;                        // the block or routine reported the word done
    long source_index_out = 0;         // 0: unchanged
    std::function<void()> check = {};  // further checks afterwards (may be empty)
};

class TierOneLastRules : public PrepositionTest {
  protected:
    // The step must return something that converts to bool; a routine that reports through a
    // number is wrapped in a lambda first, as Build_Of_Genitive is.
    template <typename Step>
    void Run(const std::vector<TierCase>& cases, Step step) {
        for (const TierCase& c : cases) {
            SCOPED_TRACE(c.name);
            // GoogleTest calls SetUp once per test, not per row. Without this call, globals that
            // the rules changed in one row would carry into the next.
            SetUp();
            Lay(c.source, c.source_index, c.target, c.codes);
            Tier1 = {};
            ClauseCodePos = 0;
            // The flags go by target slot and the longest row reaches slot 9, so 0 to 20 covers
            // them all. A flag left by a genitive row could turn a later noun in slot 3 into a
            // genitive.
            for (long i = 0; i <= 20; ++i)
                GenitiveFlags[i] = 0;
            PrevWordClass = 0;
            PrevPlural = 0;
            Tense = 0;
            WordClass = c.word_class;
            // Comes after Lay and the defaults so that the row's own values stand, such as Tense =
            // 1. A nullptr row holds an empty function, which tests false; calling it would throw.
            if (c.setup) c.setup();
            const bool ended = step();
            EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
            EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
            EXPECT_EQ(ended, c.ended);
            // Zero can mean unchanged because words sit at odd source positions. Other values are
            // real results: -1 is position 1 moved back by one word, and 7 is position 3 moved on
            // over York and City.
            EXPECT_EQ(SourceIndex, c.source_index_out ? c.source_index_out : c.source_index);
            if (c.check) c.check();
        }
    }
};

// What follows the owner decides the outcome. Before punctuation talo becomes talon and changes
// places with katto: slot 1 holds the owner, slot 3 is emptied, slot 5 holds the owned noun, and
// the trail is 888801. Before "and" the order stays and talon only gets its code, 019101. With a
// postposition in front, the four coded words in slots 1 to 7 fold into slot 1, so 61019101
// shrinks to 88 and the verb moves from slot 9 to slot 3.
TEST_F(TierOneLastRules, OfPhraseGenitiveRows) {
    Run(
        {
            {"the owner after of closes the phrase before punctuation", U"roof| |of| |house|.", 5,
             U"katto| |of| |talo", U"0191", 1, nullptr, U"talon| || |katto", U"888801", true},
            {"the owner after of waits for more words", U"roof| |of| |house| |and", 5, U"katto| |of| |talo",
             U"0191", 1, nullptr, U"katto| |of| |talon", U"019101", true},
            {"a plural owner takes the genitive plural", U"roof| |of| |houses|.", 5, U"katto| |of| |talo",
             U"0191", 1, [] { Plural = 1; }, U"talojen| || |katto", U"888801", true},
            {"a written capital stays on the owner", U"roof| |of| |House|.", 5, U"katto| |of| |talo", U"0191",
             1, nullptr, U"Talon| || |katto", U"888801", true},
            {"a second owner word before and: the whole phrase in the owned slot", U"x| |x| |x| |x| |and", 7,
             U"katto| |of| |iso| |talo", U"019101", 1, nullptr, U"iso talon katto", U"88", true},
            {"a second owner word joins the first", U"x| |x| |x| |x| |stands", 7, U"katto| |of| |iso| |talo",
             U"019101", 1, nullptr, U"katto| |of| |iso talon", U"019101", true},
            {"a verb after the phrase: owner and owned change places, ja comes back", U"a| |b| |c| |d| |is",
             7, U"Katto| |of| |talo ja| |olla", U"019101", 3, nullptr, U"talo| || |katto| |ja", U"88888803",
             true, 3},
            {"a past verb after the phrase is left to the tier", U"a| |b| |c| |d| |was", 7,
             U"katto| |of| |talo| |olla", U"019101", 3, [] { Tense = 1; }, U"talo| || |katto| |olla",
             U"888888", false},
            {"a postposition before the phrase and a verb after it", U"a| |b| |c| |d| |e| |f", 9,
             U"takana| |katto| |of| |talo| |olla", U"61019101", 3, nullptr, U"talo katto takana| |olla",
             U"88", false},
            {"a trail without an of-phrase changes nothing", U"a| |b", 3, U"iso| |talo", U"05", 1, nullptr,
             U"iso| |talo", U"05", false},
        },
        [] {
            // The nonzero start shows that the routine clears the flag itself: the row without an
            // of-phrase expects false, which a 5 left standing would not give.
            long fired = 5;
            Build_Of_Genitive(fired);
            EXPECT_EQ(OriginalWordClass, WordClass);
            return fired > 0;
        });
}

// A join drops codes as well as slots. When hän and mennä merge, 8829 becomes 8803: the pronoun's
// 29 gives way to the verb's 03 because both words now share slot 3. The name row stops before
// today, which has no capital, and returns false with the trail still 90.
TEST_F(TierOneLastRules, PronounsNamesAndGenitivePhrases) {
    Run(
        {
            {"a fixed word outside a clause is neutral", U"a| |b", 3, U"x| |vain", U"05", 8, nullptr,
             U"x| |vain", U"0588", true},
            {"a verb after voi stays in the infinitive", U"he| |can| |go", 5, U"hän| |voi| |mennä", U"2995",
             3, nullptr, U"hän| |voi| |mennä", U"299503", true},
            {"a pronoun before an adjective gives up its slot to the adjective", U"I| |happy", 3,
             U"Minä| |iloinen", U"29", 5, nullptr, U"iloinen", U"05", true, 1,
             [] { EXPECT_EQ(To_Utf8(SourceWords[3]), "i"); }},
            {"at the first source slot there is no word before to put back", U"happy", 1, U"Minä| |iloinen",
             U"29", 5, nullptr, U"iloinen", U"05", true, -1,
             [] { EXPECT_EQ(To_Utf8(SourceWords[1]), "happy"); }},
            {"a genitive noun after an adjective: both declined, code 11", U"big| |house", 3, U"iso| |talo",
             U"05", 1, [] { GenitiveFlags[3] = 1; }, U"ison talon", U"11", true},
            {"a noun after a genitive attribute joins it", U"x| |y", 3, U"ison talon| |katto", U"11", 1,
             nullptr, U"ison talon katto", U"01", true},
            {"a capitalised name takes the next capitalised words", U"in| |New| |York| |City| |today", 3,
             U"x| |uusi", U"90", 1, [] { TargetIndex = 3; }, U"x| |Uusi York City", U"90", false, 7},
            {"No before a number is the abbreviation", U"No| |5", 1, U"ei", U"", 1, nullptr, U"nro", U"",
             false},
            // The conjugation merges the pronoun and the verb (this table
            // does not know mennä, which keeps its word).
            {"a verb after a pronoun is conjugated for it", U"x| |y| |z", 5, U"olisi| |hän| |mennä", U"8829",
             3, [] { ClauseCodePos = 1; }, U"olisi| |hän mennä", U"8803", true},
            {"olisi moves next to its verb", U"x| |y| |z", 5, U"olisi| |Matti| |mennä", U"8801", 3,
             [] { ClauseCodePos = 1; }, U"Matti| |olisi| |mennä", U"8888", false},
        },
        [] { return Tier1_Pronouns_Names_And_Genitive_Phrases(); });
}

// After a number the plural noun takes the singular partitive, with the vowel set by harmony: talo
// gives taloa, kylä gives kylää. Number and noun stay under 05, while iso and a singular talo join
// under 01. When juosta joins joka, the 88 of joka goes and 0188 becomes 01, so the joined slot
// has no code yet.
TEST_F(TierOneLastRules, PrepositionalPhrasesPossessivesAndRelatives) {
    Run(
        {
            {"a second adjective after a preposition joins the first in the genitive", U"x| |y", 3,
             U"in| |iso| |talo", U"9005", 5, nullptr, U"in| |iso talon", U"9005", true},
            {"a possessive pronoun stays an English mark", U"my| |house", 1, U"minun", U"", 8,
             [] { SourceWord = U"My"; }, U"my", U"98", true},
            {"a number and a plural noun join with the partitive vowel", U"two| |houses", 3, U"2| |talo",
             U"05", 1, [] { Plural = 1; }, U"2 taloa", U"05", true},
            {"a front-vowel noun takes ä after a number", U"two| |villages", 3, U"2| |kylä", U"05", 1,
             [] { Plural = 1; }, U"2 kylää", U"05", true},
            {"an adjective and a singular noun join into one noun", U"big| |house", 3, U"iso| |talo", U"05",
             1, nullptr, U"iso talo", U"01", true},
            {"että after a plural noun is jotka", U"x| |that", 3, U"talot| |että", U"01", 8,
             [] {
                 // Run has cleared the number of the earlier noun, so the row states it here;
                 // jotka is the plural relative and joka the singular.
                 PrevPlural = 1;
                 ClauseCodePos = 1;
             },
             U"talot| |jotka", U"01", false},
            {"a verb after joka joins it", U"x| |who| |runs", 5, U"mies| |joka| |juosta", U"0188", 3,
             [] { ClauseCodePos = 1; }, U"mies| |joka juosta", U"01", false},
        },
        [] { return Tier1_Prepositional_Phrases_Possessives_And_Relatives(); });
}

}  // namespace
}  // namespace quorva
