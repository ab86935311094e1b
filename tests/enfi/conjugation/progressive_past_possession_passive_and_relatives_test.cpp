// The pluperfect from a possession phrase, the -massa form, the present
// passive after "is", "voisi", participles after -sti adverbs, relative
// clauses, and an English auxiliary still before the participle.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, APossessionPhraseInThePastGivesThePluperfect) {
    Check({
        {"plural",
         {.source = U"they had| |already| |read",
          .target = U"heillä oli| |jo| |lukea",
          .codes = U"6105",
          .tense = 2},
         {U"he olivat| |jo| |lukeneet", U"610503"}},
        {"singular",
         {.source = U"I had| |already| |read",
          .target = U"minulla oli| |jo| |lukea",
          .codes = U"6105",
          .tense = 2},
         {U"olin| |jo| |lukenut", U"610503"}},
    });
    EXPECT_EQ(U8(Tags_Used()), "    pp");
}

TEST_F(ConjugationTest, IngVerbsPassivesAndModals) {
    Check({
        // An -ing verb after a neutral slot: the -massa form on the strong
        // stem, a neutral slot itself.
        {"massa",
         {.source = U"x| |reading", .target = U"x| |lukea", .codes = U"88", .ingForm = 1, .prevWordClass = 8},
         {U"x| |lukemassa", U"8888"}},
        {"mässä",
         {.source = U"x| |eating", .target = U"x| |syödä", .codes = U"88", .ingForm = 1, .prevWordClass = 8},
         {U"x| |syömässä", U"8888"}},
        // is + participle: the present passive; a verb in -dä keeps its whole
        // infinitive; "tule" for "will be" counts as "is".
        {"is",
         {.source = U"food| |is| |eaten",
          .target = U"ruoka| |is| |syödä",
          .codes = U"6188",
          .tense = 2,
          .prevWordClass = 8},
         {U"ruoka| || |syödään", U"618803"}},
        {"will be",
         {.source = U"food| |will be| |eaten",
          .target = U"ruoka| |tule| |syödä",
          .codes = U"6188",
          .tense = 2,
          .prevWordClass = 8},
         {U"ruoka| || |syödään", U"618803"}},
        // "voisi" + verb: "voi" and the infinitive with every word of it.
        {"voisi",
         {.source = U"man| |could| |hold", .target = U"mies| |voisi| |pitää kiinni", .codes = U"0195"},
         {U"mies| |voi| |pitää kiinni", U"019503"}},
    });
}

TEST_F(ConjugationTest, AParticipleAfterAnAdverbInStiIsAPassiveParticiple) {
    Check({
        {"sti",
         {.source = U"x| |quickly| |read",
          .target = U"x| |nopeasti| |lukea",
          .codes = U"6188",
          .tense = 2,
          .prevWordClass = 8},
         {U"x| |nopeasti| |luettu", U"618805"}},
    });
    EXPECT_EQ(U8(Tags_Used()), "    pp");
}

TEST_F(ConjugationTest, RelativeClausesTakeTheThirdPersonPresent) {
    Check({
        {"joka",
         {.source = U"man| |who| |reads",
          .target = U"mies| |joka| |lukea",
          .codes = U"0188",
          .prevWordClass = 8},
         {U"mies| |joka| |lukee", U"018803"}},
        {"jotka",
         {.source = U"men| |who| |read",
          .target = U"miehet| |jotka| |lukea",
          .codes = U"0188",
          .prevWordClass = 8},
         {U"miehet| |jotka| |lukevat", U"018803"}},
        {"jotka, front vowels",
         {.source = U"men| |who| |eat",
          .target = U"miehet| |jotka| |syödä",
          .codes = U"0188",
          .prevWordClass = 8},
         {U"miehet| |jotka| |syövät", U"018803"}},
        // A past verb keeps the present form and the simple past tense.
        {"joka, past",
         {.source = U"x| |who| |read",
          .target = U"x| |joka| |lukea",
          .codes = U"9588",
          .tense = 2,
          .prevWordClass = 8},
         {U"x| |joka| |lukee", U"958803", 1, -1, 1}},
    });
}

TEST_F(ConjugationTest, AnEnglishAuxiliaryBeforeAParticipleBecomesFinnish) {
    Check({
        {"had",
         {.source = U"man| |had| |read", .target = U"mies| |had| |lukea", .codes = U"0195", .tense = 2},
         {U"mies| |oli| |lukenut", U"018803"}},
        {"several words",
         {.source = U"man| |had| |held",
          .target = U"mies| |had| |pitää kiinni",
          .codes = U"0195",
          .tense = 2},
         {U"mies| |oli| |pitänyt kiinni", U"018803"}},
        // A participle after a neutral slot or opening the sentence: the
        // passive participle, coded as a modifier.
        {"neutral slot",
         {.source = U"in| |x| |held",
          .target = U"in| |x| |pitää kiinni",
          .codes = U"6188",
          .tense = 2,
          .prevWordClass = 8},
         {U"in| |x| |pidetty kiinni", U"618805"}},
        {"sentence start", {.source = U"read", .target = U"lukea", .tense = 3}, {U"luettu", U"05"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
