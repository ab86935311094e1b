// Fixed terms and word pairs: following words rewritten to "from", skipped
// articles and participles of "olla", terms with one fixed sense, words that
// stay names.
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, FixedTermsAndWordPairsInEnglishText) {
    Run_Table(kEnglishSource,
              {
                  // The following "of" becomes "from " for its own turn.
                  {.sentence = U"one| |of| |them|.", .expect = U"[] c0 s1 S3=from "},
                  {.sentence = U"three| |of| |them|.", .expect = U"[] c0 s1 S3=from "},
                  {.sentence = U"costs| |of| |war|.", .expect = U"[] c0 s1 S3=from"},
                  // An article is skipped: the same call analyses the next word.
                  {.sentence = U"the| |cat|.", .expect = U"[kissa] c1 s3 found rule2"},
                  {.sentence = U"head| |of| |state|.", .expect = U"[johtaja] c1 s1 found"},
                  {.sentence = U"officials|.", .expect = U"[viranomainen] c1 s1 found plural"},
                  {.sentence = U"strike| |on| |Monday|.", .expect = U"[isku] c1 s1 found"},
                  {.sentence = U"in| |Paris| |strike|.",
                   .word = 5,
                   .codes = U"9001",
                   .expect = U"[isku] c1 s5 found"},
                  {.sentence = U"impact| |on| |trade|.", .expect = U"[vaikutus] c1 s1 found S3=to"},
                  // "would also" change places; W still holds "would".
                  {.sentence = U"would| |also| |run|.", .expect = U"[] c0 s1 S1=also S3=would"},
                  // Word pairs consume their second word.
                  {.sentence = U"with| |no| |money|.", .expect = U"[ilma] c8 s3 found"},
                  {.sentence = U"including| |the| |cat|.", .expect = U"[mukaan lukien] c8 s3 found"},
                  {.sentence = U"out| |of| |town|.", .expect = U"[pois] c8 s1 found S3=from"},
                  {.sentence = U"Labour's|.", .expect = U"[Työväenpuolue] c2 s1 found gen"},
                  // Words of firm names end as names that nothing appended.
                  {.sentence = U"Club|.", .expect = U"[] c2 s1"},
                  {.sentence = U"Brackley|.", .expect = U"[] c2 s1"},
                  // A token ending in a digit or a capital: the dictionary, else
                  // copied as a name.
                  {.sentence = U"model| |iPhone5|.", .word = 3, .expect = U"[iPhone5] c2 s3 found"},
                  // "into" is read as "to", which the word-sequence lookup passes
                  // through as a preposition.
                  {.sentence = U"into| |town|.", .expect = U"[to] c90 s1 found rule1 S1=to"},
              });
}

TEST_F(AnalysisTest, FixedTermsInFinnishText) {
    Run_Table(kFinnishSource,
              {
                  // A participle of "olla" is skipped.
                  {.sentence = U"olevia| |kissa|.", .expect = U"[cat] c1 s3 found rule1"},
                  {.sentence = U"teillä|.", .expect = U"[on the roads] c9 s1 found"},
                  // A capitalised genitive of a name in -maa.
                  {.sentence = U"Kotimaan|.", .expect = U"[homeland] c1 s1 found gen"},
                  {.sentence = U"Harvoin|.", .expect = U"[Harvo] c2 s1 found gen"},
                  {.sentence = U"Puolaa|.", .expect = U"[Poland] c2 s1 found"},
                  {.sentence = U"eu-myönteinen|.", .expect = U"[pro-eu] c5 s1 found"},
                  {.sentence = U"TE-asioiden|.", .expect = U"[TE-matter] c1 s1 found gen plural"},
              });
}

// Articles before a word are skipped (the English-source stage skips the
// second one too); an article at the end of the sentence is not skipped, so
// the cursor never passes the sentence's final mark.
TEST_F(AnalysisTest, SkippedArticles) {
    Run_Table(kEnglishSource, {
                                  {.sentence = U"the| |a| |cat|.", .expect = U"[kissa] c1 s5 found"},
                                  {.sentence = U"cat| |the|.", .word = 3, .expect = U"[] c0 s3"},
                              });
}

}  // namespace quorva
