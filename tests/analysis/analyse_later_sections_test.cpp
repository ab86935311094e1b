// The later blocks of the analysis: English negation and negated clauses,
// the look-ahead rules and name runs, numbers and obligation forms,
// pronouns, ordinals and case endings after a colon, clock times, fixed
// words and the last fall-backs.
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, LaterSectionsInEnglishText) {
    Run_Table(
        kEnglishSource,
        {
            // "do not" and "does not" become the negative verb; the
            // verb after "not" is the next word.
            {.sentence = U"they| |do| |not| |run|.", .word = 3, .expect = U"[eivät] c0 s5 found"},
            {.sentence = U"it| |does| |not| |run|.", .word = 3, .expect = U"[ei] c0 s5 found"},
            // "that did not" + a verb: "ettei" joins the word before.
            {.sentence = U"cat| |that| |did| |not| |run|.",
             .word = 3,
             .prior = U"kissa| ",
             .expect = U"[juosta] c3 s9 found tense2 T1=kissa ettei"},
            {.sentence = U"cat| |lots| |of| |dogs|.", .word = 3, .expect = U"[rutkasti] c0 s5 found"},
            // "will" before another word than "be" is dropped and the
            // word after it is analysed in its place.
            {.sentence = U"the| |cat| |will| |run|.", .word = 5, .expect = U"[juosta] c3 s7 found rule2"},
            // A plural after a number: the singular noun.
            {.sentence = U"5| |cats|.", .word = 3, .prior = U"5| ", .expect = U"[kissa] c1 s3 found plural"},
            // Runs of capitalised words are names.
            {.sentence = U"Zorble| |Quux| |runs|.",
             .word = 3,
             .prior = U"Zorble| ",
             .expect = U"[Quux] c1 s3 found"},
            {.sentence = U"cat| |Zorble| |Quux|.", .word = 3, .expect = U"[Zorble] c1 s3 found"},
            // The English-source stage copies a capitalised unknown word as a
            // name, as written.
            {.sentence = U"cat| |\u2018Zorble|.", .word = 3, .expect = U"[‘Zorble] c1 s3 found"},
            {.sentence = U"cat| |NATO|.", .word = 3, .expect = U"[NATO] c2 s3 found"},
            {.sentence = U"cat| |zqx|.", .word = 3, .expect = U"[] c0 s3"},
        });
}

TEST_F(AnalysisTest, LaterSectionsInFinnishText) {
    Run_Table(
        kFinnishSource,
        {
            // Participles of obligation: after "must", after "oli", and
            // after an earlier "was", which becomes "had to".
            {.sentence = U"täytyy| |kirjoitettava|.",
             .word = 3,
             .prior = U"must| ",
             .expect = U"[write] c3 s3 found"},
            // "oli" missing from the dictionary is read by the word-form
            // analyser (the past of "olla") before the obligation step.
            {.sentence = U"hän| |oli| |voittava|.", .word = 3, .expect = U"[be] c3 s3 found tense1"},
            {.sentence = U"kissa| |oli| |voittava| |kirjoitettava|.",
             .word = 7,
             .prior = U"cat| |was| |win| ",
             .codes = U"019503",
             .expect = U"[write] c8 s7 found rule1 T3=had to codes=018803"},
            // Another auxiliary keeps its word and its code.
            {.sentence = U"kissa| |aikoo| |kirjoitettava|.",
             .word = 5,
             .prior = U"cat| |will| ",
             .codes = U"0195",
             .expect = U"[write] c8 s5 found rule1"},
            // A plural verb after "he": its stem and the infinitive.
            {.sentence = U"he| |laulavat|.", .word = 3, .expect = U"[sing] c3 s3 found"},
            {.sentence = U"se| |laulaa|.", .expect = U"[it] c29 s1 found"},
            {.sentence = U"Me| |laulamme|.", .expect = U"[we] c29 s1 found"},
            {.sentence = U"talo| |yh|.", .word = 3, .expect = U"[studio flat] c1 s3 found S3=yksiö"},
            {.sentence = U"kl| |9|.", .expect = U"[at 09:00] c8 s3 found"},
            {.sentence = U"talo| |mm|,| |kissa|.", .word = 3, .expect = U"[for instance] c8 s3 found S4= "},
            {.sentence = U"talo| |ii|.", .word = 3, .expect = U"[ii] c2 s3 found"},
            {.sentence = U"talo| |xyz:aan|.", .word = 3, .expect = U"[xyz] c1 s3 found pending=to"},
            // An ordinal before a blank: the number, a blank slot, and
            // the next word analysed in the same call.
            {.sentence = U"talo| |5:s| |kissa|.", .word = 3, .expect = U"[5| |cat] c1 s5 found codes=88"},
            {.sentence = U"talo| |vuonna| |2020|.",
             .word = 3,
             .expect = U"[during the year 2020] c8 s5 found"},
            {.sentence = U"talo| |olivien| |kissa|.", .word = 3, .expect = U"[cat] c1 s5 found"},
            // A closing bracket moves into the separator; the token
            // keeps its letter case for the fall-backs.
            {.sentence = U"talo| |Zork)|.", .word = 3, .expect = U"[] c0 s3 S3=Zork S4=)."},
            {.sentence = U"talo| |Zork)| |on|.", .word = 3, .expect = U"[] c0 s3 S3=Zork S4=) "},
            {.sentence = U"talo| |Kivimäki|.", .word = 3, .expect = U"[Kivimäki] c2 s3 found"},
        });
}

}  // namespace quorva
