// "to have" after two nouns: a relative clause ("the book which has a
// cover"), two nouns put in front swapped back or joined, or a pending
// preposition with a genitive and its noun ("on the house's roof"). Sets
// handled when it completed the current word; the rearranging steps leave
// the word to the later rules.
#include "dictionary/lookup.h"
#include "fien/stage14/fien_stage14.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

void Which_Has_Clause(long& handled) {
    Text relative = U"which has";
    if (Plural > 0) {
        Restore_Word_Case();
        relative = U"which have";
    }
    Replace_All(T(-2), U"to have", relative);
    Text article;
    Get_Article(T(0), article);
    T(-4) = article + U" " + T(0) + U" " + T(-2) + U" " + T(-4);
    TargetIndex -= 4;
    Drop_Code_Chars(4);
    Append_Code(U"88");
    Blank_Tags(0, 4);
    handled = 1;
}

void Genitive_With_Pending_Preposition(long& handled) {
    const TextView article = Capital_Proof(T(-2)) ? U"" : U"the ";
    const TextView ending = PrevPlural == 0 ? U"'s " : U"' ";
    if (Plural > 0) Make_Plural_Form();
    T(-2) = PendingWord + U" " + Text(article) + T(-2) + Text(ending) + T(0);
    TargetIndex -= 2;
    Gen(0) = 0;
    Set_Code(0, U"01");
    Set_Tag(0, U"pr");
    handled = 1;
}

}  // namespace

void Make_Which_Has_Relative(long& handled) {
    if (TargetIndex < 5) return;
    if (Gen(0) > 0 && CodesEnd(U"030101") && Starts_With(T(-2), U"to have "sv)) {
        Which_Has_Clause(handled);
        return;
    }
    // Two nouns put in front before a mark: swapped back, both neutral.
    if (T(-1) != U" "sv && CodesEnd(U"0101") && Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
        std::swap(T(-4), T(-2));
        Set_Code(-4, U"8888");
        Blank_Tags(-4, 4);
        return;
    }
    if (Gen(0) == 0 && WordClass < 3 && PendingWord.empty()) return;
    // The same two nouns before a blank: one slot, and the current word moves
    // next to it after a comma.
    if (CodesEnd(U"0101") && Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
        T(-4) = T(-2) + U" " + T(-4);
        TargetIndex -= 2;
        T(0) = T(2);
        T(-1) = U", ";
        Drop_Code_Chars(4);
        Append_Code(U"88");
        Blank_Tags(-2, 4);
        return;
    }
    if (!PendingWord.empty() && WordClass == 5 && Gen(-2) > 0) Genitive_With_Pending_Preposition(handled);
}

}  // namespace quorva
