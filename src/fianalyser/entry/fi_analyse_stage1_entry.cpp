// The entry of the Finnish word-form analyser: the repeat guard, the working
// word and its saved copy, the word exceptions around the rule blocks, and the
// hand-over to stage 2.
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Calls of stage 1 still running (an analysis that reaches a routine which
// analyses a word of its own), so that a call for the same word at the same
// slot cannot start the same analysis again inside itself.
struct ActiveCall {
    const Text* word;
    long target_index;
    const ActiveCall* outer;
};
const ActiveCall* ActiveCalls = nullptr;

bool Analysis_Already_Running() {
    for (const ActiveCall* call = ActiveCalls; call; call = call->outer)
        if (*call->word == LookupWord && call->target_index == TargetIndex) return true;
    return false;
}

// The repeat guard. During a translation, a second analysis of the same word
// at the same slot in one sentence answers at once that nothing was found
// (the driver resets the guard per sentence). Outside a translation (the
// dictionary window, a direct look-up) the guard only stops an analysis from
// re-entering itself, so a repeated look-up of the same word is analysed
// again. Compound splitting is never guarded.
bool Repeat_Guard_Holds() {
    if (CompoundMode) return false;
    bool same = LookupWord == LastAnalysedWord && TargetIndex == LastAnalysedPos;
    if (same && TranslationRunning > 0) return true;
    return Analysis_Already_Running();
}

// Two words that no rule should see.
bool First_Word_Exceptions() {
    if (LookupWord == U"ja"sv) {
        Emit(U"and");
        WordClass = 8;
        return true;
    }
    if (LookupWord == U"alettua"sv) {
        Emit(U"start");
        Tense = 1;
        PendingWord = U"when";
        WordClass = 3;
        return true;
    }
    return false;
}

void Run_Stage_1(Stage1Word& word) {
    if (First_Word_Exceptions()) return;
    if (Stage1_Extended_Word_Rules(word)) return;
    if (Stage1_Entry_Word_Rules(word)) return;

    // Compared as the hyphen rule left it: "-pelkäämään" comes here too.
    if (LookupWord == U"pelkäämään"sv) {
        Emit(U"fear");
        PendingWord = U"to";
        WordClass = 3;
        return;
    }
    LookupWord = word.SavedWord;
    if (LookupWord == U"degette"sv) return;
    if (Degree_Case_Form() || Ordinal_Case_Form() || Approximate_Tens()) return;

    if (Stage1_Street_Case_And_Passive_Rules(word)) return;
    if (Stage1_Partitive_Participle_And_Possessive_Rules(word)) return;
    if (Stage1_Genitive_Person_And_Clitic_Rules(word)) return;
    if (Stage1_Last_Rules(word)) return;
    Fi_Analyse_Stage_2();
}

}  // namespace

void Fi_Analyse_Stage_1() {
    LookupFound = 0;
    PrevPlural = PluralSubjectMark;
    if (Repeat_Guard_Holds()) return;
    LastAnalysedWord = LookupWord;
    LastAnalysedPos = TargetIndex;

    AnalysedWord = LookupWord;
    Stage1Word word;
    const Reused_Text_Lease saved_lease(word.SavedWord);
    word.SavedWord = LookupWord;
    // The negative verb's code; searched on the code grid only, so two
    // neighbouring codes ("77" "88") never make a "78".
    word.NegationSlot = Find_Code(U"78");
    // After a negation, sanota is analysed as sanotaan and tehdä as tehdään.
    if (Tail_In(2, U" ta tä da dä ") && word.NegationSlot > 0) Extend_Passive();

    Text entry_word;
    const Reused_Text_Lease entry_lease(entry_word);
    entry_word = AnalysedWord;
    ActiveCall call{&entry_word, TargetIndex, ActiveCalls};
    ActiveCalls = &call;
    Run_Stage_1(word);
    ActiveCalls = call.outer;
}

}  // namespace quorva
