// Whole Finnish sentences through the headless main window with the built
// dictionary: agreement of the verb with its subject, relative clauses,
// quantifiers with a pronoun, owners with a clitic, verbs joined by "ja",
// places before "on", counted case phrases, articles and the pronoun of a
// known woman.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class SentenceGrammarTest : public testing_support::BuiltDictionaryTest {};

// The English in lower case, its punctuation made blanks and each run of
// blanks one, framed by blanks: a whole word or phrase of it is found as
// " word ".
std::string Single_Blanked_Words_Of(const Text& english) {
    std::string words = " ";
    for (char c : To_Utf8(LCase(english))) {
        if (c == '.' || c == '?' || c == ',' || c == '!') c = ' ';
        if (c != ' ' || words.back() != ' ') words += c;
    }
    return words.back() == ' ' ? words : words + " ";
}

struct Sentence_Case {
    Text finnish;
    const char* english;  // a phrase the translation holds, framed by blanks
};

void Expect_Phrases(const Sentence_Case* begin, const Sentence_Case* end) {
    for (const Sentence_Case* c = begin; c != end; ++c) {
        const Text english = Headless_Translate(c->finnish, false);
        EXPECT_NE(Single_Blanked_Words_Of(english).find(c->english), std::string::npos)
            << To_Utf8(c->finnish) << " -> " << To_Utf8(english) << ", expected" << c->english;
    }
}

