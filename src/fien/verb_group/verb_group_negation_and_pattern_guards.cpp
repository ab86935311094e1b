// Verb-group list: the guards for a negation in the words before the noun,
// for "to" forms and for the tag and code patterns that the calling stages
// handle themselves, with the folds that stand between them.
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kWasWere = U" was were ";

// A negated verb that is not a perfect ("is not", not "has not").
bool Negated(const Text& word) {
    return !Starts_With(word, U"ha") && (Contains(word, U" not ") || Ends_With(word, U" not"));
}

}  // namespace

Exit Negation_And_Pattern_Guards() {
    if (Negated(T(-2)) || Negated(T(-4))) return Stop;
    if (TargetIndex > 6 && CodesEnd(U"01950301") && !Starts_With(T(-6), U"ha") && Contains(T(-6), U"not"))
        return Stop;
    if (CodesEnd(U"0103") && Tagged(-4, U"g1") && !Ends_With(T(-2), U" by")) return Stop;
    if (CodesEnd(U"0103") && Blank(-4) && Blank(-2)) return Stop;
    if (CodesEnd(U"0103") && Starts_With(T(-2), U"to ")) return Stop;
    if (CodesEnd(U"010301")) {
        if (!Blank(-2)) return Stop;
        if (Starts_With(T(-4), U"to ")) return Stop;
    }
    // An adjective, a preposition phrase and a participle before the noun.
    if (WordClass < 3 && CodesEnd(U"050103") && Tagged(-4, U"pr") && Tagged(-2, U"pp")) {
        if (Tagged(-6, U"Nu")) Plural = 1;
        Restore_Word_Case();
        Remove_All(T(0), U"the ");
        Fold(4, T(0) + U" " + T(-2) + U" " + LCase(T(-4)));
        return Handled;
    }
    // A participle with its auxiliary and a noun before the current noun: the
    // same fold as the catch-all one for this pattern ("which has" for a
    // plural owner "which have"), with the current word kept after it; left
    // out of the fold, it would be lost.
    if (CodesEnd(U"01950301") && Tagged(-4, U"pp") && Blank(-2)) {
        if (PrevPlural > 0 && T(-6) == U"has"sv) T(-6) = U"have";
        Restore_Word_Case();
        Fold_Before_Current_Word(8, T(-2) + U" which " + T(-6) + U" " + T(-4) + U" the " + LCase(T(-8)));
        return Stop;
    }
    // A sentence that opens with a preposition phrase and a word before a noun.
    if (Codes_Is(U"010301") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Tagged(-6, U"pr") &&
        Blank(-4)) {
        Restore_Word_Case();
        Fold(6, T(-2) + U" " + T(0) + U" " + T(-4) + U" the " + LCase(T(-6)), 4);
        return Handled;
    }
    if (S(1) == U"- "sv || T(0) == U"and"sv) return Stop;
    if (WordClass > 2 && CodesEnd(U"0103")) return Stop;
    if (!PrevPendingWord.empty() && CodesEnd(U"010301")) return Stop;
    if (CodesEnd(U"01950301") && Tagged(-2, U"g1")) return Stop;
    if (Gen(0) > 0 && CodesEnd(U"019503")) {
        Set_Code(-2, U"88");
        return Stop;
    }
    if (CodesEnd(U"019503") && Blank(-6)) return Stop;
    if (CodesEnd(U"01950301") && Blank(-8)) return Stop;
    if (Gen(0) > 0 && CodesEnd(U"01950301")) {
        Set_Code(-4, U"88");
        return Stop;
    }
    if (CodesEnd(U"010301") && Starts_With(T(-4), U"was ")) return Stop;
    if (CodesEnd(U"0103") && Tagged(-4, U"g1")) return Stop;
    if (CodesEnd(U"010301")) {
        if (Starts_With(T(-4), U"were ")) return Stop;
        if (Blank(-4)) return Stop;
    }
    if (CodesEnd(U"0103")) {
        if (T(-3) != U" "sv || T(-1) != U" "sv) return Stop;
        if (Holds(T(-4), U"'s ")) return Stop;
        // A participle with its agent: the word, the participle and "by"
        // the agent, left for the calling stage to complete.
        if (Ends_With(T(-2), U" by")) {
            Restore_Word_Case();
            Fold(4, T(0) + U" " + T(-2) + U" the " + T(-4), 6);
            return Stop;
        }
    }
    if (CodesEnd(U"019503") && Tagged(-6, U"g1")) return Stop;
    if (CodesEnd(U"01950301") && Tagged(-8, U"g1")) return Stop;
    if (CodesEnd(U"019503") && !Tagged(-6, U"pr") && In_Short_List(T(-4), kWasWere)) return Stop;
    if (CodesEnd(U"019503") && !Tagged(-6, U"pr") && Ends_With(T(-4), U" been")) return Stop;
    if (Plural == 0 && CodesEnd(U"0103") && Starts_With(T(-2), U"are ")) Replace_All(T(-2), U"are ", U"is ");
    // "been" and a participle: the noun, "has been" done, the object.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"019503") &&
        Ends_With(T(-4), U" been")) {
        Restore_Word_Case();
        Fold(6, T(0) + U" " + T(-4) + U" " + T(-2) + U" " + T(-6));
        return Handled;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
