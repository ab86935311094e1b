#include "dictionary/user_database.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "dictionary/text_hash.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

// Hashes a word as a Text or as a view alike, so a probe needs no copy.
struct WordHash {
    using is_transparent = void;
    size_t operator()(TextView word) const { return static_cast<size_t>(Hash_Text(word)); }
};

// The index of the text that Set_User_Database put into TextBuffers(2). Text
// put there another way (a test, say) has no index and is searched as it is.
struct UserIndex {
    std::unordered_map<Text, long, WordHash, std::equal_to<>> first_line;
    const Char* data = nullptr;
    size_t size = 0;
    uint64_t samples = 0;
    bool valid = false;
};

UserIndex& Index() {
    static UserIndex index;
    return index;
}

// A cheap fingerprint of the text: its characters at 64 places spread over
// it. With the buffer and the length it tells whether the text is still the
// one that was indexed, without reading all of it on every look-up.
uint64_t Sample_Text(const Text& text) {
    uint64_t h = 1469598103934665603ull;
    if (text.empty()) return h;
    for (size_t i = 0; i < 64; ++i) {
        h ^= static_cast<uint64_t>(text[i * (text.size() - 1) / 63]);
        h *= 1099511628211ull;
    }
    return h;
}

bool Index_Fits(const Text& text) {
    const UserIndex& index = Index();
    return index.valid && index.data == text.data() && index.size == text.size() &&
           index.samples == Sample_Text(text);
}

// "word{d}translation" with a word, a class digit and a translation.
bool Is_Entry(TextView line) {
    size_t brace = line.find(U'{');
    if (brace == TextView::npos || brace == 0) return false;
    if (brace + 2 >= line.size() || !Is_Digit(line[brace + 1]) || line[brace + 2] != U'}') return false;
    TextView translation = line.substr(brace + 3);
    return translation.find_first_not_of(U' ') != TextView::npos;
}

}  // namespace

Text Clean_User_Database(TextView contents) {
    Text out;
    out.reserve(contents.size() + 2);
    size_t start = 0;
    while (start <= contents.size()) {
        size_t end = contents.find_first_of(U"\r\n", start);
        if (end == TextView::npos) end = contents.size();
        TextView line = contents.substr(start, end - start);
        if (Is_Entry(line)) {
            out += CRLF;
            out += line;
        }
        if (end == contents.size()) break;
        start = end + 1;
        if (contents[end] == U'\r' && start < contents.size() && contents[start] == U'\n') ++start;
    }
    if (!out.empty()) out += CRLF;
    return out;
}

void Set_User_Database(TextView contents) {
    Text& text = TextBuffers[2];
    text = Clean_User_Database(contents);
    UserIndex& index = Index();
    index.first_line.clear();
    // Every line starts after an LF; its word runs up to the first "{".
    for (size_t lf = text.find(U'\n'); lf != Text::npos; lf = text.find(U'\n', lf + 1)) {
        size_t brace = text.find(U'{', lf + 1);
        size_t line_end = text.find(U'\r', lf + 1);
        if (brace == Text::npos || (line_end != Text::npos && brace > line_end)) continue;
        index.first_line.emplace(text.substr(lf + 1, brace - lf - 1), static_cast<long>(lf) + 1);
    }
    index.data = text.data();
    index.size = text.size();
    index.samples = Sample_Text(text);
    index.valid = true;
}

long Find_User_Entry(TextView word) {
    const Text& text = TextBuffers[2];
    if (!Index_Fits(text)) return InStr(text, U"\n" + Text(word) + U"{");
    // A word holding "{" would match inside a line's word; the index keys
    // stop at the first "{", so such a word is searched as text.
    if (word.find(U'{') != TextView::npos) return InStr(text, U"\n" + Text(word) + U"{");
    const auto& first_line = Index().first_line;
    if (first_line.empty()) return 0;
    auto it = first_line.find(word);
    return it == first_line.end() ? 0 : it->second;
}

}  // namespace quorva
