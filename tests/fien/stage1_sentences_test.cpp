// Whole Finnish sentences through the headless main window, on what stage 1
// decides for the first words: the article of a common noun that opens the
// sentence, none for a name, and the agreement of a verb after a plural
// noun without a second "are", and "se" after a question verb kept as the
// subject "it" where it opens a noun group elsewhere.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class Stage1SentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage1SentenceTest, FirstWordsAndPluralAgreement) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Koira haukkuu.", U"The dog ", U"Dog "},
        {U"Kissa nukkuu sohvalla.", U"The cat ", U"Cat "},
        // A name, and a word the dictionary writes with a capital, take no article.
        {U"Pekka on kotona.", U"Pekka is", U"The "},
        {U"Suomi on kaunis maa.", U"Finland is a beautiful", U"The "},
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
    });
}

}  // namespace
}  // namespace quorva
