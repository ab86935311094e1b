// Verb-group list: participle groups before a noun folded into relative
// clauses with "which has", "which have", "which had" or "which", and a
// genitive owner before a participle with "by" written with "'s".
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

}  // namespace

Exit Relative_Clause_Folds() {
    // A preposition phrase, "to have" and a participle, and a genitive owner
    // before the current noun: the owner "which has" done the phrase. The
    // current word stays out of the fold and follows it as its own slot, for
    // the calling stage to complete; in the fold it would stand twice.
    if (CodesEnd(U"010301") && Tagged(-6, U"pr") && Tagged(-4, U"pp") && Tagged(-2, U"g1") &&
        Starts_With(T(-4), U"to have ")) {
        Replace_All(T(-4), U"to have ", PrevPlural == 0 ? U"which has " : U"which have ");
        const Text current = T(0);
        T(-6) = T(-2) + U" " + T(-4) + U" " + T(-6);
        Comma_Step();
        Drop_Code_Chars(6);
        ClassCodes += U"88";
        TargetIndex = Len(ClassCodes) + 1;
        T(0) = current;
        Blank_Tags(0, 6);
        return Stop;
    }
    // A genitive owner before a participle with "by": "the owner's noun done
    // by the agent".
    if (CodesEnd(U"010301") && Open_Noun() && Tagged(-2, U"g1") && Ends_With(T(-4), U" by")) {
        if (Plural == 0) {
            T(-2) += U"'s";
        } else {
            Restore_Word_Case();
            T(-2) += U"'";
        }
        Fold(6, T(-2) + T(-1) + T(0) + U" " + T(-4) + U" the " + T(-6));
        Comma_Step();
        return Handled;
    }
    if (CodesEnd(U"01950305") && Open_Noun() && Blank(-8) && Blank(-6) && Tagged(-4, U"pp") &&
        !Ends_With(S(-2), U"sti")) {
        if (Plural > 0) Restore_Word_Case();
        if (Plural == 0 && T(-6) == U"have"sv) T(-6) = U"has";
        Fold(8, T(-2) + U" " + T(0) + U" which " + T(-6) + U" " + T(-4) + U" " + T(-8));
        return Handled;
    }
    // Two genitives around an auxiliary and a participle at the start of the
    // sentence: "the noun of the owner ...".
    if (Codes_Is(U"01950301") && Open_Noun() && Starts_With(SlotTags, U"g1  ppg1")) {
        Restore_Word_Case();
        Fold(8, T(0) + U" of " + T(-2) + U" " + T(-6) + U" " + T(-4) + U" the " + T(-8));
        return Handled;
    }
    // A noun with a possessive suffix: the participle before it stays as it is.
    if (CodesEnd(U"0103") && Ending_In(SourceWord, 3, kNsaEndings)) {
        Set_Code(-2, U"88");
        return Stop;
    }
    if (CodesEnd(U"0103") && Tagged(-4, U"g1") && Blank(-2) && Ends_With(T(-2), U" by")) Set_Tag(-2, U"pp");
    if (WordClass < 3 && CodesEnd(U"0103")) {
        if (Tagged(-4, U"pr") && Tagged(-2, U"pp") && T(-2) == U"been"sv) {
            Restore_Word_Case();
            Fold(4, T(0) + U" which had " + T(-2) + U" the " + LCase(T(-4)));
            return Handled;
        }
        if (Tagged(-4, U"g1") && Tagged(-2, U"pp") && Ends_With(T(-2), U" by")) {
            Restore_Word_Case();
            const Text folded = T(0) + U" " + T(-2) + U" the " + LCase(T(-4));
            Comma_Step();
            Fold(4, folded);
            return Handled;
        }
        if (Tagged(-4, U"g1") && Tagged(-2, U"pp")) {
            Restore_Word_Case();
            const bool perfect = Starts_With(T(-2), U"has ") || Starts_With(T(-2), U"have ");
            const TextView link = perfect ? U" which " : U" which has ";
            Fold(4, U"the " + T(0) + Text(link) + T(-2) + U" the " + LCase(T(-4)));
            return Handled;
        }
        if (Blank(-4) && Tagged(-2, U"pp") && Ends_With(T(-2), U" by")) {
            Restore_Word_Case();
            Fold(4, T(0) + U" " + T(-2) + U" the " + LCase(T(-4)));
            return Handled;
        }
    }
    // A number word before the group is an adjective.
    if (CodesEnd(U"880103") && Tagged(-6, U"Nu")) Set_Code(-6, U"05");
    return Go_On;
}

}  // namespace quorva::verb_group
