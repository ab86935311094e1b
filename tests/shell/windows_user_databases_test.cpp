// The user-databases window: taking over the unknown words, and the save
// into "Finnish.oma" and "English.oma".
#include "windows_fixture.h"

namespace quorva {
namespace {

class UserDatabasesWindowTest : public WindowsTest {
  protected:
    void Type_Pair(const Text& word, const Text& translation, int option = 0) {
        Form2.Text1[0].Text = word;
        Form2.Text1[1].Text = translation;
        Form2.Option1[option].Value(true);
    }
};

TEST_F(UserDatabasesWindowTest, SaveWritesBothFilesAndASecondSaveAppends) {
    ScopedScriptedUi ui;
    Form2.Show();
    Type_Pair(U"kissa", U"Cat");
    Form2.Image3.Fire_Click();
    EXPECT_EQ(File_Bytes("Finnish.oma"), "\r\nkissa{1}cat\r\n");
    EXPECT_EQ(File_Bytes("English.oma"), "\r\ncat{1}kissa\r\n");
    EXPECT_EQ(UserDatabaseFile, U"Finnish.oma");
    EXPECT_EQ(Form2.Text1[0].Text, U"");
    EXPECT_EQ(Form2.Text1[1].Text, U"");
    EXPECT_TRUE(Form2.Text1[0].Has_Focus());

    struct Case {
        Text word, translation;
        int option;
        std::string finnish_line, english_line;
    };
    const Case cases[] = {
        {U"iso", U"big", 2, "iso{5}big", "big{5}iso"},
        {U"  juosta ", U"run", 1, "juosta{2}run", "run{2}juosta"},  // a leading blank counts as a capital
        {U"Helsinki", U"Helsinki", 0, "helsinki{2}helsinki", "helsinki{2}helsinki"},
        {U"ja", U"and", 3, "ja{9}and", "and{9}ja"},
        {U"x", U"y", 5, "x{8}y", "y{8}x"},
        // Braces, line breaks and the source word's commas would break the file.
        {U"ta{lo},\r\n", U"house, home}", 0, "talo{1}house, home", "house, home{1}talo"},
        {U"\u00e4iti", U"mother", 0, "\xe4iti{1}mother", "mother{1}\xe4iti"},
    };
    std::string finnish = File_Bytes("Finnish.oma"), english = File_Bytes("English.oma");
    for (const Case& c : cases) {
        Type_Pair(c.word, c.translation, c.option);
        Form2.Image3_Click(0);
        finnish += c.finnish_line + "\r\n";
        english += c.english_line + "\r\n";
        EXPECT_EQ(File_Bytes("Finnish.oma"), finnish) << To_Utf8(c.word);
        EXPECT_EQ(File_Bytes("English.oma"), english) << To_Utf8(c.word);
    }
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(UserDatabasesWindowTest, SaveFollowsTheSourceMenuAndTheCheckBoxes) {
    ScopedScriptedUi ui;
    Form1.Menu_6[1].Fire_Click();  // English to Finnish
    // A release in the translation pane reverses Direction for look-ups only.
    SourceBox = 0;
    Form1.Text1[1].Fire_MouseUp(vbLeftButton, 0, 1, 1);
    ASSERT_EQ(Direction, U"QUORVA_SE");
    Form2.Show();
    EXPECT_EQ(Form2.Check1[0].Caption, Form1.Menu_6[1].Caption);
    EXPECT_EQ(Form2.Check1[1].Caption, Form1.Menu_6[2].Caption);
    EXPECT_TRUE(Form2.Image1[0].Visible && Form2.Image6[1].Visible);
    EXPECT_FALSE(Form2.Image1[1].Visible || Form2.Image6[0].Visible);
    Type_Pair(U"dog", U"koira");
    Form2.Image3.Fire_Click();
    EXPECT_EQ(File_Bytes("English.oma"), "\r\ndog{1}koira\r\n");
    EXPECT_EQ(File_Bytes("Finnish.oma"), "\r\nkoira{1}dog\r\n");

    // Only the ticked boxes get the pair; both files are there all the same.
    std::filesystem::remove(folder_ / "Finnish.oma");
    Form2.Check1[1].Value(vbUnchecked);
    Type_Pair(U"cat", U"kissa");
    Form2.Image3.Fire_Click();
    EXPECT_EQ(File_Bytes("English.oma"), "\r\ndog{1}koira\r\ncat{1}kissa\r\n");
    EXPECT_EQ(File_Bytes("Finnish.oma"), "\r\n");
    Form2.Check1[1].Value(vbChecked);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(UserDatabasesWindowTest, BlankWordsAreNotSavedAndAFailedSaveIsReported) {
    ScopedScriptedUi ui;
    Form2.Show();
    Type_Pair(U"   ", U"cat");
    Form2.Image3.Fire_Click();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_EQ(File_Bytes("Finnish.oma"), "<none>");

    Type_Pair(U"kissa", U" {} ");
    Form2.Image3.Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].Prompt, U"fi445");
    EXPECT_EQ(File_Bytes("Finnish.oma"), "<none>");
    EXPECT_EQ(Form2.Text1[0].Text, U"kissa");

    // A file that cannot be written: the boxes keep the pair.
    std::filesystem::create_directory(folder_ / "English.oma");
    Type_Pair(U"kissa", U"cat");
    Form2.Image3.Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_EQ(ui.Boxes[1].Prompt, U"fi444");
    EXPECT_EQ(Form2.Text1[0].Text, U"kissa");
    EXPECT_EQ(Form2.Text1[1].Text, U"cat");
}

TEST_F(UserDatabasesWindowTest, ActivationTakesOverNewWordsAndKeepsWorkInProgress) {
    Form1.Combo1.AddItem(U"kummitus");
    Form1.Combo1.AddItem(U"hirvi\u00f6");
    Form2.Show();
    EXPECT_EQ(Form2.Height, 3645);
    ASSERT_EQ(Form2.Combo2.ListCount(), 2);
    EXPECT_EQ(Form2.Combo2.List(1), U"hirvi\u00f6");
    EXPECT_EQ(Form2.Combo2.ListIndex(), 0);
    EXPECT_EQ(Form2.Text1[0].Text, U"");
    EXPECT_EQ(Form1.Combo1.ListCount(), 0);
    EXPECT_TRUE(Form2.Option1[0].Value());
    EXPECT_TRUE(Form2.Option1[0].FontBold);
    EXPECT_EQ(Form2.Option1[1].Caption, U"fi78");
    EXPECT_EQ(Form2.Option1[4].Caption, U"#4");

    // Choosing a word fills both boxes; the option chosen is the only bold one.
    Form2.Combo2.ListIndex(1);
    EXPECT_EQ(Form2.Text1[0].Text, U"hirvi\u00f6");
    EXPECT_EQ(Form2.Text1[1].Text, U"hirvi\u00f6");
    Form2.Text1[1].Text = U"mon";
    Form2.Option1[5].Value(true);
    Form2.Option1[1].Value(true);
    for (auto& option : Form2.Option1)
        EXPECT_EQ(option.FontBold, option.Index == 1) << option.Index;

    // To the main window and back, nothing new: the work stays.
    Form1.Text1[0].SetFocus();
    Form2.Show();
    EXPECT_EQ(Form2.Combo2.ListCount(), 2);
    EXPECT_EQ(Form2.Text1[0].Text, U"hirvi\u00f6");
    EXPECT_EQ(Form2.Text1[1].Text, U"mon");
    EXPECT_TRUE(Form2.Option1[1].Value());

    // Coming back from another application is no activation: the window
    // system reports the window active again, and nothing is rebuilt.
    Form1.Combo1.AddItem(U"uusi");
    Form_Activated(Form2);
    EXPECT_EQ(Form2.Combo2.ListCount(), 2);
    EXPECT_EQ(Form2.Text1[1].Text, U"mon");
    Form1.Combo1.Clear();

    // A new translation's words replace the list and the boxes.
    Form1.Combo1.AddItem(U"uusi");
    Form1.Text1[0].SetFocus();
    Form2.Show();
    ASSERT_EQ(Form2.Combo2.ListCount(), 1);
    EXPECT_EQ(Form2.Combo2.List(0), U"uusi");
    EXPECT_EQ(Form2.Text1[1].Text, U"");
    EXPECT_TRUE(Form2.Option1[0].Value());

    // Esc hides the window and gives the focus back to the active pane.
    ActiveBox = 1;
    Form2.Text1[1].Fire_KeyUp(vbKeyEscape, 0);
    EXPECT_FALSE(Form2.Visible);
    EXPECT_TRUE(Form1.Text1[1].Has_Focus());
}

TEST_F(UserDatabasesWindowTest, ASaveThatFailsPartWayLeavesBothFilesAsTheyWere) {
    ScopedScriptedUi ui;
    Form2.Show();
    Type_Pair(U"kissa", U"tiger");
    Form2.Image3.Fire_Click();
    const std::string finnish = File_Bytes("Finnish.oma"), english = File_Bytes("English.oma");

    // The disk fills after a few bytes of the first file, then in the second.
    for (long budget : {3L, 14L}) {
        Fail_Writes_After(budget);
        Type_Pair(U"koira", U"wolf");
        Form2.Image3.Fire_Click();
        Fail_Writes_After(-1);
        ASSERT_FALSE(ui.Boxes.empty()) << budget;
        EXPECT_EQ(ui.Boxes.back().Prompt, U"fi444");
        EXPECT_EQ(File_Bytes("Finnish.oma"), finnish) << budget;
        EXPECT_EQ(File_Bytes("English.oma"), english) << budget;
    }
    // The next save stands on a line of its own and is found.
    Form2.Image3.Fire_Click();
    EXPECT_EQ(File_Bytes("Finnish.oma"), finnish + "koira{1}wolf\r\n");
    EXPECT_EQ(File_Bytes("English.oma"), english + "wolf{1}koira\r\n");
    Form2.Hide();
    Form1.Text1[0].Text = U"Koira.";
    Form1.Translate_Now();
    EXPECT_NE(LCase(Form1.Text1[1].Text).find(U"wolf"), Text::npos) << To_Utf8(Form1.Text1[1].Text);
}

TEST_F(UserDatabasesWindowTest, AUserDatabaseIsReadWhateverItsLineEnds) {
    ScopedScriptedUi ui;
    const std::string files[] = {
        "\nkissa{1}tiger\nlintu{1}eagle\nkoira{1}wolf\n",  // LF
        "\rkissa{1}tiger\rlintu{1}eagle\rkoira{1}wolf",    // CR, no last break
        "kissa{1}tiger\r\nlintu{1}eagle\r\nkoira{1}wolf",  // CR LF, no first break
        // Malformed lines and an empty translation are skipped, never copied out.
        "\r\nkissa\r\n{1}x\r\nkissa{1}\r\nkissa{x}y\r\nkissa{1}tiger\r\n",
    };
    for (const std::string& bytes : files) {
        std::ofstream((folder_ / "Finnish.oma").string(), std::ios::binary) << bytes;
        Form1.Text1[0].Text = U"Kissa.";
        Form1.Text1[1].Text.clear();
        Form1.Translate_Now();
        const Text& out = Form1.Text1[1].Text;
        EXPECT_NE(out.find(U"iger"), Text::npos) << bytes << " gave " << To_Utf8(out);
        EXPECT_EQ(out.find_first_of(U"{}"), Text::npos) << bytes << " gave " << To_Utf8(out);
        EXPECT_EQ(out.find(U"eagle"), Text::npos) << bytes << " gave " << To_Utf8(out);
    }
}

}  // namespace
}  // namespace quorva
