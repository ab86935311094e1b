// Stage 14, fourth rules: function words at the end of a sentence, pronoun-led
// phrases, "than" after a comparative, adjectives completed, a noun joined to
// the number, adjective, genitive or "and" phrase before it, "would not" and
// negated perfects, word senses ("ilman", "ilmeistä", "muuta", "katkoi"),
// "their" and "her", and genitives made "'s" phrases.
#include "dictionary/lookup.h"
#include "fien/stage14/stage14_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A number or a number word before the noun makes it plural.
void Plural_After_Number() {
    // Must run before Merge_Back, while T(-2) is still the word in front of the noun. The blanks
    // on both sides make the list test match whole words only.
    if (Number_Of(T(-2)) > 0 || Contains(NumberWords, U" " + LCase(T(-2)) + U" ")) Plural = 1;
}

bool First_Is_Capital(TextView s) {
    return Capital_Proof(s);
}

// "X and Y" of two names or two lower-case nouns: one slot, no code yet.
void Join_Nouns_With_And() {
    // A capital on just one side blocks the join, so a name and a common noun stay in separate
    // slots.
    bool mixed = false;
    if (!First_Is_Capital(S(0)) && First_Is_Capital(S(-4))) mixed = true;
    if (First_Is_Capital(S(0)) && !First_Is_Capital(S(-4))) mixed = true;
    if (!mixed && Tagged(-4, U"  ") && Tagged(-2, U"  ") && T(-2) == U"and"sv) {
        T(-4) = T(-4) + U" and " + T(0);
        // Two words back is four slots, and their two codes are four characters; index and codes
        // must shrink together. From here on T(0) is the joined phrase, while S(0) is still the
        // last source word.
        TargetIndex -= 4;
        Drop_Code_Chars(4);
    }
}

// A genitive two words back whose phrase begins with "to have".
void Genitive_After_To_Have() {
    // The longer phrase has to go first: "to have been big" would otherwise be left as "been big".
    // With T(-2) "the house" the result is "the big house". T(-4) is emptied but its slot stays,
    // so codes and indexes still line up.
    T(-4) = Replace_Word(T(-4), U"to have been ", U"");
    T(-4) = Replace_Word(T(-4), U"to have ", U"");
    T(-2) = Replace_Word(T(-2), U"the ", U"");
    T(-2) = U"the " + T(-4) + U" " + T(-2);
    T(-4).clear();
}

}  // namespace

