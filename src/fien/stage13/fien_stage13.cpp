// The thirteenth stage of the Finnish-to-English rule chain: its rule blocks
// run in their order, the stage returns at the first that completes the word,
// and a word that none completed goes on to stage 14.
#include "fien/stage13/fien_stage13.h"

#include "fien/fien_stages.h"
#include "fien/rule_blocks.h"
#include "fien/stage13/stage13_blocks.h"
#include "runtime/yield.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Window events get one turn per word, in the middle of the list: a word
// that an earlier block completes does not yield here.
bool Yield_Between_Blocks() {
    Yield_To_Window();
    return false;
}

using Stage13_Blocks = Rule_Blocks<Stage13_Group_A, Stage13_Group_B_Before_Yield, Yield_Between_Blocks,
                                   Stage13_Group_B_After_Yield, Stage13_Group_C, Stage13_Group_D,
                                   Stage13_Group_E, Stage13_Group_F, Stage13_Group_G, Stage13_Group_H>;

}  // namespace

void Comma_After_Source_Word() {
    if (S(1) == U" "sv) S(1) = U", ";
}

void FiEn_Stage_13() {
    if (Stage13_Blocks::First_Completes()) return;
    FiEn_Stage_14();
}

}  // namespace quorva
