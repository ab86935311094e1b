// The possessive phrase merge: "in his car" after "red" becomes "in his red
// car" in the previous slot, so that the preposition and the possessive
// stand in front of the adjective.
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

void Merge_Possessive_Phrase(long& fired) {
    // The waiting preposition leaves the head of the translation (and only
    // the head: "in his cabin" keeps the "in" of "cabin").
    const Text lead = PrevPendingWord + U" ";
    Remove_Leading(T(0), lead);
    const long p = First_Blank(T(0));
    if (p > 0 && Occurs(U" " + Left(T(0), p), U" his her their its ")) {
        PendingWord = PrevPendingWord + U" " + Left(T(0), p - 1);
        T(0) = Right(T(0), Len(T(0)) - p);
        Restore_Word_Case();
        // A previous word that already carries the preposition loses it, so
        // the phrase names it once.
        Remove_Leading(T(-2), lead);
        T(-2) = PendingWord + U" " + T(-2) + U" " + T(0);
        TargetIndex -= 2;
        Set_Code(0, U"01");
        fired = 1;
    }
}

}  // namespace quorva
