// The start-up check of the data files against the manifest the build
// writes: every kind of damage is named with its file, and intact files pass.
#include "shell/data_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary/index_file.h"
#include "runtime/channels.h"
#include "runtime/data_checksum.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

uint64_t Checksum_Of(std::string_view bytes) {
    DataChecksum sum;
    sum.Add(bytes);
    return sum.Value();
}

// A change of any one byte, a swap of two words and the same bytes fed in
// pieces of any size: the checksum tells the first two and not the last.
TEST(DataChecksum, AnyChangedByteChangesItAndPiecesDoNot) {
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "talo;1:1A2B\r\n";
    const uint64_t whole = Checksum_Of(text);
    for (size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        changed[at] ^= 0x01;
        ASSERT_NE(Checksum_Of(changed), whole) << at;
    }
    std::string swapped = text;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    EXPECT_NE(Checksum_Of(swapped), whole);
    EXPECT_NE(Checksum_Of(text.substr(0, text.size() - 1)), whole);
    for (size_t piece : {1u, 7u, 31u, 32u, 33u, 1000u}) {
        DataChecksum sum;
        for (size_t at = 0; at < text.size(); at += piece)
            sum.Add(std::string_view(text).substr(at, piece));
        EXPECT_EQ(sum.Value(), whole) << piece;
    }
}

// The vector steps, where the processor has them, give the plain steps'
// value for every length around the 32-byte blocks and the four-block turns,
// fed whole or in pieces that split the blocks: a manifest written on one
// machine holds on another.
TEST(DataChecksum, VectorStepsGiveThePlainValue) {
    std::string bytes(700, '\0');
    uint32_t seed = 12345;
    for (char& c : bytes) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 23);
    }
    for (size_t size : {0u, 1u, 8u, 31u, 32u, 33u, 64u, 127u, 128u, 129u, 160u, 255u, 256u, 300u, 700u}) {
        const std::string_view text = std::string_view(bytes).substr(0, size);
        DataChecksum plain(false);
        plain.Add(text);
        for (size_t piece : {1u, 5u, 32u, 100u, 700u}) {
            DataChecksum sum;
            for (size_t at = 0; at < text.size(); at += piece)
                sum.Add(text.substr(at, piece));
            EXPECT_EQ(sum.Value(), plain.Value()) << size << " " << piece;
        }
    }
}

TEST(DataManifest, LinesReadBackAndMalformedOnesAreRefused) {
    const ManifestEntry entry{"Finnish.db", 2532818, 0x99ec241d9d794a9aull};
    std::vector<ManifestEntry> read;
    ASSERT_TRUE(Parse_Manifest("# comment\r\n" + Manifest_Line(entry), read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "Finnish.db");
    EXPECT_EQ(read[0].size, 2532818u);
    EXPECT_EQ(read[0].checksum, 0x99ec241d9d794a9aull);
    for (const char* bad :
         {"Finnish.db 12\n", "Finnish.db x12 99ec241d9d794a9a\n", "Finnish.db 12 99ec241d9d794a9\n",
          "Finnish.db 12 99ec241d9d794a9g\n", " 12 99ec241d9d794a9a\n"})
        EXPECT_FALSE(Parse_Manifest(bad, read)) << bad;
}

class DataFilesCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quorva_data_files_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Set_Program_Folder(folder_.string());
        std::string manifest = "# test\n";
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Quorva.mph"}) {
            std::string bytes;
            for (int i = 0; i < 200; ++i)
                bytes +=
                    std::string(name) + " line " + std::to_string(i) + ";" + std::to_string(i) + ":1\r\n";
            Write(name, bytes);
            manifest += Manifest_Line({name, bytes.size(), Checksum_Of(bytes)});
        }
        // The binary indexes, made from the index files as the build makes them.
        for (const char* name : {"Finnish", "English"}) {
            const std::string index = Read(std::string(name) + ".db");
            const std::string binary = Binary_Index_Of(Split_Index_Bytes(index, 50000), index);
            Write(std::string(name) + ".idx", binary);
            manifest += Manifest_Line({std::string(name) + ".idx", binary.size(), Checksum_Of(binary)});
        }
        Write("Quorva.sums", manifest);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path folder_;
};

