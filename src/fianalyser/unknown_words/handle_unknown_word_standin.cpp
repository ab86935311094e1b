// Stand-in until compound splitting is built: the last resort copies an
// unknown word through. With a Finnish target the word is copied as written
// and listed for the user; with an English target a word shorter than 8
// letters is kept as a name (a final "-in" or "-n" read as a genitive), and a
// longer word stays not found for the driver's own fall-backs.
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

long CompoundTriedPos = 0;

void Handle_Unknown_Word() {
    if (Target_Letter() == U'S') {
        LookupFound = 1;
        Add_Target_Slot(SourceWord);
        WordClass = 2;
        // Listed once per run, in lower case, as the driver lists unknown words.
        Text lower = LCase(S(0));
        if (!Trim(lower).empty() && !InList(lower, UnknownWordsSeen, U'*')) {
            UnknownWordsSeen += lower + U"*";
            Form1.Combo1.AddItem(lower);
        }
        return;
    }
    LookupFound = 0;
    if (Len(LookupWord) < 8) {
        LookupFound = 1;
        Add_Target_Slot(LookupWord);
        WordClass = 2;
        if (Ends_With(T(0), U"in")) {
            T(0) = Left(T(0), Len(T(0)) - 2);
            GenitiveFlags[TargetIndex] = 1;
        } else if (Ends_With(T(0), U"n")) {
            T(0) = Left(T(0), Len(T(0)) - 1);
            GenitiveFlags[TargetIndex] = 1;
        }
        return;
    }
    if (InStr(LookupWord, U":") > 0 || SourceIndex == CompoundTriedPos) return;
    CompoundTriedPos = SourceIndex;
}

}  // namespace quorva
