// The continuation of stage 10: its rule blocks run in order on the current
// word. A block that completes the word raises the flag; one that leaves
// returns to stage 10 with the flag as it was; otherwise the next block runs.
#include "fien/stage10/fien_stage10_extra.h"

#include <iterator>

#include "fien/stage10/stage10_extra_blocks.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

constexpr Extra_Block kBlocks[] = {
    Extra_Agents_Infinitives_Participles_And_Still, Extra_Plural_Verbs_Articles_And_Name_Joins,
    Extra_Agreement_Possessives_And_Given_Names,    Extra_Comparatives_Negation_And_Reorders,
    Extra_Could_Be_Years_And_To_Be_Predicates,      Extra_Prepositions_Adessive_Questions_And_Articles,
    Extra_Of_Phrases_Already_And_Progressives,      Extra_Relatives_Titles_And_Plural_Possessives,
};

// The window gets one turn before the last block.
constexpr size_t kYieldBefore = std::size(kBlocks) - 1;

}  // namespace

void FiEn_Stage_10_Extra(long& handled) {
    Extra_Values values;
    values.NegationCodePos = First_Code(U"78");
    for (size_t i = 0; i <= std::size(kBlocks); ++i) {
        if (i == kYieldBefore) Yield_To_Window();
        if (i == std::size(kBlocks)) break;
        switch (kBlocks[i](handled, values)) {
            case Extra_Outcome::Completes:
                handled = 1;
                return;
            case Extra_Outcome::Leaves:
                return;
            case Extra_Outcome::FallsThrough:
                break;
        }
    }
}

}  // namespace quorva
