// Third rules of stage 6: the previous word re-coded from its context,
// modifiers, years, "about" and parenthesised words joined into one slot,
// numbers tagged and " per cent" taken in, questions with "on" ("where is"),
// a few word senses, plain verbs and passives completed, and -va/-vä
// participles completed as adjectives.
#include "dictionary/lookup.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/stage06/stage6_blocks.h"
#include "fien/verb_group/verb_group_rules.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The pending preposition leads the text as a whole word.
bool Led_By_Pending(TextView text) {
    // The blank in the comparison makes it a whole-word match: pending "in" is found in "in the
    // town" but not in "into town" or in "in" alone. The callers first make sure that PendingWord
    // is not empty.
    return Left(text, Len(PendingWord) + 1) == PendingWord + U" ";
}

}  // namespace

// Returns true once a rule has completed or merged the word, and false to let the next rules try
// it. Many rules only change the text, class or codes and fall through, so their order matters:
// later tests see the changed values. T(-2) is the previous word's slot, T(-1) the separator, and
// a code takes two characters, so CodesEnd(U"0501") tests the last two codes.
bool Stage6_Recodes_Numbers_Questions_And_Plain_Verbs(Stage6_Locals& v) {
    if (CodesEnd(U"03") && PendingWord == U"to"sv && Starts_With(T(-2), U"to ")) Set_Code(-2, U"88");
    // "eri", "viime", "koko" belong with the word after them.
    if (TargetIndex > 2 && WordClass < 3 && CodesEnd(U"05") &&
        In_Short_List_Lower(S(-2), U" eri viime koko ")) {
        // With "last", a blank and "year" the slot becomes "last year". The modifier's code is
        // dropped and the rule goes on, so the joined text is classed as one word further down.
        T(-2) = T(-2) + T(-1) + T(0);
        Drop_Code_Chars(2);
        TargetIndex -= 2;
        // TargetIndex has already moved back, so the joined word's own genitive mark now lies at 2
        // and has to be carried over to 0.
        if (Gen(2) > 0) Gen(0) = 1;
    }
    // A genitive after "was"/"were" and a number is a noun.
    if (WordClass == 5 && !PendingWord.empty() && CodesEnd(U"0301") && Tagged(-2, U"g1") &&
        (Starts_With(T(-4), U"was ") || Starts_With(T(-4), U"were ")))
        Set_Code(-2, U"01");
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") &&
        ((SourceIndex > 2 && S(-2) == PrevHeadword) || (SourceIndex > 4 && S(-4) == PrevHeadword)))
        Set_Code(-2, U"88");
    // "vaikuttaa" in the sense "seem" takes a case that is otherwise rendered "from" ("vaikuttaa
    // hyvältä": "seems good"), so the preposition is dropped.
    if (TargetIndex > 2 && PendingWord == U"from"sv && S(-2) == U"vaikuttaa"sv) PendingWord.clear();

    if (TargetIndex > 2) {
        if (T(-2) == U"its"sv && Starts_With(T(0), U"in order to ")) {
            // The object pronoun goes behind its verb: "its" and "in order to see" give "in order
            // to see it".
            Merge_Back(2, T(0) + U" it");
            Set_Code(0, U"88");
            return true;
        }
        // As a modifier (05) the number can also meet the test for the "Nu" tag below, which a
        // noun code would fail.
        if (CodesEnd(U"01") && Number_Of(S(-2)) > 0) Set_Code(-2, U"05");
        // A four-digit year after "year".
        if (Ends_With(T(-2), U" year") && Len(T(0)) == 4 && Number_Of(T(0)) > 1000) {
            // "the year" and "1998" become "the year 1998". The number 1000 itself is not taken as
            // a year.
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
        // "Missä on ...?": "where is", and no auxiliary "do" at the front.
        // A verb of its own between the two closes a relative clause whose
        // "on" is the main clause's ("talo, jossa asun, on suuri").
        if (WordClass != 9 && S(2) == U"on"sv && SourceIndex + 2 <= SourceCount &&
            In_Short_List_Lower(T(-2), U" what where when why how ")) {
            T(-2) += U" is";
            // The sense of "on" now stands in the question word's slot, so the source word is
            // emptied to keep it from being translated again.
            S(2).clear();
            if (Ends_With(TargetWords[1], U" do")) TargetWords[1] = Replace_Word(TargetWords[1], U" do", U"");
            if (Ends_With(TargetWords[1], U" does"))
                TargetWords[1] = Replace_Word(TargetWords[1], U" does", U"");
        }
    }
    if (CodesEnd(U"05") && WordClass < 3 && Gen(0) > 0 && Number_Of(S(-2)) > 0 && Blank(-2))
        Set_Tag(-2, U"Nu");
    // The pending preposition leads three words: one slot.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0501")) {
        v.WorkNumber = Len(PendingWord) + 1;
        if (TargetIndex > 4 && Led_By_Pending(T(-4)) && Gen(-2) > 0) {
            // The text at -4 already begins with the preposition, so the three texts are joined
            // without adding it again. The two earlier codes (four characters) give way to a
            // single 01 for the whole phrase.
            Restore_Word_Case();
            T(-4) = T(-4) + U" " + T(-2) + U" " + T(0);
            if (Len(ClassCodes) >= 4) {
                Drop_Code_Chars(4);
                ClassCodes += U"01";
            }
            TargetIndex -= 4;
            return true;
        }
    }
    if (WordClass != 3 && !PendingWord.empty() && !CodesEnd(U"03") && Ends_With(S(-2), U"sti"))
        Set_Code(-2, U"88");
    if (CodesEnd(U"05") && Tagged(-2, U"Nu") && SourceToken == U"ilmaista"sv) {
        // "ilmaista" is both the verb "express" and a case form of "free"; after a number the
        // adjective is chosen.
        T(0) = U"free";
        WordClass = 5;
    }
    // "50 prosentin": "50 per cent".
    if (S(2) == U"prosentin"sv && Ends_In_Digit(SourceToken) && SourceIndex + 2 <= SourceCount) {
        // "prosentin" is a genitive, so the number that takes it in becomes a genitive noun for
        // the rules below.
        Consume(2);
        T(0) += U" per cent";
        Gen(0) = 1;
        WordClass = 1;
    }
    if (CodesEnd(U"019503") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"030188") && WordClass < 3 && Gen(0) > 0 && Starts_With(T(-2), U"to have ") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"05") && T(0) == U"amount"sv && Blank(-2)) return Complete(U"01");
    if (WordClass == 8 && CodesEnd(U"01")) return Complete(U"88");
    if (WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"88")) {
        // The tag is set before completing, so that the next word can recognise a number before it
        // with Tagged(-2, U"Nu").
        if (Number_Of(T(0)) > 0 || In_Number_Words(T(0))) Set_Tag(0, U"Nu");
        return Complete(U"05");
    }
    // A genitive number word after a genitive noun: "the house's two".
    if (TargetIndex > 2 && WordClass == 5 && Gen(0) > 0 && PrevPlural == 0 && CodesEnd(U"01") &&
        Tagged(-2, U"g1") && LCase(S(-2)) == PrevHeadword + U"n") {
        // The headword test lets through genitives that just add "n": "talon" from "talo" passes,
        // "kaupungin" from "kaupunki" does not.
        Merge_Back(2, T(-2) + U"'s " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"03") && Ends_With(S(0), U"sti")) return Complete(U"05");
    if (T(0) == U"about"sv) return Complete(U"88");

    if (TargetIndex > 2) {
        if (WordClass == 3 && Tense == 0 && PendingWord.empty() && T(-2) == U"held"sv) {
            // Finnish "piti" can mean "held" or "was supposed to"; before a plain verb the second
            // sense is taken, and the verb becomes a participle.
            T(-2) = U"should have";
            Tense = 2;
            Make_Past_Form();
            return Complete(U"03");
        }
        if (T(0) == U"attempts"sv && S(0) == U"yrityksiä"sv && Tagged(-2, U"g1")) {
            // "yrityksiä" can mean attempts or companies; after a genitive noun the second sense
            // is chosen.
            T(0) = U"company";
            WordClass = 1;
            Plural = 1;
        }
        if (Blank(-2) && In_Number_Words(T(-2))) Set_Tag(-2, U"Nu");
        if (WordClass == 1 && CodesEnd(U"01") && Ends_With(S(-2), U"ksen") &&
            SourceToken == Headword + U"n") {
            // The word is itself a genitive after a genitive in "-ksen", so it gets "'s" and the
            // g1 tag that rules for the following word look for.
            T(0) += U"'s";
            return Complete_Tagged(U"01", U"g1");
        }
        if (T(-2) == U"about"sv && In_Number_Words(T(0))) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code(0, U"05");
            Set_Tag(0, U"Nu");
            return true;
        }
        // "muista" is both "from others" and the command "remember"; a basic-form verb after it
        // decides for the command.
        if (WordClass == 3 && SourceToken == Headword && Lower_Is(T(-2), U"from others"sv))
            T(-2) = U"remember";
        if (CodesEnd(U"95") && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
            SourceToken == Headword && !Listed_Finite_Form() && In_Short_List(T(-2), U" was were ")) {
            // "was" before "leave" becomes "was to leave".
            T(0) = U"to " + T(0);
            return Complete(U"03");
        }
        // "oleva" translated "being" gives its slot to the word after it.
        if (WordClass < 3 && T(-2) == U"being"sv && In_Short_List(S(-2), U" oleva olevan olevia ")) {
            TargetIndex -= 2;
            // TargetIndex has moved back first, so the current word is read from 2 and overwrites
            // "being", whose code is dropped next.
            T(0) = T(2);
            Drop_Code_Chars(2);
        }
        if (Gen(-2) > 0 && !Tagged(-2, U"g1")) Gen(-2) = 0;
        // "young people" before "entrepreneur" (12 letters, over the limit of 10) becomes "young".
        // Source words in "ihm-", which really mean people, keep it.
        if (WordClass < 3 && !Starts_With(S(-2), U"ihm") && Len(T(0)) > 10 && Ends_With(T(-2), U" people"))
            T(-2) = Replace_Word(T(-2), U" people", U"");
        if (WordClass < 3 && Plural == 0 && T(-2) == U"do"sv) T(-2) = U"does";
        if (PrevWordClass < 3 && T(0) == U"then"sv && S(0) == U"sitten"sv && PrevPendingWord == U"to"sv)
            T(0) = U"since";
        if (T(0) == U"tell"sv && S(0) == U"kertovat"sv) return Complete(U"03");
        if (PrevWordClass < 3 && S(0) == U"vedoten"sv && (T(0) == U"refering"sv || T(0) == U"referring"sv) &&
            PrevPendingWord == U"to"sv)
            WordClass = 1;
        if (T(-2) == U"former"sv && Starts_With(T(0), U"to be more ")) {
            // "entistä" before a comparative means "even more", not "former": "to be more careful"
            // becomes "to be even more careful", and the emptied slot turns neutral.
            T(0) = Replace_Word(T(0), U"to be more ", U"to be even more ");
            T(-2).clear();
            Set_Code(-2, U"88");
        }
    }
    // A verb that stands in an inflected form is complete as it is.
    if (WordClass == 3 && IngForm == 0 && Tense == 0 && PendingWord.empty() && SourceToken != Headword &&
        First_Code(U"78") == 0)
        return Complete(U"03");
    if (CodesEnd(U"05") && T(0) == U"mental"sv && S(0) == U"hengen"sv) {
        T(0) = U"person";
        WordClass = 1;
    }
    // A Finnish modifier and its noun share one case, so the noun follows the "of" already chosen
    // for the modifier.
    if (WordClass < 3 && CodesEnd(U"05") && PendingWord == U"from"sv && PrevPendingWord == U"of"sv)
        PendingWord = U"of";
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"0101")) {
        v.WorkNumber = Len(PendingWord) + 1;
        if (TargetIndex > 4 && Tagged(-4, U"pr") && Tagged(-2, U"g1") && Led_By_Pending(T(-4))) {
            Restore_Word_Case();
            // Only the genitive and this word are merged; the preposition phrase at -4 keeps its
            // own slot, unlike in the three-word join above.
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code(0, U"88");
            return true;
        }
    }
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && CodesEnd(U"0305") &&
        SourceToken == Headword && !Ends_With(S(-2), U"sti"))
        T(-2) = U"the " + T(-2);
    if (WordClass == 3 && Tense == 2 && PrevPlural == 0 && CodesEnd(U"01") && PendingWord == U"is"sv) {
        // The participle is formed while T(0) still holds the bare verb, and "is" is added
        // afterwards: "build" gives "is built".
        Make_Past_Form();
        T(0) = U"is " + T(0);
        return Complete_Tagged(U"03", U"pp");
    }
    // A word in parentheses stays with the word before it.
    if (TargetIndex > 2 && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"01") &&
        T(-1) == U" ("sv && S(1) == U") "sv) {
        Restore_Word_Case();
        T(-2) = T(-2) + U" (" + T(0) + U") ";
        // The closing parenthesis is already part of the joined text, so the source separator is
        // reduced to a blank to avoid a second one.
        S(1) = U" ";
        TargetIndex -= 2;
        return true;
    }
    if (CodesEnd(U"01") && T(0) == U"in other words"sv && Tagged(-2, U"g1")) return Complete(U"88");
    if (TargetIndex > 2 && T(0) == U"in other words"sv && T(-1) != U" "sv) return Complete(U"88");
    if (TargetIndex > 2 && WordClass == 5 && PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"05") &&
        Tagged(-2, U"Nu")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }
    if (WordClass == 5 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ending_In(SourceToken, 2, U" va vä "))
        return Complete(U"05");
    if (CodesEnd(U"0301") && Tagged(-2, U"g1") && Starts_With(T(0), U"to be ") && Capital_Proof(T(-2)))
        Set_Code(-2, U"88");
    // The longer endings "-vaa" and "-vää" need no genitive noun before them, unlike "-va" and
    // "-vä" above.
    if (WordClass == 5 && Ending_In(SourceToken, 3, U" vaa vää ")) return Complete(U"05");
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Ends_With(T(0), U" by") &&
        First_Code(U"78") == 0)
        return Complete_Tagged(U"03", U"pp");
    return false;
}

}  // namespace quorva
