// Tier-2 rules for genitives after a determiner or a possessor, two nouns
// made one phrase, nouns after an article, and be or have before a past
// participle as the Finnish passive or perfect.
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// The block may finish a word in two ways. Either the word keeps its slot and gets a code, as "98"
// becomes "9801", or it is joined to the slot before it and shares that slot's code, so "01" stays
// "01" while two slots become one. A code added after a join would shift the codes against the
// slots for the rest of the sentence.
TEST_F(Tier2Test, GenitivesAndNounCompounds) {
    // What follows in the source decides the first two cases: after "big" a comma gives ison with
    // 01, a further word leaves iso with 05 for the noun to come. For compounds the first noun is
    // put in the genitive before the join, talo to talon; talojen already ends in -n and would be
    // spoilt by a second ending. The possessor's g1 mark must be gone after its join.
    // PrevWordClass is set through .more, which Lay runs after its own resets and before it
    // records the code positions.
    Run_Cases(Tier2_Genitive_Nouns_Compounds_And_Pronoun_Passive,
              {
                  {.name = "an adjective after a possessive determiner with no noun after it is a genitive",
                   .source = U"my| |big|, |z",
                   .source_index = 3,
                   .target = U"minun| |iso",
                   .codes = U"98",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"minun| |ison",
                   .codes_out = U"9801"},
                  {.name = "an adjective between a possessive determiner and its noun stays for the noun",
                   .source = U"my| |big| |house",
                   .source_index = 3,
                   .target = U"minun| |iso",
                   .codes = U"98",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"minun| |iso",
                   .codes_out = U"9805"},
                  {.name = "a noun after a possessor joins it in the genitive",
                   .source = U"John's| |dog| |z",
                   .source_index = 3,
                   .target = U"johnin| |koira",
                   .codes = U"01",
                   .returns = true,
                   .target_out = U"johnin koiran",
                   .codes_out = U"01",
                   .tags = U"g1",
                   .check = [] { EXPECT_EQ(Tags_Used(), U""); }},
                  {.name = "two nouns: the first in the genitive, one slot",
                   .source = U"house| |dog| |z",
                   .source_index = 3,
                   .target = U"talo| |koira",
                   .codes = U"01",
                   .returns = true,
                   .target_out = U"talon koira",
                   .codes_out = U"01"},
                  {.name = "a plural second noun takes the partitive plural",
                   .source = U"house| |dogs| |z",
                   .source_index = 3,
                   .target = U"talo| |koira",
                   .codes = U"01",
                   .word = {.plural = 1},
                   .returns = true,
                   .target_out = U"talon koiria",
                   .codes_out = U"01"},
                  {.name = "a first noun in -n or with a mark stays",
                   .source = U"x| |dog| |z",
                   .source_index = 3,
                   .target = U"talojen| |koira",
                   .codes = U"01",
                   .returns = true,
                   .target_out = U"talojen koira",
                   .codes_out = U"01"},
                  {.name = "a noun after an article is done",
                   .source = U"the| |house| |z",
                   .source_index = 3,
                   .target = U"the| |talo",
                   .codes = U"88",
                   .returns = true,
                   .target_out = U"the| |talo",
                   .codes_out = U"8801"},
                  {.name = "a capitalised noun after another word goes on with its capital",
                   .source = U"x| |London| |z",
                   .source_index = 3,
                   .target = U"x| |lontoo",
                   .codes = U"88",
                   .word = {.cls = 2},
                   .target_out = U"x| |Lontoo",
                   .codes_out = U"88"},
                  {.name = "kuka after a plural noun is jotka",
                   .source = U"dogs| |who| |z",
                   .source_index = 3,
                   .target = U"koirat| |kuka",
                   .codes = U"01",
                   .word = {.cls = 9},
                   .target_out = U"koirat| |jotka",
                   .codes_out = U"01",
                   .tags = U"pl"},
                  {.name = "a past participle after a noun that came as an adjective is an adjective",
                   .source = U"x| |spoken| |z",
                   .source_index = 3,
                   .target = U"kieli| |puhua",
                   .codes = U"01",
                   .word = {.cls = 3, .tense = 1},
                   .target_out = U"kieli| |puhuttu",
                   .codes_out = U"01",
                   .more = [] { PrevWordClass = 5; },
                   .check = Expect_Class(5)},
              });
}

// Source and current word are the same in each row, so the results differ only through the target
// words and codes before the verb. The rows pin down how an auxiliary is recognised: "has" and
// "olen" count even under 88, while "on" under 88 does not.
TEST_F(Tier2Test, BeAndHaveBeforeAParticiple) {
    struct Case {
        const char* what;
        // The verb always comes in as the dictionary form on slot 5; the rule itself builds
        // participle or passive from it, puhua to puhunut, puhuneet, puhutaan or puhuttiin.
        const char32_t* target;
        // Two codes for slots 1 and 3. The 29 of a pronoun matters for "was": with 29 before it
        // the past passive is made, with 01 the phrase is left alone.
        const char32_t* codes;
        bool returns;
        // A dropped auxiliary leaves an empty slot, written "||", and is not cut out. The verb
        // thus stays on slot 5 and the code positions still fit.
        const char32_t* slots_after;
        // The emptied slot keeps a code of its own, 88, so five slots still have three codes:
        // "018803".
        const char32_t* codes_after;
    } const cases[] = {
        {"has: on and the active participle", U"x| |has| |puhua", U"0195", true, U"x| |on| |puhunut",
         U"018803"},
        {"have: on and the plural participle", U"x| |have| |puhua", U"0195", true, U"x| |on| |puhuneet",
         U"018803"},
        {"has recognised as an auxiliary after any code", U"x| |has| |puhua", U"0188", true,
         U"x| |on| |puhunut", U"018803"},
        {"is: the present passive", U"x| |is| |puhua", U"0195", true, U"x| || |puhutaan", U"018803"},
        {"a front-vowel verb takes ää", U"x| |is| |löytää", U"0195", true, U"x| || |löydetään", U"018803"},
        {"olen: the partitive pronoun and the passive", U"x| |olen| |puhua", U"0188", true,
         U"x| |minua| |puhutaan", U"018803"},
        {"was keeps the active past for later rules", U"x| |was| |puhua", U"0195", false, U"x| |was| |puhua",
         U"0195"},
        {"pronoun and was: the past passive", U"i| |was| |puhua", U"2995", true, U"minua| || |puhuttiin",
         U"888803"},
        {"on alone is no auxiliary", U"x| |on| |puhua", U"0188", false, U"x| |on| |puhua", U"0188"},
    };
    // Both rows that expect false also expect slots and codes exactly as they came in, so a rule
    // that declines must not have changed anything on the way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The block works in place, so each row needs its state laid anew; otherwise the next row
        // would start from an inflected verb and a third code.
        Lay({.source = U"x| |y| |spoken| |z",
             .source_index = 5,
             .target = c.target,
             .codes = c.codes,
             .word = {.cls = 3, .tense = 2}});
        EXPECT_EQ(Tier2_Genitive_Nouns_Compounds_And_Pronoun_Passive(), c.returns);
        // Compares all slots, not just the verb, because the pronoun and the auxiliary before it
        // are rewritten as well, as in "i| |was| |puhua" to "minua| || |puhuttiin".
        EXPECT_EQ(Target_Slots(), c.slots_after);
        EXPECT_EQ(ClassCodes, c.codes_after);
    }
}

}  // namespace
}  // namespace quorva::tier2_test
