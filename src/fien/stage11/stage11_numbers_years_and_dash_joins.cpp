// Numbers after a preposition, plural after a number word, partitives after a
// genitive, "for N years" from "vuoteen", a pending phrase merged back with
// the previous word, "X- and" joins and agreement with a plural subject.
#include "dictionary/lookup.h"
#include "fianalyser/word_tool_calls.h"
#include "fien/stage11/stage11_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The partitive is recognised by spelling alone, as the headword plus "a" or "ä": "talo" gives
// "taloa". Words whose stem changes, such as "vesi" and "vettä", do not match.
bool Partitive_After_Genitive() {
    long partitive = 0;
    if (WordClass < 3 && CodesEnd(U"01") && SourceToken == Headword + U"a") partitive = 1;
    if (WordClass < 3 && CodesEnd(U"01") && SourceToken == Headword + U"ä") partitive = 1;
    if (!(partitive == 1 && Tagged(-2, U"g1") && PrevPlural == 0)) return false;
    // The article is chosen for the g1 slot because that word comes first in the merged phrase.
    long slot = TargetIndex - 2;
    Text article;
    Choose_Article(slot, article);
    T(-2) = article + U" " + T(-2) + T(-1) + T(0);
    TargetIndex -= 2;
    Set_Tag(0, U"  ");
    Gen(0) = 0;
    return true;
}

// The pending phrase began with the previous word's pending word: the
// previous word is rebuilt with "to be" and the current word follows it.
bool Pending_Phrase_Merged_Back() {
    // The extra character is the blank, so whole words are compared: for an earlier "in", n is 3
    // and "in front of" matches, while "into" does not. With no earlier pending word n would be 1;
    // 100 makes the test compare the phrase itself with a single blank, which an ordinary phrase
    // fails.
    long n = Len(PrevPendingWord) + 1;
    if (n < 2) n = 100;
    if (!(TargetIndex > 2 && PrevWordClass != 3 && !PendingWord.empty() &&
          Left(PendingWord, n) == PrevPendingWord + U" "))
        return false;
    Restore_Word_Case();
    const Text pending = PendingWord;
    // The current word is kept before the "to be" rules run: they may move
    // TargetIndex, and the word must not be lost with its slot.
    const Text current = T(0);
    TargetIndex -= 2;
    Apply_To_Be_Rules();
    T(0) = pending + U" " + T(0) + U" " + current;
    return true;
}

}  // namespace

