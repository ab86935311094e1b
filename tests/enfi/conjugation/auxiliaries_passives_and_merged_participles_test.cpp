// A verb after "eivät" or "olisi", a participle merged into the modifier
// before it, the past and present passive merged into the auxiliary's slot,
// and "myös" and "olla" before the verb.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, NegativeAndConditionalAuxiliaries) {
    Check({
        {"eivät",
         {.source = U"men| |have not| |read",
          .target = U"miehet| |eivät| |lukea",
          .codes = U"0195",
          .tense = 2},
         {U"miehet| |eivät| |lukeneet", U"019503"}},
        // The conditional passive; a verb in "aa" loses one "a".
        {"olisi",
         {.source = U"it| |would be| |taken", .target = U"se| |olisi| |ottaa", .codes = U"0195", .tense = 2},
         {U"se| || |ottaisiin", U"018803"}},
    });
}

TEST_F(ConjugationTest, AParticipleRightAfterAModifierJoinsItsSlot) {
    // The merged slot is handed back as the current word, without a code.
    Check({
        {"modifier",
         {.source = U"x| |well| |read",
          .target = U"x| |hyvin| |lukea",
          .codes = U"6105",
          .tense = 2,
          .adjectivePos = 3},
         {U"x| |hyvin luettu", U"61", 0, 5}},
    });
}

TEST_F(ConjugationTest, PassivesMergeIntoTheAuxiliarysSlot) {
    Check({
        // "was" gets the auxiliary code and the past passive takes its slot.
        {"was",
         {.source = U"x| |was| |read", .target = U"x| |was| |lukea", .codes = U"6105", .tense = 2},
         {U"x| |luettiin", U"6103"}},
        // After "is being" the present passive, handed back as a finite verb
        // without a code.
        {"is being",
         {.source = U"food| |is being| |eaten",
          .target = U"ruoka| |x| |syödä",
          .codes = U"6105",
          .prevHeadword = U"is being"},
         {U"ruoka| |syödään", U"61", 0, 3}},
    });
}

TEST_F(ConjugationTest, AnAuxiliaryHeadwordAtTheSentenceStartMovesNothing) {
    // "is" ended the sentence before: the first word of this one has no
    // slot before it to merge into.
    Check({
        {"first word",
         {.source = U"read", .target = U"lukea", .wordClass = 5, .tense = 3, .prevHeadword = U"is"},
         {U"lukea", U"", 0}},
    });
    EXPECT_EQ(TargetIndex, 1);
}

TEST_F(ConjugationTest, MyosAndOllaBeforeTheVerb) {
    Check({
        {"myös",
         {.source = U"x| |also| |read", .target = U"x| |myös| |lukea", .codes = U"6105", .tense = 2},
         {U"x| |myös| |luki", U"610503"}},
        {"olla",
         {.source = U"be| |read", .target = U"olla| |lukea", .codes = U"78", .tense = 3},
         {U"olla| |luettu", U"7803"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
