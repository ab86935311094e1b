// Yes/no questions with -ko/-kö, through the analyser.
#include "analyser_fixture.h"
#include "fianalyser/entry/fi_analyse_stages.h"

namespace quorva {
namespace {

using YesNoQuestionTest = AnalyserTest;

TEST_F(YesNoQuestionTest, QuestionWordsGetTheirAuxiliaryAndHeldVerb) {
    struct QuestionCase {
        Text word;
        Text slot;
        long word_class;
        Text pending;
        Text pending_phrase;
        Text deferred;
    };
    const QuestionCase cases[] = {
        {U"tuliko", U"did", 8, U"", U"come", U""},
        // Found by the stage-1 rule for -eeko before the question routine;
        // "does" is the question's auxiliary, so the subject after it stays
        // a subject.
        {U"tuleeko", U"does", 89, U"", U"", U"come"},
        {U"puhuisiko", U"would", 3, U"", U"", U"speak"},
        {U"saako", U"can", 3, U"", U"", U""},
        {U"pitääkö", U"should", 8, U"", U"", U""},
        // The question-phrase table: "do you" with the verb.
        {U"puhutteko", U"do you speak", 8, U"", U"", U""},
        {U"puhunko", U"do I speak", 8, U"", U"", U""},
        // The table's phrase turns conditional on a verb in -isi.
        {U"lukisitteko", U"read", 3, U"would you", U"", U""},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        Analyse(c.word);
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.slot));
        EXPECT_EQ(WordClass, c.word_class);
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(c.pending));
        EXPECT_EQ(To_Utf8(PendingPhrase), To_Utf8(c.pending_phrase));
        EXPECT_EQ(To_Utf8(DeferredVerb), To_Utf8(c.deferred));
    }
}

TEST_F(YesNoQuestionTest, SubjectPronounSaidByThePhraseIsDropped) {
    New_Sentence({U"puhutteko", U" ", U"sinä"});
    Fi_Analyse_Stage_1();
    EXPECT_EQ(To_Utf8(T(0)), "do you speak");
    EXPECT_EQ(PluralSubject, 1);
    EXPECT_EQ(To_Utf8(SourceWords[3]), "");
}

TEST_F(YesNoQuestionTest, ConditionalQuestionTakesTheSubjectAlong) {
    New_Sentence({U"puhuisiko", U" ", U"hän", U" ", U"suomea"});
    Fi_Analyse_Ko_Question();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(To_Utf8(T(0)), "would he speak");
    EXPECT_EQ(To_Utf8(PendingWord), "");
    EXPECT_EQ(WordClass, 8);
    EXPECT_EQ(SourceIndex, 3);
}

// A question word whose verb nothing finds leaves the sentence as it was:
// the previous slot, the next word and the cursor.
TEST_F(YesNoQuestionTest, UnfoundQuestionChangesNothingAroundIt) {
    for (const Text word : {U"xyzisikö", U"xyzitteko", U"xyzko"}) {
        SCOPED_TRACE(To_Utf8(word));
        New_Sentence({U"ja", U" ", word, U" ", U"hän"}, 3, {U"and", U" "});
        Fi_Analyse_Stage_1();
        EXPECT_EQ(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 2);
        EXPECT_EQ(To_Utf8(TargetWords[1]), "and");
        EXPECT_EQ(To_Utf8(TargetWords[2]), " ");
        EXPECT_EQ(SourceIndex, 3);
        EXPECT_EQ(To_Utf8(SourceWords[5]), "hän");
        EXPECT_EQ(To_Utf8(PendingWord), "");
    }
}

TEST_F(YesNoQuestionTest, WordWithABlankIsNotAQuestion) {
    New_Sentence({U"puhu ko"});
    Fi_Analyse_Ko_Question();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "puhu ko");
}

}  // namespace
}  // namespace quorva
