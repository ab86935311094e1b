// Whole Finnish sentences through the headless main window with stage 12 in
// the chain, on the themes of its rules (progressives, genitives and
// postpositions, per cent, "pois", dates, numbers in thousands, "cannot",
// question words): the English keeps every word once, and the code trail
// keeps one code per word slot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage12HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage12HeadlessTest, SentencesKeepEveryWordOnceAndOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // a part the English must hold once
    } cases[] = {
        {U"Lapset ovat leikkimässä pihalla.", U"playing"},
        {U"Koira ja kissa ovat leikkimässä.", U"playing"},
        {U"Hän kantoi laatikon pois.", U"away"},
        {U"Hän on jopa 5 000 euroa velkaa.", U"5000"},
        {U"Hinta nousi 5 prosenttiin.", U"5"},
        {U"Talon alla on kellari.", U"house"},
        {U"Pekan talo on iso.", U"house"},
        {U"Hänen talonsa katto vuotaa.", U"roof"},
        {U"Toukokuun 5. päivänä hän tuli.", U"came"},
        {U"Kolme taloa paloi.", U"three"},
        {U"En voi tulla.", U"come"},
        {U"Hän ei voisi tulla.", U"come"},
        {U"Missä mies asuu?", U"man"},
        {U"Veli tuli kotiin.", U"home"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        const Text lower = LCase(english);
        const size_t at = lower.find(c.english_part);
        ASSERT_NE(at, Text::npos);
        EXPECT_EQ(lower.find(c.english_part, at + c.english_part.size()), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
