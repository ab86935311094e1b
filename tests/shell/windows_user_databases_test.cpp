// The user-databases window: taking over the unknown words, and the save
// into "Finnish.oma" and "English.oma".
#include <sys/stat.h>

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
    // The window tells that the pair was saved; the next opening starts clean.
    EXPECT_EQ(Form2.Label1.Caption, U"fi" + CStr(long{kMsgPairSaved}));
    Form2.Hide();
    Form2.Show();
    EXPECT_EQ(Form2.Label1.Caption, U"");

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

    // A character that the files cannot hold, in either word, is refused
    // with its own message (it would be written as "?").
    for (auto [word, translation] :
         {std::pair{U"\u043a\u043e\u0442", U"cat"}, std::pair{U"kissa", U"\u732b"}}) {
        Type_Pair(word, translation);
        Form2.Image3.Fire_Click();
        ASSERT_FALSE(ui.Boxes.empty());
        EXPECT_EQ(ui.Boxes.back().Prompt, U"fi447");
        EXPECT_EQ(Form2.Text1[1].Text, translation);
    }
    ui.Boxes.clear();
    EXPECT_EQ(File_Bytes("Finnish.oma"), "<none>");
    EXPECT_EQ(File_Bytes("English.oma"), "<none>");

    // A file that cannot be written: the boxes keep the pair, the other
    // file is not touched.
    std::filesystem::create_directory(folder_ / "English.oma");
    Type_Pair(U"kissa", U"cat");
    Form2.Image3.Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    // The message names the file and the cause.
    EXPECT_EQ(ui.Boxes[0].Prompt,
              U"fi444\r\n\r\n" + From_Utf8((folder_ / "English.oma").string()) + U": fi451");
    EXPECT_EQ(Form2.Text1[0].Text, U"kissa");
    EXPECT_EQ(Form2.Text1[1].Text, U"cat");
    EXPECT_EQ(File_Bytes("Finnish.oma"), "<none>");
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

    // The disk fills after a few bytes of the first file, then in the second
    // (whose new text is written after the first file's whole new text).
    const long first_file = static_cast<long>(finnish.size() + std::string("koira{1}wolf\r\n").size());
    for (long budget : {3L, first_file + 3}) {
        Fail_Writes_After(budget);
        Type_Pair(U"koira", U"wolf");
        Form2.Image3.Fire_Click();
        Fail_Writes_After(-1);
        ASSERT_FALSE(ui.Boxes.empty()) << budget;
        // The file that could not be written is named, with the cause.
        const Text& prompt = ui.Boxes.back().Prompt;
        EXPECT_TRUE(prompt.starts_with(U"fi444\r\n\r\n" + From_Utf8(folder_.string()) + U"/"))
            << To_Utf8(prompt);
        EXPECT_NE(prompt.find(U".oma.new: fi457"), Text::npos) << To_Utf8(prompt);
        EXPECT_EQ(File_Bytes("Finnish.oma"), finnish) << budget;
        EXPECT_EQ(File_Bytes("English.oma"), english) << budget;
        // Nothing is left behind beside them.
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".oma.") == std::string::npos) << name;
        }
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

