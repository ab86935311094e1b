// Stage 3 in its place: first mentions over the sentences of one run, the
// hand-over to stage 4, whole sentences fed word by word through the chain
// (one code per word after every word), and whole Finnish sentences through
// the headless main window with a small dictionary.
#include <string>

#include "common/fixture_dictionary.h"
#include "fien/fien_stages.h"
#include "fien/stage01/fien_stage1.h"
#include "runtime/channels.h"
#include "shell/headless.h"
#include "stage3_fixture.h"
#include "ui/services.h"

namespace quorva {
namespace {

using Stage3SentenceTest = Stage3Test;

TEST_F(Stage3SentenceTest, FirstMentionsCountOncePerRun) {
    const struct {
        const char* name;
        bool new_sentence;
        bool new_run;
        TextView source;
        TextView translation;
        long word_class;
        long plural;
        long first_mention;
        TextView seen_after;
    } rows[] = {
        {"a noun met first", false, false, U"koira", U"dog", 1, 0, 1, U"*dog*"},
        {"an adverb in -sti is never recorded", false, false, U"nopeasti", U"quickly", 5, 0, 0, U"*dog*"},
        {"a plural noun is never recorded", false, false, U"kissat", U"cats", 1, 1, 0, U"*dog*"},
        {"the same noun in the next sentence", true, false, U"koira", U"dog", 1, 0, 0, U"*dog*"},
        {"a capitalised form of a recorded noun", false, false, U"Koira", U"Dog", 1, 0, 0, U"*dog*"},
        {"a new noun in the next sentence", false, false, U"kissa", U"cat", 1, 0, 1, U"*dog*cat*"},
        {"a number word is never recorded", false, false, U"kolme", U"three", 5, 0, 0, U"*dog*cat*"},
        {"an adjective is recorded", false, false, U"iso", U"big", 5, 0, 1, U"*dog*cat*big*"},
        {"a new run starts the record again", true, true, U"koira", U"dog", 1, 0, 1, U"*dog*"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.new_run) Reset_Run_State();
        if (row.new_sentence) Reset_Sentence_State();
        Lay(U"x| |" + Text(row.source), 3, U"x| |" + Text(row.translation), U"88");
        Clear_Word();
        SourceWord = Text(row.source);
        WordClass = row.word_class;
        Plural = row.plural;
        Stage3_Locals locals;
        Stage3_Agreement_To_Infinitives_And_First_Mentions(locals);
        EXPECT_EQ(FirstMention, row.first_mention);
        EXPECT_EQ(To_Utf8(SeenWords), To_Utf8(row.seen_after));
    }
}

TEST_F(Stage3SentenceTest, AWordNoRuleCompletesGoesOnToTheNextStages) {
    // Completed here: the later stages never see the word, so its code stays.
    Lay(U"vuosia| |2000| |asti", 1, U"for years");
    FiEn_Stage_3();
    EXPECT_EQ(To_Utf8(T(0)), "until the year 2000");
    EXPECT_EQ(To_Utf8(ClassCodes), "88");
    EXPECT_EQ(SourceIndex, 5);

    // Not completed: it goes on with this stage's rewrites made, and a later
    // stage gives it its one code.
    SetUp();
    Lay(U"talossaan", 1, U"in his house");
    WordClass = 9;
    FiEn_Stage_3();
    EXPECT_FALSE(Contains(T(0), U" his ")) << To_Utf8(T(0));
    EXPECT_TRUE(Contains(T(0), U"the house")) << To_Utf8(T(0));
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
}

struct Word {
    TextView source;
    TextView translation;
    long word_class;
    TextView headword;
    TextView pending = U"";
    long genitive = 0;
};

class Stage3WordByWordTest : public Stage3Test {
  protected:
    // Feeds the words of one sentence through the whole chain as the driver
    // does and checks after every word that each target word has exactly one
    // code, on its slot. Returns the target words joined.
    Text Translate_Sentence(const std::vector<Word>& words) {
        Reset_Sentence_State();
        Text source;
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0) source += U"| |";
            source += words[i].source;
        }
        Lay(source + U"|.", 1, U"");
        TargetIndex = 0;
        ClassCodes.clear();
        while (SourceIndex < SourceCount && SourceIndex % 2 == 1) {
            const Word& w = words[static_cast<size_t>(SourceIndex - 1) / 2];
            Clear_Word();
            SourceWord = S(0);
            SourceToken = S(0);
            SourceWordCopy = S(0);
            if (TargetIndex > 0) Add_Target_Slot(S(-1));
            Add_Target_Slot(w.translation);
            Gen(0) = w.genitive;
            WordClass = w.word_class;
            OriginalWordClass = w.word_class;
            Headword = Text(w.headword);
            PendingWord = Text(w.pending);
            FiEn_Stage_1();
            SCOPED_TRACE(To_Utf8(w.source));
            EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
            for (Char c : ClassCodes)
                EXPECT_TRUE(Is_Digit(c)) << To_Utf8(ClassCodes);
            Copy_Previous_Word();
            PrevHeadword = Headword;
            SourceIndex += 2;
        }
        Text out;
        for (long i = 1; i <= TargetIndex; ++i)
            out += TargetWords[i];
        return out;
    }
};

