// Whole Finnish sentences through the headless main window, on what stage 1
// decides for the first words: the article of a common noun that opens the
// sentence, none for a name, and the agreement of a verb after a plural
// noun without a second "are", and "se" after a question verb kept as the
// subject "it" where it opens a noun group elsewhere.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class Stage1SentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage1SentenceTest, FirstWordsAndPluralAgreement) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text finnish;
        Text wanted;     // stands in the English
        Text forbidden;  // does not
    } cases[] = {
        {U"Koira haukkuu.", U"The dog ", U"Dog "},
        {U"Kissa nukkuu sohvalla.", U"The cat ", U"Cat "},
        // A name, and a word the dictionary writes with a capital, take no article.
        {U"Pekka on kotona.", U"Pekka is", U"The "},
        {U"Suomi on kaunis maa.", U" is beautiful", U"The "},
        // "ovat" after a plural noun is "are" once; a verb in its own form
        // there still becomes "are" and its -ing form.
        {U"Luvut ovat hyvin hyviä.", U"umbers are really", U"are are"},
        {U"Edut ovat selviä.", U"dvantages are clear", U"are are"},
        {U"Luvut kasvavat.", U"are growing", U"are are"},
        // "se" straight after the question verb, before the last word, is the
        // subject; before a noun that more words follow it is the article.
        {U"Oliko se hyvä?", U"Was it good?", U"the"},
        {U"Onko se totta?", U"Is it true?", U"the"},
        {U"Onko se talo iso?", U"Is the house big?", U"it "},
        {U"Se talo on iso.", U"The house is big.", U"It "},
    };
    for (const auto& c : cases) {
        const Text english = Headless_Translate(c.finnish, false);
        SCOPED_TRACE(To_Utf8(c.finnish) + " -> " + To_Utf8(english));
        EXPECT_NE(english.find(c.wanted), Text::npos);
        EXPECT_EQ(english.find(c.forbidden), Text::npos);
    }
}

}  // namespace
}  // namespace quorva
