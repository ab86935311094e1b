// Coordination with "ja" and "tai": the conjunction after the current word
// is taken into it, a word after a slot ending in " and"/" or" joins that
// slot, and two phrases with the same preposition around "and"/"or" become
// one.
#include "dictionary/lookup.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct Conjunction {
    TextView finnish;
    TextView english;
};

constexpr Conjunction kConjunctions[] = {{U"ja", U" and"}, {U"tai", U" or"}};

}  // namespace

void Join_Coordinated_Words(long& handled) {
    // A plural genitive after a capitalised word is made plural here, once.
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && Plural > 0 && CodesEnd(U"01") &&
        Capital_Proof(T(-2))) {
        Make_Plural_Form();
        Plural = 0;
    }
    // "koira ja": the conjunction is taken into the word, which is complete.
    for (const auto& conjunction : kConjunctions) {
        if (S(2) != conjunction.finnish || WordClass >= 3) continue;
        if (Plural > 0) Make_Plural_Form();
        if (!PendingWord.empty()) T(0) = PendingWord + U" " + T(0);
        if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
        T(0) += conjunction.english;
        Consume(2);
        Append_Code(U"01");
        handled = 1;
        return;
    }
    // A word after "X and" joins that slot; its genitive mark moves with it.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") &&
        (Ends_With(T(-2), U" or") || Ends_With(T(-2), U" and"))) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
        Gen(2) = 0;
    }
    // A phrase after a lone "and"/"or": the conjunction joins the phrase
    // before it, and two phrases with the same preposition become one.
    if (!CodesEnd(U"0188") || WordClass != 9) return;
    const long P = First_Blank(T(0));
    if (!In_Short_List(T(-2), kAndOr) || P == 0 || !Framed_Occurs_Kept(Left(T(0), P), CasePrepositions))
        return;
    T(-4) += U" " + T(-2);
    TargetIndex -= 2;
    Drop_Code_Chars(2);
    T(0) = T(2);
    if (Left(T(-2), P) != Left(T(0), P)) return;
    Apply_Have_And_As_Rules(handled);
    Restore_Word_Case();
    Merge_Back(2, T(-2) + U" " + T(0));
    Keep_Codes_To_Current_Slot();
    handled = 1;
}

}  // namespace quorva
