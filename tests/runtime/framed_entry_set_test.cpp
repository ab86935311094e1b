#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/fast_find.h"

namespace quorva {
namespace {

bool Framed_By_Search(TextView list, TextView word, Char separator) {
    const Text framed = Text(1, separator) + Text(word) + Text(1, separator);
    return Find_Text(list, framed) != TextView::npos;
}

// The words worth asking a list about: its entries, pieces of them, runs
// that span a separator, one character more or less, and random words.
std::vector<Text> Words_For(TextView list, std::mt19937& random, const Text& alphabet) {
    std::vector<Text> words = {U"", U" ", U"*", U"a", U"ä"};
    for (size_t from = 0; from < list.size(); ++from) {
        for (size_t length = 1; length <= 6 && from + length <= list.size(); ++length)
            words.emplace_back(list.substr(from, length));
    }
    for (int k = 0; k < 20; ++k) {
        Text word;
        const size_t m = random() % 6;
        for (size_t i = 0; i < m; ++i)
            word += alphabet[random() % alphabet.size()];
        words.push_back(word);
    }
    return words;
}

// The set answers every word as the search for the framed word does: random
// lists over a small alphabet (doubled separators, no closing separator, the
// other separator inside entries), with blank and "*" as separators.
TEST(FramedEntrySet, AgreesWithTheSearchOnRandomLists) {
    std::mt19937 random(11);
    const Text alphabet = U" *abä";
    for (int round = 0; round < 4000; ++round) {
        Text list;
        const size_t n = random() % 70;
        for (size_t i = 0; i < n; ++i)
            list += alphabet[random() % alphabet.size()];
        for (Char separator : {U' ', U'*'}) {
            const FramedEntrySet entries(list, separator);
            for (const Text& word : Words_For(list, random, alphabet)) {
                ASSERT_EQ(entries.Holds(word), Framed_By_Search(list, word, separator))
                    << "[" << To_Utf8(list) << "] [" << To_Utf8(word) << "] " << To_Utf8(Text(1, separator));
            }
        }
    }
}

// Lists of many entries, some repeated, as the long word lists are: every
// entry is found, and words next to them are not.
TEST(FramedEntrySet, FindsEveryEntryOfLongLists) {
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        Text list = U" ";
        std::vector<Text> entries;
        const size_t count = 1 + random() % 400;
        for (size_t k = 0; k < count; ++k) {
            Text entry;
            const size_t m = 1 + random() % 8;
            for (size_t i = 0; i < m; ++i)
                entry += static_cast<Char>(U'a' + random() % 4);
            entries.push_back(entry);
            list += entry + U" ";
        }
        const FramedEntrySet set(list, U' ');
        for (const Text& entry : entries) {
            for (const Text& word :
                 {entry, entry + U"a", entry.substr(1), U"a" + entry, entry + U" " + entry})
                ASSERT_EQ(set.Holds(word), Framed_By_Search(list, word, U' ')) << To_Utf8(word);
        }
    }
}

// The lists written into the program are answered from their sets; the
// answers are the search's, for words at the start and the end of a list,
// one-letter words, words with ä and ö, words holding the separator, the
// empty word, and lists without a closing separator or with doubled ones.
constexpr Char kAnimals[] = U" kissa koira hevonen lehmä lammas sika vuohi kana ankka hanhi ";
constexpr Char kOneLetters[] = U" a b c d e f g h i j k l m n o p q r s t u v w x y z ä ö ";
constexpr Char kUnclosed[] = U" yö työ lyö syö myö tuo vie juo lyömässä";
constexpr Char kDoubled[] = U"  alla  ällä   yllä ollen olla  ";
constexpr Char kStars[] = U"*on the*in the*at the*by the*of the*to the*for the*";

TEST(FramedEntrySet, ConstantListsAnswerAsTheSearch) {
    const std::vector<TextView> lists = {kAnimals, kOneLetters, kUnclosed, kDoubled, kStars};
    const std::vector<Text> words = {
        U"",          U"kissa",       U"hanhi", U"lehmä", U"lehm",   U"kissat",     U"a",
        U"z",         U"ö",           U"ä",     U"å",     U"yö",     U"lyömässä",   U"syö",
        U"alla",      U"ällä",        U"olla",  U"ollen", U"on the", U"the",        U"for the",
        U"on the*in", U"kissa koira", U"a b",   U" ",     U"*",      U"sika vuohi", U"hanhi "};
    for (TextView list : lists) {
        for (Char separator : {U' ', U'*'}) {
            for (const Text& word : words) {
                // Twice: the first test makes the set, the second reads it.
                for (int pass = 0; pass < 2; ++pass)
                    ASSERT_EQ(Find_Framed(list, word, separator), Framed_By_Search(list, word, separator))
                        << To_Utf8(list) << "|" << To_Utf8(word) << "|" << pass;
            }
        }
    }
}

// Thousands of constant lists (slices of one constant text, each its own
// list) are all kept apart, while the table of sets grows.
constexpr Char kManyWords[] =
    U" ja on ei se että hän oli ovat mutta kun niin myös sen kuin jo vain tai sitten nyt mitä "
    U"joka jos tämä kaikki olla voi hänen he sitä minä sinä me te ne vielä tässä siitä hyvin "
    U"aina koska paljon missä miten miksi kuka mikä toinen ensimmäinen viimeinen uusi vanha "
    U"suuri pieni hyvä paha kaunis ruma nopea hidas pitkä lyhyt korkea matala lämmin kylmä ";

TEST(FramedEntrySet, ManyConstantListsAreKeptApart) {
    const TextView all = kManyWords;
    const std::vector<Text> words = {U"ja", U"on", U"kylmä", U"matala", U"ei", U"olla", U"ö", U"hän oli"};
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t from = 0; from < all.size(); ++from) {
            for (size_t length = 24; from + length <= all.size(); length += 7) {
                const TextView list = all.substr(from, length);
                for (const Text& word : words)
                    ASSERT_EQ(Find_Framed(list, word, U' '), Framed_By_Search(list, word, U' '))
                        << from << "+" << length << "|" << To_Utf8(word);
            }
        }
    }
}

