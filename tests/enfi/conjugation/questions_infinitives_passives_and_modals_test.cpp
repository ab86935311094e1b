// The first conjugation rules: do-questions, "to" + verb, the present passive
// after is/are/am, "can", necessity phrases, question and relative words,
// "onko" perfects and participles handed back as adjectives.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, ADoQuestionPutsTheVerbWithItsClitic) {
    // The verb goes to the first slot, the cursor two slots back; no code.
    Check({
        {"back vowels",
         {.source = U"do| |you| |read", .target = U"do| |you| |lukea", .codes = U"8729"},
         {U"lueko| |you", U"8729"}},
        {"front vowels",
         {.source = U"do| |you| |eat", .target = U"do| |you| |syödä", .codes = U"8729"},
         {U"syökö| |you", U"8729"}},
        {"did: the past stem",
         {.source = U"did| |you| |read", .target = U"did| |you| |lukea", .codes = U"8729", .tense = 1},
         {U"lukiko| |you", U"8729"}},
        {"several words",
         {.source = U"do| |you| |hold", .target = U"do| |you| |pitää kiinni", .codes = U"8729"},
         {U"pidäkö kiinni| |you", U"8729"}},
    });
}

TEST_F(ConjugationTest, ToAndAVerbGiveTheInfinitiveInMaan) {
    // The infinitive in "maan" stands on the strong stem (lukemaan, not
    // luemaan); "to" is emptied and neutral.
    Check({
        {"back vowels",
         {.source = U"went| |to| |read", .target = U"meni| |to| |lukea", .codes = U"0390"},
         {U"meni| || |lukemaan", U"038803"}},
        {"front vowels",
         {.source = U"went| |to| |eat", .target = U"meni| |to| |syödä", .codes = U"0390"},
         {U"meni| || |syömään", U"038803"}},
        {"several words",
         {.source = U"went| |to| |hold", .target = U"meni| |to| |pitää kiinni", .codes = U"0390"},
         {U"meni| || |pitämään kiinni", U"038803"}},
    });
}

TEST_F(ConjugationTest, SimpleFormsAfterNeutralSlotsCanAndSaying) {
    Check({
        {"past after a neutral slot",
         {.source = U"then| |read",
          .target = U"sitten| |lukea",
          .codes = U"88",
          .tense = 1,
          .prevWordClass = 1},
         {U"sitten| |luki", U"8803"}},
        // After "can" the entry stays as it is, every word of it.
        {"can",
         {.source = U"man| |can| |hold",
          .target = U"mies| |voi| |pitää kiinni",
          .codes = U"0195",
          .tense = 2,
          .prevHeadword = U"he can"},
         {U"mies| |voi| |pitää kiinni", U"019503"}},
        // "sanoa" after a comma is the simple past; after a blank a perfect.
        {"said after a comma",
         {.source = U"well|, |said", .target = U"hyvin|, |sanoa", .codes = U"05", .tense = 2},
         {U"hyvin|, |sanoi", U"0503"}},
        {"said after a blank",
         {.source = U"well| |said", .target = U"hyvin| |sanoa", .codes = U"05", .tense = 2},
         {U"hyvin| |sanonut", U"0503"}},
    });
}

TEST_F(ConjugationTest, IsAndAVerbGiveThePresentPassiveInTheAuxiliarysSlot) {
    // An adverb between the auxiliary and the verb goes before the auxiliary;
    // the passive takes the auxiliary's slot, coded as the verb.
    Check({
        {"moved adverb",
         {.source = U"is| |often| |eaten", .target = U"is| |usein| |syödä", .codes = U"9505", .tense = 2},
         {U"usein| |syödään", U"0503"}},
        {"several words",
         {.source = U"x| |is| |eaten", .target = U"ruoka| |is| |syödä loppuun", .codes = U"0195", .tense = 2},
         {U"ruoka| |syödään loppuun", U"0103"}},
    });
}

TEST_F(ConjugationTest, APastParticipleAfterAPrepositionIsHandedBackAsAnAdjective) {
    Check({
        {"preposition",
         {.source = U"in| |read", .target = U"x| |lukea", .codes = U"05", .tense = 2},
         {U"x| |luettu", U"05", 0, 5}},
        {"postposition code",
         {.source = U"x| |read", .target = U"takana| |lukea", .codes = U"61", .tense = 2},
         {U"takana| |luettu", U"61", 0, 5}},
    });
}

TEST_F(ConjugationTest, NecessityQuestionWordsAndOnko) {
    Check({
        {"täytyy",
         {.source = U"must| |read", .target = U"täytyy| |lukea", .codes = U"88", .prevWordClass = 8},
         {U"on| |luettava", U"8803"}},
        {"a subject before the phrase",
         {.source = U"must| |eat", .target = U"minun täytyy| |syödä", .codes = U"88", .prevWordClass = 8},
         {U"minun on| |syötävä", U"8803"}},
        // The third person after a question word: the long vowel on the
        // strong stem; a past or perfect verb takes the past stem.
        {"kuka, present",
         {.source = U"who| |reads", .target = U"kuka| |lukea", .codes = U"29"},
         {U"kuka| |lukee", U"2903"}},
        {"kuka, perfect",
         {.source = U"who| |read", .target = U"kuka| |lukea", .codes = U"29", .tense = 2},
         {U"kuka| |luki", U"2903", 1, -1, 1}},
        {"onko",
         {.source = U"has| |he| |read", .target = U"onko| |hän| |lukea", .codes = U"9529", .tense = 2},
         {U"onko| |hän| |lukenut", U"952903"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
