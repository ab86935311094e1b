// First conjugation rules: what the English words right around the verb
// decide at once. A question with do or did puts the verb with "ko"/"kö" at
// the front, "to" gives the infinitive in "maan", a form of be the present
// passive, "can" the plain infinitive, "täytyy" or "on pakko" the passive
// participle in "ava", a question or relative word the third person, "onko"
// the perfect participle.
#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The Finnish phrases of necessity that the passive participle follows.
constexpr const char32_t* kNecessityPhrases[] = {U"täytyä", U"täytyy", U"on pakko"};

// The English verbs after which "to" and a verb is the Finnish first
// infinitive: "haluta", "yrittää", "päättää", "toivoa", "suunnitella",
// "tarvita", "alkaa", "unohtaa", "luvata", "aikoa", "uskaltaa" take it.
constexpr const char32_t* kPlainInfinitiveVerbs =
    U" want wants wanted wanting try tries tried trying attempt attempts attempted decide decides "
    U"decided deciding hope hopes hoped hoping plan plans planned planning need needs needed "
    U"begin begins began begun beginning forget forgets forgot forgotten promise promises promised "
    U"intend intends intended dare dares dared wish wishes wished ";

// The English word before the "to" of the current verb (the last one to
// three words, a verb of several words being one entry: "to go home") is
// such a verb, or "like" and "love" after "would" or "'d" ("I would like
// to take it": haluaisin ottaa; "I like to swim" is a liking, no wish), or
// a question word ("what to do": mitä tehdä, "how to swim": miten uida).
bool Governs_Plain_Infinitive() {
    long k = -2;
    while (k >= -6 && LCase(S(k)) != U"to")
        k -= 2;
    if (k < -6) return false;
    const Text word = LCase(S(k - 2));
    if (InList(word, kPlainInfinitiveVerbs) || InList(word, U" what how where whether which ")) return true;
    return InList(word, U" like love ") && In_List_Lower(S(k - 4), U" would 'd ");
}

bool Questions_And_Infinitives(VerbConjugation& v) {
    // A question with do or did: the verb, in the form of its tense, takes
    // the question clitic and stands in the first slot of the sentence.
    if (Left(ClassCodes, 2) == U"87") {
        v.VerbSuffix = By_Final_A(U"ko", U"kö");
        TargetWords[1] = Verb_Form(v, Tense + 1, v.VerbSuffix);
        TargetIndex -= 2;
        return Fire();
    }
    // "sanoa" after a comma or a quotation mark is the simple past.
    if (T(0) == U"sanoa" && TargetIndex > 2 && Tense > 1 && S(-1) != U" ") Tense = 1;
    // "to" + verb: the third infinitive in the illative, "to" goes; after a
    // verb of wanting, trying or deciding the plain infinitive ("yritti
    // avata", "haluaisin ottaa"), while going and coming keep the illative
    // ("meni ostamaan").
    if (CodesEnd(U"90") && WordClass == 3 && T(-2) == U"to") {
        if (Governs_Plain_Infinitive()) {
            T(0) += v.VerbTail;
            T(-2).clear();
            Set_Code_At(TargetIndex - 2, U"88");
            return Fire(U"03");
        }
        v.VerbSuffix = By_Harmony(U"maan", U"mään");
        T(0) = Strong_Stem_Form(v, v.VerbSuffix);
        T(-2).clear();
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // A past verb after a neutral slot whose word was singular: the past
    // stem, the third person singular of the past.
    if (CodesEnd(U"88") && PrevWordClass < 3 && PrevPlural == 0 && Tense > 0) {
        Set_Verb_Form(v, 2);
        return Fire(U"03");
    }
    return false;
}

bool Word_Order_And_Passives(VerbConjugation& v) {
    // A modifier between an auxiliary and the verb goes before the auxiliary.
    if (CodesEnd(U"9505")) {
        std::swap(T(-2), T(-4));
        Set_Code_At(TargetIndex - 4, U"0595");
    }
    // A present verb after a singular noun is the third person singular.
    if (CodesEnd(U"01") && Tense == 0 && Plural == 0 && PrevPlural == 0) Plural = 1;
    // is/are/am + verb: the present passive in the auxiliary's slot.
    if (CodesEnd(U"95") && InList(T(-2), U" is are am ")) {
        T(0) += v.VerbTail;
        Make_Long_Vowel_Verb();
        return true;
    }
    // After "can" the verb stays in the infinitive.
    if (Tense > 0 && TargetIndex > 2 && Ends_With(PrevHeadword, U" can")) {
        T(0) += v.VerbTail;
        return Fire(U"03");
    }
    // A perfect before an article is the simple past.
    if (InList(S(2), U" a an the ") && Tense > 1 && Plural == 0) Tense = 1;
    // A participle after a preposition or postposition is an adjective.
    if (WordClass == 3 && TargetIndex > 2 && Tense > 0 &&
        (CodesEnd(U"61") || InList(S(-2), CasePrepositions))) {
        Set_Verb_Form(v, 3);
        return Hand_Back(5);
    }
    return false;
}

bool Necessity_Relatives_And_Perfect_Questions(VerbConjugation& v) {
    // "täytyy"/"on pakko" + verb: "on" and the passive participle in "ava".
    if (TargetIndex > 2) {
        Text& modal = T(-2);
        for (const char32_t* phrase : kNecessityPhrases) {
            const Text tailed = U" " + Text(phrase);
            const bool alone = modal == phrase;
            if (!alone && !Ends_With(modal, tailed)) continue;
            modal = alone ? Text(U"on") : Left(modal, Len(modal) - Len(tailed)) + U" on";
            v.VerbSuffix = By_Final_A(U"ava", U"ävä");
            const Text passive = Ending(6);
            FinnishEndings[6] = Left(passive, Len(passive) - 3);
            Set_Verb_Form(v, 6, v.VerbSuffix);
            return Fire(U"03");
        }
    }
    // After a question or relative word the verb is in the third person
    // singular: the present with its long vowel, else the past stem.
    if (TargetIndex > 2 && (In_List_Lower(T(-2), U" kuka tämä että mitä mikä ") ||
                            (Lower_Is(T(-2), U"tuo") && InList(T(0), U" voida saattaa ")))) {
        if (Tense > 0) {
            Tense = 1;
            Set_Verb_Form(v, 2);
        } else {
            T(0) = Person_Form(v, 1, Person::ThirdSingular);
        }
        return Fire(U"03");
    }
    // "onko" at the auxiliary: the active past participle of the perfect.
    if (v.AuxCodePos > 0 && TargetWords[v.AuxCodePos] == U"onko") {
        Set_Verb_Form(v, 4);
        return Fire(U"03");
    }
    return false;
}

}  // namespace

bool Conjugation_Questions_Infinitives_Passives_And_Modals(VerbConjugation& v) {
    return Questions_And_Infinitives(v) || Word_Order_And_Passives(v) ||
           Necessity_Relatives_And_Perfect_Questions(v);
}

}  // namespace quorva
