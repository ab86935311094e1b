// Stage 14, first rules: comparatives ("even more", "much better than"), a
// held-back verb before an infinitive, yes/no questions about possession,
// "has", "have" and "had" from a following "on" or "oli", codes after a
// high class code, joins around "and" and "or", titles and names, number
// words, hyphenated parts, auxiliaries, the past of a question and the
// progressive.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage14/stage14_blocks.h"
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

// "on X?" or "with X?" after "is": "does X have", "do X have".
bool Possession_Question(TextView lead) {
    T(-2) = Plural > 0 ? U"do" : U"does";
    T(0) = Replace_Word(T(0), lead, U"");
    if (Plural > 0) Make_Plural_Form();
    if (!Has_Blank(T(0))) T(0) = U"the " + T(0);
    T(0) += U" have";
    return Complete(U"88");
}

// "much" two words before a comparative: "much better than". A hit of
// another class is taken back; the class it found stays for the rules after
// it.
void Much_Before_Comparative() {
    LookupWord = S(4);
    Looked_Ahead_Word kept;
    Look_Up_Word(0, U"");
    if (WordClass != 5 && LookupFound > 0) kept.Withdraw();
    if (LookupFound > 0) {
        T(-1) = T(-1) + U" " + T(0) + U" than";
        TargetIndex -= 1;
        S(4) = S(2);
        SourceIndex += 2;
    }
}

bool Question_Word(TextView word) {
    return Right(TargetWords[1], Len(word)) == word;
}

}  // namespace