// A present whose third person is the bare stem ("syö", "juo", "vie") agrees
// with a singular subject as the forms with a doubled vowel do; the same
// stem after "ei" and as an imperative stays the base form. Verbs of state
// take the simple present.
TEST_F(SentenceGrammarTest, PresentAgreesWithSingularSubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Hän syö.", " he eats "},
        {U"Se juo vettä.", " it drinks "},
        {U"Hän vie kirjeen.", " he takes "},
        {U"Hän syö leipää.", " he eats "},
        {U"Poika syö.", " the boy is eating "},
        {U"Hän ei syö.", " he does not eat "},
        {U"Syö leipää!", " eat "},
        {U"Syökö hän?", " does he eat "},
        {U"Me syömme.", " we eat "},
        {U"Hän asuu Turussa.", " he lives in turku "},
        {U"He asuvat täällä.", " they live "},
        {U"Tyttö muistaa sen.", " the girl remembers "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// "ja" joins two verbs of one clause: no article before "and" and no "to"
// before the second verb, which takes the first one's person.
TEST_F(SentenceGrammarTest, AndJoinsTheVerbsOfAClause) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Hän tuli ja lähti.", " he came and left "},
        {U"Hän ampui kahdeksan kertaa ja pakeni.", " times and escaped "},
        {U"Hän lähti ja otti kirjan.", " left and took "},
        {U"Dettori voittaa ja saavuttaa paljon.", " wins and achieves "},
        {U"He voittavat ja saavuttavat paljon.", " they win and achieve "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
    for (const auto& c : cases) {
        const std::string words = Single_Blanked_Words_Of(Headless_Translate(c.finnish, false));
        EXPECT_EQ(words.find(" the and "), std::string::npos) << words;
        EXPECT_EQ(words.find(" and to "), std::string::npos) << words;
    }
}

// A relative clause after a person opens with "who", or "whom" as an object
// or after a preposition; after a thing it keeps "which". "tässä" and
// "tuossa" with no noun after them are the place itself.
TEST_F(SentenceGrammarTest, RelativeOfAPersonAndPlaceWords) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Mies, joka asuu tässä, on opettaja.", " the man who lives here "},
        {U"Tunnen naisen, joka puhuu ruotsia.", " woman who speaks "},
        {U"Lapset, jotka leikkivät pihalla, ovat iloisia.", " children who "},
        {U"Opettaja, jonka tapasin, oli mukava.", " teacher whom i met "},
        {U"Poika, jolle annoin kirjan, oli iloinen.", " boy to whom i gave "},
        {U"Pekka, joka asuu Turussa, on opettaja.", " pekka who lives "},
        {U"Talo, joka on tuolla, on vanha.", " the house which is "},
        {U"Kirja, jonka luin, oli hyvä.", " the book which i read "},
        {U"Odota tässä.", " wait here "},
        {U"Tässä on kirja.", " here is a book "},
        {U"Kissa nukkuu tuossa.", " there "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// A quantifier with the elative of a personal pronoun is one subject, "many
// of us", and the verb takes the English number of the quantifier.
TEST_F(SentenceGrammarTest, QuantifierOfAPronounIsOneSubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Moni meistä on nälkäinen.", " many of us are "},
        {U"Moni heistä asuu kaupungissa.", " many of them live "},
        {U"Jokainen meistä tietää sen.", " each of us knows "},
        {U"Osa heistä lähti kotiin.", " some of them left "},
        {U"Kaikki teistä ovat tervetulleita.", " all of you are "},
        {U"Yksi heistä on lääkäri.", " one of them is "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// An owner or a subject pronoun with "-kin" or "-kaan" is the owner or the
// subject, and the clause ends with "too" or "either"; an adjective and a
// noun after "on" are a thing owned, not a state; the perfect and the
// pluperfect of owning and of the states.
TEST_F(SentenceGrammarTest, OwnersWithCliticsAndPerfects) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Minullakin on kissa.", " i have a cat too "},
        {U"Meilläkin on auto.", " we have a car too "},
        {U"Hänelläkään ei ole autoa.", " he does not have "},
        {U"Hänelläkään ei ole autoa.", " either "},
        {U"Hekin asuvat Oulussa.", " they live in oulu too "},
        {U"Minulla on kylmä juoma.", " i have a cold drink "},
        {U"Sinulla on kuuma tee.", " you have a hot "},
        {U"Minulla on kylmä.", " cold "},
        {U"Heillä on ollut kiire.", " they have been in a hurry "},
        {U"Minulla on ollut kissa.", " i have had a cat "},
        {U"Meillä oli ollut jano.", " we had been thirsty "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// A sentence that opens with a place and "on" says what is there with
// "there is" or "there are"; a determiner in the place's case takes the
// preposition once.
TEST_F(SentenceGrammarTest, PlaceFirstSaysThereIs) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Kaikissa kouluissa on kirjasto.", " in all the schools there is a library "},
        {U"Tässä kaupungissa on museo.", " in this city there is a museum "},
        {U"Pöydällä on omena.", " on the table there is an apple "},
        {U"Huoneessa on kolme tuolia.", " in the room there are three chairs "},
        {U"Talossa oli kaksi ovea.", " there were two doors "},
        // With no article or number: a word alone says how the place is, a
        // bare noun phrase what is there, counted by its head noun.
        {U"Suomessa on kylmä.", " it is cold in finland "},
        {U"Huoneessa oli lämmin.", " it was warm in the room "},
        {U"Kulhoissa on ruskeaa riisiä.", " in the bowls there is brown rice "},
        {U"Kadulla oli hylsyjä.", " on the street there were "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// A negated question of the perfect asks with "haven't" (an adjective after
// "ole" keeps "aren't"); the noun of "Missä X on?" is the known subject; a
// plural subject at the head of a perfect names known ones.
TEST_F(SentenceGrammarTest, PerfectQuestionsAndKnownSubjects) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Etkö ole nähnyt häntä?", " haven't you seen "},
        {U"Eikö hän ole lähtenyt?", " hasn't he left "},
        {U"Eivätkö he ole lukeneet kirjaa?", " haven't they read "},
        {U"Etkö ole väsynyt?", " aren't you tired "},
        {U"Missä kissa on?", " where is the cat "},
        {U"Missä avain oli?", " where was the key "},
        {U"Pojat ovat lähteneet.", " the boys have left "},
        {U"Opiskelijat olivat lukeneet kirjan.", " the students had read "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// A personal pronoun in the allative before a passive of telling or giving
// is the English subject, and the auxiliary agrees with it; "said" to a
// person is "told".
TEST_F(SentenceGrammarTest, AllativePronounIsTheSubjectOfAPassive) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Minulle kerrottiin asiasta.", " i was told about "},
        {U"Sinulle kerrottiin asiasta.", " you were told about "},
        {U"Hänelle kerrottiin asiasta.", " he was told about "},
        {U"Meille kerrottiin asiasta.", " we were told about "},
        {U"Teille kerrottiin asiasta.", " you were told about "},
        {U"Heille kerrottiin asiasta.", " they were told about "},
        {U"Meille sanottiin, että hän tulee.", " we were told that he "},
        {U"Hänelle annettiin kirja.", " he was given "},
        {U"Meille tarjottiin kahvia.", " we were offered "},
        {U"Meille kerrotaan asiasta.", " we are told about "},
        {U"Hän sanoi, että meille kerrottiin asiasta.", " that we were told "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// "kukaan" and "mikään" before the negation are "nobody" and "nothing" with a
// positive verb; after a negated verb "ketään" is "anyone".
TEST_F(SentenceGrammarTest, NobodyAndNothingAsSubjects) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Kukaan ei tullut.", " nobody came "},
        {U"Kukaan ei nähnyt häntä.", " nobody saw him "},
        {U"Mikään ei auttanut.", " nothing helped "},
        {U"Hän sanoi, että kukaan ei tullut.", " that nobody came "},
        {U"En nähnyt ketään.", " i did not see anyone "},
        {U"Kukaan ei tiedä.", " nobody knows "},
        {U"Kukaan ei katso.", " nobody watches "},
        {U"Kukaan ei yritä.", " nobody tries "},
        {U"Hän sanoi, että kukaan ei tiedä.", " that nobody knows "},
        {U"Kukaan ei ole tullut.", " nobody has come "},
        {U"Mikään ei ole varmaa.", " nothing is certain "},
        {U"Kukaan ei ole kotona.", " nobody is home "},
        {U"Kukaan ei voi tietää.", " nobody can know "},
        {U"Kukaan ei voinut tulla.", " nobody could come "},
        {U"Kukaan ei halua tulla.", " nobody wants to come "},
        {U"Mikään ei parantunut.", " nothing improved "},
        {U"Kukaan ei ollut kotona.", " nobody was home "},
        {U"Kukaan ei ollut tullut.", " nobody had come "},
        {U"Kukaan ei tunne häntä.", " nobody knows him "},
        {U"Ei kukaan tullut.", " nobody came "},
        {U"Ei mikään auttanut.", " nothing helped "},
        {U"Kukaan muu ei tiedä.", " else "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// The perfect of "olla" with no pronoun takes its subject from the person
// of "olla", as the present does.
TEST_F(SentenceGrammarTest, PerfectOfOllaTakesThePersonOfItsEnding) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Olen ollut kotona.", " i have been "},
        {U"Olet ollut kotona.", " you have been "},
        {U"Olemme olleet kotona.", " we have been "},
        {U"Olette olleet kotona.", " you have been "},
        {U"Me olemme olleet kotona.", " we have been "},
        {U"Minä olen ollut kotona.", " i have been home "},
        {U"Koska olen ollut kotona, olen iloinen.", " because i have been "},
        {U"Oletko ollut kotona?", " have you been "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

// Once a woman is the subject, "hän" is "she" and its other forms follow
// for the rest of the text; a man's keep "his".
TEST_F(SentenceGrammarTest, PronounFormsOfAWomanAcrossSentences) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Sentence_Case cases[] = {
        {U"Liisa on lääkäri. Hänen autonsa on sininen.", " her car is blue "},
        {U"Liisa tuli kotiin. Annoin hänelle kirjan.", " to her "},
        {U"Liisa on lääkäri. Hän asuu Oulussa. Hänen talonsa on iso.", " she lives in oulu her house "},
        {U"Pekka on lääkäri. Hänen autonsa on sininen.", " his car is blue "},
    };
    Expect_Phrases(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace quorva
