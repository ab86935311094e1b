// Comparison and participle forms and the passive present over the fixture
// dictionary.
#include "analyser_fixture.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"

namespace quorva {
namespace {

class ComparisonTest : public AnalyserTest {};

TEST_F(ComparisonTest, ComparativeAndPresentParticipleForms) {
    struct Row {
        Text word;
        Text translation;
        Text pending;
        long plural;
        long word_class;
        long ing_form;
    };
    const Row rows[] = {
        // A comparative found whole gets no "more".
        {U"paremman", U"better", U"", 1, 5, 0},
        // A present participle takes the -ing form whatever its class.
        {U"puhuva", U"speaking", U"", 0, 5, 0},
        {U"puhuvaan", U"speaking", U"to", 0, 5, 0},
        {U"puhuvan", U"speak", U"", 0, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.word));
        New_Sentence({row.word});
        Check_Comparison();
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.translation));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending));
        EXPECT_EQ(Plural, row.plural);
        EXPECT_EQ(WordClass, row.word_class);
        EXPECT_EQ(IngForm, row.ing_form);
    }
}

TEST_F(ComparisonTest, ObligationAfterOnOrOlisi) {
    New_Sentence({U"on", U" ", U"puhuva"}, 3, {U"is", U" "});
    Check_Comparison();
    EXPECT_EQ(To_Utf8(T(0)), "speak");
    EXPECT_EQ(To_Utf8(T(-2)), "must");
    EXPECT_EQ(IngForm, 0);

    New_Sentence({U"olisi", U" ", U"puhuva"}, 3, {U"would be", U" "});
    Check_Comparison();
    EXPECT_EQ(To_Utf8(T(-2)), "should be");
    EXPECT_EQ(Tense, 2);
}

TEST_F(ComparisonTest, PossessiveBeforeTheAuxiliaryBecomesSubjectOnlyAfter9895) {
    for (const Text& codes : {Text(U"9895"), Text(U"0195")}) {
        SCOPED_TRACE(To_Utf8(codes));
        New_Sentence({U"minun", U" ", U"on", U" ", U"puhuva"}, 5, {U"my", U" ", U"is", U" "});
        ClassCodes = codes;
        Check_Comparison();
        EXPECT_EQ(To_Utf8(T(-2)), "must");
        EXPECT_EQ(To_Utf8(T(-4)), codes == U"9895" ? "i" : "my");
    }
}

TEST_F(ComparisonTest, StandingHitIsTakenBackBeforeANewProbe) {
    // A hit standing from an earlier probe must not stay as a slot of its own.
    New_Sentence({U"paremman"}, 1, {U"x"});
    LookupWord = U"talo";
    Probe(0);
    ASSERT_EQ(TargetIndex, 2);
    LookupWord = U"paremman";
    Check_Comparison();
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(T(0)), "better");
    EXPECT_EQ(To_Utf8(T(-1)), "x");
}

TEST_F(ComparisonTest, UnknownFormLeavesStateUnchanged) {
    New_Sentence({U"xyzmpi"}, 1, {U"x"});
    PendingWord = U"keep";
    Check_Comparison();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(PendingWord), "keep");
}

class PassiveTest : public AnalyserTest {};

TEST_F(PassiveTest, PassivePresentAuxiliaryAndRepairs) {
    struct Row {
        std::initializer_list<Text> tokens;
        long index;
        std::initializer_list<Text> targets;
        Text translation;
        Text before;  // the target word two slots back afterwards
        Text pending;
    };
    const Row rows[] = {
        // Alone in the sentence: the auxiliary goes before it.
        {{U"haudetaan"}, 1, {}, U"bury", U"", U"is"},
        // At the start of a longer sentence: "let's".
        {{U"haudetaan", U" ", U"talo", U" ", U"nyt"}, 1, {}, U"let's bury", U"", U""},
        // After an opening quote.
        {{U"\"", U"", U"haudetaan", U" ", U"talo", U" ", U"nyt"}, 3, {U"\""}, U"let's bury", U"", U""},
        // An object pronoun before it becomes subject and copula.
        {{U"meidät", U" ", U"haudetaan", U" ", U"nyt"}, 3, {U"me", U" "}, U"bury", U"I am", U""},
        {{U"heidän", U" ", U"haudetaan", U" ", U"nyt"}, 3, {U"their", U" "}, U"bury", U"they", U"are"},
        {{U"ei", U" ", U"haudetaan", U" ", U"nyt"}, 3, {U"no", U" "}, U"bury", U"", U"is not"},
        {{U"he", U" ", U"haudetaan", U" ", U"nyt"}, 3, {U"they", U" "}, U"bury", U"they", U"are"},
        {{U"se", U" ", U"haudetaan", U" ", U"nyt"}, 3, {U"it wasn't", U" "}, U"bury", U"it wasn't", U""},
        // The last word of the sentence after a word that is no genitive.
        {{U"talo", U" ", U"haudetaan"}, 3, {U"house", U" "}, U"bury", U"house", U"will be"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.translation + U" / " + row.before));
        New_Sentence(row.tokens, row.index, row.targets);
        Check_Passive();
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.translation));
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(row.before));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending));
    }
}

TEST_F(PassiveTest, NegatedConjunctionMovesItsNegation) {
    New_Sentence({U"ettei", U" ", U"sitä", U" ", U"haudetaan", U" ", U"nyt"}, 5,
                 {U"that not", U" ", U"it", U" "});
    Check_Passive();
    EXPECT_EQ(To_Utf8(T(-4)), "that");
    EXPECT_EQ(To_Utf8(T(-2)), "it is not");
}

}  // namespace
}  // namespace quorva
