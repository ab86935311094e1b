// Whole Finnish sentences through the headless main window with the built
// dictionary: inflected words that only stage 5 of the analyser finds come
// out as their English word with the preposition or the possessive
// that their ending stands for.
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

class Stage5SentenceTest : public testing_support::BuiltDictionaryTest {};

// The words stand in `text` as whole words, in this order; other words may
// stand between them.
bool Has_In_Order(const Text& text, const std::vector<Text>& words) {
    const Text padded = U" " + Replace(Replace(LCase(text), U".", U" "), U",", U" ") + U" ";
    long from = 1;
    for (const Text& word : words) {
        const long at = InStr(from, padded, U" " + word + U" ");
        if (at == 0) return false;
        from = at + Len(word) + 1;
    }
    return true;
}

TEST_F(Stage5SentenceTest, SuffixedAndCaseFormsComeOutWithTheirEnglishWords) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> words;
    } cases[] = {
        {U"Kirjani on pöydällä.", {U"my", U"book", U"on", U"table"}},
        // "isän" + "nä" finds a noun line: no past verb, the suffix stands.
        {U"Isäni lukee kirjoja.", {U"my", U"father", U"is", U"reading", U"books"}},
        {U"Isäsi lukee kirjoja.", {U"your", U"father", U"is", U"reading", U"books"}},
        // A true past of a verb in -nna/-nnä keeps its past.
        {U"Hän pani kirjan pöydälle.", {U"put", U"book"}},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_In_Order(english, c.words)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
