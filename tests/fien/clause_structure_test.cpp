// Whole Finnish sentences through the headless main window with the built
// dictionary: the commas Finnish puts before every clause and English does
// not, possession by an adessive pronoun inside a sentence, and a year's
// number after "vuonna".
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class ClauseStructureTest : public testing_support::BuiltDictionaryTest {};

struct Clause_Case {
    Text finnish;
    const char* wanted;    // a part of the translation, as written
    const char* unwanted;  // a part it must not hold, or empty
};

void Expect_Clauses(const Clause_Case* begin, const Clause_Case* end) {
    for (const Clause_Case* c = begin; c != end; ++c) {
        const std::string english = To_Utf8(Headless_Translate(c->finnish, false));
        EXPECT_NE(english.find(c->wanted), std::string::npos)
            << To_Utf8(c->finnish) << " -> " << english << ", expected " << c->wanted;
        if (*c->unwanted != '\0') {
            EXPECT_EQ(english.find(c->unwanted), std::string::npos)
                << To_Utf8(c->finnish) << " -> " << english << ", not expected " << c->unwanted;
        }
    }
}

// "että" opens its clause without a comma in English; "siksi, että" is the
// cause, except after a verb of saying, and "niin, että" the aim.
TEST_F(ClauseStructureTest, NoCommaBeforeThat) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Hän sanoi, että peli oli hyvä.", "said that", ", that"},
        {U"Tiedän, että sinulla on auto.", "know that", ","},
        {U"Se tapahtui vain siksi, että hän tuli.", "only because he came", "therefore"},
        {U"Sanon siksi, että aika on lyhyt.", "therefore that", ","},
        {U"Hän juoksi niin, että hän väsyi.", "so that", ","},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// A relative clause after a common noun tells which thing is meant and
// stands without commas; after a name it adds to what is known and keeps
// them, and a comma before a clause of its own stays.
TEST_F(ClauseStructureTest, RestrictiveRelativeClausesTakeNoCommas) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Kirja, joka on tässä, on hyvä.", "The book which is here is good.", ""},
        {U"Mies, joka asuu täällä, on opettaja.", "The man who lives here is a teacher.", ""},
        {U"Mies, jolla on koira, asuu täällä.", "The man who has a dog lives here.", ""},
        {U"Talo, johon muutin, on suuri.", "The house to which I moved is big.", ""},
        {U"Kirjat, jotka ovat tässä, ovat hyviä.", "Books which are here are good.", ""},
        {U"Miehet, joiden talot ovat suuria, ovat täällä.", "Men whose houses are big are here.", ""},
        {U"Pekka, joka asuu Turussa, on opettaja.", "Pekka, who lives in Turku, is", ""},
        {U"Ostin talon, joka oli vanha, ja muutin sinne.", "which was old, and", ""},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// An adessive pronoun before a form of "olla" owns what follows inside the
// sentence as at its start; "sillä" and "tällä" before other words keep
// their own readings.
TEST_F(ClauseStructureTest, AdessiveOwnerInsideTheSentence) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Nyt minulla on koira.", "Now I have", "With"},
        {U"Nyt heillä on koira.", "Now they have", "With"},
        {U"Hän sanoi, että meillä on koira.", "that we have", "us"},
        {U"Koska heillä on rahaa, he ostivat talon.", "Because they have money", "them"},
        {U"Nyt hänellä ei ole aikaa.", "he does not have time", ""},
        {U"Nyt meillä oli koira.", "we had", "us"},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// "vuonna" with a year's number is "in" and the number, wherever it stands.
TEST_F(ClauseStructureTest, YearAfterVuonnaIsIn) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Talo luotiin vuonna 1990.", "in 1990.", "during"},
        {U"Hän voitti Ascotissa vuonna 1996, mutta hävisi.", "in 1996,", "during"},
        {U"Vuonna 2012 hän muutti.", "In 2012 he moved", "During"},
        {U"Hän syntyi vuonna 1918 Helsingissä.", "in 1918 in Helsinki", "during"},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// The preposition of a Finnish case after a verb is the English verb's own,
// and the surface after a verb of placing takes "on".
TEST_F(ClauseStructureTest, VerbsTakeTheirOwnPreposition) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Hän asetti kirjan pöydälle.", "the book on the table", "to the table"},
        {U"Hän laittoi lasin pöydälle.", "on the table", "to the table"},
        {U"Hän kertoi poliisille, että peli oli hyvä.", "told the police", "told to"},
        {U"Hän vastasi kysymykseen.", "answered the question", "answered to"},
        {U"Hän nauttii elämästä.", "enjoying", "from"},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// Questions with a conditional, a past modal or an adessive owner: the
// English modal and the base form after its subject.
TEST_F(ClauseStructureTest, ConditionalAndPastQuestions) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Olisitko valmis?", "Would you be ready?", ""},
        {U"Olisimmeko valmiita?", "Would we be ready?", ""},
        {U"Olisivatko he valmiita?", "Would they be ready?", ""},
        {U"Olisiko sinulla aikaa?", "Would you have time?", ""},
        {U"Pitäisikö minun lähteä?", "Should I leave?", ""},
        {U"Pitäisikö meidän lähteä?", "Should we leave?", ""},
        {U"Saisinko kahvia?", "Could I have coffee?", ""},
        {U"Osasitko vastata?", "Could you answer?", ""},
        {U"Haluaisitko tulla?", "Would you like to come?", ""},
        {U"Voivatko he tulla?", "Can they come?", ""},
        {U"Osaavatko he uida?", "Can they swim?", ""},
        {U"Oliko hänellä auto?", "Did he have a car?", ""},
        {U"Oliko heillä aikaa?", "Did they have time?", ""},
        {U"Onko hänellä lapsia?", "Does he have children?", ""},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// Faults of word order and word form in whole clauses: a demonstrative in
// the genitive before a genitive chain, a genitive pronoun as the
// predicate, the past passive of a verb with the weak grade "nn" and an
// allative pronoun before a passive as its subject, and "voittaa" alone or
// with what is won against "voittaa" with a rival.
TEST_F(ClauseStructureTest, GenitivesPassivesAndWinning) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Tämän talon katto on punainen.", "The roof of this house is red.", ""},
        {U"Tuon miehen auto on uusi.", "The car of that man is new.", ""},
        {U"Kirja on minun.", "The book is mine.", ""},
        {U"Auto oli heidän, mutta nyt se on meidän.", "was theirs, but now it is ours.", ""},
        {U"Onko tämä sinun?", "Is this yours?", ""},
        {U"Se on minun kirjani.", "my book", "mine"},
        {U"Lupa annettiin.", "was given", "annettiin"},
        {U"Heleniukselle annettiin palkinto.", "was given", "nnettiin"},
        {U"Heille kerrottiin asiasta.", "They were told", "To they"},
        {U"Hän voitti ja sai voiton.", "He won and got the victory.", ""},
        {U"Hän voitti pelin.", "He won the game.", ""},
        {U"Suomi voitti Ruotsin.", "beat Sweden", "won"},
        {U"Me voitimme maailmanmestarit.", "beat the world champions", "won"},
        {U"Se voitaisiin estää.", "", "won"},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace quorva
