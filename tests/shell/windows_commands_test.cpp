// The main window's commands: Translate, the direction swap, the keys, the
// Edit menu and the mouse in the panes.
#include <algorithm>
#include <functional>

#include "driver/translate.h"
#include "windows_fixture.h"

namespace quorva {
namespace {

using MainWindowCommands = WindowsTest;

bool English_Flag_Above() {
    return Form1.Image1[0].Top < Form1.Image1[1].Top;
}

// Flags, names, Source menu and Direction all say the same direction.
void Expect_Direction_In_Step(bool english_to_finnish) {
    EXPECT_EQ(English_Flag_Above(), english_to_finnish);
    EXPECT_EQ(Form1.Menu_6[1].Checked, english_to_finnish);
    EXPECT_EQ(Form1.Menu_6[2].Checked, !english_to_finnish);
    EXPECT_EQ(Mid(Direction, 8, 2), english_to_finnish ? U"ES" : U"SE");
    EXPECT_EQ(Form1.Label3[1].Left, Form1.Image1[0].Left + 400);
    EXPECT_EQ(Form1.Label3[1].Top, Form1.Image1[0].Top);
    EXPECT_EQ(Form1.Label3[0].Left, Form1.Image1[1].Left + 400);
    EXPECT_EQ(Form1.Label3[0].Top, Form1.Image1[1].Top);
}

TEST_F(MainWindowCommands, EveryDirectionSwapKeepsFlagsMenuAndDirectionInStep) {
    const std::function<void()> swaps[] = {
        [] { Form1.Image1[0].Fire_Click(); },
        [] { Form1.Image1[1].Fire_Click(); },
        [] { Form1.Label3[0].Fire_Click(); },
        [] { Form1.Label3[1].Fire_Click(); },
        [] { Form1.Menu_6[1].Fire_Click(); },
        [] { Form1.Menu_6[2].Fire_Click(); },  // also the item that has the mark
        [] { Form1.Text1[1].Fire_KeyUp(vbKeyK, vbCtrlMask); },
    };
    Expect_Direction_In_Step(false);
    const long english_top = Form1.Image1[0].Top, english_left = Form1.Image1[0].Left;
    for (const auto& swap : swaps) {
        swap();
        Expect_Direction_In_Step(true);
        swap();
        Expect_Direction_In_Step(false);
        EXPECT_EQ(Form1.Image1[0].Top, english_top);
        EXPECT_EQ(Form1.Image1[0].Left, english_left);
    }
    // The swap overwrites characters 8 and 9 only.
    EXPECT_EQ(Direction, U"Quorva_SE");
    // Ctrl+K with Shift held is no command.
    Form1.Text1[0].Fire_KeyUp(vbKeyK, vbCtrlMask | vbShiftMask);
    Expect_Direction_In_Step(false);
}

TEST_F(MainWindowCommands, TranslateRefusesWhenBothPanesHoldTextAndIgnoresBlankPanes) {
    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"iso talo";
    Form1.Text1[1].Text = U"\r\n";  // a line break counts as text
    Form1.Label1[4].Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Prompt, U"fi71");
    EXPECT_EQ(ui.Boxes[0].Buttons, vbOKOnly + vbInformation);
    EXPECT_EQ(Form1.Text1[0].Text, U"iso talo");
    EXPECT_EQ(Form1.Text1[1].Text, U"\r\n");

