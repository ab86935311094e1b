// "here" and "there" after a verb of motion say where to, which Finnish
// writes in the illative adverb: "come here" is "tule tänne", "they went
// there" "he menivät sinne"; after a verb of living or working
// "here" is "täällä" ("he lives here": hän asuu täällä).
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The English forms of the verbs of going and bringing somewhere.
constexpr const char32_t* kMotionVerbs =
    U" come comes came coming go goes went going gone run runs ran running move moves moved moving "
    U"return returns returned returning walk walks walked walking drive drives drove driving driven "
    U"fly flies flew flying flown travel travels travelled traveled travelling traveling hurry hurries "
    U"hurried bring brings brought bringing ";

// The English forms of the verbs of living and working somewhere.
constexpr const char32_t* kDwellingVerbs = U" live lives lived living work works worked working ";

constexpr struct {
    const char32_t* english;
    const char32_t* to_place;
} kDirections[] = {
    {U"here", U"tänne"},
    {U"there", U"sinne"},
};

}  // namespace

void Direction_After_Motion_Verb() {
    // The word before is read as the verb ("their run here" is a noun's).
    if (SourceIndex < 3 || PrevWordClass != 3 || S(-1) != U" ") return;
    const Text english = LCase(SourceWord);
    if (In_List_Lower(S(-2), kMotionVerbs)) {
        for (const auto& direction : kDirections)
            if (english == direction.english) T(0) = direction.to_place;
    } else if (english == U"here" && T(0) == U"tässä" && In_List_Lower(S(-2), kDwellingVerbs)) {
        // Living or working here is in this place, "täällä", not
        // at this point ("sign here": tässä).
        T(0) = U"täällä";
    }
}

}  // namespace quorva
