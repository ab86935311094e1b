// The entry of the Finnish word-form analyser: the repeat guard, the working
// word and its saved copy, the word exceptions around the rule blocks, and the
// hand-over to stage 2.
#include "dictionary/finnish_form_readings.h"
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/chosen_form_reading.h"
#include "fianalyser/entry/fi_analyse_stage1_rules.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "fianalyser/entry/governed_third_infinitive.h"
#include "fianalyser/entry/verb_over_possessive.h"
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

void Run_Stage_1_Rules(Stage1Word& word) {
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

// One run of the rules on the word as it stands in LookupWord.
void Run_Stage_1() {
    AnalysedWord = LookupWord;
    Stage1Word word;
    const Reused_Text_Lease saved_lease(word.SavedWord);
    word.SavedWord = LookupWord;
    // The negative verb's code; searched on the code grid only, so two
    // neighbouring codes ("77" "88") never make a "78".
    word.NegationSlot = Find_Code(U"78");
    // After a negation, sanota is analysed as sanotaan and tehdä as tehdään.
    if (Tail_In(2, U" ta tä da dä ") && word.NegationSlot > 0) Extend_Passive();
    Run_Stage_1_Rules(word);
}

// A word that the look-up reads as one base (its clause and the weights of
// its readings chose it: kohtasi as kohdata) but that no rule found as that
// base is read as before: its own line where it has one, else whatever the
// rules find with every hit taken.
void Read_Without_Chosen_Base(const Text& entry_word) {
    FormReadingsOff = true;
    LookupWord = entry_word;
    Look_Up_Word(0, U"");
    if (LookupFound == 0) {
        LookupWord = entry_word;
        Run_Stage_1();
    }
    FormReadingsOff = false;
}

// A word read as the base that the look-up chose for it; where no rule finds
// that base, a verb reading is read from the verb's own line, and anything
// else as the word was read before.
void Analyse_With_Chosen_Reading(const FormReading& chosen, const Text& entry_word) {
    const TextView chosen_base = Wanted_Base_Of_Current_Word();
    Run_Stage_1();
    if (LookupFound > 0) {
        Mark_Chosen_Plural(chosen);
        Mark_Chosen_Past(chosen, chosen_base);
        return;
    }
    LookupWord = entry_word;
    if (chosen_base == chosen.verb_base && Read_Chosen_Verb_Form(chosen)) return;
    Read_Without_Chosen_Base(entry_word);
}

// The marks of the current word that a run of the rules sets, taken before
// a run so that a reading can be undone.
struct WordMarks {
    long target_index, word_class, plural, tense, ing_form, genitive;
    Text pending_word, deferred_verb;

    static WordMarks Taken() {
        return {TargetIndex, WordClass,   Plural, Tense, IngForm, GenitiveFlags[TargetIndex + 1],
                PendingWord, DeferredVerb};
    }
    void Put_Back() const {
        TargetIndex = target_index;
        WordClass = word_class;
        Plural = plural;
        Tense = tense;
        IngForm = ing_form;
        GenitiveFlags[TargetIndex + 1] = genitive;
        PendingWord = pending_word;
        DeferredVerb = deferred_verb;
        LookupFound = 0;
    }
};

// The possessive reading is undone and the word read with verb readings
// only; where that finds no verb, the possessive reading is made again.
void Read_As_Verb_Instead(const Text& entry_word, const WordMarks& before) {
    before.Put_Back();
    LookupWord = entry_word;
    VerbReadingsOnly = true;
    Run_Stage_1();
    VerbReadingsOnly = false;
    if (LookupFound > 0 && WordClass == 3) return;
    before.Put_Back();
    LookupWord = entry_word;
    Run_Stage_1();
}

// A negated past participle is read with verb readings only; where that
// finds no verb, it is read as it was before, its own line included.
void Read_Negated_Participle(const Text& entry_word) {
    const WordMarks before = WordMarks::Taken();
    VerbReadingsOnly = true;
    Run_Stage_1();
    VerbReadingsOnly = false;
    if (LookupFound > 0 && WordClass == 3) return;
    before.Put_Back();
    Read_Without_Chosen_Base(entry_word);
}

// The stem before -ma/-mä is probed for the verb's first infinitive (elä-:
// elää, luke-: lukea, tule-: tulla, syö-: syödä, valitse-: valita), verb hits
// only, without the reading the look-up would choose for its noun letters.
bool Read_Governed_Infinitive(const Text& entry_word) {
    const long cut = Third_Infinitive_Ending_Length(entry_word);
    static constexpr ProbeStep kSteps[] = {{0, U"a"},  {0, U"da"}, {1, U"la"}, {1, U"na"},
                                           {1, U"ra"}, {1, U"ta"}, {2, U"ta"}, {3, U"ta"}};
    const WordMarks before = WordMarks::Taken();
    FormReadingsOff = true;
    // A form with a dictionary line of its own may be that word.
    LookupWord = entry_word;
    bool found = false;
    const bool own_line = Own_Line_Stands() && Probe(0);
    for (const ProbeStep& step : kSteps) {
        if (own_line) break;
        LookupWord = entry_word;
        if (Probe(cut + step.cut, step.ending) &&
            Accept(WordClass == 3 && Has_Third_Infinitive_Here(Headword))) {
            found = true;
            break;
        }
    }
    FormReadingsOff = false;
    LookupWord = entry_word;
    if (!found) {
        before.Put_Back();
        return false;
    }
    Mark_Third_Infinitive(entry_word);
    return true;
}

}  // namespace

void Fi_Analyse_Stage_1() {
    LookupFound = 0;
    PrevPlural = PluralSubjectMark;
    if (Repeat_Guard_Holds()) return;
    LastAnalysedWord = LookupWord;
    LastAnalysedPos = TargetIndex;

    Text entry_word;
    const Reused_Text_Lease entry_lease(entry_word);
    entry_word = LookupWord;
    // The reading that the look-up chose for the word (only for the word
    // itself, not for a stem of it that a rule analyses).
    const FormReading* chosen = Current_Word_Reading();
    if (chosen && chosen->form != LookupWord) chosen = nullptr;
    ActiveCall call{&entry_word, TargetIndex, ActiveCalls};
    ActiveCalls = &call;
    if (Third_Infinitive_Governed(entry_word) && Read_Governed_Infinitive(entry_word)) {
        ActiveCalls = call.outer;
        return;
    }
    if (chosen) {
        Analyse_With_Chosen_Reading(*chosen, entry_word);
    } else if (Negated_Past_Participle(entry_word)) {
        Read_Negated_Participle(entry_word);
    } else {
        const WordMarks before = WordMarks::Taken();
        Run_Stage_1();
        if (Possessive_Reading_Of_A_Verb_Form(entry_word)) Read_As_Verb_Instead(entry_word, before);
    }
    ActiveCalls = call.outer;
}

bool Fi_Analyse_Governed_Third_Infinitive() {
    if (!Third_Infinitive_Governed(LookupWord)) return false;
    Text entry_word;
    const Reused_Text_Lease entry_lease(entry_word);
    entry_word = LookupWord;
    return Read_Governed_Infinitive(entry_word);
}

}  // namespace quorva
