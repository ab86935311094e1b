// Whole Finnish sentences through the headless main window and the built
// dictionary: the special word must come out in English, with the words
// the routine consumed gone from the output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

class SpecialWordSentenceTest : public ::testing::Test {
  protected:
    // Loads the built dictionary from a copy in a fresh folder; false when it
    // has not been built.
    bool Use_Built_Dictionary() {
        const fs::path source = QUORVA_PROGRAM_DIR;
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-special-words-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"}) {
            if (fs::exists(source / name)) fs::copy_file(source / name, folder_ / name);
        }
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        return true;
    }
    void TearDown() override {
        Close_All_Channels();
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    ScopedScriptedUi ui_;
    fs::path folder_;
};

TEST_F(SpecialWordSentenceTest, SpecialWordsComeOutInEnglish) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // must occur in the translation
        Text finnish_part;  // must not
    } cases[] = {
        {U"Hän on 5-vuotias.", U"5-y", U"vuotias"},
        {U"Hän tuli 1990-luvulla.", U"in 1990s", U"luvu"},
        {U"Laki muuttui 1990-luvun alussa.", U"1990s", U"luvu"},
        {U"Hän asuu EU:ssa.", U"in the EU", U"ssa"},
        {U"YK:n kokous alkoi.", U"UN", U"YK"},
        {U"Hän lähti kotiin autotta.", U"without the car", U"autotta"},
        {U"Kokous päättyy kello 14:een.", U"to 14:00", U"een"},
        {U"Kokous alkaa kello 14.30 tänään.", U"14", U"kello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.finnish));
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Contains(english, c.english_part)) << To_Utf8(english);
        EXPECT_FALSE(Contains(LCase(english), LCase(c.finnish_part))) << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
