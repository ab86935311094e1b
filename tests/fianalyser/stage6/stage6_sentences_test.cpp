// Whole Finnish sentences through the headless main window with the built
// dictionary: person forms of verbs that stage 6 of the analyser reads
// from their endings come out with their English subject.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage6SentenceTest : public testing_support::BuiltDictionaryTest {};

// The words stand in `text` as whole words, in this order, one right after
// the other.
bool Has_Phrase(const Text& text, const Text& phrase) {
    const Text padded = U" " + Replace(Replace(LCase(text), U".", U" "), U",", U" ") + U" ";
    return InStr(padded, U" " + phrase + U" ") > 0;
}

TEST_F(Stage6SentenceTest, PersonEndingsGiveTheSubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text phrase;
    } cases[] = {
        {U"Puhun hitaasti.", U"i speak"},
        {U"Puhut hyvin.", U"you speak"},
        {U"Puhun suomea.", U"i speak"},
        {U"Puhut englantia.", U"you speak"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_Phrase(english, c.phrase)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

// The past participle with a possessive suffix (-sseensa) after a verb of
// saying is the past perfect with the subject's pronoun: "it" unless a
// given name decides.
TEST_F(Stage6SentenceTest, PastPerfectWithOwnerTakesTheSubjectsPronoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text phrase;
    } cases[] = {
        {U"Kone ilmoitti pesseensä astiat.", U"it had done the dishes"},
        {U"Matti uskoi pesseensä auton.", U"he had washed"},
        {U"Maija sanoi pesseensä ikkunan.", U"she had washed"},
        {U"Liisa uskoi juosseensa nopeasti.", U"she had run"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_Phrase(english, c.phrase)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

// An agent participle in the essive ("-mana") is "as", the past participle
// and "by", with its genitive agent after it.
TEST_F(Stage6SentenceTest, AgentParticipleReadsAsBy) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text phrase;
    } cases[] = {
        {U"Lasten piirtämänä kuva oli kaunis.", U"as drawn by the children"},
        {U"Kaupungin rakentamana silta valmistui nopeasti.", U"as built by the city"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_Phrase(english, c.phrase)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
