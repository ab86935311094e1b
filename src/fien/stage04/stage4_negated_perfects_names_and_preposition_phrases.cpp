// Stage 4, second rules: genitive plurals; "is not" and "are not" turned
// into the negated perfect and the negated forms built in the verb's own
// slot; the possessive pronoun of the sentence from given names and
// coordinated subjects; translations led by a preposition made into phrases
// tagged "pr"; letter case; and word senses. Between its rules the block
// takes the positions of the first negation, the first auxiliary and the
// first blank of the word, which the later blocks read as taken here.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/stage04/stage4_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr Short_List kDegreeWords = U" almost different whole all last next still yet much many ";
constexpr Short_List kDegreeWordsWithOver =
    U" over under almost different whole all last next still yet much many ";

// The first word of the translation (with its blank) is a preposition of the
// case endings. Where `blank` is the blank it stands for, the word before it
// is asked for in the list's index, without the framed copy.
bool Led_By_Case_Preposition(long blank) {
    if (blank >= 1 && Char_At(T(0), blank) == U' ')
        return Framed_Occurs_Kept(TextView(T(0)).substr(0, static_cast<size_t>(blank - 1)), CasePrepositions);
    return Occurs(U" " + Left(T(0), blank), CasePrepositions);
}

// The negative verb's slot is emptied and the negation goes in front of
// the verb: "does not go", "has not gone".
bool Negated_Verb(long negation, TextView negative) {
    Make_Past_Form();
    T(0) = Text(negative) + U" " + T(0);
    Set_Code_At(negation, U"88");
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    TargetWords[negation].clear();
    return true;
}

