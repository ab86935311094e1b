// Whole Finnish sentences through the headless main window with stage 6 in
// the chain: a waiting case preposition is placed once before its noun, a
// list with "ja" keeps both members and the verb, a sentence ending in
// "vuoden" keeps its full stop, and the code trail keeps one code per slot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

class Stage6SentenceTest : public ::testing::Test {
  protected:
    bool Use_Built_Dictionary() {
        const fs::path source(QUORVA_PROGRAM_DIR);
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-stage6-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"})
            if (fs::exists(source / name)) fs::copy_file(source / name, folder_ / name);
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
    static long Count_Word(const Text& text, const Text& word) {
        const Text marked = Replace_Word(text, word, U"\x01");
        long count = 0;
        for (Char c : marked)
            if (c == U'\x01') ++count;
        return count;
    }

    ScopedScriptedUi ui_;
    fs::path folder_;
};

TEST_F(Stage6SentenceTest, CasePrepositionsListsAndYears) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> once;  // English words that must stand exactly once
    } cases[] = {
        // An inessive after a verb: "in" before the noun.
        {U"Pojat uivat järvessä.", {U"in", U"swim"}},
        // An adessive place.
        {U"Kissa istuu pöydällä.", {U"on", U"table"}},
        // A list with "ja" before the verb.
        {U"Koirat ja kissat nukkuvat.", {U"and", U"sleep"}},
        // "vuoden" as the last word.
        {U"Se kesti vuoden.", {U"year"}},
    };
    for (const auto& c : cases) {
        const Text english = LCase(Trim(Headless_Translate(c.finnish, false)));
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        for (const Text& word : c.once)
            EXPECT_EQ(Count_Word(english, word), 1) << To_Utf8(word);
        EXPECT_TRUE(Ends_With(english, U".")) << "full stop lost";
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
