// Through the headless translator with the dictionary the build wrote: verb
// forms whose stem differs from the infinitive's (the contracted present,
// the present stem after a negation, the participles in a case) read as
// their verb, not copied as they stand.
#include <gtest/gtest.h>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Expect_Translation;
using quorva::testing_support::Program_Built;

using Case = quorva::testing_support::TranslationCase;

TEST(FinnishVerbStemForms, ContractedPresentReadsAsItsVerb) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // -eta, -etä, -ota and -ätä verbs, the infinitive in the weak grade.
        {"Hän toteaa, että talo on suuri.", "find", "toteaa"},
        {"Jää repeää.", "rips", "repeää"},
        {"Lauta irtoaa.", "separates", "irtoaa"},
        {"Hän tähtää maaliin.", "aim", "tähtää"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// The past of a verb whose stem of one syllable changes its vowel pair is
// the simple past, not the participle.
TEST(FinnishVerbStemForms, VowelChangePastIsTheSimplePast) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Hän vei kirjan.", "He took", "taken"},
        {"Hän söi leivän.", "He ate", "eaten"},
        {"Hän toi kirjan.", "He brought", "bring"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(FinnishVerbStemForms, PresentStemAfterNegationReadsAsItsVerb) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Se ei sovellu tähän.", "does not suit", "sovellu"},
        {"Se ei sisälly hintaan.", "does not include", "sisälly"},
        // A conjunction that takes the negation into it.
        {"Hän tuli, muttei jäänyt.", "but did not stay", "muttei"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(FinnishVerbStemForms, PresentParticipleInACase) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // Before its noun: the -ing form.
        {"Metsässä sijaitsevan talon omistaja.", "lying", "sijaitsevan"},
        {"Laulua esittävien lasten vanhemmat.", "showing", "esittävien"},
        {"Apua tarvitseviin kyliin.", "needing", "tarvitseviin"},
        // Reported speech after a verb of thinking: "to" and the verb.
        {"Tuloksen odotetaan olevan noin sata.", "to be about", "olevan"},
        {"Hänen uskotaan olevan kotona.", "believed to be", "olevan"},
        // "olla" before its noun needs no English word.
        {"Hän pelasti kriittisessä tilassa olevan miehen.", "critical", " be "},
        // The plural in -vat: a verb after its subject, the participle at
        // the head of the sentence.
        {"Nämä ihmiset työskentelevät ahkerasti.", "people work", "työskentelevät"},
        {"Kävelevät miehet tulivat.", "walking men", "kävelevät"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(FinnishVerbStemForms, PassiveParticipleReadsAsThePastParticiple) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // The past passive participle, its consonants weakened.
        {"Lapsille annetut lahjat.", "given gifts", "annetut"},
        // The present passive participle in a case; the active participle
        // of a verb in -ttää stays active.
        {"Käytettävien varojen määrä kasvaa.", "Used", "käytettävien"},
        {"Laulua esittävien lasten vanhemmat.", "showing", "shown"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A verb whose infinitive is also the form of a noun or an adjective (juhlia:
// the partitive plural of juhla, festival; uusia of uusi, new; ilmaista of
// ilmainen, free) reads as the verb in its past, its persons, its plural and
// its passive, not as that word with a possessive suffix.
TEST(FinnishVerbStemForms, VerbWhoseInfinitiveIsANounFormReadsAsTheVerb) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Joukkue juhli voittoa.", "The team ", "juhli"},
        {"He juhlivat joulua.", "They ", "festival"},
        {"Kaupungissa juhlitaan.", "In the city", "festival"},
        {"He uusivat sopimuksen.", "They renew", "new agreement"},
        {"He hyötyivät siitä.", "They benefited", "benefit about"},
        {"Me juhlimme.", "We ", "festival"},
        {"Juhlimme joulua.", "We ", "festival"},
        {"Te juhlitte.", "You ", "festival"},
        {"Hän ilmaisi mielipiteensä.", "expressed", "free"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

}  // namespace
