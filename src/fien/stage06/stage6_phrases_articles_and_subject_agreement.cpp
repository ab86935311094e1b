// Sixth rules of stage 6: a waiting phrase placed after the word, articles
// after verbs and "that"/"but"/"if", tags and codes tidied, "would not",
// perfect forms with "had been", agreement with the subject ("she", "her",
// plural verbs), words merged into the phrase before them, the first word's
// class, and a few word senses (among them "vuoden" before a year).
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/stage06/stage6_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

// Settles the current word by the first rule that returns true, after earlier rules in the list
// may have rewritten its text, class, number or genitive flag. Several rules only prepare the
// ground for later ones, by recoding or untagging the slot before, so their order is part of the
// logic. What waits from earlier words is shared state: PendingWord holds a preposition or
// auxiliary to go before the word, PendingPhrase text to go after it, and PossessivePronoun
// decides between "his" and "her". False means that no rule finished the word, but the changes
// made so far remain.
bool Stage6_Phrases_Articles_And_Subject_Agreement(Stage6_Locals& v) {
    // The phrase is not used up here: "does" is completed on its own and the phrase goes on
    // waiting for the noun.
    if (!PendingPhrase.empty() && In_Short_List(T(0), U" do does did ")) return Complete(U"88");
    // The waiting verb or phrase follows this word.
    if (WordClass < 3 && !PendingPhrase.empty()) {
        Restore_Word_Case();
        Plural = 0;
        // With "does" waiting, "Matti" becomes "Matti does" under code 88. Both waiting texts are
        // then cleared, or the next noun would receive the phrase again.
        T(0) = T(0) + U" " + PendingPhrase;
        PendingPhrase.clear();
        DeferredVerb.clear();
        return Complete(U"88");
    }
    // Only a noun in its dictionary form gets an article here; an inflected one goes on to the
    // rules below.
    if (TargetIndex > 2 && WordClass < 3 && S(0) == Headword &&
        In_Short_List_Lower(T(-2), U" that but if ")) {
        Choose_Article(TargetIndex, v.Article);
        T(0) = v.Article + U" " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Starts_With(T(-2), U"to be ") && Ends_With(T(-2), U"ing")) {
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    // A noun after a verb takes an article.
    if (PendingWord.empty() && WordClass < 3 && CodesEnd(U"03") && !CodesEnd(U"0103")) {
        if (Gen(0) > 0) {
            Restore_Word_Case();
            T(0) = U"the " + T(0);
            return Complete_Tagged(U"01", U"g1");
        }
        if (S(0) == Headword) {
            Choose_Article(TargetIndex, v.Article);
            T(0) = v.Article + U" " + T(0);
            return Complete(U"01");
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"010305") && Tagged(-6, U"  ") && Tagged(-4, U"  ") &&
        Tagged(-2, U"g1"))
        Set_Code(-4, U"88");
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"g1"))
        Set_Tag(-2, U"  ");
    if (CodesEnd(U"01") && T(0) == U"from the carried out"sv) {
        T(0) = U"carried out by";
        return Complete_Tagged(U"03", U"pp");
    }

    // The negation's slot is read only by the next two rules: for a base
    // form, and for a translation that opens with "would".
    v.NegationPos = (WordClass == 3 && Tense == 0) || Starts_With(T(0), U"would ") ? First_Code(U"78") : 0;
    // Recoding "is not" from 78 to 88 means that First_Code no longer finds a negation there, so
    // rules below that require none, such as the one for "would", can match.
    if (WordClass == 3 && Tense == 0 && v.NegationPos > 0 && TargetWords[v.NegationPos] == U"is not"sv)
        Set_Code_At(v.NegationPos, U"88");
    if (v.NegationPos > 0 && Starts_With(T(0), U"would ")) {
        T(0) = Replace_Word(T(0), U"would ", U"would not ");
        // The "not" has moved into this word: "would come" becomes "would not come". The old slot
        // is emptied and recoded but not removed, so the slots and codes after it keep their
        // positions.
        TargetWords[v.NegationPos].clear();
        Set_Code_At(v.NegationPos, U"88");
    }
    if (CodesEnd(U"010301") && WordClass > 2 && Fired(Apply_Verb_Group_Rules)) return true;
    if (TargetIndex == 1 && Starts_With(T(0), U"to be ") && Ends_With(S(0), U"n")) {
        T(0) = Replace_Word(T(0), U"to be ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (Ends_With(T(0), U" him") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U" him", U" her");
    if (TargetIndex == 1 && PossessivePronoun == U"their"sv) PossessivePronoun = U"his";
    // "Tapaa" is a form of both "way" and "to meet". As the first word or after a singular noun it
    // is read as the verb.
    if (T(0) == U"way"sv && S(0) == U"tapaa"sv &&
        ((PrevWordClass < 3 && PrevPlural == 0) || TargetIndex == 1)) {
        T(0) = U"meet";
        WordClass = 3;
        // On a verb, Plural asks for the -s form, which suits a singular subject: "meet" becomes
        // "meets". It also keeps a first word out of the plain-verb rule below, which requires
        // Plural to be 0.
        Plural = 1;
    }
    if (TargetIndex > 2 && Gen(-2) > 0 && Tagged(-2, U"pr")) Gen(-2) = 0;
    // A plain verb at the head of the sentence.
    if (TargetIndex == 1 && WordClass == 3 && Plural == 0 && Tense == 0 && PendingWord.empty()) {
        // This is the first slot, so the codes can be set outright; there are none before it to
        // keep.
        ClassCodes = U"03";
        return true;
    }
    if (Gen(0) > 0) {
        // From here on a genitive has flag 1 and class 1, or class 5 if it is a number word,
        // whatever it was before. Genitive adjectives therefore also pass the WordClass < 3 tests
        // below.
        WordClass = 1;
        Gen(0) = 1;
        if (In_Number_Words(T(0))) WordClass = 5;
    }
    if (Starts_With(T(0), U"his ") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"his ", U"her ");
    if (PossessivePronoun == U"her"sv && Occurs(U" he ", T(0))) Replace_All(T(0), U" he ", U" she ");
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"88")) {
        if (Gen(0) > 0) Set_Tag(0, U"g1");
        Restore_Word_Case();
        return Complete(U"01");
    }
    // A verb before a name after a sign: plural.
    if (TargetIndex > 2 && WordClass == 3 && S(1) == U" "sv && T(-1) != U" "sv && SourceToken == Headword &&
        Capital_Proof(S(2)) && !S(2).empty()) {
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && !PrevPendingWord.empty() && In_Short_List(PrevPendingWord, kPossessives))
        Set_Tag(-2, U"  ");
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        PrevPendingWord == PendingWord && Lower_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && CodesEnd(U"01") && T(0) == U"that"sv && SourceToken == U"tuo"sv && Blank(-2)) {
        T(0) = U"bring";
        WordClass = 3;
        Plural = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"pr") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    // A noun after a number tag is made plural by the second rules. Clearing the tag prevents that
    // after an age: "5-year-old" is followed by "boy", not "boys".
    if (TargetIndex > 2 && WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        Occurs(U"year-old", T(-2)))
        Set_Tag(-2, U"  ");
    // A genitive name under the waiting preposition: "in the Finland's ...".
    if (TargetIndex > 2 && !PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
        Set_Tag(0, U"  ");
        // The index is read after the merge. A phrase joined from slots 1 and 3 now stands at 1
        // and opens the sentence, and only then is it tagged as prepositional.
        if (TargetIndex == 1) Set_Tag(0, U"pr");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01950305")) {
        if (Tagged(-4, U"pp") && Fired(Apply_Verb_Group_Rules)) return true;
        if (In_Short_List(T(-2), U" was were ")) T(-2) = U"had been";
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"95") &&
        !Starts_With(T(0), U"be ") && In_Short_List(T(-2), U" was were "))
        T(-2) = U"had been";
    // Applies when a sign follows the verb; the rule a little further down does the same when a
    // sign stands before it.
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && S(1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord == U"would"sv && First_Code(U"78") == 0) {
        T(0) = U"would " + T(0);
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() && S(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && PendingWord == U"is"sv && Tagged(-2, U"pl"))
        PendingWord = U"are";
    // The word joins the phrase of its preposition before it.
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        Starts_With(T(-2), PendingWord + U" ") && InList(PendingWord, CasePrepositions)) {
        Restore_Word_Case();
        // The preposition already opens T(-2), so it is not repeated: "in the old" and "house"
        // give "in the old house". The blank added in the test keeps "in" from matching "into".
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"010305") && S(1) != U" "sv) {
        if (Tagged(-6, U"pr") && Tagged(-4, U"pt")) Apply_Verb_Group_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    // The auxiliary changes inside the phrase before: "he was" in front of the participle becomes
    // "he had". The patterns start with a blank, so a slot holding just "was" is left alone.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() &&
        !Starts_With(T(0), U"be ")) {
        if (Ends_With(T(-2), U" was")) T(-2) = Replace_Word(T(-2), U" was", U" had");
        if (Ends_With(T(-2), U" were")) T(-2) = Replace_Word(T(-2), U" were", U" had");
    }
    // A verb in its dictionary form after a plural noun could look like that noun's finite verb.
    // Listed finite forms are excluded, and the rest are taken as infinitives with "to".
    if (CodesEnd(U"01") && WordClass == 3 && SourceToken == Headword && !Listed_Finite_Form() &&
        PrevPlural > 0 && PendingWord.empty() && Tense == 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // Prepares the last rule of this function, which joins a participle and its noun but asks for
    // code 03 on the participle.
    if (WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"pp")) Set_Code(-2, U"03");
    if (CodesEnd(U"0103") && WordClass < 3 && SourceToken == Headword && Tagged(-4, U"pr") &&
        Tagged(-2, U"pt") && Fired(Apply_Verb_Group_Rules))
        return true;
    if (T(0) == U"capital city"sv && S(1) == U" "sv && Capital_Proof(S(2)) && !S(2).empty())
        Join_Title_And_Name();
    if (DeferredVerb.empty() && In_Short_List(T(0), U" can could would should ") && First_Code(U"78") == 0)
        return Complete(U"03");
    // (Only a translation of several words can hold " person ".)
    if (Has_Blank(T(0))) Replace_All(T(0), U" person ", U" ");
    // A possessive of a genitive source word is "the".
    if (Ends_With(SourceToken, U"n")) {
        // The patterns need a blank on both sides, so only a possessive inside the phrase changes:
        // "in his house" becomes "in the house", while a leading "his " stays.
        Replace_All(T(0), U" his ", U" the ");
        Replace_All(T(0), U" its ", U" the ");
        Replace_All(T(0), U" their ", U" the ");
    }
    if (TargetIndex == 1 && WordClass == 3 && Tense == 2 && Starts_With(T(0), U"be ")) {
        T(0) = Replace_Word(T(0), U"be ", U"");
        WordClass = 5;
    }
    if (Starts_With(T(0), U"it has ") && PossessivePronoun == U"his"sv)
        Replace_Leading(T(0), U"it has ", U"he has ");
    if (T(0) == U"towards"sv && S(0) == U"kohti"sv) return Complete(U"88");
    // This has to come after the step that normalises genitives, which would turn class 5 back
    // into 1.
    if (T(0) == U"other"sv && S(0) == U"muiden"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    if (T(0) == U"by hand"sv && S(1) != U" "sv) {
        Drop_Current_Word();
        return true;
    }
    if (WordClass == 2 && T(0) == U"cuts"sv) {
        T(0) = U"cut";
        WordClass = 1;
        Plural = 1;
        OriginalWordClass = 1;
    }
    if (T(0) == U"likewise"sv) return Complete(U"88");
    if (T(0) == U"don't"sv) T(0) = U"do not";
    if (T(0) == U"even though does not"sv && S(4) == U"ole"sv && SourceIndex + 4 <= SourceCount) {
        T(0) = U"even though";
        // The negation is written into the source word two words ahead, so "ole" is met later as
        // "ei ole" and the "not" dropped from this text is not lost.
        S(4) = U"ei ole";
    }
    if (T(0) == U"sound"sv && S(0) == U"ääni"sv && S(1) == U"- "sv) T(0) = U"vote";
    if (T(0) == U"second"sv && S(0) == U"toisen"sv) return Complete_Tagged(U"05", U"g1");
    // "vuoden 1990": "year 1990"; the number is taken in.
    if (T(0) == U"year"sv && Lower_Is(S(0), U"vuoden"sv) && Ends_In_Digit(S(2)) &&
        SourceIndex + 2 <= SourceCount) {
        // A noun before it that had its own preposition is closed off with 88, so the year is not
        // joined to that phrase.
        if (TargetIndex > 2 && !PrevPendingWord.empty()) Set_Code(-2, U"88");
        T(0) = T(0) + U" " + S(2);
        Consume(2);
    }
    if (PrevWordClass == 5 && WordClass == 3 && Tense == 0 && PendingWord.empty() && SourceIndex > 2 &&
        S(0) == Headword && Ends_With(S(-2), U"sti"))
        return Complete(U"03");
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && In_Short_List(PrevPendingWord, kPossessives))
        Set_Tag(-2, U"  ");
    // A noun after a one-word participle: the pair is one noun.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") &&
        Tagged(-2, U"pp") && !Has_Blank(T(-2))) {
        Restore_Word_Case();
        T(-2) = T(-2) + U" " + T(0);
        // The code is set before the index moves back. "closed" with code 03 and "door" become
        // "closed door" with code 01, and the joined slot is then the current one.
        Set_Code(-2, U"01");
        TargetIndex -= 2;
        return true;
    }
    return false;
}

}  // namespace quorva
