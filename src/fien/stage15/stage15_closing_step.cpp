// The closing step of the Finnish-to-English chain, for every word that no
// rule completed: the word takes its plural and past forms, the waiting
// English word goes in front of it (or the word merges into the previous
// slot that already begins with it), the slot is tagged, and the word's class
// becomes its code. No other place writes the default code of a
// Finnish-to-English word.
#include "dictionary/lookup.h"
#include "fien/stage15/stage15_blocks.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Waiting words that join the word with a blank alone, never with "the".
bool Joins_Without_Article() {
    return Ends_With(PendingWord, U"being"sv) || PendingWord == U"to be"sv || PendingWord == U"was"sv ||
           PendingWord == U"would"sv || PendingWord == U"would be"sv || PendingWord == U"would have"sv ||
           PendingWord == U"were"sv || Has_Blank(PendingWord) ||
           In_Short_List(PendingWord, U" i you we they he she it my your our their his her its ") ||
           WordClass == 3;
}

// A waiting phrase whose first word already leads the previous slot ("in
// the" before "in the house"): the previous slot takes the whole phrase and
// the current word. True when the word was merged.
bool Merge_Into_Previous_Slot() {
    const long p = First_Blank(PendingWord);
    if (PendingWord == U"to be"sv || CodesEnd(U"03") || TargetIndex <= 2 || p == 0) return false;
    if (Starts_With(T(-2), U"to be "sv) || Left(T(-2), p) != Left(PendingWord, p)) return false;
    Text previous = Mid(T(-2), p + 1);
    if (Starts_With(previous, U"the "sv)) previous = Mid(previous, 5);
    Merge_Back(2, PendingWord + U" " + previous + T(-1) + T(0));
    return true;
}

}  // namespace

Text Default_Class_Code(long word_class) {
    Text code = Class_Code(word_class);
    if (code == U"02"sv) return U"01";
    // A code of any other width would shift every later code off its slot;
    // no rule sets such a class, so it stands as a neutral slot.
    if (Len(code) != 2) return U"88";
    return code;
}

void Close_Word_With_Default_Code() {
    if (Plural > 0) Make_Plural_Form();
    if (Tense > 0) {
        Make_Past_Form();
        if (Tense == 1) Set_Tag_At(TargetIndex, U"pt");
        if (Tense > 1) Set_Tag_At(TargetIndex, U"pp");
    }

    // A capitalised word (a name) takes the waiting preposition alone, a
    // common noun takes it with "the": "in Helsinki", "in the house".
    Text joint = Capital_Proof(T(0)) ? U" " : U" the ";
    if (Joins_Without_Article()) joint = U" ";

    // The merged slot keeps the previous word's code.
    if (Merge_Into_Previous_Slot()) return;

    // Abstract nouns in "-uus", "-yys" take no article.
    if (In_Short_List(Right(Headword, 3), U" uus yys ")) joint = U" ";
    if (!PendingWord.empty()) {
        T(0) = PendingWord + joint + T(0);
        Set_Tag_At(TargetIndex, U"pr");
    }
    if (Gen(0) > 0) Set_Tag_At(TargetIndex, U"g1");
    Append_Code(Default_Class_Code(WordClass));
}

}  // namespace quorva
