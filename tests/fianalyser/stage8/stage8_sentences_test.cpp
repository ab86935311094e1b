// Whole Finnish sentences through the headless main window with the built
// dictionary: person forms, place names and street names that only the
// analyser's last stage reads come out in English, and the Finnish form
// itself no longer stands in the translation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage8SentenceTest : public testing_support::BuiltDictionaryTest {};

// The text in lower case with its punctuation as blanks, framed by blanks.
Text Words_Of(const Text& text) {
    return U" " + Replace(Replace(LCase(text), U".", U" "), U",", U" ") + U" ";
}

// The words stand in `text` as whole words, in this order; other words may
// stand between them.
bool Has_In_Order(const Text& text, const std::vector<Text>& words) {
    const Text padded = Words_Of(text);
    long from = 1;
    for (const Text& word : words) {
        const long at = InStr(from, padded, U" " + word + U" ");
        if (at == 0) return false;
        from = at + Len(word) + 1;
    }
    return true;
}

TEST_F(Stage8SentenceTest, PersonFormsAndPlaceNamesComeOutInEnglish) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> words;
        Text form;  // the Finnish word that must not be copied through
    } cases[] = {
        // Persons of the plural and the second person, present and past.
        {U"Me menemme kotiin.", {U"we", U"go", U"home"}, U"menemme"},
        {U"Te menette kotiin.", {U"you", U"go", U"home"}, U"menette"},
        {U"Menemme kotiin.", {U"we", U"go", U"home"}, U"menemme"},
        {U"Sinä ostat talon.", {U"you", U"buy", U"house"}, U"ostat"},
        {U"Te ostatte talon.", {U"you", U"buy", U"house"}, U"ostatte"},
        {U"Sinä ostit talon.", {U"you", U"bought", U"house"}, U"ostit"},
        {U"Te ostitte talon.", {U"you", U"bought", U"house"}, U"ostitte"},
        // A place in a local case through the case analysis, and a village
        // written without a dictionary entry.
        {U"Talo on Helsingissä.", {U"house", U"in", U"helsinki"}, U"helsing"},
        {U"Koira on Kirkkokylässä.", {U"dog", U"in", U"kirkko", U"village"}, U"kirkkokylässä"},
        // A river joined to its head, a street apart from it.
        {U"Me asumme Kalajoessa.", {U"in", U"kalajoki"}, U"kalajoe"},
        {U"Koira juoksi Puistotietä.", {U"dog", U"puisto", U"street"}, U"puistotietä"},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        EXPECT_TRUE(Has_In_Order(english, c.words)) << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
        EXPECT_EQ(InStr(Words_Of(english), U" " + c.form + U" "), 0)
            << To_Utf8(c.finnish) << " -> " << To_Utf8(english);
    }
}

}  // namespace
}  // namespace quorva
