// The writer's marks between the words: quotation marks and dashes.
// The rules read a quotation mark glued to a word as part of it (a closing
// single quote as a plural possessive, a closing double quote as an
// apostrophe) and a spaced dash as a sentence end. So the marks at the edges
// of the clauses are taken off the sentence before it is prepared, the rules
// translate the bare words (a spaced dash leaves a comma, which the rules
// keep between clauses), and the marks are put back into the translation at
// the edges of the words they stood by: an opening mark before the first word
// it encloses, a closing one after the last, at the same edge of the same
// clause (the clauses of the source and of the translation are paired by
// their commas, semicolons and dashes, in order). A quotation mark inside a
// clause goes through the rules as a double quote, which they carry beside
// its word; where they lose one, it goes to the word of the translation that
// stands where its word stood (the same word where it goes through, a name or
// a number, else the word at the same share of the clause).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "driver/sentence_text_marks.h"
#include "driver/translate.h"
#include "runtime/fast_find.h"
#include "sentence/private_marks.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Inserts into a word or a sentence at `at`, or at its end when `at` lies
// past it: the positions come from searches over texts that the rules have
// rewritten, and a mark is never worth an exception.
void Insert_At(Text& text, size_t at, TextView what) {
    text.insert(std::min(at, text.size()), what);
}
void Insert_At(Text& text, size_t at, Char what) {
    text.insert(std::min(at, text.size()), 1, what);
}

constexpr Char kHeldEnDash = U'\uE003';
constexpr Char kHeldEmDash = U'\uE004';
constexpr Char kHeldHyphen = U'\uE005';
// An en dash between two words or numbers without blanks ("Helsinki–Turku",
// "2–1"): the rules read it as a hyphen, and the translation gets it back.
constexpr Char kHeldJoiningDash = U'\uE006';

static_assert(kHeldEmDash == kHeldEnDash + 1 && kHeldHyphen == kHeldEnDash + 2 &&
                  kHeldJoiningDash == kHeldEnDash + 3,
              "the held dashes stand side by side");
bool Is_Held_Dash(Char c) {
    return c - kHeldEnDash < 3u;
}
// A held dash or a joining dash.
bool Is_Held_Or_Joining_Dash(Char c) {
    return c - kHeldEnDash < 4u;
}

Char Dash_Of(Char held) {
    return held == kHeldEnDash || held == kHeldJoiningDash ? U'\u2013'
           : held == kHeldEmDash                           ? U'\u2014'
                                                           : U'-';
}

// Most characters are letters below the first quotation mark past ASCII,
// and are told at the first test.
bool Is_Double_Quote(Char c) {
    if (c < U'\u00AB') return c == U'"';
    return c == U'\u201C' || c == U'\u201D' || c == U'\u00AB' || c == U'\u00BB' || c == U'\u201E';
}

bool Is_Single_Quote(Char c) {
    if (c < U'\u2018') return c == U'\'';
    return c == U'\u2018' || c == U'\u2019';
}

// The marks that may close a word: a sentence mark, a comma, a bracket.
bool Is_Closing_Punctuation(Char c) {
    return c == U'.' || c == U',' || c == U';' || c == U':' || c == U'!' || c == U'?' || c == U')';
}

// A relative pronoun that opens a clause: Finnish (`finnish`) or English.
bool Is_Relative_Word(TextView word, bool finnish) {
    static constexpr TextView kFinnish[] = {
        U"joka",   U"jotka", U"jonka",  U"joiden", U"jota",   U"joita", U"jossa",  U"joissa", U"josta",
        U"joista", U"johon", U"joihin", U"jolla",  U"joilla", U"jolle", U"joille", U"jolta",  U"joilta",
        U"jona",   U"joina", U"mikä",   U"mitkä",  U"minkä",  U"missä", U"mistä",  U"mihin"};
    static constexpr TextView kEnglish[] = {U"which", U"who", U"whom", U"whose", U"that", U"where"};
    const Text lower = LCase(word);
    if (finnish) return std::find(std::begin(kFinnish), std::end(kFinnish), lower) != std::end(kFinnish);
    return std::find(std::begin(kEnglish), std::end(kEnglish), lower) != std::end(kEnglish);
}

struct Kept_Mark {
    long word;     // the source word it stands by
    bool opening;  // before the word, else after it
    Char mark;
    bool after_punctuation;      // a closing mark written after the word's closing marks
    long pair;                   // a closing mark: the opening mark it closes, -1 for none
    bool inner = false;          // inside a clause: the rules carry it
    bool before_hyphen = false;  // a closing mark inside a compound ("palkinto"-näkökulma)
};

// A comma, a semicolon or a dash between two clauses, after source word `word`.
struct Clause_Mark {
    long word;
    Char mark;
};

struct Sentence_Marks {
    std::vector<Kept_Mark> marks;
    std::vector<Clause_Mark> clauses;
    std::vector<Text> words;   // the source words as the rules get them
    std::vector<Text> joined;  // the words written with an en dash between their parts
    Char leading_dash = 0;     // a dash before the first word
    Char trailing_dash = 0;    // a dash after the last one
    // The initials before a name as the rules read them ("J K") and as the
    // writer wrote them ("J.K.").
    std::vector<std::pair<Text, Text>> initials;

