// The coordination look-ahead over a tiny dictionary: what joins "X and Y",
// what is refused before any look-up, and what is looked up and taken back.
#include <string>

#include "common/fixture_dictionary.h"
#include "runtime/channels.h"
#include "stage11_fixture.h"

namespace quorva {
namespace {

class LookAheadTest : public Stage11Test {
  protected:
    void SetUp() override {
        Stage11Test::SetUp();
        Close_All_Channels();
        Forget_Memory_Files();
        // Two dictionary files are served empty, and the fixture text supplies the other two.
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        // If this fails, SetUp returns at once and gtest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/finnish_source.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    void TearDown() override {
        // Channels are closed before the memory files behind them are forgotten, and the base
        // class is torn down last, the reverse of SetUp.
        Close_All_Channels();
        Forget_Memory_Files();
        Stage11Test::TearDown();
    }
};

struct Look_Ahead_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView target_out;
    // A join consumes the link word and Y with the separators before them, four pieces in all, so
    // the index goes from 1 to 5. A refusal leaves it where it was.
    long source_index_out;
    // The routine gives a joined slot no code. In the number row the trail even loses the codes it
    // had: 5, and, 6 under "0588" fold into slot 1, which is the current slot again and so has no
    // code yet.
    TextView codes_out;
};

// A capital on Y alone does not stop the join while X is the first word, as with Zorblax. From
// slot 3 on it does: koira and Kissa stay apart, and the index stays 3 with the trail untouched.
TEST_F(LookAheadTest, JoinsNounsAndNamesAndTakesBackEverythingElse) {
    const std::vector<Look_Ahead_Row> rows = {
        {"noun ja noun", U"koira| |ja| |kissa|.", 1, U"dog", U"", U"dog and cat", 5, U""},
        {"tai is or", U"koira| |tai| |kissa|.", 1, U"dog", U"", U"dog or cat", 5, U""},
        {"vai is or", U"koira| |vai| |kissa|?", 1, U"dog", U"", U"dog or cat", 5, U""},
        {"a comma after X refuses", U"koira|, |ja| |kissa|.", 1, U"dog", U"", U"dog", 1, U""},
        {"öitä is never joined", U"päivä| |ja| |öitä|.", 1, U"day", U"", U"day", 1, U""},
        {"a verb is looked up and taken back", U"koira| |ja| |syö|.", 1, U"dog", U"", U"dog", 1, U""},
        {"an adjective is taken back", U"koira| |ja| |iso|.", 1, U"dog", U"", U"dog", 1, U""},
        {"a word nothing knows joins as a name", U"koira| |ja| |Zorblax|.", 1, U"dog", U"",
         U"dog and Zorblax", 5, U""},
        {"a genitive Y joins as a name whatever its class", U"koira| |ja| |vihreän|.", 1, U"dog", U"",
         U"dog and green", 5, U""},
        {"a capitalised Y keeps its capital", U"Koira| |ja| |Kissa|.", 1, U"dog", U"", U"dog and Cat", 5,
         U""},
        {"words of different case after the first are not joined", U"talo| |koira| |ja| |Kissa|.", 3,
         U"house| |dog", U"01", U"house| |dog", 3, U"01"},
        {"two numbers linked by a neutral slot become one", U"5| |ja| |6| |ja| |7|.", 5, U"5| |and| |6",
         U"0588", U"5 and 6", 5, U""},
        {"a final X ja joins nothing and keeps the final mark ahead", U"koira| |ja|.", 1, U"dog", U"", U"dog",
         1, U""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh_State();
        Lay(row.source, row.source_index, row.target, row.codes);
        WordClass = 1;
        Plural = 0;
        Tense = 0;
        Look_Ahead_Coordination();
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(SourceIndex, row.source_index_out);
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        // The current word's own values come back whatever Y was.
        EXPECT_EQ(WordClass, 1);
        EXPECT_EQ(Plural, 0);
        EXPECT_TRUE(PendingWord.empty());
    }
}

}  // namespace
}  // namespace quorva
