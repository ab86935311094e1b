// Stage 4, seventh rules: genitive chains and coordination with "and",
// noun phrases around genitives ("the ", "over the ", an agent in " by"
// moved in front of its owner, neutral codes for the words before a
// genitive), verb forms after "to be " and "would", a translative word
// looked up again without its ending, company names before "Oy:n", a noun
// in parentheses, and word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kManEndings = U" man män ";
constexpr Short_List kCanCannotShould = U" can cannot should ";

// A translative "to be X-ksi" after a genitive: the word without its
// ending is looked up; an adjective reading settles it as a neutral slot.
// The look-up's own results (its slot, class, headword and key) are taken
// back when the word goes on, so the later rules see the current word.
bool Translative_Looked_Up_Again() {
    const long saved_class = WordClass;
    const long saved_original_class = OriginalWordClass;
    const long saved_plural = Plural;
    const Text saved_headword = Headword;
    const Text saved_lookup_word = LookupWord;
    const Text saved_next_slot = T(1);
    LookupWord = LCase(SourceToken);
    Look_Up_Word(3, U"");
    if (LookupFound > 0) {
        T(0) = saved_next_slot;
        TargetIndex -= 1;
        if (WordClass == 5) {
            Append_Code(U"88");
            return true;
        }
    }
    WordClass = saved_class;
    OriginalWordClass = saved_original_class;
    Plural = saved_plural;
    Headword = saved_headword;
    LookupWord = saved_lookup_word;
    return false;
}

}  // namespace

