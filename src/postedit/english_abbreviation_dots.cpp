// The last dot of an English abbreviation: the dictionary gives the
// abbreviations without it ("e.g", "i.e", "etc"), as it takes the final mark
// off every translation, so the English sentence writes it back ("e.g.",
// "i.e.", "etc."). Before the sentence's own full stop no second dot is
// written.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

namespace {

// The English abbreviations without an inner dot that are written with a
// last one.
constexpr TextView kUndottedAbbreviations[] = {U"etc", U"approx", U"incl", U"cf", U"esp"};
static_assert(std::size(kUndottedAbbreviations) == 5, "the sentence filter below asks for each of them");

// Single letters between dots, two or more of them: "e.g", "i.e", "a.m".
bool Is_Dotted_Letters(TextView word) {
    if (word.size() < 3 || word.size() % 2 == 0) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const bool letter_place = i % 2 == 0;
        if (letter_place != Is_Letter(word[i])) return false;
        if (!letter_place && word[i] != U'.') return false;
    }
    return true;
}

bool Is_Abbreviation(TextView word) {
    if (Is_Dotted_Letters(word)) return true;
    for (TextView listed : kUndottedAbbreviations)
        if (Lower_Is(word, listed)) return true;
    return false;
}

bool Ends_A_Word(Char c) {
    return c == U' ' || c == U',' || c == U';' || c == U':' || c == U')' || c == U'"';
}

}  // namespace

void English_Abbreviation_Dots(Text& s) {
    // Dotted letters hold a dot before the sentence's last character, and
    // the other abbreviations are words of the sentence: a sentence with
    // neither is not read word by word.
    if (s.empty()) return;
    if (Find_Char(TextView(s).substr(0, s.size() - 1), U'.') == TextView::npos &&
        !Words_Of_Sentence(s).May_Hold_Any({kUndottedAbbreviations[0], kUndottedAbbreviations[1],
                                            kUndottedAbbreviations[2], kUndottedAbbreviations[3],
                                            kUndottedAbbreviations[4]}))
        return;
    for (size_t start = 0; start < s.size();) {
        size_t end = start;
        while (end < s.size() && !Ends_A_Word(s[end]))
            ++end;
        // The word without the sentence's final mark.
        size_t word_end = end;
        if (word_end == s.size() && word_end > start &&
            (s.back() == U'.' || s.back() == U'!' || s.back() == U'?'))
            --word_end;
        const bool before_stop = word_end < end;
        if (word_end > start && Is_Abbreviation(TextView(s).substr(start, word_end - start)) &&
            !before_stop &&
            (start == 0 || s[start - 1] == U' ' || s[start - 1] == U'(' || s[start - 1] == U'"')) {
            s.insert(word_end, 1, U'.');
            ++end;
        }
        start = end + 1;
    }
}

}  // namespace quorva
