#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "lookup_fixture.h"
#include "runtime/yield.h"

namespace quorva {
namespace {

using LookupLoader = LookupTest;

TEST_F(LookupLoader, FillsBucketsAndKeyDirectoriesInFileOrder) {
    EXPECT_EQ(Left(FinnishIndexDir, 21), U"*ja;*kar*kau*kis*koi*");
    EXPECT_EQ(Left(EnglishIndexDir, 13), U"*a; *bak*by *");
    // The first key stands at position 2, the fifth at 18.
    EXPECT_EQ(InStr(FinnishIndexDir, U"ja;*"), 2);
    EXPECT_EQ(InStr(FinnishIndexDir, U"koi*"), 18);
    EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 1), U"\r\nja;57:9");
    // Lines of one key share a bucket: CR LF before each, nothing after the last.
    EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 11), U"\r\ntalo;1:1\r\ntalojen;1:7\r\ntalon;1:6");
    EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 0), U"");
}

TEST_F(LookupLoader, OneTwoAndThreeLetterHeadwordsGetThreeCharacterKeys) {
    Use_Direction(kEnglishToFinnish);
    struct Case {
        Text word;
        Text key;
        Text line;
    };
    const Case cases[] = {
        {U"a", U"a; ", U"\na;1:9\r"},
        {U"on", U"on;", U"\non;6A:9\r"},
        {U"new", U"new", U"\nnew;5A:5\r"},
        {U"to be", U"to ", U"\nto be;A3:3\r"},
        {U"\x01  walk ", U"wal", U"\nwalk;BC:3C5:1\r"},
    };
    for (const Case& c : cases) {
        Text word = c.word;
        Load_Index_Block(word);
        EXPECT_EQ(CurrentBucketKey, c.key) << To_Utf8(c.word);
        EXPECT_TRUE(Contains(IndexBlock[1], c.line)) << To_Utf8(c.word);
        EXPECT_TRUE(Starts_With(IndexBlock[1], U"\n\r\n")) << To_Utf8(c.word);
        EXPECT_TRUE(Ends_With(IndexBlock[1], U"\r\n")) << To_Utf8(c.word);
    }
    // The control character and the blanks are taken off the caller's word.
    Text word = U"\x01  walk ";
    Load_Index_Block(word);
    EXPECT_EQ(word, U"walk");
    // A key that is not in the directory gives a block no search can match.
    Load_Index_Block(U"zebra");
    EXPECT_EQ(IndexBlock[1], U"xxx");
}

TEST_F(LookupLoader, AKeyThatComesBackOpensABucketThatIsNeverSearched) {
    const auto empty_folder =
        std::filesystem::temp_directory_path() / ("quorva_lookup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty_folder);
    Set_Program_Folder(empty_folder.string());
    // Not sorted by key, with lines that give no key (empty, no ";", a
    // blank headword): those are skipped and every directory entry keeps four
    // characters.
    Serve_From_Memory(U"Finnish.db", "abc;1:1\r\n\r\nno separator\r\n ;8:1\r\nabd;8:1\r\nabcd;D:1\r\n");
    Load_Dictionaries();
    Use_Direction(kFinnishToEnglish);
    Serve_From_Memory(U"English.wds", "house\r\nbig\r\nnovelty\r\n");
    Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);

    EXPECT_EQ(FinnishIndexDir, U"*abc*abd*abc*");
    EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 3), U"\r\nabcd;D:1");
    // A missing English index: its directory holds "*" alone.
    EXPECT_EQ(EnglishIndexDir, U"*");

    LookupWord = U"abc";
    Look_Up_Word(0, U"");
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetWords[1], U"house");
    LookupWord = U"abcd";
    Look_Up_Word(0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);

    Use_Direction(kEnglishToFinnish);
    LookupWord = U"abc";
    Look_Up_Word(0, U"");
    EXPECT_EQ(LookupFound, 0);
    std::filesystem::remove_all(empty_folder);
}

TEST_F(LookupLoader, KeysPastTheLastBucketFindNothing) {
    // 50001 keys of three characters each.
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyz0123456789åäöü";
    std::string file;
    Text last_kept, first_dropped;
    for (long n = 0; n <= kMaxIndexBuckets; ++n) {
        Text key{letters[n / 1600], letters[(n / 40) % 40], letters[n % 40]};
        file += To_Cp1252(key) + ";1:1\r\n";
        if (n == kMaxIndexBuckets - 1) last_kept = key;
        if (n == kMaxIndexBuckets) first_dropped = key;
    }
    Serve_From_Memory(U"Finnish.db", file);
    Load_Dictionaries();
    Use_Direction(kFinnishToEnglish);

    EXPECT_EQ(Len(FinnishIndexDir), 4 * (kMaxIndexBuckets + 1) + 1);
    LookupWord = last_kept;
    Look_Up_Word(0, U"");
    EXPECT_GT(LookupFound, 0);
    LookupWord = first_dropped;
    Look_Up_Word(0, U"");
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(IndexBlock[1], U"xxx");
}