    Form1.Text1[0].Text = U"   ";
    Form1.Text1[1].Text = U" ";
    Form1.Translate_Now();
    EXPECT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(Form1.Text1[0].Text, U"   ");
    EXPECT_EQ(Form1.Text1[1].Text, U" ");
}

TEST_F(MainWindowCommands, TranslateCleansTheSourcePaneAndFillsTheOtherOne) {
    ScopedScriptedUi ui;
    // Blanks alone do not make a source: the right pane is the source and the
    // translation replaces the blanks on the left.
    Form1.Text1[0].Text = U"  ";
    Form1.Text1[1].Text = U"\u201cIso\u201d   talo (iso),";
    Form1.Text1[0].Fire_KeyUp(vbKeyT, vbCtrlMask);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(Form1.Text1[1].Text, U"\u201cIso\u201d  talo ( iso)");
    EXPECT_EQ(SourceBox, 1);
    EXPECT_EQ(TargetBox, 0);
    EXPECT_TRUE(Contains(LCase(Form1.Text1[0].Text), U"house")) << To_Utf8(Form1.Text1[0].Text);
    EXPECT_EQ(TranslationRunning, 0);
    EXPECT_EQ(LookupMode, 0);
    // The translation leaves the focus in the right pane.
    EXPECT_TRUE(Form1.Text1[1].Has_Focus());
    EXPECT_EQ(ActiveBox, 1);

    // Ctrl+T with Shift as well does nothing.
    Form1.Text1[0].Text.clear();
    Form1.Text1[1].Text = U"talo";
    Form1.Text1[1].Fire_KeyUp(vbKeyT, vbCtrlMask | vbShiftMask);
    EXPECT_EQ(Form1.Text1[0].Text, U"");
}

TEST_F(MainWindowCommands, KeysAndCommandRowClearPanesAndOpenWindows) {
    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"vasen";
    Form1.Text1[1].Text = U"oikea";
    Form1.Label1[8].Fire_Click();
    EXPECT_EQ(Form1.Text1[0].Text, U"vasen");
    EXPECT_EQ(Form1.Text1[1].Text, U"");
    EXPECT_TRUE(Form1.Text1[0].Has_Focus());

    Form1.Text1[1].Text = U"oikea";
    Form1.Text1[1].Fire_KeyUp(vbKeyE, vbCtrlMask);
    EXPECT_EQ(Form1.Text1[0].Text, U"");
    EXPECT_EQ(Form1.Text1[1].Text, U"");
    EXPECT_TRUE(Form1.Text1[0].Has_Focus());

    struct Case {
        int key;
        Form* window;
    };
    for (Case c : {Case{vbKeyF, &Form4}, Case{vbKeyO, &Form2}, Case{vbKeyD, &Form13}}) {
        Form1.Text1[0].Fire_KeyUp(c.key, vbCtrlMask);
        EXPECT_TRUE(c.window->Visible) << c.key;
        EXPECT_EQ(Active_Form(), c.window);
        Form1.Text1[0].Fire_KeyUp(c.key, vbCtrlMask | vbAltMask);  // no command
        c.window->Hide();
        Form1.Text1[0].SetFocus();
    }
    EXPECT_EQ(Form13.Label1.Caption, U"Synonyymit ja antonyymit");

    // The dictionary and help commands show and hide their windows in turn.
    Form1.Label1[3].Fire_Click();
    EXPECT_TRUE(Form13.Visible);
    EXPECT_TRUE(Form13.Image1[1].Visible && Form13.Image8[0].Visible);
    EXPECT_FALSE(Form13.Image1[0].Visible || Form13.Image8[1].Visible);
    Form1.Label1[3].Fire_Click();
    EXPECT_FALSE(Form13.Visible);
    Form1.Label1[6].Fire_Click();
    EXPECT_TRUE(Form3.Visible);
    Form1.Toggle_Help();
    EXPECT_FALSE(Form3.Visible);
    Form1.Toggle_User_Databases();
    EXPECT_TRUE(Form2.Visible);
    Form1.Toggle_User_Databases();
    EXPECT_FALSE(Form2.Visible);
    EXPECT_TRUE(ui.Boxes.empty());
}

// A letter command acts on the key's release, judged by the modifiers held
// when the key was pressed: Ctrl let go just before the letter still counts.
TEST_F(MainWindowCommands, ALetterCommandTakesTheModifiersHeldAtItsPress) {
    ScopedScriptedUi ui;
    struct Case {
        int down;  // the modifier state at the press, -1 for no press seen
        int up;    // the state at the release
        bool translates;
    };
    const Case cases[] = {
        {vbCtrlMask, 0, true},  {vbCtrlMask, vbCtrlMask, true},
        {0, vbCtrlMask, false}, {vbCtrlMask | vbShiftMask, vbCtrlMask, false},
        {-1, vbCtrlMask, true},  // a release alone keeps its own state
        {-1, 0, false},
    };
    for (const Case& c : cases) {
        Form1.Text1[0].Text = U"iso talo";
        Form1.Text1[1].Text.clear();
        if (c.down >= 0) Form1.Text1[0].Fire_KeyDown(vbKeyT, c.down);
        Form1.Text1[0].Fire_KeyUp(vbKeyT, c.up);
        EXPECT_EQ(!Form1.Text1[1].Text.empty(), c.translates) << c.down << " " << c.up;
    }
    EXPECT_TRUE(ui.Boxes.empty());
}

namespace {
// Answers Yes to the interrupt question as soon as the third sentence of the
// command has been translated.
void Stop_After_Three_Sentences() {
    if (SentencesTranslated >= 3 && TranslationRunning > 0) InterruptRequest = 1;
}
}  // namespace

// A stopped translation shows only what was translated, in one run or in
// pieces, and says after which sentence it stopped; the source pane stays.
TEST_F(MainWindowCommands, AStoppedTranslationShowsOnlyWhatWasTranslated) {
    const size_t piece_characters = LargePieceCharacters;
    for (size_t piece : {piece_characters, size_t{40}}) {
        SCOPED_TRACE(piece);
        LargePieceCharacters = piece;
        ScopedScriptedUi ui;
        Text source;
        for (int i = 0; i < 8; ++i)
            source += U"Kissa on iso.\r\nTalo on iso.\r\n";
        Form1.Text1[0].Text = source;
        Form1.Text1[1].Text.clear();
        Set_Yield_Handler(Stop_After_Three_Sentences);
        Form1.Text1[0].Fire_KeyUp(vbKeyT, vbCtrlMask);
        Set_Yield_Handler(nullptr);
        const Text& shown = Form1.Text1[1].Text;
        // Three sentences: cat, house, cat; nothing of the source follows.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), U'\n'), 2) << To_Utf8(shown);
        EXPECT_FALSE(Contains(shown, U"Talo") || Contains(shown, U"Kissa") || Contains(shown, U" on "))
            << To_Utf8(shown);
        EXPECT_TRUE(Contains(LCase(shown), U"cat")) << To_Utf8(shown);
        EXPECT_TRUE(Contains(LCase(shown), U"house")) << To_Utf8(shown);
        EXPECT_EQ(SentencesTranslated, 3);
        EXPECT_TRUE(TranslationStopped);
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes.back().Prompt, U"fi" + CStr(long{kMsgTranslationStopped}));
        EXPECT_EQ(Form1.Text1[0].Text, source);
        EXPECT_EQ(TranslationRunning, 0);
    }
    LargePieceCharacters = piece_characters;

