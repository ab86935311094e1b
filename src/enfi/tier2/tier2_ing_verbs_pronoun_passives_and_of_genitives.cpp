// Second-tier rules for -ing verbs (the be-auxiliary before them goes, and a
// relative pronoun comes in front where none stood), a noun after a
// postposition phrase, pronoun-and-be phrases before a past verb, the
// genitive after "of", joins of "ja" and of capitalised nouns, the class of
// function words and postpositions before any clause code, and "to" moved
// next to its verb.
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier2/tier2_routines.h"
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Ing_Verbs_Pronoun_Passives_And_Of_Genitives() {
    // An -ing verb: a be-auxiliary before it goes. Where the auxiliary
    // stood joined to the word before it, that word is the plural subject;
    // otherwise "joka" or "jotka" goes in front of the verb, which moves
    // one word slot on. Plural is this rule's own mark meanwhile.
    if (Right(S(0), 3) == U"ing" && TargetIndex > 2 && WordClass == 3) {
        if (InList(T(-2), U" am is are ovat ")) {
            T(-2).clear();
            IngForm = 0;
        }
        if (InList(T(-2), U" was were oli ")) {
            T(-2).clear();
            Tense = 1;
            IngForm = 0;
        }
        Plural = 0;
        // Only the auxiliary at the end goes ("island is" keeps "island").
        if (Right(T(-2), 3) == U" is") {
            Remove_Final(T(-2), U" is");
            Plural = 1;
            IngForm = 0;
        }
        if (Right(T(-2), 4) == U" are") {
            Remove_Final(T(-2), U" are");
            Plural = 1;
            IngForm = 0;
        }
        if (T(-2) == U"he ovat") {
            T(-2) = U"they";
            Plural = 1;
            IngForm = 0;
        }
        if (Plural > 0) Set_Code_At(TargetIndex - 2, U"29");
        if (Plural == 0) {
            const Text verb = T(0);
            Split_Off(verb);
            T(-2) = PrevPlural == 0 ? U"joka" : U"jotka";
            Append_Code(U"88");
        }
    }

    // A noun after a postposition and a noun, at punctuation: the
    // possessive-suffix routine completes the phrase.
    if (CodesEnd(U"6101") && WordClass < 3 && S(1) != U" ") {
        if (Fired(Add_Possessive_Suffix)) return true;
    }

    // "olen", "hän on" ... before a past verb: the pronoun passive.
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0) {
        if (InList(LCase(T(-2)), U"*olen*olet*olemme*he ovat*hän on*se on*", U'*')) {
            Make_Pronoun_Passive();
            return true;
        }
    }

    // A noun after "of" is in the genitive. At punctuation it goes in front
    // of the noun that "of" followed, and the three slots become one.
    if (CodesEnd(U"0191") && WordClass < 3) {
        Decline(T(0), 1, 1 + Plural);
        Append_Code(U"01");
        if (S(1) == U" ") return true;
        T(-4) = T(0) + U" " + T(-4);
        T(-2).clear();
        T(0).clear();
        Set_Code_At(TargetIndex - 4, U"888888");
        return true;
    }

    // "ja" or "tai" before an article is a neutral word of its own.
    if (InList(T(0), U" ja tai ") && InList(S(2), U" a an the ")) return Complete(U"88");

    // Before any clause code a function word is a plain word, and a
    // postposition is done.
    if (WordClass == 9 && ClauseCodePos == 0) WordClass = 8;
    if (WordClass == 61 && ClauseCodePos == 0) return Complete(U"61");

    // Finnish "have" phrases are auxiliaries.
    if (InList(T(0), U"*minulla on*sinulla on*meillä on*heillä on*hänellä on*sillä on*", U'*'))
        WordClass = 95;

    // "ja" after a preposition and a noun joins the noun.
    if (CodesEnd(U"9001") && T(0) == U"ja") {
        Merge_Back(2, T(-2) + T(-1) + U"ja");
        return true;
    }

    // "to", an adjective and a verb: "to" moves next to the verb.
    if (CodesEnd(U"9001") && WordClass == 3 && PrevWordClass == 5) {
        if (T(-4) == U"to") {
            T(-4) = T(-2);
            T(-2) = U"to";
            Set_Code_At(TargetIndex - 4, U"0590");
        }
    }

    // A capitalised noun after a noun, before any clause code, joins it.
    if (CodesEnd(U"01") && ClauseCodePos == 0 && WordClass < 3) {
        if (Capital_Proof(SourceWord)) {
            Upper_Char(T(0), 1);
            Merge_Back(2, T(-2) + U" " + T(0));
            return true;
        }
    }
    return false;
}

}  // namespace quorva
