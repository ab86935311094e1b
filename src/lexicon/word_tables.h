// The word tables of the messages file and the lists built with them at
// start-up: inflection paradigms and their endings, verb forms, stem-change
// pairs, English irregular verbs, Finnish postpositions, English prepositional
// phrases and the given-name lists. Built once per run by Load_Word_Tables.
#pragma once

#include <cstdint>

#include "runtime/list_text.h"
#include "runtime/safe_array.h"
#include "runtime/text.h"

namespace quorva {

// A safe array of texts that counts its edits: every call that may write
// (ReDim, Clear, taking a writable element) moves the count, reading through
// a const array does not. The stem probes keep an index of each stem table
// and read it again only when the count has moved, so a table edited in
// place (the tests do that) is seen at the next probe. A writable element
// must be written at once, not kept and written after a later probe.
class EditCountedTexts {
  public:
    void ReDim(long upper) {
        ++edits_;
        items_.ReDim(upper);
    }
    void Clear() {
        ++edits_;
        items_.Clear();
    }
    long UBound() const { return items_.UBound(); }
    Text& operator[](long i) {
        ++edits_;
        return items_[i];
    }
    const Text& operator[](long i) const { return items_[i]; }
    // Moves on every edit; never 0.
    uint64_t Edits() const { return edits_; }

  private:
    SafeArray<Text> items_;
    uint64_t edits_ = 1;
};

// Element n (0..3000): "#form1#...#form9#", the paradigm of ParadigmEndings
// slot n; elements from 1951 belong to ParadigmEndings5 slot n - 1950.
extern SafeArray<Text> InflectionParadigms;
// Five-character slots: an ending of up to four letters, right-aligned, "/".
extern Text ParadigmEndings;
// Six-character slots: an ending of up to five letters, right-aligned, "/".
extern Text ParadigmEndings5;
// Element 2 (0..2): runs of "/" ending "#" form "#" ... six forms.
extern SafeArray<Text> VerbFormTables;
// Element k (0..10): pairs "/" form-ending "#" base-ending of probe mode k.
extern EditCountedTexts NounStemTables;
extern EditCountedTexts VerbStemTables;
// Entries "*" base "#" past "," past participle "%".
extern ListText IrregularVerbs;
// Where IrregularVerbs holds `form` as a simple past ("#" form ","), as a past
// participle ("," form "%") or `base` as a base form ("*" base "#"): the
// 1-based position of the mark before it, as InStr finds it; 0 when it does
// not.
long Irregular_Past_At(TextView form);
long Irregular_Participle_At(TextView form);
long Irregular_Base_At(TextView base);
// Word list: a blank before and after each Finnish postposition.
extern ListText Postpositions;
// "*" entry "*" entry ... "*": English prepositional phrases. Kept as lists
// with an index, so that a word's test is a probe, not a read of the list.
extern ListText PostpositionPhrases;
extern ListText PostpositionPhrases2;
// Word lists of given names, lower case.
extern ListText MaleNames;
extern ListText FemaleNames;
extern ListText EnglishMaleNames;
extern ListText EnglishFemaleNames;
// Byte position (from 1) of the first line of the synonym section; 0 when the
// messages file could not be opened.
extern long SynonymSectionPos;
// 1 once Load_Word_Tables has run.
extern int WordTablesLoaded;

// Reads the word-table section of "Quorva.mph" into the tables above, adds
// their fixed entries and builds the phrase and name lists. A missing or
// short file leaves the tables it would have filled empty; nothing is
// reported.
void Load_Word_Tables();

// The plain text of the next line of the open messages file; the rolling
// offset moves on by one step per stored character. Empty at the end of the
// file.
Text Read_Head_Line();

// The channel on which Load_Word_Tables and Load_Messages read the file.
inline constexpr int kMessagesChannel = 2;

}  // namespace quorva
