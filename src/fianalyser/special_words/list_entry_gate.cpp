// The gate in front of the word lists asked about every word: see
// list_entry_gate.h.
#include "fianalyser/special_words/list_entry_gate.h"

namespace quorva {

ListEntryGate MaleNameGate;
ListEntryGate FemaleNameGate;

void ListEntryGate::Make(const ListText& list) {
    lengths_.fill(0);
    const TextView text = list;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == U' ') {
            ++at;
            continue;
        }
        size_t end = at + 1;
        while (end < text.size() && text[end] != U' ')
            ++end;
        const size_t length = end - at;
        lengths_[Key(text[at], length > 1 ? text[at + 1] : 0)] |= Length_Bit(length);
        at = end;
    }
    made_ = true;
    stamp_ = list.Stamp();
    size_ = list.size();
}

}  // namespace quorva