    // A translation that runs to its end says nothing of a stop.
    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"Kissa on iso. Talo on iso.";
    Form1.Text1[1].Text.clear();
    InterruptRequest = 0;
    Form1.Text1[0].Fire_KeyUp(vbKeyT, vbCtrlMask);
    EXPECT_FALSE(TranslationStopped);
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(Contains(LCase(Form1.Text1[1].Text), U"house")) << To_Utf8(Form1.Text1[1].Text);
}

TEST_F(MainWindowCommands, EscAsksToInterruptOnlyWhileATranslationRuns) {
    ScopedScriptedUi ui;
    ui.Answers = {vbNo, vbYes};
    TranslationRunning = 1;
    Form1.Text1[0].Fire_KeyUp(vbKeyEscape, 0);
    EXPECT_EQ(InterruptRequest, 0);
    Form1.Text1[1].Fire_KeyUp(vbKeyEscape, vbShiftMask);
    EXPECT_EQ(InterruptRequest, 1);
    EXPECT_EQ(TranslationRunning, 0);
    Form1.Text1[0].Fire_KeyUp(vbKeyEscape, 0);
    ASSERT_EQ(ui.Boxes.size(), 3u);
    EXPECT_EQ(ui.Boxes[0].Prompt, U"fi82");
    EXPECT_EQ(ui.Boxes[1].Prompt, U"fi82");
    EXPECT_EQ(ui.Boxes[2].Prompt, U"fi70");
    EXPECT_EQ(ui.Boxes[0].Buttons, vbYesNo + vbQuestion);
}

