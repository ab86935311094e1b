// Stage 10, last rules: coordinated genitives joined into one slot, -minen
// nominals in the elative as "building of the house" and "from building the
// house", "has"/"have" before a bare participle, a leading "not" split into
// a negation slot, negations rewritten, "be" and present verbs made to agree,
// repairs of the code trail, and word senses and idioms.
#include "dictionary/lookup.h"
#include "fien/stage10/stage10_blocks.h"
#include "fien/stage10/stage10_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The current word, as `word`, moves two slots on past a new separator,
// and `left` takes its old slot with `code`.
void Move_Word_On(const Text& left, TextView code, Text word) {
    // `word` is a copy, so a caller may pass T(0) itself: the slot is overwritten here before the
    // word goes to its new place.
    T(0) = left;
    Append_Code(code);
    Split_Off(word);
}

}  // namespace

// A rule that returns true leaves at once. One without a return edits the shared state, and the
// tests below it see the edit, so the order counts: "in the background" gets WordClass 8 here and
// can then meet the rule for classes above 7 further down.
bool Stage10_Genitive_Coordination_Minen_Phrases_And_Negation() {
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") && Tagged(-2, U"Nu") &&
        PrevHeadword == S(-2))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && PendingWord == U"in"sv && PrevPendingWord == U"in"sv &&
        Ending_In(S(-2), 3, U" ssa ssä ") && Ending_In(S(0), 3, U" lla llä "))
        Set_Code(-2, U"88");
    if (WordClass == 3 && Tense == 2 && Ends_With(T(0), U" by"sv)) {
        Make_Past_Form();
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (Ends_With(S(0), U" mieltä"sv) && SourceWords[SourceCount - 1] == U"vastaan"sv) {
        T(0) = T(0) + U" against";
        // "against" now stands in the current slot, so the source entry is emptied to keep
        // "vastaan" from being rendered a second time.
        SourceWords[SourceCount - 1].clear();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188")) {
        // Without a conjunction the genitive starts a slot of its own. With one, the three words
        // are joined below if the first is tagged g1; an untagged first conjunct falls through to
        // the last rule of this function.
        if (!In_Short_List(T(-2), U" and or ")) {
            Restore_Word_Case();
            Append_Code(U"01");
            Set_Tag(0, U"g1");
            return true;
        }
        // "cats and dogs" as one genitive slot.
        if (Tagged(-4, U"g1")) {
            Restore_Word_Case();
            Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
            // The trail holds one two-character code for each filled slot. Three words now share a
            // slot, so "0188" shrinks to "01", the code of the first conjunct.
            Remove_Last_Code();
            return true;
        }
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Capital_Proof(S(0)) &&
        Lower_Proof(T(-2)))
        Set_Code(-2, U"  ");
    if (WordClass == 5 && PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"pr") && S(-1) != U" "sv)
        Set_Tag(-2, U"  ");
    // A genitive before the word shows that it is used as a noun, so the verb reading "appeal for"
    // is given up.
    if (CodesEnd(U"01") && T(0) == U"appeal for"sv && Tagged(-2, U"g1")) {
        T(0) = U"pull";
        WordClass = 1;
    }
    if (Starts_With(T(0), U"was "sv) && Ends_With(SourceToken, U"iin"sv)) {
        Append_Code(U"03");
        Set_Tag(0, U"pp");
        return true;
    }
    if (WordClass < 3 && PendingWord == PossessivePronoun && Ends_With(S(0), U"n"sv)) {
        Restore_Word_Case();
        T(0) = PendingWord + U" " + T(0);
        return Complete(U"88");
    }
    if (T(0) == U"progress"sv && SourceToken == U"suju"sv) WordClass = 3;
    // The word stays current as a verb with Tense 2, so the bare-participle rule below can take
    // it: "omineet" ends in "et", which puts "have" before "own".
    if (T(0) == U"own"sv && SourceToken == U"omineet"sv) {
        WordClass = 3;
        Tense = 2;
    }
    if (T(0) == U"in the background"sv) WordClass = 8;
    if (T(0) == U"overpowered"sv) {
        T(0) = U"overpower";
        WordClass = 3;
        Tense = 1;
    }
    if (CodesEnd(U"03") && T(0) == U"its"sv) {
        T(0) = U"it";
        WordClass = 29;
    }
    // An auxiliary before a comma turns neutral.
    if (const long p = First_Code(U"95"); p > 0 && S(1) == U", "sv) Set_Code_At(p, U"88");
    // Has to come before the bare-participle rule below, which adds "has" or "have" while the
    // trail has no 95. With "is not" coded 95, the participle gets no second auxiliary.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PrevPendingWord.empty() &&
        (T(-2) == U"is not"sv || T(-2) == U"are not"sv) && First_Code(U"95") == 0)
        Set_Code(-2, U"95");
    if (T(0) == U"highway"sv && Ends_With(S(2), U":lla"sv)) {
        // The four characters of ":lla" are cut off: "4:lla" has length 5, so one character is
        // left and the slot reads "on the highway number 4".
        T(0) = U"on the highway number " + Left(S(2), Len(S(2)) - 4);
        Consume(2);
        WordClass = 8;
    }
    // A bare participle gets its auxiliary in its slot and moves on, still
    // the current word.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && PrevPendingWord.empty() &&
        Ending_In(SourceToken, 2, U" ut yt et ") && First_Code(U"95") == 0)
        Move_Word_On(Ends_With(SourceToken, U"et"sv) ? U"have" : U"has", U"95", T(0));
    if (PrevPlural == 0 && WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        S(1) != U" "sv) {
        // A present verb after a singular noun needs an -s like that of a noun plural, so the word
        // is handed to Make_Plural_Form as a noun.
        WordClass = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Starts_With(T(0), U"be "sv)) {
        if (PrevPlural == 0) T(0) = Replace_Word(T(0), U"be ", U"is ");
        if (PrevPlural > 0) T(0) = Replace_Word(T(0), U"be ", U"are ");
    }
    if (PrevPlural == 0 && T(0) == U"are"sv && S(0) == U"olevat"sv && Ends_With(S(2), U"t"sv)) {
        // Stepping back two slots drops "are". No code has been added for it, so the trail still
        // matches the filled slots.
        TargetIndex -= 2;
        return true;
    }
    if (T(0) == U"when"sv && SourceWords[SourceCount - 1] == U"ei ole"sv) {
        T(0) = U"when there isn't";
        SourceWords[SourceCount - 1].clear();
    }
    if (T(0) == U"it"sv && S(2) == U"että"sv) {
        TargetIndex -= 2;
        return true;
    }
    if (T(0) == U"play"sv && SourceToken == U"pelkää"sv) {
        T(0) = U"fear";
        WordClass = 3;
        Plural = 1;
    }
    // "not X": "not" takes the slot with the negation code, which later
    // rules rewrite, and X moves on as the current word.
    if (Starts_With(T(0), U"not "sv)) Move_Word_On(U"not", U"78", Replace_Word(T(0), U"not ", U""));
    if (WordClass == 3 && PendingWord == U"would be"sv) Tense = 2;
    if (CodesEnd(U"01") && T(0) == U"station"sv && S(0) == U"asema"sv && Lower_Proof(S(-2)))
        T(0) = U"position";
    // If the slot coded 98 holds "in his" and "his" is waiting, the waiting word becomes "in his".
    // The rule for " his" below then empties the slot, so the phrase is not written twice.
    if (CodesEnd(U"98") && PendingWord == PossessivePronoun) PendingWord = T(-2);
    if (TargetIndex > 2 && WordClass == 5 && T(-2) == U"ice"sv) T(-2) = U"remain";
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && T(-2) == U"must not"sv)
        T(-2) = U"does not get";
    // Slot -4 exists from TargetIndex 5 on, since the words stand in the odd slots 1, 3, 5 with
    // separators between them.
    if (TargetIndex > 4 && WordClass == 3 && T(0) == U"show"sv &&
        In_Short_List_Lower(T(-4), U" what where when why how "))
        T(0) = U"look";
    // A code's position in the trail is also the index of its slot, because codes are two
    // characters long and words stand two slots apart. In "0178" the 78 begins at position 3 and
    // belongs to TargetWords[3].
    if (const long p = First_Code(U"78"); p > 0 && PendingWord == U"would be"sv) {
        PendingWord = U"would not be";
        Set_Code_At(p, U"88");
        TargetWords[p].clear();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"Nu")) {
        Restore_Word_Case();
        Merge_With_Separator();
        Set_Tag(-2, U"g1");
        return true;
    }
    if (Holds(T(0), U" person ")) Replace_In_Place(T(0), U" person ", U" ");
    // A separator other than a blank follows, so no object comes directly after the verb and its
    // preposition would be left hanging: "rely on" becomes "rely".
    if (WordClass == 3 && S(1) != U" "sv && Ends_With(T(0), U" on"sv)) T(0) = Replace_Word(T(0), U" on", U"");
    if (CodesEnd(U"98") && Ends_With(PendingWord, U" his"sv)) T(-2).clear();
    if (WordClass == 3 && Tense == 0 && Plural == 0 && PendingWord.empty() && First_Code(U"78") > 0) {
        // The old "not" slot is emptied and made neutral, not removed, so slot indexes and codes
        // stay in step. "not come", split by the rule above, ends up as an empty slot followed by
        // "does not come".
        const long p = First_Code(U"78");
        TargetWords[p].clear();
        Set_Code_At(p, U"88");
        T(0) = U"does not " + T(0);
        return Complete(U"03");
    }
    if (WordClass == 3 && Plural > 0 && DeferredVerb.empty() && CodesEnd(U"01") && S(1) != U" "sv) {
        Make_Plural_Form();
        return Complete(U"03");
    }
    if (WordClass > 7 && CodesEnd(U"0103") && Tagged(-4, U"pr") && Tagged(-2, U"pp") &&
        Starts_With(T(-2), U"will be "sv)) {
        // The passive moves in front of the prepositional phrase: "in the house" and "will be
        // built" become "will be built in the house" and an empty neutral slot.
        T(-4) = T(-2) + U" " + T(-4);
        T(-2).clear();
        Set_Code(-2, U"88");
    }
    if (PrevWordClass == 5 && TargetIndex > 2 && Starts_With(T(0), U"to have been "sv) &&
        Ends_With(T(-2), U"ly"sv)) {
        // "recently" with "to have been built" is read as an adjective phrase before a noun still
        // to come: the verb shrinks to "built", and both words are marked as parts of a genitive
        // phrase.
        Replace_In_Place(T(0), U"to have been ", U"");
        WordClass = 5;
        Gen(0) = 1;
        Set_Code(-2, U"05");
        Set_Tag(-2, U"g1");
    }
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"78") && T(-2) == U"is not"sv) {
        Restore_Word_Case();
        // The negation came before its subject, so the order is turned round: "is not" and "car"
        // give "car is not". Code 88 replaces 78, so searches for an open negation no longer find
        // this slot.
        Merge_Back(2, T(0) + U" is not");
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"05") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_With_Separator();
        // The merged slot still has the adjective's 05. Its head is now the noun, hence 01.
        Set_Code(0, U"01");
        return true;
    }
    if (PrevPendingWord.empty() && CodesEnd(U"01") && S(1) != U" "sv && Starts_With(T(0), U"by "sv) &&
        Ends_With(T(0), U"ing"sv)) {
        // The object stood before the verb form: "house" and "by building" give "by building the
        // house".
        Merge_Back(2, T(0) + U" the " + T(-2));
        return true;
    }
    if (WordClass < 3 && PrevWordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Merge_With_Separator();
        return true;
    }
    if (!PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") && S(-1) != U" "sv &&
        (WordClass < 3 || WordClass == 5))
        Set_Code(-2, U"88");
    if (TargetIndex > 2 && PrevWordClass < 3 && WordClass < 3 && Tagged(-2, U"g1") &&
        Ends_With(T(0), U"ing"sv) && Ending_In(S(0), 5, U" mista mistä ")) {
        // A postposition after the -ing word governs the whole phrase, so the order is kept, as in
        // "house building". Otherwise the genitive goes behind it: "building of the house".
        if (S(1) == U" "sv && InList(S(2), Postpositions)) {
            Merge_With_Separator();
            return true;
        }
        Merge_Back(2, T(0) + U" of the " + T(-2));
        Gen(0) = 0;
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"from"sv && Ends_With(T(0), U"ing"sv) &&
        Ending_In(S(0), 7, U" misesta misestä ") && (Tagged(-2, U"g1") || Starts_With(T(-2), U"to "sv))) {
        // "house", a waiting "from" and "building" give "from building the house". The genitive
        // mark is cleared and the code made neutral, so the finished phrase no longer counts as a
        // noun for the joining rules.
        Merge_Back(2, PendingWord + U" " + T(0) + U" the " + T(-2));
        Gen(0) = 0;
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && CodesEnd(U"0188") && S(-3) == U" "sv && In_Short_List(T(-2), U" and or ")) {
        Set_Code(-2, U"88");
        // An untagged first conjunct: the pair is one slot, which keeps the
        // current word's genitive mark.
        if (Tagged(-4, U"  ")) {
            Merge_Back(4, T(-4) + U" " + T(-2) + T(-1) + T(0));
            // Unlike the g1 case above, the current word has no code yet and stays current, so the
            // codes of both swallowed slots go: four characters.
            ClassCodes = Left(ClassCodes, Len(ClassCodes) - 4);
            // The merge moved the current slot four places back, so the word's own genitive mark
            // is now found at offset 4.
            Gen(0) = Gen(4);
        }
    }
    return false;
}

}  // namespace quorva
