// The seventh stretch of stage 13: a translated first word, degree words
// merged with the adjective or number after them, number tags and the plural
// after a number, the auxiliary of a perfect, pending prepositions and
// possessives, modal verbs, participles, a coordination "X- ja Y", and
// single word senses.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage13/stage13_blocks.h"
#include "fien/stage13/stage13_shared_vocabulary.h"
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

constexpr RuleList kModals = U" can will could would should must ";
// Words that take the adjective or number after them into their own slot.
constexpr RuleList kDegreeWords = U" too under over about almost nearly different ";

// The two words end differently before their last letter; a word too short
// to show that is no evidence either way.
bool Endings_Differ(TextView word, TextView other) {
    if (Len(word) < 3 || Len(other) < 3) return false;
    return Mid(word, Len(word) - 2, 2) != Mid(other, Len(other) - 2, 2);
}

// The first translated word of a sentence: its plural, its genitive tag and a
// preposition waiting for it; the trail starts anew with it.
bool First_Word_Of_Sentence() {
    if (Plural > 0) Make_Plural_Form();
    if (Gen(0) > 0) Set_Tag_At(1, U"g1");
    if (!PendingWord.empty()) {
        T(0) = PendingWord + (Capital_Proof(T(0)) ? U" " : U" the ") + T(0);
        Set_Tag_At(1, U"pr");
    }
    ClassCodes = U"01";
    return true;
}

// "to be" goes in front of the degree word, which takes the rest with it.
bool To_Be_Before_Degree_Word() {
    Remove_All(T(0), U"to be ");
    Merge_Back(2, U"to be " + T(-2) + T(-1) + T(0));
    Remove_Last_Code();
    return Complete(U"88");
}

// The degree word and the adjective or number after it become one word,
// which keeps the current word's genitive mark.
void Degree_Word_Takes_Next() {
    if (Number_Of(T(0)) > 0) Set_Tag(-2, U"Nu");
    Join_With_Previous();
    Remove_Last_Code();
    Gen(0) = Gen(2);
}

// A preposition waiting for the word goes in front of it, with "the" before
// a word written small in the source.
bool Pending_Preposition_Before_Word() {
    Restore_Word_Case();
    Set_Tag(0, U"pr");
    T(0) = PendingWord + (Capital_Proof(S(0)) ? U" " : U" the ") + T(0);
    return Complete(U"01");
}

}  // namespace

