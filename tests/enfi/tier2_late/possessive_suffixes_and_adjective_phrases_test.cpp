// Tier-2 rules for a possessive determiner before a noun (the genitive
// pronoun and the noun's suffix), -lainen adjectives, numbers after a
// preposition phrase, subject pronouns before a participle, adjective joins
// and "'s" possessors.
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// Codes hold two characters per word slot, so the code of slot n starts at character n: in 0198
// the 98 of "my" stands at character 3, for slot 3. The finished noun gets 88, and 89 goes to the
// slot just before it, not to the determiner as such. Next to its noun the determiner changes from
// 98 to 89 (0198 to 018988), but in "my big house" it keeps 98 and the adjective's 01 becomes 89
// (9801 to 988988). In the last case five word slots shrink to one and four codes to a single 88;
// there the suffix -ni alone shows the possessor.
TEST_F(Tier2Test, APossessiveDeterminerGivesTheNounItsSuffix) {
    struct Case {
        const char* what;
        const char32_t* target;
        const char32_t* codes;
        long plural;
        const char32_t* slots_after;
        const char32_t* codes_after;
    } const cases[] = {
        {"my house", U"x| |my| |talo", U"0198", 0, U"x| |minun| |taloni", U"018988"},
        {"our house", U"x| |our| |talo", U"0198", 0, U"x| |meidän| |talomme", U"018988"},
        {"your houses: the nominative plural takes the stem of the singular", U"x| |sinun| |talo", U"0198", 1,
         U"x| |sinun| |talosi", U"018988"},
        {"my mother: the strong stem of the illative", U"x| |my| |äiti", U"0198", 0, U"x| |minun| |äitini",
         U"018988"},
        {"their village: the suffix takes front vowels", U"x| |their| |kylä", U"0198", 0,
         U"x| |heidän| |kylänsä", U"018988"},
        {"his house: the third person", U"x| |his| |talo", U"0198", 0, U"x| |hänen| |talonsa", U"018988"},
        {"my big house: the determiner two words back", U"my| |iso| |talo", U"9801", 0,
         U"minun| |iso| |taloni", U"988988"},
        {"a noun of my noun: the whole phrase in the first noun's slot", U"talo| |of| |my| |iso| |koira",
         U"01919801", 0, U"iso koirani talo", U"88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One source line serves all the cases. The last case lays nine target slots against
        // source index 5, so positions in source and target need not match.
        Lay({.source = U"a| |b| |c| |d| |e| |f",
             .source_index = 5,
             .target = c.target,
             .codes = c.codes,
             .word = {.plural = c.plural}});
        // True means that the noun is finished here, so its own code must be among the codes
        // checked below.
        EXPECT_TRUE(Tier2_Possessive_Suffixes_And_Adjective_Phrases());
        EXPECT_EQ(Target_Slots(), c.slots_after);
        // Text and codes are checked together because a slot joined or added without the same
        // change in the codes would shift the code of each later word.
        EXPECT_EQ(ClassCodes, c.codes_after);
    }
    // A verb after a determiner is left alone.
    Lay({.source = U"a| |b| |c",
         .source_index = 3,
         .target = U"my| |puhua",
         .codes = U"98",
         .word = {.cls = 3}});
    EXPECT_FALSE(Tier2_Possessive_Suffixes_And_Adjective_Phrases());
    EXPECT_EQ(Target_Slots(), U"my| |puhua");
    // After false the word is still open: slot 1 keeps 98 and slot 3 has no code yet.
    EXPECT_EQ(ClassCodes, U"98");
}

TEST_F(Tier2Test, NumbersPronounsAdjectivesAndPossessors) {
    // A case with .returns = true ends with one code per word slot, the others one code short
    // because the current word is still open. "huone 5" fits this although its codes do not
    // change: the number moves into slot 3, which 01 already covers, so 9001 is complete for two
    // word slots.
    Run_Cases(Tier2_Possessive_Suffixes_And_Adjective_Phrases,
              {
                  {.name = "a -lainen adjective after a noun is a noun",
                   .source = U"x| |Finnish| |z",
                   .source_index = 3,
                   .target = U"talo| |suomalainen",
                   .codes = U"01",
                   .word = {.cls = 5},
                   .target_out = U"talo| |suomalainen",
                   .codes_out = U"01",
                   .check = Expect_Class(1)},
                  {.name = "a number after a preposition and a noun joins the noun",
                   .source = U"in| |room| |5",
                   .source_index = 5,
                   .target = U"in| |huone| |5",
                   .codes = U"9001",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"in| |huone 5",
                   .codes_out = U"9001"},
                  {.name = "zero is no number to join",
                   .source = U"in| |room| |0",
                   .source_index = 5,
                   .target = U"in| |huone| |0",
                   .codes = U"9001",
                   .word = {.cls = 8},
                   .target_out = U"in| |huone| |0",
                   .codes_out = U"9001"},
                  {.name = "a subject pronoun before an auxiliary and a participle is a genitive",
                   .source = U"I| |have| |spoken",
                   .source_index = 5,
                   .target = U"i| |have| |puhua",
                   .codes = U"2995",
                   .word = {.cls = 3, .tense = 2},
                   .target_out = U"minun| |have| |puhua",
                   .codes_out = U"2995"},
                  {.name = "noun after 's before of: of reads as from",
                   .source = U"John's| |house| |of| |z",
                   .source_index = 3,
                   .target = U"johnin| |talo",
                   .codes = U"01",
                   .target_out = U"johnin| |talo",
                   .codes_out = U"01",
                   .check = [] { EXPECT_EQ(S(2), U"from"); }},
                  {.name = "a noun with 's after punctuation is a possessor",
                   .source = U"x|, |John's| |z",
                   .source_index = 3,
                   .target = U"x|, |john",
                   .codes = U"88",
                   .returns = true,
                   .target_out = U"x|, |john",
                   .codes_out = U"8801",
                   .check = [] { EXPECT_EQ(TagAt(3), U"g1"); }},
                  {.name = "a noun with 's after a plain blank goes on",
                   .source = U"x| |John's| |z",
                   .source_index = 3,
                   .target = U"x| |john",
                   .codes = U"88",
                   .target_out = U"x| |john",
                   .codes_out = U"88"},
                  {.name = "an adverb in -sesti after a preposition keeps its form",
                   .source = U"in| |economically| |z",
                   .source_index = 3,
                   .target = U"in| |taloudellisesti",
                   .codes = U"90",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"in| |taloudellisesti",
                   .codes_out = U"9005"},
              });
}

}  // namespace
}  // namespace quorva::tier2_test
