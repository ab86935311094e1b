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

// What the gates read of a word. A text of several words ("in the house")
// is framed in a list only where its first word stands between two blanks of
// it, as one of the list's entries, so the first word is what the gates
// judge; the list's own search of such a text reads the whole list. A text
// that opens with a blank is left to the search.
inline ListEntryGate::Shape Given_Name_Shape(TextView word) {
    const size_t blank = Find_Char(word, U' ');
    if (blank == 0) return ListEntryGate::Shape{};
    return ListEntryGate::Shape_Of(blank == TextView::npos ? word : word.substr(0, blank));
}

// The subject's pronoun from a given name: "his" for a word of MaleNames,
// "her" for one of FemaleNames (which wins where a name is in both);
// `pronoun` is kept for a word in neither.
inline void Pronoun_Of_Given_Name(TextView word, Text& pronoun) {
    const ListEntryGate::Shape shape = Given_Name_Shape(word);
    if (MaleNameGate.May_Hold(MaleNames, shape) && In_Long_List(word, MaleNames)) pronoun = U"his";
    if (FemaleNameGate.May_Hold(FemaleNames, shape) && In_Long_List(word, FemaleNames)) pronoun = U"her";
}

}  // namespace quorva