bool Stage13_Group_G() {
    if (TargetIndex == 1 && WordClass < 3 && LCase(S(0)) != LCase(T(0))) return First_Word_Of_Sentence();

    if (CodesEnd(U"05") && T(0) == U"different"sv && Ends_With(S(-2), U"sti")) Set_Code(-2, U"88");
    // a present participle after an auxiliary is an -ing form.
    if (PrevWordClass == 95 && WordClass == 3 && !PendingWord.empty() && Ending_In(S(0), 3, U" ava ävä ")) {
        PendingWord.clear();
        IngForm = 1;
        Make_Ing_Form();
        return Complete(U"05");
    }
    if (CodesEnd(U"05") && T(0) == U"meet"sv && S(0) == U"tapaa"sv) {
        T(0) = U"method";
        WordClass = 1;
    }
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() &&
        In_Short_List(T(-2), U" closely very really too little under over still yet nearly almost ")) {
        Join_With_Previous();
        Remove_Last_Code();
    }
    if (TargetIndex > 2 && WordClass == 3 && Headword == S(0)) {
        if (S(-2) == U"saattaa"sv) T(-2) = U"could";
        if (In_Short_List_Lower(T(-2), U" what which ")) Plural = 1;
    }
    // "joka" before a noun is "every".
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"to"sv && T(-2) == U"which"sv &&
        S(-2) == U"joka"sv) {
        Merge_Back(2, U"every " + T(0));
        Remove_Last_Code();
    }
    // the possessive already heads the previous target word.
    if (TargetIndex > 2 && WordClass < 3 && In_Short_List(PendingWord, kPossessives) &&
        Starts_With(T(-2), PendingWord + U" "))
        PendingWord.clear();
    if (TargetIndex > 2 && T(0) == U"older"sv && Tagged(-2, U"Nu") && Ends_With(S(0), U"paa")) {
        T(0) = U"parents";
        WordClass = 2;
        Plural = 1;
    }
    if (!DeferredVerb.empty() && T(0) == U"would"sv) return Complete(U"88");
    if (WordClass < 3 && Plural > 0 && Gen(0) > 0 && CodesEnd(U"88")) {
        Make_Plural_Form();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (Ends_With(T(0), U" by")) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && T(-2) == U"next"sv && S(-2) == U"ensi"sv) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && T(-2) == U"do not"sv) T(-2) = U"have not";
    // two nouns under different case endings are not one phrase.
    if (CodesEnd(U"0301") && WordClass < 3 && !PendingWord.empty() && !PrevPendingWord.empty() &&
        Endings_Differ(S(0), S(-2)))
        Set_Code(-2, U"88");

    // a noun before a mark goes in front of the preposition phrase before it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") &&
        S(1) != U" "sv) {
        Restore_Word_Case();
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    // two genitive nouns joined by "and" or "or" become one word.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && Tagged(-4, U"g1") &&
        In_Short_List(T(-2), U" and or ")) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(4);
    }
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95")) {
        if (T(-2) == U"is"sv) T(-2) = U"has";
        if (T(-2) == U"are"sv) T(-2) = U"have";
    }
    // a singular noun after a plural verb at the third word takes its article;
    // a closing mark after it stays.
    if (TargetIndex == 5 && WordClass < 3 && PrevWordClass == 3 && PrevPlural > 0 && PendingWord.empty() &&
        Gen(0) == 0 && Plural == 0 && !In_Title_Words(T(0))) {
        Text article;
        Get_Article(T(0), article);
        T(0) = article + U" " + T(0);
        Append_Code(U"01");
        Comma_After_Source_Word();
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && S(1) == U"- "sv && S(2) == U"ja"sv)
        Join_Coordinated_Word();

    if (DeferredVerb.empty() && PendingWord.empty() && InList(T(0), kModals)) return Complete(U"03");
    if (TargetIndex > 4 && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() &&
        InList(T(-4), kModals))
        return Complete(U"03");
    if (WordClass == 3 && DeferredVerb.empty() && PendingWord == U"to"sv &&
        Ending_In(S(0), 4, U" maan mään ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 5 && Gen(0) == 0 && CodesEnd(U"01") && Len(S(0)) > 8 &&
        Ending_In(S(0), 3, U" ava ävä ") && Ends_With(T(0), U"ing")) {
        Set_Tag(0, U"va");
        return Complete(U"05");
    }

    // the word before is no longer the head of a phrase of its own.
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, kPossessives))
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && WordClass < 3 && PendingWord.empty() && !PrevPendingWord.empty() &&
        In_Long_List(S(2), Postpositions))
        Set_Code(-2, U"88");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        Len(T(0)) >= 2 && Len(T(-2)) >= 2 && Right(T(-2), 2) != Right(T(0), 2))
        Set_Code(-2, U"88");

    if (WordClass < 3 && PendingWord == U"from"sv && S(2) == U"luopumiseen"sv) {
        PendingWord = U"for";
        T(0) = U"quitting the " + T(0);
        Consume(2);
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"from"sv && PrevPendingWord == U"also from"sv) {
        Restore_Word_Case();
        Join_With_Previous();
        return true;
    }

    // a word ending in a round number carries the number tag.
    if (WordClass == 8)
        for (TextView ending : {U" dozen", U" ten", U" hundred", U" thousand", U" million"})
            if (Ends_With(T(0), ending)) Set_Tag(0, U"Nu");

    if (TargetIndex > 2 && Starts_With(T(0), U"to be ") && In_List_Lower(T(-2), kDegreeWords))
        return To_Be_Before_Degree_Word();
    if (TargetIndex > 2 && WordClass == 5 && In_List_Lower(T(-2), kDegreeWords)) Degree_Word_Takes_Next();

    if (WordClass == 1 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 && CodesEnd(U"88") &&
        Tagged(-2, U"Nu")) {
        Plural = 1;
        Set_Code(-2, U"05");
    }
    // a degree word takes the figure after it as written; an empty next
    // token is no figure.
    if (S(1) == U" "sv &&
        In_Short_List_Lower(T(0), U" only almost over under above nearly about different ") &&
        Ends_In_Digit(S(2)) && !Holds(S(2), U"-")) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
        Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    if (WordClass == 1 && CodesEnd(U"05")) {
        if (Ends_In_Digit(T(-2))) Plural = 1;
        if (Tagged(-2, U"Nu")) Plural = 1;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        !Trim(S(-1)).empty())
        Set_Code(-2, U"88");
    // the Finnish negation before a past participle is a negated perfect.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"0178") && S(-2) == U"ei"sv &&
        Ending_In(S(0), 2, U" ut yt "))
        T(-2) = U"has not";
    if (WordClass == 8 && Ends_With(T(0), U"olds")) return Complete(U"88");
    if (WordClass == 9 && In_Short_List_Lower(First_Word(T(0)), U" i you we they he she it "))
        return Complete(U"88");
    if (WordClass < 3 && !PendingWord.empty() && Tagged(-2, U"  ") && Ends_With(ClassCodes, U"8"sv))
        return Pending_Preposition_Before_Word();
    return false;
}

}  // namespace quorva
