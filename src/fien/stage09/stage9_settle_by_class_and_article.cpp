// Stage 9 opens with the words whose code follows from their class, their
// form or the article their translation begins with.
#include "dictionary/lookup.h"
#include "fien/stage09/stage9_blocks.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

bool Stage9_Settle_By_Class_And_Article() {
    if (WordClass == 9) return Complete(U"88");
    if (WordClass == 78) return Complete(U"78");
    if (WordClass == 81) return Complete(U"88");
    if (PendingWord.empty() && WordClass == 1 && Plural == 0 && Gen(0) == 0) return Complete(U"01");
    // A simple past keeps its waiting word in front; the word stays waiting.
    if (WordClass == 3 && Tense == 1 && Gen(0) == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        if (!PendingWord.empty()) T(0) = PendingWord + U" " + T(0);
        return true;
    }
    if (PendingWord.empty() && WordClass == 3 && Tense == 3 && Gen(0) == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (Starts_With(T(0), U"a ") || Starts_With(T(0), U"an ") || Starts_With(T(0), U"the "))
        return Complete(U"01");
    return false;
}

}  // namespace quorva
