// The later blocks of the first half of the analysis: one-letter words, verbs
// in a long vowel, "'n" names, -vat plurals, participles after "is"/"was",
// fixed words and names, English genitives and "will", and the closing steps
// for a word that nothing found.
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, HandOversAndParticiplesInFinnishText) {
    Run_Table(
        kFinnishSource,
        {
            // A roman numeral is copied as a name.
            {.sentence = U"x|.", .expect = U"[x] c2 s1 found"},
            // "korvaa" after a genitive noun is the ear.
            {.sentence = U"talon| |korvaa|.",
             .word = 3,
             .codes = U"01",
             .tags = U"g1",
             .expect = U"[ear] c1 s3 found"},
            // A long vowel before "on" or after a verb: without its last
            // letter.
            {.sentence = U"hyvää| |on|.", .expect = U"[good] c5 s1 found"},
            {.sentence = U"näki| |hyvää|.", .word = 3, .prev_class = 3, .expect = U"[good] c5 s3 found"},
            {.sentence = U"Smith'n|.", .expect = U"[Smith] c2 s1 found gen"},
            // A participle in -ava after "is", "was" or "something": the
            // word-form analyser reads it first (its fourth stage takes -va
            // forms through the comparison analysis), so the analysis's own
            // participle steps are not reached for these words.
            {.sentence = U"kissa| |on| |laulava|.",
             .word = 5,
             .prior = U"cat| |is| ",
             .expect = U"[sing] c3 s5 found T3=must"},
            {.sentence = U"kissa| |oli| |laulava|.",
             .word = 5,
             .prior = U"cat| |was| ",
             .expect = U"[singing] c5 s5 found"},
            {.sentence = U"on| |jotain| |laulava|.",
             .word = 5,
             .prior = U"there is| |something| ",
             .expect = U"[sing] c5 s5 found"},
        });
}

// A -vat word at the head of a sentence or before another plural is tried
// first as a plural noun without its "t"; a verb found whole goes to the
// closing steps. (In a whole run the word-form analyser takes these first.)
TEST_F(AnalysisTest, PluralWordsInVat) {
    Use_Direction(kFinnishSource);
    struct Case {
        AnalysisCase setup;
        AnalyseFlow flow;
        const char* expect;
    };
    for (const Case& c : {
             Case{{.sentence = U"kuvat| |ovat|."}, AnalyseFlow::End, "[picture] c1 s1 found"},
             Case{{.sentence = U"talon| |kuvat| |ovat|.", .word = 3},
                  AnalyseFlow::End,
                  "[picture] c1 s3 found"},
             Case{{.sentence = U"talon| |kuvat| |on|.", .word = 3}, AnalyseFlow::GoOn, "[] c0 s3"},
         }) {
        Prepare(c.setup);
        AnalyseContext ctx;
        EXPECT_EQ(Finnish_Participles(ctx), c.flow) << To_Utf8(c.setup.sentence);
        EXPECT_EQ(To_Utf8(Outcome()), c.expect) << To_Utf8(c.setup.sentence);
    }
}

TEST_F(AnalysisTest, FixedWordsAndNamesInFinnishText) {
    Run_Table(kFinnishSource,
              {
                  {.sentence = U"stt:lle|.",
                   .expect = U"[Finnish Information Office] c2 s1 found pending=to S1=stt"},
                  {.sentence = U"talo| |Kuussa|.", .word = 3, .expect = U"[on the moon] c9 s3 found"},
                  // Not as the first word.
                  {.sentence = U"Kuussa|.", .expect = U"[] c0 s1"},
                  {.sentence = U"Tuuli|.", .expect = U"[Tuuli] c2 s1 found"},
                  {.sentence = U"Satu|.", .expect = U"[Satu] c1 s1 found"},
                  // "jos" ends through the closing steps.
                  {.sentence = U"jos|.", .expect = U"[if] c8 s1 found"},
                  {.sentence = U"t-paidan|.", .expect = U"[T-shirt] c1 s1 found gen"},
                  {.sentence = U"100-metrinen|.", .expect = U"[100 metre] c5 s1 found"},
                  // Parts the dictionary lacks are copied through, joined by hyphens.
                  {.sentence = U"F-16-hävittäjiä|.", .expect = U"[f-16-hävittäjiä] c0 s1 found"},
                  // "yli" + an acronym in the illative consumes the acronym.
                  {.sentence = U"yli| |EU:een|.", .expect = U"[over EU] c2 s3 found pending=to"},
              });
}

