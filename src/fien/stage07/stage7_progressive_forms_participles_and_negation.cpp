// Stage 7: progressive forms with "is"/"are", participles after a preposition
// tag or a genitive, nouns joined with " and ", negation by an earlier "not"
// whose wording moves before the verb, perfects after "be" and "have", and the
// word-sense rules, which may complete the word.
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/stage07/word_sense_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Past_Participle_Done() {
    Make_Past_Form();
    return Complete_Tagged(U"03", U"pp");
}

// Two nouns share the preposition that already leads the word two slots back.
bool Join_With_And_Two_Back() {
    Restore_Word_Case();
    Merge_Back(4, T(-4) + U" and " + T(0));
    Drop_Code_Chars(2);
    return true;
}

}  // namespace

bool Stage7_Progressive_Forms_Participles_And_Negation(Stage7_Values& v) {
    v.IngMode = 0;
    if (WordClass == 8 && CodesEnd(U"01") && Ending_In(SourceToken, 5, U" massa mässä ") &&
        Ends_With(T(0), U"ing") && !Has_Blank(T(0)))
        v.IngMode = 1;
    // A finite form that the dictionary lists whole (kuoli: died, on ollut:
    // has been) stays as it is.
    if (WordClass == 3 && PendingWord.empty() && Plural > 0 && !Listed_Finite_Form()) v.IngMode = 2;
    // "is"/"are" and the -ing form; an earlier "not" joins them.
    if (v.IngMode > 0) {
        if (v.IngMode == 2) {
            IngForm = 1;
            Make_Ing_Form();
            IngForm = 0;
        }
        v.Aux = PrevPlural == 0 ? U"is " : U"are ";
        v.Pos = First_Code(U"78");
        if (v.Pos > 0) {
            v.Aux += U"not ";
            Neutralise_Slot(v.Pos);
        }
        T(0) = v.Aux + T(0);
        return Complete(U"03");
    }

    if (WordClass == 3 && Tense == 2 && PrevPlural > 0 && CodesEnd(U"01") && PendingWord == U"is"sv)
        PendingWord = U"are";
    if (CodesEnd(U"01") && WordClass == 3 && SourceToken == Headword && !Listed_Finite_Form() &&
        Tagged(-2, U"g1")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A participle after a preposition tag or after an untagged word.
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 2 && PendingWord.empty() &&
        (Tagged(-2, U"pr") || Blank(-2)))
        return Past_Participle_Done();
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        Holds(T(-2), U"year"))
        Set_Tag(-2, U"  ");

    if (WordClass < 3 && Gen(0) == 0 && !PendingWord.empty() && CodesEnd(U"0188")) {
        v.Count = Len(PendingWord) + 1;
        if (Tagged(-4, U"pr") && Tagged(-2, U"  ") && T(-2) == U"and"sv &&
            LCase(Left(T(-4), v.Count)) == PendingWord + U" ")
            return Join_With_And_Two_Back();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") && Tagged(-2, U"  ") &&
        T(-2) == U"and"sv)
        return Join_With_And_Two_Back();

    if (TargetIndex > 2 && T(0) == U"loading"sv && S(0) == U"latausta"sv && Numeric_Value(S(-2)) > 0) {
        T(0) = U"download";
        Plural = 1;
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 &&
        T(-2) == U"does not consider"sv) {
        Merge_Back(2, U"should not " + T(0));
        return true;
    }

    // Negation by the first "not" of the sentence: its slot is emptied and
    // its wording stands before the verb.
    // Only the two rules below read it, both for a verb; the groups after
    // this one set v.Pos before they read it.
    v.Pos = WordClass == 3 ? First_Code(U"78") : 0;
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && v.Pos > 0 &&
        In_Short_List(PendingWord, U" is are ")) {
        Make_Past_Form();
        T(0) = PendingWord + U" not " + T(0);
        Complete_Tagged(U"03", U"pp");
        Neutralise_Slot(v.Pos);
        return true;
    }
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"01") && v.Pos > 0) {
        v.Aux = PrevPlural == 0 ? U"is not " : U"are not ";
        if (Starts_With(T(0), U"be ")) v.Aux = U"have not ";
        Make_Past_Form();
        T(0) = v.Aux + T(0);
        Append_Code(U"03");
        Neutralise_Slot(v.Pos);
        return true;
    }
    // A base form after a negation keeps its form.
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && Ends_With(T(-2), U" not"))
        return Complete(U"03");

    Apply_Word_Sense_Rules(RuleFired);
    if (RuleFired > 0) return true;

    if (T(0) == U"indicate"sv && S(2) == U"mieltään"sv) {
        T(0) = U"demonstrate";
        S(2).clear();
    }
    if (Ends_With(T(0), U" hasn't")) Replace_All(T(0), U"hasn't", U"does not have");
    if (T(0) == U"take"sv && S(4) == U"kiinni"sv) {
        S(4).clear();
        T(0) = U"catch";
    }
    // A base form after "be" or "have" is a perfect participle.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        (Ends_With(T(-2), U" be") || Ends_With(T(-2), U" have"))) {
        Tense = 2;
        return Past_Participle_Done();
    }
    // The participle after "is" counts as an adjective.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"03") && Starts_With(T(-2), U"is ")) {
        Set_Code(-2, U"88");
        Make_Past_Form();
        return Complete(U"05");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv && T(-2) == U"anything"sv) {
        T(-2) = U"none";
        PendingWord = U"of";
    }
    if (CodesEnd(U"01") && T(0) == U"different"sv && SourceToken == U"eri"sv) return Complete(U"05");
    if (T(0) == U"held"sv && SourceToken == U"pidetyt"sv) return Complete_Tagged(U"03", U"pp");
    // The "as" moves in front of the possessive word before the noun.
    if (WordClass == 9 && CodesEnd(U"98") && Starts_With(T(0), U"as ")) {
        Remove_Words(T(0), U"as ");
        Remove_Words(T(0), U"the ");
        Restore_Word_Case();
        T(-2) = U"as " + T(-2);
        return Complete(U"88");
    }
    if (WordClass > 5 && !PendingPhrase.empty() && CodesEnd(U"01")) {
        T(-2) = T(-2) + U" " + PendingPhrase;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"g1"))
        return Past_Participle_Done();
    return false;
}

}  // namespace quorva
