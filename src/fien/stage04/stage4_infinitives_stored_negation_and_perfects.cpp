// Stage 4, last rules: infinitives with "to", translatives after "to be",
// genitives and number words joined around "and", the case prepositions of
// a "to be " phrase, possessive suffixes, a waiting subject pronoun, "were"
// after a plural, the perfect and the negation written into the slots of
// an earlier auxiliary or negative verb, "are not" split over two words,
// and word senses ("parent", "some", "remember", "january", "should",
// "adds").
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/stage06/case_preposition.h"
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
constexpr Short_List kWasWere = U" was were ";
constexpr Short_List kLlistaEndings = U" llista llistä ";
constexpr Short_List kVaEndings = U" va vä ";

// The negation moves from the negative verb's slot, which is emptied, into
// a perfect: "has been" becomes "has not been".
bool Negation_Into_Perfect(long& negation, TextView perfect, TextView negated) {
    if (negation > 0 && Starts_With(T(0), perfect)) {
        Replace_Leading(T(0), perfect, negated);
        TargetWords[negation].clear();
        Set_Code_At(negation, U"88");
        negation = 0;
        return true;
    }
    return false;
}

// The auxiliary before a participle becomes the perfect.
void Auxiliary_To_Perfect(long auxiliary, TextView is, TextView are, TextView was) {
    Text& word = TargetWords[auxiliary];
    if (word == U"is"sv) {
        word = Text(is);
        Set_Code_At(auxiliary, U"88");
    }
    if (word == U"are"sv) {
        word = Text(are);
        Set_Code_At(auxiliary, U"88");
    }
    if (Framed_Occurs_Short(word, kWasWere)) {
        word = Text(was);
        Set_Code_At(auxiliary, U"88");
    }
}

}  // namespace

