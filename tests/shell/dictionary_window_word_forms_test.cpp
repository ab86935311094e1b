// The dictionary window over the dictionary the build wrote: a word form is
// shown with the lines of its headword, an irregular English form (whose own
// index line is only a past form) as an inflected Finnish word is.
#include <filesystem>

#include "windows_fixture.h"

namespace quorva {
namespace {

class BuiltDictionaryWindowTest : public WindowsTest {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path built(QUORVA_PROGRAM_DIR);
        if (!fs::exists(built / "English.db") || !fs::exists(built / "Quorva.mph"))
            GTEST_SKIP() << "the dictionary is not built";
        WindowsTest::SetUp();
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"})
            fs::copy_file(built / name, folder_ / name, fs::copy_options::overwrite_existing);
        Close_All_Channels();
        Forget_Memory_Files();
        Reset_Lookup_State();
        Restore_Design();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        WordTablesLoaded = 0;
        Start_Main_Window();
    }
};

TEST_F(BuiltDictionaryWindowTest, AWordFormListsTheLinesOfItsHeadword) {
    struct Case {
        Text direction, word, headword;
    };
    const Case cases[] = {
        {U"QUORVA_ES", U"bought", U"buy"}, {U"QUORVA_ES", U"went", U"go"},
        {U"QUORVA_ES", U"ran", U"run"},    {U"QUORVA_ES", U"taught", U"teach"},
        {U"QUORVA_ES", U"buy", U"buy"},    {U"QUORVA_SE", U"kaupungissa", U"kaupunki"},
    };
    ScopedScriptedUi ui;
    for (const Case& c : cases) {
        Direction = c.direction;
        Form13.Text1.Text = c.word;
        Form13.Text1.Fire_KeyUp(vbKeyReturn, 0);
        EXPECT_TRUE(Starts_With(Form13.Text3.Text, U" " + c.headword + U" ("))
            << To_Utf8(c.word) << ": " << To_Utf8(Form13.Text3.Text);
        EXPECT_EQ(Form13.Text1.Text, c.word);
        EXPECT_EQ(SingleWordMode, 0);
    }
}

}  // namespace
}  // namespace quorva
