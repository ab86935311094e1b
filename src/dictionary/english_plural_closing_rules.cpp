// The last exceptions before the general plural endings: forms of "be" and
// "have", auxiliaries and modals, names, questions, irregular plurals and
// verbs whose subject is plural.
#include "dictionary/english_forms.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr RuleList kAuxiliariesAndModals =
    U" have has had be was been is are am can can't could couldn't would wouldn't should shouldn't will "
    U"won't must ";

// The first word of a phrase, or "" when the text has no blank: a view into
// the phrase, read before the phrase changes.
TextView First_Word_Of_Phrase(TextView w) {
    const size_t blank = w.find(U' ');
    return blank != TextView::npos ? w.substr(0, blank) : TextView();
}

// Forms of "be" and "have", auxiliaries, names and questions.
bool Closing_Auxiliaries_Names_And_Questions() {
    Text& W = T(0);
    if (W == U"was"sv || W == U"were"sv) return true;
    if (Starts_With(W, U"be ")) {
        Mid_Set(W, 1, 2, U"is");
        return true;
    }
    if (W == U"people"sv) return true;
    if (WordClass != 3) PluralSubject = 1;
    if (WordClass == 3 && TargetIndex > 2 && InList(T(-2), AuxiliaryWords)) return true;
    if (WordClass == 2 && Holds_Char(W, U' ')) WordClass = 1;
    if (WordClass == 2) return true;
    if (W == U"have to"sv) {
        W = U"has to";
        return true;
    }
    if (W == U"have"sv) {
        W = U"has";
        return true;
    }
    if (InList(W,
               U" have has had be was been is are am can can't could couldn't would wouldn't should "
               U"shouldn't will won't must may might "))
        return true;
    // A question word and a subject pronoun before the verb: the verb
    // agrees with the pronoun, not with this word.
    if (WordClass == 3 && TargetIndex > 3 && SourceWords[SourceCount] == U"?"sv &&
        InList(TargetWords[1], U" how what where when which ") &&
        InList(TargetWords[3], U" I you we they he she it "))
        return true;
    if (WordClass == 1 && TargetIndex > 2 && W == U"half"sv && T(-2) == U"and"sv) return true;
    return false;
}

// Irregular plurals and the third person of "go" and "do".
bool Closing_Irregular_Forms() {
    Text& W = T(0);
    static constexpr struct {
        TextView word;
        TextView form;
    } kIrregular[] = {
        {U"mouse"sv, U"mice"sv}, {U"louse"sv, U"lice"sv}, {U"go"sv, U"goes"sv}, {U"do"sv, U"does"sv}};
    for (const auto& pair : kIrregular) {
        if (Lower_Is(W, pair.word)) {
            W = pair.form;
            return true;
        }
    }
    if (Starts_With(W, U"do ")) {
        W = U"does" + Mid(W, 3);
        return true;
    }
    if (WordClass == 3 && Starts_With(W, U"go ")) {
        W = U"goes " + Mid(W, 4);
        return true;
    }
    if (Lower_Is(W, U"gas")) {
        W = U"gases";
        return true;
    }
    if (W == U"godchild"sv) {
        W = U"godchildren";
        return true;
    }
    if (Ends_With(W, U" child")) {
        W = Left(W, Len(W) - 5) + U"children";
        return true;
    }
    if (Lower_Is(W, U"child")) {
        W = U"children";
        return true;
    }
    if (Lower_Is(W, U"grandchild")) {
        W = U"grandchildren";
        return true;
    }
    if (Ends_With(W, U"ief")) {
        W = Left(W, Len(W) - 1) + U"ves";
        return true;
    }
    return false;
}

// Verbs after auxiliaries and subject pronouns, and words that take no
// ending at all.
bool Closing_Words_Without_Ending() {
    Text& W = T(0);
    if (WordClass == 3 && TargetIndex > 2) {
        if (InList(T(-2), kAuxiliariesAndModals)) return true;
        if (InList(First_Word_Of_Phrase(W), kAuxiliariesAndModals)) return true;
    }
    // A Finnish plural verb form: the subject is plural.
    if (WordClass == 3 && Ends_With(S(0), U"vat")) return true;
    if (WordClass == 3 && Ends_With(S(0), U"vät")) return true;
    if (WordClass == 3 && !Holds_Char(W, U' ') && InList(Right(S(0), 4), U" maan mään ")) return true;
    if (WordClass == 3 && InList(First_Word_Of_Phrase(W),
                                 U" might can must could would should can't will won't shouldn't wouldn't "
                                 U"has have be was been is are "))
        return true;
    if (TargetIndex > 2 && TagAt(TargetIndex) != U"va"sv && In_List_Lower(T(-2), U" i you we they "))
        return true;
    if (W == U"came"sv || W == U"finnish"sv) return true;
    if (W == U"met"sv) return true;
    if (Len(W) < 2 || Starts_With(W, U"\\") || Starts_With(W, U"was ") || Starts_With(W, U"were "))
        return true;
    if (CodeAt(TargetIndex) == U"02"sv) return true;
    if (InList(W, U" could would should will can shall must may ")) return true;
    if (WordClass == 3 && (Starts_With(W, U"to ") || Starts_With(W, U"has ") || Starts_With(W, U"have ")))
        return true;
    if (W == U"german"sv) return true;
    if (Len(W) >= 7 && Starts_With(W, U"would ")) return true;
    // A formatting control word of pasted rich text.
    if (Len(W) >= 5 && Ends_With(Trimmed(W), U"\\cf0")) return true;
    if (Starts_With(W, U"0")) return true;
    if (Val(W) > 0 && !Holds_Char(W, U' ')) return true;
    if (WordClass == 3 && PluralSubject > 0 && Plural == 0) return true;
    return false;
}

}  // namespace

bool Plural_Closing_Rules() {
    if (Closing_Auxiliaries_Names_And_Questions()) return true;
    if (Closing_Irregular_Forms()) return true;
    return Closing_Words_Without_Ending();
}

}  // namespace quorva
