// The stage as the per-word analysis calls it: its blocks in order, the first
// that ends the stage ending it, its working variables fresh at every call.
#include "enfi/english_analysis/en_analyse_stage_1.h"
#include "stage1_fixture.h"

namespace quorva::en_stage1_test {
namespace {

bool Whole_Stage(long& result) {
    En_Analyse_Stage_1(result);
    return false;
}

TEST_F(Stage1Test, TheStageEndsAtTheFirstBlockThatEndsIt) {
    Run_Table(Whole_Stage, {
                               {U"including| |the| |dog", 1, U"", U"[mukaan lukien] c8 found"},
                               {U"it| |will| |come", 3, U"29", U"[tulla] c3 found s5 r2"},
                               // Passed on by the first block, found by the second.
                               {U"i| |walk", 3, U"29", U"[kävellä] c3 found"},
                               {U"A| |big| |dog", 1, U"", U"[iso] c5 found s3 r0"},
                           });
}

TEST_F(Stage1Test, WorkingVariablesStartEmptyAtEveryCall) {
    // A tense left from an earlier word would make "walk" a participle.
    Run_Table(Whole_Stage,
              {{U"i| |walk", 3, U"29", U"[kävellä] c3 found", U"", [] { EnStage1.IrregularVerbTense = 2; }}});
}

}  // namespace
}  // namespace quorva::en_stage1_test
