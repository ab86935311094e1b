// Stage 10's continuation, fifth rules: "could be" with a participle, "not
// be" at the negative verb, "have not" before a participle, a year and its
// number, noun chains and coordination, "seem" for "show", the auxiliary
// dropped into the waiting word before a participle, and "to be"
// predicates and prepositions that lead a function word's translation.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using O = Extra_Outcome;

// The longer text goes first. The other way round, "to be the king" would lose only "to be " and
// keep its article.
void Remove_To_Be(Text& slot) {
    Replace_In_Place(slot, U"to be the ", U"");
    Replace_In_Place(slot, U"to be ", U"");
}

// A function word whose translation opens with a preposition: with an
// object pronoun after it the word is done as a preposition phrase;
// otherwise the "to be" rules take the preposition. True when done.
bool Leading_Preposition_Phrase(long& handled) {
    // The first letter is lowered so that a word at the sentence start still matches. For "with
    // him" the blank is at 5: Left gives "with ", searched as " with ", and Mid from 6 gives
    // "him", searched as " him ". The blanks around both stop parts of longer words from matching.
    LCase_Char(T(0), 1);
    const long b = First_Blank(T(0));
    long p = InStr(CasePrepositions, U" " + LCase(Left(T(0), b)));
    const long q = InStr(U" me you us them him her it ", U" " + Mid(T(0), b + 1) + U" ");
    if (q > 0 && p > 0) {
        Append_Code(U"35");
        Set_Tag(0, U"pr");
        return true;
    }
    if (PrevWordClass == 81 && p > 0) {
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // The "to" of "to be going" would otherwise count as a leading preposition and send the phrase
    // into the "to be" rules.
    if (Starts_With(T(0), U"to be ") && Ends_With(T(0), U"ing")) p = 0;
    if (p > 0) {
        // When one of the "to be" rules completed the word, it is done.
        const bool was_fired = handled > 0;
        Apply_To_Be_Rules();
        if (!was_fired && handled > 0) return true;
    }
    return false;
}

}  // namespace

