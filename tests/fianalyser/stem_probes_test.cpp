// The verb and noun stem probes over the fixed stem-change pairs.
#include "fianalyser/case_rules/stem_probes.h"

#include "analyser_fixture.h"
#include "dictionary/user_database.h"
#include "fianalyser/entry/analyser_toolkit.h"

namespace quorva {
namespace {

class StemProbesTest : public AnalyserTest {
  protected:
    // The word `w` as the current word, with `targets` before it.
    void Word(const Text& w, std::initializer_list<Text> targets = {}) {
        New_Sentence({w}, 1, targets);
        LookupWord = w;
    }
};

TEST_F(StemProbesTest, VerbTableCandidateGetsTheEffectOfItsMode) {
    struct VerbCase {
        long mode;
        Text word;
        long plural_subject;
        Text slot_before;  // the slot two before the new one afterwards
        long tense;
        Text pending;
    };
    const VerbCase cases[] = {
        // Present stem: a "no" two slots back becomes "doesn't" / "don't".
        {1, U"vähene", 0, U"doesn't", 0, U""},
        {1, U"vähene", 1, U"don't", 0, U""},
        // Past stem.
        {2, U"vähendi", 0, U"no", 1, U""},
        // Three pairs for "eni"; the one that finds the verb is the table's
        // last, which no "/" closes.
        {2, U"väheni", 0, U"no", 1, U""},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        Word(c.word, {U"no", U" "});
        PluralSubject = c.plural_subject;
        Try_Verb_Stem(c.mode, 0, U"");
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(To_Utf8(T(0)), "reduce");
        EXPECT_EQ(WordClass, 3);
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(c.slot_before));
        EXPECT_EQ(Tense, c.tense);
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(c.pending));
        // A verb candidate leaves the word as it came.
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));
    }
}

TEST_F(StemProbesTest, PlainVerbHitTakesNoModeEffectAndModeSevenSearchesNoTable) {
    Word(U"puhua");
    Try_Verb_Stem(3, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "speak");
    EXPECT_EQ(To_Utf8(PendingWord), "");

    Word(U"vähene");
    Try_Verb_Stem(7, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
}

TEST_F(StemProbesTest, SpecialWordsOfTheVerbProbe) {
    Word(U"hoidi");
    Try_Verb_Stem(2, 0, U"");
    EXPECT_EQ(To_Utf8(T(0)), "take care of");
    EXPECT_EQ(WordClass, 3);
    EXPECT_EQ(Tense, 0);

    // In any other mode the word goes through the probes and finds nothing.
    Word(U"hoidi");
    Try_Verb_Stem(1, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "hoidi");
}

// "kuule" is a noun in the fixture: the verb probe refuses and takes the hit
// back whole, the noun probe accepts it.
TEST_F(StemProbesTest, NounHitIsRefusedByTheVerbProbeAndTakenByTheNounProbe) {
    Word(U"kuule");
    WordClass = 29;
    Try_Verb_Stem(1, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
    EXPECT_EQ(To_Utf8(TargetWords[1]), "");
    EXPECT_EQ(WordClass, 29);

    Word(U"kuule");
    Try_Noun_Stem(1, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "hearing");
    EXPECT_EQ(WordClass, 1);
}

TEST_F(StemProbesTest, BlankInTheCutLettersStopsBeforeAnyLookup) {
    Word(U"puhu a");
    LookupStem = U"untouched";
    Try_Verb_Stem(1, 2, U"");
    EXPECT_EQ(To_Utf8(LookupStem), "untouched");
    Try_Noun_Stem(1, 2, U"");
    EXPECT_EQ(To_Utf8(LookupStem), "untouched");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "puhu a");
}

// Noun_Stem_Probe relies on it: a noun probe that finds nothing leaves W as
// it was, whether it stopped before the cut, after the plain probe or after
// the table pass.
TEST_F(StemProbesTest, NounProbeThatFindsNothingLeavesTheWordAsItWas) {
    struct MissCase {
        Text word;
        long mode;
        long cut;
        Text ending;
    };
    const MissCase cases[] = {
        {U"qxzqxzen", 1, 0, U""},     // table pass over a word the tables know nothing of
        {U"qxzqxzella", 1, 3, U"n"},  // cut and ending before the pass
        {U"qxzqxz", 0, 2, U"a"},      // a mode without a table
        {U"puhu a", 1, 2, U""},       // a blank in the letters to cut
    };
    for (const MissCase& c : cases) {
        Word(c.word);
        EXPECT_FALSE(Noun_Stem_Probe(c.mode, c.cut, c.ending)) << To_Utf8(c.word);
        EXPECT_EQ(LookupFound, 0) << To_Utf8(c.word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));
        EXPECT_EQ(TargetIndex, 0) << To_Utf8(c.word);
    }
}

TEST_F(StemProbesTest, NounTableCandidateKeepsTheCandidateAndTheModeMarks) {
    Word(U"vuoden");
    PendingWord = U"in";
    Try_Noun_Stem(1, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "year");
    EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
    EXPECT_EQ(To_Utf8(PendingWord), "");
    EXPECT_EQ(To_Utf8(LookupWord), "vuosi");

    // Cut and ending first: "vuode" + "n".
    Word(U"vuodella");
    Try_Noun_Stem(1, 3, U"n");
    EXPECT_EQ(To_Utf8(T(0)), "year");
}

