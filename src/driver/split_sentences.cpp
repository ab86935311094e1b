// Sentence splitting: normalises the working text of the run, keeps a copy of
// it for the layout, marks every sentence end with "@@" and splits the text
// into SourceSentences and Translations.
#include <algorithm>
#include <utility>
#include <vector>

#include "driver/abbreviation_dots.h"
#include "driver/glued_marks.h"
#include "driver/sentence_text_marks.h"
#include "driver/translate.h"
#include "preparation/pair_filter.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/private_marks.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

SafeArray<long> SentenceGoesOn;

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Stands for a dot that must not end a sentence while the marks are set. A
// private character, so an asterisk of the text stays an asterisk.
constexpr Char kProtectedDot = U'\uE000';

// An initial ends at `at`: a blank and a capital stand before the mark there.
bool Is_Initial_Before(const Text& text, size_t at) {
    return at >= 2 && text[at - 2] == U' ' && text[at - 1] >= U'A' && text[at - 1] <= U'Z';
}

// The dotted capitals that are abbreviations of places and bodies, not
// initials, though a capital word follows them ("U.S. President").
constexpr TextView kDottedAbbreviations = U" U.S. U.K. U.N. E.U. U.S.A. U.A.E. D.C. N.Y. L.A. ";

// The dot at `at` closes an initial before a name: a capital stands before
// it at the start of a word or after the dotted capitals of one word
// ("J.K."), and after it a blank and a capital word or a further initial.
// A capital after a comma is the end of an abbreviation whose dots became
// commas ("U,S."), not an initial.
// The pronoun "I" alone is no initial ("so did I. Then ..."), and dotted
// abbreviations of places and bodies are none.
bool Is_Initial_Before_Name(TextView text, size_t at) {
    if (at == 0 || at + 3 >= text.size() || text[at + 1] != U' ' || !Is_Upper(text[at + 2])) return false;
    if (!(text[at - 1] >= U'A' && text[at - 1] <= U'Z')) return false;
    size_t start = at - 1;
    while (start >= 2 && text[start - 1] == U'.' && text[start - 2] >= U'A' && text[start - 2] <= U'Z')
        start -= 2;
    if (start > 0 && (Is_Letter(text[start - 1]) || Is_Digit(text[start - 1]) || text[start - 1] == U'.' ||
                      text[start - 1] == U'-' || text[start - 1] == U'\'' || text[start - 1] == U','))
        return false;
    const TextView run = text.substr(start, at + 1 - start);
    if (run == U"I."sv) return false;
    if (run.size() > 2) {
        const size_t listed = kDottedAbbreviations.find(run);
        if (listed != TextView::npos && kDottedAbbreviations[listed - 1] == U' ' &&
            kDottedAbbreviations[listed + run.size()] == U' ')
            return false;
    }
    // A name after it: a capital and a small letter, or the next initial.
    const Char second = text[at + 3];
    return (Is_Letter(second) && LCase_Char(second) == second) ||
           (second == U'.' && text[at + 2] >= U'A' && text[at + 2] <= U'Z');
}

// The dot at `at` is one of a run of glued initials ("J.K.") whose last dot
// closes an initial before a name, or that dot itself.
bool In_Initials_Before_Name(TextView text, size_t at) {
    while (at + 2 < text.size() && text[at + 1] >= U'A' && text[at + 1] <= U'Z' && text[at + 2] == U'.')
        at += 2;
    return Is_Initial_Before_Name(text, at);
}

// The dots of the initials before a name are held (kInitialDot), so that
// the name stays in its sentence. From Finnish only glued initials are
// ("J.K. Rowling"): the split keeps a lone initial and spaced ones in their
// sentence by itself.
void Hold_Initial_Dots(Text& text, bool glued_only) {
    for (size_t at = Find_Char(text, U'.'); at != Text::npos; at = Find_Char(text, U'.', at + 1))
        if (Is_Initial_Before_Name(text, at) && (!glued_only || (at >= 3 && text[at - 2] == U'.')))
            text[at] = kInitialDot;
}

