// Whole Finnish sentences through the headless main window with stage 8 in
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

class Stage8HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage8HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // "ei ole" after a subject: "is not", not a future.
        {U"Hän ei ole kotona.", U"is not home"},
        // A form of "be" completed here keeps its subject pronoun.
        {U"Olin Ruotsissa kesällä.", U"i was"},
        // The postposition's noun is not split from its preposition.
        {U"Kissa hyppäsi pöydän alle.", U"below the table."},
        // "lisää" after a noun is the verb "adds", not the noun "supplement".
        {U"Ministeri sanoo ja lisää, että asia on tärkeä.", U"says and adds"},
        {U"Opettaja lisää, että koe on huomenna.", U"teacher adds"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
