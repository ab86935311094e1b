// The tables file that the build writes beside an index file: a table read
// from it must answer every probe as the table built from the bucket's block
// at first use does, and a file that is missing, damaged or made from
// another index must leave the tables to be built, with the same answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary/headword_index.h"
#include "dictionary/index_file.h"
#include "plain_block_search.h"
#include "runtime/data_checksum.h"
#include "sentence/lookup_state.h"

namespace quorva {
namespace {

// An index file of a few buckets in Windows-1252: plain headwords, forms of
// one stem, phrases with blanks, a word with "ä" and a bucket of one line.
std::string Fixture_Index() {
    const char* const lines[] = {
        "kissa;1:1",
        "kissan;2:6",
        "kissa ja koira;3:1",
        "kissat;4:1",
        "talo;5:1",
        "talo ja piha;6:1",
        "talojen;7:7",
        "talon;8:6",
        "vanha talo;9:1",
        "vanha;A:5",
        "vanhat talot;B:1",
        "\xe4iti;C:1",
        "\xe4idin;D:6",
        "\xe4iti ja is\xe4;E:1",
        "zz;F:1",
    };
    std::string bytes;
    for (const char* line : lines)
        bytes += std::string(line) + "\r\n";
    return bytes;
}

uint64_t Checksum(const std::string& bytes) {
    DataChecksum sum;
    sum.Add(bytes.data(), bytes.size());
    return sum.Value();
}

class HeadwordTablesFile : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Lookup_State();
        Forget_Headword_Tables();
        Stop_Using_Headword_Tables_File(IndexLanguage::Finnish);
        index_ = Fixture_Index();
        layout_ = Split_Index_Bytes(index_, kMaxIndexBuckets);
        // A file of each test's own: the tests may run side by side.
        path_ = (std::filesystem::path(::testing::TempDir()) /
                 (std::string("quorva_tables_") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                  std::to_string(::getpid()) + ".tbl"))
                    .string();
        Write(Headword_Tables_File_Of(layout_, index_));
    }
    void TearDown() override {
        Forget_Headword_Tables();
        Stop_Using_Headword_Tables_File(IndexLanguage::Finnish);
        std::filesystem::remove(path_);
    }

