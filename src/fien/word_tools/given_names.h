// Whether a word is one of the given names, as the rules ask of nearly every
// word although few are names. Each list has its gate in front of it (the
// lengths its entries have for their first two letters), which turns most
// words away before the list's own search; the gate never refuses a word the
// list holds (see list_entry_gate.h).
#pragma once

#include "fianalyser/special_words/list_entry_gate.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// InList(word, MaleNames).
inline bool In_Male_Names(TextView word) {
    return MaleNameGate.May_Hold(MaleNames, ListEntryGate::Shape_Of(word)) && In_Long_List(word, MaleNames);
}
// InList(word, FemaleNames).
inline bool In_Female_Names(TextView word) {
    return FemaleNameGate.May_Hold(FemaleNames, ListEntryGate::Shape_Of(word)) &&
           In_Long_List(word, FemaleNames);
}

}  // namespace quorva
