// The general English s-endings of a noun's plural and a verb's third person
// singular. A verb phrase takes the ending on its first word only.
#include "dictionary/english_forms.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

Text PluralTailText;

void Plural_Ending_Rules() {
    Text& W = T(0);
    PluralTailText.clear();
    // A verb phrase keeps its words after the first behind the ending.
    const size_t blank = W.find(U' ');
    if (WordClass == 3 && blank != Text::npos) {
        PluralTailText.assign(1, U' ');
        PluralTailText.append(W, blank + 1, Text::npos);
        W.resize(blank);
    }

    // The ending is written onto the word in its own buffer, then the tail.
    const auto finish = [&W](size_t cut, TextView ending) {
        W.resize(W.size() - cut);
        W += ending;
        W += PluralTailText;
    };
    if (Ends_With(W, U"ch") || Ends_With(W, U"sh") || Ends_With(W, U"ss") || Ends_With(W, U"us") ||
        Ends_With(W, U"x") || Ends_With(W, U"s")) {
        finish(0, U"es");
        return;
    }
    if (Ends_With(W, U"y") && InStr(U"aeiou", Mid(W, Len(W) - 1, 1)) == 0) {
        finish(1, U"ies");
        return;
    }

    size_t cut = 0;
    TextView ending;
    // -man makes -men (policeman), but not in words where "man" is no
    // compound part of its own (humans, Germans, Romans).
    if (Ends_With(W, U"man") && !Ends_With(W, U"human") && !Ends_With(W, U"german") &&
        !Ends_With(W, U"German") && !Ends_With(W, U"roman") && !Ends_With(W, U"Roman") &&
        !Ends_With(W, U"shaman") && !Ends_With(W, U"talisman")) {
        cut = 2;
        ending = U"en";
    }
    if (Ends_With(W, U"lf")) {
        cut = 1;
        ending = U"ves";
    }
    if (Ends_With(W, U"ife")) {
        cut = 2;
        ending = U"ves";
    }
    if (Ends_With(W, U"foot")) {
        cut = 3;
        ending = U"eet";
    }
    if (cut > 0)
        finish(cut, ending);
    else
        finish(0, U"s");
    Yield_To_Window();
}

}  // namespace quorva