    void Write(const std::string& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    bool Use() const {
        return Use_Headword_Tables_File(IndexLanguage::Finnish, path_, index_.size(), Checksum(index_));
    }

    // The first bucket's record of a tables file: its place stands after the
    // file's first 32 bytes; in it the slots follow its 32 bytes and the
    // filters (2 x 2 x 8 and 64 x 8), then come the hashes before blanks and
    // the first words of phrases, the parts with blanks (start and length)
    // and the tags.
    struct FirstRecord {
        uint64_t offset = 0;
        uint64_t length = 0;
        uint32_t block_size = 0;
        uint32_t capacity = 0;
        uint32_t parts = 0;
        size_t slots = 0;       // where the slots start in the file
        size_t first_part = 0;  // where the parts with blanks start
        size_t tags = 0;        // where the tags start
    };
    static uint32_t Get32(const char* at) {
        uint32_t value;
        std::memcpy(&value, at, 4);
        return value;
    }
    static FirstRecord First_Record(const std::string& file) {
        FirstRecord r;
        std::memcpy(&r.offset, file.data() + 32, 8);
        std::memcpy(&r.length, file.data() + 40, 8);
        const char* record = file.data() + r.offset;
        r.block_size = Get32(record);
        r.capacity = Get32(record + 4);
        r.parts = Get32(record + 16);
        r.slots = r.offset + 32 + 8 * (2 * 2 + 64);
        r.first_part =
            r.slots + 4 * size_t{r.capacity} + 4 * (size_t{Get32(record + 8)} + Get32(record + 12));
        r.tags = r.first_part + 8 * size_t{r.parts};
        return r;
    }
    // Uses `damaged`, whose first record's checksum is made to hold again so
    // that only the damage itself is read: every bucket answers as its block,
    // `built` of them built, the rest read from the file.
    void Expect_Used_With_Built(std::string damaged, const FirstRecord& r, long built) {
        Reseal(damaged, r);
        Forget_Headword_Tables();
        Write(damaged);
        ASSERT_TRUE(Use());
        Expect_Every_Bucket_Answers_As_Its_Block();
        const HeadwordTableCounts counts = Headword_Table_Counts(IndexLanguage::Finnish);
        EXPECT_EQ(counts.built, built);
        EXPECT_EQ(counts.read, Buckets() - built);
    }
    static void Reseal(std::string& damaged, const FirstRecord& r) {
        const uint64_t sum =
            Headword_Record_Checksum(std::string_view(damaged).substr(r.offset + 32, r.length - 32));
        std::memcpy(damaged.data() + r.offset + 24, &sum, 8);
    }

    // Makes every bucket's block current in turn, as the look-up does with
    // the index's own lines, and checks each probe of it against a plain
    // search of the block.
    void Expect_Every_Bucket_Answers_As_Its_Block() const {
        const Text words[] = {
            U"kissa",       U"kissan", U"kiss",  U"kissat",     U"kissa ja koira", U"talo", U"talojen",
            U"talon",       U"taloa",  U"vanha", U"vanha talo", U"vanhat talot",   U"äiti", U"äidin",
            U"äiti ja isä", U"zz",     U"z",     U"ja"};
        for (long bucket = 1; bucket <= static_cast<long>(layout_.spans.size()); ++bucket) {
            // The loader's source: the bytes framed by the line breaks
            // around them, or for the first bucket its decoded lines.
            const std::string_view framed = layout_.Framed_Lines_Of(bucket, index_);
            const Text lines = From_Cp1252(layout_.Lines_Of(bucket, index_));
            ASSERT_FALSE(lines.empty());
            Set_Index_Block_From_Bucket(IndexLanguage::Finnish, bucket,
                                        framed.empty() ? IndexBucketSource{&lines, {}, true}
                                                       : IndexBucketSource{nullptr, framed, true});
            const Text& block = IndexBlock[1];
            for (const Text& word : words) {
                const std::string name = To_Utf8(word) + " in bucket " + std::to_string(bucket);
                EXPECT_EQ(Find_Headword_Line(block, word), Searched(block, word)) << name;
                EXPECT_EQ(Find_Plain_Headword_Line(block, word), Searched(block, word)) << name;
                const size_t head = std::min<size_t>(2, word.size());
                EXPECT_EQ(HeadwordPartsProbe(block, TextView(word).substr(0, head))
                              .Holds(TextView(word).substr(head)),
                          Searched(block, word) > 0)
                    << name;
                EXPECT_EQ(Block_Contains(block, word + U" "), Contains(block, word + U" ")) << name;
                EXPECT_EQ(Block_Contains(block, U"a " + word), Contains(block, U"a " + word)) << name;
                if (!Plain_Phrase_Start(block, word)) {
                    EXPECT_FALSE(Block_May_Hold_Phrase_Of(block, word)) << name;
                } else {
                    EXPECT_TRUE(Block_May_Hold_Phrase_Of(block, word)) << name;
                }
            }
        }
    }
    long Buckets() const { return static_cast<long>(layout_.spans.size()); }

    std::string index_;
    IndexLayout layout_;
    std::string path_;
};

TEST_F(HeadwordTablesFile, TablesReadFromTheFileAnswerAsTheBlock) {
    ASSERT_GE(Buckets(), 4);
    ASSERT_TRUE(Use());
    Expect_Every_Bucket_Answers_As_Its_Block();
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).read, Buckets());
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).built, 0);
}

TEST_F(HeadwordTablesFile, TablesBuiltWithoutTheFileAnswerTheSame) {
    Expect_Every_Bucket_Answers_As_Its_Block();
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).read, 0);
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).built, Buckets());
}

// A block that is not of the index's own lines never takes a table from the
// file, even for a bucket that has a record.
TEST_F(HeadwordTablesFile, OtherLinesOfABucketAreScanned) {
    ASSERT_TRUE(Use());
    const Text lines = U"\r\nkoira;1:1\r\nkoiran;2:6";
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 1, lines);
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"koiran"), Searched(IndexBlock[1], U"koiran"));
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"koiran"), 0);
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).read, 0);
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).built, 1);
}

// A file made from another index, cut short, of another kind or missing is
// not used at all.
TEST_F(HeadwordTablesFile, FileOfAnotherIndexOrDamagedHeadIsNotUsed) {
    const std::string whole = Headword_Tables_File_Of(layout_, index_);
    EXPECT_FALSE(
        Use_Headword_Tables_File(IndexLanguage::Finnish, path_, index_.size(), Checksum(index_) ^ 1));
    EXPECT_FALSE(
        Use_Headword_Tables_File(IndexLanguage::Finnish, path_, index_.size() + 1, Checksum(index_)));
    Write(whole.substr(0, 40));
    EXPECT_FALSE(Use());
    std::string marked = whole;
    marked[0] = 'X';
    Write(marked);
    EXPECT_FALSE(Use());
    // A changed place of a record in the head.
    std::string moved = whole;
    moved[33] ^= 1;
    Write(moved);
    EXPECT_FALSE(Use());
    std::filesystem::remove(path_);
    EXPECT_FALSE(Use());
    Expect_Every_Bucket_Answers_As_Its_Block();
    EXPECT_EQ(Headword_Table_Counts(IndexLanguage::Finnish).read, 0);
}

