// Tier-2 rules that close the middle of the tier: sentence openers, "olisi"
// and "kun", participle adjectives, the partitive of -inen predicates, codes
// settled at once, number and tense by the base-form headword, possession
// after an auxiliary, and possessive determiners handed on.
#include "enfi/tier2_head/tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

// Returning true settles the current word, mostly by adding its code: "29" becomes "2905". The
// last case differs, for there the preposition's slot is dropped and three slots become two, so
// "9098" ends as "8888" with nothing added. Cases that go on may still rewrite earlier words and
// their codes, as "610191" to "880191", but keep the number of codes.
TEST_F(Tier2Test, OpenersAuxiliariesAndPredicateAdjectives) {
    // Several cases depend on state outside the two word lists. The participle case needs
    // SavedVerbEntry, since the slot holds the past form puhui and puhuttu comes from puhua. The
    // -inen cases show that the ending alone is not enough: after a pronoun suomalainen becomes
    // suomalaista but iloinen stays. In the "about" case S(2) is source slot 5, two slots past the
    // current word, and is changed ahead of time for the word's own turn.
    Run_Cases(Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs,
              {
                  {.name = "an adjective after and in a preposition phrase is a noun",
                   .source = U"in| |house| |and| |green",
                   .source_index = 7,
                   .target = U"in| |talo| |vihreä",
                   .codes = U"9001",
                   .word = {.cls = 5},
                   .target_out = U"in| |talo| |vihreä",
                   .codes_out = U"9001",
                   .check = Expect_Class(1)},
                  {.name = "aalli opening the sentence before a noun is anna",
                   .source = U"x| |y",
                   .source_index = 3,
                   .target = U"Aalli| |talo",
                   .codes = U"03",
                   .target_out = U"anna| |talo",
                   .codes_out = U"03"},
                  {.name = "salli opening the sentence before a verb is an auxiliary",
                   .source = U"x| |y",
                   .source_index = 3,
                   .target = U"salli| |puhua",
                   .codes = U"03",
                   .word = {.cls = 3},
                   .target_out = U"is| |puhua",
                   .codes_out = U"95"},
                  {.name = "olisi after a pronoun and a pending modal is an auxiliary",
                   .source = U"x| |y| |z",
                   .source_index = 5,
                   .target = U"hän| |olisi| |puhua",
                   .codes = U"29av",
                   .word = {.cls = 3, .tense = 2},
                   .target_out = U"hän| |is| |puhua",
                   .codes_out = U"2995"},
                  {.name = "jälkeen before a noun and of is kun",
                   .source = U"after| |end| |of| |z",
                   .source_index = 7,
                   .target = U"jälkeen| |loppu| |of| |x",
                   .codes = U"610191",
                   .word = {.cls = 8},
                   .target_out = U"kun| |loppu| |of| |x",
                   .codes_out = U"880191"},
                  {.name = "a regular participle after an adjective is a predicate adjective",
                   .source = U"x| |spoken",
                   .source_index = 3,
                   .target = U"hyvin| |puhui",
                   .codes = U"05",
                   .word = {.cls = 3, .tense = 2},
                   .returns = true,
                   .target_out = U"hyvin| |puhuttu",
                   .codes_out = U"0505",
                   .more = [] { SavedVerbEntry = U"puhua"; }},
                  {.name = "an -inen predicate takes its partitive",
                   .source = U"x| |Finnish",
                   .source_index = 3,
                   .target = U"se| |suomalainen",
                   .codes = U"29",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"se| |suomalaista",
                   .codes_out = U"2905"},
                  {.name = "other -inen endings stay",
                   .source = U"x| |happy",
                   .source_index = 3,
                   .target = U"se| |iloinen",
                   .codes = U"29",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"se| |iloinen",
                   .codes_out = U"2905"},
                  {.name = "after an auxiliary: the partitive, neutral auxiliary, about read as from",
                   .source = U"is| |happy| |about| |z",
                   .source_index = 3,
                   .target = U"on| |onnellinen",
                   .codes = U"95",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"on| |onnellista",
                   .codes_out = U"8805",
                   .check = [] { EXPECT_EQ(S(2), U"from"); }},
                  {.name = "to work in a question is to act",
                   .source = U"x| |work|?",
                   .source_index = 3,
                   .target = U"x| |työskennellä",
                   .codes = U"9001",
                   .word = {.cls = 8},
                   .target_out = U"x| |toimia",
                   .codes_out = U"9001"},
                  {.name = "an adjective after a verb",
                   .source = U"in| |x| |y",
                   .source_index = 5,
                   .target = U"in| |puhua| |hyvä",
                   .codes = U"9003",
                   .word = {.cls = 5},
                   .returns = true,
                   .target_out = U"in| |puhua| |hyvä",
                   .codes_out = U"900305"},
                  {.name = "of after a noun",
                   .source = U"x| |y| |of",
                   .source_index = 5,
                   .target = U"in| |talo| |of",
                   .codes = U"9001",
                   .word = {.cls = 91},
                   .returns = true,
                   .target_out = U"in| |talo| |of",
                   .codes_out = U"900191"},
                  {.name = "could before a plain verb is voi",
                   .source = U"x| |could| |speak",
                   .source_index = 5,
                   .target = U"x| |voisi| |puhua",
                   .codes = U"9088",
                   .word = {.cls = 3},
                   .returns = true,
                   .target_out = U"x| |voi| |puhua",
                   .codes_out = U"908803"},
                  {.name = "a possessive determiner",
                   .source = U"x| |my",
                   .source_index = 3,
                   .target = U"x| |minun",
                   .codes = U"61",
                   .word = {.cls = 98},
                   .returns = true,
                   .target_out = U"x| |minun",
                   .codes_out = U"6198",
                   .check = [] { EXPECT_EQ(RuleFired, 1); }},
                  {.name = "preposition, determiner and noun: genitive pronoun and suffix",
                   .source = U"in| |my| |house",
                   .source_index = 5,
                   .target = U"in| |my| |talo",
                   .codes = U"9098",
                   .returns = true,
                   .target_out = U"minun| |talossani",
                   .codes_out = U"8888"},
              });
}

