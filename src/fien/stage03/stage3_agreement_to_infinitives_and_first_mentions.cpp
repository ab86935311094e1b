// Stage 3: "were"/"was" and the third person after a singular noun, "have
// not been", "arrest" for "ottaa kiinni", "to" before a verb in its
// dictionary form, "will not be", the record of nouns met for the first time
// and the article they get, "about" with a genitive, "the" after question
// words, and the words whose class or case the stage settles last.
#include "dictionary/lookup.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/seen_words.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kWhichWhatWhereWhenEtc =
    U" which what where when why how that before after that but also ";
constexpr Short_List kIsAreAmWasEtc = U" is are am was were ";

}  // namespace

bool Stage3_Agreement_To_Infinitives_And_First_Mentions(Stage3_Locals& L) {
    // The current slot, looked up once: every rule of the block that moves
    // TargetIndex returns (Choose_Article puts it back as it was).
    Text& english = T(0);
    if (PrevPlural == 0 && CodesEnd(U"01") && Starts_With(english, U"were "))
        english = Replace_Word(english, U"were ", U"was ");
    // "are not be seen": "have not been seen".
    if (Tense == 2 && WordClass == 3 && TargetIndex > 2 && Starts_With(english, U"be ") &&
        Ends_With(T(-2), U"are not")) {
        T(-2) = Replace_Word(T(-2), U"are not", U"have not");
        english = Replace_Word(english, U"be ", U"been ");
        return Complete(U"03");
    }
    // "ottaa ... kiinni": "arrest"; the particle is said.
    if (english == U"take"sv && S(4) == U"kiinni"sv) {
        S(4).clear();
        english = U"arrest";
    }
    if (english == U"take"sv && S(6) == U"kiinni"sv) {
        S(6).clear();
        english = U"arrest";
    }
    // A waiting preposition with "the" in front of a capitalised genitive.
    if (TargetIndex > 3 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"g1") && Lower_Proof(SourceWord) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + english);
        Set_Tag_At(TargetIndex, U"pr");
        return true;
    }
    // A present verb after a singular noun takes the third-person form.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PrevPlural == 0 && CodesEnd(U"01") &&
        Tag_Is(TargetIndex - 2, U"  ") && Lower_Is(S(-2), PrevHeadword) && First_Code(U"78") == 0) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr") &&
        Left(T(-2), Len(PendingWord) + 1) == PendingWord + U" ") {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + english);
        return true;
    }
    // A verb in its dictionary form takes "to"; a finite form that the
    // dictionary lists whole (lähti, lähtivät) does not.
    if (CodesEnd(U"01") && Headword == S(0) && WordClass == 3 && Gen(-2) > 0 && Has_Infinitive_Ending(S(0))) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (CodesEnd(U"05") && WordClass == 3 && Headword == S(0) && First_Code(U"78") == 0 &&
        Has_Infinitive_Ending(S(0))) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && Plural > 0 && PrevPlural == 0 && CodesEnd(U"0301") &&
        Tag_Is(TargetIndex - 2, U"g1"))
        Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"03") && PrevPlural > 0 && Headword == S(0) && WordClass == 3 &&
        Has_Infinitive_Ending(S(0))) {
        english = U"to " + english;
        return Complete(U"03");
    }
    if (TargetIndex == 1 && WordClass == 3 && Tense == 0 && PendingWord.empty()) return Complete(U"03");
    if (CodesEnd(U"03") && PrevTense > 0 && Headword == S(0) && WordClass == 3 &&
        Has_Infinitive_Ending(S(0))) {
        english = U"to " + english;
        return Complete(U"03");
    }
    // A passive after the negative verb: "will not be" and the participle.
    if (Tense == 2 && CodesEnd(U"78") && Ending_In(SourceWord, 2, kTaEndings)) {
        T(-2) = U"will not be";
        Make_Past_Form();
        return Complete(U"88");
    }
    if (Tense == 2 && TargetIndex > 2 && Starts_With(T(-2), U"not ") &&
        Ending_In(SourceWord, 2, kTaEndings)) {
        T(-2) = U"will not be";
        Make_Past_Form();
        return Complete(U"88");
    }
    // First mentions: a singular noun or adjective not met before in the text.
    // SeenWords holds lower-case words only, so it is searched as it stands.
    FirstMention = 0;
    L.WorkFlag = 0;
    // Only a noun, an adjective or a number word needs the search of the number words.
    if ((WordClass < 3 || WordClass == 5) && !Ends_With(SourceWord, U"sti") && !Ends_With(english, U"ly") &&
        !In_Kept_List(english, NumberWords))
        L.WorkFlag = 1;
    if (Plural == 0 && L.WorkFlag == 1 && Val(english) == 0) {
        const LowerCaseWord lower(english);
        if (!Seen_Before(lower)) {
            Record_Seen(lower);
            FirstMention = 1;
        }
    }
    // A noun met for the first time after an auxiliary takes its article.
    if (Gen(0) == 0 && WordClass < 3 && Plural == 0 && PendingWord.empty() && CodesEnd(U"95") &&
        FirstMention == 1 && Lower_Proof(S(0))) {
        Choose_Article(TargetIndex, L.ArticleText);
        english = L.ArticleText + U" " + english;
        return Complete(U"01");
    }
    if (WordClass < 3 && Plural > 0 && PendingWord.empty() && CodesEnd(U"01") && Lower_Proof(S(0))) {
        Replace_In_Place(english, U" a ", U" the ");
        Replace_In_Place(english, U" an ", U" the ");
    }
    if (Gen(0) > 0 && TargetIndex > 2 && T(-2) == U"about"sv) {
        Merge_Back(2, T(-2) + T(-1) + english);
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 1 && PendingWord.empty() && Gen(0) == 0 && SourceWord == Headword &&
        In_Short_List_Lower(T(-2), kWhichWhatWhereWhenEtc)) {
        english = U"the " + english;
        return Complete(U"01");
    }
    if (english == U"is"sv && SourceWord == U"päällä"sv) {
        english = U"on";
        WordClass = 90;
    }
    // "heinä-": the month "heinäkuu".
    if (english == U"straw"sv && S(1) == U"- "sv) english = U"july";
    if (In_Short_List(english, kIsAreAmWasEtc)) WordClass = 95;
    if (TargetIndex > 2 && CapitalisedWord > 0) Upper_Char(S(0), 1);
    // A word that stayed untranslated takes no preposition.
    if (Same_Lower(english, S(0))) PendingWord.clear();
    return false;
}

}  // namespace quorva
