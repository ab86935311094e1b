// Stage 3: proper names counted as nouns, lower case for verbs, particles
// further ahead ("alas", "kiinni"), the Finnish negative verb before a verb,
// "be" with a participle, names joined, month names capitalised, ja/tai
// coordination, "that not" in two slots, and a run of fixed word senses.
#include "dictionary/lookup.h"
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/stage3_blocks.h"
#include "fien/word_tools/common_word_lists.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.

}  // namespace

bool Stage3_Negation_Coordination_And_Word_Senses(Stage3_Locals& L) {
    // The adjective slot that stage 5 noted before a noun is neutral.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && AdjectiveNounPos == TargetIndex - 2)
        Set_Code_At(TargetIndex - 2, U"88");
    // A name is a noun to the rules from here on; the first word of the
    // sentence starts in lower case, but for a name the dictionary gave.
    if (WordClass == 2) WordClass = 1;
    if (TargetIndex == 1 && WordClass == 1 && OriginalWordClass != 2) Lower_In_Place(T(0));
    if (WordClass == 3) Lower_In_Place(T(0));
    if (WordClass == 8 && Contains(T(0), U"supposed")) return Complete(U"88");
    // "ampua ... alas": "shoot down"; "otettu ... kiinni": "detained".
    if (T(0) == U"shoot"sv && S(4) == U"alas"sv) {
        T(0) = U"shoot down";
        S(4).clear();
    }
    if (T(0) == U"shoot"sv && S(6) == U"alas"sv) {
        T(0) = U"shoot down";
        S(6).clear();
    }
    if (S(6) == U"kiinni"sv && Ends_With(T(0), U"taken")) {
        T(0) = Replace_Word(T(0), U"taken", U"detained");
        S(6).clear();
    }
    if (T(0) == U"no"sv) return Complete(U"78");
    // The negative verb before a participle: "has not" in its slot.
    // Both rules take a verb with no waiting word and no genitive mark, so
    // only such a verb searches the trail (no later block reads NegPos).
    L.NegPos = WordClass == 3 && PendingWord.empty() && Gen(0) == 0 ? First_Code(U"78") : 0;
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && Tense == 2 && L.NegPos > 0) {
        TargetWords[L.NegPos] = PrevPlural > 0 ? U"have not " : U"has not ";
        Make_Past_Form();
        Set_Code_At(L.NegPos, U"88");
        return Complete(U"03");
    }
    // Before another verb form: "does not" joins the verb and the negative
    // verb's own slot is emptied.
    if (WordClass == 3 && PendingWord.empty() && Gen(0) == 0 && Tense != 2 && L.NegPos > 0) {
        L.WorkText = PrevPlural > 0 ? U"do not " : U"does not ";
        T(0) = L.WorkText + U" " + T(0);
        TargetWords[L.NegPos].clear();
        Set_Code_At(L.NegPos, U"88");
        return Complete(U"03");
    }
    if (PrevWordClass < 3 && WordClass == 3 && CodesEnd(U"88") && SourceWord == Headword &&
        Holds(T(-2), U"'s "))
        Set_Code_At(TargetIndex - 2, U"01");
    if (TargetIndex > 2 && WordClass == 3 && SourceWord == Headword && Ends_With(T(-2), U" be")) {
        Tense = 2;
        Make_Past_Form();
        return Complete(U"03");
    }
    if (TargetIndex > 4 && WordClass == 3 && SourceWord == Headword && Ends_With(T(-4), U"accompanying"))
        T(-4) = U"could";
    if (TargetIndex > 2 && WordClass < 3 && Capital_Proof(SourceWord) && Capital_Proof(S(2)) &&
        Val(S(0)) == 0)
        Join_Title_And_Name();
    // A month or weekday name gets its capital.
    L.WorkPos = Framed_Occurs_Kept(T(0), DateWords) ? InStr(DateWords, U" " + T(0) + U" ") : 0;
    if (L.WorkPos > 0) Upper_Char(T(0), 1);
    // Coordination: a word after "X or" or "X and", a phrase after a lone "and".
    if (WordClass < 3 && TargetIndex > 2) {
        if (Ends_With(T(-2), U" or") && Fired(Join_Coordinated_Words)) return true;
        if (Ends_With(T(-2), U" and") && Fired(Join_Coordinated_Words)) return true;
    }
    if (CodesEnd(U"0188") && WordClass == 9 && Fired(Join_Coordinated_Words)) return true;
    // The current slot, looked up once for the rules from here on (the
    // coordination rules above may join the slot back and go on): every rule
    // below that moves TargetIndex returns.
    Text& english = T(0);
    // An adverb between the negative verb and a participle ("ei vielä
    // syntynyt") leaves the negated past to be said here.
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88"))
        return Negated_Participle_Adjective() || Complete(U"05");
    // "ettei": "that", a blank and "not" coded as the negation.
    if (english == U"that not"sv) {
        english = U"that";
        Split_Off(U"not");
        Append_Code(U"8878");
        RuleFired = 1;
        return true;
    }
    if (english == U"is belonging"sv && Val(S(2)) > 0) {
        english = U"is including";
        return Complete(U"88");
    }
    if (Gen(0) > 0 && english == U"this"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    // Fixed word senses.
    if (english == U"se"sv && S(0) == U"se"sv) {
        english = U"it";
        WordClass = 29;
    }
    if (english == U"me"sv && S(0) == U"me"sv) {
        english = U"we";
        WordClass = 29;
    }
    if (english == U"gets"sv && S(0) == U"saa"sv) {
        WordClass = 3;
        english = U"get";
    }
    if (english == U"you"sv && S(0) == U"teillä"sv) {
        english = U"on roads";
        WordClass = 9;
    }
    if (Plural == 0 && english == U"do"sv) english = U"does";
    if (english == U"came"sv) {
        english = U"come";
        WordClass = 3;
        Tense = 1;
    }
    if (english == U"after which"sv) return Complete(U"88");
    if (english == U"outside"sv && S(1) == U"- "sv) english = U"foreign";
    if (english == U"over"sv && S(0) == U"yli"sv) return Complete(U"05");
    if (english == U"have made"sv) {
        Append_Code(U"03");
        Set_Tag_At(TargetIndex, U"pp");
        return true;
    }
    // "vuodesta 2000 lähtien": "as from the year 2000".
    if (english == U"from year"sv && S(4) == U"lähtien"sv && Val(S(2)) > 0) {
        english = U"as from the year " + S(2);
        Consume(4);
        WordClass = 8;
    }
    if (english == U"more"sv && S(1) != U" "sv) return Complete(U"05");
    if (english == U"take"sv && S(4) == U"kunnian"sv) {
        english = U"take the credit";
        S(4).clear();
    }
    // A verb in its dictionary form after "ja" or "tai".
    if (WordClass == 3 && TargetIndex > 2 && CodesEnd(U"88") && SourceWord == Headword &&
        In_Short_List(S(-2), kJaTai))
        return Complete(U"03");
    return false;
}

}  // namespace quorva
