// Whole Finnish sentences through the headless main window with stage 10 in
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

class Stage10HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage10HeadlessTest, SentencesShowTheStagesDecisions) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;  // what this stage decides
    } cases[] = {
        // An adverb that reaches the stage after the verb is completed as a
        // neutral word in its place.
        {U"Veljesi soitti eilen.", U"yesterday."},
        {U"He tulivat kotiin myöhään.", U"came home"},
        // "on" before a time word: the auxiliary is not lost.
        {U"Hän on asunut täällä viisi vuotta.", U"has lived here"},
        // "jo" and "yhä" after the verb: their English stands in the verb
        // phrase and the adverb is not translated twice.
        {U"Hän on jo syönyt.", U"has already eaten."},
        {U"Hän on yhä kotona.", U"is still home."},
        {U"He ovat jo lähteneet.", U"have already left."},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(LCase(english).find(c.english_part), Text::npos);
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// Sentences whose words reach stage 10 in many ways (adverbs, negation,
// coordination, numbers, genitives, participles): every word slot ends
// with exactly one code.
TEST_F(Stage10HeadlessTest, CodeTrailKeepsOneCodePerSlot) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    for (const Text finnish :
         {U"Luin kirjan eilen.", U"Äiti tuli kotiin töistä myöhään.", U"Olemme kotona koko viikonlopun.",
          U"Hän ei ymmärrä.", U"Se ei ollut helppoa.", U"Kissojen ja koirien ruoka on kallista.",
          U"Talossa asuu 2 000 ihmistä.", U"Talon rakentamista jatketaan.", U"Tyttö lukee kirjaa hiljaa.",
          U"Kaupungit, Espoo ja Vantaa kasvavat.", U"Hän sanoi, että se ei ole totta.", U"Kenellä on kissa?",
          U"Poika juoksee yhä.", U"Me syömme jo nyt.", U"Liisa Virtanen asuu Helsingissä."}) {
        const Text english = Headless_Translate(finnish, false);
        SCOPED_TRACE(To_Utf8(finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(Trim(english), U"");
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
