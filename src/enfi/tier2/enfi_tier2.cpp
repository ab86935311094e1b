// The second English-to-Finnish rule tier: on entry it records where the
// clause's codes stand, hands a verb to the Finnish verb conjugation, then
// runs its rule blocks in their order of priority; a word that none of them
// ended goes on to tier 3.
#include "enfi/tier2/enfi_tier2.h"

#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/shared/clause_code_pos.h"
#include "enfi/shared/preposition_phrase.h"
#include "enfi/tier2/tier2_rules.h"
#include "enfi/tier3/enfi_tier3.h"
#include "sentence/rule_helpers.h"

namespace quorva {

long PrepositionCodePos = 0;
long AuxiliaryCodePos = 0;

namespace {

// The blocks in their order of priority; a word that none of them ends
// goes on to tier 3.
constexpr bool (*kTier2Blocks[])() = {
    Tier2_Duplicates_Titles_And_First_Words,
    Tier2_Numbers_Noun_Phrase_Joins_And_Coordination,
    Tier2_Preposition_Phrases_Capitals_And_Case_Codes,
    Tier2_Verb_Forms_Of_Chains_And_Object_Pronouns,
    Tier2_Phrase_Ends_Name_Joins_And_Clock_Times,
    Tier2_Prepositions_Of_Chains_And_Relatives,
    Tier2_Ing_Verbs_Pronoun_Passives_And_Of_Genitives,
    Tier2_Word_Senses_Class_Marks_And_Partitives,
    Tier2_Genitive_Nouns_Compounds_And_Pronoun_Passive,
    Tier2_Postposition_Phrases_Objects_And_Relatives,
    Tier2_Initial_Verbs_Inen_Forms_And_Possessive_Hand_Offs,
    Tier2_Possessive_Suffixes_And_Adjective_Phrases,
    Tier2_Plural_First_Words_Participles_And_Coordination,
    Tier2_Clause_Openers_Pasts_And_Postposition_Phrases,
    Tier2_Neutral_Slots_Pronoun_Subjects_And_Names,
    Tier2_Of_Chains_Adjective_And_Plural_Forms,
    Tier2_Genitive_S_Verb_Pasts_And_Postpositions,
    Tier2_Possession_Perfects_Participles_And_Plural_Subjects,
    Tier2_Coordination_Miseksi_Essive_And_Plurals,
    Tier2_Word_Order_Tense_And_Have_Phrases,
    Tier2_Past_Forms_Objects_And_Genitive_Joins,
    Tier2_Word_Sense_Fixes,
    Tier2_Passive_And_Genitive_Pronouns_And_Senses,
    Tier2_Case_Prepositions_Possessor_Chains_And_Clean_Up,
    Tier2_Auxiliaries_Modals_And_Hyphenated_Words,
};

}  // namespace

void Tier2_Code_Positions() {
    ClauseCodePos = Clause_Code_Pos();
    PrepositionCodePos = First_Code_Pos(U"90");
    AuxiliaryCodePos = First_Code_Pos(U"95");
}

void EnFi_Tier_2() {
    Tier2_Code_Positions();

    // A verb goes to the conjugation first; a verb phrase it completed is
    // done. Otherwise the rules see what it left (the entry put back, or a
    // participle with another class).
    if (WordClass == 3) {
        Conjugate_Finnish_Verb();
        if (RuleFired > 0) return;
    }

    for (auto block : kTier2Blocks)
        if (block()) return;
    EnFi_Tier_3();
}

void Capitalise_After_Capital() {
    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
}

bool Preposition_Phrase_Completed() {
    RuleFired = 0;
    Inflect_Preposition_Phrase();
    return RuleFired > 0;
}

}  // namespace quorva
