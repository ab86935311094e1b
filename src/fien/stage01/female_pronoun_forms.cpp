// "hän" is "he" until a woman is the subject of the text ("Maija on
// opettaja. Hän asuu ..."), after which the rules read it "she". Its other
// forms follow the same choice: "hänen" is "her", "hänet", "häntä" and
// "hänelle" "her" and "to her".
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

bool Female_Pronoun_Forms() {
    if (PossessivePronoun != U"her"sv) return false;
    static constexpr Short_List kForms(
        U" hänen hänet häntä hänelle häneltä hänellä hänestä häneen hänessä hänenä ");
    if (!In_Short_List_Lower(S(0), kForms)) return false;
    for (TextView male : {U"his"sv, U"him"sv}) {
        const Text& slot = T(0);
        if (slot == male) {
            T(0) = U"her";
        } else if (Ends_With(slot, Text(U" ") + Text(male))) {
            T(0) = Left(slot, Len(slot) - 3) + U"her";
        } else if (Starts_With(slot, Text(male) + U" ")) {
            T(0) = U"her" + Mid(slot, 4);
        }
    }
    return false;
}

}  // namespace quorva
