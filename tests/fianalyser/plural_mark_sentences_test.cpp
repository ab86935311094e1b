// Whole Finnish sentences through the headless main window: the "i" before a
// case ending of a noun whose singular stem ends in "e" is its plural mark
// ("lapsista", "lapsistani": children), while the singular form ("lapsesta")
// and a noun that keeps its "i" in the singular ("tuolista") stay singular.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class PluralMarkSentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(PluralMarkSentenceTest, PluralIBeforeACaseEndingKeepsThePlural) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Olen ylpeä lapsistani.", U"my children", U"child."},
        {U"Olen ylpeä lapsistasi.", U"your children", U"child."},
        {U"Puhumme lapsista.", U"children", U"child."},
        {U"Olen ylpeä lapsestani.", U"my child.", U"children"},
        {U"Hän nousi tuolistani.", U"my chair", U"chairs"},
    });
}

}  // namespace
}  // namespace quorva
