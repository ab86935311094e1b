// Stage 2: an adjective and the noun after it (elative phrases, genitives
// with "'s", adverbs in -sesti, "even" before a comparative), translative
// "to be" phrases, the auxiliaries of perfects and negated perfects, numbers,
// "no" for a leading "not", and "could" for a verb of accompanying.
#include "dictionary/lookup.h"
#include "fien/stage02/stage2_blocks.h"
#include "fien/stage02/stage2_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kAmAreBe = U" am are be ";
constexpr Short_List kIs = U" is ";
constexpr Short_List kAmIsAreBe = U" am is are be ";
constexpr Short_List kStaEndings = U" sta stä ";
constexpr Short_List kOllaPresent = U" on ovat olen olet olemme olette ole ";
constexpr Short_List kOllaPast = U" oli olivat olin olit olimme olitte ollut olleet ";
constexpr Short_List kOllaQuestions = U" onko ovatko olivatko oliko ";

// Every whole word `be` of the slot becomes `have` when the slot ends in it.
void Final_Word_To(Text& slot, TextView be, TextView have) {
    if (Ends_With(slot, be)) slot = Replace_Word(slot, be, have);
}

// The perfect auxiliary in the slot before a participle: a slot that is, or
// ends in, a form of "be" takes "have" or "has".
void Perfect_Auxiliary_Before() {
    Text& prev = T(-2);
    if (In_Short_List_Lower(prev, kAmAreBe)) prev = U"have";
    if (Ends_With(prev, U" am") || Ends_With(prev, U" be")) prev = Left(prev, Len(prev) - 2) + U"have";
    if (Ends_With(prev, U" are")) prev = Left(prev, Len(prev) - 3) + U"have";
    if (In_Short_List_Lower(prev, kIs)) prev = U"has";
}

// The form of "be" that ends a slot, or stands before its final "not",
// becomes the perfect's auxiliary: is/has, am/are/be/have, was/were/had; after
// a past form of "olla" every one of them is "had".
void Be_To_Perfect_Auxiliary(Text& slot, bool past) {
    static constexpr struct {
        TextView be, have;
    } kRows[] = {{U"is", U"has"},  {U"am", U"have"}, {U"are", U"have"},
                 {U"be", U"have"}, {U"was", U"had"}, {U"were", U"had"}};
    Text tail;
    Text head = slot;
    if (Ends_With(head, U" not")) {
        tail = U" not";
        head = Left(head, Len(head) - 4);
    }
    const long blank = InStrRev(head, U" ");
    const Text last = Mid(head, blank + 1);
    for (const auto& row : kRows)
        if (Lower_Is(last, row.be)) {
            Text have = past ? Text(U"had") : Text(row.have);
            // A question opens with the auxiliary: "Have the children eaten?"
            if (Is_Upper(last[0])) have[0] = UCase_Char(have[0]);
            slot = Left(head, blank) + have + tail;
            return;
        }
}

// The same two slots further back.
void Perfect_Auxiliary_Two_Back() {
    Text& slot = T(-4);
    if (In_Short_List(slot, kAmIsAreBe)) slot = U"have";
    Final_Word_To(slot, U" am", U" have");
    Final_Word_To(slot, U" is", U" has");
    Final_Word_To(slot, U" be", U" have");
    Final_Word_To(slot, U" are", U" have");
}

}  // namespace

