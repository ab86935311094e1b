// The layout of a translation run: every stored translation goes into the
// text in place of its source sentence, so that line breaks, paragraph gaps
// and the text between sentences stay where they were, and the result is
// written into the empty pane.
#include <algorithm>
#include <cstring>
#include <utility>

#include "driver/sentence_text_marks.h"
#include "driver/translate.h"
#include "fien/stage13/stage13_state.h"
#include "runtime/fast_find.h"
#include "runtime/yield.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// Characters, not texts: the loops below compare every character of the
// text with them, and a character is not read again from memory that the
// loop writes.
constexpr Char kSoftHyphen = U'\u00AD';
constexpr Char kEnDash = U'\u2013';

#ifdef __SSE2__
// Whether the four characters at `at` go into the layout as they stand: none
// is a soft hyphen, an en dash, an initial's dot or a blank after a blank
// (the character before `at` is read too).
bool Copies_Four_As_They_Are(const Char* at) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - 1));
    const __m128i blank = _mm_set1_epi32(U' ');
    const __m128i marks = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi32(here, _mm_set1_epi32(static_cast<int>(kSoftHyphen))),
                     _mm_cmpeq_epi32(here, _mm_set1_epi32(static_cast<int>(kEnDash)))),
        _mm_or_si128(_mm_cmpeq_epi32(here, _mm_set1_epi32(static_cast<int>(kInitialDot))),
                     _mm_and_si128(_mm_cmpeq_epi32(here, blank), _mm_cmpeq_epi32(before, blank))));
    return _mm_movemask_epi8(marks) == 0;
}
#endif

// En dashes and soft hyphens become hyphens and runs of blanks are folded, in
// one pass over the text (a hyphen is no blank, so the order of the steps
// does not matter).
void Hyphens_And_Squeezed_Blanks_In_Place(Text& s) {
    size_t write = 0;
    const size_t n = s.size();
    for (size_t read = 0; read < n; ++read) {
#ifdef __SSE2__
        // Four characters a step where none is rewritten or left out. The
        // character before `read` may have been written over: the first of
        // the four is asked against the last one written as well.
        if (read > 0 && read + 4 <= n && !(s[read] == U' ' && s[write - 1] == U' ') &&
            Copies_Four_As_They_Are(s.data() + read)) {
            std::memmove(s.data() + write, s.data() + read, 4 * sizeof(Char));
            write += 4;
            read += 3;
            continue;
        }
#endif
        Char c = s[read];
        if (c == kEnDash || c == kSoftHyphen) c = U'-';
        if (c == U' ' && write > 0 && s[write - 1] == U' ') continue;
        s[write++] = c;
    }
    s.resize(write);
}

// A sentence in the form in which the layout text holds it: trimmed, soft
// hyphens and en dashes written as hyphens, runs of blanks folded, in one
// pass (a hyphen is no blank, so the order of the steps does not matter).
// The result is written into room made for the whole trimmed sentence and
// cut to what was written.
Text Layout_Form(TextView sentence) {
    size_t end = sentence.size();
    while (end > 0 && sentence[end - 1] == U' ')
        --end;
    size_t first = 0;
    while (first < end && sentence[first] == U' ')
        ++first;
    Text out(end - first, U' ');
    Char* write = out.data();
    Char last = U'\0';
    for (size_t i = first; i < end; ++i) {
#ifdef __SSE2__
        // Four characters a step where none is rewritten or left out: the
        // character before a blank is a blank exactly when the last one
        // written is.
        if (i > first && i + 4 <= end && Copies_Four_As_They_Are(sentence.data() + i)) {
            do {
                std::copy_n(sentence.data() + i, 4, write);
                write += 4;
                i += 4;
            } while (i + 4 <= end && Copies_Four_As_They_Are(sentence.data() + i));
            last = write[-1];
            if (i >= end) break;
        }
#endif
        Char c = sentence[i];
        if (c == kSoftHyphen || c == kEnDash) c = U'-';
        if (c == kInitialDot) c = U'.';
        if (c == U' ' && last == U' ') continue;
        *write++ = c;
        last = c;
    }
    out.resize(static_cast<size_t>(write - out.data()));
    return out;
}

