// Stage 5: genitive nouns attached to the word before them, clock times
// with "aikoihin" and after "klo" or "kello", the possessive subject, the
// negation moved onto a modal or a perfect auxiliary, participles as
// adjectives, experiencer pronouns, and a handful of word senses.
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// "after" in front of a clock time when "jälkeen" follows it.
void After_Before_Jalkeen() {
    // This changes only the text and appends no code, because both callers have already coded the
    // word: "8 o clock" becomes "after 8 o clock".
    if (S(2) == U"jälkeen"sv) {
        T(0) = U"after " + T(0);
        Consume(2);
    }
}

// The number is read from the Finnish participle: "tulleet" ends in "eet" and gives "have not",
// while "tullut" gives "has not".
Text Perfect_Negation() {
    return Ends_With(SourceToken, U"eet") ? Text(U"have not") : Text(U"has not");
}

bool Genitives_Clock_Times_And_Senses() {
    if (WordClass == 5 && Gen(0) > 0 && Plural > 0 && CodesEnd(U"01")) return Complete_Tagged(U"05", U"g1");
    if (WordClass < 3 && Gen(0) > 0 && PrevWordClass < 3 && CodesEnd(U"88") && T(-1) == U" -"sv) {
        Join_Back(T(-2) + U" " + T(0));
        // After the join T[0] is the earlier slot, so the genitive mark is set again there. Its
        // "88" is then dropped and the word goes on uncoded, leaving a later rule to code the
        // whole slot once.
        Gen(0) = 1;
        Remove_Last_Code();
    }
    if (WordClass < 3 && Gen(0) > 0 && Gen(-2) > 0 && CodesEnd(U"01") && Ends_With(T(-2), U" and")) {
        Restore_Word_Case();
        // No code is appended here: the slot that ends in " and" already holds "01", and the
        // joined text keeps it.
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    // "kahden aikoihin": "about two o clock".
    if (S(2) == U"aikoihin"sv && In_Number_Words(T(0))) {
        T(0) = U"about " + T(0) + U" o clock";
        Consume(2);
        Append_Code(U"88");
        After_Before_Jalkeen();
        return true;
    }
    if (TargetIndex > 2 && PendingWord.empty() && T(-2) == U"only"sv && S(2) == U"verran"sv &&
        In_Short_List(T(0), U" day week month year ")) {
        Join_Back(U"only about a " + T(0));
        Consume(2);
        // "only" was coded when it was completed, so its code is overwritten. Appending a second
        // one would leave more codes than slots.
        Set_Code(0, U"88");
        return true;
    }
    if (T(0) == U"was left"sv) return Complete_Tagged(U"03", U"pt");
    if (T(0) == U"front"sv && SourceToken == U"edustaa"sv) {
        T(0) = U"represent";
        WordClass = 3;
    }
    if (CodesEnd(U"98")) Possessive_To_Subject();
    if (WordClass == 5 && CodesEnd(U"05") && T(-2) == U"former"sv) T(-2) = U"even";
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0103") && Tagged(-4, U"g1") && Tagged(-2, U"  ") &&
        Ends_With(T(-2), U" by")) {
        // With " by" cut off, the slot no longer counts as a verb. It becomes a genitive
        // adjective, "05" with "g1", so the rules below see a different trail.
        Set_Code(-2, U"05");
        Set_Tag(-2, U"g1");
        T(-2) = Replace_Word(T(-2), U" by", U"");
    }
    // Codes and tags are read in step, two characters a slot: 01 with "g1", 95 with two blanks, 03
    // with "pp" and 01 with "g1".
    if (Codes_Is(U"01950301") && WordClass < 3 && PendingWord.empty() && Gen(0) == 0 &&
        Starts_With(SlotTags, U"g1  ppg1") && Fired(Apply_Verb_Group_Rules))
        return true;
    // "klo 8": "8 o clock" after an "at" already written.
    if (TargetIndex > 2 && PendingWord.empty() && Gen(0) == 0 && T(-2) == U"at"sv && Len(T(0)) < 3 &&
        In_Short_List(S(-2), U" klo kello ") && Number_Of(T(0)) > 0) {
        T(0) += U" o clock";
        Append_Code(U"88");
        // The separator after the hour is replaced, so a comma follows "8 o clock".
        S(1) = U", ";
        After_Before_Jalkeen();
        return true;
    }
    return false;
}

