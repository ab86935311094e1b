// Function words with their own class, noun retries after quantity words,
// the plain lookup with genitive classes, ":n" genitives, Finnish -paa and
// -vat verbs, -matta adjectives and "strikes".
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, FunctionWordsAndFirstLookupsInEnglishText) {
    Run_Table(kEnglishSource,
              {
                  // Before a sign the word-sequence lookup does not run; the
                  // function words keep their form with their class.
                  {.sentence = U"in|.", .expect = U"[in] c90 s1 found"},
                  {.sentence = U"my|.", .expect = U"[my] c98 s1 found"},
                  {.sentence = U"she|.", .expect = U"[she] c29 s1 found"},
                  // After an adjective or a quantity word: the noun's base form.
                  {.sentence = U"very| |big| |cats|.",
                   .word = 5,
                   .codes = U"0505",
                   .expect = U"[kissa] c1 s5 found plural rule2"},
                  {.sentence = U"I| |saw| |some| |dogs|.",
                   .word = 7,
                   .expect = U"[koira] c1 s7 found plural rule2"},
                  // The plain lookup.
                  {.sentence = U"dog|.", .expect = U"[koira] c1 s1 found"},
                  // "strikes" after a capitalised word is the noun.
                  {.sentence = U"Finnair| |strikes|.", .word = 3, .expect = U"[isku] c1 s3 found"},
              });
}

TEST_F(AnalysisTest, FunctionWordsAndFirstLookupsInFinnishText) {
    Run_Table(kFinnishSource, {
                                  // Finnish tokens spelled like the listed English words.
                                  {.sentence = U"on|.", .expect = U"[on] c90 s1 found rule2"},
                                  // -paa after a noun that is no genitive: the verb in -vata.
                                  {.sentence = U"kissa| |tapaa| |koiran|.",
                                   .word = 3,
                                   .codes = U"01",
                                   .expect = U"[meet] c3 s3 found rule2"},
                                  // An acronym in the genitive keeps its capitals.
                                  {.sentence = U"EU:n|.", .expect = U"[EU] c2 s1 found gen S1=EU"},
                                  // The abessive of the third infinitive is the adjective in
                                  // -maton/-mätön.
                                  {.sentence = U"tietämättä|.", .expect = U"[unaware] c5 s1 found rule2"},
                              });
}

// Blocks whose words the word-form analyser takes first in a whole run: the
// -vat verb after a plural subject through the stems of its infinitive.
TEST_F(AnalysisTest, PluralVerbStemProbes) {
    Use_Direction(kFinnishSource);
    struct Case {
        AnalysisCase setup;
        const char* expect;
    };
    for (const Case& c : {
             // "olivat" is "olla" in the past.
             Case{{.sentence = U"ne| |olivat|.", .word = 3}, "[be] c3 s3 found tense1"},
             Case{{.sentence = U"kissat| |olivat|.", .word = 3, .prev_class = 1, .prev_plural = 1},
                  "[be] c3 s3 found tense1"},
             // Not after a verb: the name rules give the fixed "were".
             Case{{.sentence = U"ne| |olivat|.", .word = 3, .prev_class = 3}, "[were] c8 s3 found"},
         }) {
        Prepare(c.setup);
        AnalyseContext ctx;
        AnalyseFlow flow = Verb_Endings_And_Numbers(ctx);
        EXPECT_EQ(To_Utf8(Outcome()), c.expect) << To_Utf8(c.setup.sentence);
        EXPECT_EQ(flow, LookupFound > 0 ? AnalyseFlow::End : AnalyseFlow::GoOn);
    }
}

// The plain lookup reads the genitive classes of a user entry as a noun with
// the genitive mark, class 7 also as a plural.
TEST_F(AnalysisTest, GenitiveClassesOfTheLookupBecomeNouns) {
    TextBuffers[2] = U"\nkissan{6}cat\r\nkissojen{7}cat\r\n";
    Run_Table(kFinnishSource,
              {
                  {.sentence = U"kissan|.", .expect = U"[cat] c1 s1 found gen rule1"},
                  {.sentence = U"kissojen|.", .expect = U"[cat] c1 s1 found gen plural rule1"},
              });
}

}  // namespace quorva
