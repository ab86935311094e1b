// Stage 10's continuation, last rules: a verb-group hand-over at the start,
// a noun joined to an adjective that stayed untranslated, "the X which Y
// the Z", participles at the second word, titles ("Mrs", "Mr") joined with
// names, numbers tagged, modal verbs, hyphenated coordination, "their" for
// plural subjects, postpositions, and "and is not" split into two slots.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage10/stage10_extra_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/verb_group/verb_group_rules.h"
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

using O = Extra_Outcome;

}  // namespace

// Takes the same parameters as the other rule blocks although values isn't needed here. Much of it
// corrects single words without returning, so that the rules further down see the corrected text,
// class or pronoun. The first rule that returns ends the work on the word.
Extra_Outcome Extra_Relatives_Titles_And_Plural_Possessives(long& handled, Extra_Values& values) {
    (void)values;
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"019503")) {
        Apply_Verb_Group_Rules(handled);
        if (handled > 0) return O::Completes;
    }
    if (WordClass < 3 && CodesEnd(U"05") && LCase(S(0)) == LCase(T(0))) {
        // The current word is the same in source and target, so it is joined to the adjective as
        // one noun. Dropping the adjective's code makes the joined text the current word again.
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Drop_Code_Chars(2);
        WordClass = 1;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && PrevTense > 1 && Codes_Is(U"0103") &&
        Starts_With(SlotTags, U"  pp"sv)) {
        Restore_Word_Case();
        // With "house", "built" and "man" in the slots this gives "the man which built the house".
        // The offsets are read before TargetIndex is set to 1; after that T(0) would mean the
        // first slot. One code is left for the one slot, and the tags of the first two slots are
        // blanked.
        TargetWords[1] = U"the " + T(0) + U" which " + T(-2) + U" the " + T(-4);
        TargetIndex = 1;
        ClassCodes = U"88";
        Mid_Set(SlotTags, 1, 4, U"    ");
        // A comma follows the phrase, unless the word ends the sentence.
        if (S(1) == U" "sv) S(1) = U", ";
        return O::Completes;
    }
    // Leaves codes 0103 and the tag "pp" on the second slot, which is what the "which" rule above
    // looks for at the next word.
    if (WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0 && Codes_Is(U"01") &&
        !Has_Blank(T(0))) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return O::Completes;
    }
    if (CodesEnd(U"01") && Tagged(-2, U"pr") && Starts_With(T(0), U"to have been ")) {
        Replace_In_Place(T(0), U"to have been ", U"");
        WordClass = 8;
    }
    // A deferred verb and a pending phrase are not kept side by side; the verb has priority.
    if (!DeferredVerb.empty() && !PendingPhrase.empty()) PendingPhrase.clear();
    if (T(0) == U"six"sv && SourceToken == U"kuusi"sv) WordClass = 5;
    if (T(0) == U"work"sv && SourceToken == U"toimi"sv) Tense = 0;
    if (T(0) == U"be"sv && CodesEnd(U"01") && SourceToken == U"olevat"sv) {
        TargetIndex -= 2;
        return O::Completes;
    }
    if (PrevWordClass > 2 && T(0) == U"from the beginning"sv) {
        T(0) = U"vessels";
        WordClass = 2;
    }
    if (T(0) == U"impact on"sv && S(1) != U" "sv) T(0) = U"impact";
    if (Gen(0) > 0 && T(0) == U"frozen"sv) {
        WordClass = 5;
        Gen(0) = 1;
    }
    // Code 78 marks a negation slot. The negated perfect finds the negative verb by this code.
    if (T(0) == U"don't"sv) return Complete_With(U"78");
    // The Finnish "he" means "they". The correction has to come before the rule below that sets
    // "their" for "they".
    if (T(0) == U"he"sv && Lower_Is(S(0), U"he"sv)) T(0) = U"they";
    if (T(0) == U"threat"sv && PendingWord == U"from"sv) PendingWord = U"of";
    if (T(0) == U"command"sv && PendingWord == U"from"sv) {
        PendingWord = U"on";
        T(0) = U"order";
    }
    // Before a participle the negation belongs to the perfect, so "don't" becomes "haven't" and
    // "doesn't" becomes "hasn't".
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2) {
        if (Ends_With(T(-2), U"don't")) Replace_In_Place(T(-2), U"don't", U"haven't");
        if (Ends_With(T(-2), U"doesn't")) Replace_In_Place(T(-2), U"doesn't", U"hasn't");
    }
    const struct {
        TextView finnish;
        TextView english;
    } titles[] = {{U"rouva", U"Mrs"}, {U"herra", U"Mr"}};
    for (const auto& t : titles) {
        // A capitalised next word shows that this is a title before a name. Before a lowercase
        // word "rouva" and "herra" keep their ordinary translation.
        if (S(1) == U" "sv && SourceToken == t.finnish && Capital_Proof(S(2))) {
            T(0) = Text(t.english);
            Join_Title_And_Name();
        }
    }
    if (WordClass == 5 && Ends_With(SourceToken, U"sti") && Ends_With(T(0), U"ly"))
        return Complete_With(U"88");
    if (CodesEnd(U"03") && T(0) == U"they"sv && S(0) == U"heitä"sv) T(0) = U"them";
    if (T(0) == U"fill"sv && S(4) == U"vuotta"sv && Number_Of(S(2)) > 0) {
        // With "20" and "vuotta" after the verb the text becomes "become 20 years old". Both
        // source words are now used up, so they are consumed.
        T(0) = U"become " + S(2) + U" years old";
        Consume(4);
    }
    if (Gen(-2) > 0 && CodesEnd(U"88")) Gen(-2) = 0;
    // A number before punctuation is finished here, except before "- ", where it may be part of a
    // compound. The tag "Nu" lets other rules tell it from an adjective, which has code 05 too.
    if (PendingWord.empty() && Gen(0) == 0 && S(1) != U" "sv && S(1) != U"- "sv && Number_Of(T(0)) > 0) {
        Append_Code(U"05");
        Set_Tag(0, U"Nu");
        return O::Completes;
    }
    if (Tense == 0 && WordClass == 3 && PendingWord.empty() && T(0) == U"pay"sv && Number_Of(S(2)) > 0)
        T(0) = U"cost";
    if (Starts_With(T(0), U"himself ") && PossessivePronoun == U"her"sv)
        T(0) = Replace_Word(T(0), U"himself ", U"herself ");
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() && !CodesEnd(U"88") &&
        Has_Blank(T(-2))) {
        // The blank is kept in First: "can not" gives "can ", and with the blank in front " can "
        // matches only a whole word of the list.
        const Text First = LCase(Left(T(-2), First_Blank(T(-2))));
        if (Contains(U" can could would should must ", U" " + First)) return Complete_With(U"03");
    }
    // "X- and Y": the first part, the conjunction and the current word in
    // one slot, with the current word's genitive mark.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"0588") && S(-3) == U"- "sv &&
        In_Short_List_Lower(T(-2), U" and or ")) {
        Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
        // The conjunction and first part lose their codes, so 0588 disappears and the joined text
        // is the current word. After the merge, offset 4 is the slot the word came from, and its
        // genitive mark is copied from there.
        Drop_Code_Chars(4);
        Gen(0) = Gen(4);
    }
    if (TargetIndex > 2 && T(0) == U"be responsible for"sv && T(-1) != U" "sv) {
        T(0) = U"answer";
        WordClass = 3;
        Plural = 1;
    }
    // This must come before the plain "got" rule, which would turn the word into "get". "aikaan"
    // is emptied because "bring about" already contains its meaning.
    if (T(0) == U"got"sv && S(4) == U"aikaan"sv) {
        T(0) = U"bring about";
        WordClass = 3;
        Tense = 1;
        S(4).clear();
    }
    if (T(0) == U"got"sv) {
        T(0) = U"get";
        WordClass = 3;
        Tense = 1;
    }
    if (T(0) == U"they"sv) PossessivePronoun = U"their";
    if (Holds(T(0), U" his ") && PossessivePronoun == U"their"sv)
        Replace_In_Place(T(0), U" his ", U" their ");
    if (T(0) == U"himself"sv && PossessivePronoun == U"their"sv) T(0) = U"themselves";
    if (SourceToken == U"jotka"sv) PossessivePronoun = U"their";
    // The rules for postpositions ask for class 81, including the last one below, so the class is
    // corrected before they run.
    if (WordClass == 9 && In_List_Again(SourceToken, Postpositions)) WordClass = 81;
    if (WordClass != 81 && InList(T(0), PostpositionPhrases2, U'*')) WordClass = 81;
    // "and is not": "and" stays as a neutral slot and "is not" gets a
    // negation slot of its own.
    if (T(0) == U"and is not"sv) {
        // The code of "and" is appended before the split and that of "is not" after it, so the
        // codes stay in the order of the slots.
        T(0) = U"and";
        Append_Code(U"88");
        Split_Off(U"is not");
        Append_Code(U"78");
        return O::Completes;
    }
    if (WordClass == 81 && CodesEnd(U"018801") && Tagged(-6, U"g1") && Tagged(-4, U"pp") &&
        Tagged(-2, U"g1")) {
        // Finnish puts these parts in the opposite order. With "board", "made by", "decision" and
        // "because of" the result is "because of the decision made by the board". Four slots
        // become one, so the six code characters 018801 are replaced by 88.
        T(-6) = T(0) + U" the " + T(-2) + U" " + T(-4) + U" the " + T(-6);
        TargetIndex -= 6;
        ClassCodes = Left(ClassCodes, Len(ClassCodes) - 6) + U"88";
        Blank_Tags(0, 6);
        return O::Completes;
    }
    return O::FallsThrough;
}

}  // namespace quorva