// Initials: with a Finnish target a capital and a dot after a blank become
// the capital and a comma, so the sentence does not end there; with an
// English target the reverse, for the letters that stand as an initial with
// a dot somewhere in the text. Rewriting one letter's mark never makes or
// takes away an initial of another letter, so one pass over the text finds
// the letters and one more rewrites their marks. The passes go from mark to
// mark (the wide search finds them), and look back from each for the blank
// and the capital. `held` learns every mark rewritten.
void Mark_Initials(Text& text, Pair_Filter& held) {
    if (Ends_With(Direction, U"S")) {
        for (size_t at = Find_Char(text, U'.'); at != Text::npos; at = Find_Char(text, U'.', at + 1)) {
            // The initials before a name keep their dots, which are held
            // after the layout copy.
            if (Is_Initial_Before(text, at) && !In_Initials_Before_Name(text, at)) {
                text[at] = U',';
                held.Add_Around(text, at, 1);
            }
        }
        return;
    }
    bool with_dot[26] = {};
    bool any = false;
    for (size_t at = Find_Char(text, U'.'); at != Text::npos; at = Find_Char(text, U'.', at + 1)) {
        if (Is_Initial_Before(text, at)) any = with_dot[text[at - 1] - U'A'] = true;
    }
    if (!any) return;
    for (size_t at = Find_Char(text, U','); at != Text::npos; at = Find_Char(text, U',', at + 1)) {
        if (Is_Initial_Before(text, at) && with_dot[text[at - 1] - U'A']) {
            text[at] = U'.';
            held.Add_Around(text, at, 1);
        }
    }
}

// A dot followed by a blank and a small letter (or by nothing after the
// blank) does not end a sentence. `held` learns every dot taken away.
void Unmark_Dots_Before_Small_Letters(Text& text, Pair_Filter& held) {
    long p = InStr(text, U". ");
    while (p > 0) {
        Char next = Char_At(text, p + 2);
        if ((next >= U'a' && next <= U'z') || next == U'\0') {
            Mid_Set(text, p, U" ");
            held.Add_Around(text, static_cast<size_t>(p - 1), 1);
        }
        Yield_To_Window();
        p = InStr(p + 2, text, U". ");
    }
    Yield_To_Window();
}

// The first index at or after `from` whose character is below `below` or
// one of `chars`, the size of the text when there is none: four characters
// at a time, for the scans of a run's whole text for characters that are few.
template <size_t N>
size_t Next_Char_Among(TextView text, size_t from, Char below, const Char (&chars)[N]) {
    const size_t n = text.size();
    size_t i = from;
#ifdef __SSE2__
    const Char* data = text.data();
    const __m128i low = _mm_set1_epi32(static_cast<int>(below));
    __m128i wanted[N];
    for (size_t k = 0; k < N; ++k)
        wanted[k] = _mm_set1_epi32(static_cast<int>(chars[k]));
    // Characters are at most 0x10FFFF, so the signed comparison orders them.
    for (; i + 4 <= n; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        __m128i hits = _mm_cmplt_epi32(four, low);
        for (size_t k = 0; k < N; ++k)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi32(four, wanted[k]));
        const int found = _mm_movemask_ps(_mm_castsi128_ps(hits));
        if (found != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found)));
    }
#endif
    for (; i < n; ++i) {
        if (text[i] < below) return i;
        for (const Char c : chars)
            if (text[i] == c) return i;
    }
    return n;
}

// The characters that may start a rewrite of Separate_Glued_Words: a
// control character, a hyphen, a dot or an em dash.
constexpr Char kMayStartAChange[] = {U'-', U'.', U'\u2014'};

bool May_Start_A_Change(Char c) {
    return c < U' ' || c == U'-' || c == U'.' || c == U'\u2014';
}

size_t Next_Possible_Change(TextView text, size_t from) {
    return Next_Char_Among(text, from, U' ', kMayStartAChange);
}

