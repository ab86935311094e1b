// Stage 7: an adjective that takes the waiting preposition, comparatives
// reordered with "than", a waiting word before the first word of the
// sentence, a few word fixes, repairs of codes, tags and genitive marks,
// waiting prepositions before capitalised names, and titles joined to names.
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "bigger than house": the comparative first, then "than" and the word before.
bool Comparative_Before_Previous() {
    // The text is built from both slots before they become one, so "house" followed by "bigger"
    // gives "bigger than house". The neutral code then keeps later rules from reading the joined
    // slot as a plain noun or adjective.
    Merge_Back(2, T(0) + U" than " + T(-2));
    Set_Code(0, U"88");
    return true;
}

}  // namespace

// Rules that do not return leave their changes to codes, tags and waiting words in place, and the
// rules below test those changed values, so their order matters.
bool Stage7_Comparatives_Codes_And_Names(Stage7_Values& v) {
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"01")) {
        T(0) = PendingWord + U" the " + T(0);
        return Complete_Tagged(U"05", U"pr");
    }
    // After a noun code the rule above has already taken any adjective with a waiting word. The
    // test for an empty one therefore only decides the "05" case.
    if ((CodesEnd(U"05") || CodesEnd(U"01")) && Ends_With(Headword, U"mpi") && WordClass == 5 &&
        Gen(0) == 0 && PendingWord.empty() && Blank(-2))
        return Comparative_Before_Previous();
    // The first word with a waiting word: the trail starts over with it.
    if (TargetIndex == 1 && WordClass < 3 && !PendingWord.empty()) {
        // With "in" waiting, "house" becomes "in house", but a source word in capitals gives "in
        // the House".
        v.Aux = U" ";
        if (Is_In_Capitals(S(0))) {
            v.Aux = U" the ";
            Upper_Char(T(0), 1);
        }
        T(0) = PendingWord + v.Aux + T(0);
        ClassCodes = U"01";
        Set_Tag(0, U"pr");
        return true;
    }

    // A noun after "ja" makes the possessor plural. This runs on, so a waiting "their" can match
    // in the possessive rule further down.
    if (TargetIndex > 2 && WordClass < 3 && S(-2) == U"ja"sv) PossessivePronoun = U"their";
    // "20" and "to degrees" become "to 20 degrees".
    if (TargetIndex > 2 && T(0) == U"to degrees"sv && Numeric_Value(T(-2)) > 0) {
        Merge_Back(2, U"to " + T(-2) + U" degrees");
        Set_Code(0, U"01");
        return true;
    }
    // "kovin" is both "very" and the superlative of "kova"; directly before a noun the superlative
    // is meant.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && T(-2) == U"very"sv &&
        PrevHeadword == U"kovin"sv)
        T(-2) = U"hardest";
    // Both held-back values are emptied here, so that no later rule places them a second time.
    if (CodesEnd(U"01") && !PendingPhrase.empty() && WordClass < 3 && Gen(0) > 0 && Blank(-2)) {
        T(-2) = T(-2) + U" " + PendingPhrase;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"is ")) Replace_Words(T(0), U"is ", U"are ");

    // A trail ending "0305" becomes "0388", which also lets the next rule clear a genitive mark on
    // the same slot.
    if (Gen(0) > 0 && CodesEnd(U"0305") && Ends_With(T(-2), U"ly")) Set_Code(-2, U"88");
    if (CodesEnd(U"88") && Tagged(-2, U"g1")) {
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    if (WordClass == 8) return Complete(U"88");
    if (Starts_With(T(0), U"will be ")) return Complete(U"88");
    // A postposition opening the sentence stands apart from what follows.
    if (TargetIndex == 1 && WordClass == 81) {
        S(1) = U", ";
        return Complete(U"81");
    }
    if (WordClass == 2 && Plural == 0) WordClass = 1;
    if (TargetIndex == 1 && WordClass == 5 && PendingWord.empty()) {
        ClassCodes = U"05";
        if (GenitiveFlags[1] > 0) Set_Tag_At(1, U"g1");
        return true;
    }
    // The source word two words ahead is emptied because "permission" already renders it.
    if (T(0) == U"give"sv && S(4) == U"luvan"sv) {
        T(0) = U"give permission";
        S(4).clear();
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && T(-2) == U"only"sv) Set_Code(-2, U"88");
    // The number takes over the adjective's genitive; tag and flag are set together so that they
    // agree.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Set_Tag(-2, U"g1");
        Gen(-2) = 1;
    }

    // Waiting prepositions before capitalised names.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        Lower_Proof(S(-2)) && Capital_Proof(S(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        Capital_Proof(SourceToken) && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    // Two capitalised words form one name: "in", "Helsinki" and "University" share one slot, which
    // no longer counts as a genitive.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(SourceToken) && Capital_Proof(S(-2))) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        Gen(0) = 0;
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"03") && PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"01");
    }
    // The waiting word goes before the modifier, not the noun: "in", "old", "house" gives "in old"
    // and "house".
    if (WordClass < 3 && !PendingWord.empty() && PendingPhrase.empty() && CodesEnd(U"05") &&
        S(2) != U"on"sv && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = PendingWord + U" " + T(-2);
        return Complete(U"01");
    }
    if (WordClass < 3 && S(1) == U" "sv && Lower_Is(S(0), Headword) && Capital_Proof(S(2)))
        Join_Title_And_Name();
    return false;
}

}  // namespace quorva
