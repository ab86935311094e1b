// The dots of abbreviations, which end no sentence: an abbreviation of single
// capitals ("U.S.", "U.K.", "U.S.A:n") is written as its capitals, the form
// in which the dictionary and the rules know it ("US", "UK", "USA:n"); an
// English title before a name ("Mr. Smith", "Dr. Jones") loses its dot, so
// the sentence goes on to the name, and with a Finnish target the titles that
// Finnish leaves out (Mr., Mrs., Ms.) go, so the name takes the case ending.
#include "driver/abbreviation_dots.h"

#include <array>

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
    for (size_t i = 0; i + 1 < view.size(); ++i) {
        const Char c = view[i];
        if (c >= may_begin.size() || !may_begin[c]) continue;
        if (i > 0 && (Is_Letter(view[i - 1]) || Is_Digit(view[i - 1]) || view[i - 1] == U'.')) continue;
        // Only two dotted capitals or more, "a.m." or "p.m." and a title
        // change a word: most words begin like none of them.
        const bool dotted_start = Is_Capital(c) && view[i + 1] == U'.';
        if (!dotted_start && !(english_source && finnish_target && (c == U'a' || c == U'p')) &&
            !(english_source ? May_Begin_Title(c) : finnish_titles && May_Begin_Finnish_Title(c)))
            continue;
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
            continue;
        }
        if (out.empty()) out.reserve(text.size());
        out.append(text, copied, i - copied);
        out += with;
        copied = end;
        i = end - 1;
    }
    if (copied == 0) return false;
    out.append(text, copied, Text::npos);
    text = std::move(out);
    return true;
}

}  // namespace quorva
