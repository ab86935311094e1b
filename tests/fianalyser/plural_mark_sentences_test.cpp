// Whole Finnish sentences through the headless main window: the "i" before a
// case ending of a noun whose singular stem ends in "e" is its plural mark
// ("lapsista", "lapsistani": children), while the singular form ("lapsesta")
// and a noun that keeps its "i" in the singular ("tuolista") stay singular.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class PluralMarkSentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(PluralMarkSentenceTest, PluralIBeforeACaseEndingKeepsThePlural) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text wanted;     // stands in the English
        Text forbidden;  // does not
    } cases[] = {
        {U"Olen ylpeä lapsistani.", U"my children", U"child."},
        {U"Olen ylpeä lapsistasi.", U"your children", U"child."},
        {U"Puhumme lapsista.", U"children", U"child."},
        {U"Olen ylpeä lapsestani.", U"my child.", U"children"},
        {U"Hän nousi tuolistani.", U"my chair", U"chairs"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english));
        EXPECT_NE(english.find(c.wanted), Text::npos);
        EXPECT_EQ(english.find(c.forbidden), Text::npos);
    }
}

}  // namespace
}  // namespace quorva