bool Stage4_Genitive_Coordination_Noun_Phrases_And_Senses(Stage4_Locals& L) {
    // A noun before "ja" takes " and"; a genitive before it takes its
    // possessive ending.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(2) == U"ja"sv) {
        L.PossessiveEnding = PrevPlural == 0 ? U"'s" : U"'";
        if (Tagged(-2, U"g1")) T(-2) += L.PossessiveEnding;
        Restore_Word_Case();
        T(0) += U" and";
        SourceIndex += 2;
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty()) {
        if (Lower_Is(T(-2), U"them"sv)) T(-2) = U"these";
    }
    if (TargetIndex > 2 && PendingWord.empty() && WordClass < 9) {
        if (Starts_With(T(-2), U"to be ") && WordClass == 3 && SourceToken == Headword &&
            !Listed_Finite_Form()) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        } else if (WordClass == 3 && Ends_With(T(-2), U" of")) {
            // Only the final " of" goes: "offer" keeps its letters.
            Remove_Final(T(-2), U" of");
        }
    }
    if (Starts_With(T(0), U"when ") && Ends_With(T(0), U"ing")) {
        Remove_Leading(T(0), U"when ");
        PendingWord = U"as";
        WordClass = 2;
    }
    if (WordClass == 3 && PendingWord == U"would"sv && !Ends_With(ClassCodes, U"29")) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && T(0) == U"refering"sv && PrevPendingWord == U"to"sv) WordClass = 2;
    // A genitive adjective after a possessive determiner joins it.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"98")) {
        Join_Previous();
        Set_Code(0, U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Capital_Proof(S(0))) {
        if (Lower_Proof(T(-2))) Set_Code(-2, U"88");
    }
    // A possessive determiner after a verb gives way to "the" and the
    // genitive noun, which goes on as the current word.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0398")) {
        T(-2) = U"the " + T(0);
        TargetIndex -= 2;
        Cut_Codes(2);
        Gen(0) = 1;
    }
    if (T(0) == U"then"sv) T(0) = U"since";
    if (Starts_With(T(0), U"by ") && Ends_With(T(0), U"ing")) return Complete(U"88");
    if (WordClass == 3 && CodesEnd(U"03") && T(0) == U"function"sv && SourceToken == U"toimia"sv) {
        T(0) = U"task";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass == 8 && CodesEnd(U"01") && Ends_With(T(0), U" by") &&
        Ending_In(SourceToken, 3, kManEndings)) {
        if (Tagged(-2, U"g1")) {
            Remove_Final(T(0), U" by");
            Append_Code(U"05");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass == 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"pay"sv) T(0) = U"cost";
    if (CodesEnd(U"05") && T(0) == U"once"sv) {
        if (Tagged(-2, U"Nu")) T(0) = U"time";
    }
    if (CodesEnd(U"01") && T(0) == U"starting"sv && PrevPendingWord == U"from"sv &&
        SourceToken == U"alkaen"sv) {
        Merge_Back(2, U"starting " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05") && !Ends_With(S(0), U"sti")) {
        if (Ends_With(S(-2), U"sen") && !Ends_With(T(-2), U"y")) T(-2) += U"ly";
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && Ends_With(T(0), U" by")) {
        if (Tagged(-2, U"g1")) {
            Make_Past_Form();
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            return true;
        }
    }
    // A word tagged "pr" moves behind the number word and the noun after it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105")) {
        if (Tag(-4, 4) == U"prNu"sv) {
            Plural = 1;
            Restore_Word_Case();
            T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
            TargetIndex -= 4;
            Cut_Codes(4);
            Append_Code(U"88");
            Blank_Tags(0, 4);
            return true;
        }
    }
    if (WordClass > 2 && Codes_Is(U"010301")) {
        if (Tag(-6, 6) == U"prpt  "sv && Routine_Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceToken, U"ksi")) {
        if (Tagged(-2, U"g1") && Translative_Looked_Up_Again()) return true;
    }
    // Genitive chains: a genitive after a genitive ending in " and", or
    // after a "g1" word, joins it.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Gen(-2) > 0 && Ends_With(T(-2), U" and")) {
            Restore_Word_Case();
            Join_Previous();
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1")) {
            Restore_Word_Case();
            Join_Previous();
            return true;
        }
    }
    if (WordClass == 5 && Gen(0) > 0 && !Ends_With(ClassCodes, U"05")) {
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    if (S(2) == U"Oy:n"sv && Capital_Proof(S(0))) {
        T(0) += U" Ltd";
        SourceIndex += 2;
        Gen(0) = 1;
    }
    if (T(0) == U"head"sv && S(1) == U"- "sv) T(0) = U"main";
    if (TargetIndex > 2 && Starts_With(T(0), U"by ")) {
        if (Starts_With(T(-2), U"with ")) {
            WordClass = 9;
            Apply_To_Be_Rules();
            Join_Previous();
            Trail_To_Current_Slot();
            return true;
        }
    }
    if (WordClass < 3 && CodesEnd(U"01")) {
        if (Trimmed(T(-1)) == U"("sv && Trimmed(S(1)) == U")"sv) {
            Merge_Back(2, T(-2) + U" (" + T(0));
            return true;
        }
    }
    // A noun before a postposition, after a coordination: the word before
    // it is a neutral slot.
    // (The coordination is looked for before the list of postpositions.)
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) == U" "sv &&
        Holds(T(-2), U" and ") && Framed_Occurs(S(2), Postpositions))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && PrevWordClass != 5) {
        if (Gen(-2) == 0 && SourceToken == U"takaa"sv) {
            T(0) = U"guarantee";
            WordClass = 3;
            Plural = 1;
        }
        if (Gen(-2) == 0 && SourceToken == U"lataa"sv) {
            T(0) = U"load";
            WordClass = 3;
            Plural = 1;
        }
        if (Gen(-2) == 0 && SourceToken == U"uhkaa"sv) {
            T(0) = U"threaten";
            WordClass = 3;
            Plural = 1;
        }
    }
    if (CodesEnd(U"01") && T(0) == U"bait"sv && SourceToken == U"syötti"sv) {
        T(0) = U"feed";
        WordClass = 3;
        Tense = 1;
    }
    if (WordClass == 5 && CodesEnd(U"0388") && PendingWord == U"from"sv &&
        Ending_In(SourceToken, 3, kLtaEndings)) {
        if (T(-4) == U"impact on"sv) {
            T(-4) = U"seem";
            PendingWord.clear();
        }
    }
    if (Lower_Is(T(0), U"coil"sv) && Starts_With(SourceWord, U"K")) T(0) = U"Department of Work and Pensions";
    if (CodesEnd(U"01") && T(0) == U"points"sv && SourceToken == U"kohteita"sv) {
        if (Tagged(-2, U"g1")) {
            T(0) = U"base";
            WordClass = 1;
            Plural = 1;
        }
    }
    // An agent phrase in " by" goes in front of its genitive owner.
    if (CodesEnd(U"01") && Ends_With(T(0), U" by")) {
        if (Tagged(-2, U"g1")) {
            Merge_Back(2, T(0) + T(-1) + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (CodesEnd(U"01") && T(0) == U"rise"sv && SourceToken == U"nousua"sv) {
        if (Tagged(-2, U"g1")) {
            WordClass = 1;
            Plural = 1;
        }
    }
    if (WordClass == 5 && CodesEnd(U"0103") && Ends_With(SourceToken, U"sti")) WordClass = 8;
    if (CodesEnd(U"01") && T(0) == U"over"sv && SourceToken == U"yli"sv) {
        if (Tagged(-2, U"g1")) {
            Merge_Back(2, U"over the " + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && CodesEnd(U"05")) {
        if (Ends_With(S(-2), U"sesti")) return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) {
        if (Tagged(-2, U"g1") && !Ends_With(S(-2), U"sen") && Lower_Proof(S(-2))) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"  ") && Ends_With(T(-2), U" and")) Set_Code(-2, U"88");
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty() && PendingPhrase.empty() &&
        DeferredVerb.empty() && !PrevPendingWord.empty() && CodesEnd(U"01")) {
        if (Framed_Occurs_Short(T(-4), kCanCannotShould)) return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
