// Stage 5: a case preposition before a modifier, an adessive owner with
// "on", "oli", "ei ole" or "tulee olla" ("has", "had", "does not have",
// "must have"), "and not" and "but not" split, the first word of the
// sentence, genitive recodes and joins, perfect and past forms, and a few
// word senses.
#include "fien/stage05/stage5_blocks.h"
#include "fien/stage05/word_list_copy.h"
#include "fien/word_tools/stage4_to_7_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Each rule group returns true once the current word is finished and false to let the next group
// try. Many rules only edit T(0), a code or a tag and then fall through, so a later test sees the
// edited values.
bool Preposition_Verb_Group_And_Fixed_Phrases(Stage5_Locals& v) {
    // A waiting case preposition goes before an adjective or number word,
    // or before a capitalised genitive as "in the X's Y".
    if (TargetIndex > 4 && WordClass == 5 && !PendingWord.empty() && InList(PendingWord, CasePrepositions)) {
        // Tested before the article rule because the preposition has to precede the owner in the
        // previous slot. With "in" pending, "Helsinki" before "old" becomes "in the Helsinki's
        // old" in one slot.
        if (Tagged(-2, U"g1") && Capital_Proof(T(-2))) {
            Join_Back(PendingWord + U" the " + T(-2) + U"'s " + T(0));
            Set_Tag(0, U"pr");
            return true;
        }
        if (FirstMention > 0) Choose_Article(TargetIndex, v.ChosenArticle);
        // Must follow Choose_Article, since it discards the article just chosen when the word is
        // capitalised.
        if (Capital_Proof(T(0))) v.ChosenArticle.clear();
        T(0) = PendingWord + U" " + v.ChosenArticle + U" " + T(0);
        return Complete_Tagged(U"05", U"pr");
    }
    // The code string holds two digits per finished slot, and the current word has none yet.
    // 010305 therefore describes slots -6, -4 and -2, which is why the tags are read at -6 and -4.
    if (CodesEnd(U"010305") && WordClass < 3 && Tagged(-6, U"pr") && Tagged(-4, U"pp") &&
        Fired(Apply_Verb_Group_Rules))
        return true;
    if (CodesEnd(U"09") && Starts_With(T(0), U"to be ") && Starts_With(T(-2), U"to be ")) {
        // The longer lead goes first: taking "to be " off "to be the winner" would leave "the
        // winner", and this line could then no longer match.
        T(0) = Replace_Word(T(0), U"to be the ", U"");
        T(0) = Replace_Word(T(0), U"to be ", U"");
        Restore_Word_Case();
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    if (T(0) == U"has left"sv && v.NegationPos == 0) return Complete_Tagged(U"03", U"pp");
    // "and not" / "but not": the conjunction, a separator and "no" as the negation.
    for (TextView conjunction : {U"and"sv, U"but"sv}) {
        // `word` is a view into T(0), so it must not be read once T(0) is assigned below. The four
        // extra letters are " not": "and not" has 3 + 4 = 7, so longer texts that merely begin and
        // end alike are left alone.
        const TextView word = T(0);
        if (word.size() == conjunction.size() + 4 && Starts_With(word, conjunction) &&
            Ends_With(word, U" not")) {
            T(0) = Text(conjunction);
            // T(0) follows TargetIndex, so each step opens a new slot: conjunction, blank, "no".
            // The four digits passed to Complete code the two words, 88 for the conjunction and 78
            // for "no", the code by which the negation is found later.
            TargetIndex += 1;
            T(0) = U" ";
            TargetIndex += 1;
            T(0) = U"no";
            return Complete(U"8878");
        }
    }
    // Keeps two linked phrases on the same preposition. The five letters compared include the
    // blank, so "without" does not count as "with".
    if (WordClass == 9 && CodesEnd(U"01") && Starts_With(T(0), U"by ") &&
        Lower_Is(Left(T(-2), 5), U"with "sv))
        T(0) = Replace_Word(T(0), U"by ", U"with ");
    return false;
}

// An adessive owner: "Matilla on" -> "Matti has", the verb consumed.
bool Adessive_Owner(Stage5_Locals& v) {
    // The waiting preposition and the ending together identify the owner. It is only tested, not
    // written into T(0), because "has" replaces it. S(1) must be a plain blank, so punctuation
    // after the owner blocks the rule.
    if (!(WordClass < 3 && !PendingWord.empty() && In_Short_List(PendingWord, U" at in on with ") &&
          Ending_In(S(0), 3, U" lla llä ") && S(1) == U" "sv))
        return false;
    v.StageText.clear();
    // This form covers two Finnish words, so it consumes one here and leaves the other to the
    // shared Consume(2) at the end.
    if (S(2) == U"tulee"sv && S(4) == U"olla"sv) {
        v.StageText = U"must have";
        Consume(2);
    }
    if (S(2) == U"oli"sv) v.StageText = U"had";
    if (S(2) == U"on"sv) v.StageText = Plural == 0 ? Text(U"has") : Text(U"have");
    if (S(2) == U"ei ole"sv) v.StageText = Plural == 0 ? Text(U"does not have") : Text(U"do not have");
    // Up to here only StageText has changed when no verb matched, so the word goes on to the other
    // rules as it was.
    if (v.StageText.empty()) return false;
    // The plural has to be made while T(0) is still the bare noun, before the verb is added at its
    // end.
    if (Plural > 0) Make_Plural_Form();
    T(0) += U" " + v.StageText;
    WordClass = 8;
    Append_Code(U"88");
    Consume(2);
    return true;
}

bool Ages_Genitive_Chains_And_First_Word(Stage5_Locals& v) {
    if (TargetIndex > 2 && Starts_With(T(0), U"was ") && Holds(T(-2), U"year-old")) return Complete(U"88");
    if (CodesEnd(U"0301") && WordClass < 3 && Gen(0) > 0 && Tagged(-2, U"g1") && In_Title_Words(T(-2)))
        Set_Code(-2, U"05");
    if (WordClass == 3 && Tense == 2 && CodesEnd(U"01") && Ends_With(T(0), U" by")) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pp");
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"8801") && Tagged(-2, U"g1")) Set_Code(-2, U"05");
    // Unlike the two recodes above, this one accepts any code before the 01 but asks for a
    // capitalised owner. Once the owner is coded 05, the rules below that need a final 01 no
    // longer apply to this word.
    if (TargetIndex > 3 && WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        Capital_Proof(T(-2)))
        Set_Code(-2, U"05");
    if (T(0) == U"impact on"sv && PendingWord == U"would"sv) T(0) = U"seem";
    // A verb in its dictionary form after a genitive is read as an infinitive. Listed_Finite_Form
    // keeps out words that look like the dictionary form but are listed as finite.
    if (CodesEnd(U"01") && WordClass == 3 && Tense == 0 && SourceToken == Headword && PendingWord.empty() &&
        Tagged(-2, U"g1") && !Listed_Finite_Form()) {
        T(0) = U"to " + T(0);
        return Complete(U"03");
    }
    // The first word of the sentence: a noun or name is complete here.
    if (TargetIndex == 1 && WordClass < 3) {
        if (!PendingWord.empty()) {
            if (Plural > 0) Make_Plural_Form();
            // A one-word name takes its preposition without "the" ("in
            // London"); a name of capitals or of several words keeps it
            // ("in the EU", "in the United States").
            const bool name = OriginalWordClass == 2 && Len(T(0)) > 1 && !Has_Blank(T(0)) &&
                              Capital_Proof(Left(T(0), 1)) && Lower_Proof(Mid(T(0), 2, 1));
            // A pending word outside CasePrepositions gets just a blank, name or not. "EU" fails
            // the name test at its second letter, so "in" gives "in the EU", while "London" passes
            // and gives "in London".
            v.StageText = InList(PendingWord, CasePrepositions) && !name ? Text(U" the ") : Text(U" ");
            T(0) = PendingWord + v.StageText + T(0);
            // Assigned rather than appended: this is the first slot, so its code is the whole
            // string.
            ClassCodes = U"01";
            Set_Tag(0, U"pr");
            return true;
        }
        if (Gen(0) == 0) {
            Restore_Word_Case();
            ClassCodes = U"01";
            return true;
        }
        // Differs from the case above only in the tag g1, which the genitive rules look for in the
        // previous slot when the next word comes.
        if (Gen(0) > 0) {
            Restore_Word_Case();
            ClassCodes = U"01";
            Set_Tag(0, U"g1");
            return true;
        }
    }
    return false;
}

