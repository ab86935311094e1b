// The word filter that lets post-editing steps pass over a sentence without
// the words they change, and the one filter kept for the sentence as it
// stands.
#include "postedit/sentence_words.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

TEST(WordFilter, HoldsEveryRunOfLettersInAnyCase) {
    const Word_Filter filter(U"It's a well-known FACT, said Mäkinen: 2017 was hot.");
    for (TextView word : {U"it", U"s", U"a", U"well", U"known", U"fact", U"said", U"mäkinen", U"was", U"hot"})
        EXPECT_TRUE(filter.May_Hold(word)) << To_Utf8(word);
    // Pieces and joins of the runs are no words of the sentence.
    for (TextView word : {U"wel", U"wellknown", U"its", U"ho", U"mäki", U"dog", U"cat", U"the"})
        EXPECT_FALSE(filter.May_Hold(word)) << To_Utf8(word);
    EXPECT_TRUE(filter.May_Hold_Any({U"dog", U"known"}));
    EXPECT_FALSE(filter.May_Hold_Any({U"dog", U"cat"}));
    EXPECT_FALSE(Word_Filter(U"").May_Hold_Any({U"a", U"i"}));
}

TEST(WordFilter, AsksASetOfWordsByTheSentencesWords) {
    const Word_Set verbs{U" tell tells told ", U"answer answered"};
    EXPECT_TRUE(Word_Filter(U"He TOLD me.").May_Hold_Any_Of(verbs));
    EXPECT_TRUE(Word_Filter(U"They answered").May_Hold_Any_Of(verbs));
    EXPECT_FALSE(Word_Filter(U"He telling me to answe.").May_Hold_Any_Of(verbs));
    // A sentence of more words than the filter keeps one by one still finds
    // a word of the set at its end.
    Text long_sentence;
    for (int i = 0; i < 300; ++i)
        long_sentence += U"word ";
    long_sentence += U"told";
    EXPECT_TRUE(Word_Filter(long_sentence).May_Hold_Any_Of(verbs));
}

// The kept filter answers for the text as it is now: a sentence rewritten in
// place, with the same length and room, is read again.
TEST(WordFilter, KeptFilterFollowsEveryChangeOfTheSentence) {
    Text s = U"the cat sat";
    EXPECT_TRUE(Words_Of_Sentence(s).May_Hold(U"cat"));
    EXPECT_FALSE(Words_Of_Sentence(s).May_Hold(U"dog"));
    s[4] = U'd';
    s[5] = U'o';
    s[6] = U'g';
    EXPECT_TRUE(Words_Of_Sentence(s).May_Hold(U"dog"));
    EXPECT_FALSE(Words_Of_Sentence(s).May_Hold(U"cat"));
    s.clear();
    EXPECT_FALSE(Words_Of_Sentence(s).May_Hold(U"dog"));
    const Text other = U"a dog";
    EXPECT_TRUE(Words_Of_Sentence(other).May_Hold(U"dog"));
}

}  // namespace
}  // namespace quorva
