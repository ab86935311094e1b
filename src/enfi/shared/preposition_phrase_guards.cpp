// The guards of the preposition-phrase inflection, and the slot of the
// preposition that the word is to take the case of.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/preposition_phrase_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// A preposition that a closing step emptied is put back from the case of the
// noun after it, so that the next noun takes the same case.
void Restore_Emptied_Preposition(const PrepositionPhrase& phrase) {
    if (!CodesEnd(U"01") || !TargetWords[phrase.PrepSlot].empty()) return;
    const Text previous_case = Right(T(-2), 3);
    Text& preposition = TargetWords[phrase.PrepSlot];
    if (Word_Of(previous_case, U" sta stä ")) preposition = U"from";
    if (Word_Of(previous_case, U" lla llä ")) preposition = U"on";
    if (Word_Of(previous_case, U" lle ")) preposition = U"to";
    if (Word_Of(previous_case, U" ksi ")) preposition = U"for";
}

}  // namespace

bool Phrase_Guards_And_Preposition_Slot(PrepositionPhrase& phrase) {
    // The word handled last time is handed over again: leave it, unless the
    // preposition stands right before it.
    if (!CodesEnd(U"90") && T(0) == HitHeadword) return true;
    // An English superlative keeps its own form.
    if (Ends_With(SourceWord, U"est") && WordClass == 5) return true;
    HitHeadword = T(0);

    if (Contains(T(0), U" ") && S(-1) == U", ") T(0) = Replace(T(0), U" ", U", ");

    Get_Finnish_Endings(1, T(0));

    // Right after an auxiliary and the preposition the word takes the
    // genitive, as before a postposition. A preposition that has a case
    // ending of its own ("is in the house": "on talossa") goes on to take
    // that ending instead.
    if (CodesEnd(U"9590") && !InList(T(-2), CasePrepositions)) {
        Take_Form(T(0), 1);
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (!Contains(T(0), U" ") && Capital_First(S(0))) Capitalise_First(T(0));
    // A word moved on by another rule only becomes a noun here.
    if (WordClass == 27) {
        WordClass = 1;
        return true;
    }
    // After a preposition and a noun only nouns, names and numbers follow.
    if (CodesEnd(U"9001") && WordClass > 2 && Val(T(0)) == 0) return true;

    phrase.PrepSlot = Find_Code(U"90");
    if (CodesEnd(U"90")) phrase.PrepSlot = TargetIndex - 2;
    if (CodesEnd(U"9001")) phrase.PrepSlot = TargetIndex - 4;
    if (CodesEnd(U"9005")) phrase.PrepSlot = TargetIndex - 4;

    // "of" as the phrase's preposition takes the case of "from".
    if (TargetWords[phrase.PrepSlot] == U"of") TargetWords[phrase.PrepSlot] = U"from";
    Restore_Emptied_Preposition(phrase);
    return false;
}

}  // namespace quorva