// "messun" is the mass only once "paavi" has been met.
TEST_F(AnalysisTest, PopeContextLastsOnceSet) {
    Use_Direction(kFinnishSource);
    EXPECT_EQ(To_Utf8(Analyse({.sentence = U"messun|."})), "[] c0 s1");
    Analyse({.sentence = U"paavi|."});
    EXPECT_EQ(PopeContext, 1);
    EXPECT_EQ(To_Utf8(Analyse({.sentence = U"talo| |messun|.", .word = 3})), "[mass] c1 s3 found gen");
}

TEST_F(AnalysisTest, GenitivesAndWillInEnglishText) {
    Run_Table(kEnglishSource,
              {
                  {.sentence = U"it| |is|.", .word = 3, .expect = U"[is] c95 s3 found rule2"},
                  {.sentence = U"men|.", .expect = U"[mies] c1 s1 found plural"},
                  {.sentence = U"cat's|.", .expect = U"[kissa] c1 s1 found gen"},
                  // The English-source stage drops "will" before another word and
                  // analyses that word in its place ("be" is not in the fixture);
                  // after a determiner, or at the end, "will" stays.
                  {.sentence = U"cats| |today| |will| |be| |big|.", .word = 5, .expect = U"[] c0 s7"},
                  {.sentence = U"cats| |today| |will| |zorble|.", .word = 5, .expect = U"[] c0 s7"},
                  {.sentence = U"cats| |the| |will|.", .word = 5, .expect = U"[] c0 s5"},
                  {.sentence = U"will| |zorble|.", .expect = U"[] c0 s3"},
              });
}

// (Finnish text: in English text the English-source stages take a capitalised
// unknown word as a name before the flag is set.)
TEST_F(AnalysisTest, CapitalFlagOfTheWord) {
    Use_Direction(kFinnishSource);
    Analyse({.sentence = U"kissat| |ja| |Zorble|.", .word = 5});
    EXPECT_EQ(CapitalisedWord, 1);
    Analyse({.sentence = U"Zorble|."});
    EXPECT_EQ(CapitalisedWord, 0);
    Analyse({.sentence = U"kissat| |ja| |zorble|.", .word = 5});
    EXPECT_EQ(CapitalisedWord, 0);
}

// A word that nothing found leaves with its word taken from the token again
// and the slot before it untouched.
TEST_F(AnalysisTest, ClosingStepsForAWordNothingFound) {
    for (const Text& direction : {kFinnishSource, kEnglishSource}) {
        Use_Direction(direction);
        EXPECT_EQ(To_Utf8(Analyse({.sentence = U"cat| |qwzx|.", .word = 3, .prior = U"x| ,"})), "[] c0 s3");
        EXPECT_EQ(LookupWord, U"qwzx");
        EXPECT_EQ(T(0), U" ,");
        EXPECT_EQ(LookupFound, 0);
    }
}

// The closing steps offer a verb whose headword differs from the word as
// written to the longest-phrase lookup; without a longer phrase, or for the
// word as written, the target word stays.
TEST_F(AnalysisTest, ClosingStepsExtendAVerbToItsPhrase) {
    Use_Direction(kEnglishSource);
    struct Case {
        const char32_t* sentence;
        const char32_t* source_word;
        const char* expect;
    };
    for (const Case& c : {Case{U"give| |up|.", U"Give", "[luovuttaa] c3 s3 found rule1"},
                          Case{U"give| |in|.", U"Give", "[antaa] c3 s1 found rule1"},
                          Case{U"give| |up|.", U"give", "[antaa] c3 s1 found"}}) {
        Prepare({.sentence = c.sentence});
        Look_Up_Word(0, U"");
        ASSERT_EQ(WordClass, 3);
        SourceWord = c.source_word;
        AnalyseContext ctx;
        Analyse_Closing_Steps(ctx);
        EXPECT_EQ(To_Utf8(Outcome()), c.expect) << To_Utf8(c.sentence) << " " << To_Utf8(c.source_word);
    }
}

}  // namespace quorva
