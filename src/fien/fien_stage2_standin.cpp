// Stand-in until the later Finnish-to-English stages are built: the word is
// closed as the last stage closes a word that no rule took: a waiting
// preposition goes in front of it, and its class becomes its code (a proper
// name is coded as a noun), so the code trail stays on its grid.
#include "driver/slots.h"
#include "fien/fien_stage2.h"

namespace quorva {

void FiEn_Stage_2() {
    if (!PendingWord.empty()) {
        T(0) = PendingWord + U" " + T(0);
        Set_Tag_At(TargetIndex, U"pr");
    }
    Append_Code(WordClass == 2 ? Text(U"01") : Class_Code(WordClass));
}

}  // namespace quorva