    // Nothing kept, the room of the lists kept for the next sentence.
    void Clear() {
        marks.clear();
        clauses.clear();
        words.clear();
        joined.clear();
        leading_dash = 0;
        trailing_dash = 0;
        initials.clear();
    }
};

Sentence_Marks g_marks;

// Prepositions that give a name after them its case ending.
constexpr TextView kPrepositionsBeforeAName = U" to in at from for with on of by into about without like as ";

// The blank-separated pieces of `text`, as views of it, into `out`: they
// hold while the text stays as it is. (Each caller keeps its list from
// sentence to sentence, so a sentence makes nothing on the heap.)
void Blank_Separated(TextView text, std::vector<TextView>& out) {
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        const size_t blank = std::min(Find_Char(text, U' ', at), text.size());
        if (blank > at) out.push_back(text.substr(at, blank - at));
        at = blank + 1;
    }
}

// The end of a word's core: where the run of closing marks and quotation
// marks at its end begins.
size_t Closing_Run_Start(TextView token, size_t from) {
    size_t r = token.size();
    while (r > from && (Is_Closing_Punctuation(token[r - 1]) || Is_Double_Quote(token[r - 1]) ||
                        Is_Single_Quote(token[r - 1])))
        --r;
    return r;
}

// A straight or right single quote opening a word opens a quotation only
// where a word at or after it closes one; else it is an apostrophe ("'90s").
bool Single_Quote_Closes_Later(const std::vector<TextView>& tokens, size_t from) {
    for (size_t k = from; k < tokens.size(); ++k) {
        const TextView t = tokens[k];
        const size_t r = Closing_Run_Start(t, 0);
        for (size_t i = std::max<size_t>(r, k == from ? 1 : 0); i < t.size(); ++i)
            if (t[i] == U'\'' || t[i] == U'\u2019') return true;
        // The split's mark for a closing quote after an "s".
        if (r >= 3 && t.substr(r - 2, 2) == kPluralOwnerMark) return true;
    }
    return false;
}

// Output word `k` as its core, the closing marks after it and the quotation
// marks to put around it.
struct Output_Word {
    Text core;
    Text punctuation;
    Text before;
    std::vector<std::pair<Char, bool>> after;  // the mark, after the punctuation
    Text dash_after;
};

// A word written with an en dash between its parts comes through the rules
// with a hyphen or a blank there, or as the mark between two digits; the
// first such form in the translation is the source's word again.
void Put_Back_Joining_Dashes(Text& translation) {
    for (const Text& form : g_marks.joined) {
        const Text lower = LCase(translation);
        for (const Char between : {U'-', U' ', kDashBetweenDigits}) {
            Text variant = LCase(form);
            std::replace(variant.begin(), variant.end(), U'\u2013', between);
            const size_t at = lower.find(variant);
            if (at == Text::npos) continue;
            translation.replace(at, variant.size(), form);
            break;
        }
    }
}

// Pairs the clause marks of the source (after words `source` of `n`) with
// those of the translation (after words `output` of `m`): the rules drop a
// comma now and then (before "that", around a relative clause) and add one
// seldom, so the pairing keeps the order, and pairs the marks that stand at
// about the same share of their sentences, leaving out the rest. For each
// source mark, its word in the translation, or -1.
std::vector<long> Matched_Clause_Marks(const std::vector<long>& source, long n,
                                       const std::vector<long>& output, long m) {
    constexpr double kLeftOut = 0.2;
    const size_t a = source.size(), b = output.size();
    auto share = [](long w, long words) { return static_cast<double>(w + 1) / static_cast<double>(words); };
    std::vector<std::vector<double>> cost(a + 1, std::vector<double>(b + 1, 0));
    for (size_t i = 0; i <= a; ++i) {
        for (size_t j = 0; j <= b; ++j) {
            if (i == 0 && j == 0) continue;
            double best = 1e9;
            if (i > 0 && j > 0)
                best = cost[i - 1][j - 1] + std::abs(share(source[i - 1], n) - share(output[j - 1], m));
            if (i > 0) best = std::min(best, cost[i - 1][j] + kLeftOut);
            if (j > 0) best = std::min(best, cost[i][j - 1] + kLeftOut);
            cost[i][j] = best;
        }
    }
    std::vector<long> kept(a, -1);
    for (size_t i = a, j = b; i > 0 || j > 0;) {
        if (i > 0 && j > 0 &&
            cost[i][j] == cost[i - 1][j - 1] + std::abs(share(source[i - 1], n) - share(output[j - 1], m))) {
            kept[i - 1] = output[j - 1];
            --i;
            --j;
        } else if (i > 0 && cost[i][j] == cost[i - 1][j] + kLeftOut) {
            --i;
        } else {
            --j;
        }
    }
    return kept;
}

