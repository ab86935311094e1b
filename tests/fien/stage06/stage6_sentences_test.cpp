// Whole Finnish sentences through the headless main window with stage 6 in
// the chain: a waiting case preposition is placed once before its noun, a
// list with "ja" keeps both members and the verb, a sentence ending in
// "vuoden" keeps its full stop, and the code trail keeps one code per slot.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "shell/headless.h"
#include "ui/services.h"

namespace quorva {
namespace {

class Stage6SentenceTest : public testing_support::BuiltDictionaryTest {
  protected:
    static long Count_Word(const Text& text, const Text& word) {
        const Text marked = Replace_Word(text, word, U"\x01");
        long count = 0;
        for (Char c : marked)
            if (c == U'\x01') ++count;
        return count;
    }
};

TEST_F(Stage6SentenceTest, CasePrepositionsListsAndYears) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        std::vector<Text> once;  // English words that must stand exactly once
    } cases[] = {
        // An inessive after a verb: "in" before the noun.
        {U"Pojat uivat järvessä.", {U"in", U"swimming"}},
        // An adessive place.
        {U"Kissa istuu pöydällä.", {U"on", U"table"}},
        // A list with "ja" before the verb; a plural subject takes the
        // progressive, as "Pojat uivat" does ("kissat" is the plural of
        // "kissa", not the dictionary's "felinekind").
        {U"Koirat ja kissat nukkuvat.", {U"and", U"cats", U"sleeping"}},
        // "vuoden" as the last word.
        {U"Se kesti vuoden.", {U"year"}},
    };
    for (const auto& c : cases) {
        const Text english = LCase(Trim(Headless_Translate(c.finnish, false)));
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        for (const Text& word : c.once)
            EXPECT_EQ(Count_Word(english, word), 1) << To_Utf8(word);
        EXPECT_TRUE(Ends_With(english, U".")) << "full stop lost";
        EXPECT_EQ(TargetIndex % 2, 0);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

// A case phrase that the dictionary gives whole ("pöydällä": "on the
// table") keeps its article when its preposition goes back in front after a
// form of "be"; a name and a word with its own determiner take none.
TEST_F(Stage6SentenceTest, LocativePhrasesAfterBeKeepTheirArticle) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text english_part;
        Text not_expected;
    } cases[] = {
        {U"Kirja on pöydällä.", U"is on the table.", U"on table"},
        {U"Auto oli kadulla.", U"was on the street.", U"on street"},
        {U"Kirja ei ole pöydällä.", U"not on the table.", U"on table"},
        {U"Hän on Helsingissä.", U"in helsinki.", U"the helsinki"},
        {U"Kirja makaa pöydällä.", U"is lying on the table.", U"lieing"},
        {U"Kirja on hänen pöydällään.", U"on his table.", U"the his"},
    };
    for (const auto& c : cases) {
        const Text english = LCase(Trim(Headless_Translate(c.finnish, false)));
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english) + " codes " + To_Utf8(ClassCodes));
        EXPECT_NE(english.find(c.english_part), Text::npos);
        EXPECT_EQ(english.find(c.not_expected), Text::npos);
        EXPECT_EQ(Len(ClassCodes), TargetIndex);
    }
}

}  // namespace
}  // namespace quorva
