// Whole Finnish sentences through the headless main window with stage 11 in
// the chain: coordinations and negated verbs come out whole, and the code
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

class Stage11HeadlessTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage11HeadlessTest, CoordinationsAndNegatedVerbsComeOutWhole) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;
    } cases[] = {
        // Two nouns, or two names, with "ja", "tai" or "vai": both words
        // and the conjunction, each once.
        {U"Koira ja kissa leikkivät.", U"dog and cat play."},
        {U"Liisa ja Pekka menivät kauppaan.", U"liisa and pekka "},
        {U"Haluatko teetä vai kahvia?", U"tea or coffee?"},
        // A negated verb, last in the sentence or before its object: the
        // negation stands before the verb and nothing is lost.
        {U"Koiraa ei näe.", U"does not see."},
        {U"Hän ei syönyt kalaa.", U"did not eat the fish."},
        {U"Kalaa hän ei syönyt.", U"fish he did not eat."},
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