// Tries the rules in order on the current word, which has no code yet. CodesEnd looks at the words
// before it, two digits each, latest last: "0103" means 01 for T(-4) and 03 for T(-2). A rule
// reading T(-4) first needs such a four-digit ending or TargetIndex > 4. Rules that only rewrite
// fall through, so later tests see their changes and the order matters.
bool Stage14_Final_Function_Words_Senses_And_Noun_Joins(Stage14_Values& v) {
    // With SourceCount 8, a word at position 7 passes and one at 5 does not.
    const bool near_end = SourceIndex + 2 >= SourceCount;
    // BlankPos is used as it arrives in v. Left keeps the blank itself, so "in front" with
    // BlankPos 3 is looked up as " in ", a whole word.
    if (WordClass == 9 && near_end && Gen(-2) > 0 && CodesEnd(U"01") && v.BlankPos > 0 &&
        Contains(CasePrepositions, U" " + Left(T(0), v.BlankPos))) {
        // With the position cleared, a phrase that the called rules decline is not completed by
        // the next test.
        v.BlankPos = 0;
        if (Fired(Apply_Have_And_As_Rules)) return true;
    }
    if (WordClass == 9 && near_end && v.BlankPos > 0 && Left(T(0), v.BlankPos - 1) != PrevPendingWord)
        return Complete(U"09");
    if (!DeferredVerb.empty() && !PendingPhrase.empty()) PendingPhrase.clear();
    const long p = First_Blank(T(0));
    // A bare pronoun has no blank, gives p = 0 and passes on; "we are" gives p = 3 and matches "
    // we ".
    if (p > 0 && Contains(U" i you we they he she it ", U" " + Left(T(0), p))) return Complete(U"88");
    if (CodesEnd(U"88") && Tagged(-2, U"g1")) Set_Tag(-2, U"  ");
    if (CodesEnd(U"05") && S(0) == U"kuin"sv && T(0) == U"as"sv && Ends_With(S(-2), U"mpi"sv)) T(0) = U"than";
    // Adjectives that get past this line have a deferred verb, a pending word or a genitive mark;
    // the adjective rules below rely on that.
    if (WordClass == 5 && DeferredVerb.empty() && PendingWord.empty() && Gen(0) == 0) return Complete(U"05");
    // A noun joins the noun or the adjective before it.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Gen(-2) == 0 && CodesEnd(U"01")) {
        Plural_After_Number();
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"05")) {
        Plural_After_Number();
        if (Starts_With(T(-2), U"the "sv)) T(-2) = Replace_Word(T(-2), U"the ", U"");
        Restore_Word_Case();
        Merge_Back(2, T(-2) + T(-1) + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass == 3 && Plural > 0 && PendingWord.empty() && DeferredVerb.empty()) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && CodesEnd(U"7801") && PendingWord == U"would"sv) {
        // The negation moves into PendingWord, so it must leave T(-4) or it would appear twice.
        // The new code 88 also keeps the "muuta" rule below from matching 7801.
        if (T(-4) == U"not"sv) T(-4).clear();
        T(-4) = Replace_Word(T(-4), U" not", U"");
        PendingWord = U"would not";
        Set_Code(-4, U"88");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"  ") && Capital_Proof(S(0)))
        Set_Code(-2, U"88");
    if (WordClass == 5 && Gen(0) == 0 && !DeferredVerb.empty() && CodesEnd(U"8801") && Tagged(-4, U"??") &&
        Tagged(-2, U"g1")) {
        const TextView ending = PrevPlural == 0 ? U"'s " : U"' ";
        if (Plural > 0) Make_Plural_Form();
        Merge_Back(2, T(-2) + Text(ending) + U" " + T(0));
        Set_Code(0, U"05");
        Set_Tag(0, U"  ");
        Gen(0) = 0;
        return true;
    }
    if (S(0) == U"katkoi"sv && T(0) == U"break"sv) {
        WordClass = 3;
        Tense = 1;
    }
    // The first word of a sentence has a capital anyway, so only later positions show that a name
    // is meant.
    if (SourceIndex > 2 && T(0) == U"plane"sv && Starts_With(S(0), U"K"sv)) T(0) = U"Kone";
    // " of them" closes a clause; a final mark stays.
    if (S(1) == U" "sv && Ends_With(T(0), U" of them"sv)) S(1) = U", ";
    if (Ends_With(T(0), U" sister"sv)) PossessivePronoun = U"her";
    if (CodesEnd(U"7801") && S(0) == U"muuta"sv) {
        // Any blank counts as a phrase that needs no article: "man" becomes "the man", while "old
        // man" is left alone.
        if (!Has_Blank(T(-2))) T(-2) = U"the " + T(-2);
        T(0) = U"change";
        WordClass = 3;
    }
    if (TargetIndex > 2 && WordClass == 3 && S(0) == Headword &&
        Contains(U" uus yys ", U" " + Right(PrevHeadword, 3) + U" "))
        Set_Code(-2, U"88");
    // "ilman" is both the genitive of "ilma" (air) and the word for "without". This rule corrects
    // it one word late, once a noun or adjective without a genitive mark follows.
    if (TargetIndex > 2 && Gen(0) == 0 && S(-2) == U"ilman"sv && T(-2) == U"air"sv &&
        (WordClass < 3 || WordClass == 5)) {
        T(-2) = U"without";
        Set_Code(-2, U"88");
    }
    if (TargetIndex > 2 && Gen(-2) > 0 && S(0) == U"ilmeistä"sv) {
        T(0) = U"expression";
        PendingWord = U"from";
        WordClass = 1;
    }
    if (TargetIndex > 2 && Gen(-2) > 0 && T(0) == U"air"sv && S(0) == U"ilman"sv) {
        T(0) = U"without";
        Set_Code(-2, U"88");
    }
    // Catches the adjectives with a genitive mark that the first "ilman" rule leaves out. Where
    // that rule has fired, T(-2) is no longer "air" and this one does nothing.
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"air"sv && S(-2) == U"ilman"sv) {
        T(-2) = U"without";
        Set_Code(-2, U"88");
    }
    if (TargetIndex > 2 && T(0) == U"service"sv && Starts_With(T(-2), U"you move "sv)) {
        Merge_Back(2, T(-2) + U" service");
        return true;
    }
    // Comes after the " sister" test, so "their" wins when both apply.
    if (TargetIndex > 2 && PrevWordClass < 3 && Holds(T(-2), U" and ")) PossessivePronoun = U"their";
    if (TargetIndex > 4 && WordClass < 3 && !PendingWord.empty() && !DeferredVerb.empty()) {
        // The verb goes before the pending preposition: "the man" and "lives" become "the man
        // lives", ahead of "in". Clearing DeferredVerb keeps it from being placed again.
        T(-2) = T(-2) + U" " + DeferredVerb;
        DeferredVerb.clear();
    }
    if (TargetIndex > 2 && WordClass < 3 && Plural > 0 && Ends_With(S(0), U"t"sv) &&
        Contains(U" mat mät ", U" " + Right(S(-2), 3) + U" "))
        T(-2) = Replace_Word(T(-2), U" by", U"");
    if (TargetIndex > 2 && WordClass < 3 && !PendingWord.empty() && T(-2) == U"the own"sv) {
        Gen(-2) = 1;
        Set_Tag(-2, U"g1");
    }
    // A first word whose translation equals its source, such as a name carried over, keeps its
    // code. Codes_Is guarantees a single code, so replacing the whole string loses nothing.
    if (WordClass < 3 && !PendingWord.empty() && PrevPlural == 0 && Gen(-2) == 0 && Codes_Is(U"01") &&
        Capital_Proof(S(0)) && LCase(T(-2)) != LCase(S(-2)))
        ClassCodes = U"88";
    if (CodesEnd(U"01") && Ends_With(S(0), U"miseksi"sv)) {
        if (!PendingWord.empty()) T(0) = PendingWord + U" " + T(0);
        Text article;
        Get_Article(T(-2), article);
        // The object stands first in Finnish and is moved behind: "for building", article "the"
        // and "house" give "for building the house".
        if (Gen(-2) > 0) {
            Merge_Back(2, T(0) + U" " + article + U" " + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (TargetIndex > 4 && WordClass == 3 && Tense == 2 && PendingWord.empty() && Gen(0) == 0) {
        // No result here is the input of a later line, so at most one replacement happens. The
        // match is on the whole slot; "i do not" stays.
        if (T(-4) == U"do not"sv) T(-4) = U"have not";
        if (T(-4) == U"does not"sv) T(-4) = U"has not";
        if (T(-4) == U"did not"sv) T(-4) = U"had not";
        if (T(-4) == U"is not"sv) T(-4) = U"has not";
        if (T(-4) == U"are not"sv) T(-4) = U"have not";
    }
    if (WordClass < 3 && PrevTense == 2 && CodesEnd(U"03") && Ending_In(S(0), 3, U" tta ttä ") &&
        Ending_In(S(-2), 3, U" tta ttä "))
        Set_Code(-2, U"05");
    // Two genitives before an adjective: the adjective is complete and the
    // genitive mark moves onto the previous word. At the second word of a
    // sentence there are no tags two words back to rewrite.
    if (WordClass == 5 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01")) {
        Append_Code(U"05");
        // The four characters cover two tags: blank for T(-4) and "g1" for T(-2).
        if (TargetIndex > 4) Set_Tag(-4, U"  g1");
        Set_Code(-2, U"88");
        return true;
    }
    if (WordClass == 3 && Tense > 1 && TargetIndex > 2 && Holds(T(-2), U"'")) Set_Code(-2, U"88");
    if (WordClass < 3 && CodesEnd(U"88") && T(-2) == U"do not"sv) T(-2) = U"not";
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188")) Join_Nouns_With_And();
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && Gen(-2) > 0 && CodesEnd(U"038801") &&
        Starts_With(T(-4), U"to have "sv))
        Genitive_After_To_Have();
    if (WordClass < 3 && CodesEnd(U"0188") && Tagged(-4, U"  ") && DashPos == SourceIndex - 3 &&
        In_Short_List(T(-2), U" and or ")) {
        T(-4) = T(-4) + U" " + T(-2) + T(-1) + T(0);
        TargetIndex -= 4;
        // The index has already moved back by four, so Gen(4) is the mark of the word just joined.
        Gen(0) = Gen(4);
        Drop_Code_Chars(4);
    }
    // The listed endings keep the genitive attached: "taloon" ends in "oon" and is left for the
    // next rule. "talossa" ends in "ssa", so the word before it turns neutral and the next rule no
    // longer finds 0301.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"g1") &&
        !Contains(U" aan een iin oon uun ään öön  ", U" " + Right(S(0), 3) + U" ")) {
        Set_Code(-2, U"88");
        Set_Tag(-2, U"  ");
        Gen(-2) = 0;
    }
    // A preposition, a genitive and its noun: "in the house's garden".
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0301") && !Tagged(-4, U"pp") &&
        S(-2) == PrevHeadword + U"n") {
        // Only genitives that add a plain "n" get here: "talon" is "talo" plus "n", but "kadun" is
        // not "katu" plus "n".
        Restore_Word_Case();
        const TextView ending = PrevPlural > 0 ? U"' " : U"'s ";
        const TextView joiner = Capital_Proof(T(0)) ? U" " : U" the ";
        Merge_Back(2, PendingWord + Text(joiner) + T(-2) + Text(ending) + T(0));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        // The number of the owner decides, not that of the current noun: "man" gives "man's
        // house", "dogs" gives "dogs' house".
        const TextView ending = PrevPlural > 0 ? U"'" : U"'s";
        Restore_Word_Case();
        Merge_Back(2, T(-2) + Text(ending) + U" " + T(0));
        Gen(0) = 0;
        Set_Tag(0, U"  ");
        return true;
    }
    // A noun after the participle is its object, so "is built" has to read as an active perfect,
    // "has built".
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"019503")) {
        if (Tagged(-6, U"  ") && Tagged(-4, U"  ") && Tagged(-2, U"pp") && T(-4) == U"is"sv) T(-4) = U"has";
        if (Tagged(-6, U"  ") && Tagged(-4, U"  ") && Tagged(-2, U"pp") && T(-4) == U"are"sv) T(-4) = U"have";
    }
    if (Gen(0) > 0 && near_end && CodesEnd(U"0301") && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        Text article;
        Get_Article(T(0), article);
        // The last word moves in front of the phrase before it: "in the garden" and "house" with
        // article "the" become "the house in the garden".
        Merge_Back(2, article + U" " + T(0) + U" " + T(-2));
        return true;
    }
    return false;
}

}  // namespace quorva