Extra_Outcome Extra_Could_Be_Years_And_To_Be_Predicates(long& handled, Extra_Values& values) {
    // The participle moves forward over the word between: "could be", "the house", "see" become
    // "could be seen", "the house". No code is added, because after the step back the current slot
    // is one that already has its code.
    if (TargetIndex > 4 && WordClass == 3 && T(-4) == U"could be"sv && S(0) == Headword) {
        Tense = 2;
        Make_Past_Form();
        T(-4) = T(-4) + U" " + T(0);
        TargetIndex -= 2;
        return O::Completes;
    }
    if (WordClass == 9 && !PendingWord.empty() &&
        In_Short_List(PendingWord, U" my your our their his her its ") && Starts_With(T(0), PendingWord))
        PendingWord.clear();
    // "would be" takes the negation inside, "would not be", and the negative verb's own slot is
    // emptied so that only one "not" remains.
    if (values.NegationCodePos > 0 && Ends_With(T(0), U" be"sv)) {
        T(0) = Replace_Word(T(0), U" be", U" not be");
        TargetWords[values.NegationCodePos].clear();
        Set_Code_At(values.NegationCodePos, U"88");
    }
    if (Plural == 0 && PendingWord.empty() && Tense == 0 && WordClass == 3 && TargetIndex > 2 &&
        S(-2) == U"ja"sv)
        Plural = 1;
    if (Plural == 0 && PendingWord.empty() && Tense == 0 && WordClass == 5 && TargetIndex > 2 &&
        Ends_With(T(-2), U" be"sv))
        return Complete_With(U"05");
    if (PendingWord.empty() && Tense == 2 && WordClass == 3 && TargetIndex > 2) {
        if (T(-2) == U"are not"sv) T(-2) = U"have not";
        if (Ends_With(T(-2), U" are not")) Replace_In_Place(T(-2), U" are not", U" have not");
        if (Ends_With(T(-2), U" is not")) Replace_In_Place(T(-2), U" is not", U" has not");
    }
    // Code 95 marks the auxiliary: a participle that comes right after it is caught further down,
    // where "is" is exchanged for "has".
    if (T(0) == U"is"sv) return Complete_With(U"95");
    // The test for empty must come before back(), which is undefined on an empty text. "year"
    // followed by "1995" becomes "year 1995", and the number is consumed so that it isn't
    // translated again.
    if (Gen(0) > 0 && Plural == 0 && T(0) == U"year"sv && !S(2).empty() && S(2).back() >= U'1' &&
        S(2).back() <= U'9') {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        return Complete_With(U"01");
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01")) Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord)
        return Join_Previous_Completes();
    if (!PendingWord.empty() && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") && !Lower_Proof(S(0)) &&
        !Capital_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (!PrevPendingWord.empty() && PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") &&
        !Lower_Proof(S(0)) && !Lower_Proof(S(2)))
        Set_Code(-2, U"88");
    // Finnish "näyttää" means both "show" and "seem". With "to have" after it, only "seem" makes
    // sense.
    if (CodesEnd(U"03") && Starts_With(T(0), U"to have ")) {
        if (Ends_With(T(-2), U"show")) {
            T(-2) = U"seem";
            return Complete_With(U"88");
        }
        if (Ends_With(T(-2), U"showed")) {
            T(-2) = U"seemed";
            return Complete_With(U"88");
        }
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && Codes_Is(U"010301") && S(1) != U" "sv &&
        Tagged(-6, U"pr") && Tagged(-4, U"  ") && Tagged(-2, U"g1") &&
        Starts_With(TargetWords[1], U"to be ")) {
        Restore_Word_Case();
        // The trail of three codes puts the current word in slot 7, so T(-6) is slot 1 itself.
        // Words A B C D become "C D B A"; the whole text is built before slot 1 is overwritten.
        // One code and three blank tags then describe the single slot left.
        TargetWords[1] = T(-2) + T(-1) + T(0) + U" " + T(-4) + U" " + T(-6);
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, 6, U"      ");
        TargetIndex = 1;
        return O::Completes;
    }
    if (WordClass == 81 && CodesEnd(U"0105") && Tagged(-4, U"pr") && Tagged(-2, U"Nu")) {
        T(-4) = T(0) + U" " + T(-4);
        TargetIndex -= 2;
        return O::Completes;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Plural == PrevPlural) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        T(-1) = U", ";
        return O::Completes;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"030101"))
        return Join_Previous_Completes();
    if (WordClass == 3 && !CodesEnd(U"01") && SourceToken == Headword && Ends_With(T(-2), U"nobody")) {
        Set_Code(-2, U"01");
        Plural = 1;
    }
    if (PendingWord.empty() && Plural > 0 && WordClass == 3 && TargetIndex > 2 && T(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete_With(U"03");
    }
    if (PendingWord.empty() && Tense == 1 && WordClass == 3) {
        Make_Past_Form();
        return Complete_With(U"03");
    }
    // After a plural the English base form is already right, "they go", so nothing is changed. A
    // 78 anywhere on the trail means a negation, which needs its own auxiliary.
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() && DeferredVerb.empty() &&
        PrevPlural > 0 && CodesEnd(U"01") && First_Code(U"78") == 0)
        return Complete_With(U"03");
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        if (Starts_With(T(0), U"be "))
            T(0) = Replace_Word(T(0), U"be ", U"");
        else
            Make_Past_Form();
        Append_Code(U"05");
        WordClass = 5;
        Set_Tag(0, U"pr");
        T(0) = PendingWord + U" the " + T(0);
        return O::Completes;
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"95")) {
        const struct {
            TextView auxiliary;
            TextView perfect;
        } rows[] = {{U"is", U"has"}, {U"are", U"have"}, {U"was", U"had"}, {U"were", U"had"}};
        // The auxiliary leaves its slot and waits in PendingWord to be put before the participle.
        // At most one row applies, since the emptied slot matches none of the others.
        for (const auto& r : rows) {
            if (T(-2) == r.auxiliary) {
                T(-2).clear();
                PendingWord = Text(r.perfect);
            }
        }
    }
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"010305") && Tagged(-6, U"pr") &&
        Tagged(-4, U"pp") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        T(-2) = T(-2) + T(-1) + T(0);
        Set_Code(-2, U"01");
        TargetIndex -= 2;
        // Codes are two characters each, so this takes one word off the trail. The verb group
        // rules then see the joined word as the current one, with the participle's 03 last.
        Drop_Code_Chars(2);
        Apply_Verb_Group_Rules(handled);
        if (handled > 0) return O::Completes;
    }
    if (PendingWord.empty() && !PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"01") &&
        T(-1) != U" "sv && Tagged(-2, U"pr"))
        Set_Code(-2, U"88");
    if (T(0) == U"just before"sv) return Complete_With(U"88");
    if (T(0) == U"is not"sv) WordClass = 95;
    // Finnish "tuo" is both "that" and "brings"; a waiting "to" on the next noun points to the
    // verb.
    if (WordClass < 3 && TargetIndex > 2 && PendingWord == U"to"sv && T(-2) == U"that"sv && S(-2) == U"tuo"sv)
        T(-2) = U"brings";
    if (WordClass == 9 && Gen(-2) > 0 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") &&
        Ends_With(S(0), U"i")) {
        // The opening is stripped first so that the genitive can go inside the phrase: "city" and
        // "to be the mayor" become "to be the city mayor". Without the stripping, "to be" would
        // appear twice.
        Remove_To_Be(T(0));
        Restore_Word_Case();
        Merge_Back(2, U"to be the " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"88");
        Gen(0) = 0;
        return O::Completes;
    }
    if (WordClass == 9 && TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        PendingWord = U"to be";
        Remove_To_Be(T(0));
    }
    // The helper splits the text at its first blank, so Has_Blank must be tested before it. It
    // comes last because it lowers the first letter of T(0) even when it returns false.
    if (WordClass == 9 && Has_Blank(T(0)) && Leading_Preposition_Phrase(handled)) return O::Completes;
    return O::FallsThrough;
}

}  // namespace quorva