bool Clean_Ups_And_Negated_Auxiliaries() {
    if (TargetIndex > 2 && Blank_At_An_End(T(-2))) T(-2) = Trim(T(-2));
    if (!PendingPhrase.empty() && WordClass < 3 && !PendingWord.empty()) PendingPhrase.clear();
    // The particle is looked up near the end of the sentence, not beside the verb, so words may
    // stand between them. It is emptied because "is caught" already includes its meaning.
    if (Ends_With(T(0), U" left") && SourceWords[SourceCount - 1] == U"kiinni"sv) {
        T(0) = U"is caught";
        SourceWords[SourceCount - 1].clear();
    }
    if (TargetIndex == 1 && Starts_With(T(0), U"to be ") && Ends_With(SourceToken, U"ksi")) {
        T(0) = Replace_Word(T(0), U"to be ", U"for ");
        WordClass = 9;
    }
    if (S(1) != U" "sv && Starts_With(T(0), U"do not ")) return Complete(U"88");
    if (S(1) != U" "sv && Starts_With(T(0), U"does not ")) return Complete(U"88");
    return false;
}

bool Number_Words_Joins_And_Genitives(Stage5_Locals& v) {
    // Reads the position stored for an earlier word, so it must run before the next line
    // overwrites it. A number word in slot 3 makes a noun in slot 5 plural, as 5 - 2 = 3.
    if (WordClass < 3 && NumberWordPos == TargetIndex - 2) Plural = 1;
    NumberWordPos = In_Number_Words(T(0)) ? TargetIndex : 0;
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"05") &&
        In_Short_List(T(-2), U" last different ")) {
        // Two words now share one slot, so the earlier word's 05 is dropped to keep codes and
        // slots in step. The word is not complete yet and continues below.
        Join_Back(T(-2) + U" " + T(0));
        Remove_Last_Code();
    }
    if (WordClass < 3 && Gen(0) > 0 && CodesEnd(U"01") && Tagged(-2, U"  ")) {
        Restore_Word_Case();
        return Complete_Tagged(U"01", U"g1");
    }
    // The first blank is read only by the next rule, which asks for a phrase word.
    if (WordClass == 9) v.BlankPos = First_Blank(T(0));
    // The "to be" rules may complete the word themselves: it then keeps
    // the one code they gave it.
    if (WordClass == 9 && CodesEnd(U"01") && v.BlankPos > 0 && PendingWord.empty() && Gen(0) == 0 &&
        Tagged(-2, U"g1") && Contains(CasePrepositions, U" " + Left(T(0), v.BlankPos)) &&
        To_Be_Rules_Completed())
        return true;
    // The agent belongs after "by", so the order is turned round: "the committee" before "made by"
    // becomes "made by the committee".
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Ends_With(T(0), U" by")) {
        Join_Back(T(0) + U" " + T(-2));
        Set_Code(0, U"88");
        return true;
    }
    if (CodesEnd(U"01") && Tagged(-2, U"g1") && Ending_In(SourceToken, 3, U" man män ") &&
        Ends_With(T(0), U" by")) {
        T(0) = Replace_Word(T(0), U" by", U"");
        Join_Back(T(-2) + U" " + T(0));
        Set_Code(0, U"05");
        return true;
    }
    // The genitive before the noun already names the owner, so a pending "his" or "their" would
    // state it twice. Setting Gen(0) lets the later genitive rules apply.
    if (WordClass < 3 && !PendingWord.empty() && CodesEnd(U"01") && Tagged(-2, U"g1") &&
        In_Short_List(PendingWord, U" their his her its ")) {
        PendingWord.clear();
        Gen(0) = 1;
    }
    if (WordClass < 3 && CodesEnd(U"01") && PendingWord == U"as"sv && Tagged(-2, U"g1")) {
        T(-2) = U"as " + T(-2);
        Restore_Word_Case();
        return Complete(U"88");
    }
    if (CodesEnd(U"01") && WordClass < 3 && In_Number_Words(T(-2))) Set_Code(-2, U"05");
    if (PrevTense > 0 && CodesEnd(U"9503") && T(-4) == U"had"sv) Set_Code(-2, U"88");
    return false;
}