// A candidate that only the user's database holds is found as one of the
// dictionary is; without that database it is not there.
TEST_F(StemProbesTest, NounTableCandidateOfTheUserDatabaseIsFound) {
    Set_User_Database(U"\npyysi{1}grouse\n");
    Word(U"pyyden");
    Try_Noun_Stem(1, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "grouse");
    EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
    EXPECT_EQ(To_Utf8(LookupWord), "pyysi");

    Set_User_Database(U"");
    Word(U"pyyden");
    Try_Noun_Stem(1, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "pyyden");
}

// A pass that found no candidate is not taken as known once what it read
// has changed: the user's database, or a pair appended to its table.
TEST_F(StemProbesTest, PassThatFoundNothingIsMadeAgainAfterTheDatabaseOrTheTableChanges) {
    Word(U"pyyden");
    Try_Noun_Stem(1, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    Set_User_Database(U"\npyysi{1}grouse\n");
    Word(U"pyyden");
    Try_Noun_Stem(1, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "grouse");
    Set_User_Database(U"");

    Word(U"puhx");
    Try_Verb_Stem(2, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    VerbStemTables[2] += U"/hx#hua";
    Word(U"puhx");
    Try_Verb_Stem(2, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "speak");
    EXPECT_EQ(To_Utf8(LookupWord), "puhx");
}

// Two words that share the letters the empty-pass places are hashed by
// (their length, first two, middle and last two letters) take one place: a
// pass over one of them that found nothing is no answer for the other.
TEST_F(StemProbesTest, PassThatFoundNothingIsNoAnswerForAnotherWordOfItsPlace) {
    Word(U"ihmixin");
    Try_Noun_Stem(2, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    Word(U"ihmisin");
    Try_Noun_Stem(2, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "human");
    EXPECT_EQ(To_Utf8(LookupWord), "ihminen");
    EXPECT_EQ(Plural, 1);
}

TEST_F(StemProbesTest, AdjectiveCandidateIsRefusedForACapitalisedWordAfterTheFirstSlots) {
    New_Sentence({U"x", U" ", U"Paremma"}, 3, {U"x", U" ", U"y", U" "});
    LookupWord = U"paremma";
    Try_Noun_Stem(5, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 4);
    EXPECT_EQ(To_Utf8(LookupWord), "paremma");

    New_Sentence({U"Paremma"});
    LookupWord = U"paremma";
    Try_Noun_Stem(5, 0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "better");
    EXPECT_EQ(To_Utf8(LookupWord), "parempi");
}

// The pairs of a form are found as a search of the table for "/" form "#"
// finds them: every pair of the form in table order, a form with "/" in it,
// a form with "#" in it, forms of every length, and a table replaced by another of the same length
// between two probes (the pass must read the new one).
TEST_F(StemProbesTest, TablePairsAreFoundAsTheTableSearchFindsThem) {
    struct TableCase {
        Text table;
        Text word;
        bool found;
        Text candidate;  // W after the probe
    };
    const TableCase cases[] = {
        {U"/hi#hua", U"puhi", true, U"puhua"},
        {U"/hi#xxx", U"puhi", false, U"puhi"},         // same length, other content
        {U"/hi#hux/hi#hua", U"puhi", true, U"puhua"},  // the form's second pair finds it
        {U"/hi#hua/hi#hux", U"puhi", true, U"puhua"},
        {U"/ui#x/i#ua/hi#x", U"puhi", true, U"puhua"},  // a shorter form first
        {U"/h/a#hua", U"puh/a", true, U"puhua"},        // "/a#" inside the pair is tried too
        {U"/#i#ua", U"puh#i", true, U"puhua"},          // a form holding "#"
        {U"/i#ua/#i#ua", U"puh#i", true, U"puhua"},
        {U"/hi", U"puhi", false, U"puhi"},  // a pair without "#" is no pair
        // Forms of one letter, of three and of the whole word are found
        // whatever the table's other forms end in; a form that ends in the
        // word's last letter but not in its last two is no pair of it.
        {U"/i#ua", U"puhi", true, U"puhua"},
        {U"/xa#x/uhi#uhua", U"puhi", true, U"puhua"},
        {U"/puhi#puhua", U"puhi", true, U"puhua"},
        {U"/xi#hua/a#x", U"puhi", false, U"puhi"},
        {U"", U"puhi", false, U"puhi"},
        {U"/hi#hua", U"puhi", true, U"puhua"},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.table + U" | " + c.word));
        VerbStemTables[2] = c.table;
        Word(c.word);
        Try_Verb_Stem(2, 0, U"");
        EXPECT_EQ(LookupFound > 0, c.found);
        if (c.found) {
            EXPECT_EQ(To_Utf8(T(0)), "speak");
            EXPECT_EQ(Tense, 1);
        }
        // A verb candidate leaves the word as it came.
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));

        NounStemTables[5] = c.table;
        Word(c.word);
        Try_Noun_Stem(5, 0, U"");
        // The noun probe refuses a verb, so no candidate stands.
        EXPECT_EQ(LookupFound, 0);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));
    }
}

TEST_F(StemProbesTest, MissingTablesLeaveOnlyThePlainProbe) {
    VerbStemTables.ReDim(0);
    Word(U"vähene");
    Try_Verb_Stem(1, 0, U"");
    EXPECT_EQ(LookupFound, 0);
    Word(U"puhua");
    Try_Verb_Stem(1, 0, U"");
    EXPECT_EQ(To_Utf8(T(0)), "speak");
}

}  // namespace
}  // namespace quorva
