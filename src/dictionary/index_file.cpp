#include "dictionary/index_file.h"

#include <cstring>

#include "runtime/data_checksum.h"

namespace quorva {

namespace {

// The line of `bytes` from `pos` up to its break (CR LF, or a lone CR or
// LF), and `pos` moved past the break. False at the end.
bool Next_Line(std::string_view bytes, size_t& pos, std::string_view& line) {
    if (pos >= bytes.size()) return false;
    const size_t end = bytes.find_first_of("\r\n", pos);
    const size_t stop = end == std::string_view::npos ? bytes.size() : end;
    line = bytes.substr(pos, stop - pos);
    pos = stop;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    return true;
}

// The bytes of an index line that make its key, as Index_Key_Of_Line cuts
// them: up to and including the first ";", at most three, without blanks at
// either end. Empty when the line has no ";". Windows-1252 gives one
// character per byte, so the key compares and cuts the same in bytes.
std::string_view Key_Bytes_Of_Line(std::string_view line) {
    // Only a ";" among the first three bytes shortens the key; past them it
    // need only exist.
    size_t cut = 3;
    for (size_t i = 0; i < 3 && i < line.size(); ++i)
        if (line[i] == ';') {
            cut = i + 1;
            break;
        }
    if (cut == 3 && line.find(';') == std::string_view::npos) return {};
    std::string_view key = line.substr(0, cut);
    while (!key.empty() && key.front() == ' ')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == ' ')
        key.remove_suffix(1);
    return key;
}

// The binary index: a mark, then numbers as little-endian words.
//   "QRVINDEX", version (4), bucket count (4), spans (4), extra bytes (4),
//   index file size (8), index file checksum (8),
//   the keys (3 bytes a bucket), the spans (offset 4, length 4 with the top
//   bit set for a span in the extra bytes), the extra bytes,
//   and the checksum (8) of everything before it.
constexpr char kMark[8] = {'Q', 'R', 'V', 'I', 'N', 'D', 'E', 'X'};
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 8 + 4 * 4 + 2 * 8;
constexpr uint32_t kInExtra = 1u << 31;

void Put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t Get(std::string_view in, size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return value;
}

// Get of four bytes, read as one little-endian number.
uint32_t Get_Four(std::string_view in, size_t at) {
    unsigned char b[4];
    std::memcpy(b, in.data() + at, 4);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

struct Header {
    uint64_t buckets = 0, spans = 0, extra = 0, file_size = 0, file_checksum = 0;
};

// The header of a binary index whose length adds up and whose checksum
// matches.
bool Read_Header(std::string_view binary, Header& header) {
    if (binary.size() < kHeaderSize + 8 || std::memcmp(binary.data(), kMark, sizeof kMark) != 0) return false;
    if (Get(binary, 8, 4) != kVersion) return false;
    header.buckets = Get(binary, 12, 4);
    header.spans = Get(binary, 16, 4);
    header.extra = Get(binary, 20, 4);
    header.file_size = Get(binary, 24, 8);
    header.file_checksum = Get(binary, 32, 8);
    if (header.spans > header.buckets) return false;
    if (kHeaderSize + 3 * header.buckets + 8 * header.spans + header.extra + 8 != binary.size()) return false;
    return Get(binary, binary.size() - 8, 8) == Checksum_Of(binary.substr(0, binary.size() - 8));
}

}  // namespace

std::string_view IndexLayout::Lines_Of(long bucket, std::string_view file) const {
    if (bucket < 1 || static_cast<size_t>(bucket) > spans.size()) return {};
    const IndexBucketSpan& span = spans[static_cast<size_t>(bucket - 1)];
    const std::string_view from = span.in_extra ? std::string_view(extra) : file;
    if (span.offset > from.size() || span.length > from.size() - span.offset) return {};
    return from.substr(span.offset, span.length);
}

std::string_view IndexLayout::Framed_Lines_Of(long bucket, std::string_view file) const {
    if (bucket < 1 || static_cast<size_t>(bucket) > spans.size()) return {};
    const IndexBucketSpan& span = spans[static_cast<size_t>(bucket - 1)];
    if (span.in_extra || span.length == 0 || span.offset < 1 || span.offset > file.size() ||
        file.size() - span.offset < size_t{span.length} + 2)
        return {};
    const size_t end = size_t{span.offset} + span.length;
    if (file[end] != '\r' || file[end + 1] != '\n') return {};
    return file.substr(span.offset - 1, size_t{span.length} + 3);
}

IndexLayout Split_Index_Bytes(std::string_view bytes, long max_buckets) {
    IndexLayout layout;
    // The key bytes of the previous line (none before the first).
    char previous_key[3] = {};
    size_t previous_size = 0;
    long bucket = 0;
    // The lines of the current bucket: lines that stand one after the other
    // in the file, each after a CR LF, are that text as it stands and are
    // kept as a run of the file's bytes; a line that breaks the run (the
    // first line of the file, a line after a lone CR or LF, a line after a
    // skipped one) makes the bucket's lines go into the extra bytes.
    std::string lines;
    size_t run_start = 0;
    size_t run_end = 0;  // run_start == run_end: no run
    auto copy_run = [&] {
        lines.append(bytes.data() + run_start, run_end - run_start);
        run_start = run_end = 0;
    };
    auto keep = [&](std::string_view line) {
        const size_t at = static_cast<size_t>(line.data() - bytes.data());
        const bool led_by_crlf = at >= 2 && bytes[at - 2] == '\r' && bytes[at - 1] == '\n';
        if (led_by_crlf && run_end != run_start && run_end == at - 2) {
            run_end = at + line.size();
            return;
        }
        copy_run();
        if (led_by_crlf) {
            run_start = at - 2;
            run_end = at + line.size();
        } else {
            lines += "\r\n";
            lines += line;
        }
    };
    auto flush = [&] {
        if (bucket < 1 || bucket > max_buckets) return;
        IndexBucketSpan span;
        if (lines.empty()) {
            span.offset = static_cast<uint32_t>(run_start);
            span.length = static_cast<uint32_t>(run_end - run_start);
        } else {
            copy_run();
            span.offset = static_cast<uint32_t>(layout.extra.size());
            span.length = static_cast<uint32_t>(lines.size());
            span.in_extra = true;
            layout.extra += lines;
            lines.clear();
        }
        run_start = run_end = 0;
        layout.spans.push_back(span);
    };
    size_t pos = 0;
    std::string_view line;
    while (Next_Line(bytes, pos, line)) {
        // A line that cannot give a key (empty, no ";", blank headword) is
        // not part of the format and is skipped, so every key is two or
        // three bytes.
        const std::string_view key_bytes = Key_Bytes_Of_Line(line);
        if (key_bytes.size() < 2) continue;
        const bool same_key = key_bytes.size() == previous_size && key_bytes[0] == previous_key[0] &&
                              key_bytes[1] == previous_key[1] &&
                              (previous_size == 2 || key_bytes[2] == previous_key[2]);
        if (!same_key) {
            flush();
            previous_size = key_bytes.copy(previous_key, sizeof previous_key);
            bucket += 1;
            layout.keys += key_bytes;
            if (key_bytes.size() == 2) layout.keys += ' ';
        }
        if (bucket <= max_buckets) keep(line);
    }
    flush();
    return layout;
}

std::string Binary_Index_Of(const IndexLayout& layout, std::string_view file) {
    std::string out(kMark, sizeof kMark);
    Put(out, kVersion, 4);
    Put(out, layout.Bucket_Count(), 4);
    Put(out, layout.spans.size(), 4);
    Put(out, layout.extra.size(), 4);
    Put(out, file.size(), 8);
    Put(out, Checksum_Of(file), 8);
    out.append(layout.keys, 0, 3 * layout.Bucket_Count());
    for (const IndexBucketSpan& span : layout.spans) {
        Put(out, span.offset, 4);
        Put(out, span.length | (span.in_extra ? kInExtra : 0), 4);
    }
    out += layout.extra;
    Put(out, Checksum_Of(out), 8);
    return out;
}

bool Read_Binary_Index_Source(std::string_view binary, BinaryIndexSource& source) {
    Header header;
    if (!Read_Header(binary, header)) return false;
    source.size = header.file_size;
    source.checksum = header.file_checksum;
    return true;
}

bool Read_Binary_Index(std::string_view binary, uint64_t file_size, IndexLayout& layout) {
    layout = IndexLayout();
    Header header;
    if (!Read_Header(binary, header) || header.file_size != file_size) return false;
    size_t at = kHeaderSize;
    layout.keys.assign(binary.substr(at, 3 * header.buckets));
    at += 3 * header.buckets;
    const std::string_view spans = binary.substr(at, 8 * header.spans);
    at += 8 * header.spans;
    layout.extra.assign(binary.substr(at, header.extra));
    // Each span is made as it is read (no cleared array filled after).
    layout.spans.reserve(header.spans);
    for (size_t i = 0; i < header.spans; ++i) {
        IndexBucketSpan span;
        span.offset = Get_Four(spans, 8 * i);
        const uint32_t length = Get_Four(spans, 8 * i + 4);
        span.in_extra = (length & kInExtra) != 0;
        span.length = length & ~kInExtra;
        const uint64_t limit = span.in_extra ? layout.extra.size() : file_size;
        if (static_cast<uint64_t>(span.offset) + span.length > limit) {
            layout = IndexLayout();
            return false;
        }
        layout.spans.push_back(span);
    }
    return true;
}

std::u32string Binary_Index_Name(std::u32string_view index_file_name) {
    std::u32string name(index_file_name);
    const size_t dot = name.rfind(U'.');
    if (dot != std::u32string::npos) name.erase(dot);
    return name + U".idx";
}

}  // namespace quorva
