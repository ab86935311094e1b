// A given name before a capitalised word: the possessive pronoun follows
// the name, a surname that the look-up carries over joins the name's slot,
// and a look-up of another word is taken back with the name's own flags.
#include <string>

#include "common/fixture_dictionary.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "runtime/channels.h"
#include "stage10_fixture.h"

namespace quorva {
namespace {

// Needs a real look-up, so it serves a small fixture dictionary from memory and opens the entry
// channel on it. The name lists, channels and memory files are shared by the whole process and
// have to be put back afterwards.
class GivenNameTest : public Stage10Test {
  protected:
    void SetUp() override {
        Stage10Test::SetUp();
        // Saved before anything that can fail, because TearDown runs even when the assertion below
        // ends SetUp early.
        saved_female_ = FemaleNames;
        saved_male_ = MaleNames;
        Close_All_Channels();
        Forget_Memory_Files();
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"finnish.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/finnish_source.txt", U"Finnish.db", U"English.wds"));
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        // Has to follow the serving of all four files and the clearing of the index directories,
        // since it loads from them.
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
    void TearDown() override {
        FemaleNames = saved_female_;
        MaleNames = saved_male_;
        Close_All_Channels();
        Forget_Memory_Files();
        Stage10Test::TearDown();
    }

    // The name "Liisa" (or "Kim", in both lists) as the current word.
    void Lay_Name(TextView source, TextView name) {
        Lay(source, 3, Text(U"x| |") + Text(name), U"01");
        // Each name has a blank on both sides, the first and last included, and is in lower case
        // like the headword set below.
        FemaleNames = U" liisa kim ";
        MaleNames = U" matti kim ";
        WordClass = 2;
        Headword = LCase(Text(name));
        NamePossessiveSet = 1;
    }

    Text saved_female_, saved_male_;
};

// The surname is used up from the source, so SourceIndex moves from 3 to 5 while the target stays
// at slot 3.
TEST_F(GivenNameTest, SurnameJoinsTheName) {
    Lay_Name(U"x| |Liisa| |Virtanen| |asuu", U"Liisa");
    Name_Possessive_Pronoun(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(To_Utf8(Target_Slots()), "x| |Liisa Virtanen");
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(To_Utf8(PossessivePronoun), "her");
}

// "Kissa" is capitalised but is an ordinary word. The rule still completes the name, yet
// SourceIndex returns to 3 so that "Kissa" is translated in its own turn.
TEST_F(GivenNameTest, AnotherWordIsTakenBackAndTheNameKeepsItsClass) {
    Lay_Name(U"x| |Liisa| |Kissa| |asuu", U"Liisa");
    Name_Possessive_Pronoun(RuleFired);
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(T(0)), "Liisa");
    EXPECT_EQ(SourceIndex, 3);
    EXPECT_EQ(WordClass, 2);
    EXPECT_EQ(LookupFound, 0);
}

TEST_F(GivenNameTest, NothingIsLookedUpBeforeACommaOrALowerCaseWord) {
    for (const TextView source : {TextView(U"x| |Liisa|, |Virtanen"), TextView(U"x| |Liisa| |virtanen")}) {
        SCOPED_TRACE(To_Utf8(source));
        Fresh_State();
        Lay_Name(source, U"Liisa");
        // A marker value: finding it unchanged shows that the rule stopped before choosing a
        // pronoun.
        PossessivePronoun = U"its";
        Name_Possessive_Pronoun(RuleFired);
        EXPECT_EQ(RuleFired, 0);
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(To_Utf8(PossessivePronoun), "its");
    }
}

// "kim" is in both lists, so this fixes which one wins.
TEST_F(GivenNameTest, ANameInBothListsGivesHis) {
    Lay_Name(U"x| |Kim| |Virtanen", U"Kim");
    Name_Possessive_Pronoun(RuleFired);
    EXPECT_EQ(To_Utf8(PossessivePronoun), "his");
}

}  // namespace
}  // namespace quorva