bool Participles_Modals_And_Negation(Stage5_Locals& v) {
    // This has to come before the adjective rule further down, which would take the participle out
    // of class 3. Sentences with a negation are left for the "have not been" rule.
    if (WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0 && !PrevPendingWord.empty() &&
        CodesEnd(U"01") && v.NegationPos == 0) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    // The negation goes onto a modal: "could not".
    if (TargetIndex > 2 && v.NegationPos > 0 && In_Short_List(T(0), U" can could would should ")) {
        // The old slot is emptied and its "78" becomes "88". Otherwise "not" would appear twice
        // and later rules would still find a negation to place.
        Clear_Negation_Slot(v.NegationPos);
        T(0) += U" not";
        return Complete(U"95");
    }
    if (TargetIndex > 2 && WordClass == 3 && T(-2) == U"can be"sv && SourceToken == Headword) {
        Tense = 2;
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    if (TargetIndex > 2 && WordClass == 3 && Tense == 0 && PendingWord.empty() &&
        In_Short_List(T(-2), U" can could would should ") && First_Code(U"78") == 0)
        return Complete(U"03");
    // Class 81 marks a postposition, and the first rule of the next group depends on it.
    if (In_List_Again(SourceToken, Postpositions)) WordClass = 81;
    // A passive participle with no auxiliary in the sentence is an adjective.
    if (WordClass == 3 && Tense == 3 && First_Code(U"95") == 0 && !Occurs(Right(S(0), 1), U"uy")) {
        // Forms ending in u or y, such as "rakennettu", stay verbs and can still reach the negated
        // participle rule. "rakennetut" ends in t and goes on as class 5 with its tense reset.
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    // The result of the experiencer rules is not tested here, so the word carries on through the
    // rules below.
    if (TargetIndex > 2 && WordClass == 3 && PendingWord.empty() &&
        In_Short_List_Lower(S(-2), U" minua sinua meitä heitä häntä sitä "))
        Apply_Experiencer_Rules();
    // (The blank is looked for only after a pronoun coded "29".)
    if (const long blank = CodesEnd(U"29") ? First_Blank(T(0)) : 0;
        blank > 0 && LCase(T(-2)) == Left(T(0), blank - 1))
        T(-2).clear();
    return false;
}

// No rule in this group completes the word. Each one only corrects codes, text or class for the
// groups that follow, so the result is always false.
bool Code_Repairs_And_Word_Senses() {
    // A genitive adjective directly before a postposition has no noun of its own, so it is recoded
    // as the noun.
    if (WordClass == 81 && CodesEnd(U"05") && Tagged(-2, U"g1")) Set_Code(-2, U"01");
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0188") && Tagged(-4, U"pr") &&
        Tagged(-2, U"  ") && T(-2) == U"been"sv) {
        // The trail "0188" becomes "0103" with "pr" and "pp", which is the pattern the last group
        // hands to the verb group rules.
        Set_Code(-2, U"03");
        Set_Tag(-2, U"pp");
    }
    if (CodesEnd(U"01") && T(0) == U"add"sv && S(1) == U" "sv && Tagged(-2, U"pr") &&
        SourceToken == U"lisää"sv) {
        T(0) = U"additional";
        WordClass = 5;
        Plural = 0;
    }
    // Words sit at even offsets and separators at odd ones. In "kesä- ja talviaika", S[-3] is the
    // "- " after "kesä" and S[-2] is "ja".
    if (SourceIndex > 3 && WordClass < 3 && Gen(0) == 0 && CodesEnd(U"01") && S(-3) == U"- "sv &&
        Ends_With(T(-2), U" and")) {
        Join_Back(T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    // "jää" can be the noun "ice" or a verb. After a noun it is read as the verb here, and the
    // next rule sees only words that still say "ice".
    if (CodesEnd(U"01") && T(0) == U"ice"sv && Headword == U"jää"sv) {
        T(0) = U"is leaving";
        WordClass = 8;
    }
    if (PrevWordClass < 3 && T(0) == U"ice"sv && S(0) == U"jää"sv) {
        T(0) = U"remain";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"finnish record"sv && S(0) == U"Se"sv) {
        T(0) = U"it";
        WordClass = 29;
    }
    if (T(0) == U"for you"sv && S(0) == U"teille"sv) {
        // "teille" is a form of both "te" (you) and "tie" (road), and this rule settles on the
        // road. Class 9 is for phrases that carry their own preposition.
        T(0) = U"to the roads";
        WordClass = 9;
    }
    return false;
}

bool Nominals_Ages_And_Genitive_Nouns() {
    if (WordClass < 3 && CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U"ing") &&
        Ends_With(S(0), U"misen") && InList(S(2), Postpositions)) {
        // In "talon rakentamisen jälkeen" the slots "house" and "building" become "building the
        // house", ready for the postposition that follows.
        Join_Back(T(0) + U" the " + T(-2));
        return true;
    }
    if (Ends_With(T(0), U"year-old") && Ends_With(S(0), U"vuotias")) WordClass = 5;
    if (WordClass > 2 && !DeferredVerb.empty() && CodesEnd(U"01")) {
        // The verb held back is placed after its noun once a word that is not a noun arrives. Both
        // stores are emptied so that it cannot be written a second time.
        T(-2) += U" " + DeferredVerb;
        PendingPhrase.clear();
        DeferredVerb.clear();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"pr")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // "5 ja 6": the pair joins the first number's slot.
    if (PendingWord.empty() && Gen(0) == 0 && CodesEnd(U"0588") && Tagged(-4, U"Nu") &&
        In_Short_List(T(-2), U" and or ") && Number_Of(T(0)) > 0) {
        // Three slots become one, but only "05" and "88" are in the trail, since the current word
        // has no code yet. Removing the last one leaves "05" for "5 and 6".
        Merge_Back(4, T(-4) + U" " + T(-2) + U" " + T(0));
        Remove_Last_Code();
        return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"88") && Starts_With(T(-2), U"to have been ")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // The pending pronoun repeats the possessive already standing in the previous slot, so it is
    // left out of the joined text.
    if (WordClass < 3 && PrevWordClass == 5 && CodesEnd(U"98") && PendingWord == PossessivePronoun) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    if (Gen(0) == 0 && WordClass < 3 && PendingWord.empty() && CodesEnd(U"78")) {
        Restore_Word_Case();
        return Complete(U"01");
    }
    // The slot keeps "98" so that a noun can still join it: "my" and "old" give "my old", and the
    // noun rules then make "my old house" with "01".
    if (Gen(0) > 0 && WordClass == 5 && CodesEnd(U"98")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Tag(0, U"g1");
        return true;
    }
    if (WordClass < 3 && PendingWord.empty() && CodesEnd(U"98")) {
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"01");
        Set_Tag(0, U"g1");
        return true;
    }
    return false;
}

bool Negated_Perfects_And_Verb_Group(Stage5_Locals& v) {
    if (TargetIndex > 2 && PendingWord == U"also with"sv && Starts_With(T(-2), U"with "))
        PendingWord = U"also";
    // A negated passive participle: "have not been built". The phrase is a
    // verb phrase and gets its code like every completed word.
    if (WordClass == 3 && Tense == 3 && S(1) != U" "sv && v.NegationPos > 0 && !Starts_With(T(0), U"be ")) {
        // The participle is formed while T[0] is still the bare verb; the auxiliary goes in front
        // afterwards.
        Make_Past_Form();
        T(0) = U"have not been " + T(0);
        Clear_Negation_Slot(v.NegationPos);
        return Complete(U"03");
    }
    if (Starts_With(T(0), U"by ") && WordClass == 9 && !Ends_With(T(0), U"ing") && To_Be_Rules_Completed())
        return true;
    // A negated perfect: "not" becomes "has not" or "have not".
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"78") && !Ends_With(SourceToken, U"iin")) {
        // Passive past forms such as "tehtiin" end in "iin" and take no perfect auxiliary, so they
        // are excluded here and in the next rule.
        v.StageText = Perfect_Negation();
        if (T(-2) == U"not"sv || T(-2) == U"no"sv) {
            T(-2) = v.StageText;
            Set_Code(-2, U"95");
        }
    }
    // This rule does not ask for "78" at the end of the trail, so it also reaches "do not" and
    // "does not". A slot the rule above has changed to "has not" matches none of its tests.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 2 && !Ends_With(SourceToken, U"iin")) {
        v.StageText = Perfect_Negation();
        if (T(-2) == U"not"sv) T(-2) = v.StageText;
        if (Ends_With(T(-2), U"do not")) T(-2) = Replace_Word(T(-2), U"do not", U"have not");
        if (Ends_With(T(-2), U"does not")) T(-2) = Replace_Word(T(-2), U"does not", U"has not");
    }
    // (A rule for a genitive after "to have" would stand here, but it asks
    // for a trail that both ends and does not end in a verb, so it never acts.)
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && CodesEnd(U"0103")) {
        // One pattern is a noun with its preposition before a participle, including the "been"
        // recoded earlier. The other is a genitive before a phrase ending in " by".
        if (Tagged(-4, U"pr") && Tagged(-2, U"pp") && Fired(Apply_Verb_Group_Rules)) return true;
        if (Tagged(-4, U"g1") && Ends_With(T(-2), U" by") && Fired(Apply_Verb_Group_Rules)) return true;
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"0388") && Starts_With(T(-2), U"to have ")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // Only a headword with a bare partitive ending passes: "taloa" is "talo" plus "a" and becomes
    // "the house". Longer endings do not match.
    if (WordClass < 3 && Gen(0) == 0 && PendingWord.empty() && Plural == 0 && CodesEnd(U"03") &&
        (S(0) == Headword + U"a" || S(0) == Headword + U"ä")) {
        T(0) = U"the " + T(0);
        return Complete(U"01");
    }
    return false;
}

}  // namespace

bool Stage5_Clock_Times_And_Modal_And_Perfect_Negation(Stage5_Locals& v) {
    // The groups run in this order until one returns true. Changes made by a group that returns
    // false stay in place, and later groups rely on them.
    return Genitives_Clock_Times_And_Senses() || Participles_Modals_And_Negation(v) ||
           Code_Repairs_And_Word_Senses() || Nominals_Ages_And_Genitive_Nouns() ||
           Negated_Perfects_And_Verb_Group(v);
}

}  // namespace quorva
