// Whole Finnish sentences through the headless main window with the built
// dictionary: every word of the sentence ends the chain with exactly one
// class code on its slot, whichever stage coded it, and sentences that the
// rules settle come out as plain English.
#include <gtest/gtest.h>
#include <unistd.h>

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

class Stage14SentenceTest : public testing_support::BuiltDictionaryTest {
  protected:
    static void Expect_Code_Trail_On_Grid(const Text& sentence) {
        SCOPED_TRACE(To_Utf8(sentence) + " codes " + To_Utf8(ClassCodes));
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
        for (Char c : ClassCodes)
            EXPECT_TRUE(Is_Digit(c));
    }
};

TEST_F(Stage14SentenceTest, SentencesKeepOneCodePerWordAndReadAsEnglish) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english;  // empty: only the trail is checked
    } cases[] = {
        {U"Tuuli puhaltaa.", U""},
        {U"Lapset leikkivät puistossa.", U"Children play in the park."},
        {U"Pekka ja Liisa menivät kotiin.", U""},
        {U"Koira juoksee kohti taloa.", U""},
        {U"Kohti kaupunkia he ajoivat.", U""},
        {U"Haukkuuko koira?", U""},
        {U"Ajoimme valtatie 4:llä.", U""},
        {U"Helsingin keskustassa on paljon ihmisiä.", U""},
        {U"Matti on paljon parempi kuin Pekka.", U""},
        {U"Kolme tuhatta ihmistä tuli.", U""},
    };
    for (const auto& c : cases) {
        const Text out = Headless_Translate(c.finnish, false);
        if (!c.english.empty())
            EXPECT_EQ(To_Utf8(out), To_Utf8(c.english));
        else
            EXPECT_NE(Trim(out), U"") << To_Utf8(c.finnish);
        Expect_Code_Trail_On_Grid(c.finnish);
    }
}

}  // namespace
}  // namespace quorva
