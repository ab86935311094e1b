// Stage 5: seasons with their year, the negation moved onto an English
// auxiliary, "just as" after "yhtä", plural "was", genitive phrases with
// " of the " and " and ", "still", "at least" and "year" with a number,
// auxiliaries and plain present verbs coded, pending prepositions placed,
// and "of" after quantity words.
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage10/add_still_already.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Places_Seasons_Negation_And_Yhta(Stage5_Locals& v) {
    if (S(0) == U"Maahan"sv && Lower_Is(T(0), U"to the country"sv)) {
        // Only the capitalised spelling is taken as the planet; "maahan" in small letters stays
        // "to the country".
        T(0) = U"to Earth";
        WordClass = 8;
    }
    // The limit of 1000 lets a year such as 1995 join the season but keeps small counts out. The
    // word is not completed here and goes on as "summer 1995".
    if (Number_Of(S(2)) > 1000 && In_Short_List(T(0), U" spring summer autumn winter ")) {
        T(0) += U" " + S(2);
        Consume(2);
    }
    // The position is looked up afresh because an earlier block may have emptied the negation slot
    // and recoded it "88".
    v.NegationPos = First_Code(U"78");
    // The negation goes onto the auxiliary that leads T[0]: "is not going".
    if (v.NegationPos > 0 && Has_Blank(T(0))) {
        // The piece keeps its blank: for "is going" the first blank is at 3, which gives "is ".
        // With a blank added in front, only a whole word in the list can match, and the
        // replacement gives "is not going".
        v.StageText = Left(T(0), First_Blank(T(0)));
        if (Contains(U" is am are has have was were can could would should ", U" " + v.StageText)) {
            T(0) = Replace_Word(T(0), v.StageText, v.StageText + U"not ");
            Clear_Negation_Slot(v.NegationPos);
            // Setting the position to zero keeps the later blocks of the stage from placing the
            // same negation again.
            v.NegationPos = 0;
        }
    }
    if (SourceIndex > 2 && WordClass == 5 && CodesEnd(U"05") && S(-2) == U"yhtä"sv) {
        if (Starts_With(T(0), U"to be "))
            T(-2) = U"to be just as " + Mid(T(0), 7);
        else
            T(-2) = U"just as " + T(0);
        // The text now stands in the previous slot, so the index steps back over the current one.
        // That slot already has its "05", and no code is added.
        TargetIndex -= 2;
        return true;
    }
    return false;
}

bool Plural_Genitives_Still_And_Auxiliaries() {
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"01") &&
        Lower_Is(T(-2), U"foreigners"sv))
        T(-2) = U"foreign";
    if (PrevPlural > 0 && CodesEnd(U"01")) {
        // The previous word is its headword with a partitive "a" or "ä".
        const TextView previous = S(-2);
        // A partitive singular is one letter longer than its headword: "taloa" has five letters,
        // "talo" four. Such a word no longer counts as plural, so the progressive rule further
        // down chooses "is" for it.
        if (previous.size() == PrevHeadword.size() + 1 && Starts_With_Lower(previous, PrevHeadword) &&
            (LCase_Char(previous.back()) == U'a' || LCase_Char(previous.back()) == U'ä'))
            PrevPlural = 0;
        if (T(0) == U"was left"sv) {
            T(0) = U"were left";
            return Complete(U"88");
        }
        // Unlike "were left", a longer phrase is only corrected here and still has to get its code
        // from a later rule.
        if (Starts_With(T(0), U"was ")) T(0) = Replace_Word(T(0), U"was ", U"were ");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (T(0) == U"still"sv && Fired(Add_Still_Already)) return true;
    if (T(0) == U"at least"sv && S(1) == U" "sv && Ends_In_Digit(S(2))) {
        // The number is taken into the slot, which is coded and tagged as a number so that
        // following rules treat "at least 5" like "5".
        T(0) += U" " + S(2);
        Consume(2);
        return Complete_Tagged(U"05", U"Nu");
    }
    if (!DeferredVerb.empty() && In_Short_List(T(0), U" do does did ")) return Complete(U"88");
    if (T(0) == U"year"sv && Ends_In_Digit(S(2))) {
        Restore_Word_Case();
        Plural = 0;
        T(0) += U" " + S(2);
        Consume(2);
    }
    if (In_Short_List(T(0), U" is are ")) {
        // "95" is the auxiliary code that the participle and verb group rules look for in the
        // trail.
        WordClass = 95;
        return Complete(U"95");
    }
    return false;
}

