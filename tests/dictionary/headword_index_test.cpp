#include "dictionary/headword_index.h"

#include <gtest/gtest.h>

#include <vector>

#include "dictionary/lookup.h"
#include "plain_block_search.h"
#include "sentence/lookup_state.h"

namespace quorva {
namespace {

class HeadwordIndex : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Lookup_State();
        Forget_Headword_Tables();
    }
    void TearDown() override { Forget_Headword_Tables(); }

    // Every probe answers as the search of the block does: a word of a
    // headword's length and ending that is none (kalo), and words with a
    // line mark anywhere, one of which the search finds across two lines
    // (x CR LF ab).
    static void Expect_Same_As_Search() {
        const Text words[] = {U"talo",     U"talojen", U"tal",       U"",     U"ab",      U"ab;c",
                              U"x",        U"zzz",     U"alo",       U"a\r",  U"talo;1",  U"\r\ntalo",
                              U"kalo",     U"kalojen", U"x\r\nab",   U"ab;cd", U"talo\r\n", U"alojen;1:7",
                              U"q;r"};
        for (const Text& word : words) {
            EXPECT_EQ(Find_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word))
                << To_Utf8(word);
            // The entry for words known to hold no line mark answers the same.
            if (word.find_first_of(U";\r\n") == Text::npos) {
                EXPECT_EQ(Find_Plain_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word))
                    << To_Utf8(word);
            }
        }
    }
};

// A phrase probe asks whether a word and a blank occur anywhere in the block:
// inside a headword, at its end, across the ";" or not at all; a text with a
// line break and a text without a blank are searched in the whole block.
TEST_F(HeadwordIndex, PhraseProbesAnswerAsTheSearchOfTheBlock) {
    const Text lines = U"\r\ntalo;1:1\r\nvanha talo;2:1\r\nvanha talo ja piha;3:1\r\nx y;z w\r\nmökki;4 1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 9, lines);
    const Text texts[] = {U"vanha ", U"talo ", U"vanha talo ", U"talo ja ", U"ha talo j",   U"y;z ",
                          U"z w",    U"4 1",   U"mökki ",      U"talo",     U"1\r\nvanha ", U" ",
                          U"piha ",  U"w\r",   U"talo;1:1 ",   U"",         U"x y;z w\r\n"};
    for (const Text& text : texts)
        EXPECT_EQ(Block_Contains(IndexBlock[1], text), Contains(IndexBlock[1], text)) << To_Utf8(text);
    // Another text than the current block is searched whole.
    const Text other = U"\nab cd;1\r\n";
    EXPECT_TRUE(Block_Contains(other, U"ab "));
    EXPECT_FALSE(Block_Contains(other, U"vanha "));
}

// Phrase probes of several words over a block of many phrase lines: the
// probes that the word-sequence lookup makes (a key and a blank) answer as
// the search of the block, whether the key is a whole headword, its start,
// a part of it that starts inside a word, or not there at all.
TEST_F(HeadwordIndex, PhraseProbesOfSeveralWordsAnswerAsTheSearch) {
    const Text words[] = {U"talo", U"ja", U"piha", U"on", U"vanha", U"a", U"talon", U"ki"};
    Text lines;
    std::vector<Text> phrases;
    for (size_t n = 0; n < 300; ++n) {
        Text phrase = words[n % 8];
        for (size_t m = n / 8; m > 0; m /= 8)
            phrase += U" " + words[m % 8];
        phrases.push_back(phrase);
        lines += CRLF + phrase + U";" + Text(1, U'1' + static_cast<Char>(n % 9)) + U":1";
    }
    lines += U"\r\nkaksi  blankoa;2:1\r\n ;3:1\r\nloppu ";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 14, lines);
    std::vector<Text> texts = {U"kaksi  ", U"  ",      U" ",      U"i  ",  U"loppu ", U"ppu ",
                               U"a talo ", U"x talo ", U"ja ja ", U"on  ", U"lo ja "};
    for (const Text& phrase : phrases) {
        texts.push_back(phrase + U" ");
        texts.push_back(phrase + U" talo ");
        texts.push_back(Mid(phrase, 2) + U" ");
        texts.push_back(U"x" + phrase + U" ");
    }
    for (const Text& text : texts)
        ASSERT_EQ(Block_Contains(IndexBlock[1], text), Contains(IndexBlock[1], text)) << To_Utf8(text);
}

TEST_F(HeadwordIndex, AnswersAsTheBlockSearchForEveryKindOfLine) {
    // A repeated headword (the first line counts), an empty headword, a line
    // without ";" and headwords followed by more ";" (one found by a word of
    // three characters with a ";" in its middle).
    const Text lines = U"\r\ntalo;1:1\r\ntalojen;1:7\r\ntalo;2:1\r\n;3:1\r\nx\r\nq;r;5:1\r\nab;c;d:1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 7, lines);
    EXPECT_EQ(IndexBlock[1], U"\n" + lines + CRLF);
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"talo"), 0);
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"q;r"), 0);
    Expect_Same_As_Search();
}

