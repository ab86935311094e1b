// The index loader keys, groups and decodes lines from the file's bytes: its
// buckets and directory must be those of the plain way, which reads each line
// as text and keys it with Index_Key_Of_Line.
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/index_directory.h"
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

TEST_F(LoaderBytes, BucketsAndDirectoryAreThoseOfThePlainWay) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorva_dict_loader_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Set_Program_Folder(folder.string());
    // Keys cut by a ";" in each of the first three places, blanks before
    // and inside a key, ä and ö and the bytes that decode through the table
    // (0x80, 0x93, 0x9F) in keys and lines, lines that give no key (also
    // between lines of one key), lone CR and LF breaks, a key that comes back
    // and a last line without a break.
    const std::string finnish =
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
    const std::string english = "a;1:9\r\nan;2:9\r\nto be;A3:3\r\n";
    const PlainIndex plain_finnish = Load_Plainly(finnish);
    const PlainIndex plain_english = Load_Plainly(english);
    Serve_From_Memory(U"Finnish.db", finnish);
    Serve_From_Memory(U"English.db", english);
    Load_Dictionaries();

    EXPECT_EQ(FinnishIndexDir, plain_finnish.directory);
    EXPECT_EQ(EnglishIndexDir, plain_english.directory);
    for (size_t b = 0; b < plain_finnish.buckets.size(); ++b)
        EXPECT_EQ(FinnishIndex[static_cast<long>(b)], plain_finnish.buckets[b]) << "bucket " << b;
    EXPECT_EQ(FinnishIndex[static_cast<long>(plain_finnish.buckets.size())], U"");
    for (size_t b = 0; b < plain_english.buckets.size(); ++b)
        EXPECT_EQ(EnglishIndex[static_cast<long>(b)], plain_english.buckets[b]) << "bucket " << b;
    // The directory is what the lookups select buckets by.
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, U"ja;"), 2);
    EXPECT_EQ(Bucket_Of_Key(IndexLanguage::Finnish, From_Cp1252("\x80\x93\x9F")), 7);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quorva
