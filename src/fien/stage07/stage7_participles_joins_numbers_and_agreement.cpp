// Stage 7: the passive after a waiting "is"/"are", nouns that take over a
// waiting case preposition and join the previous word, number phrases after
// "under", "about" and the like, coordinated genitives, postpositions moved in
// front of their noun, one-word fixes and code repairs, and agreement of
// "has", "he", "is", "its" and "does" with the subject.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Is_Number() {
    return Numeric_Value(T(0)) > 0 || In_Number_Words(T(0));
}

// Digits at both ends: "1990", "5-6". An empty word is no number.
bool Digit_At_Both_Ends(TextView s) {
    return !s.empty() && Is_Digit(s.front()) && Is_Digit(s.back());
}

}  // namespace

bool Stage7_Participles_Joins_Numbers_And_Agreement(Stage7_Values&) {
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && In_Short_List(PendingWord, U" is are ") &&
        First_Code(U"95") == 0 && First_Code(U"78") == 0) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"03", U"pp");
    }
    // "from the house roof": the preposition and "the" before the genitive.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        PendingWord != PrevPendingWord && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }

    // Number phrases: "about 20" in one slot, or the number on its own. Both
    // rules ask about the same T[0], so it is tested once.
    const bool number = TargetIndex > 2 && Is_Number();
    if (number && (In_Short_List_Lower(T(-2), U" under over about almost nearly different ") ||
                   In_Short_List_Lower(S(-2), U" alla yli melkein noin "))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"Nu");
        Gen(0) = Gen(2);
        RuleFired = 1;
        return true;
    }
    if (Gen(0) == 0 && PendingWord.empty() && number) {
        RuleFired = 1;
        return Complete_Tagged(U"05", U"Nu");
    }

    if (Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") && T(-2) == U"and"sv) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(2);
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Ends_With(T(-2), U"others"))
        Replace_Words(T(-2), U"others", U"other");
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && !Tagged(-2, U"g1")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // A postposition moves in front of its noun.
    if (WordClass == 81 && CodesEnd(U"01")) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        S(1) = U", ";
        Gen(0) = 0;
        return true;
    }

    if (WordClass == 5 && CodesEnd(U"05") && T(-2) == U"former"sv && Ends_With(Headword, U"mpi"))
        T(-2) = U"even";
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0 && S(1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass != 5 && Digit_At_Both_Ends(T(0))) WordClass = 5;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord == U"would"sv &&
        Starts_With(T(-2), U"is not ")) {
        Remove_Words(T(-2), U"is not ");
        PendingWord = U"would not";
    }
    if (T(0) == U"bay"sv && Starts_With(S(0), U"L")) T(0) = U"Lahti";
    if (T(0) == U"both"sv && SourceToken == U"sekä"sv) {
        T(0) = U"also";
        return Complete(U"88");
    }
    if (TargetIndex == 1 && T(0) + U"n" == LCase(S(0))) Upper_Char(T(0), 1);
    if (T(0) == U"go"sv && S(4) == U"rikki"sv) {
        T(0) = U"break";
        S(4).clear();
    }

    if (PrevWordClass < 3 && PrevPlural > 0 && Starts_With(T(0), U"has "))
        Replace_Words(T(0), U"has ", U"have ");
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"her"sv) Replace_Words(T(0), U"he ", U"she ");
    if (Ends_With(T(0), U" he") && PossessivePronoun == U"her"sv) Replace_Words(T(0), U" he", U" she");
    if (PrevWordClass < 3 && PrevPlural > 0 && T(0) == U"is "sv) T(0) = U"are";
    if (!PendingWord.empty() && PossessivePronoun == U"his"sv && Holds(PendingWord, U" its"))
        Replace_Words(PendingWord, U" its", U" his");
    if (!PendingWord.empty() && PossessivePronoun == U"their"sv && Holds(PendingWord, U" its"))
        Replace_Words(PendingWord, U" its", U" their");
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"88") && Holds(T(-2), U" does "))
        Replace_All(T(-2), U" does ", U" has ");
    return false;
}

}  // namespace quorva
