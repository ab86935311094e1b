// The first English-source analysis stage: the class of an English word that
// no earlier step found, chosen from its context. The stage is one ordered
// list of rule blocks; the first block that ends the stage ends it, and the
// last block hands the word to stage 2.
#include "enfi/english_analysis/en_analyse_stage_1.h"

#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/sentence_state.h"

namespace quorva {

EnStage1Locals EnStage1;

namespace {

constexpr bool (*kStage1Blocks[])(long&) = {
    En_Stage1_Entry_And_First_Rules,
    En_Stage1_Neighbours_And_Hyphenated_Words,
    En_Stage1_After_Prepositions_Auxiliaries_And_Ing_Forms,
    En_Stage1_Articles_Genitives_Nouns_Plurals_And_Verbs,
    En_Stage1_Class_From_Neighbour_Codes_And_Endings,
    En_Stage1_Verb_Form_Probes_And_Aspect_Rewrites,
    En_Stage1_Probes_By_Class_Trail_And_Fixed_Words,
    En_Stage1_Last_Probes_Fallbacks_And_Hand_Over,
};

}  // namespace

void En_Analyse_Stage_1(long& result) {
    Yield_To_Window();
    EnStage1 = {};
    for (auto block : kStage1Blocks)
        if (block(result)) return;
}

bool Report_Handled(long& result) {
    result = 2;
    return true;
}

bool Hit_Of(long word_class) {
    return LookupFound > 0 && WordClass == word_class;
}

bool Hit_Below_3() {
    return LookupFound > 0 && WordClass < 3;
}

bool Word_Follows() {
    return SourceIndex + 2 <= SourceCount && !SourceWords[SourceIndex + 2].empty();
}

bool Accepted(Accept accept) {
    switch (accept) {
        case Accept::Any_Hit:
            return LookupFound > 0;
        case Accept::Below_3:
            return Hit_Below_3();
        case Accept::Class_3:
            return Hit_Of(3);
        case Accept::Class_5:
            return Hit_Of(5);
    }
    return false;
}

long First_Accepted(std::initializer_list<RowLookup> lookups) {
    long number = 0;
    for (const RowLookup& lookup : lookups) {
        ++number;
        english_analysis::Class_Lookup(lookup.wanted, lookup.cut, lookup.ending);
        if (Accepted(lookup.accept)) return number;
    }
    return 0;
}

}  // namespace quorva
