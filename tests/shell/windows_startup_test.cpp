// The main window's start-up, later activations, the UI-language switch, the
// layout pass and the quit question.
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/folders.h"
#include "windows_fixture.h"

namespace quorva {
namespace {

struct NoticeSeen {
    bool left = false;
    bool right = false;
    bool rights_notices = false;
};
NoticeSeen g_seen;

// Records what the loading notice showed while the dictionaries loaded.
void Watch_Notice() {
    if (Len(FinnishIndexDir) == 0) return;
    if (Form1.Text2[0].Visible && Form1.Text2[0].Text == U"TIETOKANNAN LATAAMINEN") g_seen.left = true;
    if (Form1.Text2[1].Visible && Form1.Text2[1].Text == U"TIETOKANNAN LATAAMINEN") g_seen.right = true;
    if (Form1.Text2[2].Visible || Form1.Text2[3].Visible) g_seen.rights_notices = true;
}

std::vector<Text> Main_Window_Captions() {
    std::vector<Text> captions;
    for (auto& label : Form1.Label1)
        captions.push_back(label.Caption);
    for (auto& label : Form1.Label3)
        captions.push_back(label.Caption);
    for (auto* menus : {&Form1.Menu_Title, &Form1.Menu_1, &Form1.Menu_2, &Form1.Menu_6})
        for (auto& menu : *menus)
            captions.push_back(menu.Caption);
    captions.push_back(Form1.Combo1.ToolTipText);
    return captions;
}

using MainWindowStartUp = WindowsTest;

TEST_F(MainWindowStartUp, ShowsTheLoadingNoticeThenAFinnishWindowReadyToTranslate) {
    g_seen = {};
    Restore_Design();
    FinnishIndexDir.clear();
    Set_Yield_Handler(Watch_Notice);
    Start_Main_Window();
    Set_Yield_Handler(nullptr);

    EXPECT_TRUE(g_seen.left && g_seen.right && g_seen.rights_notices);
    for (auto& notice : Form1.Text2)
        EXPECT_FALSE(notice.Visible) << notice.Index;
    EXPECT_NE(FinnishIndexDir, U"");
    EXPECT_EQ(Form1.Text1[0].Text, kPlaceholder);
    EXPECT_TRUE(Form1.Text1[0].FontItalic);

    // Finnish UI, Finnish to English, captions of the Finnish block.
    EXPECT_TRUE(Form1.Label8[0].Visible && Form1.Image4[0].Visible);
    EXPECT_FALSE(Form1.Label8[1].Visible || Form1.Image4[1].Visible);
    EXPECT_FALSE(English_Ui());
    EXPECT_EQ(Direction, U"Quorva_SE");
    EXPECT_FALSE(Form1.Menu_6[1].Checked);
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
    EXPECT_EQ(Form1.Label1[4].Caption, U"FI439");
    EXPECT_EQ(Form1.Label1[6].Caption, U"fi438");
    EXPECT_EQ(Form1.Menu_Title[4].Caption, U"&fi24");
    EXPECT_EQ(Form1.Menu_6[1].Caption, U"Englanti > Suomi");
    // The window at screen size less 500 twips, laid out, pointer reset.
    EXPECT_EQ(Form1.Width, Screen_Width() - 500);
    EXPECT_EQ(Form1.Height, Screen_Height() - 500);
    EXPECT_FALSE(Form1.Label1[1].Visible || Form1.Label1[2].Visible || Form1.Label1[7].Visible);
    EXPECT_EQ(Form1.MousePointer, vbDefault);
    EXPECT_EQ(Form1.Caption,
              Space(std::lround(Form1.Width / 105.0)) + Mid(Form1.Caption, InStr(Form1.Caption, U"(")));
    EXPECT_TRUE(Ends_With(Form1.Caption, U")"));
    EXPECT_TRUE(Contains(Form1.Caption, U"(Quorva"));
    EXPECT_TRUE(Form1.Text1[0].Has_Focus());
    EXPECT_EQ(ActiveBox, 0);
    // Start-up leaves no file open.
    EXPECT_FALSE(Is_Channel_Open(1) || Is_Channel_Open(2) || Is_Channel_Open(kEntryChannel));
}

TEST_F(MainWindowStartUp, LaterActivationsOnlyCloseFilesAndResetThePointer) {
    Form1.Text1[0].Text = U"kirjoitettu";
    Text loaded_index = FinnishIndexDir;
    Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    Form1.MousePointer = vbHourglass;
    Form3.Show();  // the activation moves to the help window and back
    Form1.Text1[0].SetFocus();
    EXPECT_EQ(ActivateCount, 2);
    EXPECT_EQ(Form1.Text1[0].Text, U"kirjoitettu");
    EXPECT_EQ(FinnishIndexDir, loaded_index);
    EXPECT_FALSE(Is_Channel_Open(kEntryChannel));
    EXPECT_EQ(Form1.MousePointer, vbDefault);

    // A file that running work holds stays open.
    Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    {
        ChannelHold held(kEntryChannel);
        Form3.Show();
        Form1.Text1[0].SetFocus();
        EXPECT_TRUE(Is_Channel_Open(kEntryChannel));
    }
    Form3.Hide();
}

TEST_F(MainWindowStartUp, SwitchingTheUiLanguageAndBackGivesTheStartUpCaptions) {
    const std::vector<Text> at_start = Main_Window_Captions();
    Form1.Label8[0].Fire_Click();  // "In English"
    EXPECT_TRUE(English_Ui());
    EXPECT_TRUE(Form1.Label8[1].Visible && Form1.Image4[1].Visible);
    EXPECT_FALSE(Form1.Label8[0].Visible || Form1.Image4[0].Visible);
    EXPECT_EQ(Form1.Label1[4].Caption, U"EN439");
    EXPECT_EQ(Form1.Menu_6[2].Caption, U"Finnish > English");
    // The switch leaves the direction alone.
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
    EXPECT_FALSE(Form1.Menu_6[1].Checked);

    Form1.Image4[1].Fire_Click();  // the flag beside "Suomeksi"
    EXPECT_FALSE(English_Ui());
    EXPECT_EQ(Main_Window_Captions(), at_start);
}

TEST_F(MainWindowStartUp, LayoutPassPlacesTheRowAndPanesByTheWindowSize) {
    struct Case {
        long width, height;
    };
    for (Case c : {Case{24000, 15000}, Case{12345, 9000}}) {
        Form1.Label1[2].Visible = true;
        Form1.Move(1, 1, c.width, c.height);
        const long M = c.width / 2, S = c.width / 9 - 30;
        EXPECT_EQ(Form1.Text1[0].Width, M - 380);
        EXPECT_EQ(Form1.Text1[0].Height, c.height - 4500);
        EXPECT_EQ(Form1.Text1[1].Left, M + 100);
        EXPECT_EQ(Form1.Text1[1].Height, Form1.Text1[0].Height);
        EXPECT_EQ(Form1.Combo1.Top, c.height - 1320);
        EXPECT_FALSE(Form1.Label1[2].Visible);
        for (long k : {0L, 3L, 4L, 8L}) {
            EXPECT_EQ(Form1.Label1[k].Left, 80 + k * S) << k;
            EXPECT_EQ(Form1.Label1[k].Top, 2660);
        }
        EXPECT_EQ(Form1.Label1[6].Left, c.width - 2300);
        EXPECT_EQ(Form1.Label1[6].Top, 440);
        long blanks = InStr(Form1.Caption, U"(") - 1;
        EXPECT_EQ(blanks, std::lround(c.width / 105.0));
    }
    // A tiny window: sizes that would come out negative are kept.
    long pane_width = Form1.Text1[0].Width;
    Form1.Move(1, 1, 600, 900);
    EXPECT_EQ(Form1.Text1[0].Width, pane_width);
    EXPECT_GE(Form1.Text1[0].Height, 0);
    EXPECT_GE(Form1.Image8.Width, 0);
}

TEST_F(MainWindowStartUp, QuitQuestionIsAskedAndNoKeepsTheProgramRunning) {
    ScopedScriptedUi ui;
    // Enter on the question answers its default button, No: the program
    // goes on (an end would throw here).
    ui.Answers.assign(4, ScriptedUi::PressEnter);
    Set_End_Handler([] { throw std::runtime_error("the program ended"); });
    int cancel = 0;
    Form1.Form_QueryUnload(cancel, vbFormControlMenu);
    EXPECT_EQ(cancel, 1);
    Form1.Menu_1[1].Fire_Click();
    Form1.Combo1.Fire_KeyUp(vbKeyEscape, vbShiftMask | vbCtrlMask);
    Form1.Text1[0].Fire_KeyUp(vbKeyEscape, vbCtrlMask);
    Set_End_Handler(nullptr);
    ASSERT_EQ(ui.Boxes.size(), 4u);
    for (const auto& box : ui.Boxes) {
        EXPECT_EQ(box.Prompt, U"fi70");
        EXPECT_EQ(box.Buttons, vbYesNo + vbQuestion + vbDefaultButton2);
        EXPECT_EQ(box.Title, U"Quorva");
        EXPECT_EQ(box.Answer, vbNo);
    }
}

TEST_F(MainWindowStartUp, MissingMessagesFileStillStartsWithEmptyCaptions) {
    std::filesystem::remove(folder_ / "Quorva.mph");
    Restore_Design();
    FinnishIndexDir.clear();
    WordTablesLoaded = 0;
    Start_Main_Window();
    EXPECT_EQ(Form1.Label1[4].Caption, U"");
    EXPECT_EQ(Form1.Menu_Title[1].Caption, U"&");
    EXPECT_EQ(Form1.Text1[0].Text, kPlaceholder);
    ScopedScriptedUi ui;
    ui.Answers.push_back(vbNo);
    Form1.Exit_Program();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Prompt, U"");
}

// An earlier version's database beside the program while the data folder
// has one of its own: the start adds the pairs that the user's file lacks
// (the user's own pair of a word stays), leaves the old file as it was, and
// says so on standard error and in the window, once.
TEST_F(MainWindowStartUp, TellsWhatTheTakeOverOfAnEarlierDatabaseAdded) {
    namespace fs = std::filesystem;
    const fs::path old_file = folder_ / "Finnish.oma", user = folder_ / "xdg" / "quorva";
    const std::string old_bytes = "\r\ntalo{1}mansion\r\nkissa{1}tiger\r\n";
    fs::create_directories(user);
    std::ofstream(old_file.string(), std::ios::binary) << old_bytes;
    std::ofstream((user / "Finnish.oma").string(), std::ios::binary) << "\r\nkissa{1}lion\r\n";
    // The data folder of this test only, given back however the test ends.
    struct DataFolder {
        std::string saved = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
        explicit DataFolder(const fs::path& folder) { setenv("XDG_DATA_HOME", folder.c_str(), 1); }
        ~DataFolder() {
            if (saved.empty())
                unsetenv("XDG_DATA_HOME");
            else
                setenv("XDG_DATA_HOME", saved.c_str(), 1);
            Set_User_Folder("");
            Take_Over_Notes().clear();
        }
    } data_folder(folder_ / "xdg");
    auto start = [this] {
        // The program starts in the folder of its data files.
        testing::internal::CaptureStderr();
        Set_Up_Folders(folder_.string());
        const std::string err = testing::internal::GetCapturedStderr();
        Restore_Design();
        Start_Main_Window();
        return err;
    };

    ScopedScriptedUi ui;
    const std::string err = start();
    EXPECT_NE(err.find("added 1 word pair of the earlier user database " + old_file.string()),
              std::string::npos)
        << err;
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_TRUE(ui.Boxes[0].Prompt.starts_with(U"fi448\r\n")) << To_Utf8(ui.Boxes[0].Prompt);
    // One pair takes the singular.
    const Text line = U"1 fi" + CStr(long{kMsgTakeOverPairAdded}) + U": " + From_Utf8(old_file.string()) +
                      U" \u2192 " + From_Utf8((user / "Finnish.oma").string());
    EXPECT_NE(ui.Boxes[0].Prompt.find(line), Text::npos) << To_Utf8(ui.Boxes[0].Prompt);
    EXPECT_EQ(File_Bytes("xdg/quorva/Finnish.oma"), "\r\nkissa{1}lion\r\ntalo{1}mansion\r\n");
    EXPECT_EQ(File_Bytes("Finnish.oma"), old_bytes);
    Form1.Text1[0].Text = U"Talo. Kissa.";
    Form1.Translate_Now();
    const Text out = LCase(Form1.Text1[1].Text);
    EXPECT_NE(out.find(U"mansion"), Text::npos) << To_Utf8(out);
    EXPECT_NE(out.find(U"lion"), Text::npos) << To_Utf8(out);

    // Once: the next start adds nothing and tells nothing.
    EXPECT_EQ(start(), "");
    EXPECT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(File_Bytes("xdg/quorva/Finnish.oma"), "\r\nkissa{1}lion\r\ntalo{1}mansion\r\n");
}

}  // namespace
}  // namespace quorva
