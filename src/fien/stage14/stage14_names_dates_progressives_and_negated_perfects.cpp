// Stage 14, third rules: "there is still", neutral codes before a dash, a
// comma or an adjective, a noun before a postposition, a "by ...ing" phrase
// put in front, titles and names, a month with its day, names that are also
// common words, the progressive, negated perfects, phrases led by a case
// preposition, a postposition in front of two nouns, "nobody", joined
// adjectives and "to be" phrases, and "have been".
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A common noun that is also the surname of a public person: written in
// lower case it is read as "orphan", with a capital it stays the name. No
// such surname is kept, so both rules are idle.
constexpr TextView kOrphanSurname = U"";

// "Puu on yhä ... on.": the sentence opens with "there is still".
void There_Is_Still() {
    const long n = SourceCount;
    if (S(1) == U" "sv && SourceWords[n - 3] == U"yhä"sv && SourceWords[n - 1] == U"on"sv &&
        TagAt(1) == U"  "sv) {
        TargetWords[1] = U"there is still " + TargetWords[1];
        SourceWords[n - 3].clear();
        SourceWords[n - 1].clear();
    }
}

}  // namespace

bool Stage14_Names_Dates_Progressives_And_Negated_Perfects(Stage14_Values& v) {
    if (WordClass == 5 && CodesEnd(U"01") && T(-2) == U"giant"sv && Starts_With(S(-2), U"j"sv))
        T(-2) = U"left";
    if (Codes_Is(U"01") && SourceCount > 5) There_Is_Still();
    if (WordClass < 3 && CodesEnd(U"01") && S(1) == U"- "sv && S(2) == U"ja"sv) Set_Code(-2, U"88");
    // A noun before a postposition is complete.
    if (PendingWord.empty() && WordClass < 3 && Gen(0) == 0 && Gen(-2) == 0 && CodesEnd(U"01") &&
        S(1) == U" "sv && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // The word before a comma turns neutral.
    if (!PendingWord.empty() && WordClass < 3 && TargetIndex > 2 && !Tagged(-2, U"pr") && T(-1) == U", "sv)
        Set_Code(-2, U"88");
    if (WordClass == 9 && TargetIndex > 2 && !Tagged(-2, U"pr") && T(-1) == U", "sv) Set_Code(-2, U"88");
    // "by ...ing" goes in front of its noun; a blank after it becomes a
    // comma (a final mark stays).
    if (CodesEnd(U"01") && Starts_With(T(0), U"by "sv) && Ends_With(T(0), U"ing"sv)) {
        T(-2) = T(0) + U" " + T(-2);
        if (S(1) == U" "sv) S(1) = U", ";
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return true;
    }
    if (SourceWords[SourceCount - 1] == U"kimppuun"sv && DeferredVerb == U"attack"sv)
        SourceWords[SourceCount - 1].clear();
    if (WordClass == 5 && TargetIndex > 2 && Ends_With(T(-2), U"years"sv)) Set_Code(-2, U"88");
    if (WordClass < 3 && TargetIndex > 2 && Capital_Proof(S(0)) && Capital_Proof(S(2)) &&
        Number_Of(S(2)) == 0) {
        Join_Title_And_Name();
        if (WordClass == 8 && TargetIndex == 1) return Complete(U"88");
    }
    if (CodesEnd(U"01") && Starts_With(T(0), U"to be "sv) && Starts_With(T(-2), U"to "sv)) {
        T(-1) = U", ";
        return Complete(U"88");
    }
    // A month with a genitive mark and its day number in one slot.
    if (Number_Of(S(2)) > 0 && Gen(0) > 0 && WordClass < 3 && In_Date_Words(T(0))) {
        T(0) = T(0) + U" " + S(2);
        SourceIndex += 2;
    }
    if (T(0) == U"luck"sv && Starts_With(S(0), U"O"sv)) T(0) = U"Onni";
    if (T(0) == U"wool"sv && Starts_With(S(0), U"V"sv)) T(0) = U"Villa";
    if (TargetIndex > 2 && T(0) == U"older"sv && S(0) == U"vanhemmasta"sv && Tagged(-2, U"Nu")) {
        T(0) = U"of parents";
        return Complete(U"88");
    }
    if (WordClass < 3 && Holds(T(0), U" person ")) Replace_All(T(0), U" person ", U" ");
    // The progressive after a noun: "is" or "are" and the -ing form.
    if (WordClass == 3 && IngForm > 0 && CodesEnd(U"01") && Ending_In(S(0), 5, U" massa mässä ")) {
        Make_Ing_Form();
        const bool plural = PrevPlural != 0 || In_Short_List_Lower(T(-2), U" women ");
        T(0) = (plural ? U"are " : U"is ") + T(0);
        return Complete(U"88");
    }
    if (Tense == 2 && WordClass == 3 && TargetIndex > 4) {
        if (T(-4) == U"do not"sv) T(-4) = U"have not";
        if (T(-4) == U"did not"sv) T(-4) = U"had not";
        if (T(-4) == U"does not"sv) T(-4) = U"has not";
    }
    // A phrase led by a case preposition or "with" goes to the "have" and
    // "as" rules.
    if (WordClass == 9 && Has_Blank(T(0)) && !Starts_With(T(0), U"to be "sv)) {
        v.BlankPos = First_Blank(T(0));
        if (Contains(CasePrepositions, U" " + Left(T(0), v.BlankPos)) || Starts_With(T(0), U"with "sv))
            Apply_Have_And_As_Rules(RuleFired);
        if (RuleFired > 0) return true;
    }
    if (PendingWord.empty() && T(0) == U"can be"sv) WordClass = 95;
    // A postposition in front of the two nouns before it.
    if (WordClass == 81 && CodesEnd(U"0101") && Tagged(-4, U"pr") && Tagged(-2, U"  ")) {
        const TextView joiner = Capital_Proof(T(-2)) ? U" " : U" the ";
        T(-4) = T(0) + Text(joiner) + T(-2) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        Append_Code(U"88");
        Blank_Tags(0, 4);
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") && T(-1) != U" "sv)
        Set_Tag(-2, U"  ");
    if (TargetIndex == 1 && T(0) == U"tuuli"sv) T(0) = U"wind";
    if (!kOrphanSurname.empty() && Starts_With(S(0), U"o"sv) && T(0) == kOrphanSurname) T(0) = U"orphan";
    if (Ends_With(T(0), U"mother"sv)) PossessivePronoun = U"her";
    if (Ends_With(T(0), U" wife"sv)) PossessivePronoun = U"her";
    if (WordClass == 3 && PrevPlural > 0 && CodesEnd(U"01") && PendingWord == U"was"sv) PendingWord = U"were";
    if (T(0) == U"orphan"sv && !kOrphanSurname.empty() && Starts_With(S(0), U"O"sv)) {
        T(0) = Text(kOrphanSurname);
        Upper_Char(T(0), 1);
    }
    // "ei ... kukaan": "nobody" in the negation's slot.
    if (WordClass == 3 && CodesEnd(U"78") && S(2) == U"kukaan"sv) {
        T(-2) = U"nobody";
        SourceIndex += 2;
        Set_Code(-2, U"01");
    }
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") && Tagged(-2, U"  ")) {
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        !Trim(S(-1)).empty()) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
    }
    if (CodesEnd(U"01") && S(0) == U"paikkaa"sv && T(0) == U"place"sv && Tagged(-2, U"  ")) {
        T(0) = U"patch up";
        WordClass = 3;
        Plural = 1;
    }
    if (WordClass == 3 && CodesEnd(U"05") && S(0) == Headword && Ends_With(S(-2), U"sti"sv))
        return Complete(U"03");
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) == 0 && CodesEnd(U"9505") && !Tagged(-2, U"g1")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    if (TargetIndex > 2 && PendingWord == U"to be"sv && Starts_With(T(-2), U"to be "sv)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (Tense == 3 && WordClass == 3 && TargetIndex > 2 && !Starts_With(T(0), U"be "sv) &&
        Ends_With(T(-2), U" am"sv))
        T(-2) = Replace_Word(T(-2), U" am", U" have been");
    if (WordClass == 3 && TargetIndex > 2 && S(0) == Headword && Ends_With(T(-2), U" not"sv))
        return Complete(U"03");
    if (Gen(0) > 0 && WordClass < 3 && TargetIndex > 2 && S(-2) == U"kuvaa"sv && !Has_Blank(T(-2))) {
        T(-2) = U"pictures";
        Set_Code(-2, U"03");
    }
    return false;
}

}  // namespace quorva
