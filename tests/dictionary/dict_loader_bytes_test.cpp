// The index loader keys, groups and decodes lines from the file's bytes, by
// its own split of the lines or by the binary index the build writes beside
// the file: either way its buckets and directory must be those of the plain
// way, which reads each line as text and keys it with Index_Key_Of_Line.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/index_directory.h"
#include "dictionary/index_file.h"
#include "dictionary/lookup.h"
#include "lookup_fixture.h"
#include "runtime/channels.h"

namespace quorva {
namespace {

using LoaderBytes = LookupTest;

struct PlainIndex {
    Text directory = U"*";
    std::vector<Text> buckets{Text()};  // bucket 0 stays empty
};

// Reads `bytes` line by line as text and groups the lines by key as the
// loader does (no bucket past the last is filled).
PlainIndex Load_Plainly(const std::string& bytes) {
    Serve_From_Memory(U"plain.db", bytes);
    PlainIndex index;
    Open_Channel(7, U"plain.db", ChannelMode::Input);
    Text line, previous_key;
    while (Line_Input(7, line)) {
        const Text key = Index_Key_Of_Line(line);
        if (key.empty()) continue;
        if (key != previous_key) {
            previous_key = key;
            index.directory += key + U"*";
            index.buckets.emplace_back();
        }
        index.buckets.back() += CRLF + line;
    }
    Close_Channel(7);
    return index;
}

// Keys cut by a ";" in each of the first three places, blanks before and
// inside a key, ä and ö and the bytes that decode through the table (0x80,
// 0x93, 0x9F) in keys and lines, lines that give no key (also between lines
// of one key), lone CR and LF breaks, a key that comes back and a last line
// without a break.
const std::string kFinnish =
    "a;1:9\r\n"
    "a;2:9\r\n"
    " a;3:9\r\n"
    "ja;57:9\r\n"
    "ja kuitenkin;5:9\r\n"
    "j ;6:9\r\n"
    "  j;7:9\r\n"
    ";8:9\r\n"
    " ;9:9\r\n"
    "no separator\r\n"
    "\r\n"
    "p\xE4\xE4;A:1\r"
    "p\xE4\xE4sana;B:1\n"
    "\xF6ljy;C:1\r\n"
    "\x80\x93\x9F;D:1\r\n"
    "\x80\x93\x9Fx;E:1\r\n"
    "ab;c;F:1\r\n"
    "ja;10:9\r\n"
    "talo;1:1\r\nbroken line\r\ntalojen;1:7\n\r\ntalon;1:6\r\ntalot;1:7\r\ntaloja;1:7";
const std::string kEnglish = "a;1:9\r\nan;2:9\r\nto be;A3:3\r\n";

class LoaderBytesBothWays : public LoaderBytes, public ::testing::WithParamInterface<bool> {};

// Without a binary index, and with the one the build would write.
TEST_P(LoaderBytesBothWays, BucketsAndDirectoryAreThoseOfThePlainWay) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorva_dict_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Set_Program_Folder(folder.string());
    const PlainIndex plain_finnish = Load_Plainly(kFinnish);
    const PlainIndex plain_english = Load_Plainly(kEnglish);
    Serve_From_Memory(U"Finnish.db", kFinnish);
    Serve_From_Memory(U"English.db", kEnglish);
    if (GetParam()) {
        Serve_From_Memory(U"Finnish.idx",
                          Binary_Index_Of(Split_Index_Bytes(kFinnish, kMaxIndexBuckets), kFinnish));
        Serve_From_Memory(U"English.idx",
                          Binary_Index_Of(Split_Index_Bytes(kEnglish, kMaxIndexBuckets), kEnglish));
    }
    Load_Dictionaries();

