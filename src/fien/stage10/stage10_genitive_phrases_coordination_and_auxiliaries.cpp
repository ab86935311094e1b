// Stage 10: genitive phrases (an agent "by" fronted before its genitive, a
// possessive "'s" join, the opening "of" phrase of a sentence), hyphenated
// coordination, "was"/"were" and "is"/"are" by number, the passive of -iin
// forms, "the" after "have", "its" made "their" for a plural subject, and
// the negated auxiliary at the slot of the negative verb.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/stage10_blocks.h"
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

bool Passive_Of_Iin_Form() {
    // Both callers arrive with a WordClass above 7, so the class is corrected to verb to agree
    // with the code 03 added next.
    WordClass = 3;
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    RuleFired = 1;
    return true;
}

}  // namespace

// Rules that complete the word return at once; the others change the waiting word, the class or
// the previous slot and let the later tests work on the result. Moving a rule can therefore change
// which one applies.
bool Stage10_Genitive_Phrases_Coordination_And_Auxiliaries() {
    // An agent participle goes in front of its genitive: "written by the
    // company".
    if (CodesEnd(U"01") && S(1) != U" "sv && Tagged(-2, U"g1") && Ends_With(T(0), U" by"sv)) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        RuleFired = 1;
        return true;
    }
    if (TargetIndex == 1 && Lower_Is(T(0), U"in addition to"sv)) {
        // No return here: the new class 8 lets the next rule complete the phrase at once when its
        // source has several words.
        T(0) = U"in addition";
        WordClass = 8;
    }
    if (WordClass == 8 && Has_Blank(S(0))) return Complete(U"88");
    if (WordClass == 3 && Tense == 1 && PendingWord.empty()) {
        // A waiting word keeps a past verb out of this rule, so that such a verb can still reach
        // the rules below.
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    // Codes_Is compares the whole trail, not its end, so this fits only when exactly two words
    // have been placed. The next rule does the same for three.
    if (Codes_Is(U"8801") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Fired(Rebuild_Of_Phrase))
        return true;
    if (Codes_Is(U"880105") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Rebuild_Of_Phrase))
        return true;
    // In a pair such as "syys- ja lokakuu" the shared "kuu" is left off the first month, and
    // "syys" alone means autumn.
    if (T(0) == U"autumn"sv && S(1) == U"- "sv) T(0) = U"September";
    if (TargetIndex > 2 && Ending_In(S(0), 7, U" misesta misestä ") && Ends_With(T(0), U"ing"sv)) {
        PendingWord = U"for";
        if (Gen(-2) > 0) {
            // The genitive is the object of the -ing word and moves behind it: "house" and
            // "building" give "for building house".
            Merge_Back(2, U"for " + T(0) + U" " + T(-2));
            Gen(0) = 0;
            Set_Code(0, U"88");
            return true;
        }
    }
    if (Holds(T(0), U" its ") && PossessivePronoun == U"their"sv)
        Replace_In_Place(T(0), U" its ", U" their ");
    // Set after the replacement above, so " its " in the current word is judged by the pronoun
    // known before it, while a plural verb affects the words that follow.
    if (S(0) == U"olivat"sv || S(0) == U"ovat"sv) PossessivePronoun = U"their";
    // "X- ja Y": the first part, the conjunction and the current word in one
    // slot, which keeps the current word's genitive mark.
    if (TargetIndex > 4 && WordClass < 3 && S(-3) == U"- "sv && In_Short_List(T(-2), U" and or ") &&
        Mid(ClassCodes, TargetIndex - 4, 4) == U"0188"sv) {
        Restore_Word_Case();
        // The separator at -3 is replaced by a blank, which drops the hyphen: "lunch- and dinner"
        // becomes "lunch and dinner".
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        // Two slots were swallowed and the current word has no code yet, so both their codes go.
        // With "0188" as the whole trail it becomes empty, and the word goes on through the rules
        // below as the first slot.
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4);
        Gen(0) = Gen(4);
        Gen(4) = 0;
    }
    if (TargetIndex > 2 && PrevWordClass != 8 && Starts_With(T(-2), U"have "sv) &&
        Ending_In(S(-2), 3, U" aan ään "))
        T(-2) = Replace_Word(T(-2), U"have ", U"are ");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && InList(PendingWord, CasePrepositions)) {
        // Left keeps the blank, so whole words are compared: "the house" gives " the ", which is
        // in the list, while "theme park" gives " theme ", which is not.
        const long p = First_Blank(T(-2));
        if (p > 0 && Contains(U" a an the ", U" " + Left(T(-2), p))) Set_Code(-2, U"88");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0101") && Tagged(-2, U"g1") && T(-3) != U" "sv) {
        // "company" and "new" give "company's new", and a plural owner gets the bare apostrophe.
        // Code 05 then lets the noun that follows join as after an adjective.
        const Text s = PrevPlural > 0 ? Text(U"'") : Text(U"'s");
        Merge_Back(2, T(-2) + s + U" " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    if (CodesEnd(U"05") && In_Number_Words(T(0)) && T(-2) == U"over"sv) {
        Merge_Back(2, U" over " + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"01") && PendingWord == U"to"sv && PrevPendingWord == U"from"sv) {
        Restore_Word_Case();
        // Both ends of the range share the first one's slot and code: "Monday" and "Friday" give
        // "Monday to Friday".
        Merge_Back(2, T(-2) + U" to " + T(0));
        return true;
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"to be "sv) &&
        Ending_In(S(0), 3, U" van vän ")) {
        // The -van/-vän form stands before its noun, so "to be built" is cut to "built" and coded
        // as an adjective in a genitive phrase.
        Replace_In_Place(T(0), U"to be ", U"");
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    // Three opening words tagged "  va": slot 1 takes them in reverse order.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"0105") && Tagged(-4, U"  ") &&
        Tagged(-2, U"va")) {
        Restore_Word_Case();
        TargetWords[1] = TargetWords[5] + U" " + TargetWords[3] + U" " + TargetWords[1];
        // One slot is left, so the trail is set to a single code and the two-character tags of
        // slots 1 and 3 are blanked along with it.
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, 4, U"    ");
        TargetIndex = 1;
        return true;
    }
    // An adjective after a "to be" word from -van/-vän: that word is an
    // adjective of a genitive phrase.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"92")) {
        Replace_In_Place(T(-2), U"to be ", U"");
        Set_Code(-2, U"05");
        Set_Tag(-2, U"g1");
    }
    if (TargetIndex > 2 && WordClass > 7 && Starts_With(T(0), U"was "sv) && Ends_With(S(0), U"iin"sv)) {
        if (PrevPlural > 0) T(0) = Replace_Word(T(0), U"was ", U"were ");
        return Passive_Of_Iin_Form();
    }
    if (PrevPlural > 0 && Starts_With(T(0), U"is "sv)) {
        T(0) = Replace_Word(T(0), U"is ", U"are ");
        return Complete(U"88");
    }
    // The same ending without the test on TargetIndex: this catches a passive that opens the
    // sentence, where no earlier word can decide between "was" and "were".
    if (WordClass > 7 && Starts_With(T(0), U"was "sv) && Ends_With(S(0), U"iin"sv))
        return Passive_Of_Iin_Form();
    if (WordClass == 3 && S(2) == U"ne"sv) {
        T(0) = T(0) + U" them";
        Consume(2);
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PendingWord == U"was"sv &&
        Ends_With(T(-2), U"old"sv))
        Set_Code(-2, U"01");
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && In_Short_List(PendingWord, U" was were ")) {
        // A number before the verb makes the subject plural: "five" and a waiting "was" give "were
        // built".
        if (TargetIndex > 2 && Tagged(-2, U"Nu")) PendingWord = U"were";
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // A word that stayed untranslated: its waiting preposition and "the" in
    // front.
    if (Gen(0) == 0 && WordClass < 3 && Lower_Proof(S(2)) && LCase(T(0)) == LCase(S(0))) {
        Restore_Word_Case();
        if (!PendingWord.empty()) T(0) = PendingWord + U" the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && S(0) == Headword &&
        (Ends_With(T(-2), U"has"sv) || Ends_With(T(-2), U"have"sv) || Ends_With(T(-2), U"had"sv))) {
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() && T(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-1) != U" "sv)
        return Complete(U"03");
    if (CodesEnd(U"03") && WordClass < 3 && Gen(0) > 0 && In_Number_Words(T(0))) WordClass = 5;
    if (CodesEnd(U"03") && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() && Tense == 0 &&
        Plural == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 81 && CodesEnd(U"88") && Holds(T(-2), U"'s")) Set_Code(-2, U"01");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && !Ends_With(S(0), U"n"sv)) {
        // A blank equals its own upper case, so without the trim a leading blank would pass the
        // capital test below.
        if (Starts_With(T(-2), U" ") || Ends_With(T(-2), U" ")) T(-2) = Trim(T(-2));
        const Text c = Left(T(-2), 1);
        if (Gen(-2) > 0 && c == UCase(c)) Set_Code(-2, U"88");
    }
    if (Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(0), U" by"sv)) {
        // An agent phrase closing its clause was completed by the first rule. Here the genitive
        // already expresses the agent, so "written by" is cut to "written" and treated as an
        // adjective.
        T(0) = Replace_Word(T(0), U" by", U"");
        WordClass = 5;
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"hold"sv && Ends_With(Headword, U"minen"sv))
        T(-2) = U"consider";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && !PendingWord.empty() &&
        Ends_With(SourceToken, U"iin"sv)) {
        // A waiting "was" or "were" was dealt with above, so another word is replaced here. The
        // number comes from the previous word, except that an age such as "five years old" takes
        // "was".
        PendingWord = PrevPlural > 0 ? U"were" : U"was";
        if (Ends_With(T(-2), U"old"sv)) PendingWord = U"was";
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"03");
    }
    // Comes last, so a negation is placed only if no rule above has completed the verb.
    if (First_Code(U"78") > 0 && WordClass == 3 && Fired(Place_Negated_Auxiliary)) return true;
    return false;
}

}  // namespace quorva