// A record with a byte changed leaves its bucket to be built; the others are
// still read.
TEST_F(HeadwordTablesFile, DamagedRecordsAreBuiltInstead) {
    const std::string whole = Headword_Tables_File_Of(layout_, index_);
    for (const size_t from_end : {size_t{1}, size_t{200}, whole.size() / 3}) {
        SCOPED_TRACE(from_end);
        Forget_Headword_Tables();
        std::string damaged = whole;
        damaged[damaged.size() - from_end] ^= 0x10;
        Write(damaged);
        ASSERT_TRUE(Use());
        Expect_Every_Bucket_Answers_As_Its_Block();
        const HeadwordTableCounts counts = Headword_Table_Counts(IndexLanguage::Finnish);
        EXPECT_EQ(counts.built, 1);
        EXPECT_EQ(counts.read, Buckets() - 1);
    }
}

// A record whose checksum holds but whose slots do not fit its block (a
// used slot at the block's end or past it, or no empty slot for a probe to
// stop at) leaves its bucket to be built; the others are still read.
TEST_F(HeadwordTablesFile, RecordsWhoseSlotsDoNotFitTheBlockAreBuiltInstead) {
    const std::string whole = Headword_Tables_File_Of(layout_, index_);
    const FirstRecord r = First_Record(whole);
    ASSERT_GT(r.length, 32u);
    const uint32_t block_size = r.block_size;
    const uint32_t capacity = r.capacity;
    const size_t slots = r.slots;
    const size_t tags = r.tags;
    const auto expect_built = [&](const std::string& damaged) { Expect_Used_With_Built(damaged, r, 1); };
    size_t used = 0;
    for (uint32_t i = 0; i < capacity; ++i) {
        if (whole[tags + i] == 0) continue;
        ++used;
        for (const uint32_t line : {block_size, block_size + 7, ~uint32_t{0}}) {
            SCOPED_TRACE("slot " + std::to_string(i) + " at " + std::to_string(line));
            std::string damaged = whole;
            std::memcpy(damaged.data() + slots + 4 * i, &line, 4);
            expect_built(damaged);
        }
    }
    ASSERT_GT(used, 0u);
    std::string full = whole;
    for (uint32_t i = 0; i < capacity; ++i)
        if (full[tags + i] == 0) full[tags + i] = 1;
    SCOPED_TRACE("no empty slot");
    expect_built(full);
}

// A record whose checksum holds but whose list of the parts with blanks
// points outside its block (a start or a length past the block's end) is
// still read, and its phrase searches answer as the block: the parts are
// then found in the block itself.
TEST_F(HeadwordTablesFile, PartsWithBlanksOutsideTheBlockAreFoundInTheBlock) {
    const std::string whole = Headword_Tables_File_Of(layout_, index_);
    const FirstRecord r = First_Record(whole);
    ASSERT_GT(r.parts, 0u);
    for (const size_t field : {size_t{0}, size_t{4}, size_t{8} * (r.parts - 1)}) {
        for (const uint32_t number : {r.block_size + 1, ~uint32_t{0}}) {
            SCOPED_TRACE("field " + std::to_string(field) + " set to " + std::to_string(number));
            std::string damaged = whole;
            std::memcpy(damaged.data() + r.first_part + field, &number, 4);
            Expect_Used_With_Built(damaged, r, 0);
        }
    }
}

// A file cut short inside its records, or with bytes after them, is not
// used.
TEST_F(HeadwordTablesFile, FileOfAnotherLengthIsNotUsed) {
    const std::string whole = Headword_Tables_File_Of(layout_, index_);
    for (const std::string& changed : {whole.substr(0, whole.size() - 8), whole.substr(0, whole.size() / 2),
                                       whole + std::string(8, '\0')}) {
        Write(changed);
        EXPECT_FALSE(Use()) << changed.size() << " of " << whole.size() << " bytes";
    }
    Write(whole);
    EXPECT_TRUE(Use());
}

TEST(HeadwordTablesName, IsTheIndexFileNameWithTbl) {
    EXPECT_EQ(Headword_Tables_Name(U"Finnish.db"), U"Finnish.tbl");
    EXPECT_EQ(Headword_Tables_Name(U"English.db"), U"English.tbl");
}

}  // namespace
}  // namespace quorva
