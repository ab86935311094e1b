// "X- ja Y": the coordinated word Y is translated and joined to the current
// target word as one text, "X ja Y"; post-editing writes " and" for " ja ".
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// A class-9 phrase gets the "to be" rules as any current word would. Those
// rules may also join it into the slot before or complete it with a code of
// its own; the coordinated word is not a word of its own, so such a change is
// taken back and the phrase is joined as it came.
void To_Be_Rules_On_Phrase() {
    const long saved_t = TargetIndex;
    Text saved_slots[5];
    for (long k = 0; k < 5; ++k)
        saved_slots[k] = T(k - 4);
    const Text saved_codes = ClassCodes;
    const Text saved_tags = SlotTags;
    const long saved_fired = RuleFired;
    Apply_To_Be_Rules();
    if (TargetIndex == saved_t && Len(ClassCodes) <= Len(saved_codes)) return;
    TargetIndex = saved_t;
    for (long k = 0; k < 5; ++k)
        T(k - 4) = saved_slots[k];
    ClassCodes = saved_codes;
    SlotTags = saved_tags;
    RuleFired = saved_fired;
}

}  // namespace

void Join_Coordinated_Word() {
    LookupWord = LCase(S(4));
    Look_Up_Word(0, U"");
    if (LookupFound == 0) Fi_Analyse_Stage_1();
    if (LookupFound <= 0) return;
    if (WordClass == 9 && Has_Blank(T(0))) To_Be_Rules_On_Phrase();
    T(-1) = T(-1) + U" ja " + T(0);
    TargetIndex -= 1;
    Gen(0) = Gen(1);
    SourceIndex += 4;
}

}  // namespace quorva