bool Senses_By_Phrases_And_Postpositions() {
    // "aika" means both "time" and "quite". After a plural noun that is not a genitive it is read
    // as the adverb.
    if (PrevPlural > 0 && CodesEnd(U"01") && T(0) == U"time"sv && S(0) == U"aika"sv && !Tagged(-2, U"g1")) {
        T(0) = U"quite";
        WordClass = 5;
    }
    if (CodesEnd(U"01")) {
        if (TargetIndex == 3 && Gen(-2) > 0 && T(-2) == U"belief"sv) {
            T(-2) = U"i believe";
            Mid_Set(ClassCodes, 1, U"88");
        }
        if (Ends_With(T(0), U" by")) return Complete_Tagged(U"03", U"pp");
    }
    if (T(0) == U"to be"sv) return Complete(U"88");
    if (WordClass == 81 && PrevWordClass > 2) return Complete(U"88");
    if (WordClass < 3 && CodesEnd(U"98") && PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        // The possessive already stands in the previous slot, so the pending copy is not written
        // again.
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        return true;
    }
    if (CodesEnd(U"010301") && WordClass == 81 && Tagged(-2, U"g1") && Fired(Apply_Verb_Group_Rules))
        return true;
    return false;
}

bool Of_The_And_Pending_Words() {
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"030105") && Tagged(-6, U"  ") &&
        Tagged(-4, U"g1") && Tagged(-2, U"  ") && Starts_With(T(-6), U"is ")) {
        Restore_Word_Case();
        // The genitive moves to the end: "house", "new" and "owner" become "new owner of the
        // house". One code is removed and the other overwritten, so "030105" ends as "0388".
        Merge_Back(4, T(-2) + U" " + T(0) + U" of the " + T(-4));
        Remove_Last_Code();
        Set_Code(0, U"88");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"8801") && Tagged(-2, U"g1")) {
        Restore_Word_Case();
        Join_Back(T(0) + U" of the " + T(-2));
        Set_Code(0, U"88");
        // The genitive is now part of the phrase, so the tag is blanked and no later rule attaches
        // it to another noun.
        Set_Tag(0, U"  ");
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0188") && S(-3) == U"- "sv && T(-2) == U"and"sv) {
        Restore_Word_Case();
        Merge_Back(4, T(-4) + U" and " + T(0));
        // Dropping the code of "and" leaves the "01" of the first noun for the whole pair.
        Remove_Last_Code();
        Set_Tag(0, U"g1");
        return true;
    }
    if (CodesEnd(U"88") && WordClass == 9 && Has_Blank(T(0)) &&
        (Starts_With(T(0), U"with ") || Contains(CasePrepositions, U" " + Left(T(0), First_Blank(T(0))))) &&
        Fired(Apply_Have_And_As_Rules))
        return true;
    // A one-word name goes straight before its noun without "of the": "Helsinki" and "university"
    // give "Helsinki university", and a pending "in" makes it "in the Helsinki university".
    if (WordClass < 3 && CodesEnd(U"88") && Tagged(-2, U"g1") && !Has_Blank(T(-2)) && Capital_Proof(T(-2))) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        if (!PendingWord.empty()) {
            T(0) = PendingWord + U" the " + T(0);
            Set_Tag(0, U"pr");
        }
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"01") && Ending_In(SourceToken, 3, U" vat vät ") &&
        Ends_With(T(0), U"ing"))
        return Complete(U"05");
    if (Gen(0) > 0 && CodesEnd(U"0301") && Tagged(-2, U"g1") && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // (A rule for a capitalised word after a verb and a noun would stand
    // here, but its genitive test reads a number as text and never holds.)
    return false;
}

bool Present_Verbs_And_Progressive(Stage5_Locals& v) {
    if (WordClass == 3 && PendingPhrase.empty() && DeferredVerb.empty() && Tense == 0 &&
        PendingWord.empty() && CodesEnd(U"05") && SourceToken == Headword)
        return Complete(U"03");
    // "he", "she" or "it" before a plain present verb: "he sees".
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && PendingPhrase.empty() &&
        DeferredVerb.empty() && CodesEnd(U"29") && S(0) == Headword && In_Short_List(T(-2), U" he she it ")) {
        // The noun plural routine supplies the verb's -s, so the word is marked plural before the
        // call: "see" becomes "sees".
        Plural = 1;
        Make_Plural_Form();
        return Complete(U"03");
    }
    // The -massa form: "is reading".
    if (WordClass == 3 && IngForm == 1 && CodesEnd(U"01") && Ending_In(SourceToken, 5, U" massa mässä ")) {
        v.StageText = PrevPlural > 0 ? Text(U"are ") : Text(U"is ");
        // The -ing form is made from the bare verb first, and "is" or "are" is put in front
        // afterwards.
        Make_Ing_Form();
        T(0) = v.StageText + T(0);
        return Complete(U"88");
    }
    return false;
}

