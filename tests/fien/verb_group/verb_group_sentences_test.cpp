// Whole Finnish sentences through the headless main window with the verb-group
// rules in the chain: a translation comes out, no source word is dropped or
// doubled by a fold, and the code trail keeps one code per word slot.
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

class VerbGroupSentenceTest : public ::testing::Test {
  protected:
    // Loads the dictionary files of `source` from a copy in a fresh folder;
    // false when the folder holds no dictionary.
    bool Use_Dictionary(const fs::path& source) {
        if (!fs::exists(source / "Finnish.db") || !fs::exists(source / "English.wds")) return false;
        folder_ = fs::temp_directory_path() / ("quorva-verb-group-" + std::to_string(getpid()));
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

    static void Expect_Code_Trail_On_Grid(const Text& sentence) {
        SCOPED_TRACE(To_Utf8(sentence) + " codes " + To_Utf8(ClassCodes));
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }

    // How often `word` stands in `text` as a whole word.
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

// Noun, verb, noun and a fourth word: the trail before the fourth word is the
// pattern that the catch-all fold takes; every English word stays, once.
TEST_F(VerbGroupSentenceTest, FourWordSentencesKeepEveryWordOnce) {
    ASSERT_TRUE(Use_Dictionary(fs::path(QUORVA_SOURCE_DIR) / "tests/driver/fixtures/dictionary"));
    const struct {
        Text finnish;
        std::vector<Text> words;
    } cases[] = {
        {U"Koira syö kissa talo.", {U"dog", U"eats", U"cat", U"house"}},
        {U"Kissa syö koira auto tänään.", {U"cat", U"eats", U"dog", U"car", U"today"}},
        {U"Koira syö kissan talon.", {U"dog", U"eats", U"cat", U"house"}},
        {U"Iso koira syö pieni kissa talo.", {U"big", U"dog", U"eats", U"small", U"cat", U"house"}},
    };
    for (const auto& c : cases) {
        const Text english = LCase(Headless_Translate(c.finnish, false));
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english));
        for (const Text& word : c.words)
            EXPECT_EQ(Count_Word(english, word), 1) << To_Utf8(word);
        Expect_Code_Trail_On_Grid(c.finnish);
    }
}

TEST_F(VerbGroupSentenceTest, BuiltDictionarySentencesComeThrough) {
    if (!Use_Dictionary(fs::path(QUORVA_PROGRAM_DIR))) GTEST_SKIP() << "dictionary files not built";
    for (const Text& sentence :
         {Text(U"Suomessa asunut mies näki talon."), Text(U"Miehen kirjoittama kirje tuli tänään."),
          Text(U"Kolme koiraa juoksi pöydän alla."), Text(U"Helsingissä rakennettu talo on iso."),
          Text(U"Hän ei ole syönyt omenaa.")}) {
        const Text english = Trim(Headless_Translate(sentence, false));
        EXPECT_NE(english, U"") << To_Utf8(sentence);
        Expect_Code_Trail_On_Grid(sentence);
    }
}

}  // namespace
}  // namespace quorva
