// Stage 5: ablative pronouns, "his" and "her" after "hänen", "can" after
// "saa", quantity words before numbers, dates with their day, genitive
// chains, -minen phrases with "for", titles and names, clock hours after
// "kello", "is worth" for "kannattaa", and plain infinitives.
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The two texts are equal once lower-cased, compared letter by letter
// without making the lower-case copies.
bool Same_Ignoring_Case(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LCase_Char(a[i]) != LCase_Char(b[i])) return false;
    return true;
}

// A -minen noun in a case that reads "for" joins the genitive before it:
// "for building the house".
bool Minen_Phrase_Joins_Genitive(TextView pending, long ending_length, TextView endings) {
    if (WordClass < 3 && PendingWord == pending && Ends_With(Headword, U"minen"sv) && CodesEnd(U"01") &&
        Tagged(-2, U"g1") && Ending_In_List(SourceToken, ending_length, endings)) {
        Join_Back(U"for " + T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    return false;
}

bool Pronouns_Prepositions_And_Can(Stage5_Locals& v) {
    if (In_Short_List(Headword, U" minulta sinulta meiltä heiltä häneltä "))
        return Complete_Tagged(U"01", U"pr");
    if (TargetIndex > 2 && S(-2) == U"hänen"sv && Holds(T(0), U" his ")) return Complete(U"88");
    if (TargetIndex > 2 && S(-2) == U"hänen"sv && Holds(T(0), U" her ")) return Complete(U"88");
    if (WordClass == 5 && S(1) == U"- "sv) WordClass = 1;
    if (CodesEnd(U"01") && Starts_With(T(0), U"to have ") && PrevPendingWord == U"to"sv) {
        T(0) = Replace_Word(T(0), U"to have ", U"");
        WordClass = 5;
        Gen(0) = 1;
    }
    if (TargetIndex > 2 && PendingWord == U"from"sv && Ends_With(T(-2), U" part")) {
        Restore_Word_Case();
        T(0) = U"of the " + T(0);
        return Complete(U"01");
    }
    if (TargetIndex > 2 && PendingWord == U"from"sv && Starts_With(T(-2), U"of ") &&
        PrevPendingWord == U"from"sv)
        PendingWord = U"of";
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && v.NegationPos == 0 &&
        PrevHeadword == U"saa"sv) {
        T(-2) = U"can";
        return Complete(U"03");
    }
    return false;
}

bool Numbers_Quantities_And_Dates(Stage5_Locals& v) {
    // "noin 5": the number joins the quantity word, which keeps its "05".
    if (CodesEnd(U"05") && Ends_In_Digit(S(0)) && Is_Quantity_Word(T(-2))) {
        Join_Back(T(-2) + U" " + T(0));
        Set_Tag(0, U"Nu");
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"05") && T(-1) == U", "sv) Set_Code(-2, U"88");
    if (Starts_With_Digit(S(2)) && Is_Quantity_Word(T(0))) return Complete(U"05");
    if (WordClass == 3 && PendingWord == U"would"sv && v.NegationPos > 0) {
        PendingWord = U"would not";
        Clear_Negation_Slot(v.NegationPos);
    }
    if (WordClass == 3 && Tense > 1 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88") &&
        InList(T(-2), U"*on monday*on tuesday*on wednesday*on thursday*on friday*on saturday*on sunday*",
               U'*'))
        Set_Code(-2, U"01");
    // Two nouns joined by "and" become one slot.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Tagged(-4, U"  ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
        Plural = 0;
    }
    // A month takes its day: "May 5". An empty slot is no day, so a month
    // that ends the sentence keeps its full stop.
    if (Ends_In_Digit(S(2)) && In_Date_Words(T(0))) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    return false;
}

