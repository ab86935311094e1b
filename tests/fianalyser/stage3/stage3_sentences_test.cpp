// Whole Finnish sentences through the headless main window with the built
// dictionary: inflected words that only stage 3 of the analyser finds come
// out as their English word with the preposition of their case.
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

class Stage3SentenceTest : public testing_support::BuiltDictionaryTest {};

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

TEST_F(Stage3SentenceTest, CaseFormsComeOutWithTheirPreposition) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> words;
    } cases[] = {
        {U"Koira on talossa.", {U"dog", U"in", U"house"}},
        // The verb waits for a later stage; the case form comes through.
        {U"Kävelemme metsässä.", {U"in", U"forest"}},
        {U"Tämä kirje on koiralle.", {U"letter", U"to", U"dog"}},
        {U"Hän tuli talostaan.", {U"from", U"his", U"house"}},
        // The temporal form in -tuaan/-tyään: "after" and the -ing form.
        {U"Syötyään hän lähti kotiin.", {U"after", U"eating", U"he", U"left"}},
        {U"Saatuaan kirjeen hän itki.", {U"after", U"getting", U"letter", U"he", U"cried"}},
        // The third infinitive in the adessive: "by" and the -ing form.
        {U"Hän oppi suomea lukemalla kirjoja.", {U"by", U"reading", U"books"}},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_In_Order(english, c.words)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