// A word looked for in two parts (the stem-change candidates: a cut word and
// a base) is found exactly where the joined word is, split at every place,
// whether the block is the current one or a text without a table, and
// whether a part holds a line mark.
TEST_F(HeadwordIndex, AWordInTwoPartsIsFoundAsTheJoinedWord) {
    const Text lines = U"\r\ntalo;1:1\r\ntalojen;1:7\r\nab;c;d:1\r\nvanha talo;2:1\r\nx;1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 5, lines);
    const Text other = U"\nkissa;1:1\r\ntalo;3:1\r\n";
    // Besides, words of a headword's length and ending that are none (kalo,
    // vanha kalo), and one that the search finds across two lines.
    const Text words[] = {U"talo", U"talojen", U"tal",   U"taloj", U"ab",       U"ab;c",   U"vanha talo",
                          U"x",    U"",        U"kissa", U"a\r",   U"\r\ntalo", U"talo;1", U"kalo",
                          U"vanha kalo",       U"ab;c;d:1\r\nvanha talo"};
    for (const Text* block : {&IndexBlock[1], &other}) {
        for (const Text& word : words) {
            for (size_t cut = 0; cut <= word.size(); ++cut) {
                const HeadwordPartsProbe probe(*block, TextView(word).substr(0, cut));
                EXPECT_EQ(probe.Holds(TextView(word).substr(cut)), Find_Headword_Line(*block, word) > 0)
                    << To_Utf8(word) << " cut at " << cut;
            }
        }
    }
}

// IndexBlock(1) is read-only, so the table of the current block always
// answers for it; a text other than that block, even one made from it and of
// the same length, is searched. A bucket loaded again with other lines is
// read afresh, and the other language's bucket of the same number is a
// bucket of its own.
TEST_F(HeadwordIndex, AnswersOnlyForItsOwnBlockAndFollowsABucketLoadedAgain) {
    Set_Index_Block_From_Bucket(IndexLanguage::English, 7, U"\r\ntalo;1:1\r\ntalojen;1:7");
    // A copy changed in place, same length: "talo" is gone, "tola" is there.
    Text changed = IndexBlock[1];
    Mid_Set(changed, 5, U"o");
    Mid_Set(changed, 7, U"a");
    EXPECT_EQ(Find_Headword_Line(changed, U"talo"), 0);
    EXPECT_EQ(Find_Headword_Line(changed, U"tola"), 1 + 2);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talo"), 1 + 2);
    Expect_Same_As_Search();

    // Loading the index again forgets the tables, as Load_Dictionaries does.
    Forget_Index_Block();
    Set_Index_Block_From_Bucket(IndexLanguage::English, 7, U"\r\nab;1:1\r\ntola;2:1\r\nx;1");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talo"), 0);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"tola"), Searched(IndexBlock[1], U"tola"));
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"ab"), 0);
    Expect_Same_As_Search();
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 7, U"\r\nx;1:1");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"ab"), 0);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"x"), 3);
    Expect_Same_As_Search();
}

// A block handed out stays as it was while later buckets are loaded, and
// the tables of buckets that come back answer as before.
TEST_F(HeadwordIndex, BlocksStayAsTheyWereWhenOtherBucketsAreLoaded) {
    const Text first = U"\r\ntalo;1:1\r\ntalojen;1:7";
    const Text second = U"\r\nkissa;1:1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 3, first);
    const Text& held = IndexBlock[1];
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 4, second);
    EXPECT_EQ(held, U"\n" + first + CRLF);
    EXPECT_EQ(IndexBlock[1], U"\n" + second + CRLF);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talo"), 0);
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 3, first);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talojen"), Searched(IndexBlock[1], U"talojen"));
    Expect_Same_As_Search();
}

// The current block outlives its table: dropping the tables (a load of the
// index, or the budget passed) or the bucket's own table (its lines changed)
// leaves IndexBlock(1) reading the block with its number until another is
// set, even as the freed room is used again.
TEST_F(HeadwordIndex, TheCurrentBlockStaysWhenItsTableIsDropped) {
    const Text lines = U"\r\ntalo;1:1\r\ntalojen;1:7";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 5, lines);
    const uint64_t serial = Current_Index_Block_Serial();
    EXPECT_NE(serial, 0u);
    Forget_Headword_Tables();
    std::vector<Text> reuse(8, Text(lines.size() + 3, U'#'));
    EXPECT_EQ(IndexBlock[1], U"\n" + lines + CRLF);
    EXPECT_EQ(Current_Index_Block_Serial(), serial);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"talojen"), Searched(IndexBlock[1], U"talojen"));

    // The same bucket with lines of another length: its table is made anew.
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 5, lines);
    const Text longer = lines + U"\r\nx;2";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 5, longer);
    reuse.assign(8, Text(lines.size() + 3, U'#'));
    EXPECT_EQ(IndexBlock[1], U"\n" + longer + CRLF);
    EXPECT_NE(Current_Index_Block_Serial(), serial);
    Expect_Same_As_Search();
}

