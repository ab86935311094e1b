// A Finnish verbal noun in -minen reaches the rules as an English -ing form.
// After a noun the two become one phrase in the noun's slot, with "for", the
// waiting preposition or "the" in front and "a", "an", "the", "of the" or a
// blank between them, chosen by the Finnish case ending, the waiting word and
// the genitive mark of the noun.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.

// The joined slot is neutral and the word complete.
void Close_Join(long& handled) {
    Set_Code_At(TargetIndex, U"88");
    handled = 1;
}

// The waiting preposition, the -ing form and "the" before the genitive noun.
bool Preposition_Phrase_Case(TextView ending) {
    return CodesEnd(U"01") && WordClass < 3 && Ends_With(T(0), U"ing") && Ends_With(SourceToken, ending) &&
           !PendingWord.empty() && Gen(-2) > 0;
}

}  // namespace

void Translate_Minen_Noun(long& handled) {
    // "-misesta" after a possessive suffix: "for ...ing" before the noun. The
    // word goes on through the stage as the joined slot, so the slot's code
    // is taken off the trail as for every join that goes on.
    if (PendingWord == U"for"sv && CodesEnd(U"01") && Ends_With(T(0), U"ing") &&
        Ending_In(S(0), 7, kMisestaEndings) && Ending_In(S(-2), 3, kNsaEndings)) {
        Merge_Back(2, U"for " + T(0) + U" " + T(-2));
        Drop_Code_Chars(2);
        return;
    }
    // The -ing form before its genitive object: "the building of a house".
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        !In_Short_List(SourceWord, kIhminenIhmisen) && Ending_In(SourceWord, 5, kMinenMistaEndings)) {
        Text article = Occurs(Left(T(-2), 1), U"aeiou") ? Text(U" an ") : Text(U" a ");
        if (PrevPlural > 0) article = U" the ";
        Merge_Back(2, T(0) + article + T(-2));
        if (!InList(S(2), Postpositions)) {
            Set_Tag_At(TargetIndex, U"  ");
            Set_Code_At(TargetIndex, U"88");
        }
        handled = 1;
        return;
    }
    if (Preposition_Phrase_Case(U"miseksi") || Preposition_Phrase_Case(U"miselle")) {
        Merge_Back(2, PendingWord + U" " + T(0) + U" the " + T(-2));
        PendingWord.clear();
        Close_Join(handled);
        return;
    }
    // The illative: "for ...ing".
    if (PendingWord == U"to"sv && Ends_With(SourceToken, U"miseen") && Ends_With(T(0), U"ing")) {
        PendingWord = U"for";
        if (Gen(-2) > 0) {
            Merge_Back(2, PendingWord + U" " + T(0) + U" " + T(-2));
            PendingWord.clear();
            Close_Join(handled);
            return;
        }
    }
    if (PendingWord == U"from"sv && Ending_In(SourceToken, 7, kMisestaEndings)) PendingWord = U"for";
    // After a verb and a lower-case noun.
    if (CodesEnd(U"0301") && Ends_With(SourceToken, U"misen") && Lower_Proof(T(-2))) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Close_Join(handled);
        return;
    }
    // After a genitive, with the waiting preposition: "for the building of the house".
    if (!PendingWord.empty() && Tag_Is(TargetIndex - 2, U"g1")) {
        if (Plural > 0) Make_Plural_Form();
        const Text article = Capital_Proof(T(-2)) ? Text(U" ") : Text(U" the ");
        if (TargetIndex == 3) {
            Merge_Back(2, PendingWord + article + T(0) + U" of the " + T(-2));
            Set_Tag_At(TargetIndex, U"pr");
        } else {
            Merge_Back(2, PendingWord + U" " + T(0) + U" " + article + U" " + T(-2));
            Set_Tag_At(TargetIndex, U"  ");
        }
        Gen(0) = 0;
        Set_Code_At(TargetIndex, U"01");
        handled = 1;
        return;
    }
    // After a lower-case genitive, with no waiting word: "the building of houses".
    if (PendingWord.empty() && Tag_Is(TargetIndex - 2, U"g1") && Lower_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(0) + U" " + T(-2));
        Gen(0) = 0;
        Close_Join(handled);
    }
}

}  // namespace quorva
