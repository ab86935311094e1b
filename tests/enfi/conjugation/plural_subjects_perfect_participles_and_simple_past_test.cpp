// The third person plural after a plural noun, the perfect after a Finnish
// auxiliary or a possession phrase, and the simple past.
#include "conjugation_fixture.h"

namespace quorva::conjugation_test {
namespace {

TEST_F(ConjugationTest, APluralNounSubjectGivesTheThirdPersonPlural) {
    Check({
        {"marked plural",
         {.source = U"dogs| |read", .target = U"koirat| |lukea", .codes = U"01", .tags = U"pl"},
         {U"koirat| |lukevat", U"0103"}},
        {"front vowels",
         {.source = U"dogs| |eat", .target = U"koirat| |syödä", .codes = U"01", .tags = U"pl"},
         {U"koirat| |syövät", U"0103"}},
        {"a verb in nnä",
         {.source = U"dogs| |go", .target = U"koirat| |mennä", .codes = U"01", .tags = U"pl"},
         {U"koirat| |menevät", U"0103"}},
        {"previous word plural",
         {.source = U"dogs| |read", .target = U"koirat| |lukea", .codes = U"01", .prevPlural = 1},
         {U"koirat| |lukevat", U"0103"}},
    });
}

TEST_F(ConjugationTest, APerfectAuxiliaryBeforeTheVerbGivesTheActiveParticiple) {
    Check({
        // A possession phrase four slots back becomes the auxiliary.
        {"possession phrase",
         {.source = U"I have| |already| |read",
          .target = U"minulla on| |jo| |lukea",
          .codes = U"6105",
          .tense = 2},
         {U"olen| |jo| |lukenut", U"610503"}},
        {"capitalised phrase",
         {.source = U"I have| |already| |read",
          .target = U"Minulla on| |jo| |lukea",
          .codes = U"6105",
          .tense = 2},
         {U"olen| |jo| |lukenut", U"610503"}},
        // A Finnish auxiliary before the verb.
        {"ei ole",
         {.source = U"man| |has not| |read",
          .target = U"mies| |ei ole| |lukea",
          .codes = U"0195",
          .tense = 2},
         {U"mies| |ei ole| |lukenut", U"019503"}},
        {"ovat olleet",
         {.source = U"men| |have been| |read",
          .target = U"miehet| |ovat olleet| |lukea",
          .codes = U"0195",
          .tense = 2},
         {U"miehet| |ovat olleet| |lukeneet", U"019503"}},
        // "have" translated as "saada": the participle in "neen", "saada" goes.
        {"saada",
         {.source = U"men| |have| |read", .target = U"miehet| |saada| |lukea", .codes = U"0195", .tense = 2},
         {U"miehet| || |lukeneen", U"019503"}},
    });
}

TEST_F(ConjugationTest, ASimplePastNothingEarlierTookIsThePastStem) {
    Check({
        {"no clause code",
         {.source = U"old| |read", .target = U"vanha| |lukea", .codes = U"05", .tense = 1},
         {U"vanha| |luki", U"0503"}},
        // With a clause code but no auxiliary in the sentence.
        {"no auxiliary",
         {.source = U"in| |old| |read", .target = U"in| |vanha| |lukea", .codes = U"9005", .tense = 1},
         {U"in| |vanha| |luki", U"900503"}},
        // The verb's first letter is lower-cased on the way.
        {"capital",
         {.source = U"old| |Read", .target = U"vanha| |Lukea", .codes = U"05", .tense = 1},
         {U"vanha| |luki", U"0503"}},
    });
}

}  // namespace
}  // namespace quorva::conjugation_test
