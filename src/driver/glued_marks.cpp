// A mark glued between two words is read as if a blank followed it: the
// token rules take a mark off the edge of a word, never out of its middle,
// and the word-form rules read a token such as "kotiin.Kissa" as one word
// with an ending ("-issa"), so both words were lost.
#include "driver/glued_marks.h"

#include <array>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "preparation/web_addresses.h"
#include "runtime/fast_find.h"

namespace quorva {

namespace {

bool Is_Word_Char(Char c) {
    return Is_Letter(c) || Is_Digit(c);
}

// The double quotation marks, which pair with one another. (The single ones
// and the low ones are signs below: the token rules do not take them off a
// word's edge.)
constexpr TextView kDoubleQuotes = U"\"\u201C\u201D\u00AB\u00BB";

bool Is_Pairing_Double_Quote(Char c) {
    return kDoubleQuotes.find(c) != TextView::npos;
}

// A quotation mark opens a quotation when the quotation marks before it on
// its line are even in number, and closes one otherwise. The marks are
// counted as the walk over the text goes on, each character once, so a line
// of many quotation marks costs no more than its length.
class Quote_Count {
  public:
    explicit Quote_Count(TextView text) : text_(text) {}
    // `at` never lies before a place asked about earlier.
    bool Opens(size_t at) {
        for (; counted_to_ < at; ++counted_to_) {
            if (text_[counted_to_] == U'\n')
                marks_ = 0;
            else
                marks_ += Is_Pairing_Double_Quote(text_[counted_to_]);
        }
        return marks_ % 2 == 0;
    }

