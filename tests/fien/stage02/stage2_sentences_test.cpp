// Whole Finnish sentences through the headless main window with stage 2 in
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

class Stage2HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage2HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // A perfect after a negation: "has not" and the participle, and the
        // noun that ends the clause after the verb takes "the".
        {U"Hän ei ole syönyt omenaa.", U"has not eaten the apple"},
        // A plural negated perfect: "have not".
        {U"He eivät ole syöneet.", U"they have not eaten"},
        {U"Me emme ole syöneet.", U"we have not eaten"},
        // "am not" before a participle with a word after it: "have not".
        {U"Minä en ole nähnyt häntä.", U"i have not seen him"},
        // The subject of a question after its verb takes its article.
        {U"Syökö poika omenan?", U"the boy"},
        // A -minen noun after its genitive: one phrase, the object after the
        // noun with "the".
        {U"Nyt talon rakentaminen alkaa.", U"building the house"},
        // "tells" is complete as a verb, so the object after it takes "the".
        {U"Hän kertoo tarinan.", U"he tells the story"},
        // "is still not" before a passive participle is "has not yet been".
        {U"Ovea ei ole vielä avattu.", U"has not yet been opened"},
        // "välillä" after two nouns joined by "ja" is "between" them.
        {U"Kaupungin ja kylän välillä on joki.", U"between the city and village"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
