// A verb that opens the sentence, the perfect after has/have or a Finnish
// auxiliary, and participles used as adjectives or passive participles.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, AVerbOpeningTheSentenceIsThePresentStem) {
    Check({
        {"one word", {.source = U"read", .target = U"lukea"}, {U"lue", U"03"}},
        {"several words", {.source = U"hold", .target = U"pitää kiinni"}, {U"pidä kiinni", U"03"}},
    });
}

TEST_F(ConjugationTest, TheIngFormOfASeveralWordEntryIsHandedBackAsAModifier) {
    Check({
        {"ing form",
         {.source = U"big| |holding", .target = U"iso| |pitää kiinni", .codes = U"05", .ingForm = 1},
         {U"iso| |pidä kiinni", U"05", 0, 5}},
    });
    EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
}

TEST_F(ConjugationTest, HasHaveAndFinnishAuxiliariesGiveThePerfect) {
    Check({
        {"has",
         {.source = U"man| |has| |read", .target = U"mies| |has| |lukea", .codes = U"0195", .tense = 2},
         {U"mies| |on| |lukenut", U"018803"}},
        {"have",
         {.source = U"men| |have| |read", .target = U"miehet| |have| |lukea", .codes = U"0195", .tense = 2},
         {U"miehet| |ovat| |lukeneet", U"018803"}},
        // A Finnish auxiliary with a neutral slot before the verb: the
        // participle of its number; the auxiliary's code turns neutral.
        {"he ovat",
         {.source = U"they have| |already| |read",
          .target = U"he ovat| |jo| |lukea",
          .codes = U"9588",
          .tense = 2,
          .prevWordClass = 8},
         {U"he ovat| |jo| |lukeneet", U"888803"}},
        {"olet",
         {.source = U"you have| |already| |read",
          .target = U"olet| |jo| |lukea",
          .codes = U"9588",
          .tense = 2,
          .prevWordClass = 8},
         {U"olet| |jo| |lukenut", U"888803"}},
        {"capitalised",
         {.source = U"x| |we have| |read", .target = U"x| |Olemme| |lukea", .codes = U"0195", .tense = 2},
         {U"x| |Olemme| |lukeneet", U"018803"}},
    });
}

TEST_F(ConjugationTest, ParticiplesAfterAdverbsPrepositionsAndOllut) {
    Check({
        // After an adverb in -sti: the active participle, its code left to the
        // driver.
        {"adverb in sti",
         {.source = U"x| |has| |quickly| |read",
          .target = U"x| |on| |nopeasti| |lukea",
          .codes = U"959005",
          .tense = 1},
         {U"x| |on| |nopeasti| |lukenut", U"959005"}},
        {"adverb in sti, a word pending",
         {.source = U"x| |has| |quickly| |read",
          .target = U"x| |on| |nopeasti| |lukea",
          .codes = U"959005",
          .tense = 1,
          .pendingWord = U"then"},
         {U"x| |on| |nopeasti| |lukenut", U"95900503"}},
        // After a preposition still waiting for its case: an adjective.
        {"preposition",
         {.source = U"towards| |read", .target = U"kohti| |lukea", .codes = U"90", .tense = 2},
         {U"kohti| |luettu", U"90", 0, 5}},
        {"oli ollut",
         {.source = U"x| |had been| |read", .target = U"x| |oli ollut| |lukea", .codes = U"0195", .tense = 2},
         {U"x| |oli ollut| |luettu", U"019503"}},
        // A participle after one that was itself a passive participle.
        {"coordinated",
         {.source = U"in| |written| |read",
          .target = U"in| |kirjoitettu| |lukea",
          .codes = U"9003",
          .tense = 2,
          .prevTense = 3},
         {U"in| |kirjoitettu| |luettu", U"900303"}},
    });
}

TEST_F(ConjugationTest, AVerbAfterAnArticleIsAPassiveParticipleJoinedWithAndOrOr) {
    Check({
        {"and",
         {.source = U"the| |read| |and| |x", .target = U"x| |lukea", .codes = U"05", .sourceIndex = 3},
         {U"x| |luettu ja", U"0503", 1, -1, 3}},
        {"or",
         {.source = U"the| |read| |or| |x", .target = U"x| |lukea", .codes = U"05", .sourceIndex = 3},
         {U"x| |luettu tai", U"0503", 1, -1, 3}},
        {"alone",
         {.source = U"the| |read| |x", .target = U"x| |lukea", .codes = U"05", .sourceIndex = 3},
         {U"x| |luettu", U"0503", 1, -1, 3}},
    });
    // "and" is taken with the verb.
    Conjugate({.source = U"the| |read| |and| |x", .target = U"x| |lukea", .codes = U"05", .sourceIndex = 3});
    EXPECT_EQ(SourceIndex, 5);
}

}  // namespace
}  // namespace quorva::conjugation_test
