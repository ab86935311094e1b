// A direction whose data files did not load translates nothing: Translate
// shows the message that named the files at the start again, and the other
// direction, whose files are there, translates as before.
#include <fstream>
#include <vector>

#include "dictionary/index_file.h"
#include "runtime/data_checksum.h"
#include "shell/data_files.h"
#include "shell/direction_data.h"
#include "windows_fixture.h"

namespace quorva {
namespace {

class MissingDataTest : public WindowsTest {
  protected:
    void TearDown() override {
        Keep_Data_File_Problems({});
        WindowsTest::TearDown();
    }

    std::string Read(const std::string& name) const { return File_Bytes(name); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The binary indexes and the list of the data files, as the build makes
    // them for the fixture folder.
    void Write_Manifest() const {
        std::string manifest;
        auto list = [&manifest](const std::string& name, const std::string& bytes) {
            DataChecksum sum;
            sum.Add(bytes);
            manifest += Manifest_Line({name, bytes.size(), sum.Value()});
        };
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"})
            list(name, Read(name));
        for (const char* language : {"Finnish", "English"}) {
            const std::string index = Read(std::string(language) + ".db");
            const std::string binary = Binary_Index_Of(Split_Index_Bytes(index, 50000), index);
            Write(std::string(language) + ".idx", binary);
            list(std::string(language) + ".idx", binary);
        }
        Write("Quorva.sums", manifest);
    }
};

TEST_F(MissingDataTest, TranslateWithoutTheDirectionsDictionaryShowsTheMessageAgain) {
    Write_Manifest();
    ASSERT_TRUE(Data_File_Problems().empty());
    std::filesystem::remove(folder_ / "Finnish.db");
    const std::vector<Text> problems = Data_File_Problems();
    ASSERT_EQ(problems.size(), 1u);
    Keep_Data_File_Problems(problems);
    Restore_Design();
    FinnishIndexDir.clear();
    Start_Main_Window();

    ScopedScriptedUi ui;
    Form1.Text1[0].Text = U"Talo on iso.";
    Form1.Label1[4].Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    // The box speaks the Finnish interface's language and names the file.
    const Text& prompt = ui.Boxes[0].Prompt;
    EXPECT_GT(InStr(prompt, From_Utf8((folder_ / "Finnish.db").string())), 0) << To_Utf8(prompt);
    EXPECT_GT(InStr(prompt, Data_File_Remedy(true)), 0) << To_Utf8(prompt);
    EXPECT_GT(InStr(prompt, U"datatiedosto puuttuu"), 0) << To_Utf8(prompt);
    EXPECT_EQ(InStr(prompt, U"missing"), 0) << To_Utf8(prompt);
    EXPECT_EQ(ui.Boxes[0].Buttons, vbOKOnly + vbCritical);
    EXPECT_EQ(Form1.Text1[1].Text, U"");
    EXPECT_EQ(Form1.Text1[0].Text, U"Talo on iso.");

    // The dictionary window names the file instead of showing nothing.
    Direction = U"QUORVA_SE";
    Form13.Show();
    Form13.Text1.Text = U"talo";
    Form13.Text1.Fire_KeyUp(vbKeyReturn, 0);
    EXPECT_GT(InStr(Form13.Text3.Text, From_Utf8((folder_ / "Finnish.db").string())), 0)
        << To_Utf8(Form13.Text3.Text);
    Form13.Hide();

    // In the English interface the same box is English.
    Form1.Label8[0].Fire_Click();
    Form1.Label1[4].Fire_Click();
    ASSERT_EQ(ui.Boxes.size(), 2u);
    EXPECT_GT(InStr(ui.Boxes[1].Prompt, Data_File_Remedy()), 0) << To_Utf8(ui.Boxes[1].Prompt);
    EXPECT_GT(InStr(ui.Boxes[1].Prompt, U"missing data file"), 0) << To_Utf8(ui.Boxes[1].Prompt);

    // English to Finnish reads English.db and finnish.wds, both there.
    Form1.Menu_6[1].Fire_Click();
    Form1.Text1[0].Text = U"big house";
    Form1.Text1[1].Text.clear();
    Form1.Label1[4].Fire_Click();
    EXPECT_EQ(ui.Boxes.size(), 2u);
    EXPECT_NE(Trim(Form1.Text1[1].Text), U"");
}

TEST_F(MissingDataTest, EachProblemBelongsToTheDirectionsThatReadItsFile) {
    struct Case {
        Text problem;
        bool finnish_to_english, english_to_finnish;
    };
    const Case cases[] = {
        {U"missing data file: /q/bin/Finnish.db", true, false},
        {U"damaged data file (cut short: 10 of 20 bytes): /q/bin/English.wds", true, false},
        {U"stale data file (made from another Finnish.db; build again to make it anew): /q/bin/Finnish.idx",
         true, false},
        {U"unreadable data file: /q/bin/finnish.wds", false, true},
        {U"damaged data file (English.idx is not listed): /q/bin/Quorva.sums", false, true},
        {U"missing data file: /q/bin/Quorva.mph", true, true},
        {U"missing data file: /q/bin/Quorva.sums", true, true},
    };
    for (const Case& c : cases) {
        Keep_Data_File_Problems({c.problem});
        EXPECT_EQ(Direction_Data_Problems(true).size(), c.finnish_to_english ? 1u : 0u) << To_Utf8(c.problem);
        EXPECT_EQ(Direction_Data_Problems(false).size(), c.english_to_finnish ? 1u : 0u)
            << To_Utf8(c.problem);
    }
}

}  // namespace
}  // namespace quorva
