// Whole Finnish sentences through the headless main window with the built
// dictionary: verbs that only stage 7 of the analyser finds come out as
// their English verb after the pronoun that their person ending stands for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

class Stage7SentenceTest : public ::testing::Test {
  protected:
    // Loads the built dictionary from a copy in a fresh folder; false when
    // it has not been built.
    bool Use_Built_Dictionary() {
        const fs::path source(QUORVA_PROGRAM_DIR);
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-stage7-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"}) {
            if (fs::exists(source / name)) fs::copy_file(source / name, folder_ / name);
        }
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(folder_.string());
        // The stem-change pairs of the built messages file, as start-up reads them.
        Load_Word_Tables();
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

// The words stand in `text` as whole words, in this order; other words may
// stand between them.
bool Has_In_Order(const Text& text, const std::vector<Text>& words) {
    const Text padded = U" " + Replace(Replace(LCase(text), U".", U" "), U",", U" ") + U" ";
    long from = 1;
    for (const Text& word : words) {
        const long at = InStr(from, padded, U" " + word + U" ");
        if (at == 0) return false;
        from = at + Len(word) + 1;
    }
    return true;
}

TEST_F(Stage7SentenceTest, PersonEndingsComeOutAsTheirPronouns) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> words;
    } cases[] = {
        {U"Kävelemme metsässä.", {U"we", U"walk"}},
        {U"Kävelen kotiin.", {U"i", U"walk"}},
        {U"Menen kauppaan.", {U"i", U"go", U"to", U"shop"}},
        {U"Kysyin tietä poliisilta.", {U"i", U"asked"}},
        // The passive past: "was" before the past participle.
        {U"Talo rakennettiin vuonna 1950.", {U"house", U"was", U"built"}},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_In_Order(english, c.words)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