  private:
    TextView text_;
    size_t counted_to_ = 0;
    size_t marks_ = 0;
};

// How a mark stands between two words.
enum class Mark_Kind {
    None,        // a mark that belongs inside a word, or not a mark at all
    Dot,         // "."
    Comma,       // "," and ";"
    Colon,       // ":"
    Stop,        // "!" and "?"
    Closing,     // a closing bracket
    Opening,     // an opening bracket or an inverted mark: the blank goes before it
    Apostrophe,  // "'" and the right single quotation mark
    Unit,        // a sign written after a number: degree, per cent, per mille
    Ampersand,   // "&"
    Quote,       // a quotation mark: before or after it, as it opens or closes
    Symbol,      // any other sign of the text
    Joiner,      // "_" and "@", which join the parts of a name or an address
};

Mark_Kind Kind_Of(Char c) {
    switch (c) {
        case U'.':
            return Mark_Kind::Dot;
        case U',':
        case U';':
            return Mark_Kind::Comma;
        case U':':
            return Mark_Kind::Colon;
        case U'!':
        case U'?':
            return Mark_Kind::Stop;
        case U')':
        case U']':
        case U'}':
            return Mark_Kind::Closing;
        case U'(':
        case U'[':
        case U'{':
            return Mark_Kind::Opening;
        case U'\'':
        case U'\u2019':
            return Mark_Kind::Apostrophe;
        case U'\u00B0':
        case U'%':
        case U'\u2030':
            return Mark_Kind::Unit;
        case U'&':
            return Mark_Kind::Ampersand;
        case U'_':
        case U'@':
            return Mark_Kind::Joiner;
        default:
            break;
    }
    if (Is_Pairing_Double_Quote(c)) return Mark_Kind::Quote;
    // Signs that stand between words only by mistake. The marks that belong
    // inside a word stay out: hyphens and dashes (their own rules), "/"
    // (either/or), "\" (codes), and "*", "+", "^", "|" (rewritten before).
    static constexpr TextView kSymbols =
        U"#$<=>~`"
        U"\u00A1\u00BF\u00B9\u00B2\u00B3\u2018\u201A\u201E\u2039\u203A\u00A2\u00A3\u00A4\u00A5\u00A6\u00A7"
        U"\u00A8\u00A9\u00AC\u00AE\u00B1\u00B4\u00B6\u00B7"
        U"\u00BC\u00BD\u00BE\u00D7\u00F7\u2020\u2021\u2022\u2026\u2032\u2033\u20AC\u2122";
    return kSymbols.find(c) != TextView::npos ? Mark_Kind::Symbol : Mark_Kind::None;
}

// Kind_Of for the characters of a text, an ASCII character from a table made
// from Kind_Of at start-up: the walk over the text asks for every character.
std::array<Mark_Kind, 128> Ascii_Mark_Kinds() {
    std::array<Mark_Kind, 128> kinds{};
    for (Char a = 0; a < kinds.size(); ++a)
        kinds[a] = Kind_Of(a);
    return kinds;
}
const std::array<Mark_Kind, 128> kAsciiMarkKinds = Ascii_Mark_Kinds();

[[gnu::always_inline]] inline Mark_Kind Kind_Of_Text_Char(Char c) {
    return c < kAsciiMarkKinds.size() ? kAsciiMarkKinds[c] : Kind_Of(c);
}

// The letters right before `at` and right from `at` on.
size_t Letters_Before(TextView text, size_t at) {
    size_t n = 0;
    while (n < at && Is_Letter(text[at - n - 1]))
        ++n;
    return n;
}
size_t Letters_From(TextView text, size_t at) {
    size_t n = 0;
    while (at + n < text.size() && Is_Letter(text[at + n]))
        ++n;
    return n;
}

bool All_Upper(TextView letters) {
    for (Char c : letters)
        if (!Is_Upper(c)) return false;
    return !letters.empty();
}

// A Finnish case ending, with a clitic after it or not, as it follows a colon
// or an apostrophe after an abbreviation, a number or a foreign name ("EU:n",
// "x:ssä", "Bordeaux'ssa", "Jack'n", "show'hun").
bool Is_Finnish_Ending(TextView letters) {
    static constexpr TextView kClitics[] = {U"kin", U"kaan", U"kään", U"han", U"hän", U"ko", U"kö"};
    static constexpr TextView kEndings =
        U" n t a ä ta tä na nä ssa ssä sta stä lla llä lta ltä lle ksi tta ttä ne neen in it ia iä ja jä "
        U"ien iden itten ista istä issa issä illa illä ilta iltä ille iksi ina inä ine ineen ihin iin "
        U"hin han hen hon hun hyn hön hän aan een oon uun yyn ään öön lainen läinen ";
    const Text lower = LCase(letters);
    auto listed = [](TextView ending) {
        if (ending.empty()) return false;
        for (size_t at = kEndings.find(ending); at != TextView::npos; at = kEndings.find(ending, at + 1))
            if (kEndings[at - 1] == U' ' && kEndings[at + ending.size()] == U' ') return true;
        return false;
    };
    if (listed(lower)) return true;
    for (TextView clitic : kClitics) {
        if (lower.size() > clitic.size() && TextView(lower).ends_with(clitic) &&
            listed(TextView(lower).substr(0, lower.size() - clitic.size())))
            return true;
    }
    return false;
}

// A web or mail address or a file's name, whose marks are its own; the marks
// of the sentence after it are not its own.
bool Is_Address(TextView token) {
    // A mail address, or a name of the web that begins with "@".
    if (const size_t at = token.find(U'@'); at != TextView::npos)
        if (at == 0 || token.find(U'.', at) != TextView::npos) return true;
    while (!token.empty() && !Is_Word_Char(token.back()) && token.back() != U'/')
        token.remove_suffix(1);
    return Is_Web_Or_Mail_Address(token) || Is_File_Name(token);
}

// Whether the stretch of the text between blanks that holds a place is an
// address. The stretch is found and decided once, and the answer kept for
// every further mark in it, so a long stretch without blanks (a line of CSV,
// a pasted code) is read a bounded number of times, not once for each mark.
class Address_Stretch {
  public:
    explicit Address_Stretch(TextView text) : text_(text) {}
    bool Holds_Address(size_t at) {
        if (at < start_ || at >= end_) {
            start_ = at;
            while (start_ > 0 && text_[start_ - 1] > U' ')
                --start_;
            end_ = at;
            while (end_ < text_.size() && text_[end_] > U' ')
                ++end_;
            address_ = Is_Address(text_.substr(start_, end_ - start_));
        }
        return address_;
    }