// Characters that join two words without a blank would make one token of
// them, and the word-form rules would cut the token as one word: a control
// character (a tab, a form feed) becomes a blank, a dash written without
// blanks between two words (an em dash, or two or more hyphens for one)
// becomes a dash with a blank on each side, and so does an ellipsis of three
// dots or more between two words ("dam...for").
void Separate_Glued_Words(Text& text) {
    auto is_glued_control = [](Char c) { return c < U' ' && c != U'\r' && c != U'\n'; };
    auto run_length = [&text](size_t i, Char c) {
        size_t n = 0;
        while (i + n < text.size() && text[i + n] == c)
            ++n;
        return n;
    };
    auto dash_length = [&](size_t i) -> size_t {
        if (text[i] == U'\u2014') return 1;
        const size_t n = run_length(i, U'-');
        return n >= 2 ? n : 0;
    };
    auto ellipsis_length = [&](size_t i) -> size_t {
        const size_t n = run_length(i, U'.');
        return n >= 3 ? n : 0;
    };
    auto joins_words = [&text](size_t i, size_t n) {
        return i > 0 && i + n < text.size() && (Is_Letter(text[i - 1]) || Is_Digit(text[i - 1])) &&
               (Is_Letter(text[i + n]) || Is_Digit(text[i + n]));
    };
    // Only the characters of May_Start_A_Change start anything that is
    // rewritten; every other one is passed over (and copied in runs) at once.
    // The first place that is rewritten; the text before it is kept as it
    // stands. The look goes over the text as the rewriting below does (a run
    // of hyphens or dots is read once), so it stops where the rewriting would
    // start a step.
    size_t first = text.size();
    for (size_t i = Next_Possible_Change(text, 0); i < text.size(); i = Next_Possible_Change(text, i + 1)) {
        const size_t n = text[i] == U'-' || text[i] == U'\u2014' ? dash_length(i) : 0;
        const size_t dots = text[i] == U'.' ? ellipsis_length(i) : 0;
        if (is_glued_control(text[i]) || (n > 0 && joins_words(i, n)) || (dots > 0 && joins_words(i, dots))) {
            first = i;
            break;
        }
        if (n > 1) i += n - 1;
        if (dots > 1) i += dots - 1;
    }
    if (first == text.size()) return;
    Text out;
    out.reserve(text.size() + 16);
    out.append(text, 0, first);
    for (size_t i = first; i < text.size(); ++i) {
        const Char c = text[i];
        if (!May_Start_A_Change(c)) {
            const size_t end = Next_Possible_Change(text, i + 1);
            out.append(text, i, end - i);
            i = end - 1;
            continue;
        }
        if (is_glued_control(c)) {
            out += U' ';
            continue;
        }
        const size_t n = c == U'-' || c == U'\u2014' ? dash_length(i) : 0;
        if (n > 0 && joins_words(i, n)) {
            out += U" \u2014 ";
            i += n - 1;
            continue;
        }
        // The rest of a run of hyphens is copied as it stands.
        if (n > 1) {
            out.append(n, U'-');
            i += n - 1;
            continue;
        }
        const size_t dots = c == U'.' ? ellipsis_length(i) : 0;
        if (dots > 0) {
            const bool glued = joins_words(i, dots);
            if (glued) out += U' ';
            out.append(text, i, dots);
            if (glued) out += U' ';
            i += dots - 1;
            continue;
        }
        out += c;
    }
    text = std::move(out);
}

void Apply_Replacement_Table(Text& text, Pair_Filter& held) {
    static const TextView kRows[][2] = {
        {U"\".", U" \"."},      {U" \u2013 ", U", "}, {U"s'", kPluralOwnerMark},
        {U" - ", U", "},        {U": ", U". "},       {U" mm.", U" mm"},
        {U".)", U")"},          {U"\u2014 ", U""},    {U" \u2014", U".."},
        {U" | ", U". "},        {U"\u2013", U"-"},    {U" - ", U". "},
        {U"ym.", U"ym"},        {U"\u00AD", U"-"},    {U". päivä", U" päivä"},
        {U"|", U": "},          {U"he's", U"he is"},  {U"He's", U"He is"},
        {U"Toista video", U""}, {U": ", U". "},       {U"s*", U"s'"},
    };
    for (const auto& row : kRows)
        Replace_If_Held(text, held, row[0], row[1]);
}

