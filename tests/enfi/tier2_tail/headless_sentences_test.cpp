// Whole English sentences through the headless Translate command with the
// built data: of-chains, plural first nouns, "and"/"or" and perfects come
// out in the Finnish forms of the tier, nothing glued or repeated, and after
// every sentence (and every run of its first words) each word slot holds
// one class code.
#include <gtest/gtest.h>

#include <filesystem>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {

namespace {

class Tier2TailSentences : public ::testing::Test {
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

TEST_F(Tier2TailSentences, OfChainsPluralsCoordinationAndPerfects) {
    struct Case {
        const char32_t* sentence;
        std::vector<const char32_t*> phrases;
    } const cases[] = {
        // The dependent noun in the genitive before its head.
        {U"The roof of the house is red.", {U"Talon ", U" on punainen"}},
        // A plural first noun in the nominative plural.
        {U"Houses are big.", {U"Talot ovat "}},
        {U"The dogs bark.", {U"Koirat haukkuvat"}},
        // A plural object with no article before "and"/"or": the
        // partitive plural and the Finnish conjunction.
        {U"I saw dogs and cats.", {U"koiria ja "}},
        {U"I saw dogs or cats.", {U"koiria tai "}},
        // A perfect after "have": the active participle, plural after "we".
        {U"We have seen the house.", {U"olemme nähneet", U"talon"}},
    };
    for (const auto& c : cases) {
        const Text result = Headless_Translate(c.sentence, true);
        SCOPED_TRACE(To_Utf8(result));
        for (const char32_t* phrase : c.phrases)
            EXPECT_EQ(Count(result, phrase), 1) << To_Utf8(phrase);
        // No English word of the sentence is left, none glued to "ja".
        for (const char32_t* english : {U" of ", U" and ", U" or ", U" have ", U"jaja", U"  "})
            EXPECT_EQ(InStr(U" " + LCase(result) + U" ", english), 0) << To_Utf8(english);
    }
}

TEST_F(Tier2TailSentences, EveryWordSlotHoldsOneCode) {
    const char32_t* const sentences[] = {
        U"The colour of the roof of the old house is red.",
        U"Old houses are big.",
        U"The men's houses are in the village.",
        U"She bought apples and oranges for her mother.",
        U"They have seen the house of my brother.",
        U"Their children are at school.",
        U"Ten years is a long time.",
        U"The army attacked and the strike was hard.",
        U"Martin lives in New York with his friend.",
        U"As I said, the amount of money is small.",
        U"Are you tired?",
    };
    for (const char32_t* sentence : sentences) {
        const Text words = Left(sentence, Len(sentence) - 1);
        for (long end = InStr(words, U" ");; end = InStr(end + 1, words, U" ")) {
            const Text prefix = (end == 0 ? words : Left(words, end - 1)) + Right(sentence, 1);
            const Text result = Headless_Translate(prefix, true);
            EXPECT_EQ(Len(ClassCodes), TargetIndex) << To_Utf8(prefix) << " => " << To_Utf8(result);
            for (long slot = 1; slot < TargetIndex; slot += 2)
                EXPECT_EQ(Len(Trim(CodeAt(slot))), 2) << To_Utf8(prefix) << " slot " << slot;
            if (end == 0) break;
        }
    }
    EXPECT_TRUE(ui_.Boxes.empty());
}

}  // namespace

}  // namespace quorva
