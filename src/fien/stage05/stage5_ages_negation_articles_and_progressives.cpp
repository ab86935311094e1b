// Stage 5: numbers, dates and ages ("beginning of", "year-old" joined to
// its quantity word), negation of verbs and auxiliaries, "a" or "an" after
// "has", "the" before a noun after a verb, progressive forms, joins of
// phrases that share a first word, and a few word senses.
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// An age or a number joins the quantity word before it: "over 5
// year-olds". The joined slot takes the mark of the word joined into it.
void Join_To_Quantity_Word() {
    Join_Back(T(-2) + U" " + T(0));
    Remove_Last_Code();
    Gen(0) = Gen(2);
}

bool Numbers_Dates_And_Class_Fixes(Stage5_Locals& v) {
    if (PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"g1") && Ends_With(S(2), U"n") &&
        Number_Of(T(0)) > 0) {
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (S(2) == U"alun"sv && Gen(0) > 0 && In_Date_Words(T(0))) {
        T(0) = U"beginning of " + T(0);
        Consume(2);
        Gen(0) = 0;
        WordClass = 8;
    }
    if (T(0) == U"leave"sv && S(4) == U"välistä"sv && SourceToken == U"jättää"sv) {
        T(0) = U"skip";
        S(4).clear();
    }
    if (PendingWord.empty() && Gen(0) == 0 && Number_Of(T(0)) > 0) {
        WordClass = 5;
        return Complete_Tagged(U"05", U"Nu");
    }
    // Of two auxiliaries the earlier one becomes neutral, unless it is the
    // first word or the word just before this one.
    const long first_auxiliary = First_Code(U"95");
    if (first_auxiliary > 2 && first_auxiliary != TargetIndex - 2 &&
        Find_Code(U"95", first_auxiliary + 2) > 0)
        Set_Code_At(first_auxiliary, U"88");
    if (T(0) == U"has died"sv && v.NegationPos == 0) return Complete_Tagged(U"03", U"pp");
    if (WordClass == 9 && PendingWord.empty() && Ends_In_Digit(T(0))) WordClass = 5;
    if (TargetIndex == 3) LCase_Char(TargetWords[1], 1);
    if (WordClass < 3 && Gen(0) > 0 && S(2) == U"ja"sv) {
        Restore_Word_Case();
        T(0) += U" and";
        Consume(2);
        return Complete_Tagged(U"01", U"g1");
    }
    if (TargetIndex == 1 && WordClass == 5 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        T(0) = PendingWord + U" " + T(0);
        return Complete_Tagged(U"05", U"pr");
    }
    if (TargetIndex == 1 && T(0) == U"to have died"sv) {
        T(0) = U"dead";
        WordClass = 5;
        Gen(0) = 1;
    }
    return false;
}

// A negated verb with no pending word: the Finnish negative verb leaves its
// slot and the negation goes onto the auxiliary before the verb, or in
// "does not", "do not", "did not" or "has not" after the previous word.
bool Negated_Verb(Stage5_Locals& v) {
    Clear_Negation_Slot(v.NegationPos);
    const bool after_auxiliary =
        In_Short_List(T(-2), U" is are am was were has have had could would should ");
    if (after_auxiliary) {
        T(-2) += U" not";
        RuleFired = 1;
    }
    if (SourceToken == U"toimi"sv) Tense = 0;
    if (!after_auxiliary) {
        if (Tense == 0 && PrevPlural == 0) T(-2) += U" does not";
        if (Tense == 0 && PrevPlural > 0) T(-2) += U" do not";
        if (Tense == 1) {
            T(-2) += U" did not";
            Tense = 0;
        }
        if (Tense > 1) T(-2) += U" has not";
    }
    if (Tense > 1 && Starts_With(T(0), U"be ")) {
        T(0) = Replace_Word(T(0), U"be ", U"been ");
        Tense = 0;
    }
    if (Tense > 0) Make_Past_Form();
    return Complete(U"03");
}

bool Ages_Articles_Progressive_And_Negation(Stage5_Locals& v) {
    if (TargetIndex > 2 && Holds(T(0), U"year-old") && Is_Quantity_Word(T(-2))) Join_To_Quantity_Word();
    if (CodesEnd(U"05") && Ends_In_Digit(S(0)) && Is_Quantity_Word(T(-2))) Join_To_Quantity_Word();
    if (TargetIndex > 2 && WordClass == 1 && Gen(0) == 0 && Headword == SourceToken) {
        v.ChosenArticle = Occurs(Left(T(0), 1), U"aeiou") ? Text(U"an") : Text(U"a");
        if (Ends_With(T(-2), U" has") || Ends_With(T(-2), U" have")) {
            T(0) = v.ChosenArticle + U" " + T(0);
            return Complete(U"01");
        }
    }
    if (Tense == 0 && PrevWordClass < 3 && WordClass == 3 && PrevPendingWord.empty() && v.NegationPos == 0 &&
        Ending_In(SourceToken, 2, U" oi öi ")) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = U"is " + T(0);
        return Complete(U"03");
    }
    if (v.NegationPos > 0 && Starts_With(T(0), U"would ")) {
        T(0) = Replace_Word(T(0), U"would ", U"would not ");
        Clear_Negation_Slot(v.NegationPos);
        return Complete(U"88");
    }
    if (Negated_Participle_Adjective()) return true;
    if (WordClass == 3 && PendingWord.empty() && v.NegationPos > First_Code(U"95")) return Negated_Verb(v);
    if (TargetIndex > 2 && Holds(T(0), U"year-olds") && Is_Quantity_Word(T(-2))) Join_To_Quantity_Word();
    return false;
}

