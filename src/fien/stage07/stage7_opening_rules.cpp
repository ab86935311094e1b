// Stage 7, first rules: a stray English article comes off the word, then the
// word is set against the word before it (an "is ... ing" phrase, a phrase
// ending in " of", a genitive, a possessive, "as"), "jopa" before a number
// becomes "even" and the number, "lähellä" after a genitive "near the", and
// an essive after a genitive joins it with "as" and an article. Last, the
// essive form itself, which ends the chain at this stage.
#include "dictionary/lookup.h"
#include "fien/stage07/stage7_blocks.h"
#include "fien/word_tools/stage4_to_7_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/lookup_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Joins the current word to the previous slot with a blank.
void Join_To_Previous() {
    Merge_Back(2, T(-2) + U" " + T(0));
}

// A leading article that the dictionary gave the word is dropped, wherever
// it stands as a word of its own; inside a word it stays ("a banana split"
// keeps its "banana").
void Strip_Stray_Articles() {
    if (Blank_At_An_End(T(0))) T(0) = Trim(T(0));
    if (Starts_With(T(0), U"a ")) Remove_Words(T(0), U"a ");
    if (Starts_With(T(0), U"an ")) Remove_Words(T(0), U"an ");
    if (Starts_With(T(0), U"the ")) Remove_Words(T(0), U"the ");
}

}  // namespace

// A "-neita"/"-neitä" passive participle after a noun: after a waiting word
// it is a perfect, otherwise an adjective made of the participle.
void Stage7_Neita_Participle() {
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"01") && Ending_In(SourceToken, 5, U" neita neitä ")) {
        if (!PrevPendingWord.empty()) Tense = 2;
        if (Tense == 3) {
            Make_Past_Form();
            Tense = 0;
            WordClass = 5;
        }
    }
}

bool Stage7_Opening_Rules(Stage7_Values& v) {
    Strip_Stray_Articles();

    // A noun after "is ...ing" is its object: "the" before it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"03") && Lower_Proof(S(0)) &&
        Starts_With(T(-2), U"is ") && Ends_With(T(-2), U"ing")) {
        Restore_Word_Case();
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    Stage7_Neita_Participle();
    // An adjective finishes a phrase ending in " of".
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && Ends_With(T(-2), U" of")) {
        Join_To_Previous();
        return true;
    }
    // A noun after a genitive joins it.
    if (WordClass < 2 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Join_To_Previous();
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (WordClass == 1 && CodesEnd(U"05") && T(0) == U"mark"sv && Tagged(-2, U"Nu")) T(0) = U"character";
    if (CodesEnd(U"05") && T(0) == U"on the ground"sv && Tagged(-2, U"Nu")) {
        T(0) = U"in the countries";
        WordClass = 9;
    }
    // The subject's possessive waits for this word.
    if (WordClass < 3 && CodesEnd(U"03") && PossessivePronoun == PendingWord) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"88");
    }
    // An adjective before "ja"/"tai" goes with the word before it.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        In_Short_List(S(2), U" ja tai ")) {
        Restore_Word_Case();
        Join_To_Previous();
        Set_Code(0, U"01");
        return true;
    }
    // A noun with a waiting preposition after a genitive: "in the house roof".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        return true;
    }
    // The genitive before a -minen verbal noun is its object: the -ing word
    // comes first.
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(0), U"ing") &&
        Ends_With(SourceToken, U"misen")) {
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    // "is not" before a base-form verb is "does not".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && Holds(T(-2), U" is not ")) {
        Replace_All(T(-2), U" is not ", U" does not ");
        return Complete(U"03");
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord == U"as"sv && Starts_With(T(-2), U"as ")) {
        Restore_Word_Case();
        Join_To_Previous();
        return true;
    }
    // "jopa" before a number: "even" and the number in one slot.
    if (T(0) == U"even"sv && SourceToken == U"jopa"sv && Ends_In_Digit(S(2)) && Numeric_Value(S(2)) > 0) {
        T(0) = T(0) + U" " + S(2);
        Consume(2);
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"near"sv && Tagged(-2, U"g1") && SourceToken == U"lähellä"sv) {
        Merge_Back(2, U"near the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ") && T(-2) == U"been"sv) {
        Set_Tag(-4, U"prpp");
        Set_Code(-2, U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-4, U"pt") &&
        Tagged(-2, U"g1") && Capital_Proof(S(0)) && Lower_Proof(T(-2))) {
        T(-2) = U"the " + T(-2);
        Set_Code(-2, U"88");
    }
    // A base-form verb after a word that waited for it: "to" and the verb.
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && WordClass == 3 && Headword == S(0) &&
        !Listed_Finite_Form() && !Ending_In(SourceToken, 2, U" ee ii oo uu ")) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // A simple past while the sentence holds no negation.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && First_Code(U"78") == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    // "as", the article, the genitive and the essive noun become one phrase.
    if (CodesEnd(U"01") && PrevPendingWord.empty() && Is_Essive_Form() && Gen(-2) > 0) {
        Restore_Word_Case();
        Join_To_Previous();
        Choose_Article(TargetIndex, v.Article);
        T(0) = U"as " + v.Article + U" " + T(0);
        Set_Code(0, U"88");
        return true;
    }
    return false;
}

bool Stage7_Essive_Form(Stage7_Values& v) {
    Restore_Word_Case();
    Choose_Article(TargetIndex, v.Article);
    T(0) = U"as " + v.Article + U" " + T(0);
    return Complete(U"88");
}

}  // namespace quorva
