// Second-tier rules for chains of a noun, "of" and a noun (the dependent
// noun in the genitive before its head), adjectives after numbers and
// possessive determiners, plural nouns after a neutral slot or an auxiliary,
// and verb forms after "of", a case preposition or a neutral slot. The
// word-sense fixes run first for every word that gets this far.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Of_Chains_Adjective_And_Plural_Forms() {
    Fix_Word_Senses();
    // "of" before an adjective or a number counts as "of" before a noun,
    // and an adjective before such a chain as a noun.
    Replace_Code(U"9105", U"9101");
    Replace_Code(U"05019101", U"01019101");
    // A word that came through untranslated keeps no plural.
    if (Same_Lower(SourceWord, T(0)) && WordClass < 3) Plural = 0;

    // A stray "of" before a neutral slot: the clause's first "of" goes.
    if (CodesEnd(U"88") && Has_Code(U"91")) {
        const long of_slot = First_Code_Pos(U"91");
        TargetWords[of_slot].clear();
        Set_Code_At(of_slot, U"88");
    }

    // The first word of the sentence before "of".
    if (S(2) == U"of" && TargetIndex == 1) {
        Append_Code(U"01");
        if (Plural > 0) Set_Tag(0, U"pl");
        return true;
    }

    // An adjective after a possessive determiner: one in -n (not -nen)
    // keeps its form, any other is handled as a noun.
    if (CodesEnd(U"98") && WordClass == 5) {
        if (Right(T(0), 1) == U"n" && Right(T(0), 3) != U"nen") return Complete(U"05");
        WordClass = 1;
    }

    // Noun, "of", noun and a noun: the last noun's genitive joins the noun
    // before it; at the phrase's end the whole genitive phrase goes before
    // the head noun.
    if (CodesEnd(U"019101") && WordClass < 3) {
        Decline(T(0), 1, Plural + 1);
        Join_Back(T(-2) + T(-1) + T(0));
        if (S(1) == U" ") return true;
        T(-4) = T(0) + U" " + T(-4);
        T(-2).clear();
        T(0).clear();
        Set_Code(-4, U"888888");
        return true;
    }

    // Any other word after noun, "of", noun: the dependent noun goes before
    // the head noun and the chain turns neutral.
    if (CodesEnd(U"019101") && WordClass > 2) {
        T(-6) = T(-2) + U" " + T(-6);
        T(-4).clear();
        T(-2).clear();
        Set_Code(-6, U"888888");
    }

    // An adjective after a number takes the partitive singular of its table
    // (kaksi vanhaa, uutta), then joins the word before it, and a following
    // "and" with it. After a number and its noun the noun is the one counted
    // and the adjective stays as it is: "3 sekuntia nopeampi".
    if (WordClass == 5 && TargetIndex > 2) {
        if (In_List_Lower(S(-2), NumberWords) || (Val(T(-2)) > 0 && !Contains(Trim(T(-2)), U" "))) {
            Get_Finnish_Endings(1, T(0));
            Text partitive;
            if (!FinnishEndings[7].empty() && Finnish_Form(T(0), 7, partitive) && !partitive.empty()) {
                T(0) = partitive;
            } else {
                if (Right(T(0), 1) == U"i") T(0) = Left(T(0), Len(T(0)) - 1);
                if (!Occurs(Right(T(0), 1), U"aeiouäö")) T(0) += U"t" + Right(FinnishEndings[4], 1);
            }
        }
        Join_Back(T(-2) + U" " + T(0));
        if (S(2) != U"and") return true;
        // Slot 0 before the first word holds no blank; "ja" never glues on.
        T(0) = T(0) + (T(-1).empty() ? Text(U" ") : T(-1)) + U"ja";
        SourceIndex += 2;
        return true;
    }

    if (ClauseCodePos == 0 && CodesEnd(U"88") && WordClass < 3 && Plural > 0) {
        Decline(T(0), 1, 3);
        Set_Tag(0, U"pl");
        return Complete(U"01");
    }

    // A participle after "of" or a case preposition.
    if (WordClass == 3 && TargetIndex > 2 && Tense > 1) {
        if (S(-2) == U"of" || InList(S(-2), CasePrepositions)) {
            Verb_Form(3);
            Append_Code(U"01");
            Set_Tag(0, U"pp");
            return true;
        }
    }

    // A verb after a neutral slot: present stem with the third person's
    // doubled vowel, or the plural ending after "jotka".
    if (CodesEnd(U"88") && WordClass == 3) {
        Verb_Form(Tense + 1);
        Text ending;
        if (Tense == 0) ending = Right(T(0), 1);
        // The plural ending takes the verb's harmony vowel ("puhuvat",
        // "löysivät"), not a copy of the stem's last letter.
        if (T(-2) == U"jotka") {
            Text vowel;
            Get_Harmony_Vowel(vowel);
            ending = U"v" + vowel + U"t";
        }
        T(0) += ending;
        Append_Code(U"03");
        Set_Tag(0, U"pt");
        return true;
    }

    if (CodesEnd(U"95") && WordClass < 3 && Plural > 0) {
        Decline(T(0), 1, 4);
        Append_Code(U"01");
        Set_Tag(0, U"pl");
        return true;
    }

    // Noun, "of", noun at the phrase's end: the genitive goes before the
    // head noun, whose slot becomes the current word again.
    if (CodesEnd(U"0191") && WordClass < 3 && S(1) != U" ") {
        T(-4) = Declined_Form(0, Plural + 1) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        WordClass = 8;
        if (S(2) == U"by") S(2) = U"from";
        if (CodesEnd(U"61")) {
            Join_Back(T(0) + U" " + T(-2));
            Set_Code(0, U"88");
            return true;
        }
    }
    return false;
}

}  // namespace quorva
