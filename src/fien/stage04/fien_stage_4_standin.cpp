// Stand-in until stage 4's rules are built: it hands every word straight
// to the next stage, so a word that no earlier stage completes still reaches
// the last stage, which closes it and writes its default code.
#include "fien/fien_stages.h"

namespace quorva {

void FiEn_Stage_4() {
    FiEn_Stage_5();
}

}  // namespace quorva
