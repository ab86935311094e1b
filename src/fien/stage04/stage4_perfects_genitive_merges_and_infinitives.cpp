// Stage 4, first rules: the perfect from an auxiliary and a participle, an
// adessive owner before "ei", genitive nouns and names joined with the noun
// after them ("'s", "'", " of the "), translative "to be " phrases, "to"
// before a dictionary-form verb, articles dropped before a plural, and a few
// word senses.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage04/stage4_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The current word joins the previous slot with the separator between them.
void Merge() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
}

bool Starts_With_Digit(TextView s) {
    return !s.empty() && Is_Digit(s[0]);
}

// A possessive two words back becomes the subject pronoun.
void Possessive_To_Subject(Text& word) {
    if (word == U"my"sv) word = U"i";
    if (word == U"your"sv) word = U"you";
    if (word == U"our"sv) word = U"we";
    if (word == U"their"sv) word = U"they";
    if (word == U"his"sv) word = U"he";
}

}  // namespace

bool Stage4_Perfects_Genitive_Merges_And_Infinitives(Stage4_Locals&) {
    // A noun, an auxiliary and a past participle: the perfect.
    if (WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"0195")) {
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        Set_Code(-2, U"88");
        return true;
    }
    // An adessive owner and the negative verb: "with X has not".
    if (WordClass == 9 && S(2) == U"ei"sv && S(4) != U"ole"sv && Starts_With(T(0), U"with ")) {
        Apply_To_Be_Rules();
        T(0) += U" has not";
        SourceIndex += 2;
        return Complete(U"88");
    }
    // A lower-case genitive after a noun, before a capitalised word in -n.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Lower_Proof(S(0))) {
        if (Capital_Proof(S(2)) && Ends_With(S(2), U"n")) {
            Restore_Word_Case();
            Merge();
            Set_Code(0, U"88");
            return true;
        }
    }
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Ends_With(SourceWord, U"n")) {
        if (Starts_With(T(-2), U"to ")) {
            Remove_Leading(T(0), U"to be ");
            Append_Code(U"05");
            Set_Tag(0, U"g1");
            return true;
        }
    }
    // A translative after a genitive noun: "to be " moves in front of the
    // genitive. Only the routine called here can end the word: a flag left
    // set by an earlier stage does not.
    if (CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(SourceWord, U"ksi")) {
        if (Tagged(-2, U"g1")) {
            Apply_Have_And_As_Rules(RuleFired);
            T(-2) = U"to be " + T(-2);
            Append_Code(U"88");
            if (RuleFired > 0) return true;
        }
    }
    if (CodesEnd(U"01") && T(0) == U"bit"sv && S(0) == U"palaa"sv) {
        WordClass = 3;
        Plural = 1;
        T(0) = U"burn";
    }
    if (PrevWordClass < 3 && PrevPlural == 0 && T(0) == U"company"sv && S(0) == U"seuraa"sv) {
        T(0) = U"follow";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"smash"sv && SourceWord == U"Hamas"sv) T(0) = U"Hamas";
    // A participle two words after "... is" makes a perfect.
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) {
        if (Ends_With(T(-4), U" is")) Replace_Final(T(-4), U" is", U" has");
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty()) {
        if (Starts_With(T(-2), U"to have ")) {
            Set_Code(-2, U"88");
            Set_Tag(-2, U"  ");
        }
    }
    if (T(0) == U"take"sv && S(4) == U"vastuun"sv) {
        T(0) += U" responsibility";
        S(4).clear();
    }
    if (T(0) == U"take"sv && S(4) == U"kantaa"sv) {
        T(0) += U" responsibility";
        S(4).clear();
    }
    if (TargetIndex == 1 && T(0) == U"sea"sv) T(0) = U"meri";
    if (S(0) == U"me"sv && T(0) == U"me"sv) T(0) = U"minun";
    if (WordClass < 3 && CodesEnd(U"01") && Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    // "clock" before a number, as in a clock time.
    if (T(0) == U"clock"sv && Starts_With_Digit(S(2))) T(0) = U"at";
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) {
        if (Ends_With(T(-4), U" are")) Replace_Final(T(-4), U" are", U" have");
    }
    // A singular noun opening the sentence before a number takes "the".
    if (TargetIndex == 1 && WordClass < 3 && Gen(0) == 0 && Plural == 0 && PendingWord.empty() &&
        Lower_Proof(S(2))) {
        if (Val(S(2)) != 0 && !Same_Lower(Left(T(0), 1), Left(S(0), 1))) T(0) = U"the " + T(0);
    }
    if (T(0) == U"has got"sv && S(4) == U"kiinni"sv) {
        T(0) = U"has caught";
        S(4).clear();
    }
    if (T(0) == U"has got"sv && S(6) == U"kiinni"sv) {
        T(0) = U"has caught";
        S(6).clear();
    }
    // A plural noun before a number.
    if (WordClass < 3 && Plural > 0 && Gen(0) == 0 && PendingWord.empty() && Val(S(2)) > 0) {
        Make_Plural_Form();
        return Complete(U"01");
    }
    if (TargetIndex == 1 && T(0) == U"probably"sv && Capital_Proof(S(2))) T(0) = U"kai   ";
    // A noun under the same waiting word as the previous one joins it.
    if (WordClass < 3 && !PendingWord.empty() && PrevPendingWord == PendingWord) {
        Restore_Word_Case();
        Merge();
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"0103")) {
        if (Tagged(-4, U"pr") && Ends_With(TargetWords[3], U"ing")) Set_Tag(-2, U"pp");
    }
    // No indefinite article in the adjective before a plural noun.
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05")) {
        if (Starts_With(T(-2), U"a ") || Holds(T(-2), U" a ")) Remove_Indefinite_Article(T(-2), U"a");
        if (Starts_With(T(-2), U"an ") || Holds(T(-2), U" an ")) Remove_Indefinite_Article(T(-2), U"an");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03")) {
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return Complete(U"01");
    }
    // The waiting word goes in front of a possessive phrase; the word goes
    // on with its code and tag.
    if (!PendingWord.empty() && Holds(T(0), U"'s ")) {
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
    }
    // A dictionary-form verb after a neutral slot is an infinitive.
    if (WordClass == 3 && CodesEnd(U"88") && S(0) == Headword && !Listed_Finite_Form()) {
        if (PendingPhrase.empty() && DeferredVerb.empty()) {
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
    }
    if (Gen(0) == 0 && PendingWord.empty() && T(0) == U"researcher"sv && Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (TargetIndex == 1 && WordClass == 81) {
        ClassCodes = U"88";
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"88")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A chain of genitives fills one slot.
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
            Restore_Word_Case();
            Merge();
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1")) {
            Restore_Word_Case();
            Merge();
            return true;
        }
    }
    if (WordClass == 3 && CodesEnd(U"01") && T(0) == U"support"sv && S(0) == U"tukea"sv) {
        if (Tagged(-2, U"g1")) WordClass = 1;
    }
    // A capitalised owner before a singular noun: "Matti's car".
    if (WordClass < 3 && Gen(0) == 0 && Plural == 0 && PendingWord.empty() && CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2)) && InStr(T(-2), U"'s") == 0) {
            T(-2) += PrevPlural == 0 ? U"'s" : U"'";
            Restore_Word_Case();
            Merge();
            Set_Tag(0, U"  ");
            Set_Code(0, U"88");
            Gen(0) = 0;
            return true;
        }
    }
    if (TargetIndex > 2 && Gen(0) > 0) {
        if (T(-2) == U"more"sv && S(-2) == U"lisää"sv) T(-2) = U"increases";
    }
    // A possessive, a word ending in " coming", a present verb: "should",
    // and the possessive becomes the subject.
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty()) {
        if (Ends_With(T(-2), U" coming")) T(-2) = U"should";
        Possessive_To_Subject(T(-4));
    }
    // A singular noun after a plural genitive in lower case: "X of the Ys".
    if (WordClass < 3 && Gen(0) == 0 && Plural == 0 && PendingWord.empty() && PrevPlural > 0 &&
        CodesEnd(U"01")) {
        if (Tagged(-2, U"g1") && Lower_Proof(T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(0) + U" of the " + T(-2));
            Set_Code(0, U"88");
            Set_Tag(0, U"  ");
            Gen(0) = 0;
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01")) {
        if (T(-1) == U", "sv && Tagged(-2, U"g1")) Set_Code(-2, U"88");
    }
    // A dictionary-form verb after a verb joins it with " to ".
    // (The finite-form test, which reads the irregular pasts, goes last.)
    if (WordClass == 3 && CodesEnd(U"03") && Headword == SourceWord && !Listed_Finite_Form()) {
        Merge_Back(2, T(-2) + U" to " + T(0));
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && Plural > 0 && PendingWord.empty() && InStr(SourceWord, U"-") > 0) {
        Make_Plural_Form();
        return Complete(U"01");
    }
    return false;
}

}  // namespace quorva
