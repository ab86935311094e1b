// The last conjugation rules: the third person singular after a noun, the
// present stem after "ei", the conditional after "olisi", the perfect after
// an auxiliary, "ole" and "has been".
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, APresentVerbAfterASingularNounIsTheThirdPersonSingular) {
    Check({
        {"noun",
         {.source = U"man| |reads", .target = U"mies| |lukea", .codes = U"01"},
         {U"mies| |lukee", U"0103"}},
        {"several words",
         {.source = U"man| |holds", .target = U"mies| |pitää kiinni", .codes = U"01"},
         {U"mies| |pitää kiinni", U"0103"}},
        {"long vowel",
         {.source = U"man| |eats", .target = U"mies| |syödä", .codes = U"01"},
         {U"mies| |syö", U"0103"}},
        // After the negation the plural flag asks for the present stem.
        {"ei",
         {.source = U"not| |read", .target = U"ei| |lukea", .codes = U"78", .plural = 1},
         {U"ei| |lue", U"7803"}},
    });
}

TEST_F(ConjugationTest, OlisiGivesTheConditional) {
    Check({
        {"olisi",
         {.source = U"x| |would| |read", .target = U"x| |olisi| |lukea", .codes = U"0195"},
         {U"x| || |lukisi", U"018803"}},
        {"several words",
         {.source = U"x| |would| |hold", .target = U"x| |olisi| |pitää kiinni", .codes = U"0195"},
         {U"x| || |pitäisi kiinni", U"018803"}},
        {"a subject and olisi",
         {.source = U"x| |he would| |read", .target = U"x| |hän olisi| |lukea", .codes = U"0178"},
         {U"x| |hän| |lukisi", U"018803", 1, 3}},
    });
}

TEST_F(ConjugationTest, ThePerfectAfterAnAuxiliaryOleAndHasBeen) {
    Check({
        // The participle follows the number of the previous word.
        {"singular",
         {.source = U"x| |will| |read",
          .target = U"x| |tulee| |lukea",
          .codes = U"0195",
          .tense = 2,
          .prevHeadword = U"will"},
         {U"x| |tulee| |lukenut", U"018803"}},
        {"plural",
         {.source = U"x| |will| |read",
          .target = U"x| |tulee| |lukea",
          .codes = U"0195",
          .tense = 2,
          .prevPlural = 1,
          .prevHeadword = U"will"},
         {U"x| |tulee| |lukeneet", U"018803"}},
        // A present verb after "en ole": the participle, handed back.
        {"en ole",
         {.source = U"I| |have not| |read", .target = U"x| |en ole| |lukea", .codes = U"0178"},
         {U"x| |en ole| |lukenut", U"0188", 0, 3}},
        {"has been",
         {.source = U"x| |has been| |read",
          .target = U"x| |y| |lukea",
          .codes = U"0188",
          .prevWordClass = 8,
          .prevHeadword = U"has been"},
         {U"x| |on| |lukenut", U"018803"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