TEST_F(Stage3WordByWordTest, EveryWordKeepsOneCodeOnItsSlot) {
    // An adessive owner and "oli": "had" joins the owner, "oli" is consumed;
    // the noun owner is a known one and the thing owned takes its article.
    EXPECT_EQ(To_Utf8(Translate_Sentence({{U"naisella", U"woman", 1, U"nainen", U"on"},
                                          {U"oli", U"was", 3, U"olla"},
                                          {U"auto", U"car", 1, U"auto"}})),
              "the woman had a car");
    // A clock hour after "klo" with a case ending that keeps a preposition
    // waiting: every word keeps one code on its slot and nothing is lost.
    // (Its minutes are this stage's clock rule, tested on its own; in the
    // chain, the clock-time special words take such an hour first.)
    const Text clock = Translate_Sentence({{U"kokous", U"meeting", 1, U"kokous"},
                                           {U"alkaa", U"begin", 3, U"alkaa"},
                                           {U"klo", U"at", 9, U"klo"},
                                           {U"10:stä", U"10", 5, U"", U"from"},
                                           {U"alkaen", U"starting", 8, U"alkaen"}});
    EXPECT_TRUE(Starts_With(clock, U"the meeting begins at ")) << To_Utf8(clock);
    EXPECT_TRUE(Contains(clock, U" 10")) << To_Utf8(clock);
    EXPECT_TRUE(Ends_With(clock, U" starting")) << To_Utf8(clock);
    EXPECT_EQ(To_Utf8(Translate_Sentence({{U"naisella", U"woman", 1, U"nainen", U"on"},
                                          {U"on", U"is", 3, U"olla"},
                                          {U"auto", U"car", 1, U"auto"}})),
              "the woman has a car");
    // A phrase after "X or" joins it (post-editing reads the clause mark
    // that stage 1 leaves on "is").
    const Text joined = Translate_Sentence({{U"koira", U"dog", 1, U"koira"},
                                            {U"on", U"is", 3, U"olla"},
                                            {U"talossa", U"in the house", 9, U"talossa"},
                                            {U"tai", U"or", 9, U"tai"},
                                            {U"puutarhassa", U"in the garden", 9, U"puutarhassa"}});
    EXPECT_TRUE(Ends_With(joined, U"in the house or garden")) << To_Utf8(joined);
}

class Stage3HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/finnish_source.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    ScopedScriptedUi ui_;
};

TEST_F(Stage3HeadlessTest, WholeSentencesShowWhatTheStageDecides) {
    const struct {
        Text finnish;
        Text english;
    } cases[] = {
        // The adessive owner with "oli" has "had"; "oli" is said with it.
        {U"Naisella oli auto.", U"The woman had a car."},
        // A plain hour after "klo" is complete before this stage and keeps its form.
        {U"Kokous alkaa klo 10.", U"The meeting begins at 10."},
        // A phrase after "X or" joins that slot.
        {U"Koira on talossa tai puutarhassa.", U"The dog is in the house or garden."},
        // The postposition goes in front of its genitive with "the". (Stage 5
        // takes off the article the noun had; a later stage chooses it anew.)
        {U"Talon alla on auto.", U"Under the house, is a car."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.finnish));
        EXPECT_EQ(To_Utf8(Headless_Translate(c.finnish, false)), To_Utf8(c.english));
        // The trail of the finished sentence: one code for every word slot up
        // to the last word, whose separator is TargetIndex.
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex) << To_Utf8(ClassCodes);
    }
}

}  // namespace
}  // namespace quorva
