// The "to be" and preposition-phrase rules: a target phrase led by an article,
// "to be" or a preposition loses its leader into PendingWord, and number words
// and approximations are joined with their numbers.
#include "dictionary/lookup.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/to_be_and_have_vocabulary.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

long PluralNextPos = 0;

namespace {

constexpr RuleList kArticles = U" a an the ";

// The last n characters of T[-2] are a preposition of the case list: they go,
// and a comma closes what is left. A slot shorter than the cut stays.
void Cut_Trailing_Preposition(long n) {
    Text& prev = T(-2);
    if (prev != U"about"sv && Len(prev) >= n && Occurs(Right(prev, n) + U" ", CasePrepositions))
        prev = Left(prev, Len(prev) - n) + U",";
}

}  // namespace

void Apply_To_Be_Rules() {
    const long prev = TargetIndex - 2;

    // A degree word before the current word marks it as a modifier.
    if (In_Short_List_Lower(T(-2),
                            U" under below over almost different whole all last next still yet much many ")) {
        Set_Code_At(prev, U"05");
        Set_Tag_At(prev, U"g1");
    }
    // After a neutral slot the phrase stays as it is.
    if (TargetIndex > 2 && CodesEnd(U"88") && !Starts_With(T(-2), U"to be ") && !Contains(SourceWord, U"-"))
        return;
    // A leading article goes.
    for (TextView article : {U"a ", U"an ", U"the "}) {
        if (Starts_With(T(0), article)) {
            Remove_Leading(T(0), article);
            return;
        }
    }
    // A leading "to be" waits in PendingWord (dropped at the first word).
    if (Starts_With(T(0), U"to be ")) {
        Remove_Leading(T(0), U"to be a ");
        Remove_Leading(T(0), U"to be an ");
        Remove_Leading(T(0), U"to be the ");
        if (Starts_With(T(0), U"to be more ")) Remove_Leading(T(0), U"to be ");
        Remove_Leading(T(0), U"to be ");
        if (TargetIndex != 1) PendingWord = U"to be";
        return;
    }
    // Only a single word or a phrase led by a preposition goes on.
    long blank = First_Blank(T(0));
    if (blank > 0 && !In_Kept_List(Left(T(0), blank - 1), CasePrepositions)) return;

    // A noun after a number tagged "Nu" is plural.
    if (CodesEnd(U"05") && Tag_Is(prev, U"Nu")) {
        Plural = 1;
        Make_Plural_Form();
        Plural = 0;
    }
    // "with" before an "on" phrase becomes "on".
    if (TargetIndex > 2 && PrevPendingWord == U"with"sv && Starts_With(T(0), U"on "))
        Replace_In_Place(T(-2), U"with ", U"on ");
    // A possessive suffix releases the genitive of the previous word.
    if (Gen(-2) > 0 && CodesEnd(U"01") && Ending_In(S(0), 3, U" nsa nsä ")) {
        Set_Tag_At(prev, U"  ");
        Gen(-2) = 0;
    }
    if (TargetIndex > 2 && Gen(-2) > 0 && Tag_Is(prev, U"  ")) Gen(-2) = 0;
    // A marked word before a neutral slot is closed by a comma.
    if (CodesEnd(U"88") && Tag_Is(prev, U"g1")) {
        Set_Tag_At(prev, U"  ");
        T(-1) = U", ";
    }
    LCase_Char(T(0), 1);
    if (Starts_With(T(0), U"to have ")) return;
    // After a postposition, and a name after a genitive, the previous slot is neutral.
    if (WordClass < 3 && PrevWordClass == 81) Set_Code_At(prev, U"88");
    if (Gen(-2) > 0 && CodesEnd(U"01") && Capital_Proof(S(0)) && Lower_Proof(T(-2))) Set_Code_At(prev, U"88");

    // The preposition waits in PendingWord.
    blank = First_Blank(T(0));
    if (blank > 0) PendingWord = Left(T(0), blank - 1);
    // The same preposition before a name as before the previous word: a phrase of its own.
    if (!PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord && Lower_Proof(S(-2)) &&
        Capital_Proof(S(0))) {
        Set_Tag_At(TargetIndex, U"pr");
        Append_Code(U"01");
        RuleFired = 1;
        return;
    }
    // A preposition that ends the previous slot gives way to a comma.
    if (TargetIndex > 2 && !CodesEnd(U"03") && !Ends_With(T(-2), U" by") && !Ends_With(T(-2), U" of")) {
        Cut_Trailing_Preposition(3);
        Cut_Trailing_Preposition(4);
        Cut_Trailing_Preposition(5);
        if (Ends_With(T(-2), U"interest")) T(-2) += U",";
    }
    Cut_First_Word(blank);
    // "from ten" after a number: "out of ten".
    if (CodesEnd(U"05") && PendingWord == U"from"sv && In_Kept_List(T(0), NumberWords) &&
        In_Kept_List(T(-2), NumberWords)) {
        T(0) = U"out of " + T(0);
        PendingWord.clear();
        WordClass = 5;
        return;
    }
    if (CodesEnd(U"05") && In_Short_List(T(-2), U" badly much really extremely ")) {
        Gen(-2) = 1;
        Set_Tag_At(prev, U"g1");
    }
    // A possessive determiner after the preposition joins it in PendingWord.
    blank = First_Blank(T(0));
    if (blank > 0 && In_Short_List(Left(T(0), blank - 1), kPossessives)) {
        const Text saved_pending = PendingWord;
        PendingWord += U" " + Left(T(0), blank - 1);
        Cut_First_Word(blank);
        blank = First_Blank(T(0));
        if (blank > 0 && InList(Left(T(0), blank - 1), kArticles)) Cut_First_Word(blank);
        if (TargetIndex > 2 && Has_Blank(T(-2)) && First_Word(T(-2)) == saved_pending) {
            T(-2) = Mid(T(-2), First_Blank(T(-2)) + 1);
            Gen(-2) = 1;
            Set_Tag_At(prev, U"g1");
        }
    }
    blank = First_Blank(T(0));
    if (blank > 0 && InList(Left(T(0), blank - 1), kArticles)) Cut_First_Word(blank);
    if (!PendingWord.empty() && TargetIndex > 2 && In_Short_List_Lower(T(-2), U" extremely completely ")) {
        Gen(-2) = 1;
        Set_Tag_At(prev, U"g1");
    }
    // An approximation is joined with the number after it.
    if (CodesEnd(U"05") && In_Short_List_Lower(T(-2), U" under over about almost nearly ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag_At(TargetIndex, U"Nu");
        return;
    }
    if (CodesEnd(U"0301") && !Has_Blank(T(-4)) && Tag_Is(prev, U"g1") && Ends_With(SourceWord, U"n") &&
        Occurs(U" " + PendingWord + U" ", CasePrepositions))
        Set_Code_At(prev, U"88");
    // An empty previous slot takes the word.
    if (!PendingWord.empty() && TargetIndex > 2 && Trimmed(T(-2)).empty() && !Contains(SourceWord, U"-")) {
        Merge_Back(2, T(0));
        return;
    }
    // The word joins the marked word before it.
    if (CodesEnd(U"0301") && !Ending_In_List(S(0), 3, CaseEndings) && Tag_Is(prev, U"g1") &&
        In_Kept_List(PendingWord, CasePrepositions)) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Gen(0) = 0;
        Set_Tag_At(TargetIndex, U"  ");
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && PendingWord == U"from"sv && Holds(T(-2), U" of the ")) PendingWord.clear();
    WordClass = In_Kept_List(T(0), NumberWords) ? 5 : 1;
    Plural = 0;
    // The word after a number word is plural.
    if (SourceIndex == PluralNextPos) {
        Plural = 1;
        Make_Plural_Form();
    }
    PluralNextPos = In_Kept_List(T(0), NumberWords) ? SourceIndex + 2 : 0;
    // Number words joined with the number tagged before them.
    if (CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu") && In_Kept_List(T(0), NumberWords)) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Remove_Last_Code();
        Set_Tag_At(TargetIndex, U"  ");
    }
}

}  // namespace quorva
