// The possessive pronoun inside the current translation agrees with the
// subject's possessive, PossessivePronoun: "he took his car" becomes "he took
// her car" when the subject is female. Only a pronoun with a blank on both
// sides is matched; the first pronoun found decides which one is replaced.
#include "fien/stage14/fien_stage14.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

void Agree_Possessive_Pronoun() {
    static constexpr TextView kPronouns[] = {U"their", U"his", U"her", U"its"};
    for (TextView found : kPronouns) {
        const Text framed = U" " + Text(found) + U" ";
        if (!Contains(T(0), framed)) continue;
        if (PossessivePronoun != found) {
            for (TextView wanted : kPronouns) {
                if (wanted != found && PossessivePronoun == wanted) {
                    Replace_All(T(0), framed, U" " + Text(wanted) + U" ");
                    break;
                }
            }
        }
        return;
    }
}

}  // namespace quorva
