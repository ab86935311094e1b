// Verb-group list: the catch-all folds that close every group of a noun, a
// participle with or without its auxiliary, and a noun before the current
// word, and the last folds of an auxiliary group with "has" or "have".
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

Exit Catch_All_Folds() {
    // The group folds into one slot; the current word follows it after a comma.
    if (CodesEnd(U"01950301")) {
        Restore_Word_Case();
        Fold_Before_Current_Word(8, T(-2) + U" which " + T(-6) + U" " + T(-4) + U" the " + T(-8));
        return Stop;
    }
    if (CodesEnd(U"010301")) {
        Restore_Word_Case();
        Fold_Before_Current_Word(6, T(-2) + U" " + T(-4) + U" " + T(-6));
        return Stop;
    }
    // An auxiliary and a participle before the noun: "has" or "have" by the
    // noun's number.
    if (CodesEnd(U"019503") && Open_Noun()) {
        Restore_Word_Case();
        if (Plural == 0 && T(-4) == U"have"sv) T(-4) = U"has";
        if (Plural > 0 && T(-4) == U"has"sv) T(-4) = U"have";
        Fold(6, T(0) + U" " + T(-4) + U" " + T(-2) + U" the " + T(-6));
        S(1) = U", ";
        return Handled;
    }
    if (CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp")) {
        Restore_Word_Case();
        Fold(4, T(0) + U" " + T(-2) + U" " + T(-4), 6);
        S(1) = U", ";
        return Handled;
    }
    if (CodesEnd(U"010305") && Tagged(-6, U"pr") && Tagged(-4, U"pp")) {
        Restore_Word_Case();
        Fold(6, T(-2) + U" " + T(0) + U" " + T(-4) + U" " + T(-6));
        return Handled;
    }
    // A genitive noun after a neutral slot and "to have": "which has" done.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"030188") && Starts_With(T(-2), U"to have ")) {
        Remove_All(T(-2), U"to have ");
        const TextView link = Plural == 0 ? U" which has " : U" which have ";
        Restore_Word_Case();
        if (Plural == 0 && T(-4) == U"have"sv) T(-4) = U"has";
        Fold(4, T(0) + Text(link) + T(-2) + U" the " + T(-4));
        S(1) = U", ";
        return Handled;
    }
    if (CodesEnd(U"01950305") && Open_Noun() && !Ends_With(S(-2), U"sti")) {
        Restore_Word_Case();
        Fold(8, T(-2) + U" " + T(0) + U" " + T(-6) + U" " + T(-4) + U" " + T(-8));
        S(1) = U", ";
        return Handled;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