// The translation of sentence i as it goes into the text; a sentence that the
// run did not reach keeps its source text. `split_form` is the sentence as
// the split left it.
Text Laid_In_Translation(long i, bool translated, const Text& split_form) {
    Text translation = translated ? std::move(Translations[i]) : split_form;
    if (translation == split_form) return Layout_Form(translation);
    // A translation that came out empty (nothing but marks) never swallows
    // its sentence: the source text stays, with the line breaks the
    // translation carried.
    if (!Has_Word_Character(translation) && Has_Word_Character(split_form)) {
        Text breaks;
        for (Char c : translation)
            if (c == U'\r' || c == U'\n') breaks += c;
        return Layout_Form(split_form) + breaks;
    }
    // A one-word translation loses the final dot that the run put after a
    // word given alone ("talo"); a sentence of one word that the source
    // ends with a dot keeps it ("Yes." is "Kyllä.").
    if (InStr(translation, U" ") == 0 && Ends_With(translation, U".") && !Ends_With(Trim(split_form), U"."))
        translation = Replace(translation, U".", U"");
    return translation;
}

// The layout of the current run. Each sentence is sought in the layout text
// from where the previous one was laid in, so a short sentence cannot land
// inside an earlier translation or an earlier occurrence of the same text;
// the text before it and its translation are appended to the result. The run
// lays every sentence as soon as it is translated and lets go of its source,
// layout form and translation, so that a long text is not held many times
// over; the layout at the end lays the sentences the run did not reach.
struct LayoutRun {
    bool begun = false;
    long next_sentence = 0;  // the first sentence not laid yet
    long kept_up_to = -1;    // the last sentence whose split form was kept
    size_t from = 0;         // where the layout text is not yet in the result
    Text result;
};
LayoutRun g_layout;

void Release(Text& s) {
    Text().swap(s);
}

void Begin_Layout() {
    Text& layout = TextBuffers[4];
    Hyphens_And_Squeezed_Blanks_In_Place(layout);
    Replace_In_Place(layout, U"\na@@", U"\n@@");
    g_layout = LayoutRun{};
    g_layout.begun = true;
    g_layout.result.reserve(layout.size() + layout.size() / 8);
}

// The sentence as the split left it: the kept copy once the preparation may
// have changed the source sentence, the source sentence before.
const Text& Split_Form(long i) {
    return i <= g_layout.kept_up_to ? LayoutSentences[i] : SourceSentences[i];
}

void Lay_Sentences(long last, bool translated) {
    const Text& layout = TextBuffers[4];
    for (long i = g_layout.next_sentence; i <= last; ++i) {
        const Text& split_form = Split_Form(i);
        Text sentence = Layout_Form(split_form);
        if (!sentence.empty()) {
            size_t p = Find_Text(layout, sentence, g_layout.from);
            if (p != Text::npos) {
                g_layout.result.append(layout, g_layout.from, p - g_layout.from);
                g_layout.result += Laid_In_Translation(i, translated, split_form);
                g_layout.from = p + sentence.size();
            }
        }
        if (translated) ++SentencesTranslated;
        Release(LayoutSentences[i]);
        Release(Translations[i]);
        Release(SourceSentences[i]);
    }
    g_layout.next_sentence = std::max(g_layout.next_sentence, last + 1);
}

bool Is_Day_Month_Date_Of_Run(TextView date) {
    for (const Text& d : DayMonthDatesOfRun)
        if (TextView(d) == date) return true;
    return false;
}

// The sentence splitter saw the dots of a date before digits as clock-time
// colons ("15.4.2014" became "15:4:2014"). A time never has a third part of
// four digits: a day, a month and a year so joined are a date again, and so
// are a day and a month of one digit that the source wrote as a date.
void Restore_Dates(Text& text) {
    auto digits = [&](size_t from) {
        size_t n = 0;
        while (from + n < text.size() && Is_Digit(text[from + n]))
            ++n;
        return n;
    };
    for (size_t p = Find_Char(text, U':'); p != Text::npos; p = Find_Char(text, U':', p + 1)) {
        size_t day = 0;
        while (day < p && Is_Digit(text[p - day - 1]))
            ++day;
        if (day < 1 || day > 2 || (p - day > 0 && Is_Letter(text[p - day - 1]))) continue;
        const size_t month = digits(p + 1);
        // A day and a month of one digit, with no year (12.8., 21.8. asti):
        // a time has two digits after its colon. The date's closing dot
        // comes back.
        if (month == 1 && text[p + 1] != U'0' && (p + 2 >= text.size() || !Is_Letter(text[p + 2])) &&
            (day == 1 || text[p - 2] <= U'3') && (p + 2 >= text.size() || text[p + 2] != U':') &&
            Is_Day_Month_Date_Of_Run(TextView(text).substr(p - day, day + 2))) {
            text[p] = U'.';
            if (p + 2 >= text.size() || text[p + 2] != U'.') text.insert(p + 2, 1, U'.');
            p += 2;
            continue;
        }
        if (month < 1 || month > 2 || p + 1 + month >= text.size() || text[p + 1 + month] != U':') continue;
        const size_t year_at = p + 2 + month;
        const size_t year = digits(year_at);
        if (year != 4 || (year_at + 4 < text.size() && Is_Letter(text[year_at + 4]))) continue;
        text[p] = U'.';
        text[p + 1 + month] = U'.';
        p = year_at + 4;
    }
}

}  // namespace

