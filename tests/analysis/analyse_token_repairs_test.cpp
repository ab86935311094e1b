// The first blocks of the per-word analysis: token repairs, the possessive
// from a first name, names kept as names, plural verbs reduced to their base
// form, tokens without lower-case letters, clock times after "kello", the
// half hours of "puoli" and the pronoun "ne".
#include "analysis_fixture.h"

namespace quorva {

TEST_F(AnalysisTest, TokenRepairsAndNamesInFinnishText) {
    Run_Table(
        kFinnishSource,
        {
            // A closing bracket goes into the separator, before the mark
            // that stands there; the word goes on.
            {.sentence = U"talo)|.", .expect = U"[house] c1 s1 found rule1 S1=talo S2=)."},
            {.sentence = U"talo)| |on|.", .expect = U"[house] c1 s1 found rule1 S1=talo S2=) "},
            // A first name gives the possessive pronoun and stands as a name;
            // a name in both lists is taken as a male name by the name rules.
            {.sentence = U"Matti|.", .expect = U"[Matti] c2 s1 found poss=his"},
            {.sentence = U"Maria|.", .expect = U"[Maria] c2 s1 found poss=her"},
            {.sentence = U"Kim|.", .expect = U"[Kim] c2 s1 found poss=his"},
            // Given names and surnames spelled like Finnish words.
            {.sentence = U"Tyyni|.", .expect = U"[tyyni] c2 s1 found"},
            {.sentence = U"Kai|.", .expect = U"[Kai] c2 s1 found"},
            {.sentence = U"Ankaran|.", .expect = U"[Ankara] c2 s1 found gen"},
            {.sentence = U"Kallion|.", .expect = U"[Kallio] c2 s1 found gen"},
            {.sentence = U"Mäki|.", .expect = U"[Mäki] c2 s1 found"},
            // The third surname is a name only after the first word.
            {.sentence = U"talo| |Salo|.", .word = 3, .expect = U"[Salo] c2 s3 found"},
            {.sentence = U"PM|.", .expect = U"[pääministeri] c2 s1 found"},
            // No lower-case letter: copied as a name, numbers too.
            {.sentence = U"NATO|.", .expect = U"[NATO] c2 s1 found"},
            {.sentence = U"2024|.", .expect = U"[2024] c2 s1 found"},
            // "H5N1-virus": the prefix and a blank take two slots, then the
            // rest is analysed.
            {.sentence = U"H5N1-virus|.", .expect = U"[H5N1| |virus] c1 s1 found rule1 S1=virus codes=01"},
            // After an opening quotation mark the previous code is neutral.
            {.sentence = U"iso| |kissa| \"|talo|.",
             .word = 5,
             .codes = U"0501",
             .expect = U"[house] c1 s5 found rule1 codes=0588"},
        });
}

// The name lists are searched as blank-framed lists, and a list that changes
// is searched in its new form.
TEST_F(AnalysisTest, NameListsAreReadAsTheyStand) {
    Use_Direction(kFinnishSource);
    MaleNames = U"pekka juha-pekka ";
    for (const char32_t* name : {U"Pekka", U"Juha", U"juha-pekka", U"Juha-Pekka"}) {
        Analyse({.sentence = name});
        EXPECT_EQ(PossessivePronoun, Text(name) == U"Pekka" || Text(name) == U"Juha" ? U"its" : U"his")
            << To_Utf8(name);
    }
    MaleNames = U" pekka juha ";
    Analyse({.sentence = U"Pekka"});
    EXPECT_EQ(PossessivePronoun, U"his");
    Analyse({.sentence = U"Juha"});
    EXPECT_EQ(PossessivePronoun, U"his");
}

TEST_F(AnalysisTest, PluralVerbAfterPluralSubjectGoesOnInItsBaseForm) {
    Run_Table(
        kFinnishSource,
        {
            {.sentence = U"kissat| |laulavat|.",
             .word = 3,
             .prev_plural = 1,
             .expect = U"[sing] c3 s3 found rule1 S3=laulaa"},
            {.sentence = U"jotka| |laulavat|.", .word = 3, .expect = U"[sing] c3 s3 found rule1 S3=laulaa"},
            {.sentence = U"kissa ja koira| |laulavat|.",
             .word = 3,
             .prior = U"cat and dog| ",
             .expect = U"[sing] c3 s3 found rule1 S3=laulaa"},
        });
}

// Without a plural subject, or at the head of a sentence, the verb keeps its
// token and no base form is looked up.
TEST_F(AnalysisTest, PluralVerbKeepsItsTokenWithoutPluralSubject) {
    AnalyseContext ctx;
    for (const AnalysisCase& c : std::vector<AnalysisCase>{{.sentence = U"kissa| |laulavat|.", .word = 3},
                                                           {.sentence = U"laulavat|.", .prev_plural = 1}}) {
        Prepare(c);
        EXPECT_EQ(Repair_Word_Forms(ctx), AnalyseFlow::GoOn);
        EXPECT_EQ(To_Utf8(Outcome()), To_Utf8(U"[] c0 s" + CStr(c.word))) << To_Utf8(c.sentence);
        EXPECT_EQ(LookupWord, U"laulavat");
    }
}

TEST_F(AnalysisTest, ClockTimesAfterKelloAndThePronounNe) {
    Run_Table(kFinnishSource,
              {
                  {.sentence = U"kello| |9| |aikaan|.", .expect = U"[at 09:00] c8 s3 found pending=at S5="},
                  {.sentence = U"kello| |11:een|.", .expect = U"[to 11:00] c8 s3 found pending=to S3=11"},
                  {.sentence = U"kello| |7:n|.", .expect = U"[at 07:00] c8 s3 found pending=at S3=7"},
                  {.sentence = U"kello| |14.30|.", .expect = U"[at 14.30] c8 s3 found pending=at"},
                  // Before an ablative "kello" is dropped and the next word is
                  // analysed; with nothing after it, it is the noun.
                  {.sentence = U"kello| |seitsemältä|.", .expect = U"[] c0 s3"},
                  {.sentence = U"kello|.", .expect = U"[clock] c1 s1 found rule1"},
                  // "puoli" + the genitive of the next hour is the half hour
                  // past the one before; the ablative says "at"; after "kello"
                  // the nominative counts as well, and "kello" says "at".
                  // Not an hour: "puoli" is left to the lookup.
                  {.sentence = U"puoli| |kahdentoista|.", .expect = U"[half past eleven] c8 s3 found"},
                  {.sentence = U"puoli| |kahdeksalta|.", .expect = U"[at half past seven] c8 s3 found"},
                  {.sentence = U"kello| |puoli| |yksi|.", .expect = U"[at half past twelve] c8 s5 found"},
                  {.sentence = U"puoli| |kaksi|.", .expect = U"[] c0 s1"},
                  {.sentence = U"puoli| |omenaa|.", .expect = U"[] c0 s1"},
                  {.sentence = U"ne| |tulevat|.", .expect = U"[they] c29 s1 found"},
                  {.sentence = U"näki| |ne|.", .word = 3, .prev_class = 3, .expect = U"[them] c8 s3 found"},
                  {.sentence = U"talo| |ne|.", .word = 3, .expect = U"[he] c29 s3 found rule2 S3=he"},
              });
}

TEST_F(AnalysisTest, TokenRepairsInEnglishText) {
    Run_Table(
        kEnglishSource,
        {
            // The split's mark of a plural owner stands for "'s": the
            // genitive is found later. Letters of the text are no mark.
            {.sentence = U"dog\uE008\uE008|.", .expect = U"[koira] c1 s1 found gen S1=dog's"},
            {.sentence = U"lets| |go|.", .expect = U"[we] c29 s1 found S1=we"},
            {.sentence = U"US's|.", .expect = U"[united states] c1 s1 found gen"},
            {.sentence = U"about| |the| |cat|.", .expect = U"[from] c90 s1 found rule1 S1=from"},
            // The "will" of a question is noted for the English tiers.
            {.sentence = U"will| |it| |run|?", .expect = U"[it] c29 s3 found qwill=1"},
            // A plural possessive: "cats' " is the genitive plural noun.
            {.sentence = U"cats|' |bowl|.", .expect = U"[kissa] c1 s1 found gen plural rule2 S2= "},
            {.sentence = U"patient's|.", .expect = U"[potilas] c1 s1 found gen"},
            // "I" is a word, not a token in capitals.
            {.sentence = U"I|.", .expect = U"[i] c29 s1 found"},
            // "is being": "is" takes the slot of "being".
            {.sentence = U"it| |is| |being| |built|.", .word = 3, .expect = U"[is] c95 s5 found rule1 S5=is"},
        });
}

}  // namespace quorva
