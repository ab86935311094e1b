// The rules of the last Finnish-to-English stage, each with a state where it
// acts and one where it does not, run through the whole stage so that the
// outcome shows whether the rule ended the chain or went on to the closing
// step.
#include "stage15_fixture.h"

namespace quorva {
namespace {

// Pairs a starting state of the stage with the outcome expected of it, mostly as two neighbouring
// rows that differ in the detail a rule turns on. The first test runs every row through
// Run_Stage_15 and compares text, codes and tags in one go. The two tests after it run a state
// again and read the shared globals left behind, such as TargetIndex and PendingWord, because the
// outcome does not carry them. Slots count from 1, words on odd numbers and separators on even
// ones. The last word goes in without a code, since the stage has yet to settle it.
struct Stage15_Rule_Case {
    // Printed when the row fails. The rows share one EXPECT line, so the name alone tells them
    // apart and should stay unique.
    const char* name;
    // The codes give two digits to a word, starting at the character with its slot number: in
    // "0301" slot 1 has 03 and slot 3 has 01, while slot 5 is the word being worked on. Tags use
    // the same grid, so "  g1" marks slot 3, and the genitive list holds slot numbers. Designators
    // must follow the member order of Stage15_State, as C++ demands, and a member left out takes
    // its default.
    Stage15_State in;
    // Text, codes and tags, in that order. The number of codes shows whether slots were merged:
    // three words that end with "0301" have become two, while "030101" means that the three stayed
    // apart. The text alone would not show this, because it runs the slots together.
    Stage15_Outcome out;
};

// clang-format off
const Stage15_Rule_Case kRuleCases[] = {
    // A capitalised genitive takes the waiting preposition and "'s"; the
    // merged slot is recoded as a noun and tagged.
    {"genitive name with preposition",
     {.target = {U"saw", U" ", U"Finland", U" ", U"forests"}, .codes = U"0301", .tags = U"  g1", .genitive = {3, 5},
      .source = {U"näki", U" ", U"Suomen", U" ", U"metsissä"}, .pending = U"in"},
     {U"saw in Finland's forests", U"0301", U"  pr"}},
    {"lower-case genitive is closed as usual",
     {.target = {U"saw", U" ", U"finland", U" ", U"forests"}, .codes = U"0301", .tags = U"  g1",
      .source = {U"näki", U" ", U"suomen", U" ", U"metsissä"}, .pending = U"in"},
     {U"saw finland in the forests", U"030101", U"  g1pr"}},

    // "is" before an active past participle becomes "has".
    {"is before -ut participle",
     {.target = {U"will", U" ", U"is", U" ", U"door", U" ", U"open"}, .codes = U"959501",
      .source = {U"aikoo", U" ", U"on", U" ", U"ovi", U" ", U"avautunut"}, .word_class = 3, .tense = 2},
     {U"will has door opened", U"95950103", U"      pp"}},
    {"is before a passive participle stays",
     {.target = {U"will", U" ", U"is", U" ", U"door", U" ", U"open"}, .codes = U"959501",
      .source = {U"aikoo", U" ", U"on", U" ", U"ovi", U" ", U"avattu"}, .word_class = 3, .tense = 2},
     {U"will is door opened", U"95950103", U"      pp"}},

    {"kohden becomes per",
     {.target = {U"hour", U" ", U"towards"}, .codes = U"01", .source = {U"tuntia", U" ", U"kohden"}, .word_class = 9},
     {U"per hour", U"01", U""}},
    {"kohti stays towards",
     {.target = {U"hour", U" ", U"towards"}, .codes = U"01", .source = {U"tuntia", U" ", U"kohti"}, .word_class = 9},
     {U"hour towards", U"0109", U""}},

    {"translative after a genitive loses its article",
     {.target = {U"dog", U" ", U"to be a friend"}, .codes = U"01", .genitive = {1}},
     {U"dog to be friend", U"0101", U""}},
    {"translative keeps its article otherwise",
     {.target = {U"dog", U" ", U"to be a friend"}, .codes = U"01"},
     {U"dog to be a friend", U"0101", U""}},

    {"translative noun joins the to-be phrase",
     {.target = {U"to be a teacher", U" ", U"friend"}, .codes = U"01", .source = {U"opettajaksi", U" ", U"ystäväksi"},
      .pending = U"for"},
     {U"to be a teacher friend", U"01", U""}},
    {"plural translative noun joins in its plural",
     {.target = {U"to be a teacher", U" ", U"friend"}, .codes = U"01", .source = {U"opettajiksi", U" ", U"ystäviksi"},
      .headword = U"ystävä", .plural = 1, .pending = U"for"},
     {U"to be a teacher friends", U"01", U""}},
    {"translative after another word takes its preposition",
     {.target = {U"teacher", U" ", U"friend"}, .codes = U"01", .source = {U"opettaja", U" ", U"ystäväksi"},
      .pending = U"for"},
     {U"teacher for the friend", U"0101", U"  pr"}},

    {"daddy dropped after -isen",
     {.target = {U"little daddy"}, .source = {U"pikkuisen"}},
     {U"little", U"01", U""}},
    {"daddy kept otherwise",
     {.target = {U"little daddy"}, .source = {U"isä"}},
     {U"little daddy", U"01", U""}},

    // A capitalised second word after a plural first noun: the first one
    // becomes neutral, so the name is coded by the neutral-slot rule.
    {"plural first noun before a name",
     {.target = {U"dogs", U" ", U"Rex"}, .codes = U"01", .source = {U"koirat", U" ", U"Rex"}, .prev_class = 1,
      .prev_plural = 1},
     {U"dogs Rex", U"8801", U""}},
    {"genitive first noun keeps its code",
     {.target = {U"dogs", U" ", U"Rex"}, .codes = U"01", .genitive = {1}, .source = {U"koirien", U" ", U"Rex"},
      .prev_class = 1, .prev_plural = 1},
     {U"dogs Rex", U"0101", U""}},

    {"phrase led by a determiner is neutral",
     {.target = {U"my dog", U" ", U"house"}, .codes = U"01", .source = {U"koirani", U" ", U"talossa"}, .pending = U"in"},
     {U"my dog in the house", U"8801", U"  pr"}},
    {"phrase led by an article keeps its code",
     {.target = {U"the dog", U" ", U"house"}, .codes = U"01", .source = {U"koira", U" ", U"talossa"}, .pending = U"in"},
     {U"the dog in the house", U"0101", U"  pr"}},

    {"kovin before a noun is hardest",
     {.target = {U"very", U" ", U"work"}, .codes = U"05", .source = {U"kovin", U" ", U"työ"}},
     {U"hardest work", U"0501", U""}},
    {"very stays after another source word",
     {.target = {U"very", U" ", U"work"}, .codes = U"05", .source = {U"hyvin", U" ", U"työ"}},
     {U"very work", U"0501", U""}},

    // Numbers: tagged unless hyphenated; "old", a waiting word, a genitive
    // and a text that does not begin with a number above zero leave the
    // word to the closing step.
    {"number", {.target = {U"5 days"}, .word_class = 5}, {U"5 days", U"05", U"Nu"}},
    {"hyphenated number", {.target = {U"5-year"}, .word_class = 1}, {U"5-year", U"05", U""}},
    {"age is no number", {.target = {U"5 years old"}, .word_class = 1}, {U"5 years old", U"01", U""}},
    {"zero is no number", {.target = {U"0 5"}, .word_class = 1}, {U"0 5", U"01", U""}},
    {"number after a waiting word",
     {.target = {U"5 days"}, .word_class = 5, .pending = U"in"},
     {U"in 5 days", U"05", U"pr"}},
    {"genitive number", {.target = {U"5 days"}, .genitive = {1}, .word_class = 1}, {U"5 days", U"01", U"g1"}},

    {"left without", {.target = {U"left without"}, .word_class = 3}, {U"left without", U"03", U"pp"}},

    {"he after her", {.target = {U"He"}, .word_class = 29, .possessive = U"her"}, {U"she", U"29", U""}},
    {"he after his", {.target = {U"He"}, .word_class = 29, .possessive = U"his"}, {U"He", U"29", U""}},

    {"number before an adjective is tagged",
     {.target = {U"5", U" ", U"big"}, .codes = U"05", .word_class = 5},
     {U"5 big", U"0505", U"Nu"}},
    {"a tagged number keeps its tag",
     {.target = {U"5", U" ", U"big"}, .codes = U"05", .tags = U"pc", .word_class = 5},
     {U"5 big", U"0505", U"pc"}},

    {"per cent before a noun is neutral",
     {.target = {U"5 per cent", U" ", U"house"}, .codes = U"05", .source = {U"prosenttia", U" ", U"talossa"},
      .pending = U"in"},
     {U"5 per cent in the house", U"8801", U"  pr"}},
    {"percent keeps its code",
     {.target = {U"5 percent", U" ", U"house"}, .codes = U"05", .source = {U"prosenttia", U" ", U"talossa"},
      .pending = U"in"},
     {U"5 percent in the house", U"0501", U"  pr"}},

    {"genitive passive participle after a noun is an adjective",
     {.target = {U"car", U" ", U"steal"}, .codes = U"01", .genitive = {3}, .word_class = 3, .tense = 3},
     {U"car stolen", U"0105", U"  g1"}},
    {"passive participle otherwise",
     {.target = {U"car", U" ", U"steal"}, .codes = U"01", .word_class = 3, .tense = 3},
     {U"car stolen", U"0103", U"  pp"}},

    // The merge goes on: the merged slot gets one code from the closing step.
    {"genitive adjective merges with its noun",
     {.target = {U"old", U" ", U"house"}, .codes = U"05", .genitive = {1, 3}},
     {U"old house", U"01", U"g1"}},
    {"no merge across a comma",
     {.target = {U"old", U", ", U"house"}, .codes = U"05", .genitive = {1, 3}},
     {U"old, house", U"0501", U"  g1"}},

    {"noun after a neutral slot takes the",
     {.target = {U"on", U" ", U"house"}, .codes = U"88", .source = {U"on", U" ", U"talossa"}, .pending = U"in"},
     {U"on in the house", U"8801", U"  pr"}},
    {"name after a neutral slot takes no article",
     {.target = {U"on", U" ", U"Helsinki"}, .codes = U"88", .source = {U"on", U" ", U"Helsingissä"}, .word_class = 2,
      .pending = U"in"},
     {U"on in Helsinki", U"8801", U"  pr"}},
    {"genitive after a neutral slot",
     {.target = {U"on", U" ", U"house"}, .codes = U"88", .genitive = {3}, .source = {U"on", U" ", U"talon"}},
     {U"on house", U"8801", U"  g1"}},

    // Every "from" of the phrase, as a word, takes "about".
    {"about before a from phrase",
     {.target = {U"about", U" ", U"from five, therefrom from six"}, .codes = U"05", .word_class = 9},
     {U"from about five, therefrom from about six", U"05", U"pr"}},
    {"another word before a from phrase",
     {.target = {U"around", U" ", U"from five"}, .codes = U"05", .word_class = 9},
     {U"around from five", U"0509", U""}},
};
// clang-format on

TEST_F(Stage15Test, EachRuleActsOnlyOnItsOwnState) {
    // The rows run one after another inside a single test, so the state of a row has to replace
    // that of the row before it completely. The row "translative keeps its article otherwise"
    // follows one with a genitive mark on slot 1; if that mark lingered, "a" would be dropped here
    // too.
    for (const Stage15_Rule_Case& c : kRuleCases) {
        // EXPECT, unlike ASSERT, lets the loop go on after a failure, so one run reports every row
        // that is off.
        EXPECT_EQ(Run_Stage_15(c.in), c.out) << c.name;
    }
}

// Takes its state from the first row of the table by position. A row put in front of that one
// would make this test check another state without any compile error, so keep the genitive name
// row first or change the index here.
TEST_F(Stage15Test, GenitiveNameJoinClearsTheGenitiveMark) {
    // The returned outcome is dropped on purpose: the table test already compares it, and what
    // matters here is the state that stays in the globals.
    Run_Stage_15(kRuleCases[0].in);
    // The run starts with five slots. "forests" and the separator before it move into slot 3, so
    // the index falls from 5 to 3, which agrees with the four code digits "0301" of the row.
    EXPECT_EQ(TargetIndex, 3);
    // The state marks slots 3 and 5 as genitive. After the join slot 3 holds "in Finland's
    // forests" and its tag has gone from "g1" to "pr", so the flag has to go as well, or flag and
    // tag would contradict each other.
    EXPECT_EQ(GenitiveFlags[3], 0);
}

// Covers what the "about" rows of the table cannot show: the rule also changes the pending word
// and the word class, and both stay set after the stage has ended.
TEST_F(Stage15Test, AboutBeforeFromLeavesFromWaitingOnAnAdjective) {
    // "about" sits in slot 1 with code 05, and the phrase in slot 3 is the current word, entered
    // as class 9. No pending word is given, so the one found afterwards must come from the rule.
    Stage15_State in{.target = {U"about", U" ", U"from five"}, .codes = U"05", .word_class = 9};
    Run_Stage_15(in);
    // "from" is already part of the text at this point, yet it is also left as the pending word.
    EXPECT_EQ(PendingWord, U"from");
    // The class moves from 9 to 5, in line with the single code 05 that the matching table row
    // expects for the merged slot.
    EXPECT_EQ(WordClass, 5);
}

}  // namespace
}  // namespace quorva
