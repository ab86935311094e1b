// The stages of the Finnish-to-English rule chain after the first. Each stage
// runs its rules on the current word and returns as soon as one of them
// completes the word; otherwise its last step calls the next stage. Stage 15
// closes every word that reaches it and gives it its default class code.
#pragma once

#include "fien/stage02/fien_stage2.h"

namespace quorva {

void FiEn_Stage_3();
void FiEn_Stage_4();
void FiEn_Stage_5();
void FiEn_Stage_6();
void FiEn_Stage_7();
void FiEn_Stage_8();
void FiEn_Stage_9();
void FiEn_Stage_10();
void FiEn_Stage_11();
void FiEn_Stage_12();
void FiEn_Stage_13();
void FiEn_Stage_14();
void FiEn_Stage_15();

}  // namespace quorva
