// Possession and "as" phrases: where the leading preposition of T[0] goes, and
// "on", "oli", "ei ole" after a "with" phrase as "has", "had", "has not".
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/to_be_and_have_vocabulary.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The owner's verb for the Finnish word after a "with" phrase.
Text Have_Word(const Text& next) {
    if (next == U"on"sv) return U"has";
    if (next == U"oli"sv) return U"had";
    if (next == U"ei ole"sv) return U"has not";
    return U"";
}

// PendingWord := the first word of T[0] (kept when T[0] has no blank).
long Take_First_Word() {
    long blank = First_Blank(T(0));
    if (blank > 0) PendingWord = Left(T(0), blank - 1);
    return blank;
}

// The phrase keeps its preposition and is complete with the code "01".
void Complete_As_Phrase(long& handled) {
    Append_Code(U"01");
    Set_Tag_At(TargetIndex, U"pr");
    handled = 1;
}

}  // namespace

void Apply_Have_And_As_Rules(long& handled) {
    handled = 0;
    const long prev = TargetIndex - 2;

    LCase_Char(T(0), 1);
    // A pronoun in a case after a noun ("antoi kirjan hänelle": gave the
    // book to him) is its own phrase: no possessed noun of a genitive before
    // it ("to the book him"), nor a noun to take an article.
    if (CodesEnd(U"01") && Tag_Is(prev, U"g1")) {
        const long blank = First_Blank(T(0));
        if (blank > 0 && InList(Mid(T(0), blank + 1), U" me you him her us them whom ")) return;
    }
    if (In_Short_List_Lower(T(-2),
                            U" under below over almost different whole all last next still yet much many ")) {
        Set_Code_At(prev, U"05");
        Set_Tag_At(prev, U"g1");
    }
    // "as a rule": "as" waits in PendingWord.
    if (Starts_With(T(0), U"as ")) {
        for (TextView lead : {U"as a ", U"as an ", U"as the ", U"as "})
            Remove_Leading(T(0), lead);
        PendingWord = U"as";
        return;
    }
    // After a number-like word: a clock time gets a dot, a number becomes a noun.
    if (CodesEnd(U"05")) {
        if (Contains(T(-2), U":")) Replace_In_Place(T(-2), U":", U".");
        if (Tag_Is(prev, U"  ") && Ends_In_Digit(T(-2))) Set_Tag_At(prev, U"g1");
        if (Tag_Is(prev, U"g1")) Set_Code_At(prev, U"01");
    }
    // A capitalised word after a marked lower-case modifier: the modifier is neutral.
    if (CodesEnd(U"01") && Capital_Proof(SourceWord) && Tag_Is(prev, U"g1") && Lower_Proof(T(-2))) {
        Set_Code_At(prev, U"88");
        Set_Tag_At(prev, U"  ");
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
    }
    if (CodesEnd(U"01") && Tag_Is(prev, U"  ")) return Complete_As_Phrase(handled);
    if (CodesEnd(U"01") && T(-1) == U", "sv && Tag_Is(prev, U"g1")) {
        Set_Code_At(prev, U"88");
        Set_Tag_At(prev, U"  ");
    }
    if (CodesEnd(U"0301") && Capital_Proof(SourceWord) && Tag_Is(prev, U"g1") && Lower_Proof(S(-2)))
        Set_Code_At(prev, U"88");
    if (TargetIndex == 1) return Complete_As_Phrase(handled);
    if (WordClass == 9 && PrevPendingWord == U"as"sv && !Starts_With(T(0), U"an "))
        return Complete_As_Phrase(handled);
    // "to be a teacher": "to be" waits in PendingWord.
    if (Starts_With(T(0), U"to be ")) {
        for (TextView lead : {U"to be a ", U"to be an ", U"to be the ", U"to be "})
            Remove_Leading(T(0), lead);
        PendingWord = U"to be";
        return;
    }
    if (Starts_With(T(0), U"by ") && Ending_In(S(0), 5, U" malla mällä ")) return;
    if (Starts_With(T(0), U"to have ")) return;

    long blank = Take_First_Word();
    if (CodesEnd(U"88") && Tag_Is(prev, U"xx") && Left(T(-2), blank - 1) == PendingWord) {
        Set_Code_At(prev, U"01");
        Set_Tag_At(prev, U"pr");
    }
    // "with" at the start of the sentence and "on": the owner "has".
    if (SourceIndex == 1 && Lower_Is(PendingWord, U"with"sv)) {
        Cut_First_Word(blank);
        Strip_Article(TargetIndex);
        const Text have = Have_Word(S(2));
        if (!have.empty()) {
            Consume(2);
            PendingWord.clear();
            T(0) += U" " + have;
            ClassCodes = U"88";
            Set_Tag_At(TargetIndex, U"  ");
            handled = 1;
            return;
        }
    }
    if (TargetIndex > 2 && In_Short_List(T(-2), U" over under almost ")) Set_Tag_At(prev, U"g1");
    // The same preposition as the previous word: both in one slot.
    if (CodesEnd(U"01") && PendingWord == PrevPendingWord) {
        Cut_First_Word(blank);
        Strip_Article(TargetIndex);
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"pr");
        handled = 1;
        return;
    }
    blank = Take_First_Word();
    // After a verb the phrase is complete.
    if (CodesEnd(U"03")) {
        WordClass = 1;
        Set_Tag_At(TargetIndex, U"pr");
        Append_Code(U"01");
        handled = 1;
        return;
    }
    // A modifier in the same case as the previous word joins it.
    if (WordClass == 9 && !PrevPendingWord.empty() && CodesEnd(U"05") && Tag_Is(prev, U"pr") &&
        Starts_With(T(0), PrevPendingWord + U" ")) {
        PendingWord = PrevPendingWord;
        Cut_First_Word(First_Blank(T(0)));
        blank = First_Blank(T(0));
        const Text first = Left(T(0), blank - 1);
        if (blank > 0 && In_Short_List(first, kPossessives)) {
            PendingWord += U" " + (In_Short_List(first, U" their his her its ") ? PossessivePronoun : first);
            Cut_First_Word(blank);
            Replace_In_Place(T(-2), PrevPendingWord + U" ", PendingWord + U" ");
        }
        Strip_Article(TargetIndex);
        Restore_Word_Case();
        if (NumberWordPos + 2 == TargetIndex) {
            WordClass = 1;
            Plural = 1;
            NumberWordPos = 0;
        }
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        handled = 1;
        return;
    }
    blank = Take_First_Word();
    // After a number the phrase joins it.
    if (CodesEnd(U"05") && Tag_Is(prev, U"Nu")) {
        Cut_First_Word(blank);
        Strip_Article(TargetIndex);
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
        Set_Code_At(TargetIndex, U"01");
        Set_Tag_At(TargetIndex, U"pr");
        handled = 1;
        return;
    }
    // After a neutral slot the "to be" rules take the phrase.
    blank = First_Blank(T(0));
    if (!PendingWord.empty() && (CodesEnd(U"88") || CodesEnd(U"09")) && !Ending_In(S(0), 3, U" lla llä ")) {
        if (Left(T(0), blank) == PendingWord + U" ") {
            Apply_To_Be_Rules();
            handled = RuleFired;
        }
        return;
    }
    blank = First_Blank(T(0));
    const bool case_phrase = Occurs(U" " + Left(T(0), blank), CasePrepositions) ||
                             (Starts_With(T(0), U"with ") && Ending_In(S(0), 3, U" lla llä "));
    if (case_phrase) {
        if (TargetIndex > 2) {
            if (T(-2) == U"is considered"sv) T(-2) = U"is being held";
            if (T(-2) == U"are considered"sv) T(-2) = U"are being held";
        }
        if (blank > 0) PendingWord = Left(T(0), blank - 1);
        Cut_First_Word(blank);
        // The phrase's own article waits for the places that put the
        // preposition back in front of the word.
        Text article;
        for (TextView a : {U"a "sv, U"an "sv, U"the "sv})
            if (Starts_With(T(0), a)) article = Text(a);
        Remove_Leading(T(0), U"a ");
        Remove_Leading(T(0), U"an ");
        Remove_Leading(T(0), U"the ");
        // "with" and "on": the owner "has".
        if (PendingWord == U"with"sv) {
            const Text have = Have_Word(S(2));
            if (!have.empty()) {
                Consume(2);
                PendingWord.clear();
                T(0) += U" " + have;
                // The word takes its own code; the trail does not reach its slot yet.
                Append_Code(U"88");
                Set_Tag_At(TargetIndex, U"  ");
                handled = 1;
                return;
            }
        }
        // After a possessive or a degree word the phrase joins the previous slot.
        if (TargetIndex > 2 &&
            (CodesEnd(U"98") || In_Short_List(T(-2), U" over under nearly too almost every "))) {
            Restore_Word_Case();
            Merge_Back(2, PendingWord + U" " + T(-2) + T(-1) + T(0));
            Set_Code_At(TargetIndex, U"01");
            Set_Tag_At(TargetIndex, U"pr");
            handled = 1;
            return;
        }
        // Ordinals: "which" and an ordinal make "every".
        if (TargetIndex > 2 &&
            In_Short_List(T(0),
                          U" first second third fourth fifth sixth seventh eigth eighth ninth tenth ")) {
            if (PendingWord == U"on"sv) PendingWord = U"with";
            if (Lower_Is(T(-2), U"which"sv)) {
                Merge_Back(2, U"every " + T(0));
                Remove_Last_Code();
            }
        }
        // Possession after an adessive: "on" and "oli" become "has" and "had";
        // a comma after the adessive ends its clause ("Kirja, joka on
        // pöydällä, on hyvä": no table that has).
        if (S(1) == U" "sv && SourceIndex + 2 < SourceCount && In_Short_List(PendingWord, U" on in with ") &&
            Ending_In(S(0), 3, U" lla llä ") && In_Short_List(S(2), U" on oli ")) {
            Restore_Word_Case();
            T(0) += S(2) == U"on"sv ? U" has" : U" had";
            Consume(2);
            Append_Code(U"88");
            handled = 1;
            return;
        }
        if (PrevWordClass < 3 && Gen(-2) > 0 && CodesEnd(U"0388")) {
            Restore_Word_Case();
            Merge_Back(2, PendingWord + U" the " + T(-2) + T(-1) + T(0));
            Set_Tag_At(TargetIndex, U"pr");
            handled = 1;
            return;
        }
        // After a function word the preposition goes back in front, with
        // the article the phrase had ("is on the table").
        if (Last_Code_Value() > 5 && !In_Kept_List(T(0), NumberWords)) {
            Restore_Word_Case();
            T(0) = PendingWord + U" " + article + T(0);
            Append_Code(U"01");
            Set_Tag_At(TargetIndex, U"pr");
            handled = 1;
            return;
        }
        blank = First_Blank(T(0));
        if (blank > 0 && In_Short_List(Left(T(0), blank - 1), kPossessives)) {
            PendingWord += U" " + Left(T(0), blank - 1);
            Cut_First_Word(blank);
            if (CodesEnd(U"98")) {
                Merge_Back(2, PendingWord + U" " + T(0));
                Set_Code_At(TargetIndex, U"88");
                handled = 1;
                return;
            }
        }
        WordClass = In_Kept_List(T(0), NumberWords) ? 5 : 2;
    }
    // After a noun the phrase joins it, with "the" before a singular possessor.
    // A genitive right after a finite verb is that verb's object ("näki
    // miehen pöydällä": saw the man on the table), no owner of the place.
    if (CodesEnd(U"01") && !PendingWord.empty() && !Genitive_Is_Verb_Object()) {
        Text joiner;
        if (Tag_Is(prev, U"g1")) joiner = PrevPlural == 0 ? U" the " : U" ";
        if (!joiner.empty()) {
            Merge_Back(2, PendingWord + joiner + T(-2) + U" " + T(0));
            Set_Tag_At(TargetIndex, U"pr");
            handled = 2;
        }
    }
}

}  // namespace quorva