// A kept table of the index's own lines that its key names is reached from
// the key alone, in its own language only, and only while it is kept for the
// bucket's present lines and the bucket array reaches the bucket: once its
// lines change length, or every table is dropped, the key names nothing
// until it is named again, and a table made from other lines is not named.
TEST_F(HeadwordIndex, AKeyReachesItsBucketsTableOnlyWhileTheTableIsKept) {
    constexpr IndexLanguage kFinnish = IndexLanguage::Finnish;
    FinnishIndex.ReDim(8);
    const Text lines = U"\r\ntalo;1:1\r\ntalojen;1:7";
    Set_Index_Block_From_Bucket(kFinnish, 5, IndexBucketSource{&lines, {}, true});
    const uint64_t serial = Current_Index_Block_Serial();
    Name_Kept_Index_Block(kFinnish, U"tal", 5);
    Set_Index_Block_Without_Table(U"xxx");
    ASSERT_TRUE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    EXPECT_EQ(Current_Index_Block_Serial(), serial);
    EXPECT_EQ(IndexBlock[1], U"\n" + lines + CRLF);
    Expect_Same_As_Search();
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(IndexLanguage::English, U"tal"));
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tam"));

    const Text longer = lines + U"\r\nx;2";
    Set_Index_Block_From_Bucket(kFinnish, 5, IndexBucketSource{&longer, {}, true});
    Set_Index_Block_Without_Table(U"xxx");
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    Name_Kept_Index_Block(kFinnish, U"tal", 5);
    ASSERT_TRUE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    EXPECT_EQ(IndexBlock[1], U"\n" + longer + CRLF);
    Expect_Same_As_Search();

    FinnishIndex.ReDim(4);
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    FinnishIndex.ReDim(8);
    Forget_Headword_Tables();
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    Set_Index_Block_From_Bucket(kFinnish, 5, lines);
    Name_Kept_Index_Block(kFinnish, U"tal", 5);
    EXPECT_FALSE(Set_Kept_Index_Block_Of_Key(kFinnish, U"tal"));
    FinnishIndex.Clear();
}

// A bucket of many lines, with headwords that share their first letters,
// repeat, hold blanks or are empty: every headword of it, and words that are
// not there, answer as the search of the block, looked up whole or in two
// parts. Far more headwords than the slots have tags share each tag, and
// far more phrases than the phrase filter has bits set all of its bits.
TEST_F(HeadwordIndex, ALargeBlockAnswersAsTheSearchForEveryHeadword) {
    const std::u32string letters = U"aäkloöstn y";
    Text lines;
    std::vector<Text> words;
    for (size_t n = 0; n < 1500; ++n) {
        Text word = U"ta";
        for (size_t m = n; m > 0; m /= letters.size())
            word += letters[m % letters.size()];
        words.push_back(word);
        lines += CRLF + word + U";" + Text(1, U'1' + static_cast<Char>(n % 9)) + U":1";
        if (n % 7 == 0) lines += CRLF + word + U";9:5";  // a later line of the same word
    }
    lines += U"\r\n;2:1\r\nta\r\nta;3:1";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 12, lines);
    for (const Text& word : words) {
        ASSERT_GT(Find_Headword_Line(IndexBlock[1], word), 0) << To_Utf8(word);
        ASSERT_EQ(Find_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word)) << To_Utf8(word);
        ASSERT_EQ(Find_Headword_Line(IndexBlock[1], word + U"q"), 0) << To_Utf8(word);
        ASSERT_EQ(Find_Plain_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word))
            << To_Utf8(word);
        ASSERT_EQ(Find_Plain_Headword_Line(IndexBlock[1], word + U"q"), 0) << To_Utf8(word);
        const size_t half = word.size() / 2;
        const HeadwordPartsProbe parts(IndexBlock[1], TextView(word).substr(0, half));
        ASSERT_TRUE(parts.Holds(TextView(word).substr(half))) << To_Utf8(word);
        ASSERT_FALSE(parts.Holds(TextView(word + U"q").substr(half))) << To_Utf8(word);
        const size_t blank = word.find(U' ');
        if (blank != Text::npos) {
            ASSERT_TRUE(Block_May_Hold_Phrase_Of(IndexBlock[1], word.substr(0, blank))) << To_Utf8(word);
        }
    }
    const Text others[] = {U"", U"ta", U"t", U"taa ", U"TA", U"ta;3"};
    for (const Text& word : others)
        EXPECT_EQ(Find_Headword_Line(IndexBlock[1], word), Searched(IndexBlock[1], word)) << To_Utf8(word);
}

}  // namespace
}  // namespace quorva
