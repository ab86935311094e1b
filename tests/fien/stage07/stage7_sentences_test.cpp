// Whole Finnish sentences through the headless main window with stage 7 in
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

class Stage7HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage7HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // An essive: "as" and its article, and the chain ends here.
        {U"Hän on opettajana koulussa.", U"as a teacher"},
        // "jopa" before a number: "even" and the number in one slot.
        {U"Talossa asui jopa 5 ihmistä.", U"even 5"},
        // A negated perfect: the negation stands in a slot of its own, and
        // the participle takes it over.
        {U"Hän ei ole syönyt omenaa.", U"has not eaten"},
        // A postposition phrase with no phrase held back gains nothing, not
        // even a blank before the stop.
        {U"Kävelimme metsän läpi.", U"through the woodland."},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// Sentences whose words reach stage 7 in many ways (joins, split negations,
// consumed words, essives, postpositions): every word slot ends with exactly
// one code.
TEST_F(Stage7HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    for (const Text finnish :
         {U"Hän ei ole syönyt omenaa.", U"He eivät ole tulleet kotiin.", U"Kissa hyppäsi pöydän alle.",
          U"Hän on opettajana koulussa.", U"Talossa asui jopa 5 ihmistä.", U"Tulisitko mukaan elokuviin?",
          U"Hän ei ollut kotona.", U"Heidän lapsensa ovat koulussa.", U"Kone- ja laitetekniikka on hyvää."}) {
        const Text english = Headless_Translate(finnish, false);
        SCOPED_TRACE(To_Utf8(finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
