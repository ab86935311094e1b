// "going to" + verb: a phrase "... menossa" before "to" and a verb becomes a
// form of "aikoa" by person and tense.
#include "dictionary/lookup.h"
#include "enfi/tier3/enfi_tier3.h"
#include "enfi/tier3/tier3_rules.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct Rewrite {
    const char32_t* from;
    const char32_t* to;
};

// The whole slot. "they" stands for the Finnish "he" until the sentence is
// polished, so that no rule takes it for the English "he".
constexpr Rewrite kWholeSlotForms[] = {
    {U"olen menossa", U"aion"},
    {U"olet menossa", U"aiot"},
    {U"olemme menossa", U"aiomme"},
    {U"he ovat menossa", U"they aikovat"},
    {U"hän on menossa", U"hän aikoo"},
    {U"se on menossa", U"se aikoo"},
    {U"on menossa", U"aikoo"},
    {U"olin menossa", U"aikoin"},
    {U"olit menossa", U"aikoit"},
    {U"olimme menossa", U"aikoimme"},
    {U"he olivat menossa", U"they aikoivat"},
    {U"hän oli menossa", U"hän aikoi"},
    {U"se oli menossa", U"se aikoi"},
};

// A phrase inside the slot, after a subject of its own.
constexpr Rewrite kPhraseForms[] = {
    {U" is menossa", U" aikoo"},      {U" are menossa", U" aikovat"},     {U" was menossa", U" aikoi"},
    {U" were menossa", U" aikoivat"}, {U" on menossa", U" aikoo"},        {U" ovat menossa", U" aikovat"},
    {U" oli menossa", U" aikoi"},     {U" olivat menossa", U" aikoivat"},
};

// Looks the word up as a probe: true when it is a verb. The current word's
// class, flags, headword and the slot the hit fills are left as they were.
bool Is_Verb_In_Dictionary(const Text& word) {
    const long word_class = WordClass;
    const long tense = Tense;
    const long plural = Plural;
    const Text headword = Headword;
    const Text hit_headword = HitHeadword;
    const Text lookup_word = LookupWord;
    const Text next_slot = TargetWords[TargetIndex + 1];

    LookupWord = LCase(word);
    PreferNoun = 0;
    Look_Up_Word(0, U"");
    const bool verb = LookupFound > 0 && WordClass == 3;
    if (LookupFound > 0) {
        --TargetIndex;
        TargetWords[TargetIndex + 1] = next_slot;
    }
    LookupFound = 0;

    WordClass = word_class;
    Tense = tense;
    Plural = plural;
    Headword = headword;
    HitHeadword = hit_headword;
    LookupWord = lookup_word;
    return verb;
}

}  // namespace

void Translate_Going_To() {
    for (const Rewrite& row : kWholeSlotForms)
        if (T(0) == row.from) T(0) = row.to;
    for (const Rewrite& row : kPhraseForms)
        T(0) = Replace(T(0), row.from, row.to);
    WordClass = 8;
}

bool Tier3_Going_To() {
    if (Ends_With(T(0), U" menossa") && S(2) == U"to" && Is_Verb_In_Dictionary(S(4))) Translate_Going_To();
    return false;
}

}  // namespace quorva