long SentencesTranslated = 0;
bool TranslationStopped = false;

void Start_Layout() {
    Begin_Layout();
}

void Keep_Split_Form(long i) {
    if (!g_layout.begun) Begin_Layout();
    if (i < g_layout.next_sentence || i > LastSentenceIndex) return;
    for (long k = std::max(g_layout.kept_up_to + 1, g_layout.next_sentence); k <= i; ++k)
        LayoutSentences[k] = SourceSentences[k];
    g_layout.kept_up_to = std::max(g_layout.kept_up_to, i);
}

void Lay_In_Translated_Sentences(long last) {
    if (!g_layout.begun) Begin_Layout();
    Lay_Sentences(std::min(last, LastSentenceIndex), true);
}

Text Lay_Out_Translation() {
    NumberSourcePos = 0;
    if (Form1.Text1[0].Text.empty()) {
        TargetBox = 0;
        SourceBox = 1;
    }
    if (Form1.Text1[1].Text.empty()) {
        TargetBox = 1;
        SourceBox = 0;
    }
    if (!g_layout.begun) Begin_Layout();
    Text result;
    if (InterruptRequest > 0) {
        // A stopped run shows only what it translated: the source text of the
        // sentences it did not reach would read as translation.
        for (long i = g_layout.next_sentence; i <= LastSentenceIndex; ++i)
            if (Has_Word_Character(Split_Form(i))) TranslationStopped = true;
        for (long i = g_layout.next_sentence; i <= LastSentenceIndex; ++i) {
            Release(LayoutSentences[i]);
            Release(Translations[i]);
            Release(SourceSentences[i]);
        }
        result = std::move(g_layout.result);
    } else {
        // The sentences still to lay are those the run did not reach.
        Lay_Sentences(LastSentenceIndex, false);
        result = std::move(g_layout.result);
        result.append(TextBuffers[4], g_layout.from, Text::npos);
    }
    g_layout = LayoutRun{};
    // Nothing reads the layout text after the layout.
    Release(TextBuffers[4]);

    Replace_In_Place(result, U"@@", U"");
    // The mark stands only where the text had a colon before a blank: the
    // wide search finds the first one, and the text before it is not read
    // a character at a time.
    if (const size_t first_mark = Find_Char(result, kAfterColonMark); first_mark != Text::npos)
        result.erase(
            std::remove(result.begin() + static_cast<long>(first_mark), result.end(), kAfterColonMark),
            result.end());
    Release_Held_Dashes(result);
    Replace_In_Place(result, U"..", U".");
    Replace_In_Place(result, U"..", U".");
    Replace_In_Place(result, U".:", U":");
    Restore_Dates(result);
    long p = InStr(result, U"From the new");
    Char before = LCase_Char(Char_At(result, p - 1));
    if (p > 1 && before >= U'a' && before <= U'z') result = Replace(result, U"From the new", U"a");
    return result;
}

void Show_In_Target_Pane(Text&& translation) {
    Form1.Text1[TargetBox].Text = std::move(translation);
    Yield_To_Window();
    for (long box : {0L, 1L}) {
        Form1.Text1[box].SetFocus();
        Form1.Text1[box].SelStart = 0;
        Form1.Text1[box].SelLength = 0;
    }
}

void Show_Translation() {
    Show_In_Target_Pane(Lay_Out_Translation());
}

}  // namespace quorva