// A dash between two digits (a range of numbers or years) is marked so that
// the sentence preparation keeps the numbers together. `held` learns every
// dash marked.
void Mark_Dashes_Between_Digits(Text& text, Pair_Filter& held) {
    long p = InStr(text, U"-");
    while (p > 0) {
        Char after = Char_At(text, p + 1);
        if (p > 1 && Is_Digit(Char_At(text, p - 1)) && (after == U'\0' || Is_Digit(after))) {
            Mid_Set(text, p, Text(1, kDashBetweenDigits));
            held.Add_Around(text, static_cast<size_t>(p - 1), 1);
        }
        Yield_To_Window();
        p = InStr(p + 1, text, U"-");
    }
    Yield_To_Window();
}

// A sentence of more words than its slots hold (a pasted list, a text
// without full stops) goes on in a next sentence: a blank after every so many
// words becomes a sentence mark, so no word is cut off. The mark is followed
// by a private character that tells the split that the sentence goes on.
constexpr Char kGoesOn = U'\uE001';

// Walks the text as the marking does and stops at the first blank that
// would become a sentence mark; true when there is one. The count starts
// again after every "@@", and every word it counts takes a character and the
// blank after it: a stretch between two marks shorter than twice the most
// words is passed over at once, the marks found by the wide search, and only
// a longer one is walked a character at a time.
bool Has_Over_Long_Sentence(TextView text) {
    constexpr size_t kShortest = 2 * static_cast<size_t>(kMostWordsInSentence);
    const auto walk = [](TextView stretch) {
        long words = 0;
        bool in_word = false;
        for (const Char c : stretch) {
            if (c == U' ') {
                if (in_word && ++words >= kMostWordsInSentence) return true;
                in_word = false;
            } else {
                in_word = true;
            }
        }
        return false;
    };
    size_t from = 0;
    while (from < text.size()) {
        size_t mark = Find_Text(text, U"@@", from);
        if (mark == TextView::npos) mark = text.size();
        if (mark - from >= kShortest && walk(text.substr(from, mark - from))) return true;
        from = mark + 2;
    }
    return false;
}

void Mark_Over_Long_Sentences(Text& text) {
    // Almost every text has no sentence so long: it is read, not copied.
    if (!Has_Over_Long_Sentence(text)) return;
    Text out;
    out.reserve(text.size() + text.size() / 512);
    long words = 0;
    bool in_word = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'@' && i + 1 < text.size() && text[i + 1] == U'@') {
            out += U"@@";
            ++i;
            words = 0;
            in_word = false;
            continue;
        }
        Char c = text[i];
        if (c == U' ') {
            if (in_word && ++words >= kMostWordsInSentence) {
                out += U"@@";
                out += kGoesOn;
                words = 0;
                in_word = false;
                continue;
            }
            in_word = false;
        } else {
            in_word = true;
        }
        out += c;
    }
    text = std::move(out);
}

bool Is_Closing_Mark(Char c) {
    return c == U'"' || c == U'\u201D' || c == U'\u2019' || c == U'\'' || c == U')' || c == U']';
}

// A dot followed by anything but a blank, a line break or nothing does not
// end a sentence; a dot that closing quotation marks follow before a blank
// and a capital does ("Tule. Nyt." Hän lähti.).
void Protect_Dots(Text& text) {
    // From dot to dot: the wide search passes over the words between.
    for (size_t at = Find_Char(text, U'.'); at != Text::npos && at + 1 < text.size();
         at = Find_Char(text, U'.', at + 1)) {
        if (text[at + 1] <= U' ') continue;
        size_t after = at + 1;
        while (after < text.size() && Is_Closing_Mark(text[after]) && text[after] != U')' &&
               text[after] != U']')
            ++after;
        // A small letter after it goes on with the sentence ("Tule." hän sanoi).
        const Char next = after + 1 < text.size() ? text[after + 1] : U'\0';
        const bool quoted_end = after > at + 1 && after < text.size() && text[after] == U' ' &&
                                !(Is_Letter(next) && LCase_Char(next) == next);
        if (!quoted_end) text[at] = kProtectedDot;
    }
}