TEST_F(DataFilesCheck, EveryDamageIsNamedWithItsFile) {
    EXPECT_TRUE(Data_File_Problems().empty());
    struct Case {
        std::string file, damage, message;
    };
    const Case cases[] = {
        {"Finnish.db", "missing", "missing data file"},
        {"English.db", "half", "damaged data file (cut short"},
        {"English.wds", "tenth", "damaged data file (cut short"},
        {"finnish.wds", "lf", "damaged data file (its line ends were converted from CR LF to LF)"},
        {"Quorva.mph", "byte", "damaged data file (its contents differ"},
        {"Quorva.mph", "longer", "bytes where the build wrote"},
        {"Finnish.db", "empty", "damaged data file (empty)"},
        {"Quorva.sums", "missing", "missing data file"},
        {"Quorva.sums", "byte", "damaged data file (not a list of data files)"},
        {"Finnish.idx", "missing", "missing data file"},
        {"English.idx", "byte", "damaged data file (its contents differ"},
        // Listed as it is, but no binary index, or one made from another
        // index file than the one beside it.
        {"English.idx", "listed garbage", "damaged data file (not a binary index)"},
        {"Finnish.idx", "listed stale", "stale data file (made from another Finnish.db"},
        // A FIFO or a folder in a file's place: named at once, not waited on.
        {"English.db", "fifo", "damaged data file (not a regular file)"},
        {"Quorva.mph", "folder", "damaged data file (not a regular file)"},
    };
    for (const Case& c : cases) {
        const std::string before = Read(c.file);
        const std::string manifest = Read("Quorva.sums");
        std::string bytes = before;
        if (c.damage == "missing") fs::remove(folder_ / c.file);
        if (c.damage == "half") bytes.resize(bytes.size() / 2);
        if (c.damage == "tenth") bytes.resize(bytes.size() / 10);
        if (c.damage == "lf") std::erase(bytes, '\r');
        if (c.damage == "byte") bytes[bytes.size() / 2] = ' ' == bytes[bytes.size() / 2] ? '_' : ' ';
        if (c.damage == "longer") bytes += "x";
        if (c.damage == "empty") bytes.clear();
        if (c.damage.starts_with("listed")) {
            std::string index = Read(c.file.substr(0, c.file.size() - 4) + ".db");
            index[0] = index[0] == 'x' ? 'y' : 'x';
            bytes = c.damage == "listed stale" ? Binary_Index_Of(Split_Index_Bytes(index, 50000), index)
                                               : std::string(bytes.size(), 'x');
            std::string listed = manifest;
            const size_t at = listed.find(c.file + " ");
            listed.replace(at, listed.find('\n', at) - at + 1,
                           Manifest_Line({c.file, bytes.size(), Checksum_Of(bytes)}));
            Write("Quorva.sums", listed);
        }
        const bool odd_file = c.damage == "fifo" || c.damage == "folder";
        if (odd_file) {
            fs::remove(folder_ / c.file);
            const bool made = c.damage == "fifo" ? ::mkfifo((folder_ / c.file).c_str(), 0644) == 0
                                                 : fs::create_directory(folder_ / c.file);
            ASSERT_TRUE(made) << c.file << " " << c.damage;
        } else if (c.damage != "missing") {
            Write(c.file, bytes);
        }
        ::alarm(20);  // a check that waits on the FIFO ends the test here
        const std::vector<Text> problems = Data_File_Problems();
        ::alarm(0);
        ASSERT_EQ(problems.size(), 1u) << c.file << " " << c.damage;
        EXPECT_NE(problems[0].find(From_Utf8(c.message)), Text::npos) << To_Utf8(problems[0]);
        EXPECT_NE(problems[0].find(From_Utf8("/" + c.file)), Text::npos) << To_Utf8(problems[0]);
        fs::remove(folder_ / c.file);
        Write(c.file, before);
        Write("Quorva.sums", manifest);
        EXPECT_TRUE(Data_File_Problems().empty()) << c.file << " " << c.damage;
    }
}

}  // namespace
}  // namespace quorva
