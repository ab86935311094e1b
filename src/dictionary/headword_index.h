// The headword table of the cached index block: every headword of the block
// with the position of its line, so that finding the line of a word is one
// hash probe instead of a search through the whole bucket. The answer is
// always the one a search of the block for LF, the word and ";" gives.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <string>
#include <string_view>

#include "dictionary/index_directory.h"
#include "dictionary/index_file.h"
#include "runtime/text.h"

namespace quorva {

// Whether `text` holds a line mark (";", CR or LF), each four characters of
// a text of four or more compared with each mark (the first and the last
// four read before any loop), a shorter text one by one: the test for a text
// known to hold a character at or below ";" (a digit, a hyphen, a blank).
[[gnu::always_inline]] inline bool Has_Line_Mark_Among_Low_Chars(TextView text) {
    const Char* const data = text.data();
    const size_t n = text.size();
#ifdef __SSE2__
    if (n >= 4) {
        const auto load = [data](size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        };
        const __m128i semicolon = _mm_set1_epi32(U';');
        const __m128i cr = _mm_set1_epi32(U'\r');
        const __m128i lf = _mm_set1_epi32(U'\n');
        const auto marks_of = [&](__m128i four) {
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi32(four, semicolon), _mm_cmpeq_epi32(four, cr)),
                                _mm_cmpeq_epi32(four, lf));
        };
        __m128i marks = _mm_or_si128(marks_of(load(0)), marks_of(load(n - 4)));
        for (size_t i = 4; i + 4 < n; i += 4)
            marks = _mm_or_si128(marks, marks_of(load(i)));
        return _mm_movemask_epi8(marks) != 0;
    }
#endif
    for (size_t i = 0; i < n; ++i) {
        const Char c = data[i];
        if (c <= U';' && (c == U';' || c == U'\r' || c == U'\n')) return true;
    }
    return false;
}

// Every character of `text` stands above ";", where letters and most of a
// word stand: a text of four characters or more is passed by one comparison
// of each four of them, the first and the last four read before any loop (a
// word of up to eight characters needs no other). False for a shorter text
// and for one with a character at or below ";": the caller looks at those
// one by one.
[[gnu::always_inline]] inline bool Above_Line_Marks_By_Fours(TextView text) {
#ifdef __SSE2__
    const Char* const data = text.data();
    const size_t n = text.size();
    if (n >= 4) {
        const auto load = [data](size_t i) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        };
        const __m128i above_marks = _mm_set1_epi32(U';' + 1);
        __m128i low =
            _mm_or_si128(_mm_cmplt_epi32(load(0), above_marks), _mm_cmplt_epi32(load(n - 4), above_marks));
        for (size_t i = 4; i + 4 < n; i += 4)
            low = _mm_or_si128(low, _mm_cmplt_epi32(load(i), above_marks));
        return _mm_movemask_epi8(low) == 0;
    }
#endif
    return false;
}

// Whether `text` holds a line mark (";", CR or LF): only a text with a
// character at or below ";" has its characters compared with each mark.
[[gnu::always_inline]] inline bool Has_Line_Mark(TextView text) {
    if (Above_Line_Marks_By_Fours(text)) return false;
    return Has_Line_Mark_Among_Low_Chars(text);
}

// The position (1-based) of the line feed before the first line of `block`
// whose headword is `headword`, as InStr(block, LF + headword + ";") finds
// it; 0 when the block has no such line. Answered from the table of the block
// that Load_Index_Block put into IndexBlock(1) when `block` is that block, by
// a search of `block` otherwise.
long Find_Headword_Line(const Text& block, TextView headword);
// Find_Headword_Line for a headword that the caller knows holds no line mark
// (";", CR or LF), such as a word of letters: the test for one is not made
// again. The answer is the same as Find_Headword_Line's for such a word.
long Find_Plain_Headword_Line(const Text& block, TextView headword);

// Find_Headword_Line(block, head + tail) > 0 for many tails after one head,
// without joining them: the head is hashed once and each tail is folded on
// and compared in place. A block without a table, or a part with a line
// mark, is answered by Find_Headword_Line on the joined text.
class HeadwordPartsProbe {
  public:
    HeadwordPartsProbe(const Text& block, TextView head);
    bool Holds(TextView tail) const;

  private:
    // Holds for a word of a shape that the table `table` of the block may
    // hold: the tail is folded on to the head's hash. A word with a line
    // mark is answered by Holds_Joined.
    [[gnu::noinline]] bool Holds_In_Table(const void* table, TextView tail) const;
    // Holds by Find_Headword_Line on the joined word. These two are kept out
    // of Holds, so that the many words that it turns away on their shape
    // alone make no room for what the others need.
    [[gnu::noinline]] bool Holds_Joined(TextView tail) const;

    const Text& block_;
    TextView head_;
    const void* table_ = nullptr;  // the current table when it is the block's
    uint64_t head_hash_ = 0;
    bool head_mark_ = false;
};

