// The second English-source analysis stage: for a word that the plain lookup
// did not find whole and the first stage did not settle, the reading (noun,
// verb, adjective or a fixed translation) and the form to look up are chosen
// from the context. The rules run in blocks, in their order of priority; the
// first rule that completes the word ends the stage.
#include "enfi/english_analysis/en_analyse_stage_2.h"

#include "enfi/english_analysis/en_stage2_rules.h"
#include "enfi/shared/strip_english_affixes.h"
#include "sentence/lookup_state.h"

namespace quorva {

namespace en_stage2 {

EnStage2Locals EnStage2;

bool Noun_Probe(long cut, TextView ending) {
    PreferNoun = 1;
    return english_analysis::Plain_Lookup(cut, ending);
}

bool Verb_Probe(long cut, TextView ending) {
    PreferNoun = 0;
    return english_analysis::Plain_Lookup(cut, ending);
}

bool Probe(long cut, TextView ending) {
    return english_analysis::Plain_Lookup(cut, ending);
}

bool Base_Probe(long word_class, long cut) {
    return english_analysis::Class_Lookup(U":" + CStr(word_class), cut);
}

bool Affix_Analysis() {
    english_analysis::Withdraw_Standing_Hit();
    Strip_English_Affixes();
    return Found();
}

bool Ing_Verb_Probes() {
    Verb_Probe(3);
    Undo_Unless(WordClass == 3);
    if (!Found()) {
        Probe(3, U"e");
        Undo_Unless(WordClass == 3);
    }
    if (!Found()) {
        Probe(4);
        Undo_Unless(WordClass == 3);
    }
    return Found();
}

bool Found() {
    return Hit();
}

void Undo() {
    english_analysis::Withdraw_Standing_Hit();
}

void Undo_Unless(bool keep) {
    if (!keep) Undo();
}

void Append_As(TextView text, long word_class) {
    english_analysis::Emit(text, word_class);
}

void Consume_Two_Tokens() {
    SourceIndex += 2;
    LookupWord = LCase(S(0));
    Save_Word();
}

bool Has_Next_Word() {
    return SourceIndex + 2 <= SourceCount;
}

void Save_Word() {
    EnStage2.SavedWord = LookupWord;
}

void Restore_Word() {
    LookupWord = EnStage2.SavedWord;
}

long Previous_Slot() {
    return TargetIndex - (Found() ? 2 : 1);
}

bool Word_Ends(TextView ending) {
    return english_analysis::Ends_In(Word(), ending);
}

bool Lower_In(TextView word, TextView list) {
    return In_List_Lower(word, list);
}

Text Harmony_Vowel(TextView word) {
    Text lower = LCase(word);
    bool back = Contains(lower, U"a") || Contains(lower, U"o") || Contains(lower, U"u");
    return back ? U"a" : U"ä";
}

bool Finish_With_Flag_2() {
    RuleFired = 2;
    return true;
}

bool Finish_Handled() {
    RuleFired = 1;
    return true;
}

bool Finish() {
    return true;
}

namespace {

constexpr bool (*kStage2Blocks[])() = {
    Stage2_Number_Tense_And_Verbs_After_Auxiliaries,
    Stage2_Progressives_Articles_And_Question_Openings,
    Stage2_Function_Words_And_Fixed_Words,
    Stage2_Possessives_Being_And_Verbal_Noun_Cases,
    Stage2_Prepositions_Auxiliaries_And_Noun_Or_Verb,
    Stage2_Participles_And_Noun_Or_Verb_By_Neighbours,
    Stage2_Names_Number_Words_And_Base_Forms,
    Stage2_Who_Genitives_Progressives_And_Irregular_Verbs,
    Stage2_Have_Forms_And_Last_Lookups,
};

}  // namespace

}  // namespace en_stage2

void En_Analyse_Stage_2() {
    using namespace en_stage2;
    EnStage2 = EnStage2Locals{};
    Save_Word();
    for (auto block : kStage2Blocks)
        if (block()) return;
}

}  // namespace quorva