// The token with its joining en dashes as the rules read them: a hyphen, or
// the split's mark between two digits. The word as written is kept for the
// translation. A token without a joining dash, nearly every one, is the
// word itself; another is rewritten into a room kept for it, which holds
// until the next call.
TextView Word_For_The_Rules(TextView token) {
    if (!Holds_Char(token, kHeldJoiningDash)) return token;
    static thread_local Text word;
    word.assign(token);
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != kHeldJoiningDash) continue;
        const bool digits = i > 0 && Is_Digit(word[i - 1]) && i + 1 < word.size() && Is_Digit(word[i + 1]);
        word[i] = digits ? kDashBetweenDigits : U'-';
    }
    Text form(token.substr(0, Closing_Run_Start(token, 0)));
    while (!form.empty() && (Is_Double_Quote(form[0]) || Is_Single_Quote(form[0])))
        form.erase(0, 1);
    std::replace(form.begin(), form.end(), kHeldJoiningDash, U'\u2013');
    if (std::find(g_marks.joined.begin(), g_marks.joined.end(), form) == g_marks.joined.end())
        g_marks.joined.push_back(form);
    return word;
}

// The initials before a name, whose dots the split held, go to the English
// rules as capitals between blanks ("J. K. Rowling", "J.K. Rowling": "J K
// Rowling"), which they read as a name with its surname; each run is kept as
// it was written.
void Take_Off_Initials(Text& sentence) {
    for (size_t held = Find_Char(sentence, kInitialDot); held != Text::npos;
         held = Find_Char(sentence, kInitialDot)) {
        // The run of initials: dotted capitals glued before the held dot
        // ("J.K."), and the initials with blanks between after it ("J. R.
        // R."); the runs before were rewritten already.
        size_t start = held - 1;
        while (start >= 2 && sentence[start - 1] == U'.' && Is_Upper(sentence[start - 2]))
            start -= 2;
        size_t end = held + 1;
        while (end + 2 < sentence.size() && sentence[end] == U' ' && Is_Upper(sentence[end + 1]) &&
               sentence[end + 2] == kInitialDot)
            end += 3;
        Text written(sentence.substr(start, end - start)), bare;
        // "A" and "I" alone are English words to the rules (the article,
        // the pronoun), which would drop or translate that initial, and the
        // Finnish rules read no initials: such a run goes to the rules with
        // its capitals glued ("A.B. Smith": "AB Smith"), as an abbreviation
        // they keep.
        const bool glued = !EnFi() || std::any_of(written.begin(), written.end(),
                                                  [](Char c) { return c == U'A' || c == U'I'; });
        for (const Char c : written) {
            if (!Is_Upper(c)) continue;
            if (!bare.empty() && !glued) bare += U' ';
            bare += c;
        }
        std::replace(written.begin(), written.end(), kInitialDot, U'.');
        g_marks.initials.emplace_back(bare, written);
        sentence.replace(start, end - start, bare);
    }
}

// The case endings that the rules give a capital letter read as a word.
constexpr TextView kLetterCaseEndings =
    U" n in ia iä ille ilta iltä ista istä issa issä illa illä iksi ina inä iin lle lta ltä sta stä ssa ssä "
    U"lla llä ksi na nä ta tä a ä ";

// `word` is one of the blank-framed `list`.
bool In_List(TextView word, TextView list) {
    for (size_t at = list.find(word); at != TextView::npos; at = list.find(word, at + 1))
        if (list[at - 1] == U' ' && at + word.size() < list.size() && list[at + word.size()] == U' ')
            return true;
    return false;
}

// The initials come back as written where the translation holds their
// capitals as words before a capital word. A case ending that the rules put
// on the last initial ("J R Rin Tolkien") goes to the name after them, whose
// case it is: "J.R.R. Tolkienin".
void Put_Back_Initials(Text& translation) {
    for (const auto& [bare, written] : g_marks.initials) {
        for (size_t at = translation.find(bare); at != Text::npos; at = translation.find(bare, at + 1)) {
            size_t end = at + bare.size();
            if (at > 0 && translation[at - 1] != U' ' && translation[at - 1] != U'"' &&
                translation[at - 1] != U'(')
                continue;
            // Glued initials take an abbreviation's ending after a colon
            // ("AB:n Smithin").
            size_t letters = end < translation.size() && translation[end] == U':' ? end + 1 : end;
            size_t ending = letters;
            while (ending < translation.size() && Is_Lower(translation[ending]))
                ++ending;
            if (ending == letters) {
                letters = ending = end;  // no ending (a colon alone is none)
            } else if (!In_List(TextView(translation).substr(letters, ending - letters),
                                kLetterCaseEndings)) {
                // Only a case ending: the letters of a name after a capital
                // ("R" of "Rochelle") are no initial.
                continue;
            }
            if (ending + 1 >= translation.size() || translation[ending] != U' ' ||
                !Is_Upper(translation[ending + 1]))
                continue;
            const Text moved = translation.substr(letters, ending - letters);
            if (!moved.empty()) {
                size_t name_end = ending + 1;
                while (name_end < translation.size() && Is_Letter(translation[name_end]))
                    ++name_end;
                // A name that holds the ending already keeps it once.
                const bool name_declined =
                    TextView(translation).substr(ending + 1, name_end - ending - 1).ends_with(moved);
                if (!name_declined) Insert_At(translation, name_end, moved);
                translation.erase(end, ending - end);
            }
            translation.replace(at, bare.size(), written);
            break;
        }
    }
}

