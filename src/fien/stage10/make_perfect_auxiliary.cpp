// Before a past participle, the simple-tense auxiliaries of the slots two,
// four and six back become forms of "have", so the participle forms a
// perfect ("they do not" -> "they have not"). "is" and "are" in a neutral
// slot further back stay as they are.
#include "fien/stage10/stage10_blocks.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Replace_In(Text& slot, TextView from, TextView to) {
    if (Contains(slot, from)) Replace_In_Place(slot, from, to);
}

}  // namespace

void Make_Perfect_Auxiliary() {
    for (long d = 2; d <= 6; d += 2) {
        if (!(TargetIndex > d && WordClass == 3 && Tense == 2)) continue;
        Text& slot = T(-d);
        Replace_In(slot, U" do ", U" have ");
        Replace_In(slot, U" does ", U" has ");
        Replace_In(slot, U" did ", U" had ");
        if (d > 2 && Code(-d) == U"88"sv) continue;
        Replace_In(slot, U" is ", U" has ");
        Replace_In(slot, U" are ", U" have ");
    }
}

}  // namespace quorva
