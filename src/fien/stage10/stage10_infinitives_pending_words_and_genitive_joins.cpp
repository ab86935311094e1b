// Stage 10: infinitives with "to", "is not" after the negative verb, waiting
// words and phrases placed, genitive and name joins into the previous slot,
// code and tag repairs of the previous word, verb-group hand-overs for
// perfect and participle phrases, number from the source form, word senses
// fixed by context and the letter case of verbs.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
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

// A waiting phrase that repeats the first word of the previous slot goes
// into it: "in the" + "in big" + "house" -> "in the big house".
bool Merge_Repeated_Pending_Word() {
    // The caller has checked that the waiting phrase contains a blank, so p is above 0 and w keeps
    // that blank. For "in the", p is 3 and w is "in "; replacing it in "in big" with "in the "
    // gives "in the big".
    const long p = First_Blank(PendingWord);
    const Text w = Left(PendingWord, p);
    // The test comes before any change, so on false the caller can go on with its other rules on
    // untouched state.
    if (!Lower_Is(Left(T(-2), p), w)) return false;
    Restore_Word_Case();
    T(-2) = Replace_Word(T(-2), w, PendingWord + U" ");
    Merge_Back(2, T(-2) + U" " + T(0));
    Set_Code(0, U"01");
    return true;
}

}  // namespace

