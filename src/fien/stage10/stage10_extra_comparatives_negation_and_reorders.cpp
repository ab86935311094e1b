// Stage 10's continuation, fourth rules: a sentence-start preposition
// phrase reordered, comparatives with " than ", articles and genitives in
// front of a preposition phrase, "against" for fights, a leading "not"
// split off, the negative verb's slot filled ("does not", "has not") and
// an object pronoun turned into a subject with "was".
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using O = Extra_Outcome;

// Finnish can put the thing compared with first: "the house" and then "bigger" become "bigger than
// the house". The text is written before TargetIndex steps back, because T offsets count from it.
// The outcome is Leaves, so stage 10 goes on with the joined slot as its current word.
O Comparative_With_Than() {
    T(-2) = T(0) + U" than " + T(-2);
    TargetIndex -= 2;
    return O::Leaves;
}

}  // namespace

Extra_Outcome Extra_Comparatives_Negation_And_Reorders(long& handled, Extra_Values& values) {
    (void)handled;
    // Three codes mean three finished words, so the current word is in slot 7 and T(-6) is slot 1.
    // Words A B C D become "C B A" in slot 1 and D in slot 3. The trail shrinks to one code, the
    // six tag characters of the three old slots are blanked, and TargetIndex moves last because
    // the T offsets depend on it.
    if (WordClass > 2 && Codes_Is(U"010301") && Starts_With(SlotTags, U"prpt  "sv)) {
        TargetWords[1] = T(-2) + U" " + T(-4) + U" " + T(-6);
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, 6, U"      ");
        TargetWords[3] = T(0);
        TargetIndex = 3;
    }
    // The waiting "to" of the previous word already says what "asti" means, so stepping back two
    // slots gives up the slot of "asti".
    if (CodesEnd(U"01") && S(0) == U"asti"sv && PrevPendingWord == U"to"sv) {
        TargetIndex -= 2;
        return O::Completes;
    }
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"don't"sv) T(0) = U"do not";
    if (WordClass == 3 && Tense == 2 && PrevPlural > 0 && CodesEnd(U"01") && PendingWord == U"were"sv) {
        Make_Past_Form();
        T(0) = U"were " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    if (WordClass == 3 && PendingWord.empty() && IngForm > 0) {
        Make_Ing_Form();
        return Complete_With(U"03");
    }
    if (!PendingWord.empty() && In_Date_Words(T(0))) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return O::Completes;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && !Tagged(-2, U"g1") && S(-2) == PrevHeadword) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        Set_Code(-2, U"88");
        return O::Completes;
    }
    if (PendingWord.empty() && WordClass == 3 && Tense == 0 && DeferredVerb.empty() && PrevWordClass == 5 &&
        CodesEnd(U"0388"))
        Set_Code(-2, U"05");
    if (WordClass == 5) {
        if (Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && T(-2) == U"earlier"sv &&
            Ending_In(SourceToken, 3, U" mpi "))
            return Comparative_With_Than();
        if (CodesEnd(U"01") && S(1) != U" "sv && Ending_In(SourceWord, 3, U" mpi "))
            return Comparative_With_Than();
        // The last four letters decide, as in "nopeammin". The mark wanted after the word shows
        // that the comparative closes its clause and has no noun behind it to describe.
        if (PrevPendingWord.empty() && CodesEnd(U"01") && S(1) != U" "sv &&
            Ending_In(SourceToken, 4, U" mmin mman mmän "))
            return Comparative_With_Than();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && S(1) != U" "sv) {
        long slot = TargetIndex;
        Choose_Article(slot, values.RuleText);
        if (Tagged(-2, U"pr")) {
            Merge_Back(2, values.RuleText + U" " + T(0) + U" " + T(-2));
            return O::Completes;
        }
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && T(-2) == U"own"sv) {
        Merge_Back(2, U"own " + T(0));
        // "own" and the noun now share the current slot, which isn't finished yet, so the code
        // that stood for "own" must leave the trail.
        Remove_Last_Code();
    }
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With(T(0), U"when ") && Ends_With(T(0), U"ing")) {
        if (PrevPlural == 0) {
            long slot = TargetIndex - 2;
            Choose_Article(slot, values.RuleText);
        } else {
            // RuleText may still hold an article from an earlier rule of this call. Without the
            // clearing it would be put in front of a plural.
            values.RuleText.clear();
        }
        Merge_Back(2, T(0) + U" " + values.RuleText + U" " + T(-2));
        Set_Code(0, U"88");
        // After the merge, offset 0 is the joined slot that held the genitive. Its genitive mark
        // and tag go, so that the whole "when" phrase isn't taken for a genitive by the next word.
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return O::Completes;
    }
    if (WordClass == 81 && Codes_Is(U"01") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        // A comma follows the phrase, unless the word ends the sentence.
        if (S(1) == U" "sv) S(1) = U", ";
        return O::Completes;
    }
    // In "taistelu X vastaan" the postposition is two words on, at S(4), or three on, at S(6); if
    // both match, 6 wins. "against" goes behind the English noun at once, and the source word is
    // emptied so that it isn't translated a second time.
    if (In_Short_List(T(0), U" war battle struggle fight ")) {
        long n = 0;
        if (S(4) == U"vastaan"sv) n = 4;
        if (S(6) == U"vastaan"sv) n = 6;
        if (n > 0) {
            T(0) = T(0) + U" against";
            SourceWords[SourceIndex + n].clear();
            S(1) = U", ";
        }
    }
    // An untranslated word that still has its Finnish genitive ending loses it: "Annan" drops one
    // letter and gives "Anna", "Jonesin" drops two and gives "Jones". It then joins the word
    // before it.
    if (TargetIndex > 2 && WordClass == 2 && S(0) == T(0) && Ends_With(T(0), U"n") && Number_Of(T(0)) == 0) {
        const long n = Ends_With(T(0), U"in") ? 2 : 1;
        T(0) = Left(T(0), Len(T(0)) - n);
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return O::Completes;
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"is ") && Holds(T(-2), U" and "))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") &&
        Ending_In(SourceToken, 5, U" mista mistä ")) {
        WordClass = 1;
        PendingWord.clear();
        if (S(1) == U" "sv) S(1) = U", ";
    }
    if (PrevPlural > 0 && Starts_With(T(0), U"is ")) T(0) = Replace_Word(T(0), U"is ", U"are ");
    // "not X": "not" keeps the slot with the negation code, X moves on.
    if (Starts_With(T(0), U"not ")) {
        const Text Word = Replace_Word(T(0), U"not ", U"");
        T(0) = U"not";
        Append_Code(U"78");
        Split_Off(Word);
    }
    if (TargetIndex == 3 && WordClass == 81) {
        // The first word's capital may come only from its place in the sentence. It is lowered
        // first when the source was lower case, or the next line would take it for a name and
        // leave out "the".
        if (Lower_Proof(S(-2))) T(-2) = LCase(T(-2));
        values.RuleText = Capital_Proof(T(-2)) ? Text(U" ") : Text(U" the ");
        if (S(1) == U" "sv) S(1) = U", ";
        TargetWords[1] = TargetWords[3] + values.RuleText + TargetWords[1];
        TargetIndex -= 2;
        ClassCodes = U"88";
        return O::Completes;
    }
    {
        // Figures and number words both count, so "about" with "five" or with "50" becomes one
        // slot that is tagged as a number.
        const bool number = In_Number_Words(T(0)) || Number_Of(T(0)) > 0;
        if (TargetIndex > 2 && number && PendingWord.empty() &&
            In_Short_List_Lower(T(-2), U" under over about almost nearly different ")) {
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Set_Tag(0, U"Nu");
            Set_Code(0, U"05");
            return O::Completes;
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord.empty() && !CodesEnd(U"95")) {
        if (Ends_With(T(-2), U" be")) T(-2) = Replace_Word(T(-2), U" be", U" have");
        Make_Past_Form();
        // The negative verb's slot becomes the auxiliary: "don't" turns into "have not", other
        // text there into "has not", and the participle stays in its own slot. Setting the
        // position to 0 marks the negation as used.
        if (values.NegationCodePos > 0) {
            Text& negation = TargetWords[values.NegationCodePos];
            negation = negation == U"don't"sv ? Text(U"have not") : Text(U"has not");
            Set_Code_At(values.NegationCodePos, U"88");
            values.NegationCodePos = 0;
        }
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    // In the present tense the negation moves to the verb instead: "know" becomes "does not know",
    // or "do not know" after a plural. The old slot is emptied, otherwise the sentence would be
    // negated twice.
    if (WordClass == 3 && Tense == 0 && values.NegationCodePos > 0) {
        values.RuleText = U"does not";
        if (PrevPlural > 0) {
            values.RuleText = U"do not";
            PossessivePronoun = U"their";
        }
        Set_Code_At(values.NegationCodePos, U"88");
        T(0) = values.RuleText + U" " + T(0);
        Append_Code(U"03");
        TargetWords[values.NegationCodePos].clear();
        values.NegationCodePos = 0;
        return O::Completes;
    }
    if (PendingWord.empty() && Tense == 0 && DeferredVerb.empty() && WordClass == 3 && CodesEnd(U"0305") &&
        S(0) == Headword && Ends_With(S(-2), U"sti") && Ends_With(T(-2), U"ly")) {
        T(-2) = U"to " + T(-2) + T(-1) + T(0);
        Set_Code(-2, U"03");
        TargetIndex -= 2;
        return O::Completes;
    }
    if (PendingWord.empty() && WordClass == 3 && Tense == 0 && Plural == 0 && DeferredVerb.empty() &&
        SourceIndex + 2 >= SourceCount)
        return Complete_With(U"03");
    if (Ends_With(T(0), U" his") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U" his", U" her");
    // "eiden" is a plural genitive ending. This has to run before the next rule, which picks
    // "their" or "his" by Plural.
    if (WordClass < 3 && Holds(SourceToken, U"eiden")) Plural = 1;
    if (Holds(T(0), U" resident ")) {
        Replace_In_Place(T(0), U" resident ", U" ");
        PossessivePronoun = Plural > 0 ? U"their" : U"his";
    }
    if (!PendingWord.empty() && In_Short_List(PendingWord, U" could would should have has ") &&
        values.NegationCodePos > 0) {
        PendingWord = PendingWord + U" not";
        TargetWords[values.NegationCodePos].clear();
        Set_Code_At(values.NegationCodePos, U"88");
    }
    // The phrase two words back already opens with the waiting preposition, so only the genitive
    // and the noun are joined and the preposition isn't added again.
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"0501") && Tagged(-4, U"pr") &&
        Tagged(-2, U"g1") && Starts_With(T(-4), PendingWord)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        return O::Completes;
    }
    if (WordClass == 81 && PrevWordClass < 3 && CodesEnd(U"88") && Tagged(-2, U"g1")) Set_Code(-2, U"01");
    // Participles such as "väsynyt" end this way: "become tired" at the sentence start is cut to
    // "tired" and handled as an adjective.
    if (TargetIndex == 1 && Starts_With(T(0), U"become ") && Ending_In(SourceToken, 2, U" ut yt ")) {
        T(0) = Replace_Word(T(0), U"become ", U"");
        WordClass = 5;
        Tense = 0;
    }
    if (T(0) == U"brought"sv) {
        T(0) = U"bring";
        WordClass = 3;
        Tense = 2;
    }
    if (WordClass == 81 && CodesEnd(U"88")) return Complete_With(U"88");
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"018801") && Tagged(-6, U"pr") &&
        Tagged(-4, U"pp") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = T(-2) + T(-1) + T(0);
        // The code is set while offset -4 still points at the participle. After the step back the
        // joined slot is the current one, so its own code is removed, and the tag and genitive
        // mark cleared below belong to it.
        Set_Code(-4, U"03");
        TargetIndex -= 2;
        Remove_Last_Code();
        Set_Tag(0, U"  ");
        Gen(0) = 0;
    }
    if (TargetIndex > 2 && WordClass == 3 &&
        In_Short_List(PrevHeadword, U" minut sinut meidät heidät hänet sitä "))
        Pronoun_To_Subject_Was();
    // "antaa periksi" is one expression, to give in, so its second part is emptied and not
    // translated by itself.
    if (T(0) == U"give"sv && S(4) == U"periksi"sv) {
        T(0) = U"submit";
        S(4).clear();
        WordClass = 88;
    }
    if (T(0) == U"spreads"sv) {
        T(0) = U"spread";
        WordClass = 3;
        Plural = 1;
    }
    return O::FallsThrough;
}

}  // namespace quorva
