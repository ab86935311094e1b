// The chosen reading of a frequent form where the rules left it short: the
// finite verb read from its base, and the plural of a plural form.
#include "fianalyser/entry/chosen_form_reading.h"

#include "dictionary/lookup.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The English subject of a person form: "I", "you", "we"; empty for the
// third person. The conditional joins "would" as the analyser's conditional
// rules write it ("i would", "you would", "would").
Text Subject_Of(uint8_t form) {
    const uint8_t person = form & kVerbFormPerson;
    const bool plural = (form & kVerbFormPlural) != 0;
    const bool conditional = (form & kVerbFormConditional) != 0;
    TextView subject = person == 1   ? (plural        ? U"we"sv
                                        : conditional ? U"i"sv
                                                      : U"I"sv)
                       : person == 2 ? U"you"sv
                                     : U""sv;
    Text words(subject);
    if (conditional) words += subject.empty() ? U"would" : U" would";
    return words;
}

}  // namespace

bool Read_Chosen_Verb_Form(const FormReading& row) {
    const uint8_t person = row.verb_form & kVerbFormPerson;
    if (row.verb_base.empty() || person == 0 || person == kVerbFormPassive) return false;
    const Text word = LookupWord;
    LookupWord = Text(row.verb_base);
    // The verb group of the line, whatever the context would choose.
    VerbReadingsOnly = true;
    Look_Up_Word(0, U"");
    VerbReadingsOnly = false;
    LookupWord = word;
    if (LookupFound == 0) return false;
    if (WordClass != 3) {
        LookupFound = 0;
        TargetIndex -= 1;
        return false;
    }
    if (row.verb_form & kVerbFormPast) Tense = 1;
    if (person == 3 && (row.verb_form & kVerbFormPlural)) Plural = 1;
    const Text subject = Subject_Of(row.verb_form);
    if (!subject.empty()) PendingWord = subject;
    return true;
}

void Mark_Chosen_Plural(const FormReading& row) {
    if (!(row.flags & kFormReadingOtherPlural) || Headword != row.other_base || WordClass == 3 || Plural > 0)
        return;
    Plural = 1;
    // A nominative plural is made plural by the rules after the analysis as
    // every plural subject is; a plural in another case is made here.
    if (row.form.back() != U't') Make_Plural_Form();
}

void Mark_Chosen_Past(const FormReading& row, TextView chosen_base) {
    if (chosen_base.empty() || chosen_base != row.verb_base || WordClass != 3 || Tense != 0) return;
    if (!(row.verb_form & kVerbFormPast) || (row.verb_form & kVerbFormConditional)) return;
    // A line of a past form (tunsi: knew, menin: I went) is in the past
    // already.
    const FormReading* line = Find_Form_Reading(LCase(Headword));
    if (line && (line->verb_form & kVerbFormPast)) return;
    Tense = 1;
}

}  // namespace quorva
