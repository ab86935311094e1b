// "being" phrases in Finnish order ("on the table being book") are put into
// English order ("book on the table"): the described words move in front of
// the preposition phrase and "being" is dropped.
#include "fien/stage13/stage13_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The current word moves in front of the preposition phrase at t-4; its own
// slot and the "being" slot are emptied. The emptied current slot keeps a
// neutral code of its own so that every later code stays on its slot.
void Move_Current_Before_Phrase(long& handled) {
    T(-4) = T(0) + U" " + T(-4);
    T(0).clear();
    T(-2).clear();
    Set_Code(-4, U"8888");
    Append_Code(U"88");
    handled = 1;
}

// The described noun and the current word become one phrase in T[t-2].
void Join_Noun_Phrase() {
    Restore_Word_Case();
    Plural = 0;
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

}  // namespace

void Apply_Being_Rules(long& handled) {
    // the described word ends its clause.
    if (CodesEnd(U"0188") && S(1) != U" "sv && Tagged(-4, U"pr") && T(-2) == U"being"sv) {
        Move_Current_Before_Phrase(handled);
        return;
    }
    // a noun after the described noun.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"018801") && Tagged(-6, U"pr") &&
        T(-4) == U"being"sv) {
        Join_Noun_Phrase();
        if (S(1) == U" "sv) {
            handled = 1;
            return;
        }
    }
    // an adjective and its noun; the phrase is a noun.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"018805") && Tagged(-6, U"pr") &&
        T(-4) == U"being"sv) {
        Join_Noun_Phrase();
        Mid_Set(ClassCodes, Len(ClassCodes) - 1, U"01");
        if (S(1) == U" "sv) {
            handled = 1;
            return;
        }
    }
    // a verb or other word after the run: the described noun moves in
    // front of the phrase and the current word is left to the caller.
    if (WordClass > 2 && CodesEnd(U"018801") && Tagged(-6, U"pr") && T(-4) == U"being"sv) {
        T(-6) = T(-2) + U" " + T(-6);
        T(-2).clear();
        T(-4).clear();
        Set_Code(-6, U"888888");
        return;
    }
    // the joined phrase ends its clause.
    if (CodesEnd(U"018801") && Tagged(-4, U"pr") && T(-2) == U"being"sv) Move_Current_Before_Phrase(handled);
}

}  // namespace quorva
