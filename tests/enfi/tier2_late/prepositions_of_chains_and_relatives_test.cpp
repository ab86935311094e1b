// Tier-2 rules for prepositions still waiting for their noun, "N of N"
// chains, names before a capitalised word, relative pronouns with a past
// verb, auxiliaries moved behind their subject, and a headword that begins
// with a preposition split into two slots.
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// A rule that empties, joins or swaps slots has to do the same to the codes. For "in house
// quickly" the preposition's slot is emptied but kept, and its 90 becomes 88, so 01 still belongs
// to slot 3. For "house of dog big" the codes 019101 shrink to 88 as three word slots become
// "koiran talo", and "iso" moves from slot 7 to slot 3, still open. When "hän" and "myös" change
// places their codes travel along, 2988 to 8829; when "has" moves behind "hän" the pronoun's 29 is
// replaced by 88, so 9529 becomes 8895.
TEST_F(Tier2Test, PrepositionsOfChainsAndRelatives) {
    // The split case grows the trail: "edessä" moves from slot 3 to slot 5, "in" takes slot 3 with
    // 90, and 01 becomes 019001. It depends on HitHeadword, set in .more: "in front of;" has a
    // whole first word that is a preposition, while "inside;" merely starts with the same letters
    // and stays in one slot. A past verb after "joka" or "jotka" is finished with 03, and in an
    // entry of several words the change stops at the first blank: "puhua asiasta" gives "puhui
    // asiasta". "xyz" counts as untranslated because source and target are the same text.
    Run_Cases(Tier2_Prepositions_Of_Chains_And_Relatives,
              {
                  {.name = "a preposition and a noun before a non-noun: the preposition goes",
                   .source = U"in| |house| |quickly| |z",
                   .source_index = 5,
                   .target = U"in| |talo| |nopeasti",
                   .codes = U"9001",
                   .word = {.cls = 8},
                   .target_out = U"| |talo| |nopeasti",
                   .codes_out = U"8801"},
                  {.name = "over the after a noun at a comma reads as from the",
                   .source = U"on| |issue|, |over| |the| |z",
                   .source_index = 3,
                   .target = U"on| |asia",
                   .codes = U"90",
                   .target_out = U"on| |asia",
                   .codes_out = U"90",
                   .check = [] { EXPECT_EQ(S(2), U"from"); }},
                  {.name = "noun of noun before another word: the second noun goes first",
                   .source = U"house| |of| |dog| |big| |z",
                   .source_index = 7,
                   .target = U"talo| |of| |koiran| |iso",
                   .codes = U"019101",
                   .word = {.cls = 5},
                   .target_out = U"koiran talo| |iso",
                   .codes_out = U"88"},
                  {.name = "a word left as it was before a capitalised word is a name",
                   .source = U"xyz| |London",
                   .target = U"xyz",
                   .returns = true,
                   .target_out = U"Xyz",
                   .codes_out = U"01"},
                  // The end of the sentence is no capitalised word: an object
                  // there keeps its case ("I saw Mary": Maryn).
                  {.name = "a word left as it was at the end of the sentence stays as it is",
                   .source = U"xyz|.",
                   .target = U"xyz",
                   .returns = false,
                   .target_out = U"xyz",
                   .codes_out = U""},
                  {.name = "että before can is the relative joka",
                   .source = U"that| |can",
                   .target = U"että",
                   .word = {.cls = 9},
                   .target_out = U"joka",
                   .codes_out = U""},
                  {.name = "a past verb after joka takes the past stem",
                   .source = U"who| |spoke| |z",
                   .source_index = 3,
                   .target = U"joka| |puhua",
                   .codes = U"88",
                   .word = {.cls = 3, .tense = 1},
                   .returns = true,
                   .target_out = U"joka| |puhui",
                   .codes_out = U"8803"},
                  {.name = "only the first word of the verb's entry takes the past stem",
                   .source = U"who| |spoke| |z",
                   .source_index = 3,
                   .target = U"jotka| |puhua asiasta",
                   .codes = U"88",
                   .word = {.cls = 3, .tense = 1},
                   .returns = true,
                   .target_out = U"jotka| |puhui asiasta",
                   .codes_out = U"8803"},
                  {.name = "of before a -minen noun is from",
                   .source = U"of| |swimming| |z",
                   .source_index = 3,
                   .target = U"of| |uiminen",
                   .codes = U"91",
                   .target_out = U"from| |uiminen",
                   .codes_out = U"90"},
                  {.name = "an auxiliary before the subject of a past verb moves behind it",
                   .source = U"has| |he| |spoken| |z",
                   .source_index = 5,
                   .target = U"has| |hän| |puhua",
                   .codes = U"9529",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"hän| |has| |puhua",
                   .codes_out = U"8895"},
                  {.name = "joka olla before a past verb is the auxiliary is",
                   .source = U"dog| |which is| |seen| |z",
                   .source_index = 5,
                   .target = U"koira| |joka olla| |nähdä",
                   .codes = U"0188",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"koira| |is| |nähdä",
                   .codes_out = U"0195"},
                  {.name = "was is an auxiliary",
                   .source = U"x| |was| |z",
                   .source_index = 3,
                   .target = U"x| |was",
                   .codes = U"88",
                   .word = {.cls = 9},
                   .target_out = U"x| |was",
                   .codes_out = U"88",
                   .check = Expect_Class(95)},
                  {.name = "a pronoun and a neutral word before a verb change places",
                   .source = U"he| |also| |speaks| |z",
                   .source_index = 5,
                   .target = U"hän| |myös| |puhua",
                   .codes = U"2988",
                   .word = {.cls = 3},
                   .target_out = U"myös| |hän| |puhua",
                   .codes_out = U"8829"},
                  {.name = "a headword that begins with a preposition is split",
                   .source = U"x| |in front of| |z",
                   .source_index = 3,
                   .target = U"x| |edessä",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .returns = true,
                   .target_out = U"x| |in| |edessä",
                   .codes_out = U"019001",
                   .more = [] { HitHeadword = U"in front of;"; },
                   .check = Expect_Class(1)},
                  {.name = "a headword of one word is not split",
                   .source = U"x| |inside| |z",
                   .source_index = 3,
                   .target = U"x| |sisällä",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"x| |sisällä",
                   .codes_out = U"01",
                   .more = [] { HitHeadword = U"inside;"; }},
              });
}

