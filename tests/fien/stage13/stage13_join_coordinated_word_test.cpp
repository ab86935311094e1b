// "X- ja Y" as one target word "X ja Y", over a tiny dictionary served from
// memory: Y found, found through the word-form analysis, not found, a class-9
// phrase, and a genitive Y.
#include <string>

#include "common/fixture_dictionary.h"
#include "runtime/channels.h"
#include "stage13_fixture.h"

namespace quorva {
namespace {

class JoinCoordinatedWordTest : public Stage13Test {
  protected:
    void SetUp() override {
        Stage13Test::SetUp();
        Close_All_Channels();
        Forget_Memory_Files();
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/coordinated_words.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    // The tiny dictionary leaves with the test: the other tests of the
    // stage run with no dictionary loaded.
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        FinnishIndex.ReDim(0);
        EnglishIndex.ReDim(0);
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Reset_Lookup_State();
        Stage13Test::TearDown();
    }

    // "näen kaupunki- ja <y>": the current word is the first member.
    static void Lay_Coordination(TextView second) {
        Lay(Text(U"näen| |kaupunki|- |ja| |") + Text(second) + U"|.", 3, U"i see| |town", U"03");
        WordClass = 1;
    }
};

TEST_F(JoinCoordinatedWordTest, FoundWordIsJoinedAfterTheFirst) {
    Lay_Coordination(U"maaseutu");
    Join_Coordinated_Word();
    EXPECT_EQ(To_Utf8(Target_Slots()), "i see| |town ja countryside");
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(SourceIndex, 7);
    EXPECT_EQ(To_Utf8(S(0)), "maaseutu");
    EXPECT_EQ(To_Utf8(ClassCodes), "03");
}

TEST_F(JoinCoordinatedWordTest, WordFoundThroughItsBaseFormIsJoined) {
    Lay_Coordination(U"talossa");
    Join_Coordinated_Word();
    EXPECT_EQ(To_Utf8(Target_Slots()), "i see| |town ja house");
    EXPECT_EQ(SourceIndex, 7);
}

TEST_F(JoinCoordinatedWordTest, UnknownWordChangesNothing) {
    Lay_Coordination(U"xyzzyä");
    Join_Coordinated_Word();
    EXPECT_EQ(To_Utf8(Target_Slots()), "i see| |town");
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(SourceIndex, 3);
}

// A class-9 phrase goes through the "to be" rules first; whatever they do,
// the first member stays in front and the slots before it are untouched.
TEST_F(JoinCoordinatedWordTest, PhraseKeepsTheFirstMemberAndTheSlotsBefore) {
    Lay_Coordination(U"valmiiksi");
    PrevPendingWord.clear();
    Join_Coordinated_Word();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(T(-2)), "i see");
    EXPECT_TRUE(Starts_With(T(0), U"town ja ")) << To_Utf8(T(0));
    EXPECT_TRUE(Ends_With(T(0), U"ready")) << To_Utf8(T(0));
    EXPECT_EQ(SourceIndex, 7);
    EXPECT_LE(Len(ClassCodes), 2);
}

// The joined word carries the genitive mark of the coordinated word; the
// first member's own mark is replaced.
TEST_F(JoinCoordinatedWordTest, JoinedWordTakesTheMarkOfTheSecond) {
    const struct {
        TextView second;
        long first_mark, mark_out;
    } cases[] = {{U"talon", 0, 1}, {U"talon", 1, 1}, {U"talo", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.second));
        GenitiveFlags.ReDim(2000);
        Lay_Coordination(c.second);
        GenitiveFlags[3] = c.first_mark;
        Join_Coordinated_Word();
        EXPECT_EQ(To_Utf8(T(0)), "town ja house");
        EXPECT_EQ(GenitiveFlags[3], c.mark_out);
    }
}

// A verb after a singular noun, coordinated by "ja" with a second verb: both
// take their "s" form in one slot; an unknown second verb leaves the first.
TEST_F(JoinCoordinatedWordTest, CoordinatedVerbsShareOneSlot) {
    const struct {
        TextView second;
        const char* target_out;
        long source_index_out;
    } cases[] = {{U"hyppää", "dog| |runs and jumps", 7}, {U"xyzzyä", "dog| |runs", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.second));
        Lay(Text(U"koira| |juoksee| |ja| |") + Text(c.second) + U"|.", 3, U"dog| |run", U"01");
        WordClass = 3;
        Headword = U"juoksee";
        Plural = 0;
        PrevPlural = 0;
        EXPECT_TRUE(Stage13_Group_B_Before_Yield());
        EXPECT_EQ(To_Utf8(Target_Slots()), c.target_out);
        EXPECT_EQ(SourceIndex, c.source_index_out);
        EXPECT_EQ(To_Utf8(ClassCodes), "0103");
    }
}

// The stage joins "X- ja Y" only for a word of its own: a word waiting for
// a preposition or marked as a genitive is left for other rules.
TEST_F(JoinCoordinatedWordTest, StageJoinsAHyphenedWordWithTheNextOne) {
    const struct {
        const char* name;
        const char* pending;
        long genitive;
        const char* target;
        long source_index;
    } cases[] = {
        {"a plain word", "", 0, "i see| |town ja countryside", 7},
        {"a word under a preposition", "in", 0, "i see| |town", 3},
        {"a genitive word", "", 1, "i see| |town", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay_Coordination(U"maaseutu");
        PendingWord = From_Utf8(c.pending);
        GenitiveFlags[3] = c.genitive;
        Stage13_Group_G();
        EXPECT_EQ(To_Utf8(Target_Slots(3)), c.target);
        EXPECT_EQ(SourceIndex, c.source_index);
    }
}

}  // namespace
}  // namespace quorva