// The rules before the positions of the negation, the auxiliary and the
// first blank are taken.
bool Rules_Before_Positions() {
    // A genitive noun after a noun; a singular one goes on with its code.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        if (Plural > 0) {
            Make_Plural_Form();
            return true;
        }
    }
    // A dictionary-form verb after a sentence-initial adverb in -sti is a
    // progressive. The test reads the whole trail: one word coded "05".
    if (Codes_Is(U"05") && WordClass == 3 && Headword == SourceWord && !Listed_Finite_Form()) {
        if (Ends_With(S(-2), U"sti")) {
            IngForm = 1;
            Make_Ing_Form();
            Append_Code(U"03");
            T(0) = U"is " + T(0);
            return true;
        }
    }
    // A past participle after a negated "is"/"are": a negated perfect.
    if (const long auxiliary = WordClass == 3 && Tense > 1 ? First_Code(U"95") : 0; auxiliary > 0) {
        if (TargetWords[auxiliary] == U"is not"sv) TargetWords[auxiliary] = U"has not";
        if (TargetWords[auxiliary] == U"are not"sv) TargetWords[auxiliary] = U"have not";
    }
    if (WordClass < 3) Pronoun_Of_Name_Lower(T(0), PossessivePronoun);
    if (CodesEnd(U"05") && Starts_With(T(0), U"was ")) {
        if (Framed_Occurs_Kept(LCase(T(-2)), NumberWords)) Replace_Leading(T(0), U"was ", U"were ");
    }
    Choose_Seem_Look();
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        if (Starts_With(T(-2), U"have ")) Replace_Leading(T(-2), U"have ", U"are ");
    }
    if (TargetIndex == 3) {
        if (Lower_Is(T(-2), U"such"sv)) T(-2) = U"This is how";
        if (Starts_With(TargetWords[1], U"As ")) Set_Code_At(1, U"88");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural > 0) {
        if (T(-2) == U"next"sv && S(-2) == U"seuraavat"sv) {
            T(-2) = U"follow";
            Set_Code(-2, U"03");
        }
    }
    if (WordClass == 3 && Plural == 1 && CodesEnd(U"01") && PendingWord == U"when"sv) {
        if (Tagged(-2, U"g1")) {
            T(-2) = U"when a " + T(-2);
            Make_Plural_Form();
            return Complete(U"88");
        }
    }
    // A second verb after "is ...ing and" takes the -ing form too.
    if (CodesEnd(U"0388") && WordClass == 3 && Headword == SourceWord && !Listed_Finite_Form()) {
        if (T(-2) == U"and"sv && Starts_With(T(-4), U"is ")) {
            IngForm = 1;
            Make_Ing_Form();
            return Complete(U"03");
        }
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"88")) {
        if (Tagged(-2, U"g1")) Set_Tag(-2, U"pr");
    }
    // Two capitalised words, the second a genitive, are one name.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(S(0))) {
        if (Capital_Proof(S(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Set_Tag(0, U"g1");
            return true;
        }
    }
    if (WordClass == 8 && CodesEnd(U"05")) {
        if (Tagged(-2, U"Nu")) return Complete(U"88");
    }
    if (T(0) == U"is returning"sv && S(1) != U" "sv) T(0) = U"is burning";
    if (T(0) == U"anna"sv && First_Code(U"78") > 0) {
        T(0) = U"give";
        WordClass = 3;
    }
    // A word in parentheses after a noun goes behind it in capitals.
    if (CodesEnd(U"01") && Trimmed(S(1)) == U")"sv) {
        if (Trimmed(S(-1)) == U"("sv) {
            T(-2) += U" (" + UCase(T(0)) + U")";
            S(1) = U" ";
            TargetIndex -= 2;
            return true;
        }
    }
    // A phrase led by a preposition after a neutral slot, except after a
    // degree word, is a noun phrase tagged "pr".
    // The first blank is taken only for the words whose rule reads it.
    if (WordClass == 9 && CodesEnd(U"88")) {
        const long p = First_Blank(T(0));
        if (p > 0 && Led_By_Case_Preposition(p) && !Framed_Occurs_Lower(T(-2), kDegreeWords)) {
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01")) {
        if (Ends_With(T(-2), U" part")) T(-2) += U" of";
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        if (T(-1) == U" "sv && PendingWord != U"was"sv && Starts_With(T(-2), U"is "))
            Replace_Leading(T(-2), U"is ", U"has ");
    }
    // A phrase led by a preposition goes to the "have" and "as" rules; a
    // degree word before it takes it into its slot.
    if (const long p = WordClass == 9 ? First_Blank(T(0)) : 0; p > 0) {
        const TextView first = TextView(T(0)).substr(0, static_cast<size_t>(p - 1));
        if (first.empty() ? Occurs(U"  ", CasePrepositions) : In_List_Lower(first, CasePrepositions)) {
            if (CodesEnd(U"01") && Capital_Proof(SourceWord)) {
                if (Tagged(-2, U"g1") && Lower_Proof(T(-2))) Set_Code(-2, U"88");
            }
            Apply_Have_And_As_Rules(RuleFired);
            if (TargetIndex > 2 && !PendingWord.empty()) {
                if (Framed_Occurs_Lower(T(-2), kDegreeWordsWithOver)) {
                    T(-2) = T(-2) + T(-1) + T(0);
                    Cut_Codes(2);
                    TargetIndex -= 2;
                    Set_Tag(0, U"  ");
                }
            }
            if (RuleFired > 0) return true;
            if (Plural == 0) Restore_Word_Case();
        }
    }
    if (Starts_With(T(0), U"with ") && Framed_Occurs_Short(S(2), kOnOli))
        Replace_Leading(T(0), U"with ", U"on ");
    if (Starts_With(T(0), U"he ") && PossessivePronoun == U"her"sv) Replace_Leading(T(0), U"he ", U"she ");
    if (TargetIndex > 2 && In_Capitals(S(0)) && First_Blank(T(0)) == 0) T(0) = UCase(T(0));
    // A capitalised source word gives its translation a capital. The flag
    // alone is not enough: a word the analysis completed at its very start
    // keeps the flag of the word before it ("Minulla on": "on" stays "is").
    if (TargetIndex > 2 && StartsWithCapital > 0 && Capital_Proof(SourceToken)) Upper_Char(T(0), 1);
    if (PossessivePronoun == U"their"sv && Holds(T(0), U" its ")) Replace_All(T(0), U" its ", U" their ");
    if (TargetIndex > 2) {
        if (PossessivePronoun != U"their"sv && Holds(T(-2), U" and ")) PossessivePronoun = U"their";
    }
    if (TargetIndex > 2 && T(-1).empty()) T(-1) = U" ";
    if (PendingWord == U"in his"sv && PrevPendingWord == U"in"sv) PendingWord = U"in";
    if (T(0) == U"other"sv && SourceWord == U"muita"sv) Plural = 1;
    if (PrevWordClass < 3 && PrevPlural == 0 && T(0) == U"permit"sv && SourceWord == U"lupaa"sv) {
        T(0) = U"promise";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"eli"sv) {
        T(0) = U"in order to";
        WordClass = 8;
    }
    if (T(0) == U"impact on"sv && S(1) != U" "sv) T(0) = U"impact";
    if (PossessivePronoun == U"her"sv && Occurs(U"himself", T(0))) Replace_All(T(0), U"himself", U"herself");
    if (T(0) == U"is believed to be"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 3 && WordClass == 3 && T(0) == U"separate"sv) {
        if (Capital_Proof(T(-2))) T(0) = U"resign";
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0) {
        if (Starts_With(T(-2), U"by ")) {
            Restore_Word_Case();
            T(0) = U"the " + T(0);
            return Complete(U"01");
        }
    }
    // A passive participle after "has not"/"have not" and a neutral slot.
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && CodesEnd(U"9588")) {
        if (Occurs(U"*" + T(-4) + U"*", U"*has not*have not*")) {
            Make_Past_Form();
            if (!Starts_With(T(0), U"been ")) T(0) = U"been " + T(0);
            return Complete(U"03");
        }
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"0103")) {
        if (Routine_Fired(Apply_Verb_Group_Rules)) return true;
    }
    // A simple past where no negative verb stands in the sentence.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    if (const long p = WordClass < 3 ? First_Blank(T(0)) : 0; p > 0) {
        if (Framed_Occurs_Kept(Left(T(0), p - 1), CasePrepositions)) WordClass = 9;
    }
    // A singular partitive in -ta or -tä is not plural.
    if (WordClass < 2 && Plural > 0 && !Ends_With(ClassCodes, U"05")) {
        if (Headword + U"ta" == SourceWord) Plural = 0;
        if (Headword + U"tä" == SourceWord) Plural = 0;
    }
    return false;
}

}  // namespace