// Whether `text` occurs anywhere in `block`, as Contains answers. A text
// with a blank and no line break lies inside one line, and a line that holds
// it holds a blank: for the block of the current table only its lines with a
// blank are searched (the phrase probes ask for a word and a blank).
bool Block_Contains(const Text& block, TextView text);

// False only when `block` is the block of the current table and none of its
// headwords starts with `word` and a blank: then no key that starts so is
// found in it by Find_Headword_Line. True otherwise (a block without a table
// is not looked into).
bool Block_May_Hold_Phrase_Of(const Text& block, TextView word);

// Puts the block of a bucket into IndexBlock(1) ("\n", the bucket's lines,
// CR LF) and makes its headword table the current one. The blocks and tables
// of the buckets used are kept until the index is loaded again, so a bucket
// that comes back is neither copied nor scanned again.
void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const Text& lines);
// The same for the lines of `source` (Index_Bucket_Source).
void Set_Index_Block_From_Bucket(IndexLanguage language, long bucket, const IndexBucketSource& source);
// Sets the block of `bucket` as the call above would with the bucket's
// source, without looking at the source, when the bucket's kept table was
// made from the index's own lines: they stay the same until the index is
// loaded again, which drops every table, so a switch back to a bucket reads
// neither its lines nor where they stand. False, with nothing changed, when
// no such table is kept.
bool Set_Kept_Index_Block(IndexLanguage language, long bucket);

// Set_Kept_Index_Block for the bucket of `key` in the directory of
// `language`, without looking the key up there: the kept table is found by
// the key itself once Name_Kept_Index_Block has named it. False, with nothing
// changed, when no kept table is named by the key or the bucket array no
// longer reaches its bucket (Index_Bucket_In_Array).
bool Set_Kept_Index_Block_Of_Key(IndexLanguage language, const Text& key);
// The same for a key packed by Pack_Bucket_Key (text_hash.h).
bool Set_Kept_Index_Block_Of_Packed_Key(IndexLanguage language, uint64_t packed);
// Names by `key` the kept table of `bucket`, the key's bucket in the
// directory of `language`, when that table was made from the index's own
// lines (as Set_Kept_Index_Block would use it). A name stands until a table
// is dropped, which every load of the index does.
void Name_Kept_Index_Block(IndexLanguage language, const Text& key, long bucket);

// A number that names the block in IndexBlock(1) for as long as the program
// runs: every block set here gets a number of its own, never given again, so
// an answer worked out from a block holds wherever the same number comes
// back. 0 when IndexBlock(1) holds no block set here.
uint64_t Current_Index_Block_Serial();

// Puts a block without a table (such as "xxx") into IndexBlock(1).
void Set_Index_Block_Without_Table(const Text& block);

// Drops every kept headword table (used when the index is loaded again).
void Forget_Headword_Tables();

// Whether the table of bucket `bucket` of `language` is kept for the
// bucket's present lines: a switch to that bucket then builds, drops and
// numbers nothing, and changes only which block is current.
bool Bucket_Table_Is_Kept(IndexLanguage language, long bucket);

// ---- the tables file --------------------------------------------------------
// The build writes the headword table of every bucket of an index file into
// a file beside it (Headword_Tables_Name: "Finnish.tbl" for "Finnish.db").
// While one is in use for a language, a bucket of the index's own lines that
// is used for the first time takes its table from there, and its block is
// not scanned; a table read so answers every question as the one built from
// the block. Without the file (or with one that does not fit the index) the
// tables are built at first use, as they always may be.

// The tables file of the index file with the bytes `index_bytes` and the
// layout `layout` (Split_Index_Bytes of those bytes).
std::string Headword_Tables_File_Of(const IndexLayout& layout, std::string_view index_bytes);
// Uses the tables file at `path` for `language` from now on, when it was
// made from an index file of `index_size` bytes and checksum
// `index_checksum` (DataChecksum); false, with no file in use for the
// language, when it is missing, damaged or made from another index file.
bool Use_Headword_Tables_File(IndexLanguage language, const std::string& path, uint64_t index_size,
                              uint64_t index_checksum);
void Stop_Using_Headword_Tables_File(IndexLanguage language);
// How many tables of `language` were read from the tables file and how many
// were built, since the file in use was last set.
struct HeadwordTableCounts {
    long read = 0;
    long built = 0;
};
HeadwordTableCounts Headword_Table_Counts(IndexLanguage language);
// The checksum that a record of the tables file keeps of its bytes after
// its head, taken in a few vector steps for each 32 bytes: every first use
// of a bucket checks its record so.
uint64_t Headword_Record_Checksum(std::string_view bytes);
// "Finnish.tbl" for "Finnish.db".
Text Headword_Tables_Name(TextView index_file_name);

}  // namespace quorva