// The key table answers as a search of the directory string does: every key
// gives the number of its first appearance, with keys of one and two letters,
// blanks and letters outside ASCII, enough keys to make the table grow, and
// each language holding its own keys.
TEST_F(LookupLoader, EveryKeyFindsTheBucketOfItsFirstAppearance) {
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzåäöé";
    std::string file;
    std::vector<Text> keys;
    for (size_t n = 0; n < 3000; ++n) {
        Text key{letters[n / 900 + 1], letters[(n / 30) % 30], letters[n % 30]};
        keys.push_back(key);
        file += To_Cp1252(key) + "x;1:1\r\n";
    }
    // Short headwords and a key that comes back after others.
    file += "ab;1:1\r\nq;1:1\r\nto be;1:3\r\n";
    file += To_Cp1252(keys[5]) + "y;1:1\r\n";
    Serve_From_Memory(U"Finnish.db", file);
    Serve_From_Memory(U"English.db", "zz;1:1\r\nbba;1:1\r\n");
    Load_Dictionaries();

    for (size_t n = 0; n < keys.size(); ++n)
        ASSERT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, keys[n]), static_cast<long>(n) + 1) << n;
    struct Case {
        IndexLanguage language;
        Text key;
        long bucket;
    };
    const Case cases[] = {
        {IndexLanguage::Finnish, U"ab;", 3001}, {IndexLanguage::Finnish, U"q; ", 3002},
        {IndexLanguage::Finnish, U"to ", 3003}, {IndexLanguage::Finnish, keys[5], 6},
        {IndexLanguage::Finnish, U"zz;", 0},    {IndexLanguage::Finnish, U"ab", 0},
        {IndexLanguage::Finnish, U"", 0},       {IndexLanguage::Finnish, U"abcd", 0},
        {IndexLanguage::English, U"zz;", 1},    {IndexLanguage::English, U"bba", 2},
        {IndexLanguage::English, keys[0], 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bucket_Of_Key(c.language, c.key), c.bucket) << To_Utf8(c.key);
    // The number agrees with the key's place in the directory string.
    for (size_t n : {size_t{0}, size_t{899}, size_t{2999}})
        EXPECT_EQ(Mid(FinnishIndexDir, 4 * static_cast<long>(n) + 2, 3), keys[n]);

    // Loading again forgets the keys of the file that is gone.
    Serve_From_Memory(U"Finnish.db", "kis;1:1\r\n");
    Load_Dictionaries();
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, keys[0]), 0);
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, U"kis"), 1);
}

// Keys of buckets past 16 bits, which a slot of the key table cannot hold,
// still give the number of their first appearance, also a key that comes
// back after them and one that comes back from before them.
TEST_F(LookupLoader, KeysOfBucketsPastSixteenBitsKeepTheirNumbers) {
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyz0123456789åäöüéèàâç";
    std::string file;
    std::vector<Text> keys;
    for (size_t n = 0; n < 65540; ++n) {
        keys.push_back(Text{letters[n / 2025], letters[(n / 45) % 45], letters[n % 45]});
        file += To_Cp1252(keys.back()) + ";1:1\r\n";
    }
    file += To_Cp1252(keys[65537]) + "x;1:1\r\n" + To_Cp1252(keys[7]) + "x;1:1\r\n";
    Serve_From_Memory(U"Finnish.db", file);
    Load_Dictionaries();
    for (size_t n :
         {size_t{0}, size_t{7}, size_t{65534}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{65539}})
        EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, keys[n]), static_cast<long>(n) + 1) << n;
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, U"ççç"), 0);
}

// What the windows see at each yield while the loader runs.
struct LoadingView {
    bool left_notice_shown = false;
    bool right_notice_shown = false;
    bool finnish_started = false;
};
LoadingView seen_during_finnish;

void Note_Loading_State() {
    // Only the yields of the Finnish file (its directory grows, the English
    // one still holds "*").
    if (Len(FinnishIndexDir) > 1 && EnglishIndexDir == U"*" && !Form1.Text2[3].Visible) {
        seen_during_finnish.finnish_started = true;
        seen_during_finnish.left_notice_shown = Form1.Text2[0].Visible;
        seen_during_finnish.right_notice_shown = Form1.Text2[1].Visible;
    }
}

TEST_F(LookupLoader, LoadingNoticesFollowTheFilesAndAllHideAtTheEnd) {
    for (long i = 0; i <= 3; ++i)
        Form1.Text2[i].Visible = true;
    seen_during_finnish = {};
    Set_Yield_Handler(&Note_Loading_State);
    Load_Dictionaries();
    Set_Yield_Handler(nullptr);

    EXPECT_TRUE(seen_during_finnish.finnish_started);
    EXPECT_TRUE(seen_during_finnish.left_notice_shown);
    EXPECT_FALSE(seen_during_finnish.right_notice_shown);
    for (long i = 0; i <= 3; ++i)
        EXPECT_FALSE(Form1.Text2[i].Visible) << i;
    EXPECT_GT(Len(EnglishIndexDir), 1);
}

}  // namespace
}  // namespace quorva