bool Stage4_Infinitives_Stored_Negation_And_Perfects(Stage4_Locals& L) {
    // From the third word on, a dictionary-form verb after a noun is an
    // infinitive.
    if (WordClass == 3 && Tense == 0 && SourceIndex > 4 && CodesEnd(U"01") && Headword == SourceToken &&
        PendingWord.empty() && PendingPhrase.empty() && DeferredVerb.empty() && !PrevPendingWord.empty() &&
        !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && CodesEnd(U"05") && PendingWord == U"to be"sv && Ends_With(SourceToken, U"ksi")) {
        if (Starts_With(T(-2), U"to be ")) {
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
    }
    // Two genitive nouns joined by "and" share the first one's slot.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188")) {
        if (Tagged(-4, U"g1") && T(-2) == U"and"sv) {
            Restore_Word_Case();
            T(-4) = T(-4) + U" and " + T(0);
            TargetIndex -= 4;
            Cut_Codes(2);
            return true;
        }
    }
    // An adjective in -llista/-llistä and the noun after it share one slot,
    // which goes on as the current word.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05")) {
        if (Ending_In(S(-2), 6, kLlistaEndings)) {
            Join_Previous();
            Cut_Codes(2);
        }
    }
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceToken, U"ksi")) {
        if (Routine_Fired(Choose_Case_Preposition)) return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0) {
        if (Ends_With(T(-2), U" have")) Tense = 2;
    }
    if (CodesEnd(U"05")) {
        if (Starts_With(T(-2), U"to be ") && Ends_With(S(-2), U"ksi")) Set_Code(-2, U"01");
    }
    if (CodesEnd(U"05")) {
        if (WordClass == 3 && T(-2) == U"older"sv) {
            T(-2) = U"parent";
            Set_Code(-2, U"01");
        }
    }
    if (WordClass > 2 && !PendingPhrase.empty() && CodesEnd(U"01")) {
        T(-2) += U" " + PendingPhrase;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    if (T(0) == U"The part"sv) T(0) = U"some";
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"88") && Ending_In(SourceToken, 3, kNsaEndings)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"memory"sv && SourceToken == U"muisti"sv) {
        if (Tagged(-2, U"  ")) {
            T(0) = U"remember";
            WordClass = 3;
            Tense = 1;
        }
    }
    if (CodesEnd(U"03") && PendingWord == U"from"sv && Ending_In(SourceToken, 3, kLtaEndings)) {
        if (Starts_With(S(-2), U"kuulo")) PendingWord.clear();
    }
    if (PrevPlural == 0 && Starts_With(T(0), U"have ")) Replace_Leading(T(0), U"have ", U"has ");
    if (CodesEnd(U"01") && PendingWord == U"as"sv) {
        if (Ending_In(S(-2), 3, kNsaEndings)) Set_Code(-2, U"88");
    }
    if (S(1) == U"- "sv && Lower_Is(T(0), U"oak"sv)) {
        T(0) = U"january";
        if (S(2) == U"ja"sv) {
            T(0) += U" and";
            SourceIndex += 2;
            Gen(0) = 1;
        }
    }
    if (Lower_Is(TextView(T(0)).substr(0, 4), U"oak "sv) && InStr(SourceToken, U"-") > 0)
        Replace_Leading(T(0), U"oak", U"january");
    if (TargetIndex > 2 && T(0) == U"for years"sv) {
        if (Starts_With(T(-2), U"from ")) T(0) = U"to the year";
    }
    // A past verb gets its waiting subject pronoun in front.
    if (WordClass == 3 && Tense > 0 && !PendingWord.empty() &&
        Framed_Occurs_Short(PendingWord, kIYouWeTheyEtc)) {
        Make_Past_Form();
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"dropped"sv) {
        if (S(-1) != U" "sv) {
            T(0) = U"calculate";
            WordClass = 3;
            Tense = 1;
        }
    }
    if (CodesEnd(U"0388") && WordClass == 3 && SourceToken == Headword && !Listed_Finite_Form()) {
        if (Holds(T(-2), U"of the")) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && SourceToken == Headword) {
        if (Holds(T(-2), U"of the") && Ends_With(S(-2), U"minen")) {
            T(0) = U"will " + T(0);
            return Complete(U"03");
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && SourceToken == Headword) {
        if (Tagged(-2, U"Nu")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" of the " + T(0));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"to have ") && Ends_With(SourceToken, U"n")) {
        Remove_Leading(T(0), U"to have ");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05") && PendingWord == U"from"sv) {
        if (Tagged(-2, U"Nu")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" of the " + T(0));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (WordClass == 3 && CodesEnd(U"88")) {
        if (T(-2) == U"does not support"sv) T(-2) = U"is not worth";
    }
    // Two number words joined by "and" share the first one's slot.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0588") &&
        Framed_Occurs_Kept(T(0), NumberWords)) {
        if (Tagged(-4, U"Nu") && T(-2) == U"and"sv) {
            T(-4) = T(-4) + U" and " + T(0);
            TargetIndex -= 4;
            Cut_Codes(2);
            return true;
        }
    }
    if (CodesEnd(U"0301") && !Ends_With(ClassCodes, U"010301")) {
        if (WordClass > 3 && WordClass != 81 && PrevPendingWord.empty() && First_Blank(T(-2)) == 0)
            T(-2) = U"the " + T(-2);
        if (Starts_With(T(-2), U"the ")) Set_Code(-2, U"88");
    }
    if (TargetIndex > 2) {
        if (PrevWordClass < 3 && PrevPlural > 0 && Starts_With(T(0), U"was "))
            Replace_Leading(T(0), U"was ", U"were ");
        if (Starts_With(T(0), U"was ") && Holds(T(-2), U" and ")) Replace_Leading(T(0), U"was ", U"were ");
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 0 && L.NegationPos == 0) {
        if (T(-2) == U"would come"sv) {
            T(-2) = U"should";
            return Complete(U"03");
        }
        if (S(-2) == U"tulee"sv && First_Blank(T(-2)) == 0) {
            T(-2) = U"should";
            return Complete(U"03");
        }
    }
    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by")) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // An auxiliary that no verb followed, before punctuation, is neutral.
    if (L.NegationPos == 0 && L.AuxiliaryPos > 0 && S(1) != U" "sv && WordClass != 3 && !Has_Code(U"9503"))
        Set_Code_At(L.AuxiliaryPos, U"88");
    if (WordClass == 3 && Plural > 0 && L.NegationPos > 0) {
        IngForm = 1;
        Set_Code_At(L.NegationPos, U"88");
        L.NegationPos = 0;
    }
    // A passive participle after "is"/"are"/"was"/"were": the perfect
    // passive in the auxiliary's slot.
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && L.NegationPos == 0 &&
        L.AuxiliaryPos > 0 && !Starts_With(T(0), U"be "))
        Auxiliary_To_Perfect(L.AuxiliaryPos, U"has been", U"have been", U"had been");
    // "are not" is spread over its own slot, a separator and "not".
    if (T(0) == U"are not"sv) {
        Append_Code(U"9578");
        T(0) = U"are";
        TargetIndex += 1;
        T(0) = U" ";
        TargetIndex += 1;
        T(0) = U"not";
        return true;
    }
    if (S(1) != U" "sv && L.NegationPos > 0) {
        Set_Code_At(L.NegationPos, U"88");
        L.NegationPos = 0;
    }
    // Each of the perfects needs a negation to take in.
    if (L.NegationPos > 0) {
        Negation_Into_Perfect(L.NegationPos, U"has been", U"has not been");
        Negation_Into_Perfect(L.NegationPos, U"had been", U"had not been");
        Negation_Into_Perfect(L.NegationPos, U"have been", U"have not been");
    }
    if (T(0) == U"can"sv && L.NegationPos > 0) {
        T(0) = U"cannot";
        TargetWords[L.NegationPos].clear();
        Set_Code_At(L.NegationPos, U"88");
        L.NegationPos = 0;
        WordClass = 95;
    }
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" he ")) Replace_All(T(0), U" he ", U" she ");
    if (CodesEnd(U"01")) PrevWordClass = 1;
    // "been" after "is"/"are"/"was"/"were" makes the auxiliary perfect.
    if (T(0) == U"been"sv && L.AuxiliaryPos > 0) {
        if (TargetWords[L.AuxiliaryPos] == U"is"sv) {
            TargetWords[L.AuxiliaryPos] = U"has";
            L.AuxiliaryPos = 0;
        }
        if (TargetWords[L.AuxiliaryPos] == U"are"sv) {
            TargetWords[L.AuxiliaryPos] = U"have";
            L.AuxiliaryPos = 0;
        }
        if (Framed_Occurs_Short(TargetWords[L.AuxiliaryPos], kWasWere)) {
            TargetWords[L.AuxiliaryPos] = U"had";
            L.AuxiliaryPos = 0;
        }
    }
    // "lisää" after a noun is the verb: "is adding" at the end of the
    // sentence, "adds" elsewhere.
    if (TargetIndex > 2 && T(0) == U"more"sv && S(0) == U"lisää"sv) {
        if (PrevWordClass < 3 && PrevPendingWord.empty() && L.NegationPos == 0 &&
            SourceIndex + 1 >= SourceCount) {
            T(0) = U"is adding";
            return Complete(U"03");
        }
        if (PrevWordClass < 3 && PrevPendingWord.empty() && L.NegationPos == 0) {
            T(0) = U"adds";
            return Complete(U"03");
        }
    }
    // A -va/-vä participle translated with "-ing" after a noun or an " of "
    // phrase is an adjective tagged "va".
    if (TargetIndex > 2 && PendingWord.empty() && Gen(0) == 0 && WordClass == 5 &&
        Ending_In(SourceToken, 2, kVaEndings) && Ends_With(T(0), U"ing")) {
        if (CodesEnd(U"01") || Holds(T(-2), U" of ")) {
            if (!Ends_With(S(-2), U"t")) {
                Set_Code(-2, U"01");
                Set_Tag(0, U"va");
                return Complete(U"05");
            }
        }
    }
    return false;
}

}  // namespace quorva
