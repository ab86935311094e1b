// A Finnish word with a hyphen that the dictionary lacks in that form: the
// entry with its repeat guard, and the shared moves of the steps.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/special_words.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

Text CompoundTriedWord;

Text HyphenWork::Written() const {
    return Direct ? S(0) : EntryWord;
}

bool Found_Word() {
    return LookupFound > 0;
}

void Append_Slot(TextView text) {
    TargetIndex += 1;
    TargetWords[TargetIndex] = Text(text);
}

void Place_Slot(TextView text, long word_class) {
    LookupFound = 1;
    Append_Slot(text);
    WordClass = word_class;
}

void Join_Back(TextView between) {
    TargetWords[TargetIndex - 1] = TargetWords[TargetIndex - 1] + Text(between) + TargetWords[TargetIndex];
    TargetIndex -= 1;
}

void Carry_Genitive() {
    GenitiveFlags[TargetIndex] = GenitiveFlags[TargetIndex + 1];
}

void Analyse_If_Missing() {
    if (LookupFound == 0) Fi_Analyse_Stage_1();
}

Text Lead_Word(TextView slot) {
    const long blank = InStr(slot, U" ");
    return blank > 0 ? Left(slot, blank - 1) : Text(slot);
}

Text Slot_Rest(TextView slot) {
    const long blank = InStr(slot, U" ");
    return blank > 0 ? Mid(slot, blank + 1) : Text();
}

bool Leads_With_Case_Preposition(TextView slot) {
    return Contains(slot, U" ") && Contains(CasePrepositions, U" " + Lead_Word(slot) + U" ");
}

Text Before(TextView text, long position, TextView fallback) {
    return position > 0 ? Left(text, position - 1) : Text(fallback);
}

Text After(TextView text, long position, TextView fallback) {
    return position > 0 ? Mid(text, position + 1) : Text(fallback);
}

void Translate_Finnish_Hyphen_Word() {
    Yield_To_Window();
    if (CompoundTriedPos == SourceIndex && CompoundTriedWord == LookupWord) return;

    // A fixed aircraft compound, translated on every call.
    if (LookupWord == U"f-16-hävittäjien"sv) {
        LookupFound = 1;
        Append_Slot(U"F-16 fighter plane");
        Plural = 1;
        GenitiveFlags[TargetIndex] = 1;
        WordClass = 1;
        return;
    }
    // A word the dictionary holds whole is complete, and the guard is not
    // stored for it.
    if (Probe(0)) return;

    CompoundTriedWord = LookupWord;
    CompoundTriedPos = SourceIndex;
    PendingWord.clear();

    HyphenWork w;
    w.EntryWord = LookupWord;
    w.SavedWord = LookupWord;
    w.Direct = LCase(S(0)) == LookupWord;

    if (Hyphen_First_Rules(w)) return;
    bool entered = false;
    if (Hyphen_Number_Block(w, entered)) return;
    Hyphen_Word_Parts(w, entered);
}

}  // namespace quorva
