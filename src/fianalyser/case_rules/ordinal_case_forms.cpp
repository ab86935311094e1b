// Ordinals in -s in the essive and translative (kuudentena, viidentenä,
// kymmenenneksi: sixth, fifth, tenth) and the illative of ordinals and of
// "tuhat" (kuudenteen, tuhanteen: to the sixth, to a thousand). Their stems
// in -nte- and -nne- stand for a base in -s (or -t), which no case rule of
// the nouns reaches.
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// A hit on a number word: an ordinal (sixth, first, second, third) or a
// count (thousand).
bool Number_Hit() {
    if (WordClass != 5 && WordClass != 9) return Accept(false);
    const Text& slot = T(0);
    const bool number = Ends_With(slot, U"th") || InList(slot, U" first second third thousand hundred ");
    return Accept(number);
}

}  // namespace

bool Ordinal_Case_Form() {
    if (Len(LookupWord) < 8) return false;
    if (Tail_In(5, U" ntena ntenä ") && Probe(5, U"s") && Number_Hit()) return true;
    if (Tail_In(6, U" nneksi ") && Probe(6, U"s") && Number_Hit()) return true;
    if (Tail_In(5, U" nteen ") && ((Probe(5, U"s") && Number_Hit()) || (Probe(5, U"t") && Number_Hit()))) {
        PendingWord = U"to";
        return true;
    }
    return false;
}

}  // namespace quorva
