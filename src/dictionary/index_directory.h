// The bucket key of an index line or of a looked-up word, and the fast
// side of the key directory: a table from each key to the bucket of its first
// appearance, filled by the loader together with FinnishIndexDir and
// EnglishIndexDir. It answers exactly what a search of the directory string
// answers, in constant time, so a lookup that changes key does not scan a
// directory of tens of thousands of entries.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

enum class IndexLanguage { Finnish, English };

// The key of an index line: its text up to and including the first ";", cut
// to three characters and trimmed; two characters get a blank appended.
// Empty for a line that cannot give a three-character key (no ";", or a
// blank headword).
Text Index_Key_Of_Line(TextView line);

// The key of a word as a lookup builds it: its first three characters; two
// get ";" appended, one gets "; ".
Text Index_Key_Of_Word(TextView word);

// The bucket of `key` in the loaded directory of `language`: the number of
// its first appearance, 0 when the directory does not hold it. Numbers above
// the last bucket (kMaxIndexBuckets) are returned as they are.
long Bucket_Of_Key(IndexLanguage language, const Text& key);

// The lines of bucket `bucket` of the loaded index of `language`, as the
// element of FinnishIndex or EnglishIndex holds them: decoded from the index
// file into that element the first time the bucket is asked for. Empty for
// a bucket outside the array.
const Text& Index_Bucket_Lines(IndexLanguage language, long bucket);

// The lines of a bucket as a block is made of them: the element of
// FinnishIndex or EnglishIndex when it holds them, or else the Windows-1252
// bytes of the index file that frame them (the byte before the lines, the
// lines, the CR LF after them), so that the block ("\n", the lines, CR LF)
// is decoded from the file in one step, with no copy of the lines kept
// beside it.
struct IndexBucketSource {
    const Text* lines = nullptr;
    std::string_view framed;  // when `lines` is null
    // The lines are those of the loaded index: the bucket array reaches the
    // bucket (Index_Bucket_In_Array).
    bool of_index = false;
    // The characters of the lines (one a byte).
    size_t Size() const { return lines != nullptr ? lines->size() : framed.size() - 3; }
};
// The source of bucket `bucket` of the loaded index of `language`: its bytes
// when they stand framed so in the file and the element is not decoded yet,
// else the element (decoded by Index_Bucket_Lines).
IndexBucketSource Index_Bucket_Source(IndexLanguage language, long bucket);
// Whether Index_Bucket_Source(language, bucket) gives the lines of the
// bucket in the loaded index: false only when the bucket array no longer
// reaches the bucket (it was emptied since the index was loaded), and the
// source is then no lines at all.
bool Index_Bucket_In_Array(IndexLanguage language, long bucket);

// The index of the source language of Direction.
IndexLanguage Source_Index_Language();

// Empties the cached index block so that the next Load_Index_Block selects
// afresh (used when the index is loaded again).
void Forget_Index_Block();
// A number that changes whenever the index block is forgotten, which every
// load of the index does: an answer worked out from the loaded index's lines
// holds for as long as the number stays the same.
uint64_t Index_Serial();

// The block held in IndexBlock(1), named by its key and the language it was
// selected from: the block's lines are those of the key's bucket, so the
// choice says all of the block's content. An empty key is no choice (nothing
// selected since the index was loaded or forgotten).
struct IndexBlockChoice {
    Text key;
    IndexLanguage language = IndexLanguage::Finnish;
    bool operator==(const IndexBlockChoice&) const = default;
};
// The choice held now, written into `choice` (its buffer reused).
void Keep_Index_Block_Choice(IndexBlockChoice& choice);
// `choice` is the choice held now.
bool Holds_Index_Block(const IndexBlockChoice& choice);
// IndexBlock(1) becomes the block of `choice` (nothing is loaded when it is
// the block held); an empty key changes nothing.
void Select_Index_Block(const IndexBlockChoice& choice);

}  // namespace quorva