// Most rules look back at slot -2 through its code and tag, and returning true ends the block.
// NumberWordPos and PossessivePronoun carry facts from one word to a later one. The rules that
// fall through prepare values such as Plural and Tense for tests further down, so their order
// matters.
bool Stage11_Numbers_Years_And_Dash_Joins() {
    // Code 05 with tag Nu marks the slot as a number, which the plural and merge rules for the
    // following noun look for.
    if (!PendingWord.empty() && Number_Of(T(0)) > 0 && InList(PendingWord, CasePrepositions)) {
        T(0) = PendingWord + U" " + T(0);
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (WordClass < 3 && NumberWordPos == TargetIndex - 2) {
        Plural = 1;
        // The position is cleared once used: a number word in slot 3 makes the noun in slot 5
        // plural and no later one.
        NumberWordPos = 0;
    }
    // "tapaa" is both a case form of "tapa", "way", and a verb form meaning "meets". With a noun
    // behind it the verb is taken, and the slot gets the verb code 03.
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"way"sv && S(-2) == U"tapaa"sv) {
        T(-2) = U"is meeting";
        Set_Code(-2, U"03");
    }
    if (WordClass == 2 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") && !Tagged(-2, U"pp") &&
        Lower_Proof(S(0)))
        return Complete(U"01");
    // "comes" followed by "to" and a verb expresses the future, so "comes to be" turns into "will
    // be". The pending "to" is cleared, or it would still be waiting to go in front of the verb.
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"to"sv &&
        In_Short_List_Lower(T(-2), U" come comes coming ")) {
        T(-2) = U"will";
        PendingWord.clear();
    }
    // The next source word is a postposition, which supplies the relation, so the inflected noun
    // is finished without a preposition.
    if (WordClass < 3 && PrevPendingWord.empty() && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Headword != SourceToken && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (WordClass == 5 && Gen(0) > 0 && CodesEnd(U"03")) {
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }
    // The choice is remembered beyond this word: further down it turns "him" into "her".
    if (Ends_With(T(0), U"queen")) PossessivePronoun = U"her";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Ends_With(T(-2), U" be")) Tense = 2;
    if (Starts_With(T(0), U"its ") && PossessivePronoun == U"their"sv)
        Replace_At_Word_Start(T(0), U"its ", U"their ");
    // -vat and -vät end third person plural verbs, so a later "its" is changed to "their".
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) PossessivePronoun = U"their";
    // Both the headword and the source spelling are tried for a number. Plural has to be set here
    // because the merge of number and noun below requires it.
    if (WordClass < 3 && CodesEnd(U"05") && (Number_Of(PrevHeadword) > 0 || Number_Of(S(-2)) > 0)) Plural = 1;
    if (T(0) == U"woman"sv && S(0) == U"naista"sv) {
        WordClass = 1;
        Plural = 1;
        PossessivePronoun = U"their";
    }
    // The merged slot changes from 05 to 01 and loses tag Nu, so it counts as a noun and the next
    // word is not taken as something being counted.
    if (WordClass < 3 && Plural > 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Tag(0, U"  ");
        Set_Code(0, U"01");
        return true;
    }
    if (DeferredVerb.empty() && CodesEnd(U"01") && Starts_With(T(0), U"to be ") && Ends_With(T(0), U"ing"))
        return Complete(U"88");
    // Number, genitive noun and noun share one slot, as in "5 car doors". Four code characters go
    // for the two old slots and one new 01 is added. After the step back, Set_Tag(2) clears the g1
    // left on the middle slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0501") && Tagged(-4, U"Nu") &&
        Tagged(-2, U"g1")) {
        Plural = 1;
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        Drop_Code_Chars(4);
        Append_Code(U"01");
        TargetIndex -= 4;
        Set_Tag(0, U"  ");
        Set_Tag(2, U"  ");
        return true;
    }
    if (Partitive_After_Genitive()) return true;
    // Before a past participle the auxiliary of the previous slot becomes "have"/"has".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && S(1) == U" "sv) {
        if (Holds(T(-2), U" am ")) Replace_All(T(-2), U" am ", U" have ");
        if (Holds(T(-2), U" is ")) Replace_All(T(-2), U" is ", U" has ");
        if (Holds(T(-2), U" are ")) Replace_All(T(-2), U" are ", U" have ");
    }
    // A separator other than a blank ends the phrase, so the held verb has to be placed now,
    // behind its subject. Clearing it prevents a second placement.
    if (WordClass < 3 && !DeferredVerb.empty() && S(1) != U" "sv) {
        Restore_Word_Case();
        T(0) = T(0) + U" " + DeferredVerb;
        DeferredVerb.clear();
        return Complete(U"88");
    }
    // The number slot takes in the whole phrase, "5" becoming "for 5 years", and the step back
    // discards the translation of "vuoteen".
    if (TargetIndex > 2 && SourceToken == U"vuoteen"sv && Number_Of(S(-2)) > 0) {
        T(-2) = U"for " + T(-2) + U" years";
        TargetIndex -= 2;
        return true;
    }
    if (Pending_Phrase_Merged_Back()) return true;
    // The article belongs before the first noun of the pair, so "in", "car" and "door" give "in
    // the car door".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        T(-2) = PendingWord + U" the " + T(-2) + T(-1) + T(0);
        TargetIndex -= 2;
        Set_Tag(0, U"pr");
        Gen(0) = 0;
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Capital_Proof(S(2)) && !S(2).empty() &&
        Number_Of(S(2)) == 0) {
        if (!Holds(S(2), U"-")) Join_Title_And_Name();
        // Words sit in odd slots and separators in even ones, so an even index after the join is
        // moved back to the word.
        if (TargetIndex % 2 == 0) TargetIndex -= 1;
    }
    // A separator other than a blank closes "is" with code 88. Before a Tense 2 word "is" serves
    // as the perfect auxiliary, as in "has gone".
    if (CodesEnd(U"95")) {
        if (T(-2) == U"is"sv && T(-1) != U" "sv) Set_Code(-2, U"88");
        if (Tense == 2 && T(-2) == U"is"sv) T(-2) = U"has";
    }
    // Removing "to have " leaves the bare verb; code 03 and tag pp then give the pr, pp pattern
    // that the verb-group rows match.
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) > 0 && Tagged(-4, U"pr") &&
        Starts_With(T(-2), U"to have ")) {
        Remove_All(T(-2), U"to have ");
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pp");
    }
    if (T(0) == U"being"sv && PendingWord == U"in"sv) {
        TargetIndex -= 2;
        return true;
    }
    // The capital "Se" opens the sentence, and an uninflected noun behind it makes it an article:
    // "it" and "dog" become "the dog". The lone pronoun code 29 is replaced by 01.
    if (WordClass < 3 && Codes_Is(U"29") && S(-2) == U"Se"sv && Headword == SourceToken) {
        T(-2) = U"the " + T(0);
        ClassCodes = U"01";
        TargetIndex -= 2;
        return true;
    }
    // The verb is the last word, so it moves before the phrase: "in the house" and "lived" become
    // "lived in the house". With SourceCount 6 the test holds at SourceIndex 5 (7 >= 6) and fails
    // at 3 (5 < 6).
    if (WordClass == 3 && Tense == 1 && !PrevPendingWord.empty() && PendingWord.empty() && CodesEnd(U"01") &&
        SourceIndex + 2 >= SourceCount && InList(PrevPendingWord, CasePrepositions)) {
        Make_Past_Form();
        T(-2) = T(0) + U" " + T(-2);
        TargetIndex -= 2;
        return true;
    }
    // "kovin" means both "very" and "hardest"; behind a genitive the superlative is meant.
    if (CodesEnd(U"01") && T(0) == U"very"sv && S(0) == U"kovin"sv && Tagged(-2, U"g1")) {
        T(0) = U"hardest";
        WordClass = 5;
    }
    // "X- ja Y": the noun takes "- and" and the source word "ja" is passed over.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) == U"- "sv && S(2) == U"ja"sv) {
        Restore_Word_Case();
        Append_Code(U"01");
        T(0) += U"- and";
        // Stepping over the separator and "ja" keeps "and" from being translated again; the "-
        // and" left in the slot is what the join below looks for.
        SourceIndex += 2;
        return true;
    }
    if (CodesEnd(U"03") && T(0) == U"still"sv && !Has_Blank(T(-2))) {
        T(-2) = U"still " + T(-2);
        TargetIndex -= 2;
        return true;
    }
    if (T(0) == U"him"sv && PossessivePronoun == U"her"sv) T(0) = U"her";
    // The noun joins its "- and" partner and remains the current word, so the partner's code is
    // dropped. After the merge Gen(2) is the noun's old value, which has to be copied before it is
    // cleared.
    if (WordClass < 3 && CodesEnd(U"01") && Holds(T(-2), U"- and")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = Gen(2);
        Drop_Code_Chars(2);
        Gen(2) = 0;
    }
    // -sti marks an adverb, which does not belong to the following noun, so its slot is closed.
    if (PrevWordClass == 5 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Ends_With(S(-2), U"sti"))
        Set_Code(-2, U"88");
    if (PrevWordClass == 5 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 &&
        Ends_With(S(-2), U"sti")) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Lower_Proof(S(0))) {
        // A leading "the" is removed first because it would make the capital test fail for a name.
        if (Starts_With(T(-2), U"the ")) T(-2) = Replace_Word(T(-2), U"the ", U"");
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + T(-1) + T(0));
            return true;
        }
    }
    // The negation from slot -4 moves into the verb, so that slot is emptied. This must come
    // before the plain agreement rule at the end, which would turn "is " into "are " and leave
    // nothing here to match.
    if (PrevPlural > 0 && CodesEnd(U"7801") && Starts_With(T(0), U"is ")) {
        Replace_At_Word_Start(T(0), U"is ", U"are not ");
        T(-4).clear();
        Set_Code(-4, U"88");
    }
    // Finnish expresses having with a case form plus "on", so "Annalla on" becomes "Anna has". The
    // pending "on" is not written out, and the source verb is skipped.
    if (WordClass < 3 && S(2) == U"on"sv && PendingWord == U"on"sv) {
        Restore_Word_Case();
        T(0) += Plural == 0 ? U" has" : U" have";
        WordClass = 8;
        SourceIndex += 2;
    }
    if (PrevPlural > 0 && CodesEnd(U"01")) {
        if (Starts_With(T(0), U"was ")) Replace_At_Word_Start(T(0), U"was ", U"were ");
        if (Starts_With(T(0), U"is ")) Replace_At_Word_Start(T(0), U"is ", U"are ");
    }
    return false;
}

}  // namespace quorva
