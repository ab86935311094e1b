// The dots of abbreviations, which end no sentence: an abbreviation of single
// capitals ("U.S.", "U.K.", "U.S.A:n") is written as its capitals, the form
// in which the dictionary and the rules know it ("US", "UK", "USA:n"); an
// English title before a name ("Mr. Smith", "Dr. Jones") loses its dot, so
// the sentence goes on to the name, and with a Finnish target the titles that
// Finnish leaves out (Mr., Mrs., Ms.) go, so the name takes the case ending.
#include "driver/abbreviation_dots.h"

#include <array>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quorva {

namespace {

bool Is_Capital(Char c) {
    return c >= U'A' && c <= U'Z';
}

// The capitals of a dotted abbreviation that begins at `at`, and where it
// ends (after its last dot, or after a last capital that a colon follows).
struct Dotted_Capitals {
    Text letters;
    size_t end = 0;
};

Dotted_Capitals Read_Dotted_Capitals(TextView text, size_t at) {
    Dotted_Capitals found;
    size_t i = at;
    while (i + 1 < text.size() && Is_Capital(text[i]) && text[i + 1] == U'.') {
        found.letters += text[i];
        i += 2;
    }
    // "U.S.A:n": the last capital takes its ending after a colon.
    if (i + 1 < text.size() && Is_Capital(text[i]) && text[i + 1] == U':') {
        found.letters += text[i];
        ++i;
    }
    found.end = i;
    return found;
}

// The dot after an abbreviation ends its sentence where the text or a line
// ends (the run's text ends with its mark "@@").
bool Ends_Sentence_After(TextView text, size_t at) {
    if (at < text.size() && text[at] == U' ') ++at;
    return at >= text.size() || text[at] == U'\r' || text[at] == U'\n' || text[at] == U'@';
}

struct Title {
    TextView written;  // with its dot
    bool finnish_leaves_out;
};
constexpr std::array<Title, 6> kTitles = {{
    {U"Mr.", true},
    {U"Mrs.", true},
    {U"Ms.", true},
    {U"Dr.", false},
    {U"Prof.", false},
    {U"St.", false},
}};

// The Finnish titles before a name, and the English ones for them.
constexpr TextView kFinnishTitles[][2] = {
    {U"tri", U"Dr"},  {U"Tri", U"Dr"}, {U"hra", U"Mr"}, {U"Hra", U"Mr"},     {U"rva", U"Mrs"},
    {U"Rva", U"Mrs"}, {U"nti", U"Ms"}, {U"Nti", U"Ms"}, {U"prof.", U"Prof"}, {U"Prof.", U"Prof"},
};

// The first letters of the texts that `text_of` gives for `rows`: a word that
// begins with none of them (most words) is passed over at once.
template <typename Rows, typename Text_Of>
std::array<bool, 128> First_Letters_Of(const Rows& rows, Text_Of text_of) {
    std::array<bool, 128> letters{};
    for (const auto& row : rows)
        if (const Char c = text_of(row)[0]; c < letters.size()) letters[c] = true;
    return letters;
}

bool May_Begin_Finnish_Title(Char c) {
    static const auto letters = First_Letters_Of(kFinnishTitles, [](const auto& row) { return row[0]; });
    return c < letters.size() && letters[c];
}

bool May_Begin_Title(Char c) {
    static const auto letters = First_Letters_Of(kTitles, [](const Title& title) { return title.written; });
    return c < letters.size() && letters[c];
}

// The Finnish title written at `at`, before a blank and a capital; null for
// none.
const TextView* Finnish_Title_At(TextView text, size_t at) {
    for (const auto& row : kFinnishTitles) {
        if (text[at] != row[0][0]) continue;  // most words differ at once
        const size_t end = at + row[0].size();
        if (text.substr(at, row[0].size()) == row[0] && end + 1 < text.size() && text[end] == U' ' &&
            Is_Upper(text[end + 1]))
            return row;
    }
    return nullptr;
}

// The title written at `at`, before a blank and a capital; null for none.
const Title* Title_At(TextView text, size_t at) {
    for (const Title& title : kTitles) {
        if (text[at] != title.written[0]) continue;  // most words differ at once
        const size_t end = at + title.written.size();
        if (text.substr(at, title.written.size()) == title.written && end + 1 < text.size() &&
            text[end] == U' ' && Is_Upper(text[end + 1]))
            return &title;
    }
    return nullptr;
}

#ifdef __SSE2__
// The characters that may begin a word that changes, as four-wide tests: a
// capital, or one of at most kMostSmall small letters. With more of them
// (the first letters of the Finnish titles, which begin many words) the
// test stops too often to gain over reading a character at a time.
class Four_Begin_Test {
  public:
    static constexpr size_t kMostSmall = 2;
    // False when `may_begin` holds more small letters than are kept.
    bool Set_Up(const std::array<bool, 128>& may_begin) {
        for (Char c = U'a'; c <= U'z'; ++c) {
            if (!may_begin[c]) continue;
            if (small_count_ == kMostSmall) return false;
            small_[small_count_++] = _mm_set1_epi32(static_cast<int>(c));
        }
        return true;
    }
    // The place among the four characters at `t` of the first that may
    // begin such a word, 4 for none: one that is none of the characters
    // above, or follows a letter, digit or dot of ASCII, begins none (t[-1]
    // is read).
    size_t First_Begin(const Char* t) const {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t - 1));
        __m128i begins = In(c, U'A', U'Z');
        for (size_t k = 0; k < small_count_; ++k)
            begins = _mm_or_si128(begins, _mm_cmpeq_epi32(c, small_[k]));
        const __m128i inside = _mm_or_si128(
            _mm_or_si128(In(_mm_or_si128(before, _mm_set1_epi32(0x20)), U'a', U'z'), In(before, U'0', U'9')),
            _mm_cmpeq_epi32(before, _mm_set1_epi32(U'.')));
        const int found = _mm_movemask_epi8(_mm_andnot_si128(inside, begins));
        return found == 0 ? 4 : static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found))) / 4;
    }

  private:
    static __m128i In(__m128i x, int low, int high) {
        return _mm_and_si128(_mm_cmpgt_epi32(x, _mm_set1_epi32(low - 1)),
                             _mm_cmplt_epi32(x, _mm_set1_epi32(high + 1)));
    }
    __m128i small_[kMostSmall];
    size_t small_count_ = 0;
};
#endif

}  // namespace

