// The layout of a translation run: every stored translation goes into the
// text in place of its source sentence, so that line breaks, paragraph gaps
// and the text between sentences stay where they were, and the result is
// written into the empty pane.
#include <utility>
#include <vector>

#include "driver/translate.h"
#include "fien/stage13/stage13_state.h"
#include "runtime/yield.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

namespace {

const Text kSoftHyphen = U"\u00AD";
const Text kEnDash = U"\u2013";

// Folds every run of blanks to one blank.
Text Squeeze_Blanks(TextView s) {
    Text out;
    out.reserve(s.size());
    for (Char c : s) {
        if (c == U' ' && !out.empty() && out.back() == U' ') continue;
        out += c;
    }
    return out;
}

void Squeeze_Blanks_In_Place(Text& s) {
    size_t write = 0;
    for (size_t read = 0; read < s.size(); ++read) {
        if (s[read] == U' ' && write > 0 && s[write - 1] == U' ') continue;
        s[write++] = s[read];
    }
    s.resize(write);
}

// A sentence in the form in which the layout text holds it.
Text Layout_Form(TextView sentence) {
    Text s = Replace(Replace(Trim(sentence), kSoftHyphen, U"-"), kEnDash, U"-");
    return Squeeze_Blanks(s);
}

bool Has_Word_Character(TextView s) {
    for (Char c : s)
        if (Is_Letter(c) || Is_Digit(c)) return true;
    return false;
}

// The translation of sentence i as it goes into the text; a sentence that the
// run did not reach keeps its source text.
Text Laid_In_Translation(long i) {
    Text translation = Translations[i];
    if (translation == LayoutSentences[i]) return Layout_Form(translation);
    // A translation that came out empty (nothing but marks) never swallows
    // its sentence: the source text stays, with the line breaks the
    // translation carried.
    if (!Has_Word_Character(translation) && Has_Word_Character(LayoutSentences[i])) {
        Text breaks;
        for (Char c : translation)
            if (c == U'\r' || c == U'\n') breaks += c;
        return Layout_Form(LayoutSentences[i]) + breaks;
    }
    // A one-word translation loses its final dot.
    if (InStr(translation, U" ") == 0 && Ends_With(translation, U"."))
        translation = Replace(translation, U".", U"");
    return translation;
}

}  // namespace

void Show_Translation() {
    NumberSourcePos = 0;
    if (Form1.Text1[0].Text.empty()) {
        TargetBox = 0;
        SourceBox = 1;
    }
    if (Form1.Text1[1].Text.empty()) {
        TargetBox = 1;
        SourceBox = 0;
    }
    // The layout text is rewritten in place: it is the longest text of the
    // run and nothing reads it after the layout.
    Text& layout = TextBuffers[4];
    for (Char& c : layout) {
        if (c == kEnDash[0] || c == kSoftHyphen[0]) c = U'-';
    }
    Squeeze_Blanks_In_Place(layout);
    Replace_In_Place(layout, U"\na@@", U"\n@@");

    // Each sentence is sought from where the previous one was laid in, so a
    // short sentence cannot land inside an earlier translation or an earlier
    // occurrence of the same text. The places are found first, so that the
    // result is made at its final length.
    struct Laid {
        long sentence;
        size_t at, length;
        Text translation;
    };
    std::vector<Laid> laid;
    size_t from = 0;
    size_t length = layout.size();
    for (long i = 0; i <= LastSentenceIndex; ++i) {
        Text sentence = Layout_Form(LayoutSentences[i]);
        if (sentence.empty()) continue;
        size_t p = layout.find(sentence, from);
        if (p == Text::npos) continue;
        Text translation = Laid_In_Translation(i);
        length = length - sentence.size() + translation.size();
        laid.push_back({i, p, sentence.size(), std::move(translation)});
        from = p + sentence.size();
    }
    Text result;
    result.reserve(length);
    from = 0;
    for (Laid& piece : laid) {
        result.append(layout, from, piece.at - from);
        result += piece.translation;
        Text().swap(piece.translation);
        from = piece.at + piece.length;
    }
    result.append(layout, from, Text::npos);
    std::vector<Laid>().swap(laid);

    Replace_In_Place(result, U"@@", U"");
    Replace_In_Place(result, U"..", U".");
    Replace_In_Place(result, U"..", U".");
    Replace_In_Place(result, U".:", U":");
    long p = InStr(result, U"From the new");
    Char before = LCase_Char(Char_At(result, p - 1));
    if (p > 1 && before >= U'a' && before <= U'z') result = Replace(result, U"From the new", U"a");

    Form1.Text1[TargetBox].Text = std::move(result);
    Yield_To_Window();
    for (long box : {0L, 1L}) {
        Form1.Text1[box].SetFocus();
        Form1.Text1[box].SelStart = 0;
        Form1.Text1[box].SelLength = 0;
    }
}

}  // namespace quorva