// A noun after a preposition with a word after it is inflected, marked as
// holding the preposition and ends with one code, whether the inflection
// appended it or not, whatever RuleFired held before.
TEST_F(Tier2Test, ANounAfterAPrepositionBeforeAWordEndsWithOneCode) {
    // The two nouns need different endings: "kylä" adds -ssä after "in", while "kone" lengthens
    // its last vowel and adds -n after "to". This covers more than one way through the inflection.
    struct Case {
        const char32_t* source;
        const char32_t* target;
        const char32_t* word_after;
    } const cases[] = {
        {U"in| |village| |z", U"in| |kylä", U"kylässä"},
        {U"to| |machine| |z", U"to| |kone", U"koneen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.target));
        Lay({.source = c.source, .source_index = 3, .target = c.target, .codes = U"90"});
        // This is set after Lay so that nothing Lay does to the state can undo it. A leftover 1
        // must not be taken for a sign that this inflection has already fired.
        RuleFired = 1;
        EXPECT_TRUE(Tier2_Prepositions_Of_Chains_And_Relatives());
        // T(0) is the current target word. It stays in slot 3, since the noun is inflected in
        // place and not joined to the preposition.
        EXPECT_EQ(T(0), c.word_after);
        // The preposition keeps its 90 in slot 1 and the noun adds a single 01 for slot 3. A
        // second append would give 900101, and the next word's code would then be read from the
        // wrong place.
        EXPECT_EQ(ClassCodes, U"9001");
        EXPECT_EQ(TagAt(3), U"pr");
    }
}

}  // namespace
}  // namespace quorva::tier2_test