  private:
    TextView text_;
    size_t start_ = 0, end_ = 0;
    bool address_ = false;
};

// A dot between two letters at `at` that is no sentence end: inside an
// abbreviation ("U.S.", "e.g.", "Ph.D.", an initial before a name) or a
// name of capitals ("ASP.NET").
bool Dot_Stays(TextView text, size_t at) {
    const size_t before = Letters_Before(text, at);
    const size_t after = Letters_From(text, at + 1);
    if (before == 1 || (at > before && text[at - before - 1] == U'.')) return true;
    // Capitals on both sides: "ASP.NET", "U.S.A".
    if (All_Upper(text.substr(at - before, before)) && All_Upper(text.substr(at + 1, after))) return true;
    const size_t after_end = at + 1 + after;
    const bool dot_after = after_end < text.size() && text[after_end] == U'.';
    if (before <= 3 && after <= 3 && dot_after) return true;
    // A site's name with a case ending ("Dailymail.comin"); the names of
    // files and sites without one keep their dots as addresses ("yle.fi",
    // "index.html"), and before any other word the dot is a full stop.
    for (size_t kept = 2; kept + 1 <= after && kept <= 4; ++kept) {
        if (Is_Finnish_Ending(text.substr(at + 1 + kept, after - kept)) &&
            Is_Web_Or_Mail_Address(text.substr(at - before, before + 1 + kept)))
            return true;
    }
    return false;
}

// The abbreviations that are written with a dot before a word in small
// letters ("esim. kissa", "e.g. cats"): glued to the word, the dot still
// goes on the sentence.
bool Abbreviation_Before(TextView text, size_t at) {
    static constexpr TextView kAbbreviations =
        U" esim ns eli mm ym jne ks vrt huom ca kl klo n noin yms tms mrd milj vs etc cf incl approx eg ie ";
    const size_t before = Letters_Before(text, at);
    if (before == 0 || before > 6) return false;
    const Text word = LCase(text.substr(at - before, before));
    const size_t found = kAbbreviations.find(word);
    return found != TextView::npos && kAbbreviations[found - 1] == U' ' &&
           kAbbreviations[found + word.size()] == U' ';
}

// A colon between two letters that joins a case ending to an abbreviation
// ("EU:n", "cd:nsä", "x:ssä"). English joins no ending so: there a colon
// between two words is the mark of the sentence, unless both are capitals.
bool Colon_Stays(TextView text, size_t at, bool english_source) {
    const size_t before = Letters_Before(text, at);
    const size_t after = Letters_From(text, at + 1);
    // Capitals on both sides are a name ("RS:X").
    if (english_source)
        return All_Upper(text.substr(at - before, before)) && All_Upper(text.substr(at + 1, after));
    return All_Upper(text.substr(at - before, before)) || after <= 4 ||
           Is_Finnish_Ending(text.substr(at + 1, after));
}

// An apostrophe between two letters inside one word: "O'Brien", "l'homme",
// "don't", "Jack's", "rock'n'roll", "Jack'n", "Bordeaux'ssa".
bool Apostrophe_Stays(TextView text, size_t at) {
    const size_t before = Letters_Before(text, at);
    const size_t after = Letters_From(text, at + 1);
    return before == 1 || after <= 2 || Is_Finnish_Ending(text.substr(at + 1, after));
}

// A bracket around an ending written inside a word: "kissa(t)", "word(s)".
bool Bracket_Holds_Ending(TextView text, size_t at) {
    const size_t after = Letters_From(text, at + 1);
    const size_t close = at + 1 + after;
    return after >= 1 && after <= 3 && close < text.size() && Kind_Of(text[close]) == Mark_Kind::Closing;
}

// Whether a blank goes after the single mark at `at`, between the word
// characters at `at - 1` and `at + 1`.
bool Blank_After_Mark(TextView text, size_t at, bool english_source) {
    const Char before = text[at - 1];
    const Char after = text[at + 1];
    const bool letters = Is_Letter(before) && Is_Letter(after);
    // Digits on both sides: a number, a time, a date or a score.
    if (Is_Digit(before) && Is_Digit(after)) return false;
    switch (Kind_Of(text[at])) {
        case Mark_Kind::Dot:
            // After a number or a clock time, a dot before a word with a
            // capital and small letters after it ends the sentence
            // ("klo 10.30.Kissa", "oli 25.Hän"); a capital alone or more
            // capitals are a class, a size or a code ("5.A", "3.MB").
            if (Is_Digit(before) && Is_Upper(after))
                return Letters_From(text, at + 1) >= 2 && !Is_Upper(text[at + 2]);
            return letters && !Dot_Stays(text, at);
        case Mark_Kind::Comma:
            // Single letters on both sides: initials or a list of letters
            // ("J,K.", "A,B,C").
            if (Letters_Before(text, at) == 1 && Letters_From(text, at + 1) == 1) return false;
            return Is_Letter(before) || Is_Letter(after);
        case Mark_Kind::Stop:
        case Mark_Kind::Closing:
            return Is_Letter(before) || Is_Letter(after);
        case Mark_Kind::Colon:
            return letters && !Colon_Stays(text, at, english_source);
        case Mark_Kind::Apostrophe:
            return letters && !Apostrophe_Stays(text, at);
        case Mark_Kind::Ampersand:
            // "S&P", "AT&T" are names.
            return letters && !Is_Upper(before) && !Is_Upper(after);
        case Mark_Kind::Unit:
        case Mark_Kind::Symbol:
            return letters;
        case Mark_Kind::Joiner:
            return false;
        case Mark_Kind::Opening:
        case Mark_Kind::Quote:
        case Mark_Kind::None:
            return false;
    }
    return false;
}

#ifdef __SSE2__
// The place among the four characters at `t` of the first that is not a
// blank, an ASCII letter or digit, or one of ä, ö, Ä and Ö (characters that
// no rule below stops at); 4 for none.
size_t First_Not_Plain(const Char* t) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    const auto in = [](__m128i x, int low, int high) {
        return _mm_and_si128(_mm_cmpgt_epi32(x, _mm_set1_epi32(low - 1)),
                             _mm_cmplt_epi32(x, _mm_set1_epi32(high + 1)));
    };
    const auto is = [&c](Char x) { return _mm_cmpeq_epi32(c, _mm_set1_epi32(static_cast<int>(x))); };
    // A capital ASCII letter with the bit of small letters set is its small letter.
    const __m128i letter = in(_mm_or_si128(c, _mm_set1_epi32(0x20)), U'a', U'z');
    const __m128i plain =
        _mm_or_si128(_mm_or_si128(letter, in(c, U'0', U'9')),
                     _mm_or_si128(_mm_or_si128(is(U' '), is(U'ä')),
                                  _mm_or_si128(is(U'ö'), _mm_or_si128(is(U'Ä'), is(U'Ö')))));
    const int other = ~_mm_movemask_epi8(plain) & 0xFFFF;
    return other == 0 ? 4 : static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(other))) / 4;
}
#endif

}  // namespace