bool Word_Senses_Perfects_And_Past_Forms() {
    // Runs before the past-form rule below, so that rule works on "cost" instead of "pay".
    if (WordClass == 3 && PendingWord.empty() && Tense == 1 && CodesEnd(U"01") && T(0) == U"pay"sv &&
        Lower_Proof(S(-2)))
        T(0) = U"cost";
    // A passive participle after "is" or "are" becomes a perfect passive.
    if (TargetIndex > 2 && WordClass == 3 && Tense == 3 && PendingWord.empty() && Gen(0) == 0) {
        // The blank in " is" keeps words such as "this" from matching. "the door is" becomes "the
        // door has been".
        if (Ends_With(T(-2), U" is")) T(-2) = Replace_Word(T(-2), U" is", U" has been");
        if (Ends_With(T(-2), U" are")) T(-2) = Replace_Word(T(-2), U" are", U" have been");
        if (Starts_With(T(-2), U"h")) {
            Make_Past_Form();
            Append_Code(U"03");
            Set_Tag(0, U"pp");
            if (T(0) == U"break"sv) T(0) = U"broken";
            return true;
        }
    }
    // Any waiting word, phrase or deferred verb blocks this rule, since completing the verb here
    // would leave that text unplaced.
    if (WordClass == 3 && Tense == 1 && PendingWord.empty() && PendingPhrase.empty() &&
        DeferredVerb.empty()) {
        Make_Past_Form();
        return Complete_Tagged(U"03", U"pt");
    }
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && CodesEnd(U"98") && T(-2) == U"its"sv) {
        // The object moves behind the verb: "its" before "see" becomes "see it". The slot is
        // emptied, not removed, so the other positions stay valid.
        T(-2).clear();
        T(0) += U" it";
    }
    if (CodesEnd(U"03") && Starts_With(T(0), U"to have ")) {
        Join_Back(T(-2) + U" " + T(0));
        return true;
    }
    // With the code now 88, the two rules below that need a final 01 skip this word.
    if (WordClass < 3 && Gen(0) > 0 && Plural > 0 && PrevPlural == 0 && CodesEnd(U"01") && Tagged(-2, U"g1"))
        Set_Code(-2, U"88");
    if (CodesEnd(U"01") && T(0) == U"space"sv && Tagged(-2, U"g1") && SourceToken == U"tilaa"sv)
        T(0) = U"condition";
    // A postposition after its genitive: "the house" + "behind" -> "behind the house".
    if (WordClass == 81 && CodesEnd(U"01") && Tagged(-2, U"g1")) {
        // A headword spelled like its translation is taken for a name and gets its capital back.
        if (LCase(PrevHeadword) == LCase(T(-2))) Upper_Char(T(-2), 1);
        Join_Back(T(0) + U" the " + T(-2));
        Set_Code(0, U"88");
        Set_Tag(0, U"  ");
        // The fronted phrase is set off with a comma from what follows. The tag and genitive mark
        // are cleared as well, so the next word does not take the joined phrase for its owner.
        S(1) = U", ";
        Gen(0) = 0;
        return true;
    }
    return false;
}

