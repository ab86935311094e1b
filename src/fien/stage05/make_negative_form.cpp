// The negative form of the current verb: "does not", "do not" or "did not"
// in front of it, with a pending subject pronoun ahead of that, or a pending
// auxiliary with "not" and the past participle.
#include "dictionary/lookup.h"
#include "fien/stage05/fien_stage5.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

Text Negation_For(long plural) {
    if (Tense > 0) return U"did not";
    return plural > 0 ? Text(U"do not") : Text(U"does not");
}

// The English negation now stands in the verb phrase, so the Finnish
// negative verb ("ei", "en", ...) leaves the sentence: its slot is emptied
// and coded neutral, and no later word is negated by it a second time.
void Clear_Negative_Verb(long pos) {
    if (pos <= 0) return;
    TargetWords[pos].clear();
    Set_Code_At(pos, U"88");
}

}  // namespace

void Make_Negative_Form(long& handled) {
    const long negation_pos = First_Code(U"78");
    const Text pending = LCase(PendingWord);
    if (Tense < 3 && PendingWord.empty()) {
        T(0) = Negation_For(Plural) + U" " + T(0);
    } else if (Tense < 3 && In_Short_List(pending, U" i you we they he she it ")) {
        const long plural = In_Short_List(pending, U" i you we they ") ? 1 : 0;
        T(0) = PendingWord + U" " + Negation_For(plural) + U" " + T(0);
    } else if (Tense == 2 && In_Short_List(pending, U" was were has have had ")) {
        // The auxiliary takes the one "not": "has not broken".
        PendingWord += U" not";
        Clear_Negative_Verb(negation_pos);
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
    } else {
        return;
    }
    Append_Code(U"03");
    Clear_Negative_Verb(negation_pos);
    handled = 1;
}

}  // namespace quorva
