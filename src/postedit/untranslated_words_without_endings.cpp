// An English word that nothing translated goes into the Finnish sentence as
// written, and the rules decline it like any word of its place. Before a
// noun that carries the same case, the ending makes an attribute a word of
// neither language ("suburbanissa alueissa", "postalista äänestyksestä"):
// Finnish leaves a foreign attribute as it is written. A foreign head noun
// keeps its ending as Finnish gives it one ("peacemakerina",
// "whistleblowersille").
#include <cstdint>
#include <vector>

#include "postedit/post_editing.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The case ending of `rest` when it is a Finnish case or number ending with
// its linking vowel ("issa": "ssa", "in": "n", "ista": "sta"); empty when it
// is none, or when a possessive suffix follows the case.
TextView Case_Of_Ending(TextView rest) {
    static constexpr TextView kLinks[] = {U"i", U"e", U""};
    static constexpr TextView kCases[] = {U"ssa", U"ssä", U"sta", U"stä", U"lla", U"llä",
                                          U"lta", U"ltä", U"lle", U"ksi", U"na",  U"nä",
                                          U"ta",  U"tä",  U"n",   U"a",   U"ä"};
    for (TextView link : kLinks) {
        if (!Starts_With(rest, link)) continue;
        const TextView after_link = rest.substr(link.size());
        for (TextView ending : kCases)
            if (after_link == ending) return ending;
    }
    return {};
}

// Every case ending above ends in one of these letters: a word that ends in
// another can carry none, whatever its stem.
bool May_End_In_A_Case(Char last) {
    return last == U'a' || last == U'ä' || last == U'e' || last == U'i' || last == U'n';
}

// The untranslated English word that `word` begins with, followed by a
// Finnish case ending; empty when there is none. `ending` takes the case.
// Where several listed words would do, the one listed first is taken. A case
// ending with its linking vowel is at most four letters, so only the stems
// that leave one to four letters are looked for in the list (whose words
// stand between stars, "*word*word*"), not every listed word in turn.
Text Untranslated_Stem(TextView word, Text& ending) {
    if (word.empty() || !May_End_In_A_Case(LCase_Char(word.back()))) return Text();
    // Lowered into the same room for every word.
    static thread_local Text lower;
    Lower_Into(lower, word);
    constexpr size_t kLongestEnding = 4;
    long first_listed = 0;
    size_t stem_size = 0;
    const size_t shortest = lower.size() > kLongestEnding + 3 ? lower.size() - kLongestEnding : 3;
    // The list answers from its index, in one probe; the endings are read
    // only for a stem the list holds, which few are.
    for (size_t size = shortest; size < lower.size(); ++size) {
        const long at = Find_Between(UnknownWordsSeen, U'*', TextView(lower).substr(0, size), U'*');
        if (at == 0 || (first_listed != 0 && at > first_listed)) continue;
        const TextView case_ending = Case_Of_Ending(TextView(lower).substr(size));
        if (case_ending.empty()) continue;
        first_listed = at;
        stem_size = size;
        ending = case_ending;
    }
    if (first_listed == 0) return Text();
    return Text(word.substr(0, stem_size));
}

// The marks that may stand around a word, asked for the first and last
// character of every word of the sentence: an ASCII character is answered
// from a bit set, any other from the few marks past ASCII.
class Edge_Marks {
  public:
    constexpr explicit Edge_Marks(TextView marks) {
        for (Char c : marks) {
            if (c < 128)
                ascii_[c >> 6] |= std::uint64_t{1} << (c & 63);
            else if (wide_count_ < kMostWide)
                wide_[wide_count_++] = c;
            else
                throw "too many marks past ASCII";
        }
    }
    bool Has(Char c) const {
        if (c < 128) return (ascii_[c >> 6] >> (c & 63)) & 1;
        for (size_t i = 0; i < wide_count_; ++i)
            if (wide_[i] == c) return true;
        return false;
    }

  private:
    static constexpr size_t kMostWide = 16;
    std::uint64_t ascii_[2] = {0, 0};
    Char wide_[kMostWide] = {};
    size_t wide_count_ = 0;
};

struct WordSpan {
    size_t first = 0, last = 0;  // the word within its marks: [first, last)
    bool closed = false;         // no mark after the word, and the word not empty
};

// A small letter with its front vowel folded, as Fold_Front_Vowels folds it.
Char Folded_Front_Vowel(Char lower) {
    return lower == U'ä' ? U'a' : lower == U'ö' ? U'o' : lower == U'y' ? U'u' : lower;
}

// Letters and hyphens only.
bool Is_Plain(TextView word) {
    for (Char c : word)
        if (!Is_Letter(c) && c != U'-') return false;
    return true;
}

}  // namespace

void Untranslated_Words_Without_Endings(Text& s) {
    if (UnknownWordsSeen.size() < 5) return;
    static constexpr Edge_Marks kMarks(U"\"'()[]{}.,;:!?«»“”‘’–—…*/");
    // Kept from sentence to sentence, so a sentence makes nothing on the heap.
    static thread_local std::vector<WordSpan> pieces;
    pieces.clear();
    for (size_t at = 0; at < s.size();) {
        size_t end = Find_Char(s, U' ', at);
        if (end == Text::npos) end = s.size();
        WordSpan p{at, end, false};
        while (p.first < p.last && kMarks.Has(s[p.first]))
            ++p.first;
        while (p.last > p.first && kMarks.Has(s[p.last - 1]))
            --p.last;
        // A mark after the word ends the phrase: nothing follows it as its head.
        p.closed = p.last > p.first && p.last == end;
        pieces.push_back(p);
        at = end + 1;
    }
    // From the end, so that the positions before a change stay as they are.
    for (size_t i = pieces.size(); i-- > 1;) {
        WordSpan& word = pieces[i - 1];
        const WordSpan& next = pieces[i];
        if (!word.closed || next.last <= next.first || Is_Upper(s[next.first])) continue;
        // The word is read for its letters only where it may end in a case
        // (as its stem is looked for only then): the text before the word
        // was not changed, so it reads as it did when the pieces were found.
        const TextView written = TextView(s).substr(word.first, word.last - word.first);
        if (!May_End_In_A_Case(LCase_Char(written.back()))) continue;
        // A case ending ends the word, so the head ends in its last letter
        // too where the ending fits it: a head that does not is passed over
        // before the word's letters are read and its stem is looked for.
        if (Folded_Front_Vowel(LCase_Char(s[next.last - 1])) !=
                Folded_Front_Vowel(LCase_Char(written.back())) ||
            !Is_Plain(written))
            continue;
        Text ending;
        const Text stem = Untranslated_Stem(written, ending);
        if (stem.empty()) continue;
        const Text head = s.substr(next.first, next.last - next.first);
        if (!Ends_With(Fold_Front_Vowels(LCase(head)), Fold_Front_Vowels(ending))) continue;
        s.replace(word.first, word.last - word.first, stem);
        word.last = word.first + stem.size();
    }
}

}  // namespace quorva