bool Last_Fixes() {
    if (Blank_At_An_End(T(0))) T(0) = Trim(T(0));
    if (WordClass != 9 && WordClass > 2 && CodesEnd(U"01") && Ends_With(T(-2), U" and")) Set_Code(-2, U"88");
    // Short words in -va or -vä, such as "elävä" with 5 letters, are completed as adjectives; from
    // 8 letters on they are left to later rules.
    if (WordClass == 5 && Len(SourceToken) < 8 && Ending_In(SourceToken, 2, U" va vä "))
        return Complete(U"05");
    if (S(2) == U"lopulta"sv && Ends_With(T(0), U"s") && Number_Of(T(0)) > 0) {
        T(0) = U"from the end of " + T(0);
        Consume(2);
    }
    // Changes only the waiting word: after a number, "from" becomes "of", still to be placed by a
    // later rule.
    if (WordClass < 3 && CodesEnd(U"05") && PendingWord == U"from"sv && Tagged(-2, U"Nu"))
        PendingWord = U"of";
    if (Gen(0) > 0 && T(0) == U"road"sv && S(1) == U" "sv && Ends_In_Digit(S(2))) {
        T(0) += S(2);
        Consume(2);
    }
    return false;
}

}  // namespace

// The order of the groups matters, because || stops at the first that completes the word. If none
// does, false is returned but the edits made on the way remain for the blocks that follow.
bool Stage5_Adessive_Possession_And_Past_Forms(Stage5_Locals& v) {
    return Preposition_Verb_Group_And_Fixed_Phrases(v) || Adessive_Owner(v) ||
           Ages_Genitive_Chains_And_First_Word(v) || Clean_Ups_And_Negated_Auxiliaries() ||
           Number_Words_Joins_And_Genitives(v) || Word_Senses_Perfects_And_Past_Forms() || Last_Fixes();
}

}  // namespace quorva
