// The rule blocks of stage 6 on their own: state in (slots, codes, tags,
// flags, waiting words) to state out, a row per joining, consuming and
// completing family.
#include "fien/stage06/stage6_blocks.h"

#include "fien/stage1_fixture.h"

namespace quorva {
namespace {

bool First_Block() {
    Stage6_Locals locals;
    return Stage6_Essives_Lists_Numbers_And_Verb_Forms(locals);
}

bool Second_Block() {
    Stage6_Locals locals;
    return Stage6_Noun_Runs_Agreement_And_Case_Prepositions(locals);
}

class Stage6BlockTest : public FiEnRulesTest {
  protected:
    void Run(const std::vector<Rule_Case>& cases, bool (*block)()) {
        Run_Rule_Table(*this, cases, block,
                       [](FiEnRulesTest& f) { static_cast<Stage6BlockTest&>(f).Reset(); });
    }
};

TEST_F(Stage6BlockTest, EssivesListsNumbersAndVerbForms) {
    Run(
        {
            {"an essive joins the as-phrase", U"toimii| |opettajana", 3, U"acts as| |teacher", U"01", U"",
             [] {
                 WordClass = 1;
                 PrevPendingWord = U"as";
             },
             true, U"acts as teacher", U"01", 3, nullptr},
            {"the last member of a list joins its and", U"koirat| |ja| |kissat", 5, U"dogs and| |cats", U"01",
             U"", [] { WordClass = 1; }, true, U"dogs and cats", U"01", 5, nullptr},
            {"a number after almost is one number group", U"melkein| |5", 3, U"almost| |5", U"88", U"",
             [] { WordClass = 5; }, true, U"almost 5", U"05", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"a genitive phrase turned round keeps the codes before it", U"hän| |talon| |iso| |ovi| |on", 7,
             U"he| |house| |big| |door", U"290105", U"    va", [] { WordClass = 1; }, true,
             U"he| |door big the house", U"2988", 7, [] { EXPECT_EQ(To_Utf8(TagAt(5)), "  "); }},
            {"on after an adessive name is has and is consumed", U"Matilla| |on| |auto", 1, U"Matti", U"",
             U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"with";
             },
             false, U"Matti has", U"", 3, [] { EXPECT_EQ(WordClass, 8); }},
            {"alkaen after a from-phrase is since", U"toukokuusta| |alkaen", 3, U"from may| |while starting",
             U"01", U"",
             [] {
                 SourceToken = U"alkaen";
                 PrevPendingWord = U"from";
             },
             true, U"since may", U"88", 3, nullptr},
            {"a second adessive turns in into with, whole words only", U"vasaralla| |aulalla", 3,
             U"with hammer| |in the main hall", U"01", U"",
             [] {
                 WordClass = 1;
                 PrevPendingWord = U"with";
             },
             false, U"with hammer| |with the main hall", U"01", 3, nullptr},
        },
        First_Block);
}

TEST_F(Stage6BlockTest, NounRunsAgreementAndCasePrepositions) {
    Run(
        {
            {"a noun after its adjective", U"iso| |talo", 3, U"big| |house", U"05", U"",
             [] { WordClass = 1; }, true, U"big house", U"01", 3, nullptr},
            {"two words joined by and", U"koirat| |ja| |kissat", 5, U"dogs| |and| |cats", U"0188", U"",
             [] { WordClass = 1; }, true, U"dogs and cats", U"01", 5, nullptr},
            {"still after is goes into the verb", U"on| |vielä", 3, U"is good| |still", U"03", U"", nullptr,
             true, U"is still good", U"03", 3, nullptr},
            {"a hyphenated first part takes the ja after it", U"hän| |koti|- |ja| |ulkomaat", 3, U"he| |home",
             U"01", U"", [] { WordClass = 1; }, true, U"he| |home and", U"0101", 5, nullptr},
            {"a leading preposition waits for the next word", U"se| |talossa", 3, U"it| |in the house", U"88",
             U"", [] { WordClass = 9; }, true, U"it| |in the house", U"8801", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "in"); }},
            {"the case-ending routine completes the word", U"hän| |talossa", 3, U"he| |in house", U"29", U"",
             [] { WordClass = 9; }, true, U"he| |in house", U"2901", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"an adessive before on is the possessor", U"Matilla| |on| |auto", 1, U"Matti", U"", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"with";
             },
             true, U"Matti has", U"88", 1, nullptr},
            {"the waiting preposition with the", U"iso| |talossa", 3, U"big| |house", U"88", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"big| |in the house", U"8801", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pr"); }},
            {"a word ending in test keeps its separator", U"uusin| |talossa", 3, U"latest| |house", U"88",
             U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"latest| |in the house", U"8801", 3, nullptr},
            {"the word test is set off by a comma", U"koe| |talossa", 3, U"test| |house", U"88", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"test|, |in the house", U"8801", 3, nullptr},
            {"after a negation a name takes no the", U"ei| |Turussa", 3, U"not| |Turku", U"78", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"not| |in Turku", U"7801", 3, nullptr},
        },
        Second_Block);
}

}  // namespace
}  // namespace quorva
