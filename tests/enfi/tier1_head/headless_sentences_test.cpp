// Whole English sentences through the headless Translate command with the
// built data: what the first tier guarantees of the Finnish that comes out,
// and that odd input gives a translation rather than a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {

namespace {

class Tier1Sentences : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        if (!fs::exists(fs::path(QUORVA_PROGRAM_DIR) / "English.db")) GTEST_SKIP() << "dictionary not built";
        Set_Program_Folder(QUORVA_PROGRAM_DIR);
        // Other tests of this program install small word tables of their own.
        WordTablesLoaded = 0;
        Load_Word_Tables();
    }
    ScopedScriptedUi ui_;
};

long Count(const Text& text, TextView part) {
    long n = 0;
    for (long p = InStr(text, part); p > 0; p = InStr(p + 1, text, part))
        ++n;
    return n;
}

TEST_F(Tier1Sentences, WithBecomesThePostpositionKanssa) {
    const Text result = Headless_Translate(U"We walked with the dog.", true);
    EXPECT_GT(InStr(result, U"kanssa"), 0) << To_Utf8(result);
    EXPECT_EQ(InStr(LCase(result), U"with"), 0) << To_Utf8(result);
}

TEST_F(Tier1Sentences, AVerbAfterAPronounStandsOnce) {
    struct Case {
        const char32_t* sentence;
        const char32_t* stem;
    } const cases[] = {
        {U"He came back.", U"pala"},
        {U"She went home.", U"men"},
        {U"I walk home.", U"kävel"},
    };
    for (const auto& c : cases) {
        const Text result = Headless_Translate(c.sentence, true);
        EXPECT_EQ(Count(LCase(result), c.stem), 1) << To_Utf8(result);
    }
}

TEST_F(Tier1Sentences, OddQuestionsAndRepeatedWordsAreTranslated) {
    for (const char32_t* sentence : {U"?", U"Did?", U"did did did did?", U"Do you?", U"with with with."}) {
        const Text result = Headless_Translate(sentence, true);
        EXPECT_NE(Trim(result), U"") << To_Utf8(sentence);
    }
    EXPECT_TRUE(ui_.Boxes.empty());
}

}  // namespace

}  // namespace quorva