bool Write_Abbreviation_Dots(Text& text, bool english_source, bool finnish_target) {
    Text out;
    size_t copied = 0;
    const TextView view(text);
    // The Finnish titles are read for an English target only.
    const bool finnish_titles = !english_source && !finnish_target;
    // The letters that may begin a word that changes: a capital (of dotted
    // capitals), "a" and "p" (of "a.m." and "p.m.") and the first letters of
    // the titles read. Every other character is passed over in one step.
    std::array<bool, 128> may_begin{};
    for (Char c = U'A'; c <= U'Z'; ++c)
        may_begin[c] = true;
    if (english_source && finnish_target) may_begin[U'a'] = may_begin[U'p'] = true;
    for (Char c = U'a'; c <= U'z'; ++c)
        if (english_source ? May_Begin_Title(c) : finnish_titles && May_Begin_Finnish_Title(c))
            may_begin[c] = true;
    // A word that may change begins at `i`: a letter of `may_begin` after no
    // letter, digit or dot.
    const auto may_change_at = [&](size_t i) {
        const Char c = view[i];
        if (c >= may_begin.size() || !may_begin[c]) return false;
        return i == 0 || !(Is_Letter(view[i - 1]) || Is_Digit(view[i - 1]) || view[i - 1] == U'.');
    };
    // The word at `i` changes where it is one of the words above: the text
    // before it and its new form go out, and `i` moves onto its last character.
    const auto change_at = [&](size_t& i) {
        const Char c = view[i];
        // Only two dotted capitals or more, "a.m." or "p.m." and a title
        // change a word: most words begin like none of them.
        const bool dotted_start = Is_Capital(c) && view[i + 1] == U'.';
        if (!dotted_start && !(english_source && finnish_target && (c == U'a' || c == U'p')) &&
            !(english_source ? May_Begin_Title(c) : finnish_titles && May_Begin_Finnish_Title(c)))
            return;
        Text with;
        size_t end = i;
        // Two dotted capitals or more begin with a capital and its dot.
        const Dotted_Capitals dotted =
            dotted_start ? Read_Dotted_Capitals(view, i) : Dotted_Capitals{Text(), i};
        // Before a capital the capitals are initials of a name ("J.K.
        // Rowling") or the sentence ends: those stay as written.
        const bool before_capital =
            dotted.end + 1 < view.size() && view[dotted.end] == U' ' && Is_Upper(view[dotted.end + 1]);
        if (dotted.letters.size() >= 2 && !before_capital &&
            (dotted.end >= view.size() || !Is_Letter(view[dotted.end]))) {
            with = dotted.letters;
            end = dotted.end;
            if (view[end - 1] == U'.' && Ends_Sentence_After(view, end)) with += U'.';
        } else if (english_source && finnish_target && (c == U'a' || c == U'p') && i >= 2 &&
                   view[i - 1] == U' ' && Is_Digit(view[i - 2]) && view.substr(i + 1, 3) == U".m." &&
                   (i + 4 >= view.size() || !Is_Letter(view[i + 4]))) {
            // "a.m." and "p.m." after a clock time ("5 p.m. tomorrow") are
            // the words "am" and "pm" that the clock rules read; their dot
            // ends no sentence but at the end of the text or a line.
            with = c == U'a' ? U"am" : U"pm";
            end = i + 4;
            if (Ends_Sentence_After(view, end)) with += U'.';
        } else if (const Title* title = english_source ? Title_At(view, i) : nullptr) {
            end = i + title->written.size();
            if (finnish_target && title->finnish_leaves_out) {
                ++end;  // the blank before the name
            } else {
                with = title->written.substr(0, title->written.size() - 1);
            }
        } else if (const TextView* finnish = finnish_titles ? Finnish_Title_At(view, i) : nullptr) {
            // The English title: the English of the name's ending goes
            // before it, as the polish puts it.
            with = finnish[1];
            end = i + finnish[0].size();
        } else {
            return;
        }
        if (out.empty()) out.reserve(text.size());
        out.append(text, copied, i - copied);
        out += with;
        copied = end;
        i = end - 1;
    };
    bool by_four = false;
#ifdef __SSE2__
    Four_Begin_Test four;
    by_four = four.Set_Up(may_begin);
    if (by_four) {
        for (size_t i = 0; i + 1 < view.size(); ++i) {
            // Four characters a step over the words' insides and the
            // characters that begin no such word, nearly all of the text.
            if (i > 0) {
                while (i + 5 <= view.size()) {
                    const size_t first = four.First_Begin(view.data() + i);
                    i += first;
                    if (first < 4) break;
                }
                if (i + 1 >= view.size()) break;
            }
            if (may_change_at(i)) change_at(i);
        }
    }
#endif
    if (!by_four) {
        for (size_t i = 0; i + 1 < view.size(); ++i)
            if (may_change_at(i)) change_at(i);
    }
    if (copied == 0) return false;
    out.append(text, copied, Text::npos);
    text = std::move(out);
    return true;
}

}  // namespace quorva
