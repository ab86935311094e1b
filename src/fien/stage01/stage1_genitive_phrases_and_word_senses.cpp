// Stage 1: genitive and possessor phrases joined or neutralised, "was"/"is"
// agreement, "has" and "already" phrases, single word senses, clock times after
// "clock", and a year number joined to "year".
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The current word joins the previous slot through the separator between them.
bool Join_Through_Separator() {
    Restore_Word_Case();
    Merge_Back(2, T(-2) + T(-1) + T(0));
    Set_Tag_At(TargetIndex, U"g1");
    return true;
}

// The texts that the run of single word senses compares T[i] with.
constexpr Literal_Gate kWordSenses = {U"grip",      U"one", U"fill", U"ilmi", U"ilma", U"in the beginning",
                                      U"is located"};

}  // namespace

bool Stage1_Genitive_Phrases_And_Word_Senses() {
    if (TargetIndex > 2 && Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ed")) Set_Previous_Code(U"03");
    // Every rule of this run asks for a noun after a noun.
    if (Noun_After_Noun()) {
        if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && Is_Word(S(-1), U" -"sv)) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
        if (WordClass < 3 && Last_Codes_Are(U"0301") && PendingWord == U"from"sv &&
            Ends_In(S(-2), 3, U" nsa nsä ")) {
            T(-2) = U"from the " + T(-2);
            PendingWord.clear();
        }
        if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && Last_Code_Is(U"01"))
            Set_Previous_Code(U"88");
    }
    if (WordClass == 9 && Last_Code_Is(U"03") && Starts_With(T(0), U"to be ") &&
        Ends_With(SourceWord, U"n") && !Has_Blank(T(-2))) {
        Remove_Leading(T(0), U"to be ");
        WordClass = 5;
        Gen(0) = 1;
        T(0) = U"the " + T(0);
    }
    if (TargetIndex > 2 && PendingWord == U"when"sv && (InList(S(-2), U" ja tai ") || !Last_Code_Is(U"01")))
        PendingWord.clear();
    if (Last_Code_Is(U"01")) {
        if (PrevPlural > 0 && Last_Code_Is(U"01") && T(0) == U"was"sv) T(0) = U"were";
        if (PrevPlural > 0 && Last_Code_Is(U"01") && T(0) == U"is"sv) T(0) = U"are";
    }
    // "already" between a noun and the current word.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Codes_Are(U"0188") &&
        Tag_Is(TargetIndex - 4, U"pr") && T(-2) == U"already"sv) {
        LCase_Char(T(-4), 1);
        Restore_Word_Case();
        Merge_Back(4, T(-2) + U" " + T(0) + U" " + T(-4));
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (WordClass == 4 && Last_Code_Is(U"01") && PrevHeadword == S(-2)) return Join_Through_Separator();
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Capital_Proof(S(0)) &&
            PrevHeadword == S(-2))
            return Join_Through_Separator();
        if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Last_Code_Is(U"01") &&
            Starts_With(T(-2), U"to be "))
            Set_Tag_At(TargetIndex - 2, U"  ");
        if (WordClass == 3 && Tense > 1 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
            Has_Blank(T(0)))
            Set_Previous_Code(U"88");
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Ends_In(S(-2), 3, U" nsa nsä "))
            Set_Tag_At(TargetIndex - 2, U"  ");
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"05") && T(-2) == U"all"sv) {
        Merge_Back(2, U"all " + T(0));
        Remove_Last_Code();
        Gen(0) = 1;
    }
    // The slot is taken once for the rest of the block: every rule that moves
    // TargetIndex below returns (the one after Make_Past_Form reads the slot
    // again), and Consume moves the source only.
    Text& english = T(0);
    // "is" and a perfect participle after a noun: "has" before it.
    if (WordClass == 3 && Tense == 2 && Last_Codes_Are(U"0195") && !Is_Word(S(1), U" "sv) &&
        T(-2) == U"is"sv && Tag_Is(TargetIndex - 4, U"pr")) {
        Make_Past_Form();
        Merge_Back(4, U"has " + T(0) + U" " + T(-4));
        Drop_Code_Chars(4);
        Append_Code(U"88");
        return true;
    }
    if (PossessivePronoun == U"her"sv && Contains(english, U"himself"))
        Replace_In_Place(english, U"himself", U"herself");
    // Single word senses.
    // Every rule of this run asks for one of the texts of kWordSenses.
    if (kWordSenses.May_Be(english)) {
        if (english == U"grip"sv && SourceWord == U"oteta"sv) {
            english = U"take";
            WordClass = 3;
            Tense = 2;
        }
        if (english == U"one"sv) WordClass = 5;
        if (english == U"fill"sv && S(4) == U"vuotta"sv) {
            english = U"becomes";
            WordClass = 8;
        }
        if (english == U"ilmi"sv) english = U"apparent";
        if (english == U"ilma"sv) {
            english = U"weather";
            WordClass = 1;
        }
        if (english == U"in the beginning"sv) {
            english = U"in the beginning of";
            WordClass = 81;
        }
        if (english == U"is located"sv) {
            Append_Code(U"03");
            Set_Tag_At(TargetIndex, U"pp");
            return true;
        }
    }
    if (Headword == U"välillä"sv) {
        english = U"between";
        WordClass = 81;
    }
    if (TargetIndex == 1 && english == U"in addition to"sv) {
        english = U"in addition";
        ClassCodes = U"88";
        return true;
    }
    // "year" and the number after it; nothing is consumed at the sentence end.
    if (Ends_With(english, U"year") && Ends_In_Digit(S(2))) {
        english += U" " + S(2);
        Consume(2);
    }
    // An auxiliary before punctuation is neutral.
    // The trail is searched only when the punctuation slot is no plain blank.
    if (!Is_Word(T(-1), U" "sv))
        if (const long p = First_Code(U"95"); p > 0) Set_Code_At(p, U"88");
    if (Last_Code_Is(U"05") && english == U"class"sv && Tag_Is(TargetIndex - 2, U"Nu")) {
        Merge_Back(2, english + U" " + T(-2));
        return true;
    }
    // Every rule of this run asks for a trail that ends in "01".
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && english == U"over"sv && Tag_Is(TargetIndex - 2, U"g1")) WordClass = 81;
        if (WordClass < 3 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
            Is_Word(S(1), U", "sv) && SourceWord == Headword) {
            Append_Code(U"01");
            Set_Previous_Code(U"88");
            return true;
        }
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Ends_In(S(-2), 6, U" laisen läisen "))
            Set_Previous_Code(U"05");
        if (Last_Code_Is(U"01") && english == U"on the edge"sv && Tag_Is(TargetIndex - 2, U"g1")) {
            english = U"on the edge of";
            WordClass = 81;
        }
    }
    // "kello 7": "at 07:00". A token that is no whole number stays a word of its own.
    if (english == U"clock"sv && Val(S(2)) > 0 && Len(S(2)) <= 2 && Is_Numeric(S(2))) {
        const Text hour = CStr(static_cast<long>(Val(S(2))));
        english = Len(S(2)) == 1 ? U"at 0" + hour + U":00" : U"at " + hour + U":00";
        Consume(2);
    }
    if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    // A participle after a case preposition is an adjective.
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) {
        Replace_In_Place(T(-2), U" do ", U" have ");
        Replace_In_Place(T(-2), U" does ", U" has ");
    }
    if (english == U"against"sv && SourceWord == U"vastaan"sv) WordClass = 81;
    if (TargetIndex > 2 && WordClass != 3 && T(-2) == U"don't"sv) {
        T(-2) = U"not";
        Set_Previous_Code(U"78");
    }
    if (WordClass == 4 && S(0) == U"tämän"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (!PendingWord.empty() && !PrevPendingWord.empty() && Starts_With(PendingWord, PrevPendingWord + U" "))
        PendingWord = PrevPendingWord;
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Capital_Proof(S(0)) &&
            !Has_Blank(T(-2)) && Lower_Proof(S(-2)))
            Set_Previous_Code(U"88");
        // A word left untranslated before a capitalised word: a name.
        if (WordClass < 3 && Last_Code_Is(U"01") && Is_Word(S(1), U" "sv) && english == SourceWord &&
            !S(2).empty() && Capital_Proof(S(2)))
            Join_Title_And_Name();
    }
    return false;
}

}  // namespace quorva
