// Stage 10's continuation, seventh rules: a noun before a preposition
// phrase, "already" placed in the verb phrase, genitive "'s" and " of "
// phrases, the code that marks a "to be" word from -van/-vän, progressive
// -vat/-vät forms, participles as adjectives, infinitives, possessives with
// the noun, and capitalised words joined.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/common_word_lists.h"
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

// Turns a present "is" or "are" in the slot before into the perfect auxiliary and finishes the
// current verb as a participle. With "is already" in that slot and from "is " to "has ", the slot
// becomes "has already". The patterns end in a blank, so a bare "is" doesn't match; the code 95
// rule handles that one.
O Perfect_After(TextView from, TextView to) {
    T(-2) = Replace_Word(T(-2), from, to);
    Make_Past_Form();
    Append_Code(U"03");
    Set_Tag(0, U"pp");
    return O::Completes;
}

// Joins the possessive, the slot before and the current word into one finished slot: "my", "old"
// and "car" give "my old car". The argument is a reference to PossessivePronoun or PendingWord
// itself, so the joined text has to be built before either of them is given a new value.
O Possessive_Before(const Text& possessive) {
    Restore_Word_Case();
    Merge_Back(2, possessive + U" " + T(-2) + T(-1) + T(0));
    Set_Code(0, U"88");
    Set_Tag(0, U"  ");
    return O::Completes;
}

}  // namespace

