// The word list and the small steps that several rule blocks of stage 13
// share, written once for the stage.
#pragma once

#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

// Two neighbouring slots become one: the previous word, its separator and
// the current word.
inline void Join_With_Previous() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

// The current word goes in front of the previous one, `between` joining them.
inline void Put_Before_Previous(TextView between) {
    Merge_Back(2, T(0) + Text(between) + T(-2));
}

// The target word is a phrase led by a case preposition ("in the house").
// A word that begins with a blank reads as an empty first word, which the
// double blanks of the preposition columns hold as well.
inline bool Led_By_Case_Preposition(TextView word) {
    const long blank = First_Blank(word);
    return blank > 0 && Occurs(U" " + Left(word, blank), CasePrepositions);
}

}  // namespace quorva