// A list that is no constant may change in place between two tests (same
// address, same length): the answers follow the list as it is now, for
// every change, however often the list was tested before.
TEST(FramedEntrySet, ChangedListsAnswerAsTheyAreNow) {
    std::mt19937 random(23);
    Text list = U" kissa koira hevonen lehmä lammas sika vuohi kana ";
    const std::vector<Text> words = {U"kissa", U"kisse", U"koira", U"kana", U"kane", U"sika", U"sixa", U"a"};
    for (int round = 0; round < 2000; ++round) {
        if (round % 3 == 0) list[random() % list.size()] = (random() % 4 == 0) ? U' ' : U"aeix"[random() % 4];
        for (int pass = 0; pass < 2; ++pass) {
            for (const Text& word : words)
                ASSERT_EQ(Find_Framed(list, word, U' '), Framed_By_Search(list, word, U' '))
                    << round << "|" << To_Utf8(list) << "|" << To_Utf8(word);
        }
    }
}

// The scan of short lists answers as the search, at every length around its
// four-wide steps.
TEST(FramedEntrySet, ShortListScanAgreesWithTheSearch) {
    std::mt19937 random(29);
    const Text alphabet = U" *aä";
    for (int round = 0; round < 50000; ++round) {
        Text list;
        Text word;
        const size_t n = random() % 30;
        const size_t m = random() % 5;
        for (size_t i = 0; i < n; ++i)
            list += alphabet[random() % alphabet.size()];
        for (size_t i = 0; i < m; ++i)
            word += alphabet[random() % alphabet.size()];
        for (Char separator : {U' ', U'*'})
            ASSERT_EQ(Scan_Short_Framed(list, word, separator), Framed_By_Search(list, word, separator))
                << To_Utf8(list) << "|" << To_Utf8(word);
    }
}

}  // namespace
}  // namespace quorva
