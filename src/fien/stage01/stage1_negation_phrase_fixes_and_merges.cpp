// Stage 1: modal verbs after a negation word, idiomatic forms of postposition
// phrases, the subject's pronoun from given names, slot merges, and the side
// rules of the stage.
#include "dictionary/lookup.h"
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/given_names.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Modal_Negation {
    TextView modal;
    TextView negated;
};

constexpr Modal_Negation kModalNegations[] = {
    {U"could", U"could not"}, {U"would", U"would not"}, {U"should", U"should not"},
    {U"must", U"must not"},   {U"can", U"cannot"},
};

// The texts that the run of class fixes compares T[i] with.
constexpr Literal_Gate kClassFixes = {U"made", U"inability to meet", U"to the day"};

// The texts that the run of fixed-phrase rules compares T[i] with.
constexpr Literal_Gate kFixedPhrases = {
    U"under control",   U"opposite",         U"on", U"towards", U"at the front", U"ja", U"men", U"women",
    U"from the bottom", U"in the beginning",
};

// The code and tag of the previous slot are released.
void Release_Previous_Slot() {
    Set_Code_At(TargetIndex - 2, U"88");
    Set_Tag_At(TargetIndex - 2, U"  ");
}

}  // namespace

bool Stage1_Negation_Phrase_Fixes_And_Merges() {
    // The slot is taken once for the rules up to the side rule list, which
    // may move TargetIndex; every rule before it that moves it returns.
    Text& english = T(0);
    if (english == U"that not"sv) {
        english = U"that";
        Split_Off(U"not");
        return Complete(U"8878");
    }
    // A modal verb after the negation word takes the negation; whole words only,
    // so "American" keeps its "can".
    if (const long p = First_Code(U"78"); p > 0) {
        bool negated = false;
        for (const auto& row : kModalNegations) {
            // A slot without the modal's letters keeps its words.
            if (!Contains_Part(english, row.modal)) continue;
            const Text changed = Replace_Word(english, row.modal, row.negated);
            if (changed != english) {
                english = changed;
                negated = true;
            }
        }
        if (english == U"be"sv) english = U"is not";
        if (negated) {
            TargetWords[p].clear();
            Set_Code_At(p, U"88");
            return Complete(U"88");
        }
    }
    if (TargetIndex > 2 && english == U"on the head"sv && Ends_With(S(-2), U"metrin")) {
        english = U"away";
        WordClass = 8;
    }
    if (const long p = english == U"been"sv ? First_Code(U"95") : 0; p > 0 && TargetWords[p] == U"is"sv)
        TargetWords[p] = U"has";
    if (TargetIndex > 2 && PendingWord == U"would"sv && Contains(T(-2), U"does")) {
        Replace_In_Place(T(-2), U"does", U"would");
        PendingWord.clear();
    }
    if (english == U"is returning"sv && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr"))
        english = U"is burning";
    // A possessive determiner, an adjective and a noun in one slot.
    if (!PendingWord.empty() && WordClass < 3 && Last_Code_Is(U"05") &&
        In_Short_List(PendingWord, kPossessives)) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + LCase(T(-2)) + U" " + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // Every rule of this run asks for one of the texts of kClassFixes.
    if (kClassFixes.May_Be(english)) {
        if (english == U"made"sv) WordClass = 8;
        if (english == U"inability to meet"sv) WordClass = 81;
        if (Last_Code_Is(U"05") && S(0) == U"päivään"sv && english == U"to the day"sv && Val(S(-2)) > 0) {
            PendingWord = U"for";
            english = U"days";
            WordClass = 1;
        }
    }
    // A function word after a noun is a neutral slot.
    if (WordClass == 8 && DeferredVerb.empty() && PendingPhrase.empty() && Last_Code_Is(U"01")) {
        Append_Code(U"88");
        RuleFired = 2;
        return true;
    }
    // Every rule of this run asks for one of the texts of kFixedPhrases.
    if (kFixedPhrases.May_Be(english)) {
        if (english == U"under control"sv && Lower_Is(S(0), U"hallinnassa"sv)) {
            WordClass = 81;
            english = U"under control of";
        }
        if (english == U"opposite"sv && Lower_Is(S(0), U"vastapäätä"sv)) WordClass = 81;
        if (english == U"on"sv && Lower_Is(S(0), U"on"sv)) {
            english = U"is";
            WordClass = 95;
        }
        if (english == U"towards"sv && Lower_Is(S(0), U"kohti"sv)) return Complete(U"88");
        if (english == U"at the front"sv) {
            english = U"in front of";
            WordClass = 81;
        }
        if (english == U"ja"sv) {
            english = U"and";
            WordClass = 8;
        }
        // "men" and "women" are plural nouns as they stand: turned to the
        // singular they stayed so wherever no plural maker ran after ("Näin
        // miehiä" gave "So man"), and the plural maker keeps them.
        if (english == U"men"sv || english == U"women"sv) {
            WordClass = 1;
            Plural = 1;
        }
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && english == U"from the bottom"sv) {
            english = U"on the basis of";
            WordClass = 81;
        }
        if (english == U"in the beginning"sv) {
            english = U"in the beginning of";
            WordClass = 81;
        }
    }
    if (Starts_With(english, U"to be ") && Ends_With(english, U"inged"))
        Replace_Final(english, U"inged", U"ing");
    // The subject's pronoun from a given name. The lists hold lower-case
    // names only, so a word that opens with a capital is in neither and is
    // not looked for.
    if (Lower_Proof(english)) Pronoun_Of_Given_Name(english, PossessivePronoun);
    if (english == U"to be caused by"sv && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1")) {
        Merge_Back(2, english + U" the " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Last_Codes_Are(U"0378"))
        return Complete(U"03");
    if (WordClass == 9 && Last_Code_Is(U"01") && Starts_With(english, U"with ") && Starts_With(T(-2), U"on "))
        Replace_Leading(T(-2), U"on ", U"with ");
    // A noun joins a list ending in "and" or "or".
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() &&
        (Ends_With(T(-2), U" and") || Ends_With(T(-2), U" or"))) {
        Restore_Word_Case();
        if (Gen(0) > 0) Set_Tag_At(TargetIndex - 2, U"g1");
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (!PrevPendingWord.empty() && Last_Code_Is(U"01") && english == U"being"sv) {
        TargetIndex -= 2;
        return true;
    }

    RuleFired = 0;
    if (Fired(FiEn_Stage_1_Extra)) return true;

    // A name-like word: its first four words begin with capitals.
    if (TargetIndex > 1 && WordClass < 3 && Capital_Proof(SourceWord)) {
        Upper_Char(T(0), 1);
        long from = 1;
        for (int i = 0; i < 3; ++i) {
            const long p = InStr(from, T(0), U" ");
            if (p == 0) break;
            Upper_Char(T(0), p + 1);
            from = p + 1;
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && Last_Code_Is(U"01") && Ends_With(SourceWord, U"minen") &&
        Capital_Proof(S(-2))) {
        Merge_Back(2, T(0) + U" " + T(-2) + U" ");
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (const long p = T(0) == U"gets"sv ? First_Code(U"78") : 0; p > 0) {
        T(0) = U"must not";
        WordClass = 8;
        TargetWords[p].clear();
        Set_Code_At(p, U"88");
    }
    if (WordClass == 3 && Tense == 0 && Last_Code_Is(U"78")) {
        T(-2) = U"does not";
        Set_Code_At(TargetIndex - 2, U"88");
    }
    // The three releases all ask for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        const Text prev_tag = TagAt(TargetIndex - 2);
        if (WordClass == 4 && Last_Code_Is(U"01") && prev_tag == U"  "sv) Release_Previous_Slot();
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && prev_tag == U"  "sv)
            Release_Previous_Slot();
        if (WordClass < 3 && Gen(0) == 0 && Last_Codes_Are(U"0101") && prev_tag == U"pr"sv)
            Release_Previous_Slot();
    }
    if (!PendingWord.empty() && Gen(0) > 0) Gen(0) = 0;
    if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0301") && !Is_Word(S(1), U" "sv) &&
        Tag_Is(TargetIndex - 2, U"pr")) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    // An adjective and a noun in one slot; a comma between them ends the
    // adjective's clause ("Talo on iso, kissa on pieni").
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"05") &&
        !Holds_Char(T(-1), U',')) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    // A verb in the -massa form.
    if (WordClass == 3 && Ends_In(SourceWord, 5, U" massa mässä ")) {
        IngForm = 1;
        Make_Ing_Form();
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
