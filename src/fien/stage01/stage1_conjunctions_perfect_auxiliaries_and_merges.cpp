// Stage 1: "and" and "or" after a noun or between verbs, capitalised pairs to
// title-and-name joining, perfect auxiliaries, a sentence-initial "did", and
// merges of number words, possessives and phrases into the previous slot.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The texts that the late run of phrase rules compares T[i] with.
constexpr Literal_Gate kLatePhrases = {U"in the middle", U"able", U"as compared to", U"with the help of",
                                       U"very"};

}  // namespace

bool Stage1_Conjunctions_Perfect_Auxiliaries_And_Merges() {
    if (Last_Codes_Are(U"010301") && T(0) == U"and"sv && Fired(Apply_Verb_Group_Rules)) return true;
    if (Last_Code_Is(U"01") && T(0) == U"and"sv && !Last_Codes_Are(U"0103")) {
        Merge_Back(2, T(-2) + U" and");
        return true;
    }
    if (TargetIndex > 1 && !S(0).empty() && Capital_Proof(S(0)) && !S(2).empty() && Capital_Proof(S(2)))
        Join_Title_And_Name();
    // The slot is taken once for the rules after the title join, which may
    // move TargetIndex; every rule after it that moves TargetIndex returns.
    Text& english = T(0);
    if (Last_Code_Is(U"03") && english == U"he"sv) english = U"him";
    // "is not" stays: "will be not" is no English form.
    if (Last_Code_Is(U"29") && Starts_With(english, U"is ") && !Starts_With(english, U"is not"))
        Replace_Leading(english, U"is ", U"will be ");
    if (WordClass == 3 && Last_Code_Is(U"29") && (PendingWord == U"is"sv || PendingWord == U"is being"sv))
        PendingWord = U"will be";
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1 && Ends_With(T(-4), U" am"))
        Replace_Final(T(-4), U" am", U" have");
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Starts_With(T(-2), U"to be ") && Ends_With(S(-2), U"ni"))
        Set_Previous_Code(U"88");
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && T(-2) == U"held"sv && S(-2) == U"piti"sv)
        T(-2) = U"had to";
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() && Tense == 2)
        Replace_In_Place(T(-2), U" is ", U" has ");
    // "did" opens a question: the verb waits for its place.
    if (TargetIndex == 1 && Starts_With(english, U"did ")) {
        DeferredVerb = Mid(english, 5);
        english = U"did";
        ClassCodes = U"88";
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Code_Is(U"03") &&
        Tag_Is(TargetIndex - 2, U"pp") && !S(0).empty() && Right(S(-2), 1) == Right(S(0), 1))
        Set_Previous_Code(U"05");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) Replace_In_Place(T(-2), U"do not", U"have not");
    // Number words in one slot.
    if (Last_Code_Is(U"05") && Tag_Is(TargetIndex - 2, U"Nu") && In_Kept_List(english, NumberWords)) {
        if (Gen(0) > 0) Set_Tag_At(TargetIndex - 2, U"g1");
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (Last_Code_Is(U"01")) {
        // A registered association: "ry" stays with its name.
        if (Last_Code_Is(U"01") && english == U"ry"sv) {
            Merge_Back(2, T(-2) + U" ry");
            return true;
        }
        // A possessor before an adjective takes "'s" (or "'" when plural).
        if (WordClass == 5 && Gen(0) > 0 && Last_Code_Is(U"01") && !Last_Codes_Are(U"0301") &&
            Tag_Is(TargetIndex - 2, U"g1")) {
            T(-2) += PrevPlural > 0 ? U"'" : U"'s";
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + english);
            Set_Code_At(TargetIndex, U"05");
            return true;
        }
    }
    // An adverb in -isen/-sti form: "-ly".
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"05") &&
        !Ends_With(S(0), U"sti") && Ends_With(S(-2), U"isen") && !Ends_With(T(-2), U"y")) {
        if (Ends_With(T(-2), U"ic")) T(-2) += U"al";
        T(-2) += U"ly";
    }
    if (const long p = WordClass == 3 && Tense == 2 ? First_Code(U"95") : 0;
        p > 0 && TargetWords[p] == U"is not"sv) {
        TargetWords[p] = U"has not";
        Set_Code_At(p, U"88");
    }
    // A one-word translation of a source word in capitals is in capitals.
    // The blank is looked for only where a rule reads it: upper-casing keeps
    // the blanks, so the second rule finds the same first blank after it.
    if (!SourceWord.empty() && Capital_Proof(TextView(SourceWord).substr(SourceWord.size() - 1)) &&
        First_Blank(english) == 0)
        english = UCase(english);
    if (const long blank = TargetIndex == 1 && WordClass == 9 ? First_Blank(english) : 0;
        blank > 0 &&
        (Occurs(U" " + Left(english, blank), CasePrepositions) || Starts_With(english, U"with "))) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (WordClass == 3 && !PendingWord.empty() && Last_Code_Is(U"29") && Lower_Is(T(-2), PendingWord))
        PendingWord.clear();
    if (WordClass == 3 && Last_Code_Is(U"05") && T(-2) == U"older"sv) T(-2) = U"parent";
    if (TargetIndex > 2 && WordClass == 81 && Contains(T(-2), U" of ")) {
        Merge_Back(2, english + U" " + T(-2));
        return true;
    }
    if (WordClass == 3 && Plural == 0 && Tense == 0 && PendingWord.empty() && PrevWordClass < 3 &&
        PrevPlural == 0 && Last_Code_Is(U"88"))
        Set_Previous_Code(U"01");
    if (TargetIndex > 2 && Starts_With(english, U"with ") && Starts_With(T(-2), U"with "))
        Remove_Leading(english, U"with ");
    if (Last_Code_Is(U"01") && In_Short_List(english, kAndOr)) {
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (WordClass == 9 && Last_Code_Is(U"03") && Starts_With(english, U"with ")) {
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (WordClass == 5 && !PendingWord.empty() && Plural > 0 && PrevPlural == 0 && Last_Code_Is(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1"))
        Set_Previous_Code(U"88");
    if (WordClass == 5 && Gen(0) > 0 && !Last_Code_Is(U"05")) {
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr") && english == U"in the figures"sv) {
            english = U"is promising";
            WordClass = 8;
        }
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Ends_With(SourceWord, U"misen") &&
            Ends_With(S(2), U"seksi")) {
            Merge_Back(2, T(-2) + U" " + english);
            return true;
        }
        if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"pr") &&
            Starts_With(T(-2), U"as "))
            Set_Tag_At(TargetIndex - 2, U"  ");
        // An abbreviation in parentheses after its name.
        if (WordClass < 3 && Last_Code_Is(U"01") && Trim(S(-1)) == U"("sv && Trim(S(1)) == U")"sv) {
            Merge_Back(2, T(-2) + U" (" + UCase(english) + U")");
            S(1) = U" ";
            return true;
        }
        if (Last_Code_Is(U"01") && Starts_With(english, U"for ") && Ends_With(SourceWord, U"miseksi"))
            WordClass = 81;
    }
    // "Lasketaan": "let's calculate".
    if (TargetIndex == 1 && WordClass == 3 && PendingWord == U"is"sv && Capital_Proof(SourceWord)) {
        PendingWord = U"let's";
        Tense = 0;
    }
    if (TargetIndex == 1 && english == U"lower"sv && SourceWord == U"Lasketaan"sv) {
        english = U"let's calculate";
        Tense = 0;
        WordClass = 8;
        PendingWord.clear();
    }
    if (SourceWord == U"Kelan"sv) Gen(0) = 1;
    // Every rule of this run asks for one of the texts of kLatePhrases.
    if (kLatePhrases.May_Be(english)) {
        if (Last_Code_Is(U"01") && english == U"in the middle"sv) {
            Merge_Back(2, U"in the middle of the " + T(-2));
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
        if (english == U"able"sv) WordClass = 3;
        if (english == U"as compared to"sv || english == U"with the help of"sv) WordClass = 81;
        if (!Is_Word(S(1), U" "sv) && english == U"very"sv && SourceWord == U"kovin"sv) {
            english = U"hardest";
            WordClass = 5;
        }
    }
    // A genitive still waiting for its noun loses its "'s" before a word
    // that is no noun. A genitive already joined to its noun ("Pekka's car")
    // keeps it: "on" and "ei" after it are the verb of the sentence.
    if (TargetIndex > 2 && WordClass > 5 && Ends_With(T(-2), U"'s")) Replace_In_Place(T(-2), U"'s", U"");
    if (TargetIndex == 1 && WordClass == 81) {
        ClassCodes = U"88";
        return true;
    }
    return false;
}

}  // namespace quorva
