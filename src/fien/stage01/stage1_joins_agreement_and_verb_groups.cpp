// Stage 1: joins of the current word with the words before it, "is"/"are"
// agreement with -ing forms, capitals of names, and the verb-group hand-over.
#include "dictionary/listed_past.h"
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_shared_vocabulary.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The finite forms of "be", "have", "do" and the modals.
constexpr Short_List kFiniteAuxiliaries(
    U" am is are was were have has had do does did will would shall should can could may might must ");

}  // namespace

bool Stage1_Joins_Agreement_And_Verb_Groups() {
    const long prev = TargetIndex - 2;
    // "part of" a noun: "some".
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Lower_Is(T(-2), U"part"sv)) {
        T(-2) = U"some";
        Set_Code_At(prev, U"05");
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag_At(TargetIndex, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Ends_With(T(-2), U"kilos")) {
        Make_Plural_Form();
        Merge_Back(2, T(-2) + U" of " + T(0));
        Set_Tag_At(TargetIndex, U"  ");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && InList(T(-2), U" could would should must can "))
        Plural = 0;
    // A number and "per cent" in one slot.
    if (TargetIndex > 2 && T(0) == U"per cent"sv && Val(S(-2)) > 0) {
        Set_Tag_At(prev, U"g1");
        Merge_Back(2, T(-2) + U" per cent");
        Remove_Last_Code();
    }
    // A passive participle used as an attribute.
    if (WordClass == 3 && Tense == 3 && Gen(0) > 0) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    if (Last_Code_Is(U"01") && T(0) == U"and"sv) return Complete(U"88");
    // A coordinated compound whose first half ends in a hyphen.
    if (WordClass < 3 && Last_Codes_Are(U"0188") && Is_Word(S(-3), U"- "sv) && T(-2) == U"and"sv) {
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
        Gen(0) = Gen(4);
    }
    if (WordClass < 3 && Codes_Is(U"010301") && Ends_With(T(-2), U" and")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    // A preposition phrase, verb and noun: the noun is the subject and goes
    // first. A phrase led by a possessive ("my father") is the subject itself.
    if (Codes_Is(U"0103") && WordClass < 3 && PendingWord.empty() && !Is_Word(S(1), U" "sv) &&
        Tag_Is(1, U"pr") && !In_Short_List(First_Word(T(-4)), kPossessives)) {
        std::swap(T(-4), T(0));
        return Complete(U"88");
    }
    // A verb opens the sentence.
    if (TargetIndex == 1 && WordClass == 3 && PendingWord.empty()) {
        ClassCodes = U"03";
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0105") && S(2) == U"ja"sv &&
        TagAt(TargetIndex - 4, 4) == U"pr  "sv) {
        Restore_Word_Case();
        T(0) += U" and";
        Consume(2);
        return Complete(U"01");
    }
    // A count before a noun, in digits or in words, is tagged a number (the
    // word that opens the sentence is completed before its tag is set).
    if (WordClass < 3 && Last_Code_Is(U"05") && Tag_Is(TargetIndex - 2, U"  ") &&
        (Val(S(-2)) > 0 || In_Kept_List(T(-2), NumberWords)))
        Set_Tag_At(TargetIndex - 2, U"Nu");
    // "monta" and "muutama" count their noun as a number does: Finnish keeps
    // the noun singular, English counts it in the plural ("many books", "few
    // men").
    if (WordClass < 3 && Last_Code_Is(U"88") && T(-1) == U" "sv && Tag_Is(TargetIndex - 2, U"  ") &&
        In_List_Lower(S(-2), U" monta muutama muutaman ")) {
        Set_Code_At(TargetIndex - 2, U"05");
        Set_Tag_At(TargetIndex - 2, U"Nu");
    }
    // "on" or "oli" after a place and before a counted noun is that noun's
    // verb: "there were two cars", "in the house are many rooms".
    if (TargetIndex > 4 && WordClass < 3 && Tag_Is(TargetIndex - 2, U"Nu") && T(-1) == U" "sv &&
        T(-3) == U" "sv && In_Short_List(S(-4), U" on oli ") && Ending_In(S(-6), 3, U" ssa ssä lla llä ") &&
        Val(T(-2)) != 1) {
        if (T(-4) == U"is"sv) T(-4) = U"are";
        if (T(-4) == U"was"sv) T(-4) = U"were";
    }
    // "paljon" before a plural counts it: "many books", not "much books".
    if (WordClass < 3 && T(-1) == U" "sv && T(-2) == U"much"sv &&
        (Plural > 0 ||
         (Ends_With(T(0), U"s") && !Ends_With(T(0), U"ss") &&
          (Ending_In(SourceWord, 2, U" ja jä ia iä ") || Ending_In(SourceWord, 3, U" ita itä ")))))
        T(-2) = U"many";
    if (Noun_After_Noun()) {
        // The word before was copied through untranslated: one name.
        if (WordClass < 3 && Gen(0) > 0 && Last_Code_Is(U"01") && Same_Lower(S(-2), T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"g1");
            return true;
        }
        if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") && Same_Lower(S(-2), T(-2))) {
            Restore_Word_Case();
            Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"pr");
            return true;
        }
    }
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && ClassCodes.empty()) {
        ClassCodes = U"05";
        return true;
    }
    if (WordClass < 3) {
        // Two capitalised words in a row are one name.
        if (WordClass < 3 && PendingWord.empty() && Last_Code_Is(U"01") && Capital_Proof(SourceWord) &&
            Capital_Proof(S(-2))) {
            Restore_Word_Case();
            T(-2) += U" " + T(0);
            Remove_Last_Code();
            TargetIndex -= 2;
            Gen(0) = Gen(2);
        }
        if (WordClass < 3 && Gen(0) > 0 && Last_Codes_Are(U"0103") && Tag_Is(TargetIndex - 4, U"pr"))
            Set_Tag_At(TargetIndex - 4, U"  ");
        if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Last_Codes_Are(U"0103") &&
            S(2) == U"ja"sv) {
            Restore_Word_Case();
            T(0) += U" and";
            Consume(2);
            return Complete(U"01");
        }
    }
    if (PrevWordClass == 5 && Last_Code_Is(U"05") && PendingWord == U"as"sv && Ends_With(T(-2), U"ly")) {
        Merge_Back(2, U"as " + T(-2) + U" " + T(0));
        return true;
    }
    if (Last_Code_Is(U"01")) {
        // A verb after a plural noun, or flagged plural: "are"/"is" and the -ing form.
        if (WordClass == 3 && PrevPlural > 0 && Last_Code_Is(U"01") && SourceWord == Headword) {
            // A translation that is already a finite verb ("are", "was",
            // "should") is complete: "are" in front would double it.
            if (In_Short_List(Has_Blank(T(0)) ? First_Word(T(0)) : T(0), kFiniteAuxiliaries))
                return Complete(U"03");
            // So is a past listed whole (kuoli: died).
            if (Is_Listed_Past(SourceWord, T(0))) return Complete(U"03");
            IngForm = 1;
            Make_Ing_Form();
            T(0) = U"are " + T(0);
            return Complete(U"03");
        }
        if (WordClass == 3 && PendingWord.empty() && Plural > 0 && Last_Code_Is(U"01")) {
            IngForm = 1;
            Make_Ing_Form();
            // A singular verb after a counted noun ("kaksi miestä tulee")
            // or a plural quantifier of a pronoun ("moni heistä asuu": many
            // of them live) agrees with the English plural.
            const bool counted =
                PrevPlural > 0 && (Tag_Is(TargetIndex - 2, U"Nu") || Ends_With(T(-2), U" of us") ||
                                   Ends_With(T(-2), U" of you") || Ends_With(T(-2), U" of them"));
            T(0) = (counted ? U"are " : U"is ") + T(0);
            return Complete(U"03");
        }
        if (WordClass < 3 && !PendingWord.empty() && Last_Code_Is(U"01") &&
            Starts_With(T(-2), PendingWord + U" ")) {
            Restore_Word_Case();
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
        if (PrevPlural > 0 && Last_Code_Is(U"01") && Starts_With(T(0), U"is "))
            Replace_Leading(T(0), U"is ", U"are ");
    }
    // A genitive after a verb phrase of several words is left to the rules
    // of a neutral slot; a verb that carries its own subject ("näin": I
    // saw, "ostimme": we bought) is one verb, and its genitive is the total
    // object that the verb rules give "the" ("Näin kissan": I saw the cat).
    if (Last_Code_Is(U"03") && WordClass < 3 && Gen(0) > 0 && Has_Blank(T(-2)) && !Subject_And_Verb(T(-2)))
        Set_Code_At(TargetIndex - 2, U"88");
    // An illative after a genitive owner: "to the city center". After a verb
    // that moves something the genitive is what is moved ("vei laukun
    // junaan": took the bag to the train).
    if (Last_Code_Is(U"01") && WordClass < 3 && PendingWord == U"to"sv && Ends_With(SourceWord, U"n") &&
        Tag_Is(TargetIndex - 2, U"g1") && !Genitive_Is_Moved_Object()) {
        Restore_Word_Case();
        Merge_Back(2, U"to the " + T(-2) + U" " + T(0));
        return true;
    }
    // "and not" before a present verb: "and does not" / "and do not".
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Last_Codes_Are(U"887801") &&
        T(-6) == U"and"sv) {
        T(-4) = (PrevPlural == 0 ? U"does not " : U"do not ") + T(0);
        TargetIndex -= 2;
        Set_Code_At(TargetIndex - 4, U"88");
        return true;
    }
    if (PrevWordClass < 3 && Last_Code_Is(U"05")) Set_Code_At(TargetIndex - 2, U"01");
    if (WordClass < 3 && Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    if (PendingWord.empty() && Last_Code_Is(U"01") && Capital_Proof(SourceWord) && Lower_Is(T(0), Headword) &&
        Capital_Proof(S(2)))
        return Complete(U"01");
    if (Last_Code_Is(U"01") && T(0) == U"under"sv && Tag_Is(TargetIndex - 2, U"g1")) WordClass = 81;
    if (PossessivePronoun == U"their"sv && Starts_With(T(0), U"his "))
        Replace_Leading(T(0), U"his ", U"their ");
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"must not"sv && PrevHeadword == U"ei saa"sv) T(-2) = U"does not get";
        if (T(-2) == U"must not"sv && PrevHeadword == U"eivät saa"sv) T(-2) = U"do not get";
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && Starts_With(T(-2), U"to be "))
        Set_Code_At(TargetIndex - 2, U"88");
    // "lisää" after a verb in the present and "and" is the verb too: "sanoo
    // ja lisää" says and adds.
    if (TargetIndex > 4 && S(0) == U"lisää"sv && T(-2) == U"and"sv && Is_Word(S(-1), U" "sv) &&
        !Has_Blank(T(-4)) && Ends_With(T(-4), U"s") && !Ends_With(T(-4), U"ss")) {
        T(0) = U"adds";
        WordClass = 3;
        return Complete(U"03");
    }
    // "lisää" before punctuation: "more".
    if (TargetIndex > 2 && T(0) == U"increase"sv && !Is_Word(S(1), U" "sv) && S(0) == U"lisää"sv &&
        Lower_Proof(T(-2))) {
        T(0) = U"more";
        WordClass = 5;
    }
    // A participle after a case preposition is an adjective.
    if (WordClass == 3 && Tense == 2 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        Tense = 3;
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    // A held-back verb stands after the noun.
    if (!DeferredVerb.empty() && WordClass < 3) {
        if (Plural > 0) Make_Plural_Form();
        T(0) += U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
        return Complete(U"88");
    }
    if (Last_Code_Is(U"01")) {
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && Headword == U"päässä"sv) {
            T(0) = U"at the end of";
            WordClass = 81;
        }
        if (Last_Code_Is(U"01") && Tag_Is(TargetIndex - 2, U"g1") && SourceWord == U"määrää"sv) {
            T(0) = U"amount of";
            WordClass = 81;
        }
        // A genitive before an adjective takes "'s".
        if (WordClass == 5 && !PendingWord.empty() && Last_Code_Is(U"01") && !Last_Codes_Are(U"0301") &&
            Tag_Is(TargetIndex - 2, U"g1")) {
            WordClass = 1;
            T(-2) += PrevPlural == 0 ? U"'s" : U"'";
        }
        if (Last_Codes_Are(U"010301")) {
            Remove_Leading(T(-2), U"a ");
            if (Fired(Apply_Verb_Group_Rules)) return true;
        }
    }
    if (WordClass == 1 && In_Kept_List(T(0), NumberWords)) WordClass = 5;
    if (T(0) == U"and not"sv) {
        T(0) = U"and";
        Split_Off(U"not");
        return Complete(U"8878");
    }
    return false;
}

}  // namespace quorva
