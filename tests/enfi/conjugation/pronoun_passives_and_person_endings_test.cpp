// A pronoun, an auxiliary and a verb: the impersonal passive with the
// pronoun as its object, or the verb with the pronoun's person ending.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, APronounBeforeAPastAuxiliaryIsThePassivesPartitiveObject) {
    Check({
        // Pronoun, was, a neutral slot and a participle.
        {"neutral slot between",
         {.source = U"I| |was| |yesterday| |read",
          .target = U"i| |was| |eilen| |lukea",
          .codes = U"299588",
          .tense = 2,
          .prevWordClass = 8},
         {U"minua| || |eilen| |luettiin", U"88888803"}},
        // The English "he" takes the row of the plural "he" that comes first.
        {"he",
         {.source = U"he| |was| |yesterday| |read",
          .target = U"he| |was| |eilen| |lukea",
          .codes = U"299588",
          .tense = 2,
          .prevWordClass = 8},
         {U"heitä| || |eilen| |luettiin", U"88888803"}},
        // Pronoun, were and a participle: the passive in the auxiliary's slot.
        {"in the auxiliary's slot",
         {.source = U"they| |were| |eaten", .target = U"they| |were| |syödä", .codes = U"2995", .tense = 2},
         {U"heitä| |syötiin", U"2903"}},
    });
}

TEST_F(ConjugationTest, APronounBeforeAnotherAuxiliaryIsThePassivesAccusativeObject) {
    // The present passive; the driver gives the verb its code afterwards.
    Check({
        {"i",
         {.source = U"I| |will| |eaten", .target = U"i| |tulee| |syödä", .codes = U"2995", .tense = 2},
         {U"| || |minut syödään", U"8888", 1, 3, 0}},
        {"she",
         {.source = U"she| |will| |eaten", .target = U"she| |tulee| |syödä", .codes = U"2995", .tense = 2},
         {U"| || |hänet  syödään", U"8888", 1, 3, 0}},
        // A subject the list does not name is no object word and stays.
        {"unlisted pronoun",
         {.source = U"I| |will| |eaten", .target = U"minä| |tulee| |syödä", .codes = U"2995", .tense = 2},
         {U"minä| || |syödään", U"2988", 1, 3, 0}},
        // has/have/had make the perfect, with the pronoun as its subject.
        {"has",
         {.source = U"he| |has| |eaten", .target = U"hän| |has| |syödä", .codes = U"2995", .tense = 2},
         {U"hän| |on| |syönyt", U"298803"}},
    });
}

TEST_F(ConjugationTest, APronounAndAnAuxiliaryBeforeAnIngVerbGiveThePersonEnding) {
    Check({
        {"was",
         {.source = U"she| |was| |reading", .target = U"she| |was| |lukea", .codes = U"2995"},
         {U"| || |hän luki", U"8888", 1, 3, 0}},
        {"were",
         {.source = U"they| |were| |coming", .target = U"they| |were| |tulla", .codes = U"2995"},
         {U"| || |he tulivat", U"8888", 1, 3, 0}},
        {"i",
         {.source = U"I| |was| |coming", .target = U"i| |was| |tulla", .codes = U"2995"},
         {U"| || |tulin", U"8888", 1, 3, 0}},
        // The present: the third person on the strong stem.
        {"present",
         {.source = U"she| |on| |reading", .target = U"she| |on| |lukea", .codes = U"2995"},
         {U"| || |hän lukee", U"8888", 1, 3, 0}},
        // A subject the list does not name keeps its slot.
        {"unlisted pronoun",
         {.source = U"I| |was| |coming", .target = U"minä| |was| |tulla", .codes = U"2995"},
         {U"minä| || |tuli", U"2988", 1, 3, 0}},
    });
}

TEST_F(ConjugationTest, AVerbLeftToTheDriverForItsCodeGetsItWhileAWordIsPending) {
    // The driver appends no code while an English word waits to stand before
    // the verb, so the conjugation appends it itself then.
    Check({
        {"no word pending",
         {.source = U"she| |was| |reading", .target = U"she| |was| |lukea", .codes = U"2995"},
         {U"| || |hän luki", U"8888"}},
        {"a word pending",
         {.source = U"she| |was| |reading",
          .target = U"she| |was| |lukea",
          .codes = U"2995",
          .pendingWord = U"then"},
         {U"| || |hän luki", U"888803"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