// Many rules here only repair the previous slot's code or choose another word sense and then fall
// through. Later tests read the repaired values, so a rule that sets WordClass has to stay above
// the rules that depend on it.
bool Stage10_Infinitives_Pending_Words_And_Genitive_Joins() {
    // A verb in its dictionary form after a -ta/-tä form of the previous
    // headword is an infinitive.
    if (TargetIndex > 2 && WordClass == 3 && Headword == SourceToken && !Listed_Finite_Form() &&
        DeferredVerb.empty() && PendingWord.empty() && Tense == 0 && Plural == 0 &&
        (S(-2) == PrevHeadword + U"ta" || S(-2) == PrevHeadword + U"tä")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // "entistä" before a comparative in -mpi strengthens it: "entistä parempi" is "even better",
    // not "former better".
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"former"sv && Ends_With(Headword, U"mpi"sv) &&
        PrevHeadword == U"entistä"sv)
        T(-2) = U"even";
    if (WordClass == 3 && Tense == 0 && IngForm == 0 && PendingWord.empty() && CodesEnd(U"7801") &&
        Starts_With(T(0), U"be "sv)) {
        // The trail ends in a negation and its subject. "not", "house" and "be big" become an
        // empty slot, "house" and "is not big"; the emptied slot turns neutral so that the
        // negation is not used again.
        T(0) = Replace_Word(T(0), U"be ", U"is not ");
        T(-4).clear();
        Set_Code(-4, U"88");
        return Complete(U"03");
    }
    if (CodesEnd(U"98") && Ends_With(PendingWord, U" their"sv)) Replace_In_Place(PendingWord, U" their", U"");
    // The separator between them is not a blank, so the adjective does not belong to this
    // genitive. Code 88 keeps the joining rules for 05 away from it.
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"05") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (CodesEnd(U"88") && WordClass == 3 && Headword == S(0) && !Listed_Finite_Form() && Tense == 0 &&
        PendingWord.empty() && Plural == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && IngForm == 0 && CodesEnd(U"01")) {
        if (Headword + U"a" == SourceToken) Plural = 1;
        if (Headword + U"ä" == SourceToken) Plural = 1;
    }
    if (WordClass == 81 && CodesEnd(U"88") && PrevPendingWord == PossessivePronoun) Set_Code(-2, U"01");
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"0103") && T(-1) != U" "sv) Set_Code(-2, U"88");
    // A lower-case genitive joins a capitalised word after a verb; the
    // merged slot keeps the previous word's code.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Lower_Proof(SourceToken) &&
        Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_With_Separator();
        return true;
    }
    // "luo" is a postposition that follows a genitive, but also a form of the verb "create". With
    // no genitive before it the verb is meant.
    if (TargetIndex > 2 && Gen(-2) == 0 && T(0) == U"place"sv && SourceToken == U"luo"sv) {
        T(0) = U"create";
        WordClass = 3;
    }
    // "open ... tulen": the word between is translated next, in the place of
    // "tulen", which is never translated itself.
    if (T(0) == U"open"sv && S(4) == U"tulen"sv) {
        T(0) = U"open fire";
        // The copy has to be made before Consume(2), which uses up the word at S(2).
        S(4) = S(2);
        Consume(2);
    }
    if (CodesEnd(U"019503") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv &&
        Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules))
        return true;
    // The whole trail has to be "010301" here, so this applies to the opening of a sentence. If
    // the verb group rules do not fire, the word goes on to the rules below.
    if (Codes_Is(U"010301") && PrevPendingWord.empty() && Fired(Apply_Verb_Group_Rules)) return true;
    if (WordClass == 3 && Tense == 3 && Gen(-2) > 0 && CodesEnd(U"01") && PendingWord == U"when"sv) {
        // The genitive is the subject of the "when" clause, so the conjunction goes in front of
        // it: "when house" and then the verb.
        T(-2) = U"when " + T(-2);
        Make_Past_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && CodesEnd(U"88") && Holds(T(-2), U"'s ")) Set_Code(-2, U"01");
    if (CodesEnd(U"05") && WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        Has_Blank(PendingWord) && Merge_Repeated_Pending_Word())
        return true;
    if (WordClass == 5 && CodesEnd(U"01") && PendingWord == U"in"sv && Starts_With(T(-2), U"on "sv)) {
        // The place phrase with "on" is already complete, so the adjective opens a second one in a
        // slot of its own, such as "in the new".
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    if (In_Title_Words(SourceToken) && Capital_Proof(S(2))) Join_Title_And_Name();
    if (Gen(-2) > 0 && CodesEnd(U"01") && PendingWord == U"when"sv) {
        T(-2) = U"when " + T(-2);
        // "when" now stands in the previous slot; clearing it keeps it from being placed again
        // with this word.
        PendingWord.clear();
    }
    if (CodesEnd(U"01") && T(0) == U"regardless of"sv && PrevPendingWord == U"from"sv) {
        // The Finnish word follows its noun, the English phrase precedes it: "from age" becomes
        // "regardless of age". Stepping back two slots then drops the current word, which is
        // already expressed.
        T(-2) = Replace_Word(T(-2), U"from ", U"regardless of ");
        TargetIndex -= 2;
        return true;
    }
    if (Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) Set_Code(-2, U"88");
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05") && T(-2) == U"much"sv) {
        Merge_Back(2, U"a lot of " + T(0));
        // "much" has lost its slot, while the current word stays current without a code, so the 05
        // of "much" must go.
        Remove_Last_Code();
    }
    if (TargetIndex == 1 && T(0) == U"part"sv && Lower_Is(S(0), U"osa"sv)) {
        T(0) = U"some";
        // This is the first slot, so the trail is set outright. Code 05 makes "some" behave like
        // an adjective, which a following noun can join.
        ClassCodes = U"05";
        return true;
    }
    if (PrevPlural > 0 && T(0) == U"has been made"sv) {
        T(0) = U"have been made";
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (T(0) == U"has been made"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (T(0) == U"wait"sv && Number_Of(S(2)) > 0) T(0) = U"expect";
    // The Finnish verb can mean both count and fall. A number as the next word, or as the one
    // after it in the rule below, points to a falling amount.
    if (T(0) == U"calculated"sv && Number_Of(S(2)) > 0) T(0) = U"fell";
    if (T(0) == U"calculated"sv && Number_Of(S(4)) > 0) T(0) = U"fell";
    if (Starts_With(T(0), U"oak"sv) && Starts_With(S(0), U"T"sv))
        T(0) = Replace_Word(T(0), U"oak", U"January");
    // The previous word stands in its dictionary form and can be a subject, so this word is read
    // as a verb instead of a noun.
    if (CodesEnd(U"01") && T(0) == U"rapids"sv && Lower_Is(S(-2), PrevHeadword)) {
        T(0) = U"affect";
        WordClass = 3;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && PrevPendingWord == PossessivePronoun)
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"9503") && S(1) != U" "sv) {
        Restore_Word_Case();
        // After an auxiliary and its verb the genitive is the object, not an owner: "has built" is
        // followed by "the house", coded as a plain noun.
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && T(0) == U"side"sv && Number_Of(S(-2)) > 0) T(0) = U"page";
    if (Codes_Is(U"010305") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (!PrevPendingWord.empty() && PrevTense == 0 && CodesEnd(U"03") && PrevPendingWord != U"to"sv)
        Set_Tag(-2, U"  ");
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"98")) {
        Restore_Word_Case();
        Merge_With_Separator();
        // The merge moved the word two slots back, so the mark left at its old place is cleared
        // before it can be read for the next word.
        Gen(2) = 0;
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"older"sv && Number_Of(S(-2)) > 0) {
        // The Finnish comparative for "older" is also the noun "parent", and a number before it
        // points to the noun: "two" is followed by "parents".
        T(0) = U"parent";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"he considers"sv && S(4) == U"puheen"sv) {
        T(0) = U"he will be giving a speech";
        // The phrase already contains the speech, so the source word two words further on is
        // emptied. The next rule does the same with "kaupaksi".
        S(4).clear();
    }
    if (T(0) == U"go"sv && S(4) == U"kaupaksi"sv) {
        T(0) = U"sell";
        S(4).clear();
    }
    if (T(0) == U"became apparent"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (Gen(0) > 0 && T(0) == U"opposition"sv) {
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    // A verb translated as one capitalised word is a name; every other verb
    // translation is lower case.
    if (WordClass == 3 && Capital_Proof(T(0)) && First_Blank(T(0)) == 0) {
        WordClass = 2;
        IngForm = 0;
    }
    // Has to follow the name test, which needs the capital letter. Capitalised translations of
    // several words stay verbs and are lowered here.
    if (WordClass == 3) T(0) = LCase(T(0));
    if (T(0) == U"in the years"sv) return Complete(U"05");
    if (WordClass == 5 && Gen(0) > 0 && Plural == 0 && PrevPlural == 0 && CodesEnd(U"0301") &&
        Tagged(-2, U"g1")) {
        Restore_Word_Case();
        // "company" and "new" give "company's new". The word stays current and gets its code
        // later, so the owner's code is removed and "0301" becomes "03".
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Gen(2) = 0;
        Remove_Last_Code();
    }
    if (Gen(0) > 0 && PrevPendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Capital_Proof(S(-2))) {
        Restore_Word_Case();
        Merge_With_Separator();
        Gen(0) = 1;
        Gen(2) = 0;
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && WordClass == 3 && Ends_With(T(0), U" by"sv)) {
        if (PrevWordClass == 5 && Ending_In(S(-2), 4, U" mman mmän mmin ")) {
            // A comparative before the agent participle is taken into the same slot. Its code is
            // removed first, so that the 03 added below is the only one for the merged slot.
            Merge_With_Separator();
            Remove_Last_Code();
        }
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && PrevPlural == 0 && Headword == SourceToken &&
        Holds(T(-2), U"'s"))
        Plural = 1;
    return false;
}

}  // namespace quorva
