// A verb after the Finnish negative verb: the auxiliary and "not" go into
// the negative verb's slot ("does not", "do not", "did not", "has not",
// "have not", or the auxiliary already waiting), that slot turns neutral,
// and the verb is coded. The auxiliary stays in PendingWord.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

void Place_Negated_Auxiliary(long& handled) {
    const long p = First_Code(U"78");
    if (p == 0) return;
    if (!PendingWord.empty() && Tense == 0) {
        // The waiting auxiliary ("will") is used as it is.
    } else if (PendingWord.empty() && Tense == 0) {
        PendingWord = PrevPlural > 0 ? U"do" : U"does";
    } else if (PendingWord.empty() && Tense == 1) {
        PendingWord = U"did";
    } else if (PendingWord.empty() && Tense == 2) {
        Make_Past_Form();
        PendingWord = PrevPlural > 0 ? U"have" : U"has";
    } else {
        return;
    }
    TargetWords[p] = PendingWord + U" not";
    Set_Code_At(p, U"88");
    Append_Code(U"03");
    handled = 1;
}

}  // namespace quorva
