// Start-up loading of the two dictionary index files into key buckets.
//
// Each index file is read line by line; a line goes into
// the bucket of its three-character key, and a new bucket starts whenever a
// line's key differs from the previous line's (the files are sorted, so the
// lines of one key stand together). Every key that opens a bucket is written
// into the language's key directory.
#include <algorithm>
#include <unordered_map>

#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "windows/forms.h"

namespace quorva {

namespace {

using KeyTable = std::unordered_map<Text, long>;

// The channel on which the index files are read.
constexpr int kLoadChannel = 1;

KeyTable& Key_Table(IndexLanguage language) {
    static KeyTable finnish, english;
    return language == IndexLanguage::Finnish ? finnish : english;
}

// Reads one index file line by line on `channel` into `buckets`, appending its
// keys to `directory` and `keys`. With `yield_per_key` the windows get a turn
// at every new key.
void Load_Index_File(int channel, TextView file_name, SafeArray<Text>& buckets, Text& directory,
                     KeyTable& keys, bool yield_per_key) {
    if (!Open_Channel(channel, file_name, ChannelMode::Input)) return;
    // A "close all files" run from the windows while the loader yields must
    // not cut the index short.
    ChannelHold hold(channel);

    Text previous_key;
    long bucket = 0;
    // The lines of the current key, gathered in one reused buffer and copied
    // into their bucket when the key changes: each bucket is allocated once,
    // at its final size.
    Text lines;
    auto flush = [&] {
        if (bucket >= 0 && bucket <= kMaxIndexBuckets && !lines.empty()) buckets[bucket] = lines;
        lines.clear();
    };
    Text line;
    while (Line_Input(channel, line)) {
        // A line that cannot give a key (empty, no ";", blank headword) is
        // not part of the format and is skipped, so every directory entry
        // stays four characters long.
        Text key = Index_Key_Of_Line(line);
        if (key.empty()) continue;
        if (key != previous_key) {
            flush();
            previous_key = key;
            bucket += 1;
            directory += key;
            directory += U'*';
            keys.emplace(key, bucket);  // a key that comes back keeps its first bucket
            if (yield_per_key) Yield_To_Window();
        }
        // Lines of keys past the last bucket are dropped; their key still
        // stands in the directory.
        if (bucket <= kMaxIndexBuckets) {
            lines += CRLF;
            lines += line;
        }
    }
    flush();
    Close_Channel(channel);
}

}  // namespace

Text Index_Key_Of_Line(TextView line) {
    // The text up to and including the first ";", cut to three characters.
    size_t semicolon = line.find(U';');
    if (semicolon == TextView::npos) return U"";
    TextView key = line.substr(0, std::min<size_t>(semicolon + 1, 3));
    while (!key.empty() && key.front() == U' ')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == U' ')
        key.remove_suffix(1);
    if (key.size() == 2) return Text(key) + U" ";
    if (key.size() != 3) return U"";
    return Text(key);
}

Text Index_Key_Of_Word(TextView word) {
    Text key = Left(word, 3);
    if (Len(key) == 2)
        key += U";";
    else if (Len(key) == 1)
        key += U"; ";
    return key;
}

long Bucket_Of_Key(IndexLanguage language, const Text& key) {
    const KeyTable& keys = Key_Table(language);
    auto it = keys.find(key);
    return it == keys.end() ? 0 : it->second;
}

void Load_Dictionaries() {
    Close_All_Channels();
    Yield_To_Window();

    // Only the left notice shows while the Finnish file loads.
    Form1.Text2[1].Visible = false;
    Form1.Text2[3].Visible = false;

    FinnishIndexDir = U"*";
    EnglishIndexDir = U"*";
    FinnishIndex.ReDim(kMaxIndexBuckets);
    EnglishIndex.ReDim(kMaxIndexBuckets);
    Key_Table(IndexLanguage::Finnish).clear();
    Key_Table(IndexLanguage::English).clear();
    Forget_Index_Block();

    Load_Index_File(kLoadChannel, U"Finnish.db", FinnishIndex, FinnishIndexDir,
                    Key_Table(IndexLanguage::Finnish), true);

    Form1.Text2[1].Visible = true;
    Form1.Text2[3].Visible = true;
    Yield_To_Window();

    // The English directory is built aside and published at the end, so
    // that lookups made from the windows meanwhile find no half-loaded keys.
    Text english_directory = U"*";
    KeyTable english_keys;
    Load_Index_File(kLoadChannel, U"English.db", EnglishIndex, english_directory, english_keys, false);

    Close_All_Channels();
    EnglishIndexDir = std::move(english_directory);
    Key_Table(IndexLanguage::English) = std::move(english_keys);
    Forget_Index_Block();
    Yield_To_Window();
    for (long i = 0; i <= 3; ++i)
        Form1.Text2[i].Visible = false;
}

}  // namespace quorva
