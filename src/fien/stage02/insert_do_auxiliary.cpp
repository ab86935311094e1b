// Questions whose auxiliary "do", "does" or "did" is already written and
// whose verb phrase waits in PendingPhrase: the auxiliary agrees with the
// subject, and the phrase is placed after the subject or the previous word.
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The waiting phrase goes after the previous word.
void Place_Phrase_After_Previous() {
    T(-2) += U" " + PendingPhrase;
    PendingPhrase.clear();
    DeferredVerb.clear();
}

}  // namespace

void Insert_Do_Auxiliary(long& handled) {
    handled = 0;
    if (PendingPhrase.empty()) return;
    // The subject right after the auxiliary.
    if (WordClass < 3 && In_Short_List(T(-2), kDoDoesDid)) {
        T(-2) = Plural == 0 ? U"does" : U"do";
        const Text article = Capital_Proof(SourceWord) ? Text() : Text(U"the ");
        if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
        Restore_Word_Case();
        if (S(1) != U" "sv) {
            // The subject ends the clause: the phrase follows it.
            T(0) += U" " + PendingPhrase;
            PendingPhrase.clear();
            DeferredVerb.clear();
        } else {
            T(0) = article + T(0);
        }
        Append_Code(U"01");
        handled = 1;
        return;
    }
    if (TargetIndex > 2 && WordClass > 2) {
        Place_Phrase_After_Previous();
        Set_Code_At(TargetIndex - 2, U"88");
        return;
    }
    if (WordClass < 3 && CodesEnd(U"01")) {
        if (T(-1) == U" "sv) {
            // A noun after a noun: one subject, the phrase still waits.
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + T(0));
            handled = 1;
        } else {
            Place_Phrase_After_Previous();
        }
    }
}

}  // namespace quorva
