// First-tier rules on noun-phrase joins, genitives and numbers: words that
// continue a noun phrase joined into the previous slot, postposition and
// of-phrases put into Finnish order, "'s" and "s'" genitives, of-chains,
// numbers with "about", dates and years, English words ahead rewritten for
// later rules, auxiliaries, and a few word senses.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/literal_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

bool Genitive_S(TextView word) {
    return Right(word, 2) == U"'s";
}

bool Plural_Genitive_S(TextView word) {
    return Right(word, 2) == U"s'";
}

}  // namespace

bool Tier1_Noun_Phrase_Joins_Genitives_And_Numbers() {
    // An adjective after a postposition and an English "'s" noun joins the
    // noun; the joined phrase is the current word.
    if (CodesEnd(U"6101") && WordClass == 5) {
        if (Genitive_S(S(-2))) {
            Merge_Back(2, T(-2) + U" " + T(0));
            Remove_Last_Code();
        }
    }

    // "about" + number: "noin" and the number in one slot.
    if (Val(S(2)) > 0 && T(0) == U"noin") {
        T(0) = U"noin " + S(2);
        Consume(2);
        WordClass = 5;
    }

    // A number between a noun and a month or weekday name joins the noun.
    if (Val(T(0)) > 0 && In_List_Lower(S(2), DateWords)) {
        if (CodesEnd(U"01")) {
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
    }

    // A word that is no noun after a postposition and its noun: the noun goes
    // in front of the postposition, a trailing " ja" staying at the end.
    if (CodesEnd(U"6101") && WordClass > 2 && !InList(T(0), U" ja tai ")) {
        if (Right(T(-2), 3) == U" ja") {
            T(-2) = Replace(T(-2), U" ja", U"");
            T(-4) += U" ja";
        }
        Tier1_Exchange(T(-4), T(-2));
        Set_Code_At(TargetIndex - 4, U"8888");
    }

    // "and" or "or" after "of" and a noun joins the noun.
    if (CodesEnd(U"9101") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // "no air": "ilman".
    if (T(0) == U"ilma" && S(0) == U"no") T(0) = U"ilman";

    // A -sesti adverb after a verb phrase.
    if (CodesEnd(U"03") && Right(T(0), 5) == U"sesti" && WordClass == 5) return Complete(U"05");

    // A "'s" noun is a singular genitive.
    if (Genitive_S(SourceWord) && WordClass < 3) {
        Plural = 0;
        Gen() = 1;
    }

    // "since" + number: the number goes in front of "lähtien".
    if (Val(T(0)) > 0 && TargetIndex > 2) {
        if (T(-2) == U"lähtien") {
            Merge_Back(2, T(0) + U" lähtien");
            return true;
        }
    }

    // A speech word followed by "on" and no date: "on" means "from".
    if (InList(T(0), U" puhe puhua huomautus kommentti kommentoida ") && S(2) == U"on" &&
        !InList(S(4), DateWords))
        S(2) = U"from";

    // A "'s" word at the start of a sentence, or an "s'" word anywhere, takes
    // the genitive and is a noun. At a later slot the word gets its own code
    // "01"; the codes of the words before it stay.
    if ((Genitive_S(SourceWord) && TargetIndex == 1) || Plural_Genitive_S(SourceWord)) {
        Make_Genitive_At(TargetIndex);
        if (TargetIndex == 1)
            ClassCodes = U"01";
        else
            Append_Code(U"01");
        return true;
    }

    // A singular noun as the first word.
    if (TargetIndex == 1 && WordClass < 3 && Plural == 0) {
        ClassCodes = U"01";
        return true;
    }

    // A noun after "kesken" (among) takes the genitive; "kesken" is a
    // postposition.
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"kesken") {
            Set_Code_At(TargetIndex - 2, U"61");
            Make_Genitive_At(TargetIndex);
            return Complete(U"01");
        }
    }

    // Postposition + noun + "of": the of-chain.
    if (CodesEnd(U"610191")) {
        if (Fired(Join_Of_Chain)) return true;
    }

    // Postposition + noun + "of" + noun: the of-chain.
    if (CodesEnd(U"61019101")) {
        if (Fired(Join_Of_Chain)) return true;
    }

    // Noun + "of" + noun + noun: the last noun, in its genitive, joins the
    // noun before it; after punctuation the joined phrase also goes in front
    // of the noun before "of".
    if (CodesEnd(U"019101") && WordClass < 3) {
        Make_Genitive_At(TargetIndex);
        Merge_Back(2, T(-2) + U" " + T(0));
        Remove_Last_Code();
        if (S(1) != U" ") T(-4) = T(0) + U" " + T(-4);
        TargetIndex -= 4;
        Drop_Code_Chars(4);
        ClassCodes += U"88";
        return true;
    }

    // Noun + "of" + noun before a word that is no noun: Finnish order, "of"
    // goes.
    if (CodesEnd(U"019101") && WordClass > 2) {
        Tier1_Exchange(T(-6), T(-2));
        T(-4).clear();
        Set_Code_At(TargetIndex - 6, U"888888");
    }

    // Noun + "of" + adjective + noun: the noun, in its genitive, joins the
    // adjective.
    if (CodesEnd(U"019105") && WordClass < 3) {
        Make_Genitive_At(TargetIndex);
        Merge_Back(2, T(-2) + U" " + T(0));
        Set_Code_At(TargetIndex, U"01");
        return true;
    }

    // "of" after a preposition and its noun: the preposition stays
    // untranslated.
    if (CodesEnd(U"9001") && T(0) == U"of") {
        Set_Code_At(TargetIndex - 4, U"88");
        T(-4).clear();
    }

    // A past form after an auxiliary and an adjective or noun is conjugated.
    if (CodesEnd(U"9505") || CodesEnd(U"9501")) {
        if (WordClass == 3 && Tense > 0) {
            Conjugate_Finnish_Verb();
            if (RuleFired > 0) return true;
        }
    }

    // "for" + number + "years": "<number> vuoteen", "years" taken along.
    if (Val(T(0)) > 0 && CodesEnd(U"9001")) {
        if (T(-4) == U"for" && S(2) == U"years") {
            T(0) += U" vuoteen";
            Consume(2);
            T(-4).clear();
            Set_Code_At(TargetIndex - 4, U"88");
        }
    }

    // A "'s" noun after a preposition and a noun: both turn neutral.
    if (CodesEnd(U"9001") && Genitive_S(SourceWord)) Set_Code_At(TargetIndex - 4, U"8888");

    // A noun after a preposition, before has/have/had, is followed by a comma.
    if (CodesEnd(U"90") && WordClass < 3 && InList(S(2), U" has have had ")) S(1) = U", ";

    // "and" or "or" after a postposition and its noun joins the noun.
    if (CodesEnd(U"6101") && InList(T(0), U" ja tai ")) {
        Merge_Back(2, T(-2) + U" " + T(0));
        return true;
    }

    // An "s'" noun after a preposition and a noun: both turn neutral.
    if (CodesEnd(U"9001") && Plural_Genitive_S(SourceWord)) Set_Code_At(TargetIndex - 4, U"8888");

    // An auxiliary followed by a word that is no verb and by punctuation is
    // neutral.
    if (CodesEnd(U"95") && WordClass != 3 && S(1) != U" ") Set_Code_At(TargetIndex - 2, U"88");

    // A singular English noun after "much" or "a lot of" is a mass noun,
    // which "paljon" takes in the partitive singular ("paljon aikaa").
    if (TargetIndex > 2 && T(-2) == U"paljon" && WordClass < 3 && Plural == 0 && !Contains(T(0), U" ") &&
        In_List_Lower(S(-2), U" much of ")) {
        Get_Finnish_Endings(1, T(0));
        Finnish_Form(T(0), 7, T(0));
    }
    // A singular noun after "much", "many" or "a few" is counted as plural.
    if (CodesEnd(U"05") && WordClass < 3 && Plural == 0 && T(-2) != U"paljon") {
        if (InList(T(-2), U" paljon monta muutama ")) Plural = 1;
    }

    // "by" after a past form means "from".
    if (WordClass == 3 && Tense > 0 && S(2) == U"by") S(2) = U"from";

    // "properties": "kiinteistö".
    if (T(0) == U"omaisuus" && Plural > 0) T(0) = U"kiinteistö";

    // "troops": the plural noun "joukko".
    if (T(0) == U"joukkoja") {
        T(0) = U"joukko";
        WordClass = 1;
        Plural = 1;
    }

    // Possessive determiners.
    if (InList(T(0), U" my your our their his her its ")) WordClass = 98;

    // "burden on": "on" means "to".
    if (T(0) == U"taakka" && S(2) == U"on") S(2) = U"to";

    // A "'s" noun is a singular genitive (again, after the rules above).
    if (Genitive_S(SourceWord) && WordClass < 3) {
        Plural = 0;
        Gen() = 1;
    }

    // "oli" is an auxiliary.
    if (T(0) == U"oli") WordClass = 95;

    // "on ollut" is an auxiliary.
    if (T(0) == U"on ollut") WordClass = 95;

    // "when" opening a statement is "kun".
    if (T(0) == U"milloin" && TargetIndex == 1 && SourceWords[SourceCount] != U"?") T(0) = U"kun";

    // "struck" is "iskeä".
    if (T(0) == U"lakkoilla" && Lower_Is(SourceWord, U"struck")) T(0) = U"iskeä";

    // "they" stays as the mark that the conjugation takes for its subject.
    if (T(0) == U"he" && Lower_Is(SourceWord, U"they")) {
        T(0) = U"they";
        return Complete(U"29");
    }
    return false;
}

}  // namespace quorva
