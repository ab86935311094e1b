// Word steps that the later blocks of the tier take over and over: joins
// into the previous slot, inflection of an entry's first word, declined
// forms of a neighbouring slot, slot exchanges and opened slots.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Join_Back(const Text& text) {
    Merge_Back(2, text);
}

void Inflect_First_Word(long mode, long k) {
    const EntryWords entry = Split_Entry(T(0));
    T(0) = entry.first;
    Get_Finnish_Endings(mode, T(0));
    T(0) = Entry_Form({T(0), entry.rest}, k);
}

Text Declined_Form(long n, long k) {
    Get_Finnish_Endings(1, T(n));
    return Form_Or_Word(T(n), k);
}

void Swap_Slots(long a, long b) {
    const Text held = T(a);
    T(a) = T(b);
    T(b) = held;
}

void Open_Slot_After() {
    const Text word = T(0);
    Split_Off(word);
}

void Verb_Form(long k) {
    long index = TargetIndex;
    Text ending;
    Make_Verb_Form_At(index, k, ending);
}

}  // namespace quorva
