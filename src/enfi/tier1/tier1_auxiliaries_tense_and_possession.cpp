// First-tier rules on auxiliaries, tense and possession: the going-to future,
// the clause word before a verb, the hand-over of verbs to the conjugation,
// "olla" as an auxiliary, possessive determiners, a noun before has/have/had
// and the Finnish adessive owner, -ing nominals after a noun, and a few word
// senses.
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "enfi/tier1/tier1_shared_tests.h"
#include "enfi/tier1/tier1_verb_steps.h"
#include "enfi/tier1/tier1_word_form_steps.h"
#include "sentence/literal_equality.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier1_Auxiliaries_Tense_And_Possession() {
    Tier1Locals& L = Tier1;

    // "olen menossa" (am going to) before a verb leaves only its subject
    // pronoun; "se on menossa" keeps the English "it" for the conjugation.
    if (TargetIndex > 2 && WordClass == 3) {
        L.WorkWord.clear();
        const Text before = LCase(T(-2));
        if (before == U"olen menossa") L.WorkWord = U"minä";
        if (before == U"olet menossa") L.WorkWord = U"sinä";
        if (before == U"olemme menossa") L.WorkWord = U"me";
        if (before == U"he ovat menossa") L.WorkWord = U"he";
        if (before == U"hän on menossa") L.WorkWord = U"hän";
        if (before == U"se on menossa") L.WorkWord = U"it";
        if (!L.WorkWord.empty()) {
            T(-2) = L.WorkWord;
            Set_Code_At(TargetIndex - 2, U"29");
            Tense = 0;
        }
    }

    // An adjective after a preposition and an adjective is the phrase's noun.
    if (CodesEnd(U"9005") && WordClass == 5) WordClass = 1;

    // "for" before an allative noun is "to".
    if (CodesEnd(U"9001") && WordClass < 3) {
        if (Right(T(-2), 3) == U"lle" && T(-4) == U"for") T(-4) = U"to";
    }

    // "of" after a preposition and its noun.
    if (CodesEnd(U"9001") && WordClass == 91) return Complete(U"91");

    // "että" right before a verb is the demonstrative "tuo".
    if (TargetIndex > 2 && WordClass == 3) {
        if (Lower_Is(T(-2), U"että")) T(-2) = U"tuo";
    }

    // A verb after the negation "ei" is conjugated from its base form; the
    // negative verb takes the person of a subject pronoun before it. After
    // "did not" the verb is the past participle, plural after a plural
    // negative verb: "we did not see" is "me emme nähneet".
    if (TargetIndex > 2 && WordClass == 3) {
        // "ei ehkä" ("might not") is the negation verb with its adverb.
        const bool maybe = Lower_Is(T(-2), U"ei ehkä");
        if (Lower_Is(T(-2), U"ei") || maybe) {
            Tense = 0;
            Plural = 1;
            Text negation = TargetIndex > 4 ? Tier1_Negative_Verb_Of(T(-4)) : Text();
            // A noun subject in the nominative plural ("lapset") takes the
            // plural negative verb too.
            // So does a noun with its possessive suffix marked plural
            // ("ystäväni eivät").
            if (negation.empty() && TargetIndex > 4 &&
                ((CodeAt(TargetIndex - 4) == U"01" && Right(T(-4), 1) == U"t" &&
                  InStr(U"aeiouyäö", Mid(T(-4), Len(T(-4)) - 1, 1)) > 0) ||
                 Nominative_Plural_Subject_At(TargetIndex - 4)))
                negation = U"eivät";
            if (!negation.empty()) T(-2) = negation + (maybe ? U" ehkä" : U"");
            // The auxiliary before the source "not": a verb of several words
            // ("go home": mennä kotiin) stands a few source slots after it.
            Text auxiliary;
            for (long k = 2; k <= 6 && SourceIndex > k + 2 && auxiliary.empty(); k += 2)
                if (Lower_Is(S(-k), U"not")) auxiliary = LCase(S(-k - 2));
            // After "would not" the verb is in the conditional ("ei tulisi").
            if (!maybe && auxiliary == U"would") {
                const Text rest = Split_Verb_Phrase();
                Get_Finnish_Endings(2, T(0));
                T(0) = Verb_Table_Form(T(0), 7) + rest;
                RuleFired = 1;
                return Complete(U"03");
            }
            if (auxiliary == U"did") {
                const Text rest = Split_Verb_Phrase();
                Get_Finnish_Endings(2, T(0));
                T(0) = Verb_Table_Form(T(0), InList(T(-2), U" emme ette eivät ") ? 5 : 4) + rest;
                RuleFired = 1;
                return Complete(U"03");
            }
        }
    }

    // A noun after an auxiliary in a question takes its genitive or plural form.
    if (CodesEnd(U"95") && WordClass < 3 && Sentence_Is_Question()) {
        Set_Genitive_Plural(TargetIndex);
        return Complete(U"01");
    }

    // In a has/have/had question the auxiliary becomes "onko" and the verb
    // its perfect; the auxiliary's code turns neutral.
    if (L.Pos95 > 0 && WordClass == 3 && Tense > 0 && Sentence_Is_Question()) {
        if (InList(TargetWords[L.Pos95], U" has have had ")) {
            TargetWords[L.Pos95] = U"onko";
            Tense = 2;
            Conjugate_Finnish_Verb();
            Set_Code_At(L.Pos95, U"88");
            if (RuleFired > 0) return true;
        }
    }

    // A simple past after an adjective or number word with punctuation
    // between them is a passive participle.
    if (CodesEnd(U"05") && Tense == 1) {
        if (S(-1) != U" ") {
            Tense = 3;
            Plural = 0;
            if (Conjugated()) return true;
        }
    }

    // A past participle right after a noun is its simple past.
    if (CodesEnd(U"01") && Tense == 2) {
        Tense = 1;
        Plural = 0;
        if (Conjugated()) return true;
    }

    // A verb written as its own headword and ending in "d" (need) is present.
    if (WordClass == 3 && Tense != 2 && SourceWord == Headword && Right(SourceWord, 1) == U"d") Tense = 0;

    // "että" at the end of the sentence is "sitä".
    if (T(0) == U"että" && SourceIndex + 2 >= SourceCount) T(0) = U"sitä";

    // "olla" is an auxiliary.
    if (T(0) == U"olla") return Complete(U"95");

    // "has been" + -ing: the auxiliary keeps "on" and the verb takes the perfect.
    if (CodesEnd(U"95") && WordClass == 3 && Right(SourceWord, 3) == U"ing") {
        if (T(-2) == U"on ollut") {
            T(-2) = U"on";
            Tense = 2;
            if (Conjugated()) return true;
        }
    }

    // Possessive determiners.
    if (InList(T(0), U" my your our their his her its ")) WordClass = 98;

    // A possessive determiner after a noun and "of" is its genitive pronoun.
    if (CodesEnd(U"0191") && WordClass == 98) {
        Translate_Possessive_Pronoun();
        return Complete(U"01");
    }

    // A preposition and noun before a word that is no noun stay untranslated.
    if (CodesEnd(U"9001") && WordClass > 2) {
        T(-4).clear();
        Set_Code_At(TargetIndex - 4, U"8888");
    }

    // The same after punctuation, before a word followed by a plain blank.
    if (CodesEnd(U"9001")) {
        if (S(-1) != U" " && S(1) == U" ") {
            T(-4).clear();
            Set_Code_At(TargetIndex - 4, U"8888");
        }
    }

    // "like" after plural nouns compares: "kuin".
    if (CodesEnd(U"01") && PrevPlural > 0 && T(0) == U"pitää") {
        T(0) = U"kuin";
        WordClass = 8;
    }

    // "by" after a verb phrase waits for its noun as a preposition.
    if (CodesEnd(U"03") && T(0) == U"by") return Complete(U"90");

    // A participle after a personal pronoun is conjugated as a simple past.
    if (CodesEnd(U"29") && WordClass == 3 && Tense > 1) {
        Tense = 1;
        if (Conjugated()) return true;
    }

    // "could have" before a noun: "voi olla".
    if (TargetIndex > 2 && WordClass < 3) {
        if (T(-2) == U"olisi voinut") T(-2) = U"voi olla";
    }

    // "back" before an article is the verb "tukea".
    if (T(0) == U"selkä" && InList(S(2), U" a an the any some ")) {
        T(0) = U"tukea";
        WordClass = 3;
    }

    // So is "back" in a past form.
    if (T(0) == U"selkä" && Tense > 0) {
        T(0) = U"tukea";
        WordClass = 3;
    }

    // ... and "back" after a noun and before "to" is the adverb "takaisin".
    if (CodesEnd(U"01") && T(0) == U"tukea" && WordClass == 3 && S(2) == U"to") {
        T(0) = U"takaisin";
        WordClass = 8;
    }

    // A noun before has/have/had, with no clause code yet, is the owner;
    // a plural noun before "have been" and an -ing form is the subject of a
    // perfect.
    if (ClauseCodePos == 0 && WordClass < 3 && InList(S(2), U" has have had ") &&
        !(Plural > 0 && Lower_Is(S(4), U"been") && Ends_With_Lower(S(6), U"ing"))) {
        Set_Genitive_Plural(TargetIndex);
        return Complete(U"01");
    }

    // An English -ing word translated as a -minen nominal after a noun takes
    // the -massa form; a preposition before the noun is dropped.
    if (CodesEnd(U"01") && WordClass < 3 && Right(T(0), 5) == U"minen" && Right(SourceWord, 3) == U"ing") {
        if (CodesEnd(U"9001")) {
            T(-4).clear();
            Set_Code_At(TargetIndex - 4, U"8888");
        }
        T(0) = Replace(T(0), U"aminen", U"amassa");
        T(0) = Replace(T(0), U"äminen", U"ämässä");
        if (Right(T(0), 1) != U"n") return Complete(U"03");
    }

    // A noun, then has/have/had, then the possessed noun: the owner takes the
    // adessive ("talolla on"), "had" becomes "oli", the rest "on".
    if (CodesEnd(U"0195") && WordClass < 3) {
        if (InList(T(-2), U" has have had ")) {
            if (!HeldPluralNoun.empty()) {
                T(-4) = HeldPluralNoun;
                Plural = 1;
            }
            Get_Finnish_Endings(1, T(-4));
            L.WorkWord = Right(FinnishEndings[4], 1) == U"a" ? U"lla" : U"llä";
            Text owner = T(-4);
            Finnish_Form(T(-4), Plural + 5, owner);
            T(-4) = owner + L.WorkWord;
            // An owner after a possessive determiner takes its suffix
            // ("veljelläni on").
            if (CodeAt(TargetIndex - 6) == U"98") T(-4) = With_Owner_Suffix(T(-4), T(-6));
            T(-2) = T(-2) == U"had" ? U"oli" : U"on";
            Set_Code_At(TargetIndex - 4, U"8888");
        }
    }

    // "sole" before a noun is "ainoa".
    if (CodesEnd(U"01")) {
        if (T(-2) == U"kengänpohja") {
            T(-2) = U"ainoa";
            Set_Code_At(TargetIndex - 2, U"05");
        }
    }

    // "is going to" + verb: "aikoo".
    if (CodesEnd(U"8890") && WordClass == 3) {
        if (T(-2) == U"to" && T(-4) == U"on menossa") T(-4) = U"aikoo";
    }

    // A past form after an auxiliary is conjugated.
    if (CodesEnd(U"95") && WordClass == 3 && Tense > 0) {
        if (Conjugated()) return true;
    }

    // So is a past form before "by".
    if (WordClass == 3 && Tense > 0 && S(2) == U"by") {
        if (Conjugated()) return true;
    }

    // A "'s" word after a preposition is a genitive.
    if (CodesEnd(U"90") && WordClass < 3 && Right(SourceWord, 2) == U"'s") {
        Gen() = 1;
        Set_Genitive_Plural(TargetIndex);
        return Complete(U"01");
    }

    // The verb of a do/does/did question.
    if (TargetIndex > 2 && WordClass == 3 && Sentence_Is_Question()) {
        if (In_List_Lower(SourceWords[1], U" do does did ")) {
            Make_Do_Question();
            if (RuleFired > 0) return true;
        }
    }
    return false;
}

}  // namespace quorva