bool Space_Glued_Marks(Text& text, bool english_source) {
    // What goes before the character at each position: a blank, or the
    // sentence mark and a blank.
    std::vector<std::pair<size_t, TextView>> blanks;
    const TextView view(text);
    Quote_Count quotes(view);
    Address_Stretch stretch(view);
    for (size_t i = 1; i + 1 < view.size(); ++i) {
#ifdef __SSE2__
        // Four characters a step over the letters, digits and blanks, where
        // the text is nearly all of them.
        while (i + 5 <= view.size()) {
            const size_t first = First_Not_Plain(view.data() + i);
            i += first;
            if (first < 4) break;
        }
        if (i + 1 >= view.size()) break;
#endif
        const Char c = view[i];
        // Most characters are a word's or a blank, and most of the others no
        // mark of these rules: each is told by one look at the table.
        if (c < 128 ? Kind_Of_Text_Char(c) == Mark_Kind::None || c <= U' ' || Is_Word_Char(c)
                    : Is_Word_Char(c))
            continue;
        if (!Is_Word_Char(view[i - 1])) continue;
        const Mark_Kind kind = Kind_Of_Text_Char(c);
        if (kind == Mark_Kind::None) continue;
        // "_" or "@" between two words ("talo_kissa"): a blank on each side,
        // so that both words are read. Names of files and mail addresses
        // keep theirs ("my_file.txt", "info@yle.fi").
        if (kind == Mark_Kind::Joiner) {
            if (Is_Letter(view[i - 1]) && Is_Letter(view[i + 1]) && !stretch.Holds_Address(i)) {
                blanks.emplace_back(i, U" ");
                blanks.emplace_back(i + 1, U" ");
            }
            continue;
        }
        // A run of marks that end or separate ("?!", ").", "e.g.,").
        size_t end = i + 1;
        while (end < view.size() && !Is_Word_Char(view[end]) &&
               Kind_Of_Text_Char(view[end]) != Mark_Kind::None &&
               Kind_Of_Text_Char(view[end]) != Mark_Kind::Opening &&
               Kind_Of_Text_Char(view[end]) != Mark_Kind::Joiner)
            ++end;
        if (end >= view.size() || !Is_Word_Char(view[end])) {
            i = end - 1;
            continue;
        }
        bool blank = false;
        size_t at = end;
        if (kind == Mark_Kind::Opening) {
            blank = end == i + 1 && !Bracket_Holds_Ending(view, i);
            at = i;
        } else if (kind == Mark_Kind::Quote && end == i + 1) {
            blank = Is_Letter(view[i - 1]) && Is_Letter(view[end]);
            if (quotes.Opens(i)) at = i;
        } else if (end == i + 1) {
            blank = Blank_After_Mark(view, i, english_source);
            // A full stop glued before a word in small letters ends its
            // sentence as it does before a capital ("Talo on iso.kissa on
            // pieni."): it takes the sentence mark, since a dot before a
            // blank and a small letter goes on the sentence.
            if (blank && kind == Mark_Kind::Dot && Is_Letter(view[end]) && !Is_Upper(view[end]) &&
                !Abbreviation_Before(view, i) && !stretch.Holds_Address(i)) {
                blanks.emplace_back(end, U"@@ ");
                i = end - 1;
                continue;
            }
        } else {
            // A run of dots is an ellipsis, whose rule is its own; a run with
            // an apostrophe or a quotation mark is left to the quotation rules.
            bool dots = true, apostrophe = false;
            for (size_t k = i; k < end; ++k) {
                dots = dots && view[k] == U'.';
                const Mark_Kind mark = Kind_Of_Text_Char(view[k]);
                apostrophe = apostrophe || mark == Mark_Kind::Apostrophe || mark == Mark_Kind::Quote;
            }
            blank = !dots && !apostrophe && Is_Letter(view[end]);
        }
        if (blank && !stretch.Holds_Address(i)) {
            // "&" between words in small letters stands for "and", a word of
            // its own: the word before it keeps no "&" ("cats&dogs").
            if (kind == Mark_Kind::Ampersand) blanks.emplace_back(i, U" ");
            blanks.emplace_back(at, U" ");
        }
        i = end - 1;
    }
    if (blanks.empty()) return false;
    Text out;
    out.reserve(text.size() + 3 * blanks.size());
    size_t copied = 0;
    for (const auto& [at, inserted] : blanks) {
        out.append(text, copied, at - copied);
        out += inserted;
        copied = at;
    }
    out.append(text, copied, Text::npos);
    text = std::move(out);
    return true;
}

}  // namespace quorva