bool Names_Genitive_Pairs_And_Articles(Stage5_Locals& v) {
    if (PrevPendingWord.empty() && PendingWord.empty() && TargetIndex > 3 && WordClass < 3 &&
        S(1) == U" "sv && CodesEnd(U"01") && Capital_Proof(SourceWord) && InList(S(2), Postpositions))
        Set_Code(-2, U"88");
    if (!PendingWord.empty() && TargetIndex > 3 && WordClass < 3 && CodesEnd(U"01") && Capital_Proof(S(0)) &&
        Ends_With(T(-2), U" and") && InList(S(2), Postpositions)) {
        Restore_Word_Case();
        // With "in" pending, "Helsinki and" and "Turku" become "in Helsinki and Turku". The old
        // code is dropped for "88", and the index steps back to the joined slot.
        T(-2) = PendingWord + U" " + T(-2) + U" " + T(0);
        Drop_Code_Chars(2);
        Append_Code(U"88");
        TargetIndex -= 2;
        return true;
    }
    if (Gen(0) > 0 && CodesEnd(U"0588") && Tagged(-4, U"g1") && T(-2) == U"and"sv) Set_Code(-4, U"01");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"019503") && Tagged(-6, U"g1") &&
        Tagged(-4, U"  ") && Tagged(-2, U"pp")) {
        // The article may be left over from an earlier block, so it is emptied first; one is
        // chosen only when the word stands in its headword form. It goes before the participle, as
        // in "a painted roof".
        v.ChosenArticle.clear();
        if (S(0) == Headword) Choose_Article(TargetIndex, v.ChosenArticle);
        Restore_Word_Case();
        Append_Code(U"01");
        T(-2) = v.ChosenArticle + U" " + T(-2);
        return true;
    }
    if (CodesEnd(U"01950305") && WordClass < 3 && Gen(0) == 0 && PendingWord.empty() &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0588") && Tagged(-4, U"g1") && T(-2) == U"and"sv)
        Set_Code(-4, U"01");
    // A waiting preposition goes before the noun, with "the" unless it is a name.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01")) {
        v.StageText = Capital_Proof(SourceWord) ? Text(U" ") : Text(U" the ");
        if (Tagged(-2, U"  ")) {
            Restore_Word_Case();
            T(0) = PendingWord + v.StageText + T(0);
            return Complete_Tagged(U"01", U"pr");
        }
    }
    // An age contains a number but describes the noun, so the number tag is taken off before later
    // rules test for it.
    if (TargetIndex > 2 && WordClass < 3 && Tagged(-2, U"Nu") && Holds(T(-2), U"year-old"))
        Set_Tag(-2, U"  ");
    if (Starts_With(T(0), U"to have been ")) return Complete(U"88");
    if (Ends_With(PendingWord, U" his")) PendingWord = Replace_Word(PendingWord, U" his", U"");
    if (Ends_With(PendingWord, U" her")) PendingWord = Replace_Word(PendingWord, U" her", U"");
    // A neutral word that itself follows a noun is left out, because that "88" may be an "and"
    // joining two nouns.
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"88") && !CodesEnd(U"0188")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    return false;
}

bool Quantities(Stage5_Locals& v) {
    if (T(0) == U"ample"sv && Ends_In_Digit(S(2))) {
        T(0) = U"well over " + S(2);
        Consume(2);
        return Complete_Tagged(U"05", U"Nu");
    }
    // A quantity word before a noun takes "of": "a couple of", "millions of".
    if (TargetIndex > 2 && WordClass != 3 && WordClass < 6 && PendingWord.empty()) {
        const long blank = First_Blank(T(-2));
        // Everything after the first blank is compared, so "a couple" is tested as "couple"; a
        // single word is tested whole in lower case.
        v.StageText = blank == 0 ? LCase(T(-2)) : Trim(Mid(T(-2), blank + 1));
        if (T(0) != U"clock"sv &&
            InList(v.StageText,
                   U" bit dozens series couple millions hundreds thousands amount rest remainder part "
                   U"some majority piece group handful cupful tankful full "))
            T(-2) += U" of";
    }
    if (TargetIndex > 2 && In_Number_Words(T(0))) {
        // Here the number is spelled out and "ample" is already complete, so its slot is changed
        // afterwards. The rule at the top of the group handles digits that follow it.
        if (Lower_Is(T(-2), U"ample"sv)) T(-2) = U"well over";
        if (Lower_Is(S(-2), U"runsaan"sv)) Set_Tag(-2, U"g1");
    }
    return false;
}

}  // namespace

bool Stage5_Negated_Auxiliaries_Genitive_Phrases_And_Quantities(Stage5_Locals& v) {
    // The first group has to run first because it refreshes the negation position for the rest of
    // the stage. A group that returns false may still have changed class, text or codes for the
    // next.
    return Places_Seasons_Negation_And_Yhta(v) || Plural_Genitives_Still_And_Auxiliaries() ||
           Senses_By_Phrases_And_Postpositions() || Of_The_And_Pending_Words() ||
           Present_Verbs_And_Progressive(v) || Names_Genitive_Pairs_And_Articles(v) || Quantities(v);
}

}  // namespace quorva
