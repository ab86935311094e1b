// The classes that the Finnish index gives a headword are kept for the words
// asked again; a new load of the index answers from its own lines, never
// from what the old one said.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "enfi/declension/finnish_endings.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"

namespace quorva {
namespace {

class HeadwordClasses : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_folder_ = Program_Folder();
        Forget_Memory_Files();
        Set_Program_Folder(std::filesystem::temp_directory_path().string());
        Reset_Lookup_State();
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(saved_folder_);
        Forget_Index_Block();
    }
    static void Load(const std::string& finnish) {
        Serve_From_Memory(U"Finnish.db", finnish);
        Serve_From_Memory(U"English.db", "house;1:1\r\n");
        Load_Dictionaries();
    }
    std::string saved_folder_;
};

TEST_F(HeadwordClasses, AreTheIndexLinesClassesAndFollowANewLoad) {
    // Windows-1252 bytes, as the build writes the index: "\xe4" is "ä".
    Load(
        "kala;1:1,2:5\r\nkissa;3:1\r\nkuusi;4:1:5:9\r\ntalo;6:1\r\ntalon;7:6\r\n\xe4iti;8:1:5\r\n"
        "\xe4iti ja is\xe4;9:1\r\n");
    struct Case {
        const char32_t* word;
        const char32_t* classes;
    };
    const Case first[] = {{U"kala", U"15"}, {U"kissa", U"1"},       {U"kuusi", U"159"}, {U"talon", U"6"},
                          {U"talo", U"1"},  {U"tal", U""},          {U"ta", U""},       {U"koira", U""},
                          {U"äiti", U"15"}, {U"äiti ja isä", U"1"}, {U"äit", U""},      {U"tal\u4E00", U""}};
    for (int time = 0; time < 2; ++time)
        for (const Case& c : first)
            EXPECT_EQ(Finnish_Headword_Classes(c.word), c.classes) << To_Utf8(c.word) << ", time " << time;
    // The same words in a new index with other lines.
    Load("kala;1:3\r\nkissa;2:1:5\r\nkoira;3:1:9\r\ntalo;4:1:5\r\n");
    const Case second[] = {{U"kala", U"3"},   {U"kissa", U"15"}, {U"kuusi", U""},
                           {U"koira", U"19"}, {U"talo", U"15"},  {U"talon", U""}};
    for (int time = 0; time < 2; ++time)
        for (const Case& c : second)
            EXPECT_EQ(Finnish_Headword_Classes(c.word), c.classes) << To_Utf8(c.word) << ", time " << time;
}

}  // namespace
}  // namespace quorva
