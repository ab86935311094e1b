// Acronyms, hyphenated words, the word-sequence lookup and the first analyses
// before the plain lookup: "jo", two-part names, "ei", "must"/"had to",
// verbs after modals, English past forms, verb phrases and given names.
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, FirstAnalysesInFinnishText) {
    Run_Table(
        kFinnishSource,
        {
            {.sentence = U"m-rokkotapausta|.", .expect = U"[M-Pox case] c1 s1 found plural"},
            // A hyphenated word found whole.
            {.sentence = U"e-kirja|.", .expect = U"[e-book] c1 s1 found"},
            // "salli" is read as "sallia".
            {.sentence = U"salli|.", .expect = U"[allow] c3 s1 found rule1 S1=sallia"},
            // Two words found as one dictionary entry.
            {.sentence = U"Hyvää| |päivää|.", .expect = U"[good day] c9 s3 found rule2"},
            {.sentence = U"jo|.", .expect = U"[already] c8 s1 found"},
            // A word in a long vowel after an adjective, without its last
            // letter.
            {.sentence = U"iso| |hyvää|.", .word = 3, .prev_class = 5, .expect = U"[good] c5 s3 found"},
            // The first part of a two-part name.
            {.sentence = U"talo| |Matti| |Virtanen|.", .word = 3, .expect = U"[Matti] c2 s3 found poss=his"},
            // Not before a number, not with a case ending, not before an
            // empty slot.
            {.sentence = U"talo| |Zorgin| |2024|.", .word = 3, .expect = U"[] c0 s3"},
            {.sentence = U"talo| |Zorgissa| |Virtanen|.", .word = 3, .expect = U"[] c0 s3"},
            {.sentence = U"ei|.", .expect = U"[no] c78 s1 found"},
            {.sentence = U"ei ole|.", .expect = U"[is not] c78 s1 found"},
            // "on tehtävä" is "must do", "oli tehtävä" "had to do".
            {.sentence = U"on| |tehtävä|.",
             .word = 3,
             .prior = U"is| ",
             .codes = U"95",
             .expect = U"[do] c8 s3 found T1=must codes=08"},
            {.sentence = U"oli| |tehtävä|.",
             .word = 3,
             .prior = U"was| ",
             .codes = U"95",
             .expect = U"[do] c8 s3 found T1=had to codes=08"},
        });
}

TEST_F(AnalysisTest, FirstAnalysesInEnglishText) {
    Run_Table(kEnglishSource,
              {
                  {.sentence = U"give| |up|.", .expect = U"[luovuttaa] c3 s3 found rule2"},
                  // A verb after a modal.
                  {.sentence = U"will| |walk|.", .word = 3, .expect = U"[kävellä] c3 s3 found rule1"},
                  // A word in -d: a noun first, else a verb without its ending,
                  // which then heads the longest phrase.
                  {.sentence = U"seed|.", .expect = U"[siemen] c1 s1 found"},
                  {.sentence = U"walked|.", .expect = U"[kävellä] c3 s1 found tense1 rule1"},
                  {.sentence = U"walked| |out|.", .expect = U"[lähteä ulos] c3 s3 found tense1 rule1"},
                  {.sentence = U"john|.", .expect = U"[john] c2 s1 found rule2"},
                  // A listed given name written with its capital is a name.
                  {.sentence = U"Mary|.", .expect = U"[Mary] c2 s1 found"},
              });
}

}  // namespace quorva
