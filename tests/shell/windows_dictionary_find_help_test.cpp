// The dictionary window's listing over the fixture dictionary, the
// find-and-replace window and the help window.
#include "windows_fixture.h"

namespace quorva {
namespace {

using DictionaryWindowTest = WindowsTest;

void Look_Up(const Text& word) {
    Form13.Text1.Text = word;
    Form13.Text1.Fire_KeyUp(vbKeyReturn, 0);
}

TEST_F(DictionaryWindowTest, ListsEveryLineOfTheHeadwordExactOneFirstWithItsSynonyms) {
    Direction = U"QUORVA_SE";
    Form13.Text1.Text = U"kissa";
    Form1.Label1[3].Fire_Click();  // the activation looks the word up
    ASSERT_TRUE(Form13.Visible);
    // "kissa ym" has a first group of class 4 and is left out; "kissankello"
    // only begins with the same letters.
    EXPECT_EQ(Form13.Text3.Text,
              U" kissa (n) cat, pussycat (v) puss\r\n kissa ja koira (n) cats and dogs\r\n");
    EXPECT_EQ(Form13.Text2.Text, U"cat (feline, true cat; antonym: dog)");
    EXPECT_EQ(SingleWordMode, 0);
    EXPECT_TRUE(Form13.Image1[1].Visible && Form13.Image8[0].Visible);

    // Articles between words go; a line that only the user database holds
    // would end the look-up with nothing shown.
    Look_Up(U"iso");
    EXPECT_EQ(Form13.Text3.Text, U" iso (a) big\r\n");
    EXPECT_EQ(Form13.Text2.Text, U"");

    // The other direction, from the window's own direction pictures: the
    // synonyms follow the English headword. The main window's menu stays.
    Form13.Image1[1].Fire_Click();
    EXPECT_EQ(Direction, U"QUORVA_ES");
    EXPECT_TRUE(Form13.Image1[0].Visible && Form13.Image8[1].Visible);
    EXPECT_FALSE(Form13.Image1[1].Visible || Form13.Image8[0].Visible);
    Look_Up(U"Cat");
    EXPECT_EQ(Form13.Text3.Text, U" cat (n) kissa\r\n");
    EXPECT_EQ(Form13.Text2.Text, U"cat (feline, true cat; antonym: dog)");
    EXPECT_EQ(Direction, U"QUORVA_ES");
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
    Form13.Image8[1].Fire_Click();
    EXPECT_EQ(Direction, U"QUORVA_SE");

    // The arrow between the flags turns the direction round, both ways.
    Form13.Image9[1].Fire_Click();
    EXPECT_EQ(Direction, U"QUORVA_ES");
    EXPECT_TRUE(Form13.Image1[0].Visible && Form13.Image8[1].Visible);
    Form13.Image9[1].Fire_Click();
    EXPECT_EQ(Direction, U"QUORVA_SE");
    EXPECT_TRUE(Form13.Image1[1].Visible && Form13.Image8[0].Visible);
}

TEST_F(DictionaryWindowTest, ALookUpThatEndsEarlyShowsNothingOfTheWordBefore) {
    Direction = U"QUORVA_SE";
    Form13.Show();
    Look_Up(U"kissa");
    ASSERT_NE(Form13.Text2.Text, U"");
    // A word the dictionary does not hold, whether the look-up finds nothing
    // at all or only copies it through as an unknown word or a name, says so.
    for (const Text word : {U"xq", U"grobblefrobnitz", U"Zyxwvu"}) {
        Look_Up(word);
        EXPECT_EQ(Form13.Text3.Text, U"fi" + CStr(long{kMsgWordNotFound})) << To_Utf8(word);
        EXPECT_EQ(Form13.Text2.Text, U"");
    }
    // A blank search box changes nothing.
    Look_Up(U"kissa");
    Look_Up(U"   ");
    EXPECT_NE(Form13.Text3.Text, U"");
}

TEST_F(DictionaryWindowTest, LookUpLeavesTheUnknownWordListsAndTheMenuAlone) {
    Form1.Combo1.AddItem(U"kummitus");
    Form1.Combo1.ListIndex(0);
    Form2.Combo2.AddItem(U"hirvi\u00f6");
    Form1.Menu_6[1].Fire_Click();  // English to Finnish
    Direction = U"QUORVA_ES";
    Form13.Show();
    Look_Up(U"grobble");  // unknown: the driver copies it for a Finnish target
    // The window's own direction holds, whatever the Source menu says.
    Form13.Image8[1].Fire_Click();
    Look_Up(U"kissat");
    EXPECT_EQ(Direction, U"QUORVA_SE");
    Look_Up(U"kissa");
    EXPECT_EQ(Form13.Text2.Text, U"cat (feline, true cat; antonym: dog)");
    EXPECT_EQ(Direction, U"QUORVA_SE");
    EXPECT_TRUE(Form1.Menu_6[1].Checked);
    ASSERT_EQ(Form1.Combo1.ListCount(), 1);
    EXPECT_EQ(Form1.Combo1.List(0), U"kummitus");
    EXPECT_EQ(Form1.Combo1.ListIndex(), 0);
    ASSERT_EQ(Form2.Combo2.ListCount(), 1);
    // Esc hides the window and gives the focus to the left pane.
    Form13.Text1.Fire_KeyUp(vbKeyEscape, 0);
    EXPECT_FALSE(Form13.Visible);
    EXPECT_TRUE(Form1.Text1[0].Has_Focus());
}

TEST_F(DictionaryWindowTest, FormatsOneIndexLineWithEntriesAndClassTags) {
    Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    struct Case {
        Text line, display;
    };
    const Case cases[] = {
        {U"talo;6,B:115:3", U" talo (n) cat,pussycat (v) puss"},
        {U"x;6:4", U" x (-) cat"},
        {U"x;6:134:4", U" x (n) cat,house"},
        {U"x;6:134:81:5", U" x (n) cat,house (a) big"},
        {U"x;6:2", U" x (n) cat"},
        {U"x;ZZ:1", U" x (n) "},    // a position that is not hexadecimal reads nothing
        {U"x;FFFF:1", U" x (n) "},  // nor one past the end of the file
        {U"x;", U" x"},
    };
    for (const Case& c : cases) {
        Text line = c.line, display;
        Form13.Get_DicWord(line, display);
        EXPECT_EQ(display, c.display) << To_Utf8(c.line);
    }
}

using FindWindowTest = WindowsTest;

TEST_F(FindWindowTest, FindNextSelectsEachOccurrenceInTheActivePane) {
    struct Case {
        Text pane, find;
        std::vector<long> hits;  // SelStart after each Find next, -1 nothing found
    };
    const Case cases[] = {
        {U"abcabc", U"abc", {0, 3, -1, -1}},
        {U"aaa", U"aa", {0, 1, -1}},
        {U"ABCabc", U"abc", {3, -1}},
        {U"xy", U"", {0, 1, -1}},
    };
    for (const Case& c : cases) {
        Form1.Text1[1].Text = c.pane;
        Form1.Text1[1].SetFocus();
        Form1.Text1[1].SelStart = 0;
        Form1.Text1[1].SelLength = 0;
        Form4.Show();
        Form4.Text1[0].Text = c.find;
        long previous = 0;
        for (long expected : c.hits) {
            Form4.Text1[0].Fire_KeyUp(vbKeyReturn, 0);
            long selection = expected >= 0 ? expected : previous;
            EXPECT_EQ(Form1.Text1[1].SelStart, selection) << To_Utf8(c.pane) << "/" << To_Utf8(c.find);
            if (expected >= 0) {
                EXPECT_EQ(Form1.Text1[1].SelLength, Len(c.find));
            }
            previous = selection;
        }
        Form4.Hide();
    }
    // A changed find text starts again at the top.
    Form1.Text1[1].Text = U"abcabc";
    Form4.Text1[0].Text = U"bc";
    Form4.Command1[0].Fire_Click();
    EXPECT_EQ(Form1.Text1[1].SelStart, 1);
}

TEST_F(FindWindowTest, ReplaceChangesTheFirstOccurrenceAndReplaceAllEveryOne) {
    struct Case {
        int command;
        Text pane, find, with, result;
    };
    const Case cases[] = {
        {1, U"abcabc", U"abc", U"x", U"xabc"}, {2, U"abcabc", U"abc", U"x", U"xx"},
        {2, U"aa", U"a", U"aa", U"aaaa"},      {1, U"ABCabc", U"abc", U"x", U"ABCx"},
        {1, U"abc", U"", U"x", U"abc"},        {2, U"abc", U"", U"x", U"abc"},
    };
    Form1.Text1[0].SetFocus();
    for (const Case& c : cases) {
        Form1.Text1[0].Text = c.pane;
        Form4.Text1[0].Text = c.find;
        Form4.Text1[1].Text = c.with;
        Form4.Command1_Click(c.command);
        EXPECT_EQ(Form1.Text1[0].Text, c.result) << c.command << " " << To_Utf8(c.pane);
    }
    // Replace works from the start of the text, not from the selected hit.
    Form1.Text1[0].Text = U"abcabc";
    Form4.Text1[0].Text = U"abc";
    Form4.Command1_Click(0);
    Form4.Command1_Click(0);
    ASSERT_EQ(Form1.Text1[0].SelStart, 3);
    Form4.Text1[1].Text = U"x";
    Form4.Command1_Click(1);
    EXPECT_EQ(Form1.Text1[0].Text, U"xabc");
    EXPECT_EQ(Form1.Text1[0].SelStart, 0);
}

TEST_F(FindWindowTest, ActivationPlacesTheWindowOverTheOtherPaneWithCaptions) {
    Form1.Text1[0].SetFocus();
    Form4.Text1[0].Text = U"haku";
    Form4.Show();
    EXPECT_EQ(Form4.Top, Form1.Text1[1].Top + 1000);
    EXPECT_EQ(Form4.Left, Form1.Text1[1].Left + 700);
    EXPECT_EQ(Form4.Command1[2].Caption, U"fi125");
    EXPECT_TRUE(Form4.Text1[0].Has_Focus());
    EXPECT_EQ(Form4.Text1[0].SelLength, 4);
    Form4.Command1[1].Fire_KeyUp(vbKeyEscape, 0);
    EXPECT_FALSE(Form4.Visible);

    Form1.Text1[1].SetFocus();
    Form1.Label8[0].Fire_Click();  // English UI
    Form4.Show();
    EXPECT_EQ(Form4.Left, Form1.Text1[0].Left + 700);
    EXPECT_EQ(Form4.Command1[0].Caption, U"en123");
}

// The first click into the Replace box of a window that is not active: the
// activation that follows leaves the caret in the box clicked. Shown by the
// program, the window starts in the Find box as before.
TEST_F(FindWindowTest, AClickThatActivatesTheWindowLeavesTheCaretInTheBoxClicked) {
    Form1.Text1[0].Text = U"abc";
    Form4.Text1[0].Text = U"haku";
    Form1.Text1[0].Fire_KeyDown(vbKeyF, vbCtrlMask);
    Form1.Text1[0].Fire_KeyUp(vbKeyF, vbCtrlMask);
    ASSERT_TRUE(Form4.Visible);
    EXPECT_TRUE(Form4.Text1[0].Has_Focus());
    Form1.Text1[0].SetFocus();
    ASSERT_EQ(Active_Form(), &Form1);

    // The window system reports the press, then the activation.
    Form4.Text1[1].Fire_MouseDown(vbLeftButton, 0, 30, 30);
    Set_Focus(&Form4.Text1[1]);
    Form_Activated(Form4);
    EXPECT_TRUE(Form4.Text1[1].Has_Focus());

    // A press in the active window leaves the next activation as it was.
    Form4.Text1[1].Fire_MouseDown(vbLeftButton, 0, 30, 30);
    Form1.Text1[0].SetFocus();
    Form4.Hide();
    Form4.Show();
    EXPECT_TRUE(Form4.Text1[0].Has_Focus());
    EXPECT_EQ(Form4.Text1[0].SelLength, 4);
}

TEST_F(FindWindowTest, EscClosesTheHelpWindowAndGivesTheFocusToTheLeftPane) {
    Form1.Text1[1].SetFocus();
    Form1.Label1[6].Fire_Click();
    ASSERT_TRUE(Form3.Visible);
    Form3.Text1.Fire_KeyUp(vbKeyReturn, 0);
    EXPECT_TRUE(Form3.Visible);
    Form3.Text1.Fire_KeyUp(vbKeyEscape, 0);
    EXPECT_FALSE(Form3.Visible);
    EXPECT_TRUE(Form1.Text1[0].Has_Focus());
}

TEST_F(FindWindowTest, HelpWindowShowsTheHelpOfTheUiLanguage) {
    Form1.Label1[6].Fire_Click();
    EXPECT_EQ(Form3.Text1.Text, U"ohjerivi\r\n");
    Form3.Text1.Text = U"typed";
    Form1.Label1[6].Fire_Click();
    Form1.Label8[0].Fire_Click();
    Form1.Label1[6].Fire_Click();
    EXPECT_EQ(Form3.Text1.Text, U"help line\r\n");
    // The titles and labels of the help and find windows follow the
    // interface language too.
    EXPECT_EQ(Form3.Caption, U"en438");
    EXPECT_EQ(Form4.Caption, U"en" + CStr(long{kMsgFindWindowTitle}));
    EXPECT_EQ(Form4.Label1[1].Caption, U"en" + CStr(long{kMsgReplaceLabel}));
    Form1.Label8[1].Fire_Click();
    EXPECT_EQ(Form3.Caption, U"fi438");
    EXPECT_EQ(Form4.Caption, U"fi" + CStr(long{kMsgFindWindowTitle}));
    EXPECT_EQ(Form4.Label1[0].Caption, U"fi" + CStr(long{kMsgFindLabel}));
}

}  // namespace
}  // namespace quorva