bool Genitive_Chains_And_Minen_Phrases() {
    if (PrevTense == 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    if (CodesEnd(U"01") && PendingWord == U"for"sv && Ends_With(SourceToken, U"miseksi"sv) &&
        In_Short_List(PrevPendingWord, kPossessives)) {
        Join_Back(U"for " + T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (Minen_Phrase_Joins_Genitive(U"from"sv, 5, U" sesta sestä "sv)) return true;
    if (Minen_Phrase_Joins_Genitive(U"for"sv, 6, U" miseen misiin "sv)) return true;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu") && Ends_With(S(-2), U"nen"sv)) {
        Set_Tag(-2, U"g1");
        Plural = 1;
    }
    if (WordClass == 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && SourceToken == U"toimia"sv) {
        T(0) = U"activity";
        WordClass = 1;
        Plural = 1;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Join_Back(T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && In_Title_Words(LowerCaseWord(T(0)))) Join_Title_And_Name();
    if (WordClass < 3 && Plural > 0 && CodesEnd(U"01") && T(-2) == U"others"sv) T(-2) = U"other";
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"95")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        Set_Code(-2, U"88");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        S(-1) != U" "sv)
        Set_Code(-2, U"88");
    // A second verb joins a progressive before "and": "is singing and dancing".
    if (CodesEnd(U"0388") && WordClass == 3 && SourceToken == Headword && !Listed_Finite_Form() &&
        T(-2) == U"and"sv && Starts_With(T(-4), U"is ") && Ends_With(T(-4), U"ing")) {
        IngForm = 1;
        Make_Ing_Form();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(4);
        return Complete(U"88");
    }
    return false;
}

bool Prepositions_Names_And_Kello(Stage5_Locals& v) {
    v.NegationPos = First_Code(U"78");
    if (WordClass < 3 && Has_Blank(T(0)) && InList(First_Word(T(0)), CasePrepositions)) WordClass = 9;
    if (WordClass == 9 && !PendingWord.empty()) WordClass = 1;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Ends_With(Headword, U"minen"sv) &&
        Ends_With(T(0), U"ing"sv)) {
        v.StageText = PendingWord == U"for"sv ? Text(U" ") : Text(U" the ");
        if (Tagged(-2, U"g1")) {
            Join_Back(PendingWord + v.StageText + T(0) + U" " + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Lower_Is(T(0), U"in finland"sv)) Set_Tag(-2, U"  ");
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"being"sv) Set_Code(-2, U"88");
    if (Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && In_Short_List(S(-2), U" ja tai vai ")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) && Lower_Proof(S(-2))) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    if (CodesEnd(U"05") && T(0) == U"situation"sv && S(0) == U"asemaa"sv && Tagged(-2, U"Nu")) {
        T(-2) += U" stations";
        Plural = 1;
        TargetIndex -= 2;
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    // "kello kaksi": the hour takes the place of "kello", with "at" unless
    // a postposition follows ("kello kahden jälkeen").
    if (SourceIndex > 2 && S(-2) == U"kello"sv && S(1) == U" "sv && In_Number_Words(T(0))) {
        if (InList(S(2), Postpositions)) {
            Join_Back(T(0));
            Set_Tag(0, U"g1");
            Set_Code(0, U"01");
            return true;
        }
        Join_Back(U"at " + T(0));
        return true;
    }
    v.InfinitiveFlag = 0;
    if (S(1) != U" "sv && Ends_With(T(0), U" for"sv)) T(0) = Replace_Word(T(0), U" for", U"");
    if (Gen(-2) == 0 && CodesEnd(U"01") && T(0) == U"in the middle of"sv) return Complete(U"88");
    return false;
}

// A clock hour after "kello" or "klo": "at 07:00", or "up to 07:00" before "asti".
bool Clock_Hour(Stage5_Locals& v) {
    if (!(Len(T(0)) < 3 && Number_Of(T(0)) > 0 && SourceIndex > 2 && TargetIndex > 2 &&
          In_Short_List(S(-2), U" kello klo ")))
        return false;
    v.StageText = U"at";
    if (Len(T(0)) == 2) T(0) += U":00";
    if (Len(T(0)) == 1) T(0) = U"0" + T(0) + U":00";
    if (T(-2) == U"at"sv) T(-2).clear();
    if (S(2) == U"asti"sv) {
        v.StageText = U"up to";
        Consume(2);
    }
    T(0) = v.StageText + U" " + T(0);
    return Complete(U"88");
}

bool Names_Worth_Clock_And_Infinitives(Stage5_Locals& v) {
    // A title or name before a capitalised word. The title routine never
    // completes a word, so the stage goes on whatever the flag holds.
    // The cheap tests come first: most words are not followed by a blank
    // slot and a capitalised word.
    if (S(1) == U" "sv && WordClass < 3 && Capital_Proof(S(2)) && Same_Ignoring_Case(SourceToken, T(0)))
        Join_Title_And_Name();
    if (S(1) == U" "sv && WordClass < 3 && Capital_Proof(S(2)) && Same_Ignoring_Case(SourceToken, Headword))
        Join_Title_And_Name();
    if (CodesEnd(U"88") && WordClass == 3 && Plural == 0 && Tense == 0 &&
        Same_Ignoring_Case(SourceToken, Headword) && Holds(T(-2), U" of the "))
        Set_Code(-2, U"01");
    // "kannattaa tehdä": "is worth doing".
    if (WordClass == 3 && TargetIndex > 2 && Tense == 0 && PendingWord.empty() &&
        Lower_Is(S(-2), U"kannattaa"sv)) {
        v.StageText = U" to";
        if (SourceToken == Headword) {
            IngForm = 1;
            Make_Ing_Form();
            v.StageText.clear();
        }
        Join_Back(U"is worth" + v.StageText + U" " + T(0));
        return true;
    }
    if (Clock_Hour(v)) return true;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && IngForm == 0 &&
        S(0) == Headword && v.NegationPos == 0)
        v.InfinitiveFlag = 1;
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && IngForm == 0 &&
        Has_Blank(T(0)) && v.NegationPos == 0)
        v.InfinitiveFlag = 1;
    if (v.InfinitiveFlag == 0) return false;
    if (InList(T(-2), U"*is holding*hold*holds*to hold*", U'*')) {
        T(-2) = U"should";
        return Complete(U"03");
    }
    if (TargetIndex > 2 && PrevWordClass == 3 && PrevTense == 1 && T(-1) == U" "sv) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (In_Short_List(T(-2), U" is are was were ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (T(-2) == U"cannot"sv) return Complete(U"03");
    if (T(-2) == U"does not consider"sv) {
        T(-2) = U"should not";
        return Complete(U"03");
    }
    return false;
}

}  // namespace

bool Stage5_Genitive_Chains_Minen_Phrases_And_Clock_Times(Stage5_Locals& v) {
    return Pronouns_Prepositions_And_Can(v) || Numbers_Quantities_And_Dates(v) ||
           Genitive_Chains_And_Minen_Phrases() || Prepositions_Names_And_Kello(v) ||
           Names_Worth_Clock_And_Infinitives(v);
}

}  // namespace quorva
