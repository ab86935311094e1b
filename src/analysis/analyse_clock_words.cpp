// "is being", clock times after the Finnish "kello", and the Finnish pronoun
// "ne".
#include "analysis/analyse_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "kello 9" is "at 09:00", "kello 11:een" is "to 11:00"; a following "aikaan"
// ("around") is dropped with them.
void Translate_Kello_Time() {
    PendingWord = U"at";
    SourceIndex += 2;
    if (Ends_With(S(0), U":n")) {
        S(0) = Replace(S(0), U":n", U"");
        PendingWord = U"at";
    }
    if (Ends_With(S(0), U":een")) {
        S(0) = Replace(S(0), U":een", U"");
        PendingWord = U"to";
    }
    LookupWord = LCase(S(0));
    if (Len(LookupWord) == 1)
        LookupWord = U"0" + LookupWord + U":00";
    else if (Len(LookupWord) == 2)
        LookupWord += U":00";
    if (S(2) == U"aikaan"sv) S(2).clear();
    Emit(PendingWord + U" " + LookupWord, 8);
}

}  // namespace

AnalyseFlow Clock_Words_And_Pronoun_Ne(AnalyseContext&) {
    // "is being": the auxiliary takes the place of "being".
    if (InList(LookupWord, U" is are ") && S(2) == U"being"sv) {
        SourceIndex += 2;
        S(0) = S(-2);
        LookupWord = LCase(S(0));
    }

    // "kello" before an ablative ("kello kuudelta") is left to the next word.
    if (LookupWord == U"kello"sv && Ends_With(S(2), U"ltä")) {
        SourceIndex += 2;
        LookupWord = LCase(S(0));
    }
    if (LookupWord == U"kello"sv && Is_Digit(Char_At(S(2), 1))) {
        Translate_Kello_Time();
        return AnalyseFlow::End;
    }

    if (LookupWord == U"ne"sv && TargetIndex == 0) {
        Emit(U"they", 29);
        return AnalyseFlow::End;
    }
    if (LookupWord == U"ne"sv && PrevWordClass == 3) {
        Emit(U"them", 8);
        return AnalyseFlow::End;
    }
    if (S(0) == U"ne"sv) {
        S(0) = U"he";
        LookupWord = U"he";
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
