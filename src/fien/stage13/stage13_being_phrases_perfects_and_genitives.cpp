// The third stretch of stage 13: "being" phrases put into English order, the
// perfect after a form of "to be" with the negation behind the auxiliary,
// "per cent", names, untranslated "-ksi" words, a sentence that opens with a
// preposition phrase, coordinated genitives, infinitives and do-questions.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Finnish surnames that the dictionary would translate as common words
// ("male", "bite"). None is known to need it yet, so both rules stay idle.
constexpr TextView kSurnameForMale = U"";
constexpr TextView kSurnameForBite = U"";

bool Is_Number_Word_Or_Value(TextView word) {
    return Number_Of(word) > 0 || In_Number_Words(word);
}

// a participle after "am", "is" or "are" makes a perfect; a negation met
// earlier in the sentence goes behind the auxiliary and its slot is emptied.
bool Perfect_After_Be() {
    Make_Past_Form();
    const long p = First_Code(U"78");
    if (T(-2) == U"am"sv) T(-2) = U"have";
    if (T(-2) == U"is"sv) T(-2) = U"has";
    if (T(-2) == U"are"sv) T(-2) = U"have";
    if (p > 0) {
        T(-2) += U" not";
        Set_Code_At(p, U"88");
        TargetWords[p].clear();
    }
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    return true;
}

// a sentence that opens with a preposition phrase, a number or
// adjective and a noun: the noun phrase moves to the front.
bool Opening_Phrase_Moves_Behind() {
    if (Is_Number_Word_Or_Value(T(-2))) {
        Plural = 1;
        Make_Plural_Form();
        Plural = 0;
    }
    if (S(1) != U" "sv && TagAt(1) == U"pr"sv) {
        T(-4) = T(-2) + T(-1) + T(0) + U" " + T(-4);
        TargetIndex = 1;
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, U"    ");
        return true;
    }
    return false;
}

// in a question led by "do" the subject takes its article and the
// held-back verb follows it.
bool Subject_Of_Do_Question() {
    if (Lower_Is(T(-2), U"do"sv)) T(-2) = U"does";
    Restore_Word_Case();
    Text article = In_Short_List_Lower(T(-2), U" do does did ") ? U"the " : U"";
    if (Capital_Proof(T(0))) article.clear();
    T(0) = article + T(0) + U" " + DeferredVerb;
    DeferredVerb.clear();
    Append_Code(U"88");
    PendingPhrase.clear();
    return true;
}

}  // namespace