bool Stage14_Comparatives_Possession_Questions_And_Joins(Stage14_Values&) {
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(Headword, U"mpi"sv) &&
        (T(-2) == U"former"sv || T(-2) == U"the former"sv))
        T(-2) = U"even more";
    if (WordClass == 5 && CodesEnd(U"05") && Ends_With(S(0), U"mmin"sv) &&
        (T(-2) == U"former"sv || T(-2) == U"the former"sv))
        T(-2) = U"even more";
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && CodesEnd(U"01") &&
        LCase(T(-2)) == LCase(S(-2)))
        Set_Code(-2, U"88");
    if (T(0) == U"much"sv && Ends_With(S(4), U"mpi"sv)) Much_Before_Comparative();
    if (WordClass == 3 && !DeferredVerb.empty() && Tense == 0 && CodesEnd(U"01")) {
        T(0) = DeferredVerb + U" to " + T(0);
        DeferredVerb.clear();
        PendingPhrase.clear();
        return Complete(U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        Gen(-2) = 1;
    const bool question = SourceWords[SourceCount] == U"?"sv;
    if (TargetIndex > 2 && question && Starts_With(T(0), U"on "sv) && Lower_Is(T(-2), U"is"sv))
        return Possession_Question(U"on ");
    if (WordClass == 95) return Complete(U"95");
    // A word after a neutral or high code is complete as it stands.
    if (Last_Code_Value() > 5 && PendingWord.empty()) {
        if (WordClass == 1 && Gen(0) == 0) {
            if (Plural > 0) Restore_Word_Case();
            return Complete(U"01");
        }
        if (WordClass == 1 && Gen(0) > 0) {
            if (Plural > 0) Restore_Word_Case();
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
        if (WordClass == 5 && Gen(0) == 0) return Complete(U"05");
        if (WordClass == 8 && Gen(0) == 0) return Complete(U"88");
    }
    if (TargetIndex > 2 && question && Starts_With(T(0), U"with "sv) && Lower_Is(T(-2), U"is"sv))
        return Possession_Question(U"with ");
    // "X:llä on" / "X:llä oli": the owner has or had.
    if (WordClass < 3 && PendingWord == U"on"sv && S(1) == U" "sv && S(2) == U"on"sv) {
        T(0) += Plural == 0 ? U" has" : U" have";
        SourceIndex += 2;
        PendingWord.clear();
    }
    if (WordClass < 3 && PendingWord == U"on"sv && S(2) == U"oli"sv) {
        T(0) += U" had";
        SourceIndex += 2;
        PendingWord.clear();
    }
    if (S(2) == U"on"sv && Starts_With(T(0), U"on "sv)) {
        T(0) = Replace_Word(T(0), U"on ", U"") + (Plural == 0 ? U" has" : U" have");
        SourceIndex += 2;
    }
    if (S(2) == U"on"sv && Starts_With(T(0), U"with "sv)) {
        T(0) = Replace_Word(T(0), U"with ", U"") + (Plural == 0 ? U" has" : U" have");
        SourceIndex += 2;
    }
    if (PrevWordClass == 3 && WordClass == 3 && PendingWord.empty() && Tense == 0 &&
        Ends_With(T(-2), U"ing"sv)) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // Adjectives joined by "and" or "or" share one slot and one code.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0188") && Tagged(-4, U"  ") &&
        Tagged(-2, U"  ") && In_Short_List(T(-2), U" and or ")) {
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        return Complete(U"05");
    }
    if (CodesEnd(U"01") && T(0) == U"in terms of"sv) {
        Merge_Back(2, U"in terms of " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"01") && Tagged(-2, U"pr") && PrevPendingWord == U"as"sv) Set_Tag(-2, U"  ");
    if (CodesEnd(U"05") && Ends_With(T(0), U" by"sv)) T(0) = Replace_Word(T(0), U" by", U"");
    // A next word that begins with a dash hangs on this one.
    if (Starts_With(S(2), U"-"sv)) {
        Remove_All(S(2), U"-");
        S(1) = U" -";
    }
    // Names or nouns joined by "and" or "or": the phrase keeps the first code.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") && Tagged(-2, U"  ") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        Drop_Code_Chars(2);
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Capital_Proof(S(0))) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Code(-2, U"88");
        Set_Tag(0, U"g1");
        return true;
    }
    // The word goes in front of a slot put in front before it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) != U" "sv &&
        Tagged(-2, U"pr")) {
        Restore_Word_Case();
        LCase_Char(T(-2), 1);
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0105") && Tagged(-2, U"g1")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Has_Blank(T(0)) && Capital_Proof(S(2)))
        Join_Title_And_Name();
    // A number word after a number in digits: one slot, coded later.
    if (In_Number_Words(T(0)) && CodesEnd(U"05") && Number_Of(S(-2)) > 0) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && PrevPendingWord == U"as"sv)
        Set_Tag(-2, U"  ");
    // The part after a " -" separator joins the part before it and carries
    // the genitive mark of the second part.
    if (WordClass < 3 && CodesEnd(U"01") && S(-1) == U" -"sv) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Gen(0) = Gen(2);
        Drop_Code_Chars(2);
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && DeferredVerb.empty() && CodesEnd(U"01") &&
        S(0) == SourceToken && Ending_In(PrevHeadword, 3, U" uus yys "))
        return Complete(U"03");
    // A title before a capitalised word.
    long title_pos = InStr(TitleWords, U" " + T(0) + U" ");
    if (title_pos == 0) title_pos = InStr(TitleWords, U" " + S(0) + U" ");
    if (title_pos > 0 && Capital_Proof(S(2))) Join_Title_And_Name();
    if (In_Short_List_Lower(T(0), U" is are am was were ")) WordClass = 95;
    if (WordClass == 3 && TargetIndex > 2 && Lower_Is(S(0), Headword)) {
        if (In_Short_List_Lower(T(-2), U" now many some ")) return Complete(U"03");
        if (Lower_Is(T(-2), U"is accompanied"sv)) {
            T(-2) = U"could be";
            Tense = 2;
        }
    }
    if (CodesEnd(U"95") && T(0) == U"it"sv && S(0) == U"se"sv &&
        In_Short_List(T(-2), U" is am are was were ")) {
        T(0) = U"the";
        WordClass = 8;
    }
    if (TargetIndex == 5 && WordClass < 3 && Plural > 0 && TargetWords[1] == U"Does"sv)
        TargetWords[1] = U"Do";
    if (PendingWord == U"to be"sv && Starts_With(T(0), U"become "sv)) PendingWord = U"to have";
    if (TargetIndex > 2 && PendingWord == U"from"sv && T(-2) == U"from here"sv) T(-2) = U"from this";
    if (PendingWord.empty() && In_Short_List(T(0), U" can could would should must ")) WordClass = 95;
    // "sitä" before a verb: "verb it" in the pronoun's slot.
    if (WordClass == 3 && CodesEnd(U"29") && S(-2) == U"sitä"sv) {
        Merge_Back(2, T(0) + U" it");
        Drop_Code_Chars(2);
    }
    if (!PendingWord.empty() && CodesEnd(U"0101")) Set_Code(-4, U"88");
    if (TargetIndex > 2 && T(0) == U"is"sv && Ends_With(T(-2), U"thousands of"sv)) {
        T(-2) = Replace_Word(T(-2), U" of", U"");
        Set_Tag(-2, U"Nu");
        T(0) = U"are";
        PossessivePronoun = U"their";
    }
    // The past tense of a question moves into its "do" or "does".
    if (WordClass == 3 && Tense > 0 && PendingWord.empty() && S(1) == U"?"sv) {
        if (Question_Word(U" do")) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" do", U" did");
            Tense = 0;
        }
        if (Question_Word(U" does")) {
            TargetWords[1] = Replace_Word(TargetWords[1], U" does", U" did");
            Tense = 0;
        }
    }
    if (WordClass < 3 && !PendingWord.empty() && !DeferredVerb.empty() && CodesEnd(U"01")) {
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
        PendingPhrase.clear();
    }
    // The progressive: "is" or "are" and the -ing form after a noun.
    if (WordClass == 3 && TargetIndex > 3 && CodesEnd(U"01") && Tagged(-2, U"  ") && T(-3) != U" "sv &&
        Lower_Is(S(0), Headword)) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = (PrevPlural > 0 ? U"are " : U"is ") + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && T(-1) != U" "sv)
        Set_Code(-2, U"88");
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"95") &&
        T(-2) == U"are"sv) {
        T(-2) = U"have";
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"9501")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
