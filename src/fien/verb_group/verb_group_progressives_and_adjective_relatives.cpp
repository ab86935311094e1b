// Verb-group list: "is being" after a perfect or a participle, "has become
// ill with", the guards for bare participles, "has"/"have" groups, plural
// subjects, separators and adjectives, a noun joined with the noun after it,
// and the folds of an adjective, its noun and a participle group before them
// into one phrase with an article and "which".
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

Exit Progressives_And_Adjective_Relatives() {
    if (PrevTense == 2 && Starts_With(T(-2), U"is ")) Replace_All(T(-2), U"is ", U"is being ");
    if (PrevTense == 2 && Starts_With(T(-2), U"are ")) Replace_All(T(-2), U"are ", U"are being ");
    if (!Tagged(-4, U"pr") && Holds(T(-2), U" being ")) return Stop;
    if (T(-2) == U"has become ill"sv && Tagged(-4, U"g1")) T(-2) += U" with";
    if (T(-2) == U"have become ill"sv && Tagged(-4, U"g1")) T(-2) += U" with";
    if (CodesEnd(U"010305") && Blank(-6) && Blank(-4) && Blank(-2)) return Stop;
    if (Codes_Is(U"0103") && PendingWord == U"as"sv) PendingWord.clear();
    if (CodesEnd(U"0103")) {
        if (Blank(-4) && Blank(-2)) return Stop;
        if (Tagged(-4, U"pr") && Tagged(-2, U"pt")) return Stop;
        if (PrevPlural > 0 && Plural > 0) return Stop;
    }
    if (CodesEnd(U"019503") && Len(ClassCodes) > 6) return Stop;
    if (CodesEnd(U"0103") && Gen(0) == 0 && PendingWord.empty() && Blank(-4) && Tagged(-2, U"pp") &&
        (Starts_With(T(-2), U"has ") || Starts_With(T(-2), U"have ")))
        return Stop;
    // A sentence that opens with a preposition phrase, an auxiliary and a
    // participle before the noun.
    if (CodesEnd(U"019503") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Tagged(-6, U"pr") &&
        Blank(-4) && Tagged(-2, U"pp")) {
        if (Plural > 0 && T(-4) == U"has"sv) T(-4) = U"have";
        Restore_Word_Case();
        Fold(6, T(0) + U" which " + T(-4) + U" " + T(-2) + U" " + T(-6), 4);
        Comma_Step();
        return Handled;
    }
    // Two genitives around the participle: its "has" goes, the stages join them.
    if (Gen(0) > 0 && Gen(-4) > 0 && CodesEnd(U"0103")) {
        if (Starts_With(T(-2), U"has ")) Remove_All(T(-2), U"has ");
        return Stop;
    }
    if (CodesEnd(U"010301") && Trimmed(SlotTags).empty()) return Stop;
    if (TargetIndex > 6 && CodesEnd(U"010301") && Blank(-6) && Tagged(-4, U"pt")) return Stop;
    if (Starts_With(T(-2), U"to have ")) Remove_All(T(-2), U"to have ");
    // An agent group before the noun: "the noun done by the agent".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103") &&
        Ends_With(T(-2), U" by")) {
        Restore_Word_Case();
        Fold(4, U"the " + T(0) + U" " + T(-2) + U"  " + T(-4), 0);
        return Handled;
    }
    if (!Trimmed(T(-3)).empty()) return Stop;
    // From here on the current word is not an adjective.
    if (WordClass == 5) return Stop;
    if (Ends_With(T(-2), U" by")) {
        if (Starts_With(T(-2), U"has ")) Remove_All(T(-2), U"has ");
        if (Starts_With(T(-2), U"have ")) Remove_All(T(-2), U"have ");
    }
    if (TargetIndex == 5 && CodesEnd(U"010301")) Drop_Code_Chars(2);
    if (CodesEnd(U"010301") && Blank(-6) && Tagged(-4, U"pp") && Blank(-2) && Has_Blank(T(-4))) return Stop;
    if (CodesEnd(U"010305") && Tagged(-2, U"Nu") && Starts_With(T(-4), U"was "))
        Replace_All(T(-4), U"was ", U"were ");
    // A noun after an adjective and the noun after it in one slot. A hit that
    // is no noun or name is given up, and the current word keeps its own
    // class and marks.
    if (WordClass < 3 && CodesEnd(U"010305") && S(1) == U" "sv && SourceIndex + 2 < SourceCount) {
        const Current_Word_Flags flags;
        Look_Up_Next_Word();
        if (WordClass > 2 && LookupFound > 0) {
            LookupFound = 0;
            TargetIndex -= 1;
        }
        if (LookupFound > 0) {
            Consume(2);
            T(-1) += U" " + T(0);
            TargetIndex -= 1;
        } else {
            flags.Restore();
        }
    }
    // A participle group, an adjective and the noun: article, adjective,
    // noun, then the group ("which" before an agent group with "by").
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010305")) {
        const bool agent = Ends_With(T(-4), U" by");
        Text article;
        Get_Article(T(-2), article);
        if (agent && !Lower_Is(S(0), Headword)) article = U"the";
        if (Plural > 0 && Starts_With(T(-4), U"is ")) {
            Replace_All(T(-4), U"is ", U"are ");
            article = U"the";
        }
        Restore_Word_Case();
        const Text folded =
            article + U" " + T(-2) + T(-1) + T(0) + (agent ? U" which " : U" ") + T(-4) + U" " + T(-6);
        if (agent)
            Fold(6, folded, 0);
        else
            Fold(6, folded);
        return Handled;
    }
    return Go_On;
}

}  // namespace quorva::verb_group
