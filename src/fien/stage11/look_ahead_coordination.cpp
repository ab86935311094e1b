// "X ja Y", "X tai Y", "X vai Y": the next word Y is looked up ahead of its
// turn. A noun or a name (or a word nothing recognises, taken as a name)
// joins X's slot as "X and Y" / "X or Y" and the coordinated source words are
// passed over; a verb, an adjective or a function word is taken back and the
// current word's values are restored, so nothing has changed.
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fien/stage11/fien_stage11.h"
#include "fien/word_tools/text_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Kept_Values {
    long target_index, word_class, plural, genitive, tense;
    Text pending_word;
};

void Restore(const Kept_Values& kept) {
    TargetIndex -= 1;
    WordClass = kept.word_class;
    Plural = kept.plural;
    Gen(0) = kept.genitive;
    PendingWord = kept.pending_word;
    Tense = kept.tense;
    TargetIndex = kept.target_index;
}

}  // namespace

void Look_Ahead_Coordination() {
    LookupFound = 0;
    if (S(1) != U" "sv) return;
    // Y must be a word of this sentence: a final "X ja" joins nothing and
    // never steps over the sentence's final mark.
    if (S(4).empty() || SourceIndex + 4 >= SourceCount) return;
    const Text conjunction = S(2) == U"ja"sv ? U"and" : U"or";
    if (S(4) == U"öitä"sv) return;
    // Two numbers linked by a neutral slot become one.
    if (CodesEnd(U"0588") && Number_Of(T(0)) > 0 && Number_Of(T(-4)) > 0) {
        T(-4) = T(-4) + T(-3) + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        return;
    }
    if (TargetIndex > 2) {
        if (Lower_Proof(S(0)) && Capital_Proof(S(4))) return;
        if (Capital_Proof(S(0)) && Lower_Proof(S(4))) return;
    }
    const Kept_Values kept{TargetIndex, WordClass, Plural, Gen(0), Tense, PendingWord};
    LookupWord = LCase(S(4));
    Look_Up_Word(0, U"");
    if (Gen(0) > 0 && LookupFound > 0) {
        WordClass = 2;
        Gen(0) = 1;
    }
    if (LookupFound == 0) Fi_Analyse_Stage_1();
    if (LookupFound == 0) {
        LookupFound = 1;
        WordClass = 2;
        TargetIndex += 1;
        T(0) = S(4);
    }
    if (WordClass > 2 && LookupFound > 0) {
        LookupFound = 1;
        Restore(kept);
        return;
    }
    if (Capital_Proof(S(4))) Upper_Char(T(0), 1);
    SourceIndex += 4;
    T(-1) = T(-1) + U" " + conjunction + U" " + T(0);
    Restore(kept);
}

}  // namespace quorva
