// "outside" and "inside" with no place after them are adverbs of where
// someone is or goes: "It is cold outside." is "ulkona", "Come inside!"
// "sisään"; with a place after them they are postpositions of that place
// ("outside the house": talon ulkopuolella), which the dictionary gives.
#include "enfi/shared/building_words.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Words after the adverb that open no place of its own.
constexpr const char32_t* kNoPlaceWords =
    U" and or but now today tonight yesterday tomorrow again too all every for in at on when while "
    U"because if so with ";

constexpr struct {
    const char32_t* english;
    const char32_t* where;
    const char32_t* where_to;
} kAdverbs[] = {
    {U"outside", U"ulkona", U"ulos"},
    {U"inside", U"sisällä", U"sisään"},
};

}  // namespace

void Adverb_Of_Place() {
    const Text& word = SourceWord;
    if (Len(word) != 6 && Len(word) != 7) return;
    if (word[0] != U'o' && word[0] != U'i' && word[0] != U'O' && word[0] != U'I') return;
    const Text lower = LCase(word);
    for (const auto& adverb : kAdverbs) {
        if (lower != adverb.english) continue;
        const bool alone = S(1) != U" " || Trim(S(2)).empty() || In_List_Lower(S(2), kNoPlaceWords);
        if (!alone) return;
        const bool motion = SourceIndex > 2 && S(-1) == U" " && In_List_Lower(S(-2), kGoingVerbsBeforePlaces);
        T(0) = motion ? adverb.where_to : adverb.where;
        WordClass = 9;
        return;
    }
}

}  // namespace quorva
