// Stage 2: genitive chains joined or given "'s", an adessive word with the
// "ja" after it, numbers joined with their nouns, names handed to the title
// joining, the first word of a sentence, the article of a noun after a verb,
// and "has got".
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The current word joins the previous slot with the separator between them.
bool Join_With_Separator() {
    Merge_Back(2, T(-2) + T(-1) + T(0));
    return true;
}

}  // namespace

bool Stage2_Genitives_Names_Numbers_And_Articles() {
    // A genitive after " -": one slot, marked as a possessor.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && T(-1) == U" -"sv) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01") && T(-1) != U" "sv) {
        Set_Code_At(TargetIndex - 2, U"88");
        Set_Tag_At(TargetIndex - 2, U"  ");
    }
    if (TargetIndex > 4 && WordClass == 5 && Gen(0) > 0 && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1") && Capital_Proof(T(-2))) {
        T(-2) += U"'s";
        Set_Code_At(TargetIndex - 2, U"05");
    }
    // Two capitalised genitives: one name.
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Capital_Proof(SourceWord) &&
        Capital_Proof(T(-2))) {
        Restore_Word_Case();
        T(-2) = T(-2) + U" " + T(0);
        Set_Tag_At(TargetIndex - 2, U"g1");
        TargetIndex -= 2;
        return true;
    }
    // An adessive word and the "ja" after it.
    if (WordClass < 3 && !PendingWord.empty() && S(2) == U"ja"sv && Ending_In(SourceWord, 3, kLlaEndings)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0) + U" and";
        Consume(2);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    if (WordClass == 9 && S(2) == U"ja"sv && Has_Blank(T(0)) && Ending_In(SourceWord, 3, kLlaEndings)) {
        T(0) += U" and";
        Consume(2);
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // Only a source word in -n is a genitive.
    if (WordClass < 3 && Gen(0) > 0 && !Ends_With(SourceWord, U"n")) Gen(0) = 0;
    if (WordClass < 3 && Gen(0) > 0 && T(0) == U"past"sv && S(1) == U" "sv && Ends_In_Digit(S(2))) {
        T(0) += U" " + S(2);
        Consume(2);
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0501") &&
        TagAt(TargetIndex - 4, 4) == U"  g1"sv)
        Set_Tag_At(TargetIndex - 4, U"    ");
    // A name written as in the source and followed by another capitalised word.
    // (Its tests have no effects: the capital is asked for before the
    // comparison of the two words in lower case.)
    if (S(1) == U" "sv && Capital_Proof(SourceWord) && Same_Lower(T(0), SourceWord) && Capital_Proof(S(2))) {
        Restore_Word_Case();
        Join_Title_And_Name();
        if (TargetIndex == 1) KeepFirstCapital = true;
    }
    // The current slot, looked up once for the rules from here on (the title
    // and name join above may move TargetIndex and go on): every rule below that
    // moves TargetIndex returns, and Choose_Article puts it back as it was.
    Text& english = T(0);
    if (OriginalWordClass == 4 && english == U"well over"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (Ends_With(english, U" his") && PossessivePronoun == U"her"sv)
        english = Replace_Word(english, U" his", U" her");
    if (CodesEnd(U"01") && english == U"outside"sv && SourceWord == U"ulkopuolella"sv) {
        english = U"on the outside of";
        WordClass = 81;
    }
    if (CodesEnd(U"01") && english == U"outside"sv && SourceWord == U"ulkopuolelle"sv) {
        english = U"to the outside of";
        WordClass = 81;
    }
    if (english == U"made"sv) {
        english = U"make";
        WordClass = 3;
        Tense = 1;
    }
    if (WordClass < 3 && PendingWord == U"you"sv) PendingWord.clear();
    if (WordClass == 3 && CodesEnd(U"03") && PendingWord == U"when"sv) PendingWord.clear();
    // A figure and the word of the dictionary's rare class after it.
    if (OriginalWordClass == 4 && CodesEnd(U"05") && Val(T(-2)) > 0) {
        Merge_Back(2, T(-2) + U" " + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (TargetIndex == 1 && Starts_With(english, U"to have ")) {
        Replace_In_Place(english, U"to have ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A singular noun after a verb takes its article.
    if (WordClass < 3 && Plural == 0 && PrevTense != 2 && PendingWord.empty() && Gen(0) == 0 &&
        CodesEnd(U"03") && !CodesEnd(U"0103")) {
        Text article;
        Choose_Article(TargetIndex, article);
        Restore_Word_Case();
        english = article + U" " + english;
        return Complete(U"01");
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) > 0 && CodesEnd(U"8801") && Tag_Is(TargetIndex - 2, U"g1")) {
        Make_Past_Form();
        Join_With_Separator();
        Set_Code_At(TargetIndex, U"05");
        return true;
    }
    // Two plural nouns: one slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural > 0 && PrevPlural > 0 &&
        CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"  ")) {
        Restore_Word_Case();
        return Join_With_Separator();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"8801") && Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        return Join_With_Separator();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (english == U"has got"sv && First_Code(U"78") == 0) {
        if (PrevPlural > 0) english = U"have got";
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // The sentence's first noun is a possessor: "X's Y".
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Codes_Is(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + english);
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    return false;
}

}  // namespace quorva
