// Whole Finnish sentences through the headless main window on what the shared
// word tools decide: a phrase that the dictionary gives with its preposition
// ("tulossa": "on the way") after "is" keeps its article.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class WordToolsSentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(WordToolsSentenceTest, PrepositionPhraseAfterIsKeepsItsArticle) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Lääkäri on tulossa.", U"is on the way.", U"on way"},
        // An adverb between the verb and the phrase changes nothing.
        {U"Paketti on jo tulossa.", U"is already on the way.", U"on way"},
    });
}

}  // namespace
}  // namespace quorva
