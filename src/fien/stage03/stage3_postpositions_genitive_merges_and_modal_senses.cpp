// Stage 3: the postposition rule (the English preposition goes in front of
// the genitive noun with "the"), genitive merges, passives in " by", numbers
// after "over"/"under", words dropped or moved back, "accompany" read as
// "could", modal verbs, and "has not (been)" after the negative verb.
#include "dictionary/lookup.h"
#include "fien/stage01/phrase_rules.h"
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
constexpr Short_List kOverUnderAlmostNearly = U" over under almost nearly ";

constexpr RuleList kModals = U" could would should ";

// The forms of "accompany" that stand for "could" before a verb.
bool Is_Accompany_Form(const Text& word, bool plain_too) {
    for (TextView form : {U"will accompany", U"is accompanying", U"accompanies", U"to accompany"})
        if (word == form) return true;
    return plain_too && word == U"accompany"sv;
}

// "talon alla": "under the house". The postposition's English stands in T[0]
// and the genitive noun in T[-2]; returns true when the two became one slot.
bool Place_Postposition(Stage3_Locals& L) {
    if (!Has_Blank(Headword)) Translate_Postposition();
    // An untranslated capitalised genitive ("Virtasen") counts as marked.
    if (WordClass == 81 && S(-2) == T(-2) && Capital_Proof(T(-2)) && Ends_With(T(-2), U"n"))
        Set_Tag_At(TargetIndex - 2, U"g1");
    if (WordClass != 81 || !Tag_Is(TargetIndex - 2, U"g1")) return false;
    if (SourceIndex > 3 && Capital_Proof(S(-2))) {
        KeepFirstCapital = true;
        Upper_Char(T(-2), 1);
    }
    if (SourceIndex == 3 && S(-2) == T(-2)) {
        KeepFirstCapital = true;
        Upper_Char(T(-2), 1);
    }
    // The noun was the sentence's first word: it loses its capital unless it
    // is a name. A one-word name, read so by the dictionary (Obaman,
    // Helmisen) or written with a capital after the head of the sentence,
    // takes no article: "according to Obama". A name in capitals (EU) does.
    const bool name = Capital_Proof(S(-2)) && !Has_Blank(T(-2)) && Len(T(-2)) > 1 &&
                      Lower_Proof(Mid(T(-2), 2, 1)) && (PrevWordClass == 2 || SourceIndex > 3);
    L.WorkText = T(-2);
    if (TargetIndex == 3 && !name && !KeepFirstCapital) L.WorkText = LCase(TargetWords[1]);
    // A counted noun takes no article either: "during three years".
    const TextView first_word = TextView(L.WorkText).substr(0, Find_Char(L.WorkText, U' '));
    const bool counted =
        Has_Blank(L.WorkText) && (Val(first_word) > 0 || In_List_Lower(first_word, NumberWords));
    Merge_Back(2, T(0) + (name || counted ? U" " : U" the ") + L.WorkText);
    Set_Code_At(TargetIndex, U"88");
    Set_Tag_At(TargetIndex, U"  ");
    // A comma closes the phrase; a mark that ends the sentence stays.
    if (S(1) == U" "sv) S(1) = U", ";
    Set_Tag_At(TargetIndex - 2, U"  ");
    return true;
}

}  // namespace