bool Stage4_Negated_Perfects_Names_And_Preposition_Phrases(Stage4_Locals& L) {
    if (Rules_Before_Positions()) return true;

    L.NegationPos = First_Code(U"78");
    L.AuxiliaryPos = First_Code(U"95");
    // The first blank is read only by rules for a phrase word (9), a word of
    // class 8 or the first word of the sentence, here and in the next block;
    // no rule in between makes a word one of those, so for any other word it
    // is never read and not looked for.
    if (WordClass == 8 || WordClass == 9 || TargetIndex == 1) L.BlankPos = First_Blank(T(0));

    if (PendingWord.empty() && T(0) == U"ordered"sv && L.NegationPos == 0) {
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }
    // The negation moves into the verb phrase; the negative verb's slot is
    // emptied.
    if (L.NegationPos > 0 && Ends_With(T(0), U" be")) {
        Replace_Final(T(0), U" be", U" not be");
        TargetWords[L.NegationPos].clear();
        Set_Code_At(L.NegationPos, U"88");
    }
    // A phrase led by the preposition the previous word left waiting joins
    // that word.
    if (WordClass == 9 && !PrevPendingWord.empty() && CodesEnd(U"05") && L.BlankPos > 0) {
        if (Left(T(0), L.BlankPos) == PrevPendingWord + U" ") {
            Apply_To_Be_Rules();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            Trail_To_Current_Slot();
            Set_Code(0, U"01");
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass == 9 && Starts_With(T(0), U"to ")) {
        if (Starts_With(T(-2), U"to be ")) {
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    // Negated perfect, then a negated verb of any other tense, by the
    // number of the word before.
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && L.NegationPos > 0)
        return Negated_Verb(L.NegationPos, PrevPlural > 0 ? U"have not" : U"has not");
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && L.NegationPos > 0)
        return Negated_Verb(L.NegationPos, PrevPlural > 0 ? U"do not" : U"does not");
    if (WordClass == 8 && DeferredVerb.empty() && PendingPhrase.empty() && L.BlankPos > 0) {
        if (Led_By_Case_Preposition(L.BlankPos)) return Complete(U"88");
    }
    if (T(0) == U"action"sv && L.NegationPos > 0 && SourceWord == U"toimi"sv) {
        T(0) = U"function";
        WordClass = 3;
        Tense = 1;
    }
    if (WordClass == 9 && !PrevPendingWord.empty() && CodesEnd(U"88") && L.BlankPos > 0 &&
        Framed_Occurs_Kept(PrevPendingWord, CasePrepositions)) {
        if (Led_By_Case_Preposition(L.BlankPos) && Tagged(-2, U"g1")) {
            Set_Code(-2, U"01");
            Set_Tag(-2, U"pr");
        }
    }
    // A pending phrase whose first word repeats the pronoun just written
    // loses that word.
    if (CodesEnd(U"29") && Occurs(U" ", PendingWord)) {
        const long r = First_Blank(PendingWord);
        if (Same_Lower(Left(PendingWord, r - 1), T(-2)))
            PendingWord = Right(PendingWord, Len(PendingWord) - r);
    }
    if (TargetIndex == 1 && L.BlankPos > 0) {
        if (Led_By_Case_Preposition(L.BlankPos)) {
            Append_Code(U"01");
            Set_Tag(0, U"pr");
            return true;
        }
    }
    // Perfect: "is" before a past participle becomes "has".
    if (WordClass == 3 && Tense == 2 && L.AuxiliaryPos > 0) {
        if (L.NegationPos == 0 && TargetWords[L.AuxiliaryPos] == U"is"sv) {
            TargetWords[L.AuxiliaryPos] = U"has";
            Set_Code_At(L.AuxiliaryPos, U"88");
            Make_Past_Form();
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
