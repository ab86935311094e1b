// Tier-1 rules: verbs after "olevan" and plural verbs; number and quantity
// words and the nouns joined to them; a few word senses; English words left
// untranslated; of-phrases; possession with "has", "have" and "had"; English
// "'s" genitives; participles after "was" and "has"; phrase headwords.
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

// Form k of the current target word in `mode`, in place.
void Make_Current_Form(long mode, long k) {
    Get_Finnish_Endings(mode, T(0));
    T(0) = Tier1_Current_Form(k);
}

}  // namespace

bool Tier1_Numbers_Of_Phrases_And_Possession() {
    // A participle after "olevan" is the passive present.
    if (TargetIndex > 2 && WordClass == 3 && Tense > 0) {
        if (T(-2) == U"olevan") {
            Make_Long_Vowel_Verb();
            return true;
        }
    }

    // A plural verb before any clause code takes the present stem.
    if (ClauseCodePos == 0 && WordClass == 3 && Plural == 1) {
        Make_Present_Stem_Verb();
        if (RuleFired > 0) return true;
    }

    // A number word before an adjective is marked as a number.
    if (CodesEnd(U"05")) {
        if (In_List_Lower(S(-2), NumberWords)) Set_Tag_At(TargetIndex - 2, U"Nu");
    }

    // "lakko" after a capitalised word is "isku" (a strike).
    if (T(0) == U"lakko" && TargetIndex > 4) {
        if (Capital_Proof(T(-2))) T(0) = U"isku";
    }

    // "of" after a verb is "from".
    if (CodesEnd(U"03") && T(0) == U"of") {
        T(0) = U"from";
        WordClass = 90;
    }

    // "loitsu" after an adjective is "aika" (a spell of time).
    if (CodesEnd(U"05") && T(0) == U"loitsu") T(0) = U"aika";

    // A preposition after a verb: a comma before it, and the verb is neutral.
    if (CodesEnd(U"03") && WordClass == 90) {
        T(-1) = U", ";
        Set_Code_At(TargetIndex - 2, U"88");
    }

    // "about" translated "noin" after a word of feeling is "from".
    if (T(0) == U"noin" && TargetIndex > 2) {
        if (InList(S(-2), U" concern worry happy sad anxious angry ")) {
            T(0) = U"from";
            WordClass = 90;
        }
    }

    // An untranslated plural noun is taken as singular; opening the sentence
    // it is complete.
    if (Same_Lower(T(0), S(0)) && WordClass < 3 && Plural > 0) {
        Plural = 0;
        if (TargetIndex == 1) return Complete(U"01");
    }

    // An untranslated noun opening the sentence is complete.
    if (Same_Lower(T(0), S(0)) && TargetIndex == 1 && WordClass < 3) {
        ClassCodes = U"01";
        return true;
    }

    // "ennen" is a fixed word.
    if (T(0) == U"ennen") WordClass = 8;

    // "ja", "tai" or "vai" before a quotation joins the previous word.
    if (TargetIndex > 4 && InList(T(0), U" ja tai vai ")) {
        if (S(1) == U" \"") {
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code_At(TargetIndex, U"88");
            return true;
        }
    }

    // A noun after a verb with "of" next: a plural noun in the partitive
    // plural.
    if (CodesEnd(U"03") && S(2) == U"of" && WordClass < 3) {
        if (Plural > 0) Make_Current_Form(1, 4);
        return Complete(U"01");
    }

    // A number standing alone in the slot before is marked as a number: not
    // one that took a case ending of its own ("2018:sta"), nor one an article
    // or a determiner stands after ("from 2018 the rules": the rules are no
    // count of it).
    if (TargetIndex > 2) {
        if (Val(T(-2)) > 0 && InStr(T(-2), U" ") == 0 && InStr(T(-2), U":") == 0 &&
            !In_List_Lower(S(-2), U" the a an this these those its his her their our my your "))
            Set_Tag_At(TargetIndex - 2, U"Nu");
    }

    // A noun or adjective after a number joins it, in the partitive
    // singular after a count above one, while the clause has no clause code.
    if ((TargetIndex > 2 && WordClass < 3) || (TargetIndex > 2 && WordClass == 5)) {
        if (TagAt(TargetIndex - 2) == U"Nu") {
            const long form = Form_After_Quantity(2);
            if (ClauseCodePos == 0 && form > 0) Make_Current_Form(1, form);
            Merge_Back(2, T(-2) + U" " + T(0));
            Set_Code_At(TargetIndex, U"01");
            Plural = 1;
            Set_Tag_At(TargetIndex, U"pl");
            return true;
        }
    }

    // A noun after noun + "of" is the genitive owner.
    if (CodesEnd(U"0191") && WordClass < 3 && S(1) == U" ") {
        Make_Current_Form(1, Plural + 1);
        return Complete(U"01");
    }

    // An adjective after noun + "of" takes the genitive too.
    if (CodesEnd(U"0191") && WordClass == 5 && S(1) == U" ") {
        Make_Current_Form(1, Plural + 1);
        return Complete(U"01");
    }

    // An adjective after noun + "has", "have" or "had" is complete.
    if (CodesEnd(U"0195") && WordClass == 5) {
        if (InList(T(-2), U" has have had ")) return Complete(U"05");
    }

    // A second adjective after noun + "has", "have" or "had" joins the first.
    if (CodesEnd(U"019505") && WordClass == 5) {
        if (InList(T(-4), U" has have had ")) {
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
    }

    // A noun after noun + "has", "have" or "had": adessive possession.
    if (CodesEnd(U"0195") && WordClass < 3) {
        if (InList(T(-2), U" has have had ")) {
            Make_Adessive_Possession();
            if (RuleFired > 0) return true;
        }
    }

    // A noun after noun + "has", "have" or "had" + adjective: adessive
    // possession.
    if (CodesEnd(U"019505") && WordClass < 3) {
        if (InList(T(-4), U" has have had ")) {
            Make_Adessive_Possession();
            if (RuleFired > 0) return true;
        }
    }

    // "of" after a neutral slot is "from", a preposition.
    if (CodesEnd(U"8891")) {
        Set_Code_At(TargetIndex - 2, U"90");
        T(-2) = U"from";
    }

    // A word ending in a digit is a number; after "of" it is complete.
    if (Ends_In_Digit(T(0))) {
        WordClass = 5;
        if (CodesEnd(U"91")) {
            Append_Code(U"05");
            Set_Tag_At(TargetIndex, U"Nu");
            return true;
        }
    }

    // A noun after an English "'s" word not yet in the genitive: the owner
    // takes the genitive and the noun joins it; before a preposition the
    // joined slot is complete.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (TagAt(TargetIndex - 2) != U"g1" && Right(S(-2), 2) == U"'s") {
            TargetIndex -= 2;
            Make_Current_Form(1, 1);
            TargetIndex += 2;
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
            if (InList(S(2), CasePrepositions)) return Complete(U"88");
        }
    }

    // A participle after "was" is the active past participle.
    if (CodesEnd(U"88") && WordClass == 3 && Tense > 0) {
        if (S(-2) == U"was") {
            Make_Current_Form(2, 4);
            return Complete(U"03");
        }
    }

    // A participle after "has" and one word is the active past participle.
    if (CodesEnd(U"88") && SourceIndex > 4 && WordClass == 3 && Tense > 0) {
        if (S(-4) == U"has") {
            Make_Current_Form(2, 4);
            return Complete(U"03");
        }
    }

    // A phrase headword's first word, for the next rules; not after a
    // preposition.
    Tier1.WorkPos = InStr(Headword, U" ");
    if (CodesEnd(U"90") || CodesEnd(U"9005") || CodesEnd(U"9001")) Tier1.WorkPos = 0;

    // A number word before a noun: the number is a modifier marked as a
    // number.
    if (CodesEnd(U"01") && WordClass < 3) {
        if (InList(S(-2), NumberWords)) {
            Set_Code_At(TargetIndex - 2, U"05");
            Set_Tag_At(TargetIndex - 2, U"Nu");
        }
    }

    // "kuka" before a neutral slot, an auxiliary and a verb is the relative
    // "joka".
    if (CodesEnd(U"8895") && WordClass == 3) {
        if (T(-4) == U"kuka") T(-4) = U"joka";
    }

    // A phrase not led by a case preposition is a fixed word.
    if (WordClass == 9 && Tier1.WorkPos > 0) {
        if (InStr(CasePrepositions, U" " + Left(Headword, Tier1.WorkPos)) == 0) WordClass = 8;
    }
    return false;
}

}  // namespace quorva
