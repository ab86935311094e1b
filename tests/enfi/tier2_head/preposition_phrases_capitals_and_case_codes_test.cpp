// Tier-2 rules around prepositions, "of", postpositions and auxiliaries: a
// preposition before a verb turns neutral, -ing nominals after an auxiliary,
// capitals, a plural noun opening the sentence, the first preposition or
// "of" of a clause, subject pronouns kept before a verb, and a noun after a
// preposition ended with one code.
#include "tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// The check runs after the block, so it reads PrevPendingWord as the case left it. Lay clears that
// word before the block runs: an expected "" therefore means that nothing was stored, while "xxx"
// must have been written during the run.
auto Expect_Pending(const char32_t* pending) {
    // The pointer is captured by copy because the parameter is gone by the time the check is
    // called; a reference would dangle. What it points to lives on, since the callers pass string
    // literals.
    return [pending] { EXPECT_EQ(PrevPendingWord, pending); };
}

// Words stand on the odd slots and separators on the even ones, and ClassCodes holds two
// characters for each word, so the code of slot n starts at character n. The current word comes in
// without a code. Cases with .returns = true end with one code more, as "90" becomes "9098"; the
// others keep the length of their codes, so the word is still open for later rules.
TEST_F(Tier2Test, PrepositionPhrasesCapitalsAndCaseCodes) {
    // Two cases guard the search for a preposition's 90. In "290301" and "0905" the digits 9 and 0
    // are neighbours at characters 2 and 3, but they belong to two codes; a hit counts only at an
    // odd character. So "0905" with a new preposition gives "090590", as the first of its clause.
    // In "9001" the 90 starts at character 1 and is real: a second preposition gets no code and
    // the earlier one turns to 88, giving "8801".
    Run_Cases(Tier2_Preposition_Phrases_Capitals_And_Case_Codes,
              {
                  {.name = "a verb after a noun: the clause's first preposition is neutral",
                   .source = U"in| |house| |speak",
                   .source_index = 5,
                   .target = U"in| |talo| |puhua",
                   .codes = U"9001",
                   .word = {.cls = 3},
                   .target_out = U"in| |talo| |puhua",
                   .codes_out = U"8801",
                   .check = Expect_Pending(U"xxx")},
                  {.name = "a 90 across two codes is no preposition",
                   .source = U"he| |spoke| |house| |x",
                   .source_index = 7,
                   .target = U"hän| |puhui| |talo| |x",
                   .codes = U"290301",
                   .word = {.cls = 8},
                   .target_out = U"hän| |puhui| |talo| |x",
                   .codes_out = U"290301",
                   .check = Expect_Pending(U"")},
                  {.name = "right after an auxiliary and a neutral word is the adjective",
                   .source = U"is| |x| |right",
                   .source_index = 5,
                   .target = U"on| |x| |oikeus",
                   .codes = U"9588",
                   .target_out = U"on| |x| |oikea",
                   .codes_out = U"9588",
                   .check = Expect_Class(5)},
                  {.name = "right after a modifier is oikein",
                   .source = U"just| |right",
                   .source_index = 3,
                   .target = U"juuri| |oikeus",
                   .codes = U"05",
                   .word = {.cls = 8},
                   .target_out = U"juuri| |oikein",
                   .codes_out = U"05"},
                  {.name = "an -ing nominal after an auxiliary is the -massa form",
                   .source = U"is| |speaking",
                   .source_index = 3,
                   .target = U"on| |puhuminen",
                   .codes = U"95",
                   .target_out = U"on| |puhumassa",
                   .codes_out = U"95",
                   .check = Expect_Class(8)},
                  {.name = "a front-vowel -ing nominal takes -mässä",
                   .source = U"is| |eating",
                   .source_index = 3,
                   .target = U"on| |syöminen",
                   .codes = U"95",
                   .target_out = U"on| |syömässä",
                   .codes_out = U"95",
                   .check = Expect_Class(8)},
                  {.name = "a name after a postposition keeps its capital",
                   .source = U"with| |John| |x",
                   .source_index = 3,
                   .target = U"kanssa| |john",
                   .codes = U"61",
                   .word = {.cls = 2},
                   .target_out = U"kanssa| |John",
                   .codes_out = U"61"},
                  {.name = "a plural noun opening the sentence is in the nominative plural",
                   .source = U"Dogs| |bark",
                   .target = U"koira",
                   .word = {.plural = 1},
                   .returns = true,
                   .target_out = U"koirat",
                   .codes_out = U"01",
                   .check = [] { EXPECT_EQ(Tags_Used(), U"pl"); }},
                  {.name = "a plural noun later in the sentence goes on",
                   .source = U"the| |dogs",
                   .source_index = 3,
                   .target = U"x| |koira",
                   .codes = U"88",
                   .word = {.plural = 1},
                   .target_out = U"x| |koira",
                   .codes_out = U"88"},
                  {.name = "a possessive determiner after a preposition",
                   .source = U"in| |my",
                   .source_index = 3,
                   .target = U"in| |minun",
                   .codes = U"90",
                   .word = {.cls = 98},
                   .returns = true,
                   .target_out = U"in| |minun",
                   .codes_out = U"9098"},
                  {.name = "the first preposition of a clause",
                   .source = U"house| |in",
                   .source_index = 3,
                   .target = U"talo| |in",
                   .codes = U"01",
                   .word = {.cls = 90},
                   .returns = true,
                   .target_out = U"talo| |in",
                   .codes_out = U"0190"},
                  {.name = "codes that hold 90 only across two codes hold no preposition",
                   .source = U"x| |y| |in",
                   .source_index = 5,
                   .target = U"x| |y| |in",
                   .codes = U"0905",
                   .word = {.cls = 90},
                   .returns = true,
                   .target_out = U"x| |y| |in",
                   .codes_out = U"090590"},
                  {.name = "a second preposition of a clause is left to later rules",
                   .source = U"in| |house| |on",
                   .source_index = 5,
                   .target = U"in| |talo| |on",
                   .codes = U"9001",
                   .word = {.cls = 90},
                   .target_out = U"in| |talo| |on",
                   .codes_out = U"8801"},
                  {.name = "the first of of a clause",
                   .source = U"house| |of",
                   .source_index = 3,
                   .target = U"talo| |of",
                   .codes = U"01",
                   .word = {.cls = 91},
                   .returns = true,
                   .target_out = U"talo| |of",
                   .codes_out = U"0191"},
                  {.name = "an English subject pronoun stays before a verb",
                   .source = U"I| |speak",
                   .source_index = 3,
                   .target = U"minä| |puhua",
                   .codes = U"29",
                   .word = {.cls = 3},
                   .target_out = U"I| |puhua",
                   .codes_out = U"29"},
                  {.name = "an auxiliary before a noun is neutral",
                   .source = U"is| |house",
                   .source_index = 3,
                   .target = U"on| |talo",
                   .codes = U"95",
                   .target_out = U"on| |talo",
                   .codes_out = U"88"},
              });
}

