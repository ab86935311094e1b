// Whether a Finnish verb form is shaped as the first infinitive: the rules
// that read a verb's own dictionary line as an infinitive with "to" ask it,
// as the dictionary also lists frequent finite forms whole.
#include "dictionary/listed_past.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

bool Has_Infinitive_Ending(TextView finnish) {
    const size_t blank = Find_Char(finnish, U' ');
    const TextView first = blank == TextView::npos ? finnish : finnish.substr(0, blank);
    if (first.empty()) return false;
    const Char last = LCase_Char(first.back());
    return last == U'a' || last == U'\u00e4';
}

bool Listed_Finite_Form() {
    if (Is_Listed_Past(S(0), T(0))) return true;
    return !Headword.empty() && Same_Lower(Headword, S(0)) && !Has_Infinitive_Ending(S(0));
}

}  // namespace quorva
