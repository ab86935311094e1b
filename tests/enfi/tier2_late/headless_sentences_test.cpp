// Whole English sentences through the headless Translate command with the
// built data: the Finnish forms that the second tier gives, and after every
// sentence (and every shorter sentence made of its first words) one class
// code for every word slot, so that no rule lost or doubled a word's code.
#include <gtest/gtest.h>

#include <filesystem>

#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {

namespace {

class Tier2Sentences : public ::testing::Test {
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

TEST_F(Tier2Sentences, PossessiveDeterminersGiveTheGenitivePronounAndTheSuffix) {
    struct Case {
        const char32_t* sentence;
        const char32_t* phrase;
    } const cases[] = {
        // The subject's own owner is the suffix alone, another keeps the
        // genitive pronoun.
        {U"I live in my house.", U"asun talossani"},
        {U"They live in their house.", U"asuvat talossaan"},
        {U"She lives in her village.", U"asuu kylässään"},
        {U"She lives in his village.", U"hänen kylässään"},
        {U"They live in her house.", U"hänen talossaan"},
        {U"My house is in the village.", U"Minun taloni"},
    };
    for (const auto& c : cases) {
        const Text result = Headless_Translate(c.sentence, true);
        SCOPED_TRACE(To_Utf8(result));
        EXPECT_EQ(Count(result, c.phrase), 1);
        // The English determiner and the preposition are gone.
        for (const char32_t* english : {U" my ", U" their ", U" her ", U" in "})
            EXPECT_EQ(InStr(U" " + LCase(result) + U" ", english), 0) << To_Utf8(english);
    }
}

TEST_F(Tier2Sentences, APluralNounAfterANumberIsAPartitiveSingular) {
    const Text result = Headless_Translate(U"He has two houses.", true);
    EXPECT_GT(InStr(result, U"kaksi taloa"), 0) << To_Utf8(result);
}

TEST_F(Tier2Sentences, EveryWordSlotHoldsOneCode) {
    const char32_t* const sentences[] = {
        U"I live in my house.",
        U"The dog of my brother was seen in the garden.",
        U"They live in their new house.",
        U"The man who was walking saw two dogs.",
        U"The students who were reading books were tired.",
        U"After the end of the war they went home.",
        U"I have seen your car in their garage.",
        U"She lives with her mother and her father.",
        U"We met at 10:30 in the morning.",
        U"Two houses and three cars were sold to their new owners.",
        U"The question over the price was discussed by the men.",
        U"He said that they will come.",
    };
    for (const char32_t* sentence : sentences) {
        // Each run of first words is a sentence of its own, so that every
        // word is once the last one, whose code nothing after it repairs.
        const Text words = Left(sentence, Len(sentence) - 1);
        for (long end = InStr(words, U" ");; end = InStr(end + 1, words, U" ")) {
            const Text prefix = (end == 0 ? words : Left(words, end - 1)) + U".";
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
