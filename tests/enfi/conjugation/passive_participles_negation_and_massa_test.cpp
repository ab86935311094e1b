// Passive participles after "oli" and after a verb, the verb after "not",
// a participle coordinated after one that followed "olla", "pitäisi olla",
// and the -massa form of an -ing verb.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, PassiveParticiplesAndNegation) {
    Check({
        {"after oli",
         {.source = U"x| |was| |big| |read", .target = U"x| |oli| |lukea", .codes = U"6105", .tense = 2},
         {U"x| |oli| |luettu", U"618803"}},
        {"after a verb",
         {.source = U"x| |came| |read", .target = U"x| |tuli| |lukea", .codes = U"0503", .tense = 3},
         {U"x| |tuli| |luettu", U"050305"}},
        // After "not": the present stem.
        {"not",
         {.source = U"in| |not| |read", .target = U"in| |ei| |lukea", .codes = U"9078", .tense = 2},
         {U"in| |ei| |lue", U"907803"}},
    });
}

TEST_F(ConjugationTest, AParticipleAfterAndTakesTheFormOfTheMarkedOneBefore) {
    // "33" marks a participle after "olla" four slots back.
    Check({
        {"marked",
         {.source = U"x| |and| |read",
          .target = U"x| |ja| |lukea",
          .codes = U"6105",
          .tags = U"33",
          .tense = 2},
         {U"x| |ja| |luettu", U"610503"}},
        {"unmarked",
         {.source = U"x| |and| |read", .target = U"x| |ja| |lukea", .codes = U"6105", .tense = 2},
         {U"x| |ja| |lukea", U"6105", 0}},
    });
}

TEST_F(ConjugationTest, PitaisiOllaIsCutToPitaisiAndTheVerbIsPresent) {
    // No later rule takes the verb: the entry comes back, the changes stay.
    Check({
        {"pitäisi olla",
         {.source = U"x| |should be| |read",
          .target = U"x| |pitäisi olla| |lukea",
          .codes = U"0188",
          .prevWordClass = 8},
         {U"x| |pitäisi| |lukea", U"0188", 0, -1, 0}},
    });
}

TEST_F(ConjugationTest, AnIngVerbBeforeACasePrepositionOrAfterNotIsTheMassaForm) {
    Check({
        {"before in",
         {.source = U"x| |reading| |in| |y",
          .target = U"x| |lukea",
          .codes = U"88",
          .prevWordClass = 8,
          .sourceIndex = 3},
         {U"x| |lukemassa", U"8888"}},
        {"after not",
         {.source = U"not| |eating", .target = U"ei| |syödä", .codes = U"88", .prevWordClass = 8},
         {U"ei| |syömässä", U"8888"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
