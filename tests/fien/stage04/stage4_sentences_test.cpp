// Whole Finnish sentences through the headless main window with stage 4 in
// the chain: what the stage decides shows in the English, and the code
// trail keeps one code per word slot.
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

class Stage4HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage4HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english;  // what this stage decides
    } cases[] = {
        // "are not" is spread over its own slots, so no later rule puts a
        // second "are" in front of it.
        {U"Ne eivät ole täällä.", U"They are not here."},
        {U"Ne eivät ole kotona.", U"They are not home."},
        // A noun after a neutral slot takes its waiting preposition and its
        // article.
        {U"Me opiskelemme suomea koulussa.", U" in a school."},
        // The adessive owner and "on" are one phrase, "have" after "I".
        {U"Minulla on kaksi veljeä.", U"I have two brothers."},
        // A partitive that the dictionary lists whole is plural after the
        // number as well.
        {U"Minulla on kaksi lasta.", U"I have two children."},
        // A noun after "is" takes its article with its waiting preposition;
        // a name takes none.
        {U"Koira on talossa.", U" is in a house."},
        {U"Hän on Helsingissä.", U" is in Helsinki."},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(english.find(c.english), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// Sentences whose words stage 4 merges, consumes or codes in many ways:
// every word slot ends with exactly one code.
TEST_F(Stage4HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    for (const Text finnish :
         {U"Hän ei ole syönyt omenaa.", U"He eivät ole syöneet.", U"Hän lukee kirjaa kirjastossa.",
          U"Kissa ja koira ovat ystäviä.", U"Talojen katot ovat punaisia.", U"Hän asuu isossa talossa.",
          U"Pekalla on uusi puhelin.", U"Kirja on pöydän alla.", U"Hän on ostanut talon."}) {
        const Text english = Headless_Translate(finnish, false);
        SCOPED_TRACE(To_Utf8(finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
