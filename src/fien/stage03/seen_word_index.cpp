// Answers for the record of nouns met in the text from a hash set of its
// words, read afresh whenever the text was changed other than through Add.
#include "fien/stage03/seen_word_index.h"

#include <algorithm>

namespace quorva {

bool Seen_Word_Index::In_Step(const Text& seen) const {
    return built_ && seen.size() == length_ &&
           TextView(seen).substr(seen.size() - tail_.size()) == TextView(tail_);
}

void Seen_Word_Index::Remember(const Text& seen) {
    length_ = seen.size();
    tail_.assign(TextView(seen).substr(seen.size() - std::min(seen.size(), kTailLength)));
    built_ = true;
}

void Seen_Word_Index::Rebuild(const Text& seen) {
    words_.clear();
    size_t star = seen.find(U'*');
    while (star != Text::npos) {
        const size_t next = seen.find(U'*', star + 1);
        if (next == Text::npos) break;
        words_.emplace(seen, star + 1, next - star - 1);
        star = next;
    }
    Remember(seen);
}

bool Seen_Word_Index::Holds(const Text& seen, TextView word) {
    // A word that holds "*" could match across entries: asked of the text.
    if (word.find(U'*') != TextView::npos) {
        Text framed = U"*";
        framed += word;
        framed += U'*';
        return seen.find(framed) != Text::npos;
    }
    if (!In_Step(seen)) Rebuild(seen);
    return words_.contains(word);
}

void Seen_Word_Index::Add(Text& seen, TextView word) {
    const bool in_step = In_Step(seen);
    // The new entry is a word of its own only behind a closing "*".
    const bool own_entry = !seen.empty() && seen.back() == U'*' && word.find(U'*') == TextView::npos;
    seen += word;
    seen += U'*';
    if (in_step && own_entry) {
        words_.emplace(word);
        Remember(seen);
    } else {
        built_ = false;
    }
}

}  // namespace quorva
