// A subject that follows its verb phrase: "is"/"are" at the start of the
// previous slot agrees with the subject's number, and the subject moves in
// front of the phrase, after a comma.
#include "fien/stage08/fien_stage8.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Agree_Is_Are(long& Handled) {
    long BeForm = 0;
    if (Starts_With(T(-2), U"is ")) BeForm = 1;
    if (Starts_With(T(-2), U"are ")) BeForm = 2;
    if (BeForm <= 0) return;
    // Whole words only: the "is " inside "this " stays.
    if (Plural == 0 && BeForm == 2) T(-2) = Replace_Word(T(-2), U"are ", U"is ");
    if (Plural > 0 && BeForm == 1) T(-2) = Replace_Word(T(-2), U"is ", U"are ");
    Restore_Word_Case();
    Merge_Back(2, T(0) + U" " + T(-2));
    Set_Code(0, U"88");
    Set_Tag(0, U"  ");
    T(-1) = U", ";
    Handled = 1;
}

}  // namespace quorva
