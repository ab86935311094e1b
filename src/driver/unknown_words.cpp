// The fall-backs for a word that the lookup and the analysis did not find:
// runs of capitals, English -ing words before a preposition, tokens in
// capitals, English names before Finnish, the last resort, Finnish names with
// an ending, capitalised names, and finally the listing of the word as
// unknown. Every word leaves with its translation in the last target slot.
#include "dictionary/lookup.h"
#include "driver/token_text.h"
#include "driver/word_steps.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "sentence/unknown_word_list.h"
#include "sentence/untranslated_words.h"
#include "windows/forms.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Not_Found() {
    return LookupFound == 0;
}

// The token goes through as written, with class `word_class`.
void Copy_Through(long word_class) {
    Add_Target_Slot(S(0));
    if (Target_Letter() == U'S') Note_Untranslated_Word(S(0));
    LookupFound = 1;
    WordClass = word_class;
}

// A Finnish name not found whole: a genitive "-in", or a case ending after
// an "i", gives the name without its ending (and the ending's preposition).
void Finnish_Name_With_Ending() {
    if (!(Not_Found() && Is_Capitalised(S(0)) && TargetIndex > 1)) return;
    if (Ends_With(LookupWord, U"in")) {
        Add_Target_Slot(Left(S(0), Len(S(0)) - 2));
        WordClass = 2;
        GenitiveFlags[TargetIndex] = 1;
        LookupFound = 1;
    }
    if (Not_Found() && Mid(LookupWord, Len(LookupWord) - 3, 1) == U"i"sv) {
        long p = InStr(CaseEndings, U" " + Right(LookupWord, 3) + U" ");
        if (p > 0) {
            long blank = InStr(p + 1, CasePrepositions, U" ");
            PendingWord =
                Trim(blank > 0 ? Mid(CasePrepositions, p + 1, blank - p) : Mid(CasePrepositions, p + 1));
            LookupFound = 1;
            Add_Target_Slot(Left(S(0), Len(S(0)) - 4));
            WordClass = 2;
        }
    }
}

// A Finnish word that the last resort found.
void Found_Finnish_Word() {
    if (LookupFound <= 0) return;
    if (Ends_With(T(0), U" I don't")) {
        T(0) = Left(T(0), Len(T(0)) - 8);
    } else if (Ends_With(T(0), U" they")) {
        T(0) = Left(T(0), Len(T(0)) - 5);
    }
    // A name copied through unchanged that ends in the genitive "-in" loses
    // it; two such names in a row become one slot.
    // (Two texts are equal in capitals exactly when they are equal in small
    // letters: the two cases pair the same letters.)
    if (Ends_With(S(0), U"in") && Is_Capitalised(S(0)) && Same_Lower(T(0), S(0))) {
        T(0) = Left(T(0), Len(T(0)) - 2);
        GenitiveFlags[TargetIndex] = 1;
        if (TargetIndex > 2) {
            T(-2) = Trim(T(-2));
            if (T(-2) == S(-2)) {
                T(-2) = T(-2) + U" " + T(0);
                GenitiveFlags[TargetIndex] = 0;
                TargetIndex -= 2;
                GenitiveFlags[TargetIndex] = 1;
                Remove_Last_Code();
            }
        }
    }
}

void Last_Resort() {
    Recompute();
    if (Source_Letter() == U'S') {
        // The last resort may rewrite the slot while it works; the token as
        // written reaches the later steps.
        Text saved = S(0);
        Handle_Unknown_Word();
        S(0) = saved;
        if (LookupFound > 0) Headword = T(0);
        Finnish_Name_With_Ending();
        Found_Finnish_Word();
        CompoundSplitting2 = 0;
    } else {
        Handle_Unknown_Word();
        if (LookupFound > 0) Headword = T(0);
    }
}

void List_Unknown_Word() {
    Text lower = LCase(S(0));
    if (Form1.Combo1.ListCount() < kMostUnknownWordsListed && Numeric_Value(S(0)) == 0 &&
        !InList(lower, UnknownWordsSeen, U'*')) {
        UnknownWordsSeen += lower + U"*";
        if (!Trim(lower).empty()) Form1.Combo1.AddItem(lower);
    }
    Copy_Through(2);
}

// Finnish to English: a capitalised word right after a capitalised given
// name is the family name (Teemu Pukki, Antti Rinne), even where the
// dictionary or the analysis found a common word for it (pukki: billy goat,
// rinne: slope). It stays the name: the word as written where the hit is the
// whole word, else the headword the analysis found for its stem (Pukin:
// Pukki), with its ending's marks.
//
// The word before is read only past the cheap tests, which turn most words
// away, in a routine of its own.
[[gnu::noinline]] void Family_Name_After_Capitalised_Word() {
    const Text given = LCase(S(-2));
    if (!In_Long_List(given, MaleNames) && !In_Long_List(given, FemaleNames) &&
        !In_Long_List(given, EnglishMaleNames) && !In_Long_List(given, EnglishFemaleNames))
        return;
    Text name = LCase(S(0)) == Headword || Headword.empty() ? S(0) : Headword;
    if (name.empty() || Contains(name, U" ")) return;
    name[0] = UCase_Char(name[0]);
    T(0) = name;
    WordClass = 2;
}

void Family_Name_After_Given_Name() {
    if (Not_Found() || Source_Letter() != U'S' || SourceIndex < 3 || WordClass == 2 || S(-1) != U" "sv)
        return;
    if (!Is_Capitalised(S(0)) || !Is_Capitalised(S(-2)) || Is_In_Capitals(S(0)) || Contains(S(0), U"-"))
        return;
    Family_Name_After_Capitalised_Word();
}

// The steps for a word that is still not found. Most words arrive found, and
// for them only the family-name rule runs: these steps stand apart, so that
// a found word does not pay for their setup.
[[gnu::noinline]] bool Steps_For_Word_Not_Found() {
    // A run of words in capitals: all but the first are read as ordinary words.
    if (Not_Found() && Is_In_Capitals(S(0)) && SourceIndex > 2 && Is_In_Capitals(S(-2)) &&
        Numeric_Value(S(-2)) == 0) {
        S(0) = LCase(S(0));
        LookupWord = LCase(LookupWord);
    }
    if (Not_Found() && Source_Letter() == U'E' && Ends_With(LookupWord, U"ing")) {
        if (S(2) == U"of"sv || InList(S(2), CasePrepositions)) {
            PreferNoun = 1;
            Look_Up_Word(0, U"");
        }
    }
    if (Not_Found() && Is_In_Capitals(S(0))) Copy_Through(Source_Letter() == U'E' ? 1 : 2);
    if (Not_Found() && Target_Letter() == U'S' && TargetIndex > 1 && Is_Capitalised(S(0))) {
        S(0) += U":";
        Copy_Through(1);
    }
    if (Not_Found()) Last_Resort();
    Yield_To_Window();
    if (Not_Found() && TargetIndex > 1 && Is_Capitalised(S(0))) Copy_Through(2);
    if (Not_Found() && Numeric_Value(S(0)) == 0 && Is_Capitalised(S(0))) Copy_Through(2);
    if (SingleWordMode > 0) return false;
    if (Not_Found()) List_Unknown_Word();
    return true;
}

}  // namespace

bool Handle_Unknown_Steps() {
    Family_Name_After_Given_Name();
    if (Not_Found()) return Steps_For_Word_Not_Found();
    // A found word: every step below the family-name rule is for a word not
    // found, and the word leaves as it is.
    Yield_To_Window();
    return SingleWordMode <= 0;
}

}  // namespace quorva
