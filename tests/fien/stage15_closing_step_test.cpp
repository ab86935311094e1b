// The closing step of the last Finnish-to-English stage: the word's forms,
// the waiting word put in front of it with or without "the", the merge into
// the previous slot, the tags, and the default class code, which no other
// place writes for a Finnish-to-English word.
#include "fien/stage15/stage15_blocks.h"
#include "stage15_fixture.h"

namespace quorva {
namespace {

struct Closing_Case {
    const char* name;
    Stage15_State in;
    Stage15_Outcome out;
};

// clang-format off
const Closing_Case kClosingCases[] = {
    // The joint between the waiting word and the word.
    {"preposition before a noun", {.target = {U"house"}, .pending = U"in"}, {U"in the house", U"01", U"pr"}},
    {"preposition before a name",
     {.target = {U"Helsinki"}, .source = {U"Helsingissä"}, .word_class = 2, .pending = U"in"},
     {U"in Helsinki", U"01", U"pr"}},
    {"was before an adjective", {.target = {U"broken"}, .word_class = 5, .pending = U"was"}, {U"was broken", U"05", U"pr"}},
    {"was before a participle",
     {.target = {U"break"}, .word_class = 3, .tense = 2, .pending = U"was"},
     {U"was broken", U"03", U"pr"}},
    {"were", {.target = {U"tired"}, .word_class = 5, .pending = U"were"}, {U"were tired", U"05", U"pr"}},
    {"would", {.target = {U"house"}, .pending = U"would"}, {U"would house", U"01", U"pr"}},
    {"would be", {.target = {U"teacher"}, .pending = U"would be"}, {U"would be teacher", U"01", U"pr"}},
    {"would have", {.target = {U"house"}, .pending = U"would have"}, {U"would have house", U"01", U"pr"}},
    {"to be", {.target = {U"teacher"}, .pending = U"to be"}, {U"to be teacher", U"01", U"pr"}},
    {"ending in being", {.target = {U"house"}, .pending = U"being"}, {U"being house", U"01", U"pr"}},
    {"waiting phrase", {.target = {U"house"}, .pending = U"for all"}, {U"for all house", U"01", U"pr"}},
    {"pronoun", {.target = {U"house"}, .pending = U"their"}, {U"their house", U"01", U"pr"}},
    {"verb", {.target = {U"walk"}, .word_class = 3, .pending = U"to"}, {U"to walk", U"03", U"pr"}},
    {"abstract noun in -uus",
     {.target = {U"youth"}, .headword = U"nuoruus", .pending = U"in"},
     {U"in youth", U"01", U"pr"}},
    {"a genitive tag wins over the waiting-word tag",
     {.target = {U"house"}, .genitive = {1}, .pending = U"in"},
     {U"in the house", U"01", U"g1"}},

    // Forms of the word.
    {"plural", {.target = {U"house"}, .plural = 1}, {U"houses", U"01", U""}},
    {"simple past", {.target = {U"walk"}, .word_class = 3, .tense = 1}, {U"walked", U"03", U"pt"}},
    {"participle", {.target = {U"go"}, .word_class = 3, .tense = 2}, {U"gone", U"03", U"pp"}},

    // A waiting phrase whose first word leads the previous slot: the word
    // joins that slot, which keeps its code; no code is appended.
    {"merge into the previous slot",
     {.target = {U"in the house", U" ", U"garden"}, .codes = U"01", .pending = U"in the"},
     {U"in the house garden", U"01", U""}},
    {"no merge for to be",
     {.target = {U"to be sure", U" ", U"teacher"}, .codes = U"01", .pending = U"to be"},
     {U"to be sure to be teacher", U"0101", U"  pr"}},
    {"no merge after a verb",
     {.target = {U"in the park", U" ", U"house"}, .codes = U"03", .pending = U"in the"},
     {U"in the park in the house", U"0301", U"  pr"}},
    {"no merge for a single waiting word",
     {.target = {U"in the park", U" ", U"house"}, .codes = U"01", .pending = U"in"},
     {U"in the park in the house", U"0101", U"  pr"}},
    {"no merge into a to-be phrase",
     {.target = {U"to be sure", U" ", U"house"}, .codes = U"01", .pending = U"to go"},
     {U"to be sure to go house", U"0101", U"  pr"}},
    {"no merge at the first word", {.target = {U"house"}, .pending = U"in the"}, {U"in the house", U"01", U"pr"}},
};
// clang-format on

TEST_F(Stage15Test, ClosingStepJoinsTagsAndCodesTheWord) {
    for (const Closing_Case& c : kClosingCases) {
        EXPECT_EQ(Run_Stage_15(c.in), c.out) << c.name;
    }
}

TEST_F(Stage15Test, DefaultCodeOfEveryClass) {
    const struct {
        long word_class;
        Text code;
    } cases[] = {
        {0, U"00"},
        {1, U"01"},
        {2, U"01"},
        {3, U"03"},
        {5, U"05"},
        {9, U"09"},
        {29, U"29"},
        {81, U"81"},
        // A class of three digits would push every later code off its slot.
        {150, U"88"},
    };
    for (const auto& c : cases) {
        Stage15_State in{.target = {U"a", U" ", U"word"}, .codes = U"01", .word_class = c.word_class};
        EXPECT_EQ(Run_Stage_15(in).codes, U"01" + c.code) << c.word_class;
        EXPECT_EQ(TargetIndex, 3);
    }
}

// A code that an earlier routine already appended for this word is replaced,
// so the trail keeps one code per word slot.
TEST_F(Stage15Test, DefaultCodeReplacesAnEarlierCodeOfTheSameWord) {
    Stage15_State in{.target = {U"big", U" ", U"house"}, .codes = U"0509", .word_class = 1};
    EXPECT_EQ(Run_Stage_15(in).codes, U"0501");
}

// The stages between the first and the last hand the word on, so a word that
// stage 1 does not complete is closed by the last stage.
TEST_F(Stage15Test, EveryWordThatStageOneLeavesReachesTheClosingStep) {
    Put_State({.target = {U"big", U" ", U"house"}, .codes = U"05", .pending = U"in"});
    FiEn_Stage_2();
    EXPECT_EQ(Outcome(), (Stage15_Outcome{U"big in the house", U"0501", U"  pr"}));
}

}  // namespace
}  // namespace quorva
