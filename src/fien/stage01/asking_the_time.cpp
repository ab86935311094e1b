// Asking the time: "Mitä kello on?" and "Paljonko kello on?" are "What time
// is it?" however the question ends; the clock is not a bell here.
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Asking_The_Time() {
    // "Mitä kello on": the words in their own order.
    if (TargetIndex > 2 && S(-1) == U" "sv && S(1) == U" "sv && Lower_Is(S(0), U"kello"sv) &&
        Lower_Is(S(2), U"on"sv) && In_List_Lower(S(-2), U" mitä paljonko ")) {
        Consume(2);
        Merge_Back(2, U"what time is it");
        return Complete(U"88");
    }
    // The question's "on" may stand before "kello" ("Mitä on kello?").
    if (TargetIndex > 2 && S(-1) == U" "sv && S(1) == U" "sv && Lower_Is(S(0), U"on"sv) &&
        Lower_Is(S(2), U"kello"sv) && In_List_Lower(S(-2), U" mitä paljonko ")) {
        Consume(2);
        Merge_Back(2, U"what time is it");
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