// A plural ending in brackets on a word ("book(s)", "box(es)", "kirja(t)"):
// one or more of the thing. The rules read the word as the plural ("books",
// "kirjat"), which says as much, where the brackets would be lost or left
// astray.
void Read_Bracketed_Plural_Endings(Text& sentence) {
    const TextView endings = EnFi() ? TextView(U"(s) (es)") : TextView(U"(t)");
    for (size_t open = Find_Char(sentence, U'('); open != Text::npos;
         open = Find_Char(sentence, U'(', open)) {
        size_t letters = 0;
        while (letters < open && Is_Letter(sentence[open - letters - 1]))
            ++letters;
        const size_t close = sentence.find(U')', open);
        const bool ending_here = letters >= 3 && close != Text::npos && close - open <= 3 &&
                                 (close + 1 == sentence.size() || !Is_Letter(sentence[close + 1]));
        if (!ending_here) {
            ++open;
            continue;
        }
        const TextView bracketed = TextView(sentence).substr(open, close - open + 1);
        bool listed = false;
        for (size_t at = endings.find(bracketed); at != TextView::npos; at = endings.find(bracketed, at + 1))
            listed = listed ||
                     ((at == 0 || endings[at - 1] == U' ') &&
                      (at + bracketed.size() == endings.size() || endings[at + bracketed.size()] == U' '));
        if (!listed) {
            ++open;
            continue;
        }
        sentence.erase(close, 1);
        sentence.erase(open, 1);
    }
}

#ifdef __SSE2__
// Whether one of the four characters at `t` is a blank with another blank two
// after it, or an en dash; the six characters from `t` are read.
bool Blank_Pair_Or_En_Dash_In_Four(const Char* t) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    const __m128i two_on = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 2));
    const __m128i blank = _mm_set1_epi32(U' ');
    const __m128i pair = _mm_and_si128(_mm_cmpeq_epi32(here, blank), _mm_cmpeq_epi32(two_on, blank));
    const __m128i dash = _mm_cmpeq_epi32(here, _mm_set1_epi32(static_cast<int>(U'\u2013')));
    return _mm_movemask_epi8(_mm_or_si128(pair, dash)) != 0;
}

// Whether one of the four characters at `t` is a held or joining dash.
bool Held_Dash_In_Four(const Char* t) {
    const __m128i from_first = _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)),
                                             _mm_set1_epi32(static_cast<int>(kHeldEnDash)));
    const __m128i held = _mm_and_si128(_mm_cmpgt_epi32(from_first, _mm_set1_epi32(-1)),
                                       _mm_cmplt_epi32(from_first, _mm_set1_epi32(4)));
    return _mm_movemask_epi8(held) != 0;
}
#endif

// A quotation mark or a held or joining dash: what the marks of a sentence
// are taken off for. Most sentences hold none.
bool Is_Quote_Or_Held_Dash(Char c) {
    return Is_Double_Quote(c) || Is_Single_Quote(c) || Is_Held_Or_Joining_Dash(c);
}

bool Holds_Quote_Or_Held_Dash(TextView text) {
    size_t at = 0;
#ifdef __SSE2__
    // Every such mark is a straight quote or lies past U+00AA: four
    // characters a step while none is either, the rest one by one.
    const __m128i last_plain = _mm_set1_epi32(0xAA);
    const __m128i straight_double = _mm_set1_epi32(U'"');
    const __m128i straight_single = _mm_set1_epi32(U'\'');
    for (; at + 4 <= text.size(); at += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        const __m128i maybe = _mm_or_si128(
            _mm_cmpgt_epi32(c, last_plain),
            _mm_or_si128(_mm_cmpeq_epi32(c, straight_double), _mm_cmpeq_epi32(c, straight_single)));
        if (_mm_movemask_epi8(maybe) == 0) continue;
        for (size_t i = at; i < at + 4; ++i)
            if (Is_Quote_Or_Held_Dash(text[i])) return true;
    }
#endif
    for (; at < text.size(); ++at)
        if (Is_Quote_Or_Held_Dash(text[at])) return true;
    return false;
}

}  // namespace

void Hold_Dashes(Text& text) {
    // Every test below reads blanks, line breaks and other marks that no
    // step here writes, and a held dash is no dash any more: so the steps
    // give the same result in any order, and each reads the text once.
    const size_t n = text.size();
    Char* const t = text.data();
    auto hold = [t](size_t at) {
        const Char c = t[at];
        if (c == U'\u2013') t[at] = kHeldEnDash;
        if (c == U'\u2014') t[at] = kHeldEmDash;
        if (c == U'-') t[at] = kHeldHyphen;
    };
    // An en dash between two words or numbers is a joining dash; a dash
    // that stands alone between blanks is held.
    for (size_t at = 0; at < n; ++at) {
#ifdef __SSE2__
        // Four characters a step over the text where none is a blank with
        // another two after it or an en dash (nearly all of it).
        while (at + 6 <= n && !Blank_Pair_Or_En_Dash_In_Four(t + at))
            at += 4;
        if (at >= n) break;
#endif
        const Char c = t[at];
        if (c == U' ') {
            if (at + 2 < n && t[at + 2] == U' ') hold(at + 1);
        } else if (c == U'\u2013' && at > 0 && at + 1 < n && t[at - 1] > U' ' && t[at + 1] > U' ') {
            t[at] = kHeldJoiningDash;
        }
    }
    for (size_t start = 0;;) {
        const size_t end = Find_Char(text, U'\n', start);
        // A dash before a blank that opens the text or a line opens a line
        // of dialogue or a list item ("– Tule tänne, hän sanoi."): it is
        // held as well, and the sentence after it keeps it at its head.
        if (start < n) {
            const size_t at = text.find_first_not_of(U' ', start);
            if (at != Text::npos && at + 1 < n && t[at + 1] == U' ') hold(at);
        }
        // So is a dash after a blank that ends the text or a line ("He said
        // -"): the sentence keeps it at its end.
        size_t at = end == Text::npos ? n : end;
        if (at > 0 && t[at - 1] == U'\r') --at;
        while (at >= 2 && t[at - 1] == U'@' && t[at - 2] == U'@')
            at -= 2;
        if (at >= 2 && t[at - 2] == U' ') hold(at - 1);
        if (end == Text::npos) break;
        start = end + 1;
    }
}

