// Word-form routines of the tier: a target slot put into one of its forms,
// the current word joined into the previous slot, and the case forms of a
// -minen noun after an English preposition.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier2/tier2_routines.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Inflect_Target_Word(long mode, long index, long slot) {
    // The slot itself goes to the declension, so a word it rewrites
    // ("joka" -> "jokainen") is declined as rewritten.
    Get_Finnish_Endings(mode, TargetWords[index]);
    Text form;
    if (Finnish_Form(TargetWords[index], slot, form)) TargetWords[index] = form;
}

void Join_To_Previous_Word() {
    T(-2) = T(-2) + U" " + T(0);
    Remove_Last_Code();
    TargetIndex -= 2;
}

void Make_Minen_Case() {
    if (!(CodesEnd(U"90") && Right(T(0), 5) == U"minen")) return;
    Text vowel;
    Get_Harmony_Vowel(vowel);
    Text stem;
    if (InList(T(-2), U" in on at ")) stem = U"misell" + vowel;
    if (T(-2) == U"from") stem = U"misest" + vowel;
    if (T(-2) == U"to") stem = U"miselle";
    if (T(-2) == U"for") stem = U"miseksi";
    if (stem.empty()) return;
    T(0) = Replace(T(0), U"minen", stem);
    WordClass = 61;
    Set_Code(-2, U"88");
    T(-2).clear();
}

}  // namespace quorva
