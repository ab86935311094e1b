// English writes the words of nations, peoples, places and languages with a
// capital ("We speak French.", "an American car"), while a translated word
// takes the letter case of its Finnish source word, which is written in
// lower case. One pass over the sentence gives each such word its capital.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "lexicon/proper_adjectives.h"
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A letter: the common ASCII letters answered inline.
inline bool Letter(Char c) {
    return c < 0x80 ? (c | 0x20) - U'a' < 26u : Is_Letter(c);
}

// The plural of a word of a people (finns, americans, frenchmen, pakistanis),
// empty where it is the word itself (chinese, swiss) or no plural of a
// people (finnish).
Text Plural_Of_A_People(TextView word) {
    Text plural;
    if (word.ends_with(U"man"sv)) {
        plural.reserve(word.size());
        plural.append(word.substr(0, word.size() - 3)).append(U"men"sv);
    } else if (!word.ends_with(U"ese"sv) && !word.ends_with(U"ish"sv) && !word.ends_with(U"ic"sv) &&
               !word.ends_with(U's') && !word.ends_with(U'h')) {
        plural.reserve(word.size() + 1);
        plural.append(word).push_back(U's');
    }
    return plural;
}

// The lower-case forms of the list, in a table of open addressing at most a
// quarter full, keyed by the word filter's hash steps without their final
// mix (the sentence's words are hashed in the pass that finds their ends):
// a word is one probe or two. The list is lowered once, as a whole, and its
// words are views of it; the plurals are texts of their own.
class Proper_Adjective_Set {
  public:
    Proper_Adjective_Set() : list_(LCase(Proper_Adjectives())) {
        // Room for a plural of every word, so that the plurals stay where
        // they are while the views of them are taken.
        const size_t most = static_cast<size_t>(std::count(list_.begin(), list_.end(), U' ')) + 1;
        plurals_.reserve(most);
        words_.reserve(2 * most);
        size_t start = 0;
        while (start < list_.size()) {
            size_t end = Find_Char(list_, U' ', start);
            if (end == Text::npos) end = list_.size();
            if (end > start) {
                words_.push_back(TextView(list_).substr(start, end - start));
                Text plural = Plural_Of_A_People(words_.back());
                if (!plural.empty()) {
                    plurals_.push_back(std::move(plural));
                    words_.push_back(plurals_.back());
                }
            }
            start = end + 1;
        }
        size_t size = 16;
        while (size < 4 * words_.size())
            size *= 2;
        slots_.assign(size, 0);
        mask_ = static_cast<std::uint32_t>(size - 1);
        std::vector<std::uint32_t> filter_hashes;
        filter_hashes.reserve(words_.size());
        for (size_t w = 0; w < words_.size(); ++w) {
            const TextView word = words_[w];
            lengths_ |= std::uint64_t{1} << (word.size() < 63 ? word.size() : 63);
            std::uint32_t h = kWord_Hash_Start;
            for (const Char c : word)
                h = Word_Hash_Step(h, c);
            filter_hashes.push_back(Word_Hash_Mix(h));
            if (Holds(word, h)) continue;
            std::uint32_t i = h & mask_;
            while (slots_[i] != 0)
                i = (i + 1) & mask_;
            slots_[i] = static_cast<std::uint32_t>(w + 1);
        }
        filter_words_ = std::make_unique<Word_Set>(Word_Set::Of_Hashes(filter_hashes));
    }

    // The words as a sentence's word filter asks for them.
    const Word_Set& Filter_Words() const { return *filter_words_; }

    // `word`, whose hash is `hash`, is one of the words.
    bool Holds(TextView word, std::uint32_t hash) const {
        if (!((lengths_ >> (word.size() < 63 ? word.size() : 63)) & 1)) return false;
        for (std::uint32_t i = hash & mask_; slots_[i] != 0; i = (i + 1) & mask_)
            if (words_[slots_[i] - 1] == word) return true;
        return false;
    }

  private:
    Text list_;
    std::vector<Text> plurals_;
    std::vector<TextView> words_;
    std::vector<std::uint32_t> slots_;  // a word's index + 1; 0 is a free slot
    std::uint32_t mask_ = 0;
    std::uint64_t lengths_ = 0;  // bit n: a word of length n (63: 63 or more)
    std::unique_ptr<Word_Set> filter_words_;
};

const Proper_Adjective_Set& Lower_Case_Proper_Adjectives() {
    static const Proper_Adjective_Set words;
    return words;
}

}  // namespace

void Capitalise_Proper_Adjectives(Text& s) {
    const auto& words = Lower_Case_Proper_Adjectives();
    // Only a word of the list in lower case changes: a sentence whose words
    // hold none of them in any case is not read again.
    if (!Words_Of_Sentence(s).May_Hold_Any_Of(words.Filter_Words())) return;
    size_t i = 0;
    while (i < s.size()) {
        if (!Letter(s[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        std::uint32_t hash = kWord_Hash_Start;
        while (end < s.size() && Letter(s[end])) {
            hash = Word_Hash_Step(hash, s[end]);
            ++end;
        }
        // Only a word that starts in lower case and stands alone (not a part
        // of a hyphened or apostrophed word: "non-french" is left) is looked up.
        const bool joined =
            (i > 0 && (s[i - 1] == U'-' || s[i - 1] == U'\'')) || (end < s.size() && s[end] == U'-');
        if (!joined && s[i] == LCase_Char(s[i]) && end - i >= 4 &&
            words.Holds(TextView(s).substr(i, end - i), hash))
            s[i] = UCase_Char(s[i]);
        i = end;
    }
}

}  // namespace quorva
