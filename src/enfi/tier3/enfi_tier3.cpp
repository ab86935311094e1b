// The third English-to-Finnish rule tier: on entry it records whether the
// clause so far holds a postposition, a preposition, "of" or an auxiliary,
// then runs its rule blocks in their order of priority; a word that none of
// them ended gets its default code and slot mark.
#include "enfi/tier3/enfi_tier3.h"

#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/clause_code_pos.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier3/tier3_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

long LastTaggedClass = 0;

namespace {

constexpr bool (*kTier3Blocks[])() = {
    Tier3_Word_Fixes_Minen_Merges_And_Verb_Forms,
    Tier3_Plural_Verbs_Possessors_And_Postpositions,
    Tier3_Time_Spans_Number_Tags_And_Tense,
    Tier3_Participles_Merges_And_Word_Senses,
    Tier3_Realignment_Modal_Perfects_And_Question_Words,
    Tier3_Case_Endings_Auxiliaries_And_Postpositions,
    Tier3_Tense_Repairs_Name_Joins_And_Senses,
    Tier3_Infinitive_Forms_Compounds_And_Numbers,
    Tier3_Clause_Marks_Quantities_And_Necessive,
    Tier3_Possessor_Joins_And_Substitutions,
    Tier3_Merges_Agreement_Marks_And_Classes,
    Tier3_Going_To,
    Tier3_Titles_Marks_And_Inserted_Prepositions,
};

}  // namespace

void EnFi_Tier_3() {
    // The English analysis of the next word tests this for 0: no clause code
    // so far.
    ClauseCodePos = Clause_Code_Pos();

    for (auto block : kTier3Blocks)
        if (block()) return;
    Tier3_Default_Tagging();
}

void Tier3_Default_Tagging() {
    if (InList(T(0), U" is are was were oli ovat ")) WordClass = 95;

    // The word's code goes on its own slot: a code that a rule already gave
    // it is replaced, so every later code stays on its slot.
    Append_Code(Class_Code(WordClass));

    // Each mark that holds overwrites the one before: the last one stands.
    Text mark = Tag(0);
    if (Tense == 1) mark = U"pt";
    if (Tense == 2 || Tense == 3) mark = U"pp";
    if (IngForm > 0) mark = U"ct";
    if (Plural > 0) mark = U"pl";
    if (Gen(0) > 0) mark = U"g1";
    if (Gen(0) > 0 && Plural > 0) mark = U"g2";
    if (Number_Of(T(0)) > 0) mark = U"Nu";
    if (InList(SourceWord, NumberWords) && WordClass == 5) mark = U"Nu";
    // Read after the word's own code: a participle right after a pronoun is
    // a finite past form.
    if (CodesEnd(U"2903") && WordClass == 3 && Tense > 1) mark = U"pt";
    Set_Tag(0, mark);
}

// ---- shared steps ------------------------------------------------------------------

void Fold() {
    TargetIndex -= 2;
    Remove_Last_Code();
}

void Merge_Into_Previous() {
    T(-2) = T(-2) + U" " + T(0);
    Fold();
}

void Last_Code_To_Noun() {
    if (!ClassCodes.empty()) ClassCodes.back() = U'1';
}

void Append_If_Uncoded(TextView code) {
    if (Len(ClassCodes) < TargetIndex) Append_Code(code);
}

Text Form_Or_Word(const Text& word, long k) {
    Text form;
    if (!Finnish_Form(word, k, form)) return word;
    return form;
}

void Decline_Slot(long k, long n) {
    Text& slot = T(k);
    Get_Finnish_Endings(1, slot);
    // The call may have rewritten the slot; read it again.
    T(k) = Form_Or_Word(T(k), n);
}

void Rebuild_Verb_At(long index, long slot, TextView ending) {
    // The rebuild starts by putting the kept entry back into the current
    // slot. An entry kept for an earlier word is not this word's: the
    // rebuild then starts from the word as it stands. When the verb rebuilt
    // is an earlier one, the current word stays.
    const Text current = T(0);
    const Text kept = SavedVerbEntry;
    if (SavedVerbSourceIndex != SourceIndex) SavedVerbEntry = current;
    long at = index;
    Text suffix(ending);
    Make_Verb_Form_At(at, slot, suffix);
    SavedVerbEntry = kept;
    if (index != TargetIndex) T(0) = current;
}

bool Back_Harmony(TextView word) {
    for (long i = Len(word); i >= 1; --i) {
        const Char c = LCase_Char(word[static_cast<size_t>(i - 1)]);
        if (c == U'a' || c == U'o' || c == U'u') return true;
        if (c == U'ä' || c == U'ö' || c == U'y') return false;
    }
    return false;
}

Text By_Harmony(TextView word, TextView back, TextView front) {
    return Text(Back_Harmony(word) ? back : front);
}

Text Split_Rest(Text& word) {
    const long blank = InStr(word, U" ");
    if (blank == 0) return U"";
    Text rest = Mid(word, blank);
    word = Left(word, blank - 1);
    return rest;
}

}  // namespace quorva
