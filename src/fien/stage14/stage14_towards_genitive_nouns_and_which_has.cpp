// Stage 14, sixth rules: "towards", genitive nouns coded with their tag, the
// sentence start rebuilt into the first slot, first words, "to be" phrases
// and words after a negation made neutral, adjectives joined to their
// nouns, passive participles, highway numbers, a question around a held-back
// verb, "to have" made a relative clause, and a number after a degree word.
#include "dictionary/lookup.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Genitive_Noun() {
    Restore_Word_Case();
    Append_Code(U"01");
    Set_Tag(0, U"g1");
    return true;
}

// "X Y-va Z": the whole start of the sentence in the first slot, neutral. The
// tags of the two joined slots are cleared with it, so the next word does
// not start with the "va" of a slot that is gone.
bool Rebuild_Sentence_Start() {
    Restore_Word_Case();
    TargetWords[1] = T(0) + U" " + T(-2) + U" " + TargetWords[1];
    TargetIndex = 1;
    ClassCodes = U"88";
    Set_Tag_At(1, U"    ");
    return true;
}

// "Does the dog bark?": the held-back verb follows its subject.
bool Question_With_Held_Back_Verb() {
    if (Plural == 0 && T(-2) == U"do"sv) T(-2) = U"does";
    if (Plural > 0 && T(-2) == U"does"sv) T(-2) = U"do";
    Restore_Word_Case();
    T(0) = U"the " + T(0) + U" " + DeferredVerb;
    DeferredVerb.clear();
    return Complete(U"03");
}

// "to have" two words back: "the X which has Y Z" in the slot of Z.
bool To_Have_Relative_Clause() {
    const TextView relative = Plural > 0 ? U"which have " : U"which has ";
    if (Starts_With(T(-4), U"a "sv)) T(-4) = Right(T(-4), Len(T(-4)) - 2);
    Restore_Word_Case();
    T(-2) = Replace_Word(T(-2), U"to have ", relative);
    T(-4) = U"the " + T(0) + U" " + T(-2) + U" " + T(-4);
    TargetIndex -= 4;
    Drop_Code_Chars(4);
    Append_Code(U"88");
    Blank_Tags(0, 4);
    return true;
}

// "finnish" before a known word takes the word's class, a name at most; the
// hit stays in the next slot.
void Finnish_Before_Known_Word() {
    LookupWord = LCase(S(2));
    Look_Up_Word(0, U"");
    if (WordClass > 2 && LookupFound > 0) WordClass = 2;
    if (LookupFound > 0) TargetIndex -= 1;
}

}  // namespace

bool Stage14_Towards_Genitive_Nouns_And_Which_Has(Stage14_Values&) {
    if (PrevWordClass < 3 && Gen(-2) == 0 && T(0) == U"towards"sv && SourceToken == U"kohti"sv &&
        PrevPendingWord != U"to"sv)
        return Complete(U"88");
    if (WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01")) return Genitive_Noun();
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"from"sv && Starts_With(T(-2), U"of "sv)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        PendingWord.clear();
        Set_Code(0, U"88");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && S(-2) == U"tuhansia"sv) Plural = 1;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"0105") && Tagged(-4, U"  ") &&
        Tagged(-2, U"va"))
        return Rebuild_Sentence_Start();
    if (CodesEnd(U"01") && DeferredVerb.empty() && WordClass == 3 && S(0) == Headword &&
        !Listed_Finite_Form() && Gen(-2) > 0) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"01") && Tagged(-2, U"  "))
        return Genitive_Noun();
    if (TargetIndex == 1 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (S(0) == U"anna"sv && T(0) == U"anna"sv) {
        T(0) = U"give";
        WordClass = 3;
        return Complete(U"03");
    }
    if (TargetIndex == 1 && S(0) == U"seuraa"sv) {
        T(0) = U"follow";
        WordClass = 3;
        ClassCodes = U"03";
        return true;
    }
    if (S(1) != U" "sv && Starts_With(T(0), U"to be "sv)) return Complete(U"88");
    if (WordClass == 8 && CodesEnd(U"78")) return Complete(U"88");
    if (CodesEnd(U"0301") && Starts_With(T(0), U"to be "sv)) return Complete(U"88");
    if (Gen(0) > 0 && T(0) == U"their"sv && Ends_With(S(2), U"inen"sv)) {
        WordClass = 1;
        Gen(0) = 1;
        T(0) = U"them";
    }
    if (Gen(0) > 0 && CodesEnd(U"03") && Capital_Proof(S(0))) {
        Append_Code(U"01");
        Restore_Word_Case();
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"0103") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"010305")) {
        if (Fired(Apply_Verb_Group_Rules)) return true;
        Merge_Back(2, T(-2) + T(-1) + T(0));
        if (Plural > 0) Make_Plural_Form();
        Set_Code(0, U"01");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"  ")) {
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (T(0) == U"are promised"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    // "valtatie 4:llä": "highway 4", on it.
    if (S(1) == U" "sv && T(0) == U"highway"sv && Ending_In(S(2), 4, U" :lla :llä ")) {
        T(0) = T(0) + U" " + Left(S(2), Len(S(2)) - 4);
        PendingWord = U"on";
        SourceIndex += 2;
    }
    if (WordClass < 3 && !PendingWord.empty() && Plural > 0 && CodesEnd(U"95") && T(-2) == U"is"sv) {
        Make_Plural_Form();
        Plural = 0;
    }
    if (WordClass == 3 && Tense == 3) Set_Tag(0, U"pp");
    if (T(0) == U"is expected"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (S(1) != U" "sv && Ends_With(T(0), U" at"sv)) T(0) = Replace_Word(T(0), U" at", U"");
    if (CodesEnd(U"0103") && S(1) == U" "sv && T(0) == U"finnish"sv) Finnish_Before_Known_Word();
    if (TargetIndex == 3 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !DeferredVerb.empty() &&
        SourceWords[SourceCount] == U"?"sv)
        return Question_With_Held_Back_Verb();
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"03") && Capital_Proof(S(0)) && Lower_Proof(S(2))) {
        Restore_Word_Case();
        return Complete(U"88");
    }
    if (!PrevPendingWord.empty() && PrevWordClass < 3 && WordClass == 2 && PendingWord == U"as"sv) {
        PendingWord.clear();
        return Complete(U"88");
    }
    if (TargetIndex > 6 && WordClass < 3 && Gen(0) > 0 && Tagged(-6, U"pt") && Tagged(-4, U"pr") &&
        Tagged(-2, U"pr") && Starts_With(T(-2), U"to have "sv))
        return To_Have_Relative_Clause();
    if (TargetIndex > 2 &&
        In_Short_List_Lower(T(-2), U" only next under over about almost nearly different ") &&
        Contains(U"0123456789", Right(T(0), 1))) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (PendingWord.empty() && CodesEnd(U"05") && T(-2) == U"from the young"sv) Set_Code(-2, U"01");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr"))
        Gen(-2) = 0;
    if (!PendingWord.empty() && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"0301") && Capital_Proof(T(-2))) {
        Set_Code(-4, U"88");
        Set_Tag(-4, U"  ");
        Gen(-2) = 0;
    }
    return false;
}

}  // namespace quorva
