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
    long blank = InStr(W, U" ");
    if (WordClass == 3 && blank > 0) {
        PluralTailText = U" " + Mid(W, blank + 1);
        W = Left(W, blank - 1);
    }

    Text last = Right(W, 1);
    Text before_last = Mid(W, Len(W) - 1, 1);
    Text last_two = Right(W, 2);

    if (last_two == U"ch"sv || last_two == U"sh"sv || last_two == U"ss"sv || last_two == U"us"sv ||
        last == U"x"sv || last == U"s"sv) {
        W = W + U"es" + PluralTailText;
        return;
    }
    if (last == U"y"sv && InStr(U"aeiou", before_last) == 0) {
        W = Left(W, Len(W) - 1) + U"ies" + PluralTailText;
        return;
    }

    long cut = 0;
    Text ending;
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
        W = Left(W, Len(W) - cut) + ending + PluralTailText;
    else
        W = W + U"s" + PluralTailText;
    Yield_To_Window();
}

}  // namespace quorva
