// Whole English sentences through the headless Translate command with the
// built data: questions opened by an auxiliary take their Finnish question
// form, and no sentence keeps an English marker word, a placeholder or a
// word printed twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "runtime/text.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Tier3Sentences : public ::testing::Test {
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

// The words of a sentence, lower case, marks taken off.
std::vector<Text> Words_Of(const Text& sentence) {
    std::vector<Text> words;
    Text word;
    for (Char c : LCase(sentence) + U" ") {
        if (Is_Letter(c) || Is_Digit(c) || c == U'-') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

void Expect_Clean_Finnish(const Text& result) {
    std::map<Text, int> seen;
    for (const Text& w : Words_Of(result)) {
        EXPECT_EQ(++seen[w], 1) << "printed twice: " << To_Utf8(w);
        EXPECT_FALSE(InList(w, U" is are am was were have had to from its they kkk xx "))
            << "left over: " << To_Utf8(w);
    }
}

TEST_F(Tier3Sentences, AQuestionOpenedByAnAuxiliaryTakesTheQuestionForm) {
    struct Case {
        const char32_t* sentence;
        const char32_t* opening;
    } const cases[] = {
        {U"Is he at home?", U"Onko hän "},
        {U"Is the house big?", U"Onko talo "},
        {U"Is it cold?", U"Onko se "},
    };
    for (const auto& c : cases) {
        const Text result = Headless_Translate(c.sentence, true);
        SCOPED_TRACE(To_Utf8(result));
        EXPECT_TRUE(Starts_With(result, c.opening));
        Expect_Clean_Finnish(result);
    }
}

TEST_F(Tier3Sentences, SentencesThroughTheLastTierKeepEveryWordOnce) {
    for (const char32_t* sentence :
         {U"He is going to buy a car.", U"My dog is big.", U"Her house is small.",
          U"The house of my friend is big.", U"She has seen the dog.", U"He lived there for five years."}) {
        const Text result = Headless_Translate(sentence, true);
        SCOPED_TRACE(To_Utf8(result));
        EXPECT_FALSE(result.empty());
        Expect_Clean_Finnish(result);
    }
}

}  // namespace
}  // namespace quorva
