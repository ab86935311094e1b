// The word filter that lets post-editing steps pass over a sentence without
// the words they change, and the one filter kept for the sentence as it
// stands.
#include "postedit/sentence_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quorva {
namespace {

using namespace std::string_view_literals;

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
    // The same set made of the words' hashes answers alike.
    std::vector<std::uint32_t> hashes;
    for (TextView verb : {U"tell"sv, U"tells"sv, U"told"sv, U"answer"sv, U"answered"sv})
        hashes.push_back(Word_Hash(verb));
    const Word_Set hashed = Word_Set::Of_Hashes(hashes);
    for (const Text& sentence : {Text(U"He TOLD me."), Text(U"They answered"),
                                 Text(U"He telling me to answe."), long_sentence, Text()})
        EXPECT_EQ(Word_Filter(sentence).May_Hold_Any_Of(hashed), Word_Filter(sentence).May_Hold_Any_Of(verbs))
            << To_Utf8(sentence);
    EXPECT_TRUE(Word_Filter(U"He TOLD me.").May_Hold_Any_Of(hashed));
    EXPECT_FALSE(Word_Filter(U"He telling me.").May_Hold_Any_Of(hashed));
}

// A set of few words beside the sentence's is asked word by word of the set:
// the answers are those of a sentence of few words, wherever the word stands.
TEST(WordFilter, AsksASmallSetOfALongSentence) {
    const Word_Set small{U" cat dog "};
    const struct {
        const char32_t* sentence;
        bool holds;
    } cases[] = {
        {U"Dog and the red cars ran over the big hill to the town.", true},
        {U"The red cars ran over the big hill to the town, said a CAT.", true},
        {U"The red cars ran over the big hot dog hill to the town.", true},
        {U"The red cars ran over the big hill to the catalog and dogs.", false},
        {U"The red cars ran over the big hill to the do g town of ca t.", false},
    };
    for (const auto& c : cases) {
        const Text sentence = c.sentence;
        EXPECT_EQ(Word_Filter(sentence).May_Hold_Any_Of(small), c.holds) << To_Utf8(sentence);
    }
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

// After a change of a few words the kept filter reads only the part that
// changed: it answers as a filter read from the whole new text, for the
// words put in, the words taken out (also where the same word stands
// elsewhere too) and the words around the change.
TEST(WordFilter, KeptFilterReadsAChangedPartAsTheWholeText) {
    struct Case {
        const char32_t* before;
        const char32_t* now;
        std::vector<TextView> gone;  // words of `before` that `now` lacks
    };
    const Case cases[] = {
        {U"the cat sat on the warm mat all day", U"the dog sat on the warm mat all day", {U"cat"}},
        {U"the cat sat on the warm mat all day", U"the cat sat on the warm mat all", {U"day"}},
        {U"cat sat on the warm mat all day", U"a cat sat on the warm mat all day", {}},
        {U"the catalog sat on the warm mat all day",
         U"the cat alog sat on the warm mat all day",
         {U"catalog"}},
        {U"the cat and the dog sat on the mat", U"the cat and a dog sat on the mat", {}},
        {U"the cat and the dog sat on a mat", U"the cat and his dog sat on a mat", {}},
        {U"The cat sat on the warm mat all day", U"the cat sat on the warm mat all day", {}},
        {U"Mäkinen said so and left the room at once",
         U"Mäkisen said so and left the room at once",
         {U"mäkinen"}},
        {U"the cat sat", U"a dog ran", {U"the", U"cat", U"sat"}},
        // The change lies inside a word whose tail ("at") is a word elsewhere.
        {U"the cat sat at home all day long", U"the cot sat at home all day long", {U"cat"}},
    };
    const Word_Set animals{U" cat dog catalog "};
    for (const Case& c : cases) {
        const Text before = c.before;
        const Text now = c.now;
        Words_Of_Sentence(before);
        const Word_Filter& kept = Words_Of_Sentence(now);
        const Word_Filter whole(now);
        for (TextView word :
             {U"the", U"a", U"his", U"cat", U"dog", U"catalog", U"alog", U"sat", U"mat", U"all", U"day",
              U"mäkinen", U"mäkisen", U"ran", U"room", U"once", U"cot", U"at", U"ot"})
            EXPECT_EQ(kept.May_Hold(word), whole.May_Hold(word)) << To_Utf8(now) << ": " << To_Utf8(word);
        for (TextView word : c.gone)
            EXPECT_FALSE(kept.May_Hold(word)) << To_Utf8(now) << ": " << To_Utf8(word);
        EXPECT_TRUE(kept.May_Hold(U"a") || kept.May_Hold(U"the")) << To_Utf8(now);
        EXPECT_EQ(kept.May_Hold_Any_Of(animals), whole.May_Hold_Any_Of(animals)) << To_Utf8(now);
    }
    // A word that the change took out of one place but not of another stays.
    Words_Of_Sentence(Text(U"the cat and the dog sat on the mat"));
    EXPECT_TRUE(Words_Of_Sentence(Text(U"the cat and a dog sat on the mat")).May_Hold(U"the"));
    // A word put in by the change is held, one taken out is not.
    Words_Of_Sentence(Text(U"she read the old book by the fire"));
    const Word_Filter& changed = Words_Of_Sentence(Text(U"she read the new book by the fire"));
    EXPECT_TRUE(changed.May_Hold(U"new"));
    EXPECT_FALSE(changed.May_Hold(U"old"));
}

}  // namespace
}  // namespace quorva
