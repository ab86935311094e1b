// Stage 10's continuation, third rules: infinitives, "is"/"are" and
// "has"/"have" by number, the possessive pronoun from nouns and from given
// names (with the name's surname joined), titles joined with names,
// articles for genitives and auxiliaries made perfect before a participle.
#include "dictionary/lookup.h"
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

using O = Extra_Outcome;

// The article that the word in the slot wants, in front of it; an empty
// article leaves a blank there, which the sentence's assembly takes out.
O Article_And_Noun(Extra_Values& values) {
    long slot = TargetIndex;
    Choose_Article(slot, values.RuleText);
    T(0) = values.RuleText + U" " + T(0);
    return Complete_With(U"01");
}

// The slot changes in place, and only when it holds the auxiliary alone: "is" becomes "has", but
// "he is" stays. Finnish builds its perfect with the verb for "be", English with "have".
void Perfect_Auxiliary_In(Text& slot) {
    if (slot == U"is"sv) slot = U"has";
    if (slot == U"are"sv) slot = U"have";
}

}  // namespace

// Rules run from top to bottom until one returns. The others leave their changes to T(0),
// WordClass, Plural, Tense and the codes to the rules below, so the order matters. Words lie two
// slots apart with the separator between them: T(-2) is the previous word, T(-1) the separator
// before the current one.
Extra_Outcome Extra_Agreement_Possessives_And_Given_Names(long& handled, Extra_Values& values) {
    if (WordClass == 3 && Tense == 0 && PrevPendingWord.empty() && PrevPlural == 0 && Gen(-2) == 0 &&
        CodesEnd(U"01") && SourceToken == Headword && Has_Blank(T(0))) {
        Make_Plural_Form();
        return Complete_With(U"03");
    }
    if (WordClass == 3 && CodesEnd(U"05") && SourceToken == Headword && S(-2) == PrevHeadword)
        return Infinitive();
    if (WordClass < 3 && Lower_Is(SourceToken, Headword) && Capital_Proof(SourceToken)) Upper_Char(T(0), 1);
    if (CodesEnd(U"01") && PrevPendingWord == U"as"sv) Set_Tag(-2, U"  ");
    if (WordClass == 3 && CodesEnd(U"01") && Len(T(-2)) == Len(S(-2))) PrevPlural = 0;
    // A comma or other mark before the verb cuts it off from the previous word: with that code at
    // 88, later rules that want a trail ending in 01 pass this verb by.
    if (WordClass == 3 && CodesEnd(U"01") && T(-1) != U" "sv) Set_Code(-2, U"88");
    if (TargetIndex > 2 && T(0) == U"people"sv && Tagged(-2, U"Nu")) {
        // Tag and code are set while the number is still at offset -2, before Merge_Back makes one
        // slot of both words. "five" and "people" become "five people", which is no longer tagged
        // as a number.
        Set_Tag(-2, U"  ");
        Set_Code(-2, U"01");
        Merge_Back(2, T(-2) + U" people");
        return O::Completes;
    }
    // The leading blank keeps the two tests apart: "old woman" ends in "oman", so it can't match "
    // man".
    if (Ends_With(T(0), U" man")) PossessivePronoun = U"his";
    if (Ends_With(T(0), U" woman")) PossessivePronoun = U"her";
    if (DeferredVerb.empty() && !PendingPhrase.empty()) {
        DeferredVerb = PendingPhrase;
        PendingPhrase.clear();
    }
    // Token "soi" with headword "soida" matches, since "soi" + "da" gives the headword. Tense 1
    // then keeps the verb out of the later rules that ask for Tense 0.
    if (WordClass == 3 && Headword == SourceToken + U"da") Tense = 1;
    if (WordClass == 3 && Headword == SourceToken + U"dä") Tense = 1;
    if (T(0) == U"young"sv && S(0) == U"nuorten"sv) {
        WordClass = 5;
        Plural = 1;
    }
    if (T(0) == U"local"sv && Ends_With(S(0), U"set")) Plural = 1;
    if (T(0) == U"women"sv) {
        T(0) = U"woman";
        Plural = 1;
    }
    if (Holds(T(0), U"people")) PossessivePronoun = U"their";
    if (T(0) == U"young women"sv) {
        T(0) = U"young woman";
        Plural = 1;
        WordClass = 1;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0103") && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    // A given name: "his" or "her" from now on, and a surname after it
    // joins its slot.
    NamePossessiveSet = 0;
    const Text Name = LCase(S(0));
    if (In_Long_List(Name, FemaleNames)) {
        PossessivePronoun = U"her";
        NamePossessiveSet = 1;
    }
    // This test runs after the female one, so a name found in both lists gets "his".
    if (In_Long_List(Name, MaleNames)) {
        PossessivePronoun = U"his";
        NamePossessiveSet = 1;
    }
    if (NamePossessiveSet > 0) {
        // The flag may already be up on entry. Only a change from 0 to above 0 during the call
        // shows that the name rule itself completed the word.
        const bool was_fired = handled > 0;
        Name_Possessive_Pronoun(handled);
        if (!was_fired && handled > 0) return Complete_With(U"01");
    }
    if (WordClass < 3 && CodesEnd(U"0188") && S(1) == U" "sv && Capital_Proof(S(0)) &&
        LCase(S(0)) == LCase(T(0))) {
        Upper_Char(T(0), 1);
        Join_Title_And_Name();
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0105") && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    // With "her" in force, "his house" becomes "house" and "her" waits in PendingWord. If "her"
    // already stands two words back, the waiting word is dropped so that it isn't said twice.
    if (CodesEnd(U"9801") && PossessivePronoun == U"her"sv && Starts_With(T(0), U"his ")) {
        T(0) = Replace_Word(T(0), U"his ", U"");
        PendingWord = U"her";
        WordClass = 2;
        if (T(-4) == PendingWord) PendingWord.clear();
    }
    if (T(0) == U"second"sv && S(4) == U"toinen"sv) T(0) = U"one";
    if (WordClass == 3 && PrevPlural > 0 && PendingWord.empty() && Tense == 0 && Plural == 0 &&
        CodesEnd(U"010301") && Tagged(-4, U"  ") && S(0) == Headword)
        return Infinitive();
    // Finnish "jätti" is both "giant" and the past tense "left". A genitive after it is taken as
    // the verb's object, so the slot is recoded as a verb.
    if (TargetIndex > 2 && Gen(0) > 0 && T(-2) == U"and giant"sv && S(-2) == U"ja jätti"sv) {
        T(-2) = U"and left";
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pt");
    }
    if (TargetIndex > 2 && WordClass < 3 && T(-2) == U"i can"sv) {
        T(-2) = U"butter";
        Set_Code(-2, U"88");
        Set_Tag(-2, U"g1");
    }
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"now"sv && S(0) == Headword) Plural = 1;
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && Ends_With(T(-2), U" amount"))
        T(-2) = T(-2) + U" of";
    // This covers an auxiliary at the end of a longer slot, "they are" to "they have". A slot with
    // "are" alone lacks the blank and is left to Perfect_Auxiliary_In further down.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Ends_With(T(-2), U" are"))
        T(-2) = Replace_Word(T(-2), U" are", U" have");
    if (WordClass == 3 && PrevPlural > 0 && Tense == 0 && PendingWord.empty() && Plural == 0 &&
        CodesEnd(U"03") && S(0) == Headword)
        return Infinitive();
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && S(0) == Headword &&
        Ending_In(S(-2), 3, U" ton tön ")) {
        if (PrevPlural == 0 && CodesEnd(U"01")) return Infinitive();
        if (CodesEnd(U"05")) return Infinitive();
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Plural == 0 && CodesEnd(U"05") &&
        Tagged(-2, U"Nu") && Len(S(-2)) == 4) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        T(-1) = U", ";
    }
    if (WordClass < 3 && CodesEnd(U"95") && S(1) != U" "sv && S(0) == Headword)
        return Article_And_Noun(values);
    if (PendingWord.empty() && Tense == 0 && CodesEnd(U"01") && Starts_With(T(0), U"be ")) {
        T(0) = Replace_Word(T(0), U"be ", PrevPlural == 0 ? U"is " : U"are ");
        return Complete_With(U"03");
    }
    // Finnish "seuraa" belongs both to "seura", company, and to "seurata", to follow. As the
    // sentence's first word it is read as the verb; the "s" keeps out other Finnish words for a
    // company, such as "yritys".
    if (TargetIndex == 1 && T(0) == U"company"sv && Starts_With_Lower(S(0), U"s")) {
        T(0) = U"follow";
        WordClass = 3;
    }
    if (!DeferredVerb.empty() && WordClass < 3 && Plural == 0 && TargetWords[1] == U"do"sv)
        TargetWords[1] = U"does";
    if (!DeferredVerb.empty() && In_Short_List(T(0), U" do does did ")) WordClass = 8;
    if (PrevPlural > 0 && Starts_With(T(0), U"have ")) return Complete_With(U"88");
    // The ending "nsa" or "nsä" is the third person possessive suffix, which supplies the subject
    // "they" that the English infinitive lacks.
    if (Starts_With(T(0), U"to have ") && Ending_In(S(0), 3, U" nsa nsä "))
        Replace_In_Place(T(0), U"to have ", U"they have ");
    if (PendingWord == U"as"sv && Ends_With(T(0), U" day")) PendingWord = U"on";
    if (WordClass == 3 && Tense == 2) {
        if (TargetIndex > 2) Perfect_Auxiliary_In(T(-2));
        if (TargetIndex > 4) Perfect_Auxiliary_In(T(-4));
    }
    if (PendingWord.empty() && WordClass < 3 && Gen(0) > 0 && Plural == 0 && CodesEnd(U"0103")) {
        Set_Tag(0, U"g1");
        return Article_And_Noun(values);
    }
    return O::FallsThrough;
}

}  // namespace quorva
