// The layout of a translation run: every stored translation goes into the
// text in place of its source sentence, so that line breaks, paragraph gaps
// and the text between sentences stay where they were, and the result is
// written into the empty pane.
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
    TextBuffers[4] = Replace(Replace(TextBuffers[4], kEnDash, U"-"), kSoftHyphen, U"-");
    Text layout = Squeeze_Blanks(TextBuffers[4]);
    layout = Replace(layout, U"\na@@", U"\n@@");

    // Each sentence is sought from where the previous one was laid in, so a
    // short sentence cannot land inside an earlier translation or an earlier
    // occurrence of the same text.
    Text result;
    result.reserve(layout.size() + layout.size() / 2);
    size_t from = 0;
    for (long i = 0; i <= LastSentenceIndex; ++i) {
        Text sentence = Layout_Form(LayoutSentences[i]);
        if (sentence.empty()) continue;
        size_t p = layout.find(sentence, from);
        if (p == Text::npos) continue;
        result.append(layout, from, p - from);
        result += Laid_In_Translation(i);
        from = p + sentence.size();
    }
    result.append(layout, from, Text::npos);

    result = Replace(result, U"@@", U"");
    result = Replace(result, U"..", U".");
    result = Replace(result, U"..", U".");
    result = Replace(result, U".:", U":");
    long p = InStr(result, U"From the new");
    Char before = LCase_Char(Char_At(result, p - 1));
    if (p > 1 && before >= U'a' && before <= U'z') result = Replace(result, U"From the new", U"a");

    Form1.Text1[TargetBox].Text = result;
    Yield_To_Window();
    for (long box : {0L, 1L}) {
        Form1.Text1[box].SetFocus();
        Form1.Text1[box].SelStart = 0;
        Form1.Text1[box].SelLength = 0;
    }
}

}  // namespace quorva