bool Shared_First_Words_Between_And_Participles(Stage5_Locals& v) {
    // The first blank is read only by the next rule, which asks for a phrase word.
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    v.NegationPos = First_Code(U"78");
    // Two phrases led by the same preposition become one.
    if (WordClass == 9 && CodesEnd(U"01") && Tagged(-2, U"pr") && v.BlankPos > 0 &&
        Left(T(0), v.BlankPos) == Left(T(-2), v.BlankPos)) {
        if (To_Be_Rules_Completed()) return true;
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    // A noun after "between ...": "the houses between the rivers".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Starts_With(T(-2), U"between ")) {
        Restore_Word_Case();
        Join_Back(T(0) + U" " + T(-2));
        Set_Tag(0, U" ");
        return true;
    }
    if (CodesEnd(U"01") && In_Short_List(T(0), U" difference separation ") && Capital_Proof(S(-2)))
        T(0) = U"resignation";
    if (CodesEnd(U"01") && T(0) == U"between"sv && In_Short_List(S(0), U" väliä välistä ") &&
        Holds(T(-2), U" and ")) {
        Join_Back(U"between " + T(-2));
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && SourceToken == Headword && Ends_With(T(-2), U" be")) {
        Tense = 2;
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    if (v.NegationPos == 0 && TargetIndex > 2 && WordClass == 3 && SourceToken == Headword &&
        !Listed_Finite_Form() && Lower_Is(T(-2), U"this"sv)) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = U"is " + T(0);
        return Complete_Tagged(U"03", U"pp");
    }
    if (v.NegationPos > 0 && WordClass == 3 && Fired(Make_Negative_Form)) return true;
    return false;
}

// A present verb form with a long final vowel that is not the dictionary
// form is progressive: "is singing", "are now singing" before "nyt". A verb
// said with "be" (syntyä: be born, loukkaantua: be injured) is the present
// of "be" and its participle: "Lapsi syntyy keväällä" The child is born in
// the spring, not "is being born".
bool Long_Vowel_Progressive(Stage5_Locals& v) {
    v.StageText = PluralSubjectMark > 0 ? Text(U"are ") : Text(U"is ");
    if (S(2) == U"nyt"sv) {
        v.StageText += U"now ";
        Consume(2);
    }
    if (Starts_With(T(0), U"be ")) {
        T(0) = v.StageText + Mid(T(0), 4);
        return Complete(U"03");
    }
    IngForm = 1;
    Make_Ing_Form();
    T(0) = v.StageText + T(0);
    return Complete(U"03");
}

bool Genitives_Articles_And_To_Be_Joins(Stage5_Locals& v) {
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Lower_Proof(S(0)) &&
        Capital_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) > 0 && Plural == 0 && CodesEnd(U"0388") && Starts_With(T(-2), U"to be ") &&
        Ends_With(T(-2), U"ing")) {
        Choose_Article(TargetIndex, v.ChosenArticle);
        T(0) = v.ChosenArticle + U" " + T(0);
        return Complete(U"88");
    }
    if (CodesEnd(U"29") && In_Number_Words(T(0)) && PendingWord.empty() && Gen(0) == 0 && T(-2) == U"it"sv) {
        T(-2) = U"the";
        Set_Code(-2, U"88");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tagged(-2, U"g1") && SourceToken == U"tahtoa"sv) {
        T(0) = U"wish";
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && !CodesEnd(U"01") &&
        Starts_With(T(-2), PendingWord + U" ")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"03") && !CodesEnd(U"0103") &&
        !Tagged(-2, U"pp")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"03") && !CodesEnd(U"0103") && Tagged(-2, U"pp"))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Lower_Proof(S(0)) &&
        In_Short_List(T(-2), U" that but if "))
        T(-2) += U" the";
    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        for (TextView lead : {U"to be a "sv, U"to be an "sv, U"to be the "sv, U"to be "sv})
            T(0) = Replace_Word(T(0), lead, U"");
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Lower_Is(T(-2), U"such"sv) &&
        Lower_Is(S(-2), U"näin"sv))
        T(-2) = U"i saw";
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"0305")) Set_Code(-4, U"88");
    if (TargetIndex > 1 && WordClass == 3 && Tense == 0 && PendingWord.empty() && !CodesEnd(U"0301") &&
        Ending_In(SourceToken, 2, U" aa ee ii oo uu ää öö yy ") && SourceToken != Headword &&
        First_Code(U"78") == 0)
        return Long_Vowel_Progressive(v);
    return false;
}

}  // namespace

bool Stage5_Ages_Negation_Articles_And_Progressives(Stage5_Locals& v) {
    return Numbers_Dates_And_Class_Fixes(v) || Ages_Articles_Progressive_And_Negation(v) ||
           Shared_First_Words_Between_And_Participles(v) || Genitives_Articles_And_To_Be_Joins(v);
}

}  // namespace quorva
