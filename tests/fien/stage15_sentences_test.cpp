// Whole Finnish sentences through the headless main window: every word ends
// the chain with exactly one class code on its slot, whichever stage coded
// it, so the trail of a finished sentence reaches its last word's slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

class Stage15SentenceTest : public testing_support::BuiltDictionaryTest {
  protected:
    // The trail of the sentence just translated: one two-digit code for
    // every word slot up to the last word, whose separator is TargetIndex.
    static void Expect_Code_Trail_On_Grid(const Text& sentence) {
        SCOPED_TRACE(To_Utf8(sentence) + " codes " + To_Utf8(ClassCodes));
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
        for (Char c : ClassCodes)
            EXPECT_TRUE(Is_Digit(c));
    }
};

TEST_F(Stage15SentenceTest, FixtureSentencesKeepOneCodePerWord) {
    ASSERT_TRUE(Use_Dictionary(fs::path(QUORVA_SOURCE_DIR) / "tests/driver/fixtures/dictionary"));
    const struct {
        Text finnish;
        Text english;
    } cases[] = {
        {U"Kissa syö tänään.", U"The cat eats today."},
        {U"Koira syö 3 kissaa.", U"The dog eats 3 cats."},
        {U"Kissan talo on iso.", U"Cat's house is big."},
        {U"Koira syö kissan.", U"The dog eats the cat."},
        {U"Koira, kissa ja auto.", U"The dog, cat and car."},
        {U"Grobble syö.", U"Grobble eats."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Headless_Translate(c.finnish, false), c.english);
        Expect_Code_Trail_On_Grid(c.finnish);
    }
}

TEST_F(Stage15SentenceTest, BuiltDictionarySentencesKeepOneCodePerWord) {
    if (!Use_Dictionary(fs::path(QUORVA_PROGRAM_DIR))) GTEST_SKIP() << "dictionary files not built";
    for (const Text& sentence : {Text(U"Pieni koira ja iso kissa syövät."), Text(U"Koirat näkevät kissan."),
                                 Text(U"Kissan talo on iso."), Text(U"Tänään kissa syö autossa."),
                                 Text(U"Helsingissä on iso talo.")}) {
        EXPECT_NE(Trim(Headless_Translate(sentence, false)), U"") << To_Utf8(sentence);
        Expect_Code_Trail_On_Grid(sentence);
    }
}

}  // namespace
}  // namespace quorva