// Tries the rules from top to bottom on the current word. A rule that returns Completes has left
// the word with its code or given up its slot. A rule without a return only changes the text,
// codes or marks, and the rules below it work on the changed state, so moving a rule can change
// which later ones match. FallsThrough means that no rule finished the word.
Extra_Outcome Extra_Of_Phrases_Already_And_Progressives(long& handled, Extra_Values& values) {
    // A noun before a preposition phrase: "the roof of his house", "a roof
    // in the house".
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        Tagged(-2, U"pr") && !CodesEnd(U"0301")) {
        // The phrase stands in the slot before the noun, and English wants it behind. A possessive
        // phrase is tied on with " of ", other phrases with a blank: "in the house" and "roof"
        // with the article "a" give "a roof in the house".
        const bool possessive = In_Short_List(PrevPendingWord, kPossessives);
        const Text Connector = possessive ? Text(U" of ") : Text(U" ");
        const Text Lead = possessive ? Text(U"the ") : Text();
        // Only this rule's own article goes in front.
        values.RuleText.clear();
        // Plurals, possessive phrases and texts of several words get no article. RuleText was
        // emptied above, so nothing left there by an earlier rule can end up in front of them.
        if (Plural == 0 && !possessive && !Has_Blank(T(0))) {
            long slot = TargetIndex;
            Choose_Article(slot, values.RuleText);
        }
        Restore_Word_Case();
        Merge_Back(2, Lead + values.RuleText + U" " + T(0) + Connector + T(-2));
        // Merge_Back leaves the code string alone, so the joined slot still has the phrase's 01.
        // Overwriting it finishes the slot. Rules that want the joined text to remain the current
        // word call Drop_Code_Chars(2) instead.
        Set_Code(0, U"88");
        Set_Tag(0, U"xx");
        return O::Completes;
    }
    // "already" goes into the verb's slot: "is going" becomes "is already going", and "went"
    // becomes "already went".
    if (PrevTense == 0 && CodesEnd(U"03") && S(0) == U"jo"sv && T(0) == U"already"sv) {
        if (Starts_With(T(-2), U"is "))
            T(-2) = Replace_Word(T(-2), U"is ", U"is already ");
        else
            T(-2) = U"already " + T(-2);
        // The word gives up its slot, and no code is appended for it, which keeps codes and slots
        // in step.
        TargetIndex -= 2;
        return O::Completes;
    }
    if (S(4) == U"voi"sv && In_Short_List(T(0), U" what where when why how ") &&
        SourceWords[SourceCount] == U"?"sv) {
        // The "can" of a later "voi" is moved up to the question word, as in "what can". The
        // source word is then emptied so that it doesn't yield a second "can" at its own turn.
        T(0) = T(0) + U" can";
        S(4).clear();
    }
    if (CodesEnd(U"88")) Set_Code(-2, U"88");
    // Slots are numbered 1, 3, 5 and so on, so TargetIndex > 2 guarantees that T(-2) exists. "in
    // the house" before "olevia" becomes "those in the house", and the participle's own slot is
    // given up.
    if (TargetIndex > 2 && !PrevPendingWord.empty() && T(0) == U"being"sv && S(0) == U"olevia"sv) {
        T(-2) = U"those " + T(-2);
        TargetIndex -= 2;
        return O::Completes;
    }
    if (WordClass == 3 && TargetIndex > 2 && T(-1) != U" "sv && SourceToken == Headword &&
        Ending_In(S(0), 2, U" aa ää ")) {
        Plural = 1;
        Make_Plural_Form();
        return Complete_With(U"03");
    }
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && PendingWord == PrevPendingWord &&
        TargetIndex - 2 == GenitiveWordPos) {
        // The preposition is the same as before, but the slot before is the one noted in
        // GenitiveWordPos. The word therefore starts a phrase of its own with "the" instead of
        // being joined to the earlier one.
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        Append_Code(U"01");
        Set_Tag(0, U"pr");
        return O::Completes;
    }
    // Before a participle a bare "is" is an auxiliary of the perfect, hence "has". There is no
    // return here, so the participle itself is still finished by a later rule.
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"95") && T(-2) == U"is"sv) T(-2) = U"has";
    if (WordClass == 3 && Tense == 3 && CodesEnd(U"95") && T(-2) == U"is not"sv) T(-2) = U"has not";
    // Code 92 is what the -van/-vän rule further down gives to its "to be" word, so this genitive
    // is the one that follows such a word.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"92")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return O::Completes;
    }
    if (WordClass == 81 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        // The code is set before the merge because offset -2 means the number's slot only until
        // TargetIndex moves. "five" and "after" become "after five".
        Set_Code(-2, U"88");
        Merge_Back(2, T(0) + U" " + T(-2));
        return O::Completes;
    }
    // A "to be" word from -van/-vän: its code tells the next word's rules.
    if (WordClass == 9 && Ending_In(S(0), 3, U" van vän ") && Starts_With(T(0), U"to be "))
        return Complete_With(U"92");
    // A word that is already class 3 and has this ending leaves here whatever its tense: "go"
    // becomes "are going".
    if (WordClass == 3 && Ending_In(SourceToken, 3, U" vat vät ")) {
        IngForm = 1;
        Make_Ing_Form();
        T(0) = U"are " + T(0);
        return Complete_With(U"03");
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"018801") && Tagged(-6, U"g1") &&
        Tagged(-4, U"pp") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        // The genitive and the current noun become one slot, which brings the participle to offset
        // -2. The codes go from 018801 to 010301, and dropping two characters leaves 0103. The
        // joined noun is then the current word again, without a code, as the verb group rules are
        // called. If they don't handle it, the rules below go on with the joined noun.
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(-2, U"03");
        Set_Tag(0, U"  ");
        Drop_Code_Chars(2);
        Gen(0) = 0;
        Apply_Verb_Group_Rules(handled);
        if (handled > 0) return O::Completes;
    }
    if (WordClass == 3 && Tense == 3 && Gen(0) > 0) {
        Make_Past_Form();
        WordClass = 5;
        Append_Code(U"05");
        Set_Tag(0, U"g1");
        return O::Completes;
    }
    // The blanks on both sides limit this to a "he" inside a longer text: "when he came" becomes
    // "when she came".
    if (PossessivePronoun == U"her"sv && Holds(T(0), U" he ")) Replace_In_Place(T(0), U" he ", U" she ");
    if (WordClass < 3 && CodesEnd(U"0105") && Tagged(-4, U"pr") && Tagged(-2, U"g1") && S(0) == Headword) {
        // "house" and "roof" become "roof of the house". Codes 0105 shrink to 01, and the joined
        // noun stays the current word behind the preposition phrase. Clearing the mark and the tag
        // keeps it from counting as a genitive below.
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Drop_Code_Chars(2);
        Gen(0) = 0;
        Set_Tag(0, U"  ");
    }
    if (WordClass == 3 && CodesEnd(U"01") && Tagged(-2, U"pr") && S(0) == Headword &&
        In_Short_List(PrevPendingWord, kPossessives)) {
        Set_Tag(-2, U"  ");
        if (PrevPlural == 0) Plural = 1;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        // A noun in -minen names an action, so the genitive goes behind it with " of ", as in
        // "building of house". Other nouns take "'s": "man" and "car" give "man's car".
        if (Ends_With(Headword, U"minen")) {
            Merge_Back(2, T(0) + U" of " + T(-2));
            Set_Tag(0, U"  ");
            Gen(0) = 0;
            Set_Code(0, U"88");
            return O::Completes;
        }
        T(-2) = T(-2) + U"'s " + T(0);
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
        TargetIndex -= 2;
        Set_Code(0, U"88");
        return O::Completes;
    }
    // A present verb can't follow "is not" in English, so "he is not" before "go" becomes "he does
    // not".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0) {
        if (Ends_With(T(-2), U"is not")) T(-2) = Replace_Word(T(-2), U"is not", U"does not");
        if (Ends_With(T(-2), U"are not")) T(-2) = Replace_Word(T(-2), U"are not", U"do not");
    }
    if (WordClass == 3 && T(0) == U"named by"sv) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    // Unlike "olevia" above, this form adds nothing to the phrase before it and only its slot
    // goes.
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && T(0) == U"being"sv && S(0) == U"olevien"sv) {
        TargetIndex -= 2;
        return O::Completes;
    }
    // Code 88 separates a lowercase genitive from the capitalised word after it, since rules that
    // ask for a final 01 no longer match.
    if (WordClass < 3 && !PendingWord.empty() && Gen(-2) > 0 && CodesEnd(U"0301") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"88");
    if (TargetIndex > 2) {
        // Without the "pr" tag, phrases that begin with "also " or "as " are passed over by the
        // genitive rule below, which asks for that tag.
        if (Tagged(-2, U"pr") && Starts_With(T(-2), U"also ")) Set_Tag(-2, U"  ");
        if (Tagged(-2, U"pr") && Starts_With(T(-2), U"as ")) Set_Tag(-2, U"  ");
    }
    if (WordClass == 3 && Tense == 2 && Ending_In(SourceToken, 5, U" nutta nyttä lutta lyttä sutta syttä ")) {
        Make_Past_Form();
        WordClass = 5;
        return Complete_With(U"05");
    }
    if (WordClass == 3 && PendingWord.empty() && Tense == 0 && Plural == 0 && CodesEnd(U"03") &&
        S(0) == Headword)
        return Infinitive();
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() &&
        S(0) == Headword && Ends_With(T(-2), U" like"))
        return Infinitive();
    // Code 01 with tag "g1" is the state the "'s" rule above looks for when the next noun comes.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        Append_Code(U"01");
        Set_Tag(0, U"g1");
        return O::Completes;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0305") && Tagged(-2, U"  ") &&
        Starts_With(T(-4), U"is ") && Ends_With(T(-4), U"ing")) {
        // With "is building", "old" and "house" the last two become "the old house". Codes 0305
        // shrink to 03, so the joined noun is again the current word right after the verb.
        Merge_Back(2, U"the " + T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
    }
    // The source word is changed before its own turn, so that after a unit of time it is handled
    // as "jälkeen" ("after").
    if (S(2) == U"päästä"sv && In_Short_List(T(0), U" second minute hour day week month year "))
        S(2) = U"jälkeen";
    if (T(0) == U"biscuit"sv && S(1) != U" "sv) {
        T(0) = U"invented";
        WordClass = 8;
    }
    if (T(0) == U"does"sv && PendingPhrase == U"is back"sv) PendingPhrase = U"return";
    if (T(0) == U"belong"sv && S(0) == U"kuuluvat"sv) {
        WordClass = 3;
        PossessivePronoun = U"their";
    }
    if (T(0) == U"them"sv) PossessivePronoun = U"their";
    // The verb is looked for in the first slot, not in the slot before: "come" with "toimeen"
    // means "manage", and "toimeen" needs no slot of its own.
    if (T(0) == U"working"sv && S(0) == U"toimeen"sv && Lower_Is(TargetWords[1], U"come"sv)) {
        TargetWords[1] = U"manage";
        TargetIndex -= 2;
        return O::Completes;
    }
    // Whole words only: "this" is not a "his".
    if (PossessivePronoun == U"their"sv && Ends_With(PendingWord, U"his"))
        PendingWord = Replace_Word(PendingWord, U"his", U"their");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PrevWordClass != 3) {
        if (Starts_With(T(-2), U"are ")) return Perfect_After(U"are ", U"have ");
        if (Starts_With(T(-2), U"is ")) return Perfect_After(U"is ", U"has ");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord == U"would"sv) {
        T(0) = U"would " + T(0);
        return Complete_With(U"03");
    }
    if (WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"05")) {
        // PossessivePronoun can be empty too. Without the first test two empty texts would be
        // equal and only a blank would be put in front.
        if (!PendingWord.empty() && PendingWord == PossessivePronoun)
            return Possessive_Before(PossessivePronoun);
        if (In_Short_List(PendingWord, U" my your our ")) return Possessive_Before(PendingWord);
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        In_Short_List_Lower(T(-2), U" what where when how who "))
        Plural = 1;
    if (WordClass < 3 && Capital_Proof(S(0))) Upper_Char(T(0), 1);
    if (PendingWord == U"from"sv) {
        // Headword plus "ta" is a partitive, which has no "from" in English. With the headword
        // "maa", "maata" loses the preposition, while "maasta" doesn't contain "maata" and keeps
        // it.
        if (Contains(S(0), Headword + U"ta")) PendingWord.clear();
        if (Contains(S(0), Headword + U"tä")) PendingWord.clear();
    }
    if (TargetIndex == 1 && WordClass == 3 && Tense > 1 && Starts_With(T(0), U"be ")) {
        T(0) = Replace_Word(T(0), U"be ", U"");
        WordClass = 5;
    }
    // Two capitalised words whose target text still equals the source are taken as parts of one
    // name, such as "Mont Blanc". The earlier part's code is dropped, and the whole name goes on
    // as the current noun.
    if (TargetIndex > 2 && Capital_Proof(S(0)) && Capital_Proof(S(-2)) && LCase(S(0)) == LCase(T(0)) &&
        LCase(S(-2)) == LCase(T(-2))) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        WordClass = 1;
    }
    return O::FallsThrough;
}

}  // namespace quorva
