// The layout of a dictionary index file ("Finnish.db", "English.db") as the
// loader uses it: the key of every bucket in file order and, for each bucket,
// where its lines stand in the file's bytes. A bucket's lines are decoded only
// when a lookup first selects the bucket, so the start-up neither decodes nor
// copies the index.
//
// The build writes the layout beside each index file as a binary index
// ("Finnish.idx", "English.idx"), so the start-up reads it with one read
// instead of splitting every line of the index into keys. The binary index
// names the index file it was made from by its size and checksum; a binary
// index that is damaged or does not fit its index file is not used (the
// loader splits the index file itself) and is named by the start-up check of
// the data files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Where the lines of one bucket stand: `length` bytes from `offset`, in the
// index file's bytes or, for a bucket whose lines are not one run of the file
// as the loader keeps them, in the layout's own `extra` bytes.
struct IndexBucketSpan {
    uint32_t offset = 0;
    uint32_t length = 0;
    bool in_extra = false;
};

struct IndexLayout {
    // Three bytes for each bucket, bucket 1 first: its key as the file
    // spells it (Windows-1252); a two-byte key ends in a blank.
    std::string keys;
    // The lines of buckets 1 up to the last bucket that keeps its lines
    // (span b - 1 for bucket b): each line led by CR LF, nothing after the
    // last. Buckets past that number keep their key only.
    std::vector<IndexBucketSpan> spans;
    std::string extra;

    size_t Bucket_Count() const { return keys.size() / 3; }
    // The bytes of bucket `bucket` (1-based) in `file`, the index file's
    // bytes; empty for a bucket without lines or a span outside its bytes.
    std::string_view Lines_Of(long bucket, std::string_view file) const;
    // The bytes of bucket `bucket` in `file` with the byte before them and
    // the CR LF after them, when its lines are a run of the file's bytes
    // that has both (the next bucket's first line, or the file's last break,
    // follows it); empty otherwise.
    std::string_view Framed_Lines_Of(long bucket, std::string_view file) const;
};

// Splits the bytes of an index file into its buckets: a line goes into the
// bucket of its key (Index_Key_Of_Line), a new bucket starts whenever a
// line's key differs from the previous line's, and a line that gives no key
// (empty, no ";", a blank headword) is skipped. Buckets past `max_buckets`
// keep their key and no lines.
IndexLayout Split_Index_Bytes(std::string_view file, long max_buckets);

// The binary index of `layout`, made from the index file `file`.
std::string Binary_Index_Of(const IndexLayout& layout, std::string_view file);

// What a binary index says of itself: false when it is not one (a wrong
// mark or version, a length that does not add up, a checksum that does not
// match its bytes).
struct BinaryIndexSource {
    uint64_t size = 0;      // of the index file it was made from
    uint64_t checksum = 0;  // DataChecksum of that file
};
bool Read_Binary_Index_Source(std::string_view binary, BinaryIndexSource& source);

// Reads the layout from a binary index made from an index file of
// `file_size` bytes; false when the binary index is damaged, was made from a
// file of another size, or holds a span outside its bytes.
bool Read_Binary_Index(std::string_view binary, uint64_t file_size, IndexLayout& layout);

// The binary index's file name for an index file name ("Finnish.db" gives
// "Finnish.idx").
std::u32string Binary_Index_Name(std::u32string_view index_file_name);

}  // namespace quorva