void Release_Held_Dashes(Text& text) {
    const size_t n = text.size();
    Char* const t = text.data();
    for (size_t at = 0; at < n; ++at) {
#ifdef __SSE2__
        // Four characters a step over the text where none is a held dash.
        while (at + 4 <= n && !Held_Dash_In_Four(t + at))
            at += 4;
        if (at >= n) break;
#endif
        if (Is_Held_Or_Joining_Dash(t[at])) t[at] = Dash_Of(t[at]);
    }
}

void Take_Off_Sentence_Marks(Text& sentence) {
    g_marks.Clear();
    // Most sentences hold neither a bracket nor a held initial dot: one
    // reading of the sentence tells so for both steps.
    if (Holds_Either_Char(sentence, U'(', kInitialDot)) {
        Read_Bracketed_Plural_Endings(sentence);
        Take_Off_Initials(sentence);
    }
    if (!Holds_Quote_Or_Held_Dash(sentence)) return;
    const size_t leading_blanks = std::min(sentence.find_first_not_of(U' '), sentence.size());
    // Views of the sentence, which is not changed before its new text is
    // made at the end.
    static thread_local std::vector<TextView> pieces;
    Blank_Separated(sentence, pieces);
    const std::vector<TextView>& tokens = pieces;
    std::vector<Text>& words = g_marks.words;
    words.reserve(tokens.size());
    std::vector<long> open_double, open_single;
    auto add_closing = [&](long word, Char c, bool after_punctuation) {
        std::vector<long>& open = Is_Double_Quote(c) ? open_double : open_single;
        const long pair = open.empty() ? -1 : open.back();
        if (!open.empty()) open.pop_back();
        g_marks.marks.push_back({word, false, c, after_punctuation, pair});
    };
    // A comma or a semicolon that the last word closes with ends a clause,
    // unless the sentence ends there.
    auto Note_Clause_End = [&](bool more) {
        if (words.empty() || !more) return;
        const Char last = words.back().back();
        const long at = static_cast<long>(words.size()) - 1;
        if ((last == U',' || last == U';') && (g_marks.clauses.empty() || g_marks.clauses.back().word != at))
            g_marks.clauses.push_back({at, last});
    };
    for (size_t k = 0; k < tokens.size(); ++k) {
        const TextView t = Word_For_The_Rules(tokens[k]);
        if (t.size() == 1 && Is_Held_Dash(t[0])) {
            if (words.empty()) {
                g_marks.leading_dash = Dash_Of(t[0]);
            } else if (k + 1 == tokens.size()) {
                g_marks.trailing_dash = Dash_Of(t[0]);
            } else if (!Is_Closing_Punctuation(words.back().back())) {
                g_marks.clauses.push_back({static_cast<long>(words.size()) - 1, Dash_Of(t[0])});
                words.back() += U',';
            }
            continue;
        }
        // A token of marks alone (the split writes a blank before a double
        // quote and a dot): its quotation marks close the open quotation of
        // the word before, or open one on the word after; its other marks
        // join the word before.
        if (!Has_Word_Character(t)) {
            Text rest;
            for (Char c : t) {
                if (!Is_Double_Quote(c) && !Is_Single_Quote(c)) {
                    rest += c;
                } else if (!words.empty() &&
                           (Is_Double_Quote(c) ? !open_double.empty() : !open_single.empty())) {
                    add_closing(static_cast<long>(words.size()) - 1, c,
                                Is_Closing_Punctuation(words.back().back()));
                } else {
                    (Is_Double_Quote(c) ? open_double : open_single)
                        .push_back(static_cast<long>(g_marks.marks.size()));
                    g_marks.marks.push_back({static_cast<long>(words.size()), true, c, false, -1});
                }
            }
            if (!rest.empty()) {
                if (!words.empty() && std::all_of(rest.begin(), rest.end(), Is_Closing_Punctuation))
                    words.back() += rest;
                else
                    words.push_back(rest);
            }
            Note_Clause_End(k + 1 < tokens.size());
            continue;
        }
        const long word = static_cast<long>(words.size());
        size_t i = 0;
        while (i < t.size()) {
            const Char c = t[i];
            const bool opens = Is_Double_Quote(c) || c == U'\u2018' ||
                               (Is_Single_Quote(c) && Single_Quote_Closes_Later(tokens, k));
            if (!opens) break;
            (Is_Double_Quote(c) ? open_double : open_single)
                .push_back(static_cast<long>(g_marks.marks.size()));
            g_marks.marks.push_back({word, true, c, false, -1});
            ++i;
        }
        const size_t run = Closing_Run_Start(t, i);
        Text core(t.substr(i, run - i));
        bool punctuation_seen = false;
        // The split writes a plural possessive "s'" as its mark: inside a
        // quotation in single quotes it is the closing quote after an "s".
        if (!open_single.empty() && Ends_With(core, kPluralOwnerMark)) {
            core.resize(core.size() - 2);
            core += U's';
            add_closing(word, U'\'', false);
        }
        // A quotation that ends inside a compound, before its hyphen.
        for (size_t q = 1; q + 1 < core.size(); ++q) {
            if (!Is_Double_Quote(core[q]) || core[q + 1] != U'-') continue;
            add_closing(word, core[q], false);
            g_marks.marks.back().before_hyphen = true;
            core.erase(q, 1);
        }
        for (size_t j = run; j < t.size(); ++j) {
            const Char c = t[j];
            const bool closes = Is_Double_Quote(c) || (Is_Single_Quote(c) && !open_single.empty());
            if (closes) {
                add_closing(word, c, punctuation_seen);
            } else {
                core += c;
                punctuation_seen = punctuation_seen || Is_Closing_Punctuation(c);
            }
        }
        words.push_back(std::move(core));
        Note_Clause_End(k + 1 < tokens.size());
    }
    // A mark on no word (a quotation mark that ends the sentence after its
    // last word is gone) stays with the last word.
    for (Kept_Mark& m : g_marks.marks)
        m.word = std::clamp<long>(m.word, 0, std::max<long>(0, static_cast<long>(words.size()) - 1));
    // A quotation mark inside a clause goes through the rules as a straight
    // double quote (a single one would be read as an apostrophe): they carry
    // it in the separators beside its word, and a word after an opening quote
    // starts a clause for them. The marks at the edges of the clauses stay
    // off.
    auto ends_clause = [&](long w) {
        if (w < 0 || w + 1 >= static_cast<long>(words.size())) return true;
        return std::any_of(g_marks.clauses.begin(), g_marks.clauses.end(),
                           [w](const Clause_Mark& c) { return c.word == w; }) ||
               words[w].back() == U':';
    };
    // A name in quotation marks after a preposition ('to "Juan"') takes
    // its case ending from the preposition, which the marks beside it would
    // keep from it: its marks stay off, and go round the name as the
    // translation declines it.
    const bool english_source = EnFi();
    auto quoted_name = [&](const Kept_Mark& m) {
        if (!english_source || m.word <= 0) return false;
        long opening = -1, closing = -1;
        for (size_t i = 0; i < g_marks.marks.size(); ++i) {
            const Kept_Mark& k = g_marks.marks[i];
            if (k.word != m.word) continue;
            (k.opening ? opening : closing) = static_cast<long>(i);
        }
        if (opening < 0 || closing < 0 || g_marks.marks[static_cast<size_t>(closing)].pair != opening)
            return false;
        const Text& word = words[static_cast<size_t>(m.word)];
        return !word.empty() && Is_Upper(word[0]) && Closing_Run_Start(word, 0) > 1 &&
               In_List(LCase(words[static_cast<size_t>(m.word - 1)]), kPrepositionsBeforeAName);
    };
    std::vector<Text> opened(words.size()), closed(words.size());
    for (Kept_Mark& m : g_marks.marks) {
        if (m.opening ? ends_clause(m.word - 1) : ends_clause(m.word)) continue;
        if (quoted_name(m)) continue;
        m.inner = true;
        (m.opening ? opened : closed)[m.word] += U'"';
    }
    for (size_t k = 0; k < words.size(); ++k) {
        if (opened[k].empty() && closed[k].empty()) continue;
        const size_t run = Closing_Run_Start(words[k], 0);
        words[k] = opened[k] + words[k].substr(0, run) + closed[k] + words[k].substr(run);
    }
    Text bare(leading_blanks, U' ');
    for (size_t k = 0; k < words.size(); ++k) {
        if (k > 0) bare += U' ';
        bare += words[k];
    }
    sentence = std::move(bare);
}

