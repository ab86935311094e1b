// The fourth stage of the Finnish-to-English rule chain: one yield to the
// window, then its rule blocks in their order, and the hand-over to stage 5
// for a word that none of them completed.
#include "fianalyser/special_words/list_entry_gate.h"
#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/word_tools/given_names.h"
#include "fien/word_tools/text_equality.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

using Stage4_Blocks = Rule_Blocks<
    Stage4_Perfects_Genitive_Merges_And_Infinitives, Stage4_Negated_Perfects_Names_And_Preposition_Phrases,
    Stage4_Modals_Negation_Quantities_And_Genitive_Chains, Stage4_Owners_Quantities_Pronouns_And_Names,
    Stage4_Articles_Genitive_Endings_And_Numbers, Stage4_Company_Names_To_Be_Merges_And_Coordination,
    Stage4_Genitive_Coordination_Noun_Phrases_And_Senses, Stage4_Infinitives_Stored_Negation_And_Perfects>;

}  // namespace

void Remove_Indefinite_Article(Text& s, TextView article) {
    const Text head = Text(article) + U" ";
    while (Starts_With(s, head))
        s.erase(0, head.size());
    const Text inner = U" " + head;
    size_t p;
    while ((p = Find_Text(s, inner)) != Text::npos)
        s.erase(p + 1, head.size());
}

void Cut_Codes(long n) {
    if (Len(ClassCodes) >= n) Drop_Code_Chars(n);
}

namespace {

// In_List_Lower(word, list) for a list of given names, with the list's gate
// in front of the search: the gate judges the lowered word, as the search
// does, and refuses only a word the list does not hold, so most words never
// reach the search.
bool In_Name_List_Lower(TextView word, const ListText& list, ListEntryGate& gate) {
    Char lower[32];
    if (word.size() > 32) return In_List_Lower(word, list);
    Lower_Chars(word.data(), lower, word.size());
    const TextView lowered(lower, word.size());
    return gate.May_Hold(list, ListEntryGate::Shape_Of(lowered)) && InList(lowered, list);
}

}  // namespace

void Pronoun_Of_Name_Lower(TextView word, Text& pronoun) {
    Char lower[32];
    if (word.size() > 32) {
        if (In_List_Lower(word, MaleNames)) pronoun = U"his";
        if (In_List_Lower(word, FemaleNames)) pronoun = U"her";
        return;
    }
    // Lowered once and judged once by both gates, as the two searches see it.
    Lower_Chars(word.data(), lower, word.size());
    Pronoun_Of_Given_Name(TextView(lower, word.size()), pronoun);
}

bool Is_Male_Name(TextView word) {
    return In_Name_List_Lower(word, MaleNames, MaleNameGate);
}

bool Is_Female_Name(TextView word) {
    return In_Name_List_Lower(word, FemaleNames, FemaleNameGate);
}

void Trail_To_Current_Slot() {
    const long keep = TargetIndex + 1;
    if (keep >= 2 && Len(ClassCodes) > keep) ClassCodes.resize(static_cast<size_t>(keep));
}

bool Routine_Fired(void (*routine)(long& handled)) {
    RuleFired = 0;
    routine(RuleFired);
    return RuleFired > 0;
}

void FiEn_Stage_4() {
    Yield_To_Window();
    Stage4_Locals locals;
    if (Stage4_Blocks::First_Completes(locals)) return;
    FiEn_Stage_5();
}

}  // namespace quorva