TEST_F(MainWindowCommands, CommandsAreRefusedWhileWorkRuns) {
    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"talo";
    {
        BusyScope busy;
        Form1.Translate_Now();
        Form1.Label3[0].Fire_Click();
        Form1.Clear_Box(0);
    }
    EXPECT_EQ(Form1.Text1[1].Text, U"");
    EXPECT_EQ(Form1.Text1[0].Text, U"talo");
    Expect_Direction_In_Step(false);
    ASSERT_EQ(ui.Boxes.size(), 3u);
    EXPECT_EQ(ui.Boxes[0].Prompt, U"fi446");
}

TEST_F(MainWindowCommands, PlaceholderGivesWayToTheFirstKeyOrPressInEitherPane) {
    ASSERT_EQ(Form1.Text1[0].Text, kPlaceholder);
    Form1.Text1[1].Fire_KeyDown(vbKeyA, 0);
    EXPECT_EQ(Form1.Text1[0].Text, U"");
    EXPECT_FALSE(Form1.Text1[0].FontItalic);

    Form1.Text1[0].Text = kPlaceholder;
    Form1.Text1[1].Fire_MouseDown(vbRightButton, 0, 10, 10);
    EXPECT_EQ(Form1.Text1[0].Text, U"");
    EXPECT_EQ(ActiveBox, 1);
    Form1.Text1[0].Text = U"oma teksti";
    Form1.Text1[0].Fire_MouseDown(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(Form1.Text1[0].Text, U"oma teksti");
    EXPECT_EQ(ActiveBox, 0);
}

TEST_F(MainWindowCommands, DoubleClickLooksUpTheWordAroundTheCaret) {
    struct Case {
        Text text;
        long caret;
        Text word;
    };
    const Case cases[] = {
        {U"iso talo on", 6, U"talo"},  // inside a word
        {U"iso talo on", 4, U"talo"},  // right after the blank
        {U"iso talo on", 3, U"iso"},   // right after the word
        {U"it's fine", 1, U"it"},      // the apostrophe ends a word
        {U"it's fine", 3, U"s"},
        {U"abc123 x", 2, U"abc"},  // digits end a word
        {U"p\u00e4iv\u00e4 [x]", 2, U"p\u00e4iv\u00e4"},
        {U"a  b", 2, U""},  // between two blanks
        {U"talo", 0, U"talo"},
    };
    ScopedScriptedUi ui;
    for (const Case& c : cases) {
        Form13.Hide();
        Form1.Text1[0].SetFocus();
        Form1.Text1[0].Text = c.text;
        Form1.Text1[0].SelStart = c.caret;
        Form1.Text1[0].Fire_DblClick();
        EXPECT_EQ(ui.Clipboard, c.word) << To_Utf8(c.text) << " " << c.caret;
        EXPECT_EQ(Form13.Text1.Text, c.word);
        EXPECT_TRUE(Form13.Visible);
    }
    EXPECT_EQ(Form13.Label1.Caption, U"Synonyymit ja antonyymit");
}

TEST_F(MainWindowCommands, MouseReleaseInTheTranslationReversesTheLookUpDirection) {
    SourceBox = 0;
    Form1.Text1[1].Fire_MouseUp(vbLeftButton, 0, 5, 5);
    EXPECT_EQ(Direction, U"QUORVA_ES");
    Form1.Text1[0].Fire_MouseUp(vbRightButton, 0, 5, 5);
    EXPECT_EQ(Direction, U"QUORVA_SE");
    // The menu still says Finnish to English, and a translation follows it.
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
}

TEST_F(MainWindowCommands, EditMenuCopiesAndSelectsInTheActivePane) {
    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"vasen ruutu";
    Form1.Text1[1].Text = U"right pane";
    Form1.Text1[1].SetFocus();
    Form1.Text1[1].SelStart = 6;
    Form1.Text1[1].SelLength = 4;
    Form1.Menu_2[2].Fire_Click();
    EXPECT_EQ(ui.Clipboard, U"pane");
    Form1.Menu_2[5].Fire_Click();
    EXPECT_EQ(Form1.Text1[1].SelStart, 0);
    EXPECT_EQ(Form1.Text1[1].SelLength, 10);
    Form1.Text1[0].SetFocus();
    Form1.Text1[0].SelLength = 0;
    Form1.Menu_2[2].Fire_Click();  // nothing selected
    EXPECT_EQ(ui.Clipboard, U"");
}

}  // namespace
}  // namespace quorva
