// Stage 2: what follows an adjective (a waiting possessive, a number phrase),
// noun phrases marked "va" and "g1", a -vat verb moved to its word slot,
// "the" before a noun whose possessive waits, per cent, and -minen verbal
// nouns with the genitive object before them.
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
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
constexpr Short_List kHisHerIts = U" his her its ";
constexpr Short_List kVatEndings = U" vat vät ";
constexpr Short_List kMisenaEndings = U" misena misenä ";

// The verbal noun, led by `before`, and then its object after `between`, in
// the previous slot; the joined slot is neutral and untagged.
bool Minen_Noun_Before_Object(TextView before, TextView between) {
    Merge_Back(2, Text(before) + T(0) + Text(between) + T(-2));
    Set_Code_At(TargetIndex, U"88");
    Set_Tag_At(TargetIndex, U"  ");
    return true;
}

}  // namespace

bool Stage2_Articles_Genitive_Marks_And_Minen_Objects() {
    if (WordClass == 3 && CodesEnd(U"05") && T(0) == U"hamper"sv) {
        T(0) = U"harm";
        WordClass = 2;
    }
    if (WordClass < 3 && CodesEnd(U"05") && PendingWord == U"without"sv) PendingWord.clear();
    // An adjective and its noun under "the" while a possessive waits.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && In_Short_List(PendingWord, kHisHerIts)) {
        Restore_Word_Case();
        Merge_Back(2, U"the " + T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex - 2, U"01");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"not worth"sv) T(-2) = U"does not support";
    // A waiting preposition before a number phrase and its noun.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"Nu") &&
        T(-1) == U" "sv) {
        Restore_Word_Case();
        // A count before a plural in "-sta" takes a part of it: "kaksi
        // teltoista", two of the tents.
        if (Plural > 0 && PendingWord == U"from"sv && Lower_Is(S(-2), PrevHeadword) &&
            (Ends_With(S(0), U"ista") || Ends_With(S(0), U"istä"))) {
            Merge_Back(2, T(-2) + U" of the " + T(0));
            PendingWord.clear();
            Set_Code_At(TargetIndex, U"01");
            Set_Tag_At(TargetIndex, U"  ");
            return true;
        }
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"88");
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    // A noun after a marked adjective and another adjective: the noun phrase
    // is reordered into the first slot.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010505") &&
        TagAt(TargetIndex - 4, 4) == U"va  "sv) {
        Restore_Word_Case();
        Merge_Back(6, T(-2) + U" " + T(0) + U" " + T(-4) + U" " + T(-6));
        Drop_Code_Chars(6);
        Append_Code(U"88");
        return true;
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") &&
        Tag_Is(TargetIndex - 2, U"va"))
        return Complete(U"05");
    if (WordClass == 81 && CodesEnd(U"88") && Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 2, U"01");
    if (WordClass == 5 && CodesEnd(U"95") && T(-2) == U"is"sv && Ends_With(SourceWord, U"mpi")) {
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"05");
    }
    if (CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Starts_With(T(0), U"to be ") &&
        Ends_With(SourceWord, U"n"))
        return Complete(U"88");
    // A noun after a translative "to be" phrase.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Starts_With(T(-2), U"to be ") && Ends_With(S(-2), U"n")) {
        Restore_Word_Case();
        Append_Code(U"01");
        T(0) = U"the " + T(0);
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Starts_With(T(-2), U"to be ")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A -vat verb written into a separator slot moves up to the word slot.
    if (TargetIndex % 2 == 0 && Ending_In(SourceWord, 3, kVatEndings)) {
        TargetIndex += 1;
        T(0) = T(-1);
        T(-1) = U" ";
    }
    if (TargetIndex > 2 && T(0) == U"separated"sv && Capital_Proof(S(-2))) T(0) = U"resigned";
    // The waiting word is the subject's possessive: "the" instead.
    if (WordClass < 3 && !CodesEnd(U"98") && PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Append_Code(U"01");
        T(0) = U"the " + T(0);
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"per cent"sv && PendingWord == U"from"sv &&
        Tag_Is(TargetIndex - 2, U"Nu")) {
        Merge_Back(2, U"from " + T(-2) + U" percent");
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"05")) Replace_In_Place(T(-2), U" a ", U" the ");
    if (WordClass == 9 && CodesEnd(U"03")) Set_Code_At(TargetIndex - 2, U"88");
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && !CodesEnd(U"05") &&
        !Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    // A -minen noun after its genitive object: "the building of a house".
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Ending_In(S(0), 5, kMinenMistaEndings) && !In_Short_List(SourceWord, kIhminenIhmisen)) {
        const Text article = Occurs(Left(T(-2), 1), U"aeiou") ? Text(U" an ") : Text(U" a ");
        Merge_Back(2, T(0) + article + T(-2));
        if (!InList(S(2), Postpositions)) {
            Set_Tag_At(TargetIndex, U"  ");
            Set_Code_At(TargetIndex, U"88");
        }
        return true;
    }
    if (!PrevPendingWord.empty() && WordClass < 3 && CodesEnd(U"05") && PendingWord == PrevPendingWord) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && S(0) != U"ihminen"sv &&
        !Tag_Is(TargetIndex - 2, U"pr") && SourceWord != U"ihmisen"sv && Ends_With(S(0), U"misen") &&
        !Ends_With(S(2), U"seksi") && Lower_Proof(T(-2))) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && SourceWord != U"ihminen"sv && Ends_With(Headword, U"minen")) {
        if (Ending_In(SourceWord, 7, kMisestaEndings)) return Minen_Noun_Before_Object(U"for ", U" the ");
        if (Ending_In(SourceWord, 6, kMisenaEndings)) return Minen_Noun_Before_Object(U"as ", U" the ");
    }
    return false;
}

}  // namespace quorva
