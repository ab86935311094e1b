// Stage 10's continuation, second rules: infinitives after "'s", plural
// verbs after a comma, "can be" with a participle, the Finnish third person
// plural, "perhaps" after "is", nouns joined by "and" behind one
// preposition, modal verbs, articles for a noun after a verb, word senses,
// "Pitääkö", and titles and given names joined with the name after them.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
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

using O = Extra_Outcome;

}  // namespace

// Runs its rules in order on the current word, and the first one that returns decides the outcome.
// Rules without a return prepare the state for those below, for example by recoding an earlier
// slot or correcting the word class. Apply_Verb_Group_Rules reports through handled, and a value
// that isn't positive lets the remaining rules go on.
Extra_Outcome Extra_Plural_Verbs_Articles_And_Name_Joins(long& handled, Extra_Values& values) {
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword && !Listed_Finite_Form() && Tense == 0 &&
        Plural == 0 && Holds(T(-2), U"'s")) {
        T(0) = U"to " + T(0);
        return Complete_With(U"03");
    }
    // The separator is trimmed because it can carry a blank, as in ", ". This rule takes any
    // tense; the similar one further down accepts other separators but only tense 0.
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() && Trim(T(-1)) == U","sv) {
        Make_Plural_Form();
        return Complete_With(U"03");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() &&
        T(-2) == U"can be"sv) {
        // "can be" needs a participle, so the present verb is marked as tense 2 and put in the
        // past form: "see" gives "can be seen".
        Tense = 2;
        Make_Past_Form();
        return Complete_With(U"03");
    }
    if (WordClass < 3 && CodesEnd(U"0388") && Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
        // The name's genitive takes over the noun code and the verb before it turns neutral: codes
        // 0388 become 8801. Rules below that ask for a final 01 can now match.
        Set_Code(-4, U"88");
        Set_Code(-2, U"01");
    }
    // The Finnish third person plural.
    if (WordClass == 3 && (Tense == 0 || Tense == 1) && Ending_In(SourceToken, 3, U" vat vät ")) {
        // In the present the English plain form already fits a plural subject, so only the past
        // needs a new form.
        if (Tense == 1) Make_Past_Form();
        Append_Code(U"03");
        PossessivePronoun = U"their";
        return O::Completes;
    }
    // "is perhaps X": "perhaps the X is"; stage 10 goes on with the slot
    // that was emptied.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"9588") && T(-2) == U"perhaps"sv &&
        Lower_Is(T(-4), U"is"sv)) {
        // With "is", "perhaps" and "house" the first slot becomes "perhaps the house is". Offsets
        // count from TargetIndex, so texts and code must be written before it moves back.
        T(-4) = U"perhaps the " + T(0) + U" is";
        T(-2).clear();
        Set_Code(-4, U"88");
        TargetIndex -= 2;
        return O::Leaves;
    }
    // The blank after "'s" shows that the owned noun is already in the slot, as in "man's car".
    // The slot is therefore a finished noun phrase and no longer a genitive waiting for its noun.
    if (TargetIndex > 2 && WordClass == 3 && SourceToken == Headword && Holds(T(-2), U"'s ")) {
        Set_Code(-2, U"01");
        Gen(-2) = 0;
        Set_Tag(-2, U"  ");
    }
    if (WordClass == 3 && Tense == 0 && IngForm == 0 && CodesEnd(U"88") && S(0) == Headword)
        return Complete_With(U"03");
    if (PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        S(-1) != U" "sv) {
        // Punctuation stands between the phrase and this word, so the word gets a slot of its own
        // instead of being joined.
        Restore_Word_Case();
        return Complete_With(U"01");
    }
    if (PrevWordClass == 3 && PrevTense == 3 && CodesEnd(U"01")) Set_Code(-2, U"05");
    // Two nouns behind one preposition: "in the house and garden".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0188") && T(-2) == U"and"sv &&
        LCase(Left(T(-4), Len(PendingWord) + 1)) == PendingWord + U" ") {
        // With "in" pending, the test compares the first three characters of "in the house" with
        // "in ". The blank keeps "into" from matching, and the lower case allows a capital at the
        // start of the sentence. The conjunction's code goes, so 0188 becomes 01 for the joined
        // slot.
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        Drop_Code_Chars(2);
        return O::Completes;
    }
    if (PrevWordClass < 3 && PrevPlural > 0 && Starts_With(T(0), U"is "))
        T(0) = Replace_Word(T(0), U"is ", U"are ");
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword) {
        const long p = First_Blank(T(-2));
        // Keeps what follows the first blank: "he can" gives "can", which is listed. A bare "can"
        // gives an empty text, and "the man can" gives "man can", so neither matches.
        values.RuleText = p > 0 ? Mid(T(-2), p + 1) : Text();
        if (!values.RuleText.empty() && In_Short_List(values.RuleText, U" can must could would should "))
            return Complete_With(U"03");
    }
    if (TargetIndex > 2 && WordClass < 3) {
        if (Ends_With(T(-2), U" resident")) T(-2) = Replace_Word(T(-2), U" resident", U"");
        // The plural stays when the source word itself begins with "asu", the stem for residing,
        // because "residents" is then the real meaning.
        if (!Starts_With(S(-2), U"asu") && Ends_With(T(-2), U" residents"))
            T(-2) = Replace_Word(T(-2), U" residents", U"");
    }
    if (TargetIndex > 2 && WordClass == 3 && Plural > 0 && PendingWord.empty() && Tense == 0 &&
        T(-1) != U" "sv) {
        Make_Plural_Form();
        return Complete_With(U"03");
    }
    if (Capital_Proof(S(0)) && Lower_Is(S(0), Headword) && PossessivePronoun == U"its"sv)
        PossessivePronoun = U"his";
    if (WordClass == 8 && CodesEnd(U"0301")) {
        // The adding of "the" puts a blank into T(-2), so the article test below asks again about
        // blanks. A genitive gets "the", and an unmarked singular gets the chosen article.
        const bool single_words = !Has_Blank(T(-4)) && !Has_Blank(T(-2));
        if (single_words && Gen(-2) > 0) T(-2) = U"the " + T(-2);
        if (PrevPlural == 0 && Gen(-2) == 0 && !Has_Blank(T(-4)) && !Has_Blank(T(-2))) {
            long slot = TargetIndex - 2;
            Choose_Article(slot, values.RuleText);
            T(-2) = values.RuleText + U" " + T(-2);
        }
    }
    if (WordClass < 3 && !PendingWord.empty() && Plural > 0 && PrevPlural == 0 && Gen(-2) > 0 &&
        CodesEnd(U"0301") && !Holds(T(-2), U" and "))
        Set_Code(-2, U"88");
    if (Gen(-2) > 0 && CodesEnd(U"0301") && Starts_With(T(0), U"to be ")) return Complete_With(U"88");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ")) {
        Apply_Verb_Group_Rules(handled);
        if (handled > 0) return O::Completes;
    }
    // The repeated preposition would otherwise suggest one phrase. A lowercase phrase before a
    // capitalised word is kept apart by making its slot neutral.
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && PrevPendingWord == PendingWord && Lower_Proof(T(-2)) &&
        Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    if (SourceToken == U"liity"sv) WordClass = 3;
    if (T(0) == U"persons"sv && SourceToken == U"henkeä"sv) T(0) = U"spirit";
    if (T(0) == U"grow"sv && SourceToken == U"kasvaa"sv) {
        WordClass = 3;
        Plural = 1;
    }
    // The code is appended here, but the outcome is Leaves and not Completes as in most rules.
    if (T(0) == U"belongs"sv) {
        T(0) = U"belongs to";
        WordClass = 3;
        Append_Code(U"03");
        return O::Leaves;
    }
    if (T(0) == U"lives"sv && S(0) == U"asuu"sv) {
        T(0) = U"live";
        WordClass = 3;
        Plural = 1;
    }
    // A plural noun that opens the sentence is finished as it stands, without an article.
    if (TargetIndex == 1 && WordClass == 1 && Plural > 0 && Gen(0) == 0 && PendingWord.empty()) {
        Restore_Word_Case();
        return Complete_With(U"01");
    }
    // This form is a genitive, and the rules recognise a genitive by Gen, so the mark is set by
    // hand.
    if (SourceToken == U"Yhdysvaltain"sv) Gen(0) = 1;
    // After this line a class 8 word is present only while a deferred verb is waiting.
    if (WordClass == 8 && DeferredVerb.empty()) return Complete_With(U"88");
    // An auxiliary before a comma or a final mark turns neutral.
    if (const long p = First_Code(U"95"); p > 0 && S(1) != U" "sv) Set_Code_At(p, U"88");
    if (Ends_With(S(0), U"potkut")) {
        Plural = 1;
        WordClass = 1;
    }
    if (TargetIndex == 1 && S(0) == U"Pitääkö"sv) {
        // The question opens with "does", and "keep" waits in DeferredVerb until its place comes.
        // This is the first slot, so the whole code string can be set to its one code.
        T(0) = U"does";
        DeferredVerb = U"keep";
        ClassCodes = U"88";
        return O::Completes;
    }
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"0301") && PendingWord == U"to"sv && Ends_With(S(0), U"n"))
        Set_Code(-2, U"88");
    // Only tense 2 is changed here: a participle after "he is not" needs "he has not".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && Ends_With(T(-2), U"is not"))
        T(-2) = Replace_Word(T(-2), U"is not", U"has not");
    // The name is read ahead from S(2), and the blank in S(1) keeps a word behind a comma from
    // being taken in. The next rule asks for code 01 instead and doesn't test the separator.
    if (WordClass < 3 && S(1) == U" "sv && Lower_Is(SourceToken, Headword) && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    if (WordClass < 3 && CodesEnd(U"01") && Lower_Is(SourceToken, Headword) && Capital_Proof(S(0)) &&
        Capital_Proof(S(2)))
        Join_Title_And_Name();
    return O::FallsThrough;
}

}  // namespace quorva
