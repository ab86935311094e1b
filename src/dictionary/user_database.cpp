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
// A cheap fingerprint of the text: its characters at 64 places spread over
// it. With the buffer and the length it tells whether the text is still the
// one that was indexed, without reading all of it on every look-up. The
// places and the characters found there when the text was indexed are kept,
// so a check is 64 reads and compares.
constexpr size_t kSamples = 64;

struct UserIndex {
    std::unordered_map<Text, long, WordHash, std::equal_to<>> first_line;
    const Char* data = nullptr;
    size_t size = 0;
    uint32_t sample_at[kSamples] = {};
    Char sample[kSamples] = {};
    bool valid = false;
};

UserIndex& Index() {
    static UserIndex index;
    return index;
}

void Take_Samples(UserIndex& index, const Text& text) {
    for (size_t i = 0; i < kSamples; ++i) {
        const size_t at = text.empty() ? 0 : i * (text.size() - 1) / (kSamples - 1);
        index.sample_at[i] = static_cast<uint32_t>(at);
        index.sample[i] = text.empty() ? U'\0' : text[at];
    }
}

bool Index_Fits(const Text& text) {
    const UserIndex& index = Index();
    if (!index.valid || index.data != text.data() || index.size != text.size()) return false;
    if (text.empty()) return true;
    bool same = true;
    for (size_t i = 0; i < kSamples; ++i)
        same &= text[index.sample_at[i]] == index.sample[i];
    return same;
}

// The plain search, as InStr(text, LF & word & "{") finds it, without
// building the framed key.
long Search_User_Text(const Text& text, TextView word) {
    const size_t need = word.size() + 2;
    for (size_t lf = text.find(U'\n'); lf != Text::npos && text.size() - lf >= need;
         lf = text.find(U'\n', lf + 1)) {
        if (text.compare(lf + 1, word.size(), word) == 0 && text[lf + 1 + word.size()] == U'{')
            return static_cast<long>(lf) + 1;
    }
    return 0;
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
    Take_Samples(index, text);
    index.valid = true;
}

long Find_User_Entry(TextView word) {
    const Text& text = TextBuffers[2];
    // No user database (the usual case): nothing to find.
    if (text.empty()) return 0;
    if (!Index_Fits(text)) return Search_User_Text(text, word);
    // A word holding "{" would match inside a line's word; the index keys
    // stop at the first "{", so such a word is searched as text.
    if (word.find(U'{') != TextView::npos) return Search_User_Text(text, word);
    const auto& first_line = Index().first_line;
    if (first_line.empty()) return 0;
    auto it = first_line.find(word);
    return it == first_line.end() ? 0 : it->second;
}

}  // namespace quorva
