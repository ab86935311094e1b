// The opening rules of stage 7 and the essive form that ends the chain at
// this stage: state in (slots, codes, tags, flags) to state out.
#include "stage7_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage7Test, OpeningRulesStripArticlesJoinAndComplete) {
    auto noun = [](Stage7_Values&) { WordClass = 1; };
    Run_Rows(
        {
            {"an article comes off as a word of its own, not inside a word", U"banaanisplitti", 1,
             U"a banana split", U"", U"", noun, false, U"banana split", U"", 1, nullptr},
            {"every article word goes", U"kissa", 1, U"the cat and the dog", U"", U"", noun, false,
             U"cat and dog", U"", 1, nullptr},
            {"an leading", U"omena", 1, U" an apple ", U"", U"", noun, false, U"apple", U"", 1, nullptr},
            {"a word that only starts like an article stays", U"toinen", 1, U"another", U"", U"", noun, false,
             U"another", U"", 1, nullptr},
            {"an adjective finishes a phrase ending in of", U"osa| |suurta", 3, U"part of| |big", U"01", U"",
             [](Stage7_Values&) { WordClass = 5; }, true, U"part of big", U"01", 3, nullptr},
            {"a noun joins the genitive before it", U"talon| |katto", 3, U"house| |roof", U"01", U"g1", noun,
             true, U"house roof", U"01", 3, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a waiting preposition goes before the genitive", U"talon| |katolla", 3, U"house| |roof", U"01",
             U"g1",
             [](Stage7_Values&) {
                 WordClass = 1;
                 PendingWord = U"on";
             },
             true, U"on the house roof", U"88", 3, nullptr},
            {"jopa before a number takes the number in", U"jopa| |5| |ihmistä", 1, U"even", U"", U"",
             [](Stage7_Values&) { WordClass = 8; }, true, U"even 5", U"05", 3,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"jopa before a number word does not", U"jopa| |viisi", 1, U"even", U"", U"",
             [](Stage7_Values&) { WordClass = 8; }, false, U"even", U"", 1, nullptr},
            {"a simple past without a negation", U"hän| |maalasi", 3, U"she| |paint", U"29", U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"she| |painted", U"2903", 3, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"a simple past after a negation is left to later rules", U"hän| |ei| |maalannut", 5,
             U"she| |not| |paint", U"2978", U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Tense = 1;
             },
             false, U"she| |not| |paint", U"2978", 5, nullptr},
        },
        Stage7_Opening_Rules);
}

// An essive after a genitive joins it: "as", the article, the genitive and
// the noun in the genitive's slot.
TEST_F(Stage7Test, EssiveAfterGenitiveJoinsIt) {
    Lay(U"talon| |kattona", 3, U"house| |roof", U"01");
    WordClass = 1;
    Headword = U"katto";
    Gen(-2) = 1;
    Stage7_Values values;
    EXPECT_TRUE(Stage7_Opening_Rules(values));
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(ClassCodes), "88");
    EXPECT_TRUE(Starts_With(T(0), U"as ")) << To_Utf8(T(0));
    EXPECT_TRUE(Ends_With(T(0), U" house roof")) << To_Utf8(T(0));
    EXPECT_EQ(To_Utf8(T(0)), To_Utf8(U"as " + values.Article + U" house roof"));
}

// The essive form is translated with "as" and its article and ends the
// chain: no later stage runs, so the code stays the essive's own "88".
TEST_F(Stage7Test, EssiveFormEndsTheChainWithAsAndItsArticle) {
    const struct {
        const char* name;
        TextView source;
        TextView headword;
        TextView target;
        TextView out;
    } cases[] = {
        {"a first mention takes a", U"opettajana", U"opettaja", U"teacher", U"as a teacher"},
        {"a name takes no article: two blanks stand between", U"Lainena", U"Laine", U"Laine", U"as  Laine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 1, c.target, U"");
        Headword = Text(c.headword);
        WordClass = 1;
        FirstMention = 1;
        ASSERT_TRUE(Is_Essive_Form());
        FiEn_Stage_7();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.out));
        EXPECT_EQ(To_Utf8(ClassCodes), "88");
        EXPECT_EQ(TargetIndex, 1);
    }
}

TEST_F(Stage7Test, OnlyTheHeadwordWithNaOrNaeIsAnEssive) {
    const struct {
        TextView token;
        bool essive;
    } cases[] = {{U"talona", true}, {U"kynänä", true}, {U"talossa", false}, {U"talo", false}};
    for (const auto& c : cases) {
        SourceToken = Text(c.token);
        Headword = c.token == U"kynänä" ? Text(U"kynä") : Text(U"talo");
        EXPECT_EQ(Is_Essive_Form(), c.essive) << To_Utf8(c.token);
    }
}

// A word that an opening rule completes never reaches the later stages:
// its code is the one the rule gave it.
TEST_F(Stage7Test, CompletedWordDoesNotReachLaterStages) {
    Lay(U"jopa| |5| |ihmistä", 1, U"even", U"");
    WordClass = 8;
    FiEn_Stage_7();
    EXPECT_EQ(To_Utf8(T(0)), "even 5");
    EXPECT_EQ(To_Utf8(ClassCodes), "05");
    EXPECT_EQ(SourceIndex, 3);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A word-sense rule that gives the word its code and lets the stage go on
// ("goes" is "is going" with "03"): whatever later rule or stage gives the
// word a code again, the word keeps one code on its own slot.
TEST_F(Stage7Test, WordCodedMidwayKeepsOneCodeThroughTheChain) {
    Lay(U"hän| |menee|.", 3, U"he| |goes", U"29");
    WordClass = 3;
    FiEn_Stage_7();
    EXPECT_TRUE(Contains(Target_Slots(), U"is going")) << To_Utf8(Target_Slots());
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
    EXPECT_EQ(To_Utf8(Left(ClassCodes, 2)), "29");
}

}  // namespace
}  // namespace quorva
