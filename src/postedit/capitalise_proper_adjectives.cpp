// English writes the words of nations, peoples, places and languages with a
// capital ("We speak French.", "an American car"), while a translated word
// takes the letter case of its Finnish source word, which is written in
// lower case. One pass over the sentence gives each such word its capital.
#include <unordered_set>

#include "lexicon/proper_adjectives.h"
#include "postedit/post_editing.h"

namespace quorva {

namespace {

// The lower-case forms of the list.
const std::unordered_set<Text>& Lower_Case_Proper_Adjectives() {
    static const std::unordered_set<Text> words = [] {
        std::unordered_set<Text> set;
        const Text list = Proper_Adjectives();
        size_t start = 0;
        while (start < list.size()) {
            size_t end = list.find(U' ', start);
            if (end == Text::npos) end = list.size();
            if (end > start) set.insert(LCase(list.substr(start, end - start)));
            start = end + 1;
        }
        return set;
    }();
    return words;
}

}  // namespace

void Capitalise_Proper_Adjectives(Text& s) {
    const auto& words = Lower_Case_Proper_Adjectives();
    Text word;
    size_t i = 0;
    while (i < s.size()) {
        if (!Is_Letter(s[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < s.size() && Is_Letter(s[end]))
            ++end;
        // Only a word that starts in lower case and stands alone (not a part
        // of a hyphened or apostrophed word: "non-french" is left) is looked up.
        const bool joined = (i > 0 && (s[i - 1] == U'-' || s[i - 1] == U'\'')) ||
                            (end < s.size() && s[end] == U'-');
        if (!joined && s[i] == LCase_Char(s[i]) && end - i >= 4) {
            word.assign(s, i, end - i);
            if (words.count(word)) s[i] = UCase_Char(s[i]);
        }
        i = end;
    }
}

}  // namespace quorva