    EXPECT_EQ(FinnishIndexDir, plain_finnish.directory);
    EXPECT_EQ(EnglishIndexDir, plain_english.directory);
    // The block of every key is "\n", its bucket's lines and CR LF, whether
    // it is decoded straight from the file's bytes (a run of the file with a
    // CR LF after it), from the extra bytes, or from lines at the file's end
    // with no break after them; and again once the lines are decoded.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [language, plain] : {std::pair{IndexLanguage::Finnish, &plain_finnish},
                                              std::pair{IndexLanguage::English, &plain_english}}) {
            for (size_t at = 1; at + 3 <= plain->directory.size(); at += 4) {
                const Text key = plain->directory.substr(at, 3);
                const long bucket = Bucket_Of_Key(language, key);
                ASSERT_GT(bucket, 0) << "key " << To_Cp1252(key);
                Select_Index_Block(IndexBlockChoice{key, language});
                EXPECT_EQ(IndexBlock[1], U"\n" + plain->buckets[static_cast<size_t>(bucket)] + CRLF)
                    << "key " << To_Cp1252(key) << ", pass " << pass;
                Index_Bucket_Lines(language, bucket);
            }
        }
        Forget_Index_Block();
    }
    for (size_t b = 0; b < plain_finnish.buckets.size(); ++b)
        EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, static_cast<long>(b)), plain_finnish.buckets[b])
            << "bucket " << b;
    EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, static_cast<long>(plain_finnish.buckets.size())),
              U"");
    for (size_t b = 0; b < plain_english.buckets.size(); ++b)
        EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::English, static_cast<long>(b)), plain_english.buckets[b])
            << "bucket " << b;
    // The directory is what the lookups select buckets by.
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, U"ja;"), 2);
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, From_Cp1252("\x80\x93\x9F")), 7);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(FromTheFileOrItsBinaryIndex, LoaderBytesBothWays, ::testing::Bool());

// A binary index that does not fit its file is not used: one made from
// another file of the same bytes but one, or cut short, or with a span past
// the file's end, and the loader splits the file itself.
TEST_F(LoaderBytes, ABinaryIndexThatDoesNotFitItsFileIsNotUsed) {
    const std::string other = "abc;1:1\r\nabd;2:1\r\n";
    std::string longer = other;
    longer.insert(3, "x");
    IndexLayout past_end = Split_Index_Bytes(other, kMaxIndexBuckets);
    past_end.spans[1].length = 1000;
    const std::string from_other = Binary_Index_Of(Split_Index_Bytes(longer, kMaxIndexBuckets), longer);
    const std::string whole = Binary_Index_Of(Split_Index_Bytes(other, kMaxIndexBuckets), other);
    for (const std::string& binary : {from_other, whole.substr(0, whole.size() - 1),
                                      Binary_Index_Of(past_end, other), std::string("QRV")}) {
        Serve_From_Memory(U"Finnish.db", other);
        Serve_From_Memory(U"Finnish.idx", binary);
        Load_Dictionaries();
        EXPECT_EQ(FinnishIndexDir, U"*abc*abd*");
        EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 2), U"\r\nabd;2:1");
        IndexLayout read;
        EXPECT_FALSE(Read_Binary_Index(binary, other.size(), read));
    }
}

// With a binary index the file's bytes are read when a bucket is first
// decoded. A file replaced in the meantime by one of another size gives its
// lines only when its keys are those loaded (the directory stands for them).
TEST_F(LoaderBytes, AFileReplacedAfterTheStartGivesLinesOnlyUnderTheLoadedKeys) {
    const std::string first = "abc;1:1\r\nabd;2:1\r\n";
    struct Case {
        std::string replacement;
        Text bucket2;
    };
    const Case cases[] = {
        {first, U"\r\nabd;2:1"},
        {"abc;1:1\r\nabd;22:1\r\nabdx;3:1\r\n", U"\r\nabd;22:1\r\nabdx;3:1"},
        {"abc;1:1\r\nxyz;22:1\r\n", U""},
    };
    for (const Case& c : cases) {
        Serve_From_Memory(U"Finnish.db", first);
        Serve_From_Memory(U"Finnish.idx", Binary_Index_Of(Split_Index_Bytes(first, kMaxIndexBuckets), first));
        Load_Dictionaries();
        Serve_From_Memory(U"Finnish.db", c.replacement);
        EXPECT_EQ(Index_Bucket_Lines(IndexLanguage::Finnish, 2), c.bucket2) << c.replacement;
        EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, U"abd"), 2);
    }
}

}  // namespace
}  // namespace quorva
