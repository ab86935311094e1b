// Stand-ins for the stages between the first and the last: until a stage's
// rules are built it hands every word straight to the next stage, so every
// word that stage 1 does not complete reaches stage 15, which closes it and
// writes its default code. Each stage's own file replaces its line here.
#include "fien/fien_stages.h"

namespace quorva {

void FiEn_Stage_2() {
    FiEn_Stage_3();
}

void FiEn_Stage_3() {
    FiEn_Stage_4();
}

void FiEn_Stage_4() {
    FiEn_Stage_5();
}

void FiEn_Stage_5() {
    FiEn_Stage_6();
}

void FiEn_Stage_6() {
    FiEn_Stage_7();
}

void FiEn_Stage_7() {
    FiEn_Stage_8();
}

void FiEn_Stage_8() {
    FiEn_Stage_9();
}

void FiEn_Stage_9() {
    FiEn_Stage_10();
}

void FiEn_Stage_10() {
    FiEn_Stage_11();
}

void FiEn_Stage_11() {
    FiEn_Stage_12();
}

void FiEn_Stage_12() {
    FiEn_Stage_13();
}

void FiEn_Stage_13() {
    FiEn_Stage_14();
}

void FiEn_Stage_14() {
    FiEn_Stage_15();
}

}  // namespace quorva