// The old last line keeps its own line and the new entry gets one: both are
// found afterwards, and no markup reaches a translation. A file saved as
// UTF-8 by a text editor gets the entry in UTF-8.
TEST_F(UserDatabasesWindowTest, ASaveStartsANewLineWhereTheFileLacksOne) {
    ScopedScriptedUi ui;
    struct Case {
        std::string finnish_before, english_before;
        Text word, translation;
        std::string finnish_after, english_after;
        Text sentence, expected[2];
    };
    const Case cases[] = {
        {"\r\nkissa{1}tiger",
         "\r\ntiger{1}kissa",
         U"koira",
         U"wolf",
         "\r\nkissa{1}tiger\r\nkoira{1}wolf\r\n",
         "\r\ntiger{1}kissa\r\nwolf{1}koira\r\n",
         U"Kissa. Koira.",
         {U"tiger", U"wolf"}},
        {"kissa{1}tiger\n",
         "",
         U"koira",
         U"wolf",
         "kissa{1}tiger\nkoira{1}wolf\r\n",
         "\r\nwolf{1}koira\r\n",
         U"Kissa. Koira.",
         {U"tiger", U"wolf"}},
        {"\r\nkissa{1}tiger\r",
         "<none>",
         U"koira",
         U"wolf",
         "\r\nkissa{1}tiger\rkoira{1}wolf\r\n",
         "\r\nwolf{1}koira\r\n",
         U"Kissa. Koira.",
         {U"tiger", U"wolf"}},
        {"\r\nty\xC3\xB6{1}labour",
         "<none>",
         U"\u00e4iti",
         U"mother",
         "\r\nty\xC3\xB6{1}labour\r\n\xC3\xA4iti{1}mother\r\n",
         "\r\nmother{1}\xE4iti\r\n",
         U"Ty\u00f6. \u00c4iti.",
         {U"labour", U"mother"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder_ / "Finnish.oma");
        std::filesystem::remove(folder_ / "English.oma");
        std::ofstream((folder_ / "Finnish.oma").string(), std::ios::binary) << c.finnish_before;
        if (c.english_before != "<none>")
            std::ofstream((folder_ / "English.oma").string(), std::ios::binary) << c.english_before;
        Form2.Show();
        Type_Pair(c.word, c.translation);
        Form2.Image3.Fire_Click();
        EXPECT_EQ(File_Bytes("Finnish.oma"), c.finnish_after) << c.finnish_before;
        EXPECT_EQ(File_Bytes("English.oma"), c.english_after) << c.finnish_before;
        Form2.Hide();
        Form1.Text1[0].Text = c.sentence;
        Form1.Text1[1].Text.clear();
        Form1.Translate_Now();
        const Text out = LCase(Form1.Text1[1].Text);
        for (const Text& word : c.expected)
            EXPECT_NE(out.find(word), Text::npos) << c.finnish_before << " gave " << To_Utf8(out);
        EXPECT_EQ(out.find_first_of(U"{}"), Text::npos) << c.finnish_before << " gave " << To_Utf8(out);
    }
    EXPECT_TRUE(ui.Boxes.empty());
}

// Whatever the file holds, what is found is a well-formed entry and no
// markup is ever copied out.
TEST_F(UserDatabasesWindowTest, AUserDatabaseIsReadWhateverItsLineEndsAndEncoding) {
    ScopedScriptedUi ui;
    struct Case {
        std::string bytes;
        Text sentence, expected;  // expected: "" when no entry may be used
    };
    const Case cases[] = {
        {"\nkissa{1}tiger\nlintu{1}eagle\nkoira{1}wolf\n", U"Kissa.", U"tiger"},  // LF
        {"\rkissa{1}tiger\rlintu{1}eagle\rkoira{1}wolf", U"Kissa.", U"tiger"},    // CR, no last break
        {"kissa{1}tiger\r\nlintu{1}eagle\r\nkoira{1}wolf", U"Kissa.", U"tiger"},  // CR LF, no first break
        // Malformed lines and an empty translation are skipped, never copied out.
        {"\r\nkissa\r\n{1}x\r\nkissa{1}\r\nkissa{x}y\r\nkissa{1}tiger\r\n", U"Kissa.", U"tiger"},
        {"\r\nkissa{1}ti{2}ger\r\nkoira{1}wo}lf{\r\n", U"Kissa. Koira.", U""},
        {"\r\nkissa{1}ti{2}ger\r\nkissa{1}tiger\r\n", U"Kissa.", U"tiger"},
        // A byte-order mark before the first entry.
        {"\xEF\xBB\xBFkissa{1}tiger\r\nkoira{1}wolf\r\n", U"Kissa.", U"tiger"},
        // UTF-8 from a text editor; Windows-1252 as the program writes it.
        {"\xEF\xBB\xBF\r\nty\xC3\xB6{1}labour\r\n", U"Ty\u00f6.", U"labour"},
        {"\r\nty\xC3\xB6{1}labour\r\n", U"Ty\u00f6.", U"labour"},
        {"\r\nty\xF6{1}labour\r\n", U"Ty\u00f6.", U"labour"},
    };
    for (const Case& c : cases) {
        std::ofstream((folder_ / "Finnish.oma").string(), std::ios::binary | std::ios::trunc) << c.bytes;
        Form1.Text1[0].Text = c.sentence;
        Form1.Text1[1].Text.clear();
        Form1.Translate_Now();
        const Text out = LCase(Form1.Text1[1].Text);
        const std::string trace = c.bytes + " gave " + To_Utf8(out);
        EXPECT_EQ(out.find_first_of(U"{}"), Text::npos) << trace;
        EXPECT_EQ(out.find(U"eagle"), Text::npos) << trace;
        if (!c.expected.empty()) {
            EXPECT_NE(out.find(c.expected), Text::npos) << trace;
        } else {
            // Nothing of the malformed lines' translations.
            EXPECT_EQ(out.find(U"ger"), Text::npos) << trace;
            EXPECT_EQ(out.find(U"lf"), Text::npos) << trace;
        }
    }
}

// A user database that cannot be read (a FIFO or a folder in its place) is
// not waited on: every translation goes on without it, and standard error
// names it once.
TEST_F(UserDatabasesWindowTest, AUserDatabaseThatCannotBeReadIsSkippedAndNamed) {
    namespace fs = std::filesystem;
    const fs::path database = folder_ / "Finnish.oma";
    for (const char* kind : {"fifo", "folder"}) {
        // Read once as it should be, so that the next failure is new.
        std::ofstream(database.string(), std::ios::binary) << "\r\ntalo{1}mansion\r\n";
        Form1.Text1[0].Text = U"Talo.";
        Form1.Text1[1].Text.clear();
        Form1.Translate_Now();
        ASSERT_NE(LCase(Form1.Text1[1].Text).find(U"mansion"), Text::npos) << To_Utf8(Form1.Text1[1].Text);
        fs::remove(database);
        const bool made = kind == std::string("fifo") ? ::mkfifo(database.c_str(), 0644) == 0
                                                      : fs::create_directory(database);
        ASSERT_TRUE(made) << kind;

        testing::internal::CaptureStderr();
        ::alarm(20);  // a read that waits on the FIFO ends the test here
        for (int run = 0; run < 2; ++run) {
            Form1.Text1[0].Text = U"Talo.";
            Form1.Text1[1].Text.clear();
            Form1.Translate_Now();
            const Text out = LCase(Form1.Text1[1].Text);
            EXPECT_NE(out.find(U"house"), Text::npos) << kind << " gave " << To_Utf8(out);
            EXPECT_EQ(out.find(U"mansion"), Text::npos) << kind << " gave " << To_Utf8(out);
        }
        ::alarm(0);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string named =
            "cannot read the user database " + database.string() + " (not a regular file)";
        EXPECT_NE(err.find(named), std::string::npos) << kind << ": " << err;
        EXPECT_EQ(err.find(named), err.rfind(named)) << kind << ": named more than once: " << err;
        fs::remove(database);
    }
}

// A user database kept as a link (into a synced folder, say) stays one: a
// translation that finds it holding no entry leaves it be, and the save
// writes into the file it points to.
TEST_F(UserDatabasesWindowTest, ADatabaseKeptAsALinkStaysALink) {
    namespace fs = std::filesystem;
    ScopedScriptedUi ui;
    const fs::path target = folder_ / "synced" / "words.oma";
    fs::create_directories(target.parent_path());
    std::ofstream(target.string(), std::ios::binary) << "\r\n";
    fs::create_symlink(target, folder_ / "Finnish.oma");
    Form1.Text1[0].Text = U"Talo.";
    Form1.Translate_Now();
    ASSERT_TRUE(fs::is_symlink(folder_ / "Finnish.oma"));

    Form2.Show();
    Type_Pair(U"talo", U"mansion");
    Form2.Image3.Fire_Click();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(fs::is_symlink(folder_ / "Finnish.oma"));
    std::ifstream in(target.string(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\r\ntalo{1}mansion\r\n");
    EXPECT_EQ(File_Bytes("English.oma"), "\r\nmansion{1}talo\r\n");
    Form2.Hide();
    Form1.Text1[0].Text = U"Talo.";
    Form1.Text1[1].Text.clear();
    Form1.Translate_Now();
    EXPECT_NE(LCase(Form1.Text1[1].Text).find(U"mansion"), Text::npos) << To_Utf8(Form1.Text1[1].Text);
}

// Esc closes the window wherever the focus is: on a box, the list of
// words, an option or a check box.
TEST_F(UserDatabasesWindowTest, EscClosesTheWindowFromEveryControl) {
    std::vector<Control*> controls = {&Form2.Text1[0], &Form2.Text1[1], &Form2.Combo2};
    for (auto& option : Form2.Option1)
        controls.push_back(&option);
    for (auto& check : Form2.Check1)
        controls.push_back(&check);
    for (Control* control : controls) {
        Form2.Show();
        ASSERT_TRUE(Form2.Visible);
        control->Fire_KeyUp(vbKeyReturn, 0);
        EXPECT_TRUE(Form2.Visible) << control->Name;
        control->Fire_KeyUp(vbKeyEscape, 0);
        EXPECT_FALSE(Form2.Visible) << control->Name;
    }
}

// A save that cannot be made says which file stood in the way and why, in
// the window's language: a folder at the journal's or the lock's name, a
// database link that is not the user's to write through. Neither file
// changes and the boxes keep the pair.
TEST_F(UserDatabasesWindowTest, AFailedSaveNamesTheFileInTheWayAndTheCause) {
    namespace fs = std::filesystem;
    ScopedScriptedUi ui;
    Form2.Show();
    Type_Pair(U"kissa", U"cat");
    Form2.Image3.Fire_Click();
    const std::string finnish = File_Bytes("Finnish.oma"), english = File_Bytes("English.oma");
    struct Case {
        const char* name;
        bool folder;  // else a link of the user's to a folder
        const char32_t* cause;
    };
    const Case cases[] = {
        {".quorva-save.journal", true, U"fi451"},
        {".quorva-save.lock", true, U"fi451"},
        {"English.oma", false, U"fi454"},
    };
    for (const Case& c : cases) {
        ui.Boxes.clear();
        fs::remove(folder_ / c.name);
        if (c.folder) {
            fs::create_directory(folder_ / c.name);
        } else {
            fs::create_directory(folder_ / "elsewhere");
            fs::create_symlink(folder_ / "elsewhere", folder_ / c.name);
        }
        Type_Pair(U"koira", U"dog");
        Form2.Image3.Fire_Click();
        ASSERT_EQ(ui.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(ui.Boxes[0].Prompt,
                  U"fi444\r\n\r\n" + From_Utf8((folder_ / c.name).string()) + U": " + c.cause)
            << c.name;
        EXPECT_EQ(Form2.Text1[0].Text, U"koira") << c.name;
        EXPECT_EQ(File_Bytes("Finnish.oma"), finnish) << c.name;
        fs::remove(folder_ / c.name);
        fs::remove(folder_ / "elsewhere");
        if (!c.folder) std::ofstream(folder_ / c.name, std::ios::binary) << english;
    }
}

}  // namespace
}  // namespace quorva
