// Stage 4, sixth rules: company names in "oyj:n", a capital "To ", word
// senses fixed by a Finnish word nearby, "do not"/"does not" phrases,
// "to be a/an/the" moved in front of a modifier, coordination after a
// hyphenated first part, "will not", "have been" after a plural, and two
// hand-overs to the verb-group rules.
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.

// "to be a/an/the" of a predicate noun goes in front of the modifier before
// it, all in the modifier's slot.
bool To_Be_Phrase_Before_Modifier(TextView lead, TextView joined_lead) {
    Remove_Leading(T(0), lead);
    Merge_Back(2, Text(joined_lead) + T(-2) + T(-1) + T(0));
    Set_Code(0, U"88");
    return true;
}

// The noun after a slot that ends in " and" joins it.
bool Join_After_And(TextView front, TextView tag) {
    Restore_Word_Case();
    Merge_Back(2, Text(front) + T(-2) + T(-1) + T(0));
    Set_Tag(0, tag);
    return true;
}

// Two genitives joined by "and" become one slot.
bool Genitives_Joined_By_And() {
    Restore_Word_Case();
    T(-4) = T(-4) + U" and " + T(0);
    Cut_Codes(2);
    TargetIndex -= 4;
    return true;
}

}  // namespace

bool Stage4_Company_Names_To_Be_Merges_And_Coordination(Stage4_Locals&) {
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"95")) {
        if (T(-2) == U"would like"sv) Set_Code(-2, U"88");
    }
    // A name before the genitive of the company suffix.
    if (Capital_Proof(S(0)) && Lower_Is(S(2), U"oyj:n"sv)) {
        T(0) += U" OYJ";
        SourceIndex += 2;
        Gen(0) = 1;
    }
    if (Starts_With(T(0), U"To ")) T(0)[0] = U't';
    if (PendingPhrase == U"hear"sv) PendingPhrase = U"belong";
    if (TargetIndex == 1 && Starts_With(T(0), U"to have ")) {
        Remove_Leading(T(0), U"to have ");
        Gen(0) = 1;
    }
    if (T(0) == U"point-of-view"sv && S(0) == U"Kanta"sv) {
        T(0) = U"Kanta";
        WordClass = 2;
    }
    if (T(0) == U"shoot"sv && S(4) == U"alas"sv) {
        T(0) = U"shoot down";
        S(4).clear();
    }
    if (T(0) == U"shoot"sv && S(6) == U"alas"sv) {
        T(0) = U"shoot down";
        S(6).clear();
    }
    if (T(0) == U"break"sv && S(4) == U"ilmatilaa"sv) T(0) = U"infringe";
    // A number word opening the sentence is tagged as a number phrase.
    if (Codes_Is(U"05")) {
        if (Framed_Occurs_Kept(LCase(T(-2)), NumberWords)) Set_Tag_At(1, U"Nu");
    }
    if (WordClass == 8) {
        if (Starts_With(T(0), U"do not ")) return Complete(U"88");
        if (Starts_With(T(0), U"does not ")) return Complete(U"88");
    }
    // (Only a translation of several words can hold " person ".)
    if (Has_Blank(T(0))) Replace_All(T(0), U" person ", U" ");
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"to be ")) {
        if (Tagged(-2, U"g1")) {
            if (Starts_With(T(0), U"to be a ")) return To_Be_Phrase_Before_Modifier(U"to be a ", U"to be a ");
            if (Starts_With(T(0), U"to be an "))
                return To_Be_Phrase_Before_Modifier(U"to be an ", U"to be the ");
            if (Starts_With(T(0), U"to be the "))
                return To_Be_Phrase_Before_Modifier(U"to be the ", U"to be the ");
        }
    }
    // The hyphenated first part of a coordination takes " and".
    if (WordClass < 3 && S(1) == U"- "sv && S(2) == U"ja"sv) {
        Restore_Word_Case();
        T(0) += U" and";
        Append_Code(U"01");
        SourceIndex += 2;
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"them"sv) {
            T(-2) = U"their";
            Set_Code(-2, U"98");
        }
    }
    if (WordClass < 3 && CodesEnd(U"01")) {
        if (Gen(0) > 0 && Ends_With(T(-2), U" and")) return Join_After_And(U"", U"g1");
        if (!PendingWord.empty() && S(-3) == U"- "sv && Ends_With(T(-2), U" and"))
            return Join_After_And(PendingWord + U" ", U"pr");
        if (Gen(-2) > 0 && S(-3) == U"- "sv && Ends_With(T(-2), U" and"))
            return Join_After_And(PendingWord + U" ", U"g1");
        if (S(-3) == U"- "sv && Ends_With(T(-2), U" and")) return Join_After_And(U"", U"  ");
    }
    if (WordClass == 3 && Holds(T(0), U" his ")) Replace_All(T(0), U" his ", U" the ");
    // "yhä" before an adjective: "still" and the adjective in one slot.
    if (TargetIndex > 2 && WordClass == 5) {
        if (T(-2) == U"still"sv && S(-2) == U"yhä"sv) {
            T(-2) = U"still " + T(0);
            Cut_Codes(2);
            TargetIndex -= 2;
        }
    }
    if (WordClass < 3 && SourceIndex > 2 && TargetIndex > 2) {
        if (T(-2) == U"different"sv && S(-2) == U"eri"sv) {
            Join_Previous();
            Cut_Codes(2);
        }
        if (T(-2) == U"next"sv && S(-2) == U"ensi"sv) {
            Join_Previous();
            Cut_Codes(2);
        }
    }
    if (CodesEnd(U"01") && PendingWord == U"as"sv && Ends_With(T(0), U"ing") && Starts_With(T(0), U"is ")) {
        if (Tagged(-2, U"g1")) {
            T(-2) = U"as the " + T(-2);
            PendingWord.clear();
        }
    }
    // Two adjectives waiting for the same word share one slot.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        Join_Previous();
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"05")) {
        if (Tagged(-2, U"Nu")) {
            Set_Code(-2, U"88");
            Set_Tag(-2, U"  ");
        }
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0103")) {
        if (Tag(-4, 4) == U"prpt"sv && Routine_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && CodesEnd(U"0301")) {
        if (PrevPlural == 0 && Tagged(-2, U"g1")) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103")) {
        if (Tag(-4, 4) == U"  pp"sv && Ends_With(T(-2), U" by") && Routine_Fired(Apply_Verb_Group_Rules))
            return true;
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && Codes_Is(U"01")) {
        if (Framed_Occurs_Kept(PrevPendingWord, CasePrepositions)) Set_Tag(-2, U"pr");
    }
    if (PrevPendingWord.empty() && !PendingWord.empty() && CodesEnd(U"01")) {
        if (Ends_With(T(-2), U" and")) Set_Code(-2, U"88");
    }
    // "by ...ing" moves in front of the noun before it.
    if (CodesEnd(U"01") && Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing")) {
        Merge_Back(2, T(0) + T(-1) + T(-2));
        Set_Code(-2, U"88");
        return true;
    }
    // A dictionary-form verb after a "g1" noun, with no negation so far, is
    // an infinitive.
    if (CodesEnd(U"01") && WordClass == 3 && Headword == SourceToken && !Listed_Finite_Form() &&
        First_Code(U"78") == 0) {
        if (Tagged(-2, U"g1")) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188")) {
        if (T(-2) == U"and"sv && Tagged(-4, U"g1")) return Genitives_Joined_By_And();
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0188")) {
        if (T(-2) == U"and"sv && Tagged(-4, U"g1")) return Genitives_Joined_By_And();
    }
    // A -van/-vän participle after a "g1" noun is an adjective.
    if (CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ending_In(SourceToken, 3, kVanEndings)) {
        if (Tagged(-2, U"g1")) {
            Remove_Leading(T(0), U"to be ");
            return Complete(U"05");
        }
    }
    // "have been" after a plural; the verb phrase keeps its own code.
    if (PrevPlural > 0 && CodesEnd(U"01") && Starts_With(T(0), U"has been ")) {
        Replace_Leading(T(0), U"has been ", U"have been ");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && PrevPendingWord == U"to be"sv) {
        Replace_Leading(T(0), U"to be ", U"to ");
        Apply_To_Be_Rules();
        Join_Previous();
        Trail_To_Current_Slot();
        return true;
    }
    // A present verb after "is not ..."/"are not ...": "will not".
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0) {
        if (T(-1) == U" "sv) {
            Text will;
            if (Starts_With(T(-2), U"is not ")) {
                Remove_Leading(T(-2), U"is not");
                will = U"will not ";
            }
            if (Starts_With(T(-2), U"are not ")) {
                Remove_Leading(T(-2), U"are not");
                will = U"will not ";
            }
            if (!will.empty()) {
                T(0) = will + T(0);
                return Complete(U"03");
            }
        }
    }
    if (PendingWord.empty() && TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"others"sv) T(-2) = U"other";
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv) {
        if (Ends_With(T(-2), U" of")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" the " + T(0));
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        if (Ends_With(T(-2), U" be")) Replace_Final(T(-2), U" be", U" have");
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
    }
    if (TargetIndex > 2 && Framed_Occurs_Short(T(0), kAndOr)) {
        if (S(-1) == U"- "sv) {
            Join_Previous();
            return true;
        }
    }
    if (TargetIndex > 2 && T(0) == U"once again"sv) {
        if (Holds(T(-2), U" being ")) {
            Replace_All(T(-2), U" being ", U" once again being ");
            TargetIndex -= 2;
            return true;
        }
    }
    // A genitive after a "g1" adjective, before "ja": joined, with " and".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && S(2) == U"ja"sv) {
        if (Tagged(-2, U"g1")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + T(0) + U" and");
            Set_Code(0, U"01");
            SourceIndex += 2;
            return true;
        }
    }
    return false;
}

}  // namespace quorva
