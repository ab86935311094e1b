// Whole English sentences through the headless Translate command with the
// built data: each verb comes out in the form its subject asks for.
#include <gtest/gtest.h>

#include <filesystem>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class ConjugatedSentences : public ::testing::Test {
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

bool Has_Word(const Text& sentence, TextView word) {
    const Text framed = U" " + LCase(Replace(Replace(sentence, U".", U" "), U",", U" ")) + U" ";
    return InStr(framed, U" " + Text(word) + U" ") > 0;
}

TEST_F(ConjugatedSentences, EachVerbTakesTheFormOfItsSubject) {
    struct Case {
        const char32_t* sentence;
        const char32_t* form;        // the verb as it must come out
        const char32_t* infinitive;  // the entry as looked up, which must not
    } const cases[] = {
        {U"She reads books.", U"lukee", U"lukea"},
        {U"He takes the book.", U"ottaa", U"otaa"},
        {U"I am reading a book.", U"luen", U"lukea"},
        {U"We are eating bread.", U"syömme", U"syödä"},
        {U"She was reading a book.", U"luki", U"lukea"},
        {U"He has eaten the bread.", U"syönyt", U"syötään"},
        {U"He came to read the book.", U"lukemaan", U"lukea"},
        {U"The man who reads books.", U"lukee", U"lukea"},
    };
    for (const auto& c : cases) {
        const Text result = Headless_Translate(c.sentence, true);
        SCOPED_TRACE(To_Utf8(c.sentence) + " -> " + To_Utf8(result));
        EXPECT_TRUE(Has_Word(result, c.form));
        EXPECT_FALSE(Has_Word(result, c.infinitive));
    }
    EXPECT_TRUE(ui_.Boxes.empty());
}

}  // namespace
}  // namespace quorva