namespace {

// Source word `w` stands before "of".
bool Before_Of(long w) {
    const size_t next = static_cast<size_t>(w) + 1;
    return next < g_marks.words.size() && Lower_Is(g_marks.words[next], U"of");
}

// The quotation mark at `at` stands right after a word: the mark goes, and
// the word goes between `opening` and `closing`.
void Put_Pair_By_The_Kept_Mark(Text& translation, size_t at, Char opening, Char closing) {
    size_t start = at;
    while (start > 0 && translation[start - 1] != U' ')
        --start;
    const size_t core_end = start + Closing_Run_Start(TextView(translation).substr(start, at - start), 0);
    // No word there: the kept mark stays where the rules put it.
    if (core_end <= start) return;
    translation.erase(at, 1);
    Insert_At(translation, core_end, closing);
    Insert_At(translation, start, opening);
}

void Put_Back_Quotation_Marks_And_Dashes(Text& translation) {
    Put_Back_Joining_Dashes(translation);
    if (g_marks.marks.empty() && g_marks.clauses.empty() && g_marks.leading_dash == 0 &&
        g_marks.trailing_dash == 0)
        return;
    // The double quotes that the rules carried come out as the writer wrote
    // them, in order; where the rules lost or added one, none of theirs is
    // kept and every mark is put back as the marks at the edges are.
    std::vector<Kept_Mark*> inner;
    for (Kept_Mark& m : g_marks.marks)
        if (m.inner) inner.push_back(&m);
    std::vector<size_t> carried;
    for (size_t i = 0; i < translation.size(); ++i)
        if (Is_Double_Quote(translation[i])) carried.push_back(i);
    if (carried.size() == inner.size()) {
        for (size_t i = 0; i < carried.size(); ++i)
            translation[carried[i]] = inner[i]->mark;
    } else if (inner.size() == 2 && carried.size() == 1 && inner[0]->opening && !inner[1]->opening &&
               inner[0]->word == inner[1]->word && carried[0] > 0 && translation[carried[0] - 1] != U' ' &&
               !Before_Of(inner[0]->word)) {
        // The rules lost the opening mark of a word's pair and kept the
        // closing one after the word, which gets both (but where an "of"
        // after the word puts its genitive first, which the mark may
        // follow).
        Put_Pair_By_The_Kept_Mark(translation, carried[0], inner[0]->mark, inner[1]->mark);
    } else {
        std::erase_if(translation, Is_Double_Quote);
        for (Kept_Mark* m : inner)
            m->inner = false;
    }
    // Views of the translation, read before it is changed.
    static thread_local std::vector<TextView> pieces;
    Blank_Separated(translation, pieces);
    const std::vector<TextView>& tokens = pieces;
    // A sentence of marks alone keeps them.
    if (tokens.empty() || g_marks.words.empty()) {
        Text marks;
        for (const Kept_Mark& m : g_marks.marks)
            marks += m.mark;
        translation = marks + translation;
        return;
    }
    std::vector<Output_Word> out(tokens.size());
    for (size_t k = 0; k < tokens.size(); ++k) {
        const size_t run = Closing_Run_Start(tokens[k], 0);
        out[k].core = tokens[k].substr(0, run);
        out[k].punctuation = tokens[k].substr(run);
    }
    const long n = static_cast<long>(g_marks.words.size());
    const long m = static_cast<long>(out.size());
    // The clauses of the source and of the translation: the words after
    // which each comma, semicolon or dash stands.
    std::vector<long> source_marks, output_marks;
    for (const Clause_Mark& c : g_marks.clauses)
        source_marks.push_back(c.word);
    for (long k = 0; k + 1 < m; ++k) {
        const Text& p = out[k].punctuation;
        if (!p.empty() && (p.back() == U',' || p.back() == U';')) output_marks.push_back(k);
    }
    // The clause marks that the translation kept, each with its place there
    // (-1 for one the rules dropped); the clauses are those between them.
    const std::vector<long> kept_at = Matched_Clause_Marks(source_marks, n, output_marks, m);
    std::vector<long> source_ends, output_ends;
    for (size_t c = 0; c < kept_at.size(); ++c) {
        if (kept_at[c] < 0) continue;
        source_ends.push_back(source_marks[c]);
        output_ends.push_back(kept_at[c]);
    }
    source_ends.push_back(n - 1);
    output_ends.push_back(m - 1);
    auto clause_of = [&](long w) {
        size_t c = 0;
        while (c + 1 < source_ends.size() && w > source_ends[c])
            ++c;
        return c;
    };
    auto first_of = [](const std::vector<long>& ends, size_t c) { return c == 0 ? 0 : ends[c - 1] + 1; };
    // A word of the source that the translation holds as it is, once: a name
    // or a number (a word of small letters may be a word of
    // the other language too).
    auto same_word = [&](long w, long from, long to) -> long {
        const Text word(g_marks.words[w].substr(0, Closing_Run_Start(g_marks.words[w], 0)));
        const bool marked = std::any_of(word.begin(), word.end(), [](Char c) {
            return Is_Digit(c) || (Is_Letter(c) && UCase_Char(c) == c && LCase_Char(c) != c);
        });
        if (!marked || w == 0) return -1;
        long found = -1;
        for (long k = from; k <= to; ++k) {
            if (out[k].core != word) continue;
            if (found >= 0) return -1;
            found = k;
        }
        if (found >= 0 || !Is_Upper(word[0])) return found;
        // A name with the case ending of the translation ("Juanille").
        for (long k = from; k <= to; ++k) {
            if (!out[k].core.starts_with(word) || out[k].core.size() > word.size() + 6) continue;
            if (found >= 0) return -1;
            found = k;
        }
        return found;
    };
    auto output_word = [&](long w, bool opening) -> long {
        const size_t c = clause_of(w);
        const long from = first_of(source_ends, c), to = source_ends[c];
        const long out_from = first_of(output_ends, c), out_to = output_ends[c];
        if (opening && w == from) return out_from;
        if (!opening && w == to) return out_to;
        if (const long same = same_word(w, 0, m - 1); same >= 0) return same;
        const double share = static_cast<double>(out_to - out_from + 1) / static_cast<double>(to - from + 1);
        const long k = opening ? out_from + static_cast<long>((w - from) * share + 0.5)
                               : out_from + static_cast<long>((w - from + 1) * share + 0.5) - 1;
        return std::clamp(k, out_from, out_to);
    };
    std::vector<long> placed(g_marks.marks.size(), 0);
    for (size_t i = 0; i < g_marks.marks.size(); ++i) {
        const Kept_Mark& mark = g_marks.marks[i];
        if (mark.inner) continue;
        long k = output_word(mark.word, mark.opening);
        // A quotation closes after the word it opened on.
        if (!mark.opening && mark.pair >= 0) k = std::max(k, placed[static_cast<size_t>(mark.pair)]);
        placed[i] = k;
        if (mark.opening)
            out[k].before += mark.mark;
        else if (const size_t hyphen = out[k].core.find(U'-'); mark.before_hyphen && hyphen != Text::npos)
            Insert_At(out[k].core, hyphen, mark.mark);
        else
            out[k].after.emplace_back(mark.mark, mark.after_punctuation);
    }
    // Where the rules dropped or added a comma, a dash goes after the word
    // that stood before it where that word goes through as it is, else to a
    // comma of the translation near its share of the sentence, else to that
    // share.
    auto Place_Of_Lost_Clause_Mark = [&](long w) -> long {
        const long last = std::max<long>(0, m - 2);
        if (const long same = same_word(w, 0, m - 1); same >= 0 && same <= last) return same;
        const long share = std::clamp<long>((w + 1) * m / n - 1, 0, last);
        for (long d = 0; d <= 2; ++d) {
            for (const long k : {share - d, share + d}) {
                if (k < 0 || k > last) continue;
                const Text& p = out[k].punctuation;
                if (!p.empty() && (p.back() == U',' || p.back() == U';')) return k;
            }
        }
        return share;
    };
    // A dash before a relative clause whose comma the rules dropped (English
    // writes none before a restrictive one) goes before the relative word of
    // the translation nearest its share; the dash that closes the clause
    // goes after as many words of the translation as the clause has in the
    // source, in the proportion of the two sentences.
    long relative_from = -1, relative_source_from = -1;
    auto Place_Of_Lost_Relative_Dash = [&](long w) -> long {
        const long last = std::max<long>(0, m - 2);
        if (relative_from >= 0) {
            const long words = (w - relative_source_from + 1) * m / n;
            const long k =
                std::clamp<long>(relative_from + std::max<long>(words, 1) - 1, relative_from, last);
            relative_from = -1;
            return k;
        }
        if (w + 1 >= n || !Is_Relative_Word(g_marks.words[static_cast<size_t>(w + 1)], FiEn())) return -1;
        const long share = std::clamp<long>((w + 1) * m / n, 1, m - 1);
        for (long d = 0; d < m; ++d) {
            for (const long k : {share - d, share + d}) {
                if (k < 1 || k > m - 1 || !Is_Relative_Word(out[k].core, EnFi())) continue;
                relative_from = k;
                relative_source_from = w + 1;
                return k - 1;
            }
        }
        return -1;
    };
    for (size_t c = 0; c < g_marks.clauses.size(); ++c) {
        const Clause_Mark& clause = g_marks.clauses[c];
        if (clause.mark == U',' || clause.mark == U';') continue;
        long k = kept_at[c];
        if (k < 0) k = Place_Of_Lost_Relative_Dash(clause.word);
        if (k < 0) k = Place_Of_Lost_Clause_Mark(clause.word);
        Text& p = out[k].punctuation;
        if (!p.empty() && (p.back() == U',' || p.back() == U';')) p.pop_back();
        out[k].dash_after = Text(1, clause.mark);
    }
    const bool finnish = EnFi();
    Text result;
    if (g_marks.leading_dash != 0) {
        result += g_marks.leading_dash;
        result += U' ';
    }
    for (long k = 0; k < m; ++k) {
        Output_Word& w = out[k];
        if (k > 0) result += U' ';
        result += w.before;
        result += w.core;
        Text closing_before, closing_after;
        for (const auto& [mark, after_punctuation] : w.after) {
            // A closing mark beside a comma stands as the target language
            // writes it: after the comma in English, before it in Finnish.
            const bool after = w.punctuation.empty()           ? false
                               : w.punctuation.front() == U',' ? !finnish
                                                               : after_punctuation;
            (after ? closing_after : closing_before) += mark;
        }
        result += closing_before;
        result += w.punctuation;
        result += closing_after;
        if (!w.dash_after.empty()) {
            result += U' ';
            result += w.dash_after;
        }
    }
    if (g_marks.trailing_dash != 0) {
        // The dash ends the sentence in place of the full stop that the run
        // gave it.
        if (!result.empty() && result.back() == U'.') result.pop_back();
        result += U' ';
        result += g_marks.trailing_dash;
    }
    translation = std::move(result);
}

}  // namespace

void Put_Back_Sentence_Marks(Text& translation) {
    Put_Back_Quotation_Marks_And_Dashes(translation);
    Put_Back_Initials(translation);
}

}  // namespace quorva
