// Whole Finnish sentences through the headless main window with stage 9 in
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

class Stage9HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage9HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // A base-form verb after a verb is an infinitive with "to".
        {U"Hän sai istua.", U"got to sit"},
        // "loppuun" after "sell" ends the sentence: the final mark stays.
        {U"Hän myi talon loppuun.", U"out."},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// Sentences whose words reach stage 9 in many ways (joins, consumed words,
// questions, coordination): every word slot ends with exactly one code.
TEST_F(Stage9HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    for (const Text finnish :
         {U"Tulen kahteen aikaan päivällä.", U"Mitä iso koira syö?", U"Kissat ja koirat juoksevat nopeasti.",
          U"Talon ovi on punainen.", U"Hän ei ole syönyt omenaa.", U"Kone- ja laitetekniikka on hyvää.",
          U"Kaupungissa on noin 50 000 asukasta.", U"Hän lukee kirjoja."}) {
        const Text english = Headless_Translate(finnish, false);
        SCOPED_TRACE(To_Utf8(finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
