// Opening rules of stage 3: -minen nominals in case forms joined with the
// genitive before them, clock times before "up to", "be" after a noun, the
// Finnish negative verb and the simple past, numbers, first-word capitals.
#include "dictionary/lookup.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kMiseenEndings = U" miseen ";
constexpr Short_List kMisestaMisessaMisellaMiselleEtcEndings =
    U" misesta misessä misessa misella misellä misestä miselle miseksi ";
constexpr Short_List kMiselleEndings = U" miselle ";
constexpr Short_List kMiseksiEndings = U" miseksi ";
constexpr Short_List kNaEndings = U" na nä ";

}  // namespace

bool Stage3_Mise_Forms_Negation_And_Opening_Rules(Stage3_Locals& L) {
    // The current slot, looked up once: every rule of the block that moves
    // TargetIndex returns.
    Text& english = T(0);
    // "-miseen" after a noun with "to" waiting: the noun is the genitive of the phrase.
    if (CodesEnd(U"01") && PendingWord == U"to"sv && Tag_Is(TargetIndex - 2, U"  ") &&
        Ending_In(SourceWord, 6, kMiseenEndings) && SourceWord != U"ihminen"sv)
        Set_Tag_At(TargetIndex - 2, U"g1");
    // The other case forms of a -minen nominal.
    if (Ending_In(SourceWord, 7, kMisestaMisessaMisellaMiselleEtcEndings) && SourceWord != U"ihminen"sv)
        L.WorkPos = 1;
    if (WordClass != 9 && L.WorkPos > 0) {
        if (Ending_In(SourceWord, 7, kMiselleEndings)) PendingWord = U"for";
        if (PendingWord == U"for"sv && Ending_In(SourceWord, 7, kMiseksiEndings)) PendingWord = U"to be";
        // "for sailing the boat": the nominal goes in front of its genitive.
        if (Tag_Is(TargetIndex - 2, U"g1")) {
            Merge_Back(2, PendingWord + U" " + english + U" the " + T(-2));
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
    }
    if (WordClass == 81 && english == U"starting"sv && PrevPendingWord == U"from"sv) english = U"as";
    // A clock time before "up to" is a noun.
    if (CodesEnd(U"05") && english == U"up to"sv && Val(T(-2)) > 0 && Contains(T(-2), U":"))
        Set_Code_At(TargetIndex - 2, U"01");
    // "be" after a singular or plural noun.
    if (WordClass == 3 && Plural == 0 && Tense == 0 && CodesEnd(U"01") && Starts_With(english, U"be ")) {
        L.WorkText = PrevPlural == 0 ? U"is " : U"are ";
        english = Replace_Word(english, U"be ", L.WorkText);
        return Complete(U"03");
    }
    // An adverb in -sti before a genitive adjective is neutral.
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"05") && Ends_With(S(-2), U"sti"))
        Set_Code_At(TargetIndex - 2, U"88");
    // A possessive suffix before a postposition marks the genitive.
    if (WordClass < 3 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"g1") &&
        Ending_In(SourceWord, 3, kNsaEndings) && InList(S(2), Postpositions))
        Gen(0) = 1;
    // Two genitives joined by "and" or "or" in one slot.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"8888") && Tag_Is(TargetIndex - 4, U"g1") &&
        In_Short_List(T(-2), kAndOr)) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + english);
        Drop_Code_Chars(4);
        ClassCodes += U"01";
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"  ") &&
        Contains(T(-2), U"'s"))
        Set_Code_At(TargetIndex - 2, U"88");

    // The Finnish negative verb. The rules that read its slot take only "can
    // no longer" and a present verb with no waiting word, so only those search
    // the trail; for the rest NegPos is 0, and none of those rules fires for
    // them (no later block reads NegPos or WorkPos before it sets them itself).
    const bool may_negate = WordClass == 3 && Tense == 0 && PendingWord.empty();
    L.NegPos = may_negate || english == U"can no longer"sv ? First_Code(U"78") : 0;
    if (english == U"can no longer"sv && L.NegPos == 0) return Complete(U"88");
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevWordClass < 3 && CodesEnd(U"88") &&
        Tag_Is(TargetIndex - 2, U"pr") && L.NegPos == 0) {
        Set_Code_At(TargetIndex - 2, U"01");
        Set_Tag_At(TargetIndex - 2, U"  ");
    }
    // A present verb after the negative verb: "does not" goes in front and
    // the negative verb's own slot is emptied.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && L.NegPos > 0) {
        L.WorkText = PrevPlural > 0 ? U"do not " : U"does not ";
        english = L.WorkText + U" " + english;
        TargetWords[L.NegPos].clear();
        Set_Code_At(L.NegPos, U"88");
        return Complete(U"03");
    }
    // The same search for the two rules below: a simple past and "been".
    L.WorkPos =
        (WordClass == 3 && Tense == 1 && PendingWord.empty()) || english == U"been"sv ? First_Code(U"78") : 0;
    // A simple past with no negation in the sentence.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && L.WorkPos == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pt");
        return true;
    }
    if (english == U"been"sv && L.WorkPos > 0) {
        english = U"has not been";
        TargetWords[L.WorkPos].clear();
        Set_Code_At(L.WorkPos, U"88");
    }
    if (Holds(english, U" his ")) Replace_In_Place(english, U" his ", U" the ");
    if (PendingWord == U"as"sv && Ends_With(english, U"ing") && !Ending_In(SourceWord, 2, kNaEndings)) {
        PendingWord = U"while";
        WordClass = 3;
    }
    // A word written in capitals is no address to "you".
    if (PendingWord == U"you"sv && SourceWord == UCase(SourceWord)) PendingWord.clear();
    if (PendingWord.empty() && WordClass == 9 && Ends_In_Digit(english)) WordClass = 5;
    // A plural genitive from the user's database.
    if (WordClass == 7) {
        WordClass = 1;
        Gen(0) = 1;
        Plural = 1;
    }
    if (Ends_With(english, U" him") && PossessivePronoun == U"her"sv)
        english = Replace_Word(english, U" him", U" her");
    if (TargetIndex > 2 && Capital_Proof(SourceWord)) Upper_Char(english, 1);
    // "vuosia 2000 asti": "until the year 2000".
    if (english == U"for years"sv && S(4) == U"asti"sv && Val(S(2)) > 0) {
        english = U"until the year " + S(2);
        Consume(4);
        return Complete(U"88");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"  "))
        Set_Code_At(TargetIndex - 2, U"88");
    // A verb in its dictionary form after a comma.
    if (WordClass == 3 && TargetIndex > 2 && T(-1) == U", "sv && SourceWord == Headword)
        return Complete(U"03");
    if (TargetIndex == 1 && english == U"to part"sv) {
        english = U"to some of";
        WordClass = 5;
    }
    return false;
}

}  // namespace quorva
