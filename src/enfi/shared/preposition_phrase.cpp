// The frame of the preposition-phrase inflection: its blocks in order, and
// the helpers they share.
#include "enfi/shared/preposition_phrase.h"

#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// A block that returns true ends the pass. Phrase_Illative_After_Genitive must run before
// Phrase_Fit_Case_Ending, which restores the SavedCut it stores.
void Inflect_Preposition_Phrase() {
    Yield_To_Window();
    PrepositionPhrase phrase;
    if (Phrase_Names_And_Fixed_Words()) return;
    if (Phrase_Guards_And_Preposition_Slot(phrase)) return;
    if (Phrase_Numbers_And_Agreeing_Adjectives(phrase)) return;
    if (Phrase_Illative_After_Genitive(phrase)) return;
    Phrase_Fit_Case_Ending(phrase);
    if (Phrase_Ainen_Words(phrase)) return;
    if (Phrase_Number_Words_And_Conjunctions(phrase)) return;
    Phrase_Illatives_And_Closing(phrase);
}

// Also true for an empty word or a leading digit, which has no case; so is Lower_First.
bool Capital_First(const Text& word) {
    const Text first = Left(word, 1);
    return first == UCase(first);
}

bool Lower_First(const Text& word) {
    const Text first = Left(word, 1);
    return first == LCase(first);
}

void Capitalise_First(Text& word) {
    word = UCase(Left(word, 1)) + Mid(word, 2);
}

// Letter case counts, and the list needs a blank at both ends for its outer words to match.
bool Word_Of(const Text& word, TextView list) {
    return InStr(list, U" " + word + U" ") > 0;
}

long Stem_Slot() {
    return 5 + Plural;
}

long Illative_Slot() {
    return 8 + Plural;
}

// The result of Finnish_Form is dropped, so a caller with a fallback tests the slot first.
void Take_Form(Text& word, long slot) {
    Finnish_Form(word, slot, word);
}

// Joins before TargetIndex moves, since T() counts from it; the slot left behind keeps its text.
void Join_Into_Previous() {
    T(-2) = T(-2) + U" " + T(0);
    TargetIndex -= 2;
}

bool Phrase_Ends_Here() {
    return S(1) != U" ";
}

bool No_Further_Word() {
    return SourceIndex + 2 >= SourceCount;
}

// Clears the text only; the slot stays, so later indexes still hold.
void Empty_Preposition(const PrepositionPhrase& phrase) {
    TargetWords[phrase.PrepSlot].clear();
}

}  // namespace quorva
