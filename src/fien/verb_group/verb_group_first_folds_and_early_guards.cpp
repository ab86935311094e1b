// The head of the verb-group list: the first folds of a participle group with
// its agent or object behind the noun, and the guards for the groups that the
// calling stages build themselves (perfects with "has", coordinations,
// progressives, numbers, possessives).
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kVatEndings = U" vat vät ";

}  // namespace

Exit First_Folds_And_Early_Guards() {
    // A preposition phrase, a participle with its agent and a noun before the
    // current noun: the noun, the current word, the participle, the phrase.
    if (CodesEnd(U"010301") && WordClass < 3 && Tagged(-6, U"pr") && Tagged(-4, U"pp") && Blank(-2)) {
        Restore_Word_Case();
        Remove_All(T(-4), U" by");
        Fold(6, T(-2) + U" " + T(0) + U" " + T(-4) + U" " + T(-6), 0);
        return Handled;
    }
    if (CodesEnd(U"0103") && Blank(-4) && Tagged(-2, U"pp") && Starts_With(T(-2), U"has ")) return Stop;
    if (CodesEnd(U"0103") || CodesEnd(U"9503")) {
        if (In_Short_List(S(2), kJaTai)) return Stop;
        if (Tagged(-4, U"pr") && Tagged(-2, U"pt") && Ending_In(S(-2), 3, kVatEndings)) return Stop;
    }
    if (CodesEnd(U"010305") && Starts_With(T(-4), U"is being ")) return Stop;
    if (Codes_Is(U"01950305") && T(-6) == U"has"sv) return Stop;
    // A perfect participle before a genitive noun: "which" and the owner's noun.
    if (WordClass == 81 && CodesEnd(U"010301") && Tagged(-6, U"pr") && Tagged(-4, U"pp") &&
        Tagged(-2, U"g1")) {
        if (Starts_With(T(-4), U"to have ")) Replace_All(T(-4), U"to have ", U"which ");
        Fold(6, T(0) + U" the " + T(-2) + U" " + T(-4) + U" " + T(-6));
        return Handled;
    }
    // A number: the stages join it with its noun.
    if (Val(T(0)) > 0) return Stop;
    // The first word of a sentence has no group before it.
    if (TargetIndex <= 1) return Stop;
    if (Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing")) return Stop;
    if (Ends_With(T(0), U" and")) return Stop;
    if (CodesEnd(U"0103") && Contains(T(-4), U"'s")) return Stop;
    // A sentence that opens with a preposition phrase, a participle and a
    // noun: the three fold into the third slot, the first two are emptied.
    if (Codes_Is(U"010301") && Starts_With(SlotTags, U"prpp  ")) {
        Restore_Word_Case();
        const Text folded = T(-2) + T(-1) + T(-4) + U" " + LCase(T(-6));
        TargetWords[5] = folded;
        ClassCodes = U"888888";
        T(-4).clear();
        T(-6).clear();
        if (S(1) == U" "sv) {
            S(1) = U", ";
            return Stop;
        }
    }
    if (CodesEnd(U"01950305") && Holds(T(-8), U"'s ")) return Stop;
    if (CodesEnd(U"019503") && T(-4) == U"is not"sv) T(-4) = U"has not";
    if (CodesEnd(U"010301") && Starts_With(T(-4), U"is ")) return Stop;
    // A possessive before a participle: the noun, "which", the participle and
    // the possessive in one slot, which keeps the possessive's code.
    if (WordClass < 3 && CodesEnd(U"0103") && Tagged(-2, U"pp") && Holds(T(-4), U"'s ")) {
        T(-4) = T(0) + U" which " + T(-2) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(2);
        return Handled;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
