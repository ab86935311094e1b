// " of" after a quantity word before the current noun: "a kilo of", "a lot
// of", "the rest of"; the noun after it is plural. "in parts" waits with
// "of" in PendingWord instead.
#include "fien/stage02/stage2_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// Quantity words as the whole previous slot.
constexpr RuleList kQuantityWords =
    U" kilo kilogrammes series couple millions hundreds thousands amount rest remainder part some majority "
    U"piece "
    U"group handful cupful full ";
// Quantity words after the first word of the previous slot ("two kilos").
constexpr RuleList kQuantityTails =
    U" kilos kilogrammes millions hundreds thousands amount rest remainder part some majority piece group "
    U"handful "
    U"cupful full ";

void Add_Of() {
    T(-2) += U" of";
    Plural = 1;
}

}  // namespace

void Add_Of_After_Quantity() {
    if (!(TargetIndex > 2 && WordClass < 3 && !CodesEnd(U"9505") && PendingWord.empty() && Gen(0) == 0))
        return;
    Text& prev = T(-2);
    if (InList(prev, kQuantityWords)) Add_Of();
    const long blank = First_Blank(prev);
    if (Plural > 0 && blank > 0 && InList(Mid(prev, blank + 1), kQuantityTails)) Add_Of();
    if (Ends_With(prev, U" part")) Add_Of();
    // "in parts" takes "of" before the noun itself; the slot keeps its text,
    // so the "of" is not written twice.
    if (prev == U"in parts"sv) {
        PendingWord = U"of";
        Plural = 1;
        return;
    }
    if (Ends_With(prev, U" lot") || Ends_With(prev, U" lots") || Ends_With(prev, U" parts")) Add_Of();
}

}  // namespace quorva
