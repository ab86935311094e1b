// Last rules of stage 6: genitive and possessive words merged with the word
// before them ("'s", "'", "as", "after the", "inside"), the waiting
// preposition placed with its article, codes and tags of the neighbouring
// slots tidied for the later stages, "to"/"to be" forms, "when i/you/...",
// and a few word senses and flags.
#include "dictionary/lookup.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/stage06/stage6_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

// Runs an ordered series of tests on the current word; a rule that completes it returns true,
// while others edit the neighbouring slots or the word's state and let the tests go on. ClassCodes
// holds two characters per finished slot and none yet for the current word, so at the third word
// (TargetIndex 5) an ending of "0103" describes T(-4) and T(-2). Recoding a neighbour therefore
// decides which later tests can still match, which makes the order matter. After Merge_Back(2,
// ...) offset 0 means the joined slot. A return of false hands the edited word to stage 7.
bool Stage6_Genitive_Merges_And_Word_Fixes(Stage6_Locals& v) {
    // The waiting preposition before a noun after a verb.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0103")) {
        // "the" is the default: "in" waiting before "house" gives "in the house". A first mention
        // takes the chosen article instead, and a capitalised word takes none, whatever was chosen
        // before.
        v.InsertWord = U" the ";
        if (FirstMention > 0) {
            Choose_Article(TargetIndex, v.Article);
            v.InsertWord = U" " + v.Article + U" ";
        }
        if (Capital_Proof(T(0))) v.InsertWord = U"  ";
        Restore_Word_Case();
        T(0) = PendingWord + v.InsertWord + T(0);
        return Complete_Tagged(U"01", U"pr");
    }
    if (!PrevPendingWord.empty() && CodesEnd(U"01") && Starts_With(T(0), U"in order to "))
        return Complete(U"88");
    if (TargetIndex > 2 && WordClass < 3 && CodesEnd(U"01") && PendingWord == U"as"sv && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        long previous = TargetIndex - 2;
        // The article is chosen for the previous slot, not the current one, because it will stand
        // in front of the genitive that opens the joined phrase.
        Choose_Article(previous, v.Article);
        Merge_Back(2, U"as " + v.Article + U" " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"0103") && Tagged(-4, U"  ") && Tagged(-2, U"pp") &&
        Ends_With(S(-2), U"iin"))
        Set_Tag(-2, U"  ");
    if (TargetIndex > 2 && WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0105") && Tagged(-4, U"g1") &&
        Tagged(-2, U"  ") && Ends_With(T(-2), U"ly")) {
        // The adverb belongs to the genitive adjective after it, so the pair becomes one slot.
        // Tagging it "g1" lets it count as a genitive, like the one before it.
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    // The waiting pronoun is not written into the joined text. The comparison also holds when both
    // strings are empty, so a word with nothing waiting can join the genitive here too.
    if (TargetIndex > 2 && WordClass < 3 && Gen(-2) > 0 && CodesEnd(U"05") &&
        PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && Codes_Is(U"01")) {
        Restore_Word_Case();
        // T(-1) is the sign or blank between the two words; keeping it preserves a hyphen from the
        // source.
        Merge_Back(2, T(-2) + T(-1) + T(0));
        return true;
    }
    if (CodesEnd(U"88") && WordClass == 3 && First_Code(U"78") == 0 && Tense == 0 &&
        Headword == SourceToken && !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"0301") && Tagged(-2, U"g1") && Starts_With(T(0), U"to have ")) return Complete(U"88");
    // Genitives joined with the word before them.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        // The slot carried a number's code and tag; both are replaced so that the next word finds
        // a genitive noun before it.
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && !PrevPendingWord.empty() && CodesEnd(U"01") &&
        In_Short_List(PrevPendingWord, kPossessives)) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    // With the neutral code "88" on the "-minen" noun the codes no longer end in "0301", so the
    // "to ..." rule further down, which also needs a waiting preposition, leaves this pair alone.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Ends_With(PrevHeadword, U"minen"))
        Set_Code(-2, U"88");
    // A capitalised genitive takes "'s": "Helsinki" and "mayor" give "Helsinki's mayor". The test
    // for empty text keeps an emptied slot from producing a bare "'s". This must come before the
    // plain genitive merge below, which would join the same pair with just a blank.
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2)) && !T(-2).empty()) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U"'s " + T(0));
        return true;
    }
    // A lower-case genitive before a capitalised word is not merged with it: code "88" takes the
    // pair out of reach of the later rules that need "01".
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(S(0)) && Lower_Proof(S(-2)))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 5 && CodesEnd(U"01") && Ends_With(Headword, U"mpi") &&
        In_Short_List(S(-2), U" ja tai "))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
        Set_Code(-2, U"88");
    }
    if (TargetIndex > 2 && WordClass < 3 && !PrevPendingWord.empty() && CodesEnd(U"01") && T(-1) != U" "sv &&
        InList(PrevPendingWord, CasePrepositions))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && WordClass == 81 && CodesEnd(U"01") && T(-1) != U" "sv) return Complete(U"88");
    if (TargetIndex > 2 && Starts_With(T(0), U"with ") && PrevPendingWord == U"by"sv)
        T(0) = Replace_Word(T(0), U"with ", U"by ");
    // The "va" tag is read when a following noun arrives: the first block of the stage uses it to
    // turn participle, noun and earlier phrase round into one slot.
    if (WordClass == 5 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Ending_In(Headword, 2, U" va vä "))
        return Complete_Tagged(U"05", U"va");
    // A verb or phrase that waited joins the previous word.
    if (WordClass == 8 && !PendingPhrase.empty() && !CodesEnd(U"88")) {
        // The first word has no slot before it, so nothing is joined there. The phrase is cleared
        // in either case and cannot be placed again by a later word.
        if (TargetIndex > 2) T(-2) = T(-2) + U" " + PendingPhrase;
        PendingPhrase.clear();
    }
    // A partitive plural after a verb: an article and no plural.
    if (Plural > 0 && CodesEnd(U"03") && (S(0) == Headword + U"ta" || S(0) == Headword + U"tä")) {
        Plural = 0;
        Choose_Article(TargetIndex, v.Article);
        T(0) = v.Article + U" " + T(0);
    }
    // A possessive gets its own code "98" together with the genitive tag, so general "g1" rules
    // see it and rules meant for possessives can still tell it apart.
    if (In_Short_List(T(0), kPossessives)) return Complete_Tagged(U"98", U"g1");
    if (WordClass == 3 && Tense == 2 && PendingWord == U"would be"sv && First_Code(U"78") == 0) {
        Make_Past_Form();
        T(0) = U"would be " + T(0);
        return Complete(U"03");
    }
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 2 && PendingWord.empty() && First_Code(U"78") == 0 &&
        Gen(0) == 0 && Ends_With(SourceToken, U"eet") && Blank(-2)) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    if (TargetIndex == 1 && WordClass == 1 && Plural > 0 && PendingWord.empty() && Gen(0) == 0) {
        Make_Plural_Form();
        return Complete(U"01");
    }
    if (TargetIndex > 2 && WordClass < 3 && Codes_Is(U"01") && PendingWord == U"after"sv &&
        Tagged(-2, U"g1")) {
        // The preposition governs the whole phrase, so it goes before the genitive rather than
        // between the two words.
        Merge_Back(2, U"after the " + T(-2) + U" " + T(0));
        Set_Code(0, U"88");
        return true;
    }
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && Codes_Is(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (TargetIndex > 2 && CodesEnd(U"01") && T(0) == U"around"sv && !Tagged(-2, U"g1")) Set_Code(-2, U"88");
    if (TargetIndex > 4 && WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"g1") &&
        Starts_With(T(-4), U"to ")) {
        Restore_Word_Case();
        Merge_Back(2, PendingWord + U" the " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && !PendingWord.empty() && CodesEnd(U"98") && Tagged(-2, U"g1")) {
        // "in" waiting before "old" after "my" gives "in my old". Code "05" then leaves the slot
        // open as an adjective for the noun that follows.
        Merge_Back(2, PendingWord + U" " + T(-2) + U" " + T(0));
        Set_Tag(0, U"pr");
        Set_Code(0, U"05");
        return true;
    }
    if (TargetIndex > 2 && CodesEnd(U"01") && T(0) == U"up to"sv && Starts_With(T(-2), U"to ")) {
        // "to Friday" followed by "up to" becomes "until Friday". The text is changed before the
        // cursor steps back, since T(-2) would name another slot afterwards.
        T(-2) = Replace_Word(T(-2), U"to ", U"until ");
        TargetIndex -= 2;
        return true;
    }
    if (TargetIndex > 4 && WordClass < 3 && Codes_Is(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        Ends_With(S(-2), U"iin")) {
        Set_Tag(-4, U"pr");
        Set_Tag(-2, U"  ");
        Set_Code(-2, U"88");
    }
    // A genitive after an adjective tagged as a code-like mark: joined with
    // one blank (no joiner is chosen for it here).
    if (TargetIndex > 2 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0305") && Tagged(-2, U"05")) {
        v.InsertWord.clear();
        Restore_Word_Case();
        Merge_Back(2, T(-2) + v.InsertWord + U" " + T(0));
        Set_Code(0, U"  ");
        return true;
    }
    if (TargetIndex == 1 && WordClass < 3 && !PendingWord.empty()) {
        Restore_Word_Case();
        T(0) = PendingWord + U" the " + T(0);
        // Nothing precedes the first word, so its code is the entire string.
        ClassCodes = U"01";
        Set_Tag(0, U"pr");
        return true;
    }
    if (TargetIndex > 2 && WordClass == 5 && Gen(0) > 0 && CodesEnd(U"0301") && Tagged(-2, U"g1")) {
        v.InsertWord = PrevPlural > 0 ? U"'" : U"'s";
        Restore_Word_Case();
        Merge_Back(2, T(-2) + v.InsertWord + U" " + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"05");
        return true;
    }
    if (TargetIndex > 4 && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && PrevWordClass == 3 &&
        CodesEnd(U"0188") && Tagged(-4, U"pr") && Tagged(-2, U"  ") && Ends_With(T(-2), U"ing"))
        Set_Code(-4, U"88");
    // "my" after "when": "when i".
    if (TargetIndex > 2 && WordClass == 3 && CodesEnd(U"98") && PendingWord == U"when"sv) {
        static constexpr std::pair<TextView, TextView> kSubjects[] = {
            {U"my", U"when i"},   {U"your", U"when you"}, {U"our", U"when we"}, {U"their", U"when they"},
            {U"his", U"when he"}, {U"her", U"when she"},  {U"its", U"when it"},
        };
        // A rewritten slot such as "when i" equals none of the remaining possessives, so going on
        // through the table cannot change it twice.
        for (const auto& [possessive, subject] : kSubjects)
            if (Lower_Is(T(-2), possessive)) T(-2) = Text(subject);
        PendingWord.clear();
    }
    if (TargetIndex > 2 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U" inside")) {
        // The word ending in "inside" follows its noun in the source but must lead in English,
        // hence the swapped order.
        Merge_Back(2, T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass == 9 && CodesEnd(U"01") && Tagged(-2, U"g1") && Starts_With(T(0), U"to be ") &&
        Ends_With(S(0), U"n"))
        return Complete(U"88");
    // "to Helsinki" already expresses the direction, so "towards" is dropped by stepping back. "to
    // be ..." is excluded because its "to" marks an infinitive.
    if (TargetIndex > 2 && CodesEnd(U"01") && T(0) == U"towards"sv && Starts_With(T(-2), U"to ") &&
        !Starts_With(T(-2), U"to be ")) {
        TargetIndex -= 2;
        return true;
    }
    // This has to precede the rule that moves a word in front of a prepositional phrase, because
    // that rule ends the stage.
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && S(1) == U" "sv &&
        Tagged(-2, U"pr") && Capital_Proof(S(0)) && Capital_Proof(S(2)) && !S(2).empty())
        Join_Title_And_Name();
    // Recoding the previous slot also keeps the next rule, which needs "01", from moving a degree
    // word in front of the phrase.
    if (TargetIndex > 2 && CodesEnd(U"01") && In_Short_List_Lower(S(0), kDegreeWords)) Set_Code(-2, U"88");
    // A word after a prepositional phrase goes in front of it.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"pr")) {
        Restore_Word_Case();
        // "in the city" followed by "house" becomes "house in the city".
        Merge_Back(2, T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(-2, U"  ");
        return true;
    }
    // The verb's sense shows only now that its complement is known: "impacted on" before "to be
    // old" becomes "seemed".
    if (TargetIndex > 2 && WordClass == 9 && CodesEnd(U"03") && Starts_With(T(0), U"to be ") &&
        Ends_With(S(0), U"n")) {
        if (T(-2) == U"impact on"sv) T(-2) = U"seem";
        if (T(-2) == U"impacted on"sv) T(-2) = U"seemed";
    }
    if (TargetIndex > 2 && WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"to be ") &&
        Ends_With(S(0), U"ksi") && Starts_With(T(-2), U"to be ")) {
        T(0) = Replace_Word(T(0), U"to be ", U"");
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    // Removes a "to" left at the end of the previous slot, which would otherwise read "to to be".
    if (TargetIndex > 2 && (Starts_With(T(0), U"to be ") || PendingWord == U"to be"sv) &&
        Ends_With(T(-2), U"to "))
        T(-2) = Replace_Word(T(-2), U"to ", U"");
    if (TargetIndex > 2 && PendingWord == U"from"sv && T(-1) != U" "sv && PrevPendingWord == U"to"sv)
        PrevPendingWord.clear();
    if (S(0) == U"olleessa"sv && Ending_In(S(2), 3, U" ssa ssä ")) {
        Drop_Current_Word();
        return true;
    }
    // The blanks around "its" restrict the change to a whole word inside the text; an "its" at the
    // very start is not matched.
    if (PossessivePronoun == U"their"sv) Replace_All(T(0), U" its ", U" their ");
    if (!CodesEnd(U"01") && T(0) == U"to the home"sv) {
        T(0) = U"home";
        WordClass = 8;
    }
    if (T(0) == U"foreign"sv && Lower_Is(SourceToken, U"ulkomaan"sv)) WordClass = 5;
    // A source token of several words leaves S(0) as it is.
    if (!Has_Blank(SourceToken)) S(0) = SourceToken;
    // Class 78 marks a negation, which the First_Code(U"78") tests look for among the codes of
    // earlier words.
    if (T(0) == U"no"sv) WordClass = 78;
    if (T(0) == U"female"sv) PossessivePronoun = U"her";
    if (T(0) == U"get"sv && S(0) == U"saavat"sv) WordClass = 3;
    if (PrevWordClass < 3 && !PrevPendingWord.empty() && T(0) == U"connects"sv) {
        // These four values belong together: tense 2 with "is" waiting is the passive the verb
        // rules expect, and it needs the base form "connect" to build on.
        PendingWord = U"is";
        T(0) = U"connect";
        WordClass = 3;
        Tense = 2;
    }
    // "-ministeri" after a genitive: "the country's prime minister" in one slot.
    if (TargetIndex > 2 && Plural == 0 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Ends_With(T(0), U"minister")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        // The word is not complete yet, and the rule that completes it will append a code.
        // Dropping the genitive's two characters keeps one code per slot; its tag and genitive
        // mark are cleared because the joined slot is now a plain noun.
        Drop_Code_Chars(2);
        Set_Tag(0, U"  ");
        Gen(0) = 0;
    }
    return false;
}

}  // namespace quorva