bool Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries() {
    if (WordClass == 3 && CodesEnd(U"05") && T(0) == U"support"sv) WordClass = 2;
    if (T(0) == U"then"sv) return Complete(U"88");
    // An adjective and an elative noun: the preposition leads the phrase.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Ending_In(S(-2), 3, kStaEndings)) {
        const Text article = In_Kept_List(PendingWord, CasePrepositions) ? Text(U" the ") : Text(U" ");
        Restore_Word_Case();
        Merge_Back(2, PendingWord + article + T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // A capitalised possessor after a verb: "Pekka's house".
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0301") && Tag_Is(TargetIndex - 2, U"g1") &&
        Lower_Proof(SourceWord) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + T(0));
        return true;
    }
    if (CodesEnd(U"05") && T(0) == U"to times"sv && In_Kept_List(T(-2), NumberWords)) {
        Merge_Back(2, U"around " + T(-2));
        Set_Code_At(TargetIndex, U"88");
        return true;
    }
    // An adverb in -sesti and its adjective, and "entistä" before a
    // comparative, go on as one word.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"05") && Ends_With(S(-2), U"sesti")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        Drop_Code_Chars(2);
    }
    if (WordClass == 5 && CodesEnd(U"05") && S(-2) == U"entistä"sv && Ends_With(Headword, U"mpi")) {
        Merge_Back(2, U"even " + T(0));
        Drop_Code_Chars(2);
    }
    // The current slot, looked up once for the rules from here on (the two
    // joins above go on with the joined slot): every rule below that moves
    // TargetIndex returns.
    Text& english = T(0);
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) {
        Final_Word_To(T(-2), U" was", U" had");
        Final_Word_To(T(-2), U" were", U" had");
        // Whatever code the rules gave a form of "olla" before an active
        // participle (a plain verb after a noun, a joined negation), it is the
        // perfect's auxiliary: "Lapset ovat syöneet" "have eaten", "Hän ei
        // ollut syönyt" "had not eaten". "syntynyt" keeps "be": "are born".
        // An adverb may stand between them ("ovat jo syöneet": "have already
        // eaten").
        const bool adverb_between = TargetIndex > 4 && PrevWordClass == 8 && Trimmed(S(-1)).empty() &&
                                    Trimmed(S(-3)).empty() && !Has_Blank(T(-2));
        // So may the subject of a question ("Ovatko lapset syöneet?").
        const bool question =
            TargetIndex > 4 && PrevWordClass < 3 && In_Short_List_Lower(S(-4), kOllaQuestions);
        const long at = adverb_between || question ? -4 : -2;
        Text olla = LCase(Mid(S(at), InStrRev(S(at), U" ") + 1));
        if (question) olla = Left(olla, Len(olla) - 2);
        if (english != U"bear"sv) {
            if (In_Short_List_Lower(olla, kOllaPresent)) Be_To_Perfect_Auxiliary(T(at), false);
            if (In_Short_List_Lower(olla, kOllaPast)) Be_To_Perfect_Auxiliary(T(at), true);
        }
    }
    // The previous slot already begins with the waiting preposition.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Starts_With(T(-2), PendingWord + U" ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (WordClass == 3 && CodesEnd(U"01") && PendingWord == U"will be"sv && Tag_Is(TargetIndex - 2, U"pr")) {
        Set_Tag_At(TargetIndex, U"pp");
        PendingWord = U"is";
    }
    if (WordClass == 81 && CodesEnd(U"88") && Ends_With(S(-2), U"misen")) Set_Code_At(TargetIndex - 2, U"01");
    // Two translatives: one "to be" phrase.
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(english, U"to be ") &&
        Ends_With(SourceWord, U"ksi") && Starts_With(T(-2), U"to be ")) {
        Replace_In_Place(english, U"to be ", U"");
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"for"sv && Ends_With(SourceWord, U"ksi") &&
        Starts_With(T(-2), U"to be ")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + english);
        return true;
    }
    // A base-form verb closing the sentence goes before the noun.
    if (WordClass == 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && Headword == SourceWord &&
        SourceIndex + 2 > SourceCount) {
        Merge_Back(2, english + U" " + T(-2));
        return true;
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tag_Is(TargetIndex - 2, U"pr") &&
        !Ending_In(SourceWord, 3, kLlaEndings) && PrevPendingWord != PendingWord)
        Set_Code_At(TargetIndex - 2, U"88");
    if (CodesEnd(U"88") && WordClass == 3 && SourceWord == Headword && !Listed_Finite_Form() &&
        T(-2) == U"not worth"sv) {
        english = U"to " + english;
        return Complete(U"03");
    }
    // Two genitives joined by "and": one slot.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        Tag_Is(TargetIndex - 4, U"g1")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + english);
        Drop_Code_Chars(2);
        return true;
    }
    // The first member of a hyphenated pair ("auto- ja ...") is a possessor.
    if (SourceIndex > 4 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && S(-3) == U"- "sv &&
        Tag_Is(TargetIndex - 2, U"  ") && Ends_With(T(-2), U" and"))
        Set_Tag_At(TargetIndex - 2, U"g1");
    // A negated auxiliary before a participle: "has not", "have not".
    if (const long aux = WordClass == 3 && Tense > 1 ? First_Code(U"95") : 0; aux > 0) {
        if (TargetWords[aux] == U"is not"sv) {
            TargetWords[aux] = U"has not";
            Set_Code_At(aux, U"88");
        }
        if (TargetWords[aux] == U"are not"sv) {
            TargetWords[aux] = U"have not";
            Set_Code_At(aux, U"88");
        }
    }
    if (const long verb = WordClass == 5 && PendingWord == U"from"sv ? First_Code(U"03") : 0;
        verb > 0 && Ending_In(SourceWord, 3, kLtaEndings) && TargetWords[verb] == U"is showing"sv) {
        TargetWords[verb] = U"seems";
        PendingWord.clear();
    }
    if (TargetIndex > 2 && WordClass < 3 && Ends_With(T(-2), U" part")) T(-2) += U" of";
    if (WordClass == 3 && Tense > 1 && PendingWord.empty() && Gen(0) == 0 && First_Code(U"78") == 0 &&
        First_Code(U"95") == 0) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    if (PendingWord.empty() && Gen(0) == 0 && Ends_In_Digit(english)) {
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag_At(TargetIndex, U"Nu");
        return true;
    }
    if (WordClass == 3 && english == U"use"sv && S(6) == U"hyväkseen"sv) {
        english = U"take advantage of";
        S(6).clear();
    }
    // "not X": "no" and X in slots of their own.
    if (Starts_With(english, U"not ")) {
        const Text rest = Replace_Word(english, U"not ", U"");
        english = U"no";
        Split_Off(rest);
        Append_Code(U"7888");
        return true;
    }
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceWord, 3, kTtaEndings)) {
        Make_Past_Form();
        WordClass = 5;
        Tense = 0;
    }
    // A verb of accompanying before another verb: "could".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Plural == 0 &&
        T(-2) == U"is accompanying"sv) {
        T(-2) = U"could";
        Append_Code(U"03");
        RuleFired = 1;
        return true;
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Plural == 0 &&
        T(-4) == U"to accompany"sv) {
        T(-4) = U"could";
        Append_Code(U"03");
        RuleFired = 1;
        return true;
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense > 1) Perfect_Auxiliary_Before();
    if (TargetIndex > 4 && WordClass == 3 && Tense > 1) Perfect_Auxiliary_Two_Back();
    return false;
}

}  // namespace quorva