// The sentence ends of the text get their mark: a blank line and a line break
// become one, and one follows every "?", "!" and dot; a protected dot is a
// plain dot again. One pass does what these replacements, in this order, do:
// "\r\n\r\n" and then "\r\n" by "@@", "?" by "?@@", "!" by "!@@", "." by
// ".@@", the protected dot by ".". No replacement makes text that a later one
// would find, and at every place the blank line is tried before the line break,
// as the left-to-right replacement of the blank lines leaves it.
void Mark_Sentence_Ends(Text& text) {
    // Every mark adds two characters and nothing else adds any. The text is
    // read once: the room reserved holds a mark every eight characters, more
    // than a text of sentences has, and the marked text grows past it only
    // where a text has more.
    const size_t size = text.size();
    // The scan goes from one character that is rewritten to the next (a
    // sentence mark, a CR, a protected dot) and copies the runs between.
    static constexpr Char kRewritten[] = {U'?', U'!', U'.', U'\r', kProtectedDot};
    Text out;
    out.reserve(size + size / 4 + 2);
    for (size_t i = 0; i < size; ++i) {
        const size_t run_end = Next_Char_Among(text, i, 0, kRewritten);
        out.append(text, i, run_end - i);
        i = run_end;
        if (i >= size) break;
        Char c = text[i];
        if (c == U'\r' && i + 1 < size && text[i + 1] == U'\n') {
            if (i + 3 < size && text[i + 2] == U'\r' && text[i + 3] == U'\n') i += 2;
            ++i;
            out += U"@@"sv;
        } else if (c == U'?' || c == U'!' || c == U'.') {
            out += c;
            out += U"@@"sv;
        } else if (c == kProtectedDot) {
            out += U'.';
        } else {
            out += c;
        }
    }
    text = std::move(out);
}

// The quotation marks and brackets that close a question or an exclamation
// ("Miksi?" hän kysyi, (miksi?), sanoi) stand after its mark, at the head of
// the next piece, with a comma or a semicolon after them. Before a blank they
// are left out of the next sentence, so that they stay in the text between the
// two sentences with the blank after them, not glued to the next translation
// ("Miksi?"Hän); so are the marks that close the text or the line. A sentence
// that then begins with a small letter goes on from the quotation ("hän
// kysyi") and keeps its small letter.
void Leave_Closing_Quotes(TextView marked, size_t& from, size_t end, long& goes_on) {
    size_t after = from;
    while (after < end && Is_Closing_Mark(marked[after]))
        ++after;
    if (after > from && after < end && (marked[after] == U',' || marked[after] == U';')) ++after;
    if (after == from || (after < end && marked[after] != U' ')) return;
    from = after;
    const size_t first = marked.find_first_not_of(U' ', after);
    if (first < end && Is_Letter(marked[first]) && LCase_Char(marked[first]) == marked[first]) goes_on = 1;
}

}  // namespace