// The source word is compared with the headword that the dictionary gave as its base form, and the
// difference sets the flags: "houses" against "house" is a plural, "housed" a past, "housing"
// neither. The comparison ignores capitals, as "Houses" shows.
TEST_F(Tier2Test, NumberAndTenseByTheBaseFormHeadword) {
    struct Case {
        const char32_t* source;
        // The first row comes in with a wrong 1 for "house" itself, so the rule must also clear
        // the flag, not only set it.
        long plural_in;
        // Zero in each row, so the rows test that the tense is set for "housed" and left at 0 for
        // the other words.
        long tense_in;
        long plural_out;
        long tense_out;
    } const cases[] = {
        {U"house", 1, 0, 0, 0},  {U"houses", 0, 0, 1, 0},  {U"Houses", 0, 0, 1, 0},
        {U"housed", 0, 0, 0, 1}, {U"housing", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        // Just the source word and the incoming flags vary; the target stays talo, so the result
        // cannot come from the Finnish side.
        Lay({.source = Text(U"x| |") + c.source + U"| |z",
             .source_index = 3,
             .target = U"x| |talo",
             .codes = U"9095",
             .word = {.cls = 8, .plural = c.plural_in, .tense = c.tense_in}});
        // Must follow Lay, which clears BaseFormHeadword; set earlier, it would be empty when the
        // block runs and there would be nothing to compare with.
        BaseFormHeadword = U"house";
        // The return value is left unchecked on purpose of the test's scope: only the two flags
        // matter here, whatever becomes of the word itself.
        Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs();
        EXPECT_EQ(Plural, c.plural_out);
        EXPECT_EQ(Tense, c.tense_out);
    }
}

// Lay records the code positions as the last of its steps, so each state must be laid whole, codes
// included, before the block is called. The two states differ in where the first 95 stands, not in
// whether there is an auxiliary near the verb.
TEST_F(Tier2Test, APastVerbTwoWordsAfterTheFirstAuxiliaryFinishesTheOwners) {
    // The owner before the auxiliary takes the adessive, the auxiliary "on".
    Lay({.source = U"x| |has| |y| |found",
         .source_index = 7,
         .target = U"koira| |has| |x| |löytää",
         .codes = U"229588",
         .word = {.cls = 3, .tense = 2}});
    // In "229588" the first 95 starts at character 3, so the auxiliary is on slot 3 and the verb
    // on slot 7, two words further on. That distance is what lets the rule act.
    EXPECT_TRUE(Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs());
    // Only the owner and the auxiliary change: koira becomes koiralla and "has" becomes "on". The
    // word between them and the verb, and the verb itself, stay as laid.
    EXPECT_EQ(Target_Slots(), U"koiralla| |on| |x| |löytää");
    // Owner and auxiliary turn neutral, 22 and 95 to 88, so that later steps looking for these
    // codes do not find them again.
    EXPECT_EQ(ClassCodes, U"888888");
    // An auxiliary that stood elsewhere when the tier began the word does
    // not count.
    Lay({.source = U"x| |y| |has| |found",
         .source_index = 7,
         .target = U"a| |koira| |has| |löytää",
         .codes = U"952295",
         .word = {.cls = 3, .tense = 2}});
    // Here the first 95 is at character 1, three words before the verb. The second 95, on slot 5
    // right before the verb, does not make up for it, although an owner with 22 stands just in
    // front of it.
    EXPECT_FALSE(Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs());
    // All three codes come out as laid, so the refused case has not turned the owner or either
    // auxiliary neutral.
    EXPECT_EQ(ClassCodes, U"952295");
}

}  // namespace
}  // namespace quorva::tier2_test