// A noun after a preposition ends with exactly one code: the inflection's own
// where it completed the word, else "01", or "88" before a comma. A report
// left in RuleFired by an earlier word changes nothing.
TEST_F(Tier2Test, ANounAfterAPrepositionEndsWithOneCode) {
    // Each row is a two-word target under a three-word source, so the rule can look past the
    // current word on slot 3 to the separator on slot 4.
    struct Case {
        const char* what;
        // The separator is part of the input: "to| |machine|, |z" has ", " on slot 4, and that
        // alone parts the third row from the second.
        const char32_t* source;
        const char32_t* target;
        // The case follows the preposition: "in" gives talo the ending of talossa, "to" turns kone
        // into koneen. The comma changes the code but not this form.
        const char32_t* word_after;
        // The preposition keeps its 90 in each row, so just the last two characters tell the
        // outcomes apart.
        const char32_t* codes_after;
    } const cases[] = {
        {"the inflection completes the word", U"in| |house| |z", U"in| |talo", U"talossa", U"9001"},
        {"the illative leaves the code to the rule", U"to| |machine| |z", U"to| |kone", U"koneen", U"9001"},
        {"before a comma the word is neutral", U"to| |machine|, |z", U"to| |kone", U"koneen", U"9088"},
    };
    // The rows share one body because EXPECT failures do not stop the loop; the trace names the
    // row that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state is needed for each row, since the block inflects the target slot and
        // appends to ClassCodes in place.
        Lay({.source = c.source, .source_index = 3, .target = c.target, .codes = U"90"});
        // Set after Lay, so that the old report is surely there when the block starts. A rule that
        // took this 1 for the answer of its own inflection could leave out the code in the two
        // "to" rows and end with "90" instead of "9001" or "9088".
        RuleFired = 1;
        // True in all rows, also where the inflection did not complete the word: with its code
        // set, the word is finished and no later rule may add another.
        EXPECT_TRUE(Tier2_Preposition_Phrases_Capitals_And_Case_Codes());
        EXPECT_EQ(T(0), c.word_after);
        EXPECT_EQ(ClassCodes, c.codes_after);
        // Ties the codes to the slots instead of to a literal: the last word on slot 3 means two
        // words and four characters. A doubled code would give six, a lost one two.
        EXPECT_EQ(Len(ClassCodes), TargetIndex + 1);
    }
}

}  // namespace
}  // namespace quorva::tier2_test
