#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "list_search.h"
#include "runtime/list_text.h"

namespace quorva {
namespace {

// Every word of up to four letters over a, b, ä and ö: 341 words, the empty
// one included, so that a list of them holds many entries alike in their
// first, last and middle letters.
std::vector<Text> Short_Words() {
    const Text letters = U"abäö";
    std::vector<Text> words = {Text()};
    for (size_t from = 0; words[from].size() < 4; ++from)
        for (Char c : letters)
            words.push_back(words[from] + c);
    return words;
}

// A list of hundreds of entries, grown entry by entry so that its index
// grows its table many times over, with repeated entries (the first one
// counts), empty entries and entries met only at the start or the end:
// after every few entries each short word, each word holding a mark and
// each word one letter longer than an entry is answered as the search of
// the list answers it.
TEST(ListTextIndex, ManyEntriesAnswerAsTheSearchOfTheList) {
    const std::vector<Text> words = Short_Words();
    std::vector<Text> asked = words;
    for (const char32_t* word : {U"a a", U"a ", U" a", U" ", U"*", U"a*b", U"aaaaa", U"ääääö", U"abäöa"})
        asked.push_back(word);
    const std::pair<Char, Char> marks[] = {{U' ', U' '}, {U'*', U'*'}, {U'*', U'#'}};
    for (auto [open, close] : marks) {
        std::mt19937 random(7);
        ListText list(Text(1, open));
        for (int entry = 0; entry < 900; ++entry) {
            // Mostly new words, now and then one met before or an empty one.
            list += words[random() % words.size()];
            list += close;
            if (open != close) list += open;
            if (entry % 97 != 0) continue;
            for (const Text& word : asked)
                ASSERT_EQ(Find_Between(list, open, word, close), Searched(list, open, word, close))
                    << entry << " | " << To_Utf8(word) << " | " << To_Utf8(Text(1, open)) << To_Utf8(Text(1, close));
        }
        for (const Text& word : asked)
            ASSERT_EQ(Find_Between(list, open, word, close), Searched(list, open, word, close))
                << To_Utf8(word) << " | " << To_Utf8(Text(1, open)) << To_Utf8(Text(1, close));
    }
}

// A list of every short word once, made in one piece: each is found at its
// own place, the first entry and the last one included, and a word that
// differs from one only in its last letter, or is one made longer, is not.
TEST(ListTextIndex, EveryEntryAtItsPlace) {
    const std::vector<Text> words = Short_Words();
    Text text = U" ";
    std::vector<long> places;
    for (size_t i = 1; i < words.size(); ++i) {
        places.push_back(static_cast<long>(text.size()));
        text += words[i] + U" ";
    }
    const ListText list(text);
    for (size_t i = 1; i < words.size(); ++i) {
        EXPECT_EQ(Find_Between(list, U' ', words[i], U' '), places[i - 1]) << To_Utf8(words[i]);
        EXPECT_TRUE(In_Framed_List(list, words[i])) << To_Utf8(words[i]);
        EXPECT_FALSE(In_Framed_List(list, words[i] + U"abäö")) << To_Utf8(words[i]);
        Text other = words[i];
        other.back() = U'x';
        EXPECT_FALSE(In_Framed_List(list, other)) << To_Utf8(other);
    }
    EXPECT_FALSE(In_Framed_List(list, U""));
    EXPECT_EQ(Find_Between(list, U' ', U"", U' '), 0);
}

// Words that hold the mark, phrases of several entries among them, are
// searched for in the list itself: of every length around the one up to
// which the framed word is put together on the stack, those that cover
// whole entries are found at their first place and the others are not.
TEST(ListTextIndex, PhrasesOfEveryLengthAreSearched) {
    const ListText list(U" talo on iso ja kissa on pieni mutta talo on iso ja kissa on pieni ja äiti öisin kotona ");
    for (size_t from = 0; from < list.size(); ++from) {
        for (size_t length = 1; from + length <= list.size(); ++length) {
            const Text word = list.substr(from, length);
            if (length < 50 && word.find(U' ') == Text::npos) continue;
            ASSERT_EQ(Find_Between(list, U' ', word, U' '), Searched(list, U' ', word, U' '))
                << from << " " << length << " | " << To_Utf8(word);
        }
    }
    EXPECT_EQ(Find_Between(list, U' ', U"talo on", U' '), 1);
    EXPECT_EQ(Find_Between(list, U' ', U"kissa on pieni", U' '), 16);
}

}  // namespace
}  // namespace quorva
