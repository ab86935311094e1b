// Reading the packaged dictd dictionaries: the gzip (dictzip) data file, the
// index of base-64 offsets and the entry text of each headword.
#include <zlib.h>

#include <cstdio>

#include "mkdict/mkdict_lib.h"

namespace quorva::mkdict {

// Reads a dictd dictionary into entries with a headword, a part of speech and senses made of
// translations and glosses. The files are loaded whole, because Parse_Dictd cuts entry texts out
// of the data by the offset and length in each index line. Parse_Entry then reads such a text line
// by line, numbered lines opening senses and later lines adding glosses to the latest one. A file
// that cannot be read is reported through the error text, whereas unusable index lines and entries
// without a headword or sense are skipped silently.
bool Read_Maybe_Gzip_File(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    // gzread passes data that is not gzip through unchanged, so plain fixture
    // files read the same way as the packaged .dict.dz.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + path;
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        int n = gzread(file, buffer, sizeof buffer);
        if (n < 0) {
            // The message is fetched before gzclose, which frees the stream it belongs to. What
            // was read up to the failure stays in bytes, so callers must go by the return value.
            int code = 0;
            error = "cannot read " + path + ": " + gzerror(file, &code);
            gzclose(file);
            return false;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    gzclose(file);
    return true;
}

// The most significant digit comes first and there is no padding: "BA" is 1 * 64 + 0 = 64. An
// empty text or a foreign character gives -1, which no valid number can be.
long Decode_Base64_Number(std::string_view s) {
    static const std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (s.empty()) return -1;
    long n = 0;
    for (char c : s) {
        size_t d = alphabet.find(c);
        if (d == std::string_view::npos) return -1;
        n = n * 64 + static_cast<long>(d);
    }
    return n;
}

namespace {

// The results are views into the text, which has to outlive them. A final line break yields one
// more, empty line.
std::vector<std::string_view> Split_Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

bool Is_Digits(TextView s) {
    // An empty text is no number; without this a lone "." would pass as a gloss marker.
    if (s.empty()) return false;
    for (Char c : s)
        if (!Is_Digit(c)) return false;
    return true;
}

// "12. text" -> 12 and "text"; 0 when the line is not numbered.
int Sense_Number(TextView line, Text& rest) {
    size_t dot = line.find(U'.');
    // Takes one to three digits from the very start of the line, so an indented number does not
    // open a sense.
    if (dot == TextView::npos || dot == 0 || dot > 3 || !Is_Digits(line.substr(0, dot))) return 0;
    // A blank or the line's end must follow the full stop, which keeps a text such as "3.5 litres"
    // from becoming sense 3.
    if (dot + 1 < line.size() && line[dot + 1] != U' ') return 0;
    // Skips the full stop and the blank. For a bare "12." that would be position 4 in a text of
    // three characters, where substr throws, hence the limit.
    rest = Text(line.substr(std::min(line.size(), dot + 2)));
    return static_cast<int>(Val(line.substr(0, dot)));
}

// A gloss marker line of the data: a blank and a number with a full stop (" 3.").
bool Is_Gloss_Marker(TextView line) {
    Text t = Trim(line);
    return !t.empty() && t.back() == U'.' && Is_Digits(TextView(t).substr(0, t.size() - 1));
}

// A translation line may end in the number of the next gloss (" 2."): drop it.
Text Strip_Trailing_Marker(TextView line) {
    Text t = RTrim(line);
    size_t blank = t.rfind(U' ');
    // Turns "talo, koti 2." into "talo, koti". A final full stop behind anything but digits stays.
    if (blank != Text::npos && t.back() == U'.' &&
        Is_Digits(TextView(t).substr(blank + 1, t.size() - blank - 2)))
        t = RTrim(TextView(t).substr(0, blank));
    return t;
}

// Splits at the commas that stand outside parentheses.
std::vector<Text> Split_Translations(TextView line) {
    std::vector<Text> out;
    Text current;
    int depth = 0;
    for (Char c : line) {
        if (c == U'(') depth++;
        // A stray ")" must not take the depth below zero, or later commas would no longer split.
        if (c == U')' && depth > 0) depth--;
        if (c == U',' && depth == 0) {
            out.push_back(Trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(Trim(current));
    // Empty pieces, as from a doubled or final comma, are dropped here.
    std::vector<Text> kept;
    for (auto& t : out)
        if (!t.empty()) kept.push_back(t);
    return kept;
}

DictEntry Parse_Entry(std::string_view text) {
    DictEntry entry;
    std::vector<std::string_view> lines = Split_Lines(text);
    if (lines.empty()) return entry;
    Text head = Trim(From_Utf8(lines[0]));
    // The part of speech is taken off the end first. In "talo <n>" the "<" is at 5 and the size is
    // 8, so one character, "n", is copied.
    if (!head.empty() && head.back() == U'>') {
        size_t open = head.rfind(U'<');
        if (open != Text::npos) {
            entry.pos = head.substr(open + 1, head.size() - open - 2);
            head = Trim(TextView(head).substr(0, open));
        }
    }
    // The blank is part of the search, so a slash inside a word, as in "and/or", does not start a
    // pronunciation.
    size_t ipa = head.find(U" /");
    if (ipa != Text::npos) head = head.substr(0, ipa);
    entry.headword = Trim(head);

    // Tells whether a sense exists yet. The first line of text opens one even without a number, so
    // the back() call for glosses never meets an empty list.
    bool started = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        Text line = From_Utf8(lines[i]);
        if (Trim(line).empty()) continue;
        Text rest;
        if (Sense_Number(line, rest) > 0) {
            entry.senses.push_back({Split_Translations(Strip_Trailing_Marker(rest)), {}});
            started = true;
        } else if (Is_Gloss_Marker(line)) {
            continue;
        } else if (!started) {
            entry.senses.push_back({Split_Translations(Strip_Trailing_Marker(line)), {}});
            started = true;
        } else {
            entry.senses.back().glosses.push_back(Trim(line));
        }
    }
    return entry;
}

}  // namespace

std::vector<DictEntry> Parse_Dictd(std::string_view index, std::string_view data) {
    std::vector<DictEntry> entries;
    for (std::string_view line : Split_Lines(index)) {
        size_t tab1 = line.find('\t');
        // Also passes over the empty line that Split_Lines gives after a final line break.
        if (tab1 == std::string_view::npos) continue;
        size_t tab2 = line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos) continue;
        std::string_view key = line.substr(0, tab1);
        // These keys hold the dictionary's description of itself, not words.
        if (key.starts_with("00database") || key.starts_with("00-database")) continue;
        long offset = Decode_Base64_Number(line.substr(tab1 + 1, tab2 - tab1 - 1));
        long length = Decode_Base64_Number(line.substr(tab2 + 1));
        // Checked before the cut, since substr throws on an offset beyond the end and silently
        // shortens a text that runs over it.
        if (offset < 0 || length <= 0 || static_cast<size_t>(offset + length) > data.size()) continue;
        DictEntry entry = Parse_Entry(data.substr(static_cast<size_t>(offset), static_cast<size_t>(length)));
        // The headword comes from the entry text, not from the index key, so two index lines
        // pointing at the same text give two equal entries.
        if (!entry.headword.empty() && !entry.senses.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace quorva::mkdict
