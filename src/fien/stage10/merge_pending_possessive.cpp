// A waiting possessive phrase ending in "their", "his", "her" or "its" whose
// first word already opens the previous slot: the current word joins that
// slot ("of their" + "house" -> "of their house"). PendingWord keeps the
// phrase.
#include "fien/stage10/stage10_blocks.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

void Merge_Pending_Possessive(long& handled) {
    const long p = First_Blank(PendingWord);
    const Text Tail = Right(PendingWord, Len(PendingWord) - p);
    if (!Contains(U" their his her its ", U" " + Tail + U" ")) return;
    if (Left(T(-2), p) != Left(PendingWord, p)) return;
    Restore_Word_Case();
    Merge_Back(2, T(-2) + T(-1) + T(0));
    handled = 1;
}

}  // namespace quorva
