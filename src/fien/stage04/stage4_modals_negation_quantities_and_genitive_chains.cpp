// Stage 4, third rules: phrases led by a case preposition, modal verbs and
// infinitives, the negative verbs "ei"/"eivät" before a present verb,
// perfect auxiliaries, quantity words that make the next word plural, the
// preposition and possessive moved in front of an adjective, genitive
// chains, clock times with "sta"/"lle", agent phrases in " by", and word
// senses.
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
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
constexpr Short_List kCanCouldWouldShould = U" can could would should ";
constexpr Short_List kVatEndings = U" vat vät ";
constexpr Short_List kOiEndings = U" oi öi ";

constexpr Short_List kQuantityWords = U" both many few several ";

// The translation is led by a case preposition other than the one the
// previous word left waiting.
bool Own_Case_Preposition(long blank) {
    return Occurs(U" " + Left(T(0), blank), CasePrepositions) && Left(T(0), blank - 1) != PrevPendingWord;
}

bool Noun_Phrase_Tagged_pr() {
    Append_Code(U"01");
    Set_Tag(0, U"pr");
    return true;
}

}  // namespace

bool Stage4_Modals_Negation_Quantities_And_Genitive_Chains(Stage4_Locals& L) {
    if (WordClass == 9 && !PrevPendingWord.empty() && L.BlankPos > 0) {
        if (Own_Case_Preposition(L.BlankPos)) return Noun_Phrase_Tagged_pr();
    }
    if (WordClass == 9 && PrevWordClass == 8 && L.BlankPos > 0) {
        if (Own_Case_Preposition(L.BlankPos)) return Noun_Phrase_Tagged_pr();
    }
    // Modals and infinitives, where no negative verb stands before.
    if (L.NegationPos == 0 && Framed_Occurs_Short(T(0), kCanCouldWouldShould)) return Complete(U"03");
    if (WordClass == 3 && Tense == 0 && PendingWord == U"to"sv && L.NegationPos == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && PendingWord.empty() && L.NegationPos == 0 && Ending_In(SourceWord, 3, kVatEndings))
        return Complete(U"03");
    // The negative verb right before a present verb: "does not ", "do not ".
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && L.NegationPos > 0 &&
        L.NegationPos == TargetIndex - 2) {
        if (S(-2) == U"ei"sv) {
            T(-2) = U"does not ";
            Set_Code(-2, U"88");
            L.NegationPos = 0;
        }
        if (S(-2) == U"eivät"sv) {
            T(-2) = U"do not ";
            Set_Code(-2, U"88");
            L.NegationPos = 0;
        }
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2) {
        if (Holds(T(-4), U" do ")) Replace_All(T(-4), U" do ", U" have ");
        if (Holds(T(-4), U" does ")) Replace_All(T(-4), U" does ", U" has ");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05")) {
        if (Tagged(-2, U"g1")) {
            Restore_Word_Case();
            Join_Previous();
            Set_Code(0, U"01");
            return true;
        }
    }
    if (WordClass == 8 && Starts_With(T(0), U"is not ")) return Complete(U"88");
    if (WordClass == 5 && Ends_With(SourceWord, U"laiset")) WordClass = 1;
    // The previous word's waiting preposition and a possessive move in front
    // of the adjective: "in his red car".
    if (WordClass == 9 && !PrevPendingWord.empty() && CodesEnd(U"05")) {
        if (Left(T(0), Len(PrevPendingWord) + 1) == PrevPendingWord + U" ") {
            if (Routine_Fired(Merge_Possessive_Phrase)) return true;
        }
    }
    if (TargetIndex > 2) {
        if (WordClass < 3 && PendingWord.empty() && Framed_Occurs_Lower(T(-2), kQuantityWords)) Plural = 1;
        if (PendingWord == U"is"sv && Framed_Occurs_Lower(T(-2), kQuantityWords)) PendingWord = U"are";
    }
    // A sentence that so far is a preposition phrase and "is coming" gets
    // its subject first, all in the sentence's only slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0188")) {
        long coming = 0;
        if (T(-2) == U"is coming"sv) {
            coming = 1;
            if (Plural > 0) T(-2) = U"are coming";
        }
        if (coming > 0 && Tag_Is(1, U"pr")) {
            Restore_Word_Case();
            TargetWords[1] = T(0) + U" " + TargetWords[3] + U" " + TargetWords[1];
            ClassCodes = U"88";
            TargetIndex = 1;
            Set_Tag_At(1, U"  ");
            Set_Tag_At(3, U"  ");
            return true;
        }
    }
    if (TargetIndex == 1 && WordClass == 8 && !Starts_With(T(0), U"to ")) return Complete(U"88");
    // After a single noun, a translation in " by" is a participle with its
    // agent to follow.
    if (Codes_Is(U"01") && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"separate"sv) {
        if (Capital_Proof(S(-2))) T(0) = U"resign";
    }
    // Two words passed through untranslated (names) share one slot.
    if (TargetIndex > 2 && WordClass < 3 && Same_Lower(T(0), S(0))) {
        if (Same_Lower(T(-2), S(-2))) {
            Restore_Word_Case();
            Join_Previous();
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass == 3 && Headword == SourceWord) {
        if (T(-2) == U"held"sv) T(-2) = U"had";
    }
    // A clock time with a case ending after its colon: "from"/"to" the time.
    // (The colon is looked for only in a translation that opens with "At ".)
    if (const long colon = Starts_With(T(0), U"At ") ? Char_Pos(T(0), U':') : 0; colon > 0) {
        if (Ends_With(T(0), U"sta")) {
            T(0) = Left(T(0), colon - 1);
            Replace_Leading(T(0), U"At ", U"from ");
        }
        if (Ends_With(T(0), U"lle")) {
            T(0) = Left(T(0), colon - 1);
            Replace_Leading(T(0), U"At ", U"to ");
        }
    }
    if (WordClass == 5 && CodesEnd(U"01") && T(0) == U"located"sv) {
        if (Tagged(-2, U"pr")) {
            Set_Tag(0, U"va");
            return Complete(U"05");
        }
    }
    // A noun, a participle tagged "va" and a noun-like word: one slot in the
    // order current word, participle, noun.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0105") && Lower_Proof(S(2))) {
        if (Tagged(-2, U"va") && !Tagged(-4, U"g1")) {
            if (First_Blank(T(-4)) == 0) T(-4) = U"the " + T(-4);
            Restore_Word_Case();
            T(-4) = T(0) + U" " + T(-2) + U" " + T(-4);
            TargetIndex -= 4;
            Cut_Codes(4);
            Append_Code(U"88");
            Blank_Tags(0, 4);
            S(1) = U", ";
            if (Plural > 0) Set_Tag(0, U"pl");
            return true;
        }
    }
    if (Starts_With(T(0), U"to be ") && Ending_In(SourceWord, 3, kVanEndings)) return Complete(U"09");
    if (CodesEnd(U"03") && T(0) == U"its"sv) T(0) = U"it";
    if (CodesEnd(U"01") && SourceWord == U"luo"sv) {
        if (Gen(-2) == 0) {
            T(0) = U"is creating";
            return Complete(U"88");
        }
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"to be ")) return Complete(U"88");
    if (CodesEnd(U"01") && T(0) == U"camp out"sv) {
        if (Gen(-2) > 0) {
            T(0) = U"camp";
            WordClass = 1;
        }
    }
    // A genitive tagged "g1" without "'s " joins the current noun; the word
    // goes on in the joined slot.
    if (TargetIndex > 3 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2)) && InStr(T(-2), U"'s ") == 0) {
            Join_Previous();
            Gen(0) = 0;
            Cut_Codes(2);
        }
        if (CodesEnd(U"8801") && Tagged(-2, U"g1")) {
            if (InStr(T(-2), U"'s ") == 0) {
                Join_Previous();
                Gen(0) = 0;
                Cut_Codes(2);
            }
        }
    }
    if (Gen(0) > 0) {
        WordClass = 1;
        Gen(0) = 1;
        if (CodesEnd(U"88")) {
            Restore_Word_Case();
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Capital_Proof(T(0)) && Val(SourceWord) == 0) {
        if (Tagged(-2, U"g1") && Lower_Proof(T(-2))) Set_Code(-2, U"88");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103")) {
        if (Tagged(-2, U"pp") && Routine_Fired(Apply_Verb_Group_Rules)) return true;
    }
    // At the end of a clause, a translation in " by" goes in front of the
    // noun before it.
    if (CodesEnd(U"01") && S(1) != U" "sv && Ends_With(T(0), U" by")) {
        Merge_Back(2, T(0) + T(-1) + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105")) {
        if (Tag(-4, 4) == U"  va"sv) Set_Tag(-4, U"88");
    }
    if (T(0) == U"next"sv && SourceWord == U"seuraavan"sv && Val(Right(S(2), 1)) > 0) {
        T(0) += U" " + S(2);
        SourceIndex += 2;
    }
    if (CodesEnd(U"01") && T(0) == U"towards"sv && S(1) != U" "sv) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        return true;
    }
    if (WordClass == 3 && Ending_In(SourceWord, 2, kOiEndings)) {
        Plural = 0;
        Tense = 1;
    }
    if (CodesEnd(U"03") && T(0) == U"he"sv) T(0) = U"him";
    if (WordClass == 8 && !PendingPhrase.empty() && CodesEnd(U"03")) {
        T(0) += U" " + PendingPhrase;
        PendingPhrase.clear();
    }
    // A number after "year" joins its slot (an empty token is no number).
    if (T(0) == U"year"sv && Ends_In_Digit(S(2))) {
        T(0) += U" " + S(2);
        SourceIndex += 2;
    }
    if (T(0) == U"brought"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (WordClass == 2 && T(0) == U"six"sv) WordClass = 5;
    if (T(0) == U"to itself"sv && PossessivePronoun == U"his"sv) T(0) = U"to himself";
    if (T(0) == U"for you"sv && S(0) == U"teille"sv) T(0) = U"you";
    if (T(0) == U"be"sv && SourceWord == U"olivat"sv) {
        T(0) = U"were";
        WordClass = 95;
    }
    if (TargetIndex > 2 && WordClass == 81 && T(0) == U"despite"sv) {
        if (Starts_With(T(-2), U"from ")) {
            Replace_Leading(T(-2), U"from ", U"despite ");
            TargetIndex -= 2;
            return true;
        }
    }
    // After a neutral slot a noun takes its waiting preposition and, as the
    // other preposition phrases do, its article: "is in a house".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"88")) {
        Choose_Article(TargetIndex, L.ChosenArticle);
        Restore_Word_Case();
        T(0) = PendingWord + U" " + (L.ChosenArticle.empty() ? Text() : L.ChosenArticle + U" ") + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return true;
    }
    // A -minen verbal noun in the genitive before a noun with a waiting
    // preposition: "in the X of Y-ing".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && Ends_With(S(-2), U"misen")) {
            Merge_Back(2, PendingWord + U" the " + T(0) + U" of " + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"pr")) {
            Restore_Word_Case();
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
