// The second stretch of stage 13: past participles as adjectives or after
// "is", "are", "am" and "by", genitive joins with "'s" and " of ", reflexives
// that agree with the possessive pronoun, negation in a slot of its own, two
// verbs coordinated by "ja", and single words and classes.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The participle stays as an adjective.
void Participle_As_Adjective() {
    Make_Past_Form();
    Tense = 0;
    WordClass = 5;
}

// A verb after a singular noun, coordinated by "ja" with the verb two words
// on: both take their "s" form and stand in one slot, "runs and jumps".
bool Coordinated_Verbs() {
    Plural = 1;
    Make_Plural_Form();
    LookupWord = LCase(S(4));
    Look_Up_Word(0, U"");
    if (LookupFound > 0) {
        Plural = 1;
        Make_Plural_Form();
        T(-1) = T(-1) + U" and " + T(0);
        TargetIndex -= 1;
        SourceIndex += 4;
    }
    return Complete(U"03");
}

}  // namespace

bool Stage13_Group_B_Before_Yield() {
    if (Gen(0) > 0 && CodesEnd(U"03")) {
        Set_Tag(0, U"gg");
        Gen(0) = 1;
    }
    if (WordClass == 3 && TargetIndex > 2 && T(0) == U"hurt"sv && Holds(T(-2), U"plane")) T(0) = U"infringe";

    // a capitalised noun after a verb is complete.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") && Capital_Proof(S(0))) {
        Restore_Word_Case();
        return Complete(U"01");
    }

    // a sentence that opens with a number followed by punctuation.
    if (TargetIndex == 1 && S(1) != U" "sv && Number_Of(T(0)) > 0) return Complete(U"05");

    if (TargetIndex > 2 && PrevWordClass < 3 && PrevPlural == 0 && T(0) == U"more"sv && S(0) == U"lisää"sv) {
        T(0) = U"increase";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"on"sv && S(0) == U"on"sv) {
        T(0) = U"is";
        WordClass = 95;
    }

    // "keski- ja ..." is "Central and ...", taking the "ja" with it.
    if (T(0) == U"middle"sv && S(1) == U"- "sv && S(2) == U"ja"sv) {
        T(0) = U"Central and";
        WordClass = 5;
        Gen(0) = 1;
        Consume(2);
        Set_Tag(0, U"g1");
    }

    if (WordClass == 3 && Tense == 2 && In_Short_List(Right(S(0), 3), U" tta ttä "))
        Participle_As_Adjective();

    if (S(0) == Headword && !Listed_Finite_Form() && WordClass == 3 && TargetIndex > 2 && Tense == 0 &&
        T(-1) == U" "sv && Ends_With(T(-2), U"ways")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }

    // a translative "to be" after a genitive. When the shared rules
    // completed the word, nothing else may act on it.
    if (Gen(-2) > 0 && CodesEnd(U"8801") && Starts_With(T(0), U"to be ") && Ends_With(S(0), U"ksi")) {
        Apply_To_Be_Rules();
        if (RuleFired > 0) return true;
    }

    if (TargetIndex == 1 && Starts_With(T(0), U"to be ") && Ends_With(T(0), U"ing") &&
        Ends_With(S(2), U"n")) {
        Replace_In_Place(T(0), U"to be ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (Ends_With(ClassCodes, U"8"sv) && Has_Blank(T(0)) && WordClass == 9 &&
        InList(First_Word(T(0)), CasePrepositions))
        WordClass = 8;
    if (CodesEnd(U"01") && T(0) == U"be responsible for"sv && Lower_Is(S(-2), PrevHeadword)) {
        T(0) = U"responds";
        WordClass = 8;
    }

    // the negation moves into a slot of its own, coded "78" (" nothing" stays).
    if (WordClass == 8 && CodesEnd(U"03") && T(-1) != U" "sv && Ends_With(T(0), U" not")) {
        T(0) = Replace_Word(T(0), U" not", U"");
        Add_Target_Slot(U" ");
        Add_Target_Slot(U"not ");
        Append_Code(U"8878");
        return true;
    }

    if (WordClass == 81 && CodesEnd(U"01") && T(0) == U"near"sv && Tagged(-2, U"pr")) return Complete(U"88");

    if (WordClass == 3 && PrevPlural == 0 && CodesEnd(U"01") && S(2) == U"ja"sv && Tagged(-2, U"  ") &&
        S(0) == Headword && SourceIndex + 4 <= SourceCount)
        return Coordinated_Verbs();

    // two number words make one number.
    if (CodesEnd(U"05") && In_Number_Words(T(0)) && Gen(0) > 0 && Tagged(-2, U"g1") &&
        In_Number_Words(T(-2))) {
        Join_With_Previous();
        return true;
    }

    // a participle with its agent.
    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by")) {
        T(0) = Left(T(0), Len(T(0)) - 3);
        Make_Past_Form();
        T(0) += U" by";
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }

    if (PendingWord.empty() && !DeferredVerb.empty() && T(0) == U"would"sv) return Complete(U"03");

    // a lower-case noun after a capitalised possessor joins it.
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Tagged(-2, U"g1") && Lower_Proof(S(0)) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Join_With_Previous();
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        Set_Code(0, U"88");
        return true;
    }

    if (CodesEnd(U"01") && T(0) == U"from nearby"sv && Tagged(-2, U"g1")) {
        Merge_Back(2, U"from nearby " + T(-2));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        Set_Code(0, U"88");
        return true;
    }

    // an adjective after a number word joins it.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Join_With_Previous();
        return true;
    }

    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With(T(0), U"to be ")) return Complete(U"88");

    // "is" closing a sentence after a pending word: "there is ...".
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"is"sv && SourceIndex + 2 >= SourceCount) {
        Merge_Back(2, U"there is " + T(-2));
        return true;
    }

    // a participle after "is", "are" or "am".
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && DeferredVerb.empty()) {
        if (PrevPlural > 0 && PendingWord == U"is"sv) PendingWord = U"are";
        if (In_Short_List(PendingWord, U" is are am ")) {
            Make_Past_Form();
            T(0) = PendingWord + U" " + T(0);
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            return true;
        }
    }

    if (WordClass == 3 && Tense == 3 && Gen(0) > 0) Participle_As_Adjective();

    if (WordClass == 3 && Tense == 1 && PendingWord.empty()) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }

    // "itself" agrees with the possessive pronoun.
    static constexpr struct {
        TextView possessive, reflexive;
    } kReflexives[] = {{U"their", U"themselves"}, {U"his", U"himself"}, {U"her", U"herself"}};
    for (const auto& row : kReflexives)
        if (PossessivePronoun == row.possessive && Holds(T(0), U"itself"))
            Replace_In_Place(T(0), U"itself", row.reflexive);

    if (Gen(0) > 0 && T(0) == U"orher"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (T(0) == U"von"sv && Holds(S(0), U" der ")) T(0) = S(0);
    if (WordClass == 3 && Tense == 3 && !PendingWord.empty()) Participle_As_Adjective();
    if (WordClass == 3 && Tense == 3 && Plural > 0) Participle_As_Adjective();

    // a function word takes the phrase held back for it.
    if (PendingWord.empty() && !PendingPhrase.empty() && (WordClass == 8 || WordClass == 9) &&
        !Has_Blank(T(0))) {
        T(0) = T(0) + U" " + PendingPhrase;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }

    if (In_Short_List(T(0), U" i you we they he she it ")) WordClass = 29;

    // "edelleen" after the verb: "still" goes in front of it.
    if (CodesEnd(U"03") && S(0) == U"edelleen"sv && T(0) == U"still"sv && S(-2) == PrevHeadword) {
        Merge_Back(2, U"still " + T(-2));
        return true;
    }

    // a capitalised word after a number leaves the number neutral.
    if (CodesEnd(U"01") && Capital_Proof(S(0)) && Number_Of(T(0)) == 0 && !T(-2).empty() &&
        Is_Digit(Char_At(T(-2), 1)))
        Set_Code(-2, U"88");

    if (WordClass < 3 && Gen(0) > 0 && PrevPlural > 0 && PrevWordClass < 3 && CodesEnd(U"01") &&
        Tagged(-2, U"Nu") && Has_Blank(T(-2)))
        Set_Tag(-2, U"  ");

    // a genitive phrase after a verb.
    if (Gen(0) > 0 && CodesEnd(U"03") && Has_Blank(T(0))) {
        Set_Code(-2, U"88");
        Append_Code(U"01");
        Set_Tag(-2, U"g1");
        WordClass = 1;
        Gen(0) = 1;
        return true;
    }

    // the word after the Finnish negative verb carries the negation.
    if (WordClass == 8 && CodesEnd(U"78")) {
        T(0) += U" does not ";
        T(-2).clear();
        Set_Code(-2, U"88");
    }

    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") &&
        In_Short_List(PrevPendingWord, U" is are was were ")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    return false;
}

bool Stage13_Group_B_After_Yield() {
    if (WordClass == 3 && Tense == 2 && Gen(0) > 0 && CodesEnd(U"01") && Ends_With(T(0), U" by")) {
        Replace_In_Place(T(0), U" by", U"");
        Participle_As_Adjective();
    }

    // a pending preposition before a possessor and its noun.
    if (!PendingWord.empty() && WordClass < 3 && TargetIndex > 2 && Gen(-2) > 0) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + Possessive_Ending(PrevPlural) + U" " + T(0));
        Gen(0) = 0;
        Set_Tag(-2, U"pr");
        return true;
    }

    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing"))
        return Complete(U"88");

    // a genitive word goes in front of the noun before it, with " of "
    // unless that noun came with a case preposition.
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01") && S(1) != U" "sv) {
        const TextView joiner = InList(PrevPendingWord, CasePrepositions) ? U" " : U" of ";
        Restore_Word_Case();
        Merge_Back(2, T(0) + Text(joiner) + T(-2));
        return true;
    }
    return false;
}

}  // namespace quorva