void Split_Sentences() {
    // The working text is the whole text of the run: it is taken over here
    // and given back marked, never held twice.
    Text text = std::move(TextBuffers[1]);
    TextBuffers[1].clear();
    if (Starts_With(text, U"\u2013")) text = U" " + text;
    Space_Glued_Marks(text, Mid(Direction, 8, 1) == U"E"sv);
    Write_Abbreviation_Dots(text, Mid(Direction, 8, 1) == U"E"sv, Ends_With(Direction, U"S"));
    Separate_Glued_Words(text);
    Hold_Dashes(text);
    // The replacements up to the layout copy ask a filter of the text first:
    // most patterns are not in the text, and each search reads all of it.
    // The steps that rewrite a mark here and there tell the filter what they
    // wrote, rather than have it read the whole text again.
    Pair_Filter held(text);
    // A colon before a blank ends the part before it, which keeps the colon,
    // and the clause after it is translated on its own (an imperative is
    // one still); the mark after the sentence mark tells the split so.
    Replace_If_Held(text, held, U": ", Text(U":@@") + kAfterColonMark + U" ");
    Mark_Initials(text, held);
    Unmark_Dots_Before_Small_Letters(text, held);
    if (UCase(Right(Direction, 1)) == U"S"sv) Replace_If_Held(text, held, U" all set ", U" ready ");
    if (Starts_With(text, U"- ")) {
        text = Mid(text, 3);
        held.Reset(text);
    }
    Apply_Replacement_Table(text, held);
    Mark_Dashes_Between_Digits(text, held);
    // These rewrites reach the sentences; made before the layout copy, they
    // reach the layout text too, so the layout finds every sentence.
    Replace_If_Held(text, held, U". )", U")");
    Replace_If_Held(text, held, U"^", U"-");
    Replace_If_Held(text, held, U"ym.", U"ym");
    TextBuffers[4] = text;

    if (Ends_With(Direction, U"S") || FiEn()) Hold_Initial_Dots(text, !Ends_With(Direction, U"S"));
    Protect_Dots(text);
    text += U"@@";
    Mark_Sentence_Ends(text);
    Replace_All(text, U"@@ @@", U"@@");
    Replace_All(text, U"@@@@", U"@@");
    Replace_All(text, U". ", U"@@");
    Mark_Over_Long_Sentences(text);
    TextBuffers[1] = std::move(text);
    const Text& marked = TextBuffers[1];

    // The pieces between the marks, empty ones included. The marks are found
    // once, for the count and for the split (kept from run to run, so a run
    // makes nothing on the heap once the list has grown).
    static thread_local std::vector<size_t> marks;
    marks.clear();
    for (size_t p = Find_Text(marked, U"@@"); p != Text::npos; p = Find_Text(marked, U"@@", p + 2))
        marks.push_back(p);
    LastSentenceIndex = static_cast<long>(marks.size());
    SourceSentences.ReDim(LastSentenceIndex);
    SourceSentenceStarts.ReDim(LastSentenceIndex);
    SentenceGoesOn.ReDim(LastSentenceIndex);
    long index = 0;
    size_t from = 0;
    auto take = [&](size_t end) {
        if (from < end && marked[from] == kGoesOn) {
            SentenceGoesOn[index] = 1;
            ++from;
        } else if (from < end && marked[from] == kAfterColonMark) {
            SentenceGoesOn[index] = kAfterColon;
            ++from;
        } else if (from >= 3 &&
                   (marked[from - 3] == U'?' || marked[from - 3] == U'!' || marked[from - 3] == U'.')) {
            Leave_Closing_Quotes(marked, from, end, SentenceGoesOn[index]);
        }
        SourceSentenceStarts[index] = static_cast<long>(from) + PieceStartInPane;
        SourceSentences[index++] = marked.substr(from, end - from);
    };
    for (const size_t p : marks) {
        take(p);
        from = p + 2;
    }
    take(marked.size());
    // A cut inside a sentence of too many words: the first sentence goes on
    // from the piece before, the last (before the empty one after the final
    // mark) goes on in the next.
    if (RunContinuesText && PieceStartsInsideSentence) SentenceGoesOn[0] = 1;
    if (PieceEndsInsideSentence) SentenceGoesOn[LastSentenceIndex] = 1;
    // The translations are filled in as the run finishes each sentence; the
    // layout takes a sentence that the run did not reach from its source.
    Translations = SafeArray<Text>(LastSentenceIndex);
    LayoutSentences = SafeArray<Text>(LastSentenceIndex);
}

}  // namespace quorva
