// A Finnish word with a hyphen that the dictionary lacks in that form: the
// entry with its repeat guard, and the shared moves of the steps.
#include <algorithm>
#include <vector>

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

void Hyphenate_Name_Parts(TextView written, Text& slot) {
    auto capitalised = [](TextView word) {
        return !word.empty() && Is_Letter(word[0]) && UCase_Char(word[0]) == word[0] &&
               LCase_Char(word[0]) != word[0];
    };
    if (slot.find(U'-') != Text::npos) return;
    std::vector<Text> parts;
    for (size_t from = 0; from <= written.size();) {
        const size_t hyphen = std::min(written.find(U'-', from), written.size());
        parts.emplace_back(written.substr(from, hyphen - from));
        if (!capitalised(parts.back())) return;
        from = hyphen + 1;
    }
    if (parts.size() < 2) return;
    // Each word of the slot is its part as written, with a case ending or
    // a changed stem at most ("Korhosen": Korhonen): it opens with the
    // part's first three letters. A name that the dictionary translates
    // ("Natsi-Saksa": Nazi Germany) is no such part.
    size_t k = 0;
    for (size_t from = 0; from <= slot.size(); ++k) {
        const size_t blank = std::min(slot.find(U' ', from), slot.size());
        const Text word = slot.substr(from, blank - from);
        if (k >= parts.size() || !capitalised(word)) return;
        const size_t opening = std::min<size_t>(3, parts[k].size());
        if (LCase(Left(word, static_cast<long>(opening))) !=
            LCase(Left(parts[k], static_cast<long>(opening))))
            return;
        from = blank + 1;
    }
    if (k == parts.size()) std::replace(slot.begin(), slot.end(), U' ', U'-');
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

    const long slot = TargetIndex + 1;
    bool entered = false;
    if (!Hyphen_First_Rules(w) && !Hyphen_Number_Block(w, entered)) Hyphen_Word_Parts(w, entered);
    if (w.Direct && Found_Word() && TargetIndex == slot) Hyphenate_Name_Parts(S(0), TargetWords[slot]);
}

}  // namespace quorva
