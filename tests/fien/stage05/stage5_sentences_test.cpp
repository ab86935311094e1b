// Whole Finnish sentences through the headless main window with stage 5 in
// the chain: what the stage decides shows in the English, and the code trail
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

class Stage5HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage5HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
        Text not_expected;  // what it must no longer write
    } cases[] = {
        // A predicate adjective keeps its place at the end, with the
        // sentence's full stop, and the owner's name its own form.
        {U"Pekan auto on punainen.", U"red.", U"Peka "},
        {U"Auto ei ole punainen.", U"red.", U"will be"},
        // A phrase led by a case preposition is written in lower case.
        {U"Talossa on 3 huonetta.", U"In the house", U"House"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(english.find(c.english_part), Text::npos);
        EXPECT_EQ(english.find(c.not_expected), Text::npos);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// A clock time, an age, an adessive owner, negated verbs, numbers with
// their nouns and a year: the stage leaves what earlier stages settled, and
// every word slot ends with exactly one code.
TEST_F(Stage5HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;
    } cases[] = {
        {U"Tulen kello 7.", U"at 07:00."},        {U"Hän on kolmevuotias.", U"three"},
        {U"Lapsella on kissa.", U"has"},          {U"Hän ei puhu.", U"does not speak."},
        {U"Hän ei nukkunut.", U"did not sleep."}, {U"Noin 5 ihmistä tuli.", U"About 5"},
        {U"Vuonna 1990 hän muutti.", U"1990"},    {U"Kaupungissa on noin 50 000 asukasta.", U"about"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(english.find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
