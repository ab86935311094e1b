// The unknown-word handler: its entry, the English-to-Finnish copy, the
// short-word path, the guards, the whole-word lookup and the order of the
// Finnish phases.
#include "fianalyser/unknown_words/handle_unknown_word.h"

#include "fianalyser/special_words/nominative_names.h"
#include "fianalyser/unknown_words/part_analysis_memo.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

long CompoundTriedPos = 0;

namespace {

// A word of fewer than 8 letters goes through as a name in lower case; a
// final "-in" or "-n" is read as a genitive ending (but a word is never cut
// to nothing, nor a name whose shape says it ends in "n" itself: Clinton,
// Erdogan). It is not listed. A word written with a capital is a name and
// goes through as written (O'Brien), and as the subject of its clause it
// keeps its "-n" (Exxon on yhtiö).
void Write_Short_Word() {
    const Text& token = S(0);
    const bool capital = !token.empty() && Is_Upper(token[0]) && LCase(token) == LookupWord;
    Write_Slot(capital ? token : LookupWord);
    WordClass = 2;
    if (capital && Name_In_Nominative_Place()) return;
    Text& slot = T(0);
    long cut = Ends_With(slot, U"in")                                       ? 2
               : Ends_With(slot, U"n") && !Nominative_Name_In_N(LookupWord) ? 1
                                                                            : 0;
    if (cut > 0 && Len(slot) > cut) {
        slot = Left(slot, Len(slot) - cut);
        GenitiveFlags[TargetIndex] = 1;
    }
}

// The longest word that the passes split. Each pass cuts the word at every
// place and looks its parts up whole, so its cost grows with the square of
// the length; no Finnish compound comes near this length, and a longer run
// of letters (a pasted code, a line without blanks) is copied through as
// it stands, so that the cost of a word stays linear in its length.
constexpr long kLongestSplitWord = 64;

constexpr Phase (*kPhases[])(UnknownWordWork&) = {
    Derivative_Rules,
    First_Split_Pass,
    Guards_And_Lainen_Family,
    Street_Names_And_Genitive_Splits,
    Rules_By_Ending,
    Names_Case_Endings_And_Tripled_Letters,
    General_Pass_Setup,
    Prefix_Split_Pass,
    Prefix_Route,
    Part_By_Part_Split,
    Unsplit_Word_Last_Resort,
};

void Handle_Finnish_Word() {
    LookupFound = 0;
    if (Foreign_Name_With_Case_Ending(S(0))) return;
    if (Len(LookupWord) < 8) {
        Write_Short_Word();
        return;
    }
    if (Contains(LookupWord, U":")) return;
    if (CompoundTriedPos == SourceIndex) return;
    CompoundTriedPos = SourceIndex;

    UnknownWordWork w;
    w.Token = S(0);
    Lower_Into(LookupWord, w.Token);
    w.WholeWord = LookupWord;
    if (Probe_Part(0)) return;

    // A capitalised word after the head of the sentence that the dictionary
    // does not hold and that has the shape of a name ending in "n" (Helminen,
    // Hakkarainen, Davidson, Washington) is kept as written, not split into
    // common words and endings. A word in "-ksen" is the genitive of a word
    // in "-s", often a compound (Tilastokeskuksen), and goes on to the passes.
    if (SourceIndex > 1 && Is_Capitalised(w.Token) && Nominative_Name_In_N(w.WholeWord) &&
        !Ends_With(w.WholeWord, U"ksen") && !Contains(w.WholeWord, U"-")) {
        Write_Slot(w.Token);
        WordClass = 2;
        return;
    }

    if (Place_Name_Compound(w)) return;

    CompoundMode = true;
    Forget_Part_Analyses();
    w.BaseTargetIndex = TargetIndex;
    w.BasePlural = Plural;
    w.BaseTense = Tense;
    if (Len(w.WholeWord) > kLongestSplitWord) {
        Unsplit_Word_Last_Resort(w);
        S(0) = w.Token;
        return;
    }
    for (auto phase : kPhases) {
        Phase result = phase(w);
        if (result == Phase::Done) break;
        if (result == Phase::Stop) {
            LookupFound = 0;
            break;
        }
    }
    // The token leaves as the handler read it: an analysis of a part may
    // have rewritten the slot.
    S(0) = w.Token;
}

}  // namespace

void Handle_Unknown_Word() {
    Yield_To_Window();
    // English to Finnish: the word goes through as written and is listed.
    if (Target_Letter() == U'S') {
        Copy_And_List(SourceWord, S(0));
        return;
    }
    Handle_Finnish_Word();
}

}  // namespace quorva