bool Stage13_Group_C() {
    // a verb or other word after a "being" phrase.
    if (WordClass > 2 && CodesEnd(U"018801")) {
        Apply_Being_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    // a noun or name in a "being" phrase.
    for (TextView codes : {TextView(U"018805"), TextView(U"018801"), TextView(U"0188")}) {
        if (!(PendingWord.empty() && WordClass < 3 && CodesEnd(codes))) continue;
        Apply_Being_Rules(RuleFired);
        if (RuleFired > 0) {
            RuleFired = 0;
            return true;
        }
    }

    // a noun joins the noun phrase that already carries its pending word.
    if (!PendingWord.empty() && WordClass < 3 && CodesEnd(U"01") && Starts_With(T(-2), PendingWord + U" ")) {
        Restore_Word_Case();
        Join_With_Previous();
        return true;
    }

    if (WordClass == 3 && Tense == 2 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"95"))
        return Perfect_After_Be();

    // a plural first word closed by a mark.
    if (WordClass < 3 && TargetIndex == 1 && Plural > 0 && PendingWord.empty() && S(1) != U" "sv) {
        Restore_Word_Case();
        return Complete(U"01");
    }

    if (TargetIndex > 2 && T(0) == U"male"sv && !kSurnameForMale.empty() && Starts_With(S(0), U"U"))
        T(0) = Text(kSurnameForMale);
    if (PendingWord == U"he has"sv && PossessivePronoun == U"their"sv) PendingWord = U"they have";
    if (WordClass == 3 && PrevPlural > 0 && In_Short_List(Right(S(0), 3), U" vat vät "))
        PossessivePronoun = U"their";
    if (S(1) == U"- "sv && Holds(T(0), U"-")) S(1) = U" ";

    // the pending preposition goes in front of the number.
    if (SourceIndex > 2 && !PendingWord.empty() && T(0) == U"per cent"sv && Number_Of(T(-2)) > 0) {
        const Text phrase = PendingWord + U" " + T(-2) + U" per cent";
        Set_Code(0, U"01");
        Merge_Back(2, phrase);
        return true;
    }

    // a form of "be" opening a sentence is not capitalised.
    if (TargetIndex == 3) {
        for (TextView be : {TextView(U"Is "), TextView(U"Am "), TextView(U"Are ")})
            if (Starts_With(TargetWords[1], be)) Replace_In_Place(TargetWords[1], be, LCase(be));
    }

    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) == U" "sv && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();

    if (WordClass == 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }

    // an untranslated "-ksi" word after "for" or "and".
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && PrevPendingWord == U"for"sv &&
        Ends_With(T(0), U"ksi") && T(0) == S(0)) {
        Merge_Back(2, T(-2) + T(-1) + Left(T(0), Len(T(0)) - 3));
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"0188") && T(-2) == U"and"sv && Ends_With(S(0), U"ksi") && T(0) == S(0) &&
        Ends_With(S(-4), U"ksi")) {
        Merge_Back(4, T(-4) + U" and " + Left(T(0), Len(T(0)) - 3));
        Remove_Last_Code();
        return true;
    }

    if (Codes_Is(U"0105") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Opening_Phrase_Moves_Behind())
        return true;

    if (T(0) == U"second"sv && S(0) == U"toisen"sv) {
        WordClass = 5;
        Gen(0) = 1;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return true;
    }

    // a genitive coordinated with "and" or "or" joins its adjective.
    if (Gen(0) > 0 && CodesEnd(U"018805") && Tagged(-6, U"g1") && In_Short_List(T(-4), U" and or ")) {
        Join_With_Previous();
        Gen(0) = 1;
        Gen(2) = 0;
        Remove_Last_Code();
    }

    if (TargetIndex > 2 && WordClass == 3 && T(0) == U"ring"sv && !Starts_With(S(0), U"ren") &&
        Capital_Proof(S(-2)))
        T(0) = U"play";

    // a genitive before or after a coordination.
    if (Gen(0) > 0 && In_Short_List(S(2), U" ja tai ")) {
        Gen(0) = 1;
        WordClass = 1;
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (PrevWordClass == 3 && WordClass < 3 && Gen(0) == 1 && !In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        return Complete(U"01");
    }

    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && PrevPendingWord == PendingWord) {
        Join_With_Previous();
        return true;
    }

    // a verb in its base form after a neutral slot is an infinitive.
    if (CodesEnd(U"88") && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        DeferredVerb.empty() && PendingPhrase.empty() && T(-1) == U" "sv && Tense == 0 &&
        PendingWord.empty()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }

    // a possessive before an adjective and its noun.
    if (WordClass < 3 && CodesEnd(U"05") && Tagged(-2, U"g1") &&
        In_Short_List(PendingWord, U" my your our their his her its ")) {
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"ns");
        if (Plural > 0) Restore_Word_Case();
        return true;
    }

    if (WordClass < 3 && !DeferredVerb.empty() && Lower_Is(S(0), Headword)) return Subject_Of_Do_Question();

    if (T(0) == U"bite"sv && !kSurnameForBite.empty() && Starts_With(S(0), U"P")) {
        T(0) = Text(kSurnameForBite);
        PendingWord.clear();
        WordClass = 2;
        if (Ends_With(S(0), U"n")) Gen(0) = 1;
    }

    // a number after an auxiliary.
    if (CodesEnd(U"95") && PendingWord.empty() && Gen(0) == 0 && Is_Number_Word_Or_Value(T(0))) {
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }

    if (Tense == 0 && Codes_Is(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }

    if (T(0) == U"a person"sv) T(0) = U"person";

    // two genitives coordinated by "and" or "or" become one phrase.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188")) {
        if (Tagged(-4, U"ns") && In_Short_List(T(-2), U" and or ")) {
            Restore_Word_Case();
            Plural = 0;
            Set_Tag(-4, U"g1");
        }
        if (Tagged(-4, U"g1") && In_Short_List(T(-2), U" and or ")) {
            Restore_Word_Case();
            Plural = 0;
            Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
            Drop_Code_Chars(4);
        }
    }

    if (T(0) == U"no"sv) return Complete(U"78");
    return false;
}

}  // namespace quorva
