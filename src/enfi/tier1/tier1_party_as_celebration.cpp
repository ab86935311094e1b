// "party" after the indefinite article is a celebration ("we had a party":
// meillä oli juhla, "they went to a party"), where "the party" and a named
// party are political ("puolue"). A party to something ("a party to the
// agreement", "a party of ten") keeps the dictionary's reading.
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

void Party_As_Celebration() {
    if (WordClass >= 3 || T(0) != U"puolue" || !Lower_Is(SourceWord, U"party")) return;
    if (SourceIndex < 3 || S(-1) != U" " || !Lower_Is(S(-2), U"a")) return;
    if (S(1) == U" " && In_List_Lower(S(2), U" to of ")) return;
    T(0) = U"juhla";
}

}  // namespace quorva