bool Stage3_Postpositions_Genitive_Merges_And_Modal_Senses(Stage3_Locals& L) {
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tag_Is(TargetIndex - 2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }
    // A lower-case genitive before a capitalised name is neutral.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(S(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Capital_Proof(SourceWord) && Lower_Proof(S(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"01") && T(0) == U"in the war between"sv) {
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // A passive with its agent: "built by".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        Ends_With(T(0), U" by")) {
        Make_Past_Form();
        Set_Tag_At(TargetIndex, U"pp");
        return Complete(U"03");
    }
    if (WordClass == 3 && TargetIndex > 2 && Plural > 0 && PendingWord.empty() && T(-1) == U", "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    // "over ten", "almost twenty" in one slot.
    if (PendingWord.empty() && TargetIndex > 2 && In_Short_List(T(-2), kOverUnderAlmostNearly) &&
        In_Kept_List(T(0), NumberWords)) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        Append_Code(U"05");
        if (Gen(2) != 0) Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && PendingWord == U"when"sv) {
        T(-2) = U"when " + T(-2);
        PendingWord.clear();
        Make_Past_Form();
        WordClass = 8;
    }
    if (CodesEnd(U"01") && WordClass != 3 && Place_Postposition(L)) return true;
    if (Holds(T(0), U"was left")) return Complete(U"88");
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && Tense == 0 && CodesEnd(U"03")) {
        if (InList(T(-2), U"*hold*holds*to hold*", U'*')) T(-2) = U"should";
        if (Ends_With(T(-2), U"holding")) T(-2) = U"should";
    }
    // A word that stands in a separator slot moves back into its word slot.
    if (TargetIndex > 1 && TargetIndex % 2 == 0) {
        T(-1) = T(0);
        T(0).clear();
        TargetIndex -= 1;
    }
    // "kello 5": "clock" goes; "olevat": "being" goes. The first word of a
    // sentence is never dropped, so the slots stay in place.
    if (TargetIndex > 2 && T(0) == U"clock"sv && Val(S(2)) > 0) {
        TargetIndex -= 2;
        return true;
    }
    if (TargetIndex > 2 && T(0) == U"being"sv && S(0) == U"olevat"sv) {
        TargetIndex -= 2;
        return true;
    }
    if (T(0) == U"earth"sv && S(0) == U"maata"sv) T(0) = U"country";
    if (PendingWord.empty() && WordClass == 3 && TargetIndex > 2 && Tense == 0 &&
        Is_Accompany_Form(T(-2), true))
        T(-2) = U"could";
    if (PendingWord.empty() && WordClass == 3 && TargetIndex > 4 && Tense == 0 &&
        Is_Accompany_Form(T(-4), false))
        T(-4) = U"could";
    if (WordClass == 3 && TargetIndex > 2 && Headword == S(0) && In_List_Lower(T(-2), kModals))
        return Complete(U"03");
    if (WordClass == 3 && TargetIndex > 4 && Headword == S(0) && In_List_Lower(T(-4), kModals))
        return Complete(U"03");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"95") && T(-2) == U"was"sv &&
        Ending_In(SourceWord, 2, kUtYtEndings))
        T(-2) = U"had";
    // A participle after the negative verb.
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && CodesEnd(U"78")) {
        T(-2) = U"has not been";
        Make_Past_Form();
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && CodesEnd(U"78")) {
        T(-2) = U"has not";
        Make_Past_Form();
        Set_Code_At(TargetIndex - 2, U"88");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && T(0) == U"wood"sv && Val(T(-2)) > 0) {
        T(0) = U"trees";
        WordClass = 2;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"g1") &&
        T(-1) != U" "sv)
        Set_Code_At(TargetIndex - 2, U"88");
    if (WordClass == 3 && CodesEnd(U"01") && T(-1) != U" "sv) Set_Code_At(TargetIndex - 2, U"88");
    // "former" before a comparative: "even"; the joined slot goes on as the current word.
    if (WordClass == 5 && CodesEnd(U"05") && T(-2) == U"former"sv) {
        Merge_Back(2, U"even " + T(0));
        Drop_Code_Chars(2);
        Gen(0) = Gen(2);
    }
    // Two genitives joined by "and" or "or".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tag_Is(TargetIndex - 4, U"g1") &&
        In_Short_List(T(-2), kAndOr)) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
        return true;
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"05") && PendingWord == U"when"sv &&
        Tag_Is(TargetIndex - 2, U"g1")) {
        Make_Past_Form();
        Merge_Back(2, U"when the " + T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    return false;
}

}  // namespace quorva
