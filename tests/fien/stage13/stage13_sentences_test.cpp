// Whole Finnish sentences through the headless main window with stage 13 in
// the chain: the code trail keeps one code per word slot, and the stage's
// number-word position does not leak from one sentence into the next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "driver/translate.h"
#include "fien/stage13/stage13_state.h"
#include "runtime/channels.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage13HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage13HeadlessTest, SentencesKeepTheirWordsAndMarks) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;
    } cases[] = {
        {U"Hän ei ole syönyt.", U"has not eaten."},
        {U"Hän ei voinut tulla.", U"not come."},
        {U"Se on iso talo.", U"big house."},
        {U"Hän on kävellyt kotiin.", U"has walked home."},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
    }
}

// Sentences whose words reach stage 13 in many ways: every word slot ends
// with exactly one code.
TEST_F(Stage13HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    for (const Text finnish :
         {U"Pojalla oli kissa.", U"Koira juoksee ja hyppää.", U"Toukokuun 5. päivänä satoi.",
          U"Mies, jolla on auto, tuli.", U"Talossa on kolme huonetta.", U"Pöydän alla on kissa.",
          U"Kone- ja laitetekniikka on hyvää.", U"Missä koira kävi?", U"Noin 5 ihmistä tuli.",
          U"Matti antaa Pekalle anteeksi.", U"Kolme koiraa juoksee.", U"Miksi koira haukkuu?",
          U"Se ei ole hyvä."}) {
        const Text english = Headless_Translate(finnish, false);
        SCOPED_TRACE(To_Utf8(finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// A number word met in one sentence never makes a noun of the next plural:
// the run starts every sentence with no number-word position, not only the
// showing of a whole translation.
TEST_F(Stage13HeadlessTest, NumberWordPositionStartsEmptyInEverySentence) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    Headless_Translate(U"Koira juoksee.", false);
    SourceText = U"Koira juoksee. Kissa nukkuu.";
    NumberSourcePos = 3;
    Translate_Text();
    EXPECT_EQ(NumberSourcePos, 0);
}

}  // namespace
}  // namespace quorva
