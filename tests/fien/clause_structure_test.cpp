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

// Every local, object and owner case of the personal pronouns in a
// sentence of its own, after a verb or an object noun as real text has them:
// the pronoun keeps its place and its preposition, and an adessive inside
// the sentence owns what follows.
TEST_F(ClauseStructureTest, PersonalPronounCasesInSentences) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Se on minun talo.", "It is my house.", ""},
        {U"Hän näki minut.", "He saw me.", ""},
        {U"Hän rakastaa minua.", "He loves me.", ""},
        {U"Vika on minussa.", "The fault is in me.", ""},
        {U"Hän puhui minusta.", "He spoke about me.", ""},
        {U"Hän luottaa minuun.", "He trusts in me.", ""},
        {U"Nyt minulla on auto.", "Now I have a car.", ""},
        {U"Hän otti kirjan minulta.", "He took the book from me.", ""},
        {U"Hän antoi kirjan minulle.", "He gave the book to me.", ""},
        {U"Se on sinun talo.", "It is your house.", ""},
        {U"Hän näki sinut.", "He saw you.", ""},
        {U"Hän rakastaa sinua.", "He loves you.", ""},
        {U"Vika on sinussa.", "The fault is in you.", ""},
        {U"Hän puhui sinusta.", "He spoke about you.", ""},
        {U"Hän luottaa sinuun.", "He trusts in you.", ""},
        {U"Nyt sinulla on auto.", "Now you have a car.", ""},
        {U"Hän otti kirjan sinulta.", "He took the book from you.", ""},
        {U"Hän antoi kirjan sinulle.", "He gave the book to you.", ""},
        {U"Se on hänen talo.", "It is his house.", ""},
        {U"Hän näki hänet.", "He saw him.", ""},
        {U"Hän rakastaa häntä.", "He loves him.", ""},
        {U"Vika on hänessä.", "The fault is in him.", ""},
        {U"Hän puhui hänestä.", "He spoke about him.", ""},
        {U"Hän luottaa häneen.", "He trusts in him.", ""},
        {U"Nyt hänellä on auto.", "Now he has a car.", ""},
        {U"Hän otti kirjan häneltä.", "He took the book from him.", ""},
        {U"Hän antoi kirjan hänelle.", "He gave the book to him.", ""},
        {U"Se on meidän talo.", "It is our house.", ""},
        {U"Hän näki meidät.", "He saw us.", ""},
        {U"Hän rakastaa meitä.", "He loves us.", ""},
        {U"Vika on meissä.", "The fault is in us.", ""},
        {U"Hän puhui meistä.", "He spoke of us.", ""},
        {U"Hän luottaa meihin.", "He trusts in us.", ""},
        {U"Nyt meillä on auto.", "Now we have a car.", ""},
        {U"Hän otti kirjan meiltä.", "He took the book from us.", ""},
        {U"Hän antoi kirjan meille.", "He gave the book to us.", ""},
        {U"Se on teidän talo.", "It is your house.", ""},
        {U"Hän näki teidät.", "He saw you.", ""},
        {U"Hän rakastaa teitä.", "He loves you.", ""},
        {U"Vika on teissä.", "The fault is in you.", ""},
        {U"Hän puhui teistä.", "He spoke of you.", ""},
        {U"Hän luottaa teihin.", "He trusts in you.", ""},
        {U"Nyt teillä on auto.", "Now you have a car.", ""},
        {U"Hän otti kirjan teiltä.", "He took the book from you.", ""},
        {U"Hän antoi kirjan teille.", "He gave the book to you.", ""},
        {U"Se on heidän talo.", "It is their house.", ""},
        {U"Hän näki heidät.", "He saw them.", ""},
        {U"Hän rakastaa heitä.", "He loves them.", ""},
        {U"Vika on heissä.", "The fault is in them.", ""},
        {U"Hän puhui heistä.", "He spoke of them.", ""},
        {U"Hän luottaa heihin.", "He trusts in them.", ""},
        {U"Nyt heillä on auto.", "Now they have a car.", ""},
        {U"Hän otti kirjan heiltä.", "He took the book from them.", ""},
        {U"Hän antoi kirjan heille.", "He gave the book to them.", ""},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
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
        // The clause's noun subject is a known one, as at the sentence's head.
        {U"Hän tiesi, että mies oli kotona.", "knew that the man was home", ""},
        {U"Hän sanoi, että se oli hyvä.", "said that it was good", "the it"},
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
        // An adessive that ends the relative clause owns nothing after it.
        {U"Kirja, joka on pöydällä, on minun.", "The book which is on the table is mine.", ""},
        {U"Mies, joka asuu täällä, on opettaja.", "The man who lives here is a teacher.", ""},
        {U"Mies, jolla on koira, asuu täällä.", "The man who has a dog lives here.", ""},
        {U"Talo, jonka ostin, on suuri.", "The house which I bought is big.", ""},
        // "näin" after a relative in the object case is "I saw", not "so".
        {U"Mies, jonka näin, oli vanha.", "The man whom I saw was old.", ""},
        {U"Miehet, joita näin, olivat vanhoja.", "whom I saw were old.", ""},
        {U"Talo, jossa asun, on suuri.", "The house where I live is big.", ""},
        {U"Kaupunki, jossa asumme, on kaunis.", "The city where we live is beautiful.", ""},
        {U"Kirjat, jotka ovat tässä, ovat hyviä.", "Books which are here are good.", ""},
        {U"Miehet, joiden talot ovat suuria, ovat täällä.", "Men whose houses are big are here.", ""},
        {U"Pekka, joka asuu Turussa, on opettaja.", "Pekka, who lives in Turku, is", ""},
        {U"Ostin talon, joka oli vanha, ja muutin sinne.", "which was old, and", ""},
        // The decimal comma of a number inside the clause is no comma that closes it.
        {U"Hän julkaisi raportin, joka osoitti, että tulot olivat 10,75 miljoonaa.", "10.75 million", "1075"},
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
        {U"Vuonna 2012 hän lähti.", "In 2012 he left", "During"},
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
        // "pitää" with an elative is "like"; with other cases it keeps its words.
        {U"Pidän siitä.", "I like it.", ""},
        {U"He pitivät elokuvasta.", "They liked the film.", ""},
        {U"En pidä siitä.", "I do not like it.", ""},
        {U"Pidän todella siitä.", "I really like it.", ""},
        {U"Hän piti puheen.", "He gave a speech.", ""},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// Questions with a conditional, a past modal, a past full verb or an
// adessive owner: the English modal or "did" and the base form after its
// subject.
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
        {U"Osaako hän ajaa autoa?", "Can he drive a car?", ""},
        {U"Näkikö hän sinut?", "Did he see you?", ""},
        {U"Menikö hän kotiin?", "Did he go home?", ""},
        {U"Puhuiko hän ranskaa?", "Did he speak French?", ""},
        {U"Näkikö Matti sinut?", "Did Matti see you?", ""},
        {U"Näkivätkö he sinut?", "Did they see you?", ""},
        {U"Ostivatko he kirjan?", "Did they buy", ""},
        // A question that ends with its subject still gets the held verb.
        {U"Lähtikö juna?", "Did the train leave?", ""},
        {U"Tuleeko hän?", "Does he come?", ""},
        // After a comma "onko" opens an indirect question: "whether", never "do we".
        {U"En tiedä, onko se totta.", "whether", "do we"},
        {U"Hän ei ollut varma, oliko hän tehnyt sen.", "whether", "do we"},
        {U"Mikä tämä on?", "What is this?", "going on"},
        {U"Mikä sinun nimesi on?", "What is your name", "going on"},
        {U"Hän tuli ajoissa, mikä on hyvä.", ", which is good.", ""},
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
        {U"Suomi on voittanut Ruotsin.", "Finland has beaten Sweden", ""},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

// A noun in the genitive plural owns the noun after it as a plural: alone,
// after an attribute or count in the genitive plural, with the irregular
// English plurals, and as the owner inside a phrase of a case preposition,
// where a plural takes the apostrophe that a singular compound does not.
TEST_F(ClauseStructureTest, GenitivePluralOwners) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const Clause_Case cases[] = {
        {U"Ihmisten talot paloivat.", "People's houses burned.", ""},
        {U"Tuhansien ihmisten talot paloivat.", "Thousands of people's houses burned.", ""},
        {U"Pienten lasten vanhemmat tulivat.", "Small children's parents came.", ""},
        {U"Miesten autot ovat uusia.", "Men's cars are new.", ""},
        {U"Naisten oikeudet ovat tärkeitä.", "Women's rights are important.", ""},
        {U"Näiden talojen katot ovat punaisia.", "of these houses", ""},
        {U"Hän näki lasten kirjat.", "the books of the children", ""},
        {U"Se on ihmisten asia.", "of people", "human"},
        {U"Lasten huoneessa on sänky.", "In the children's room", ""},
        {U"Rion kisojen turvallisuudesta vastaa poliisi.", "the Rio games' safety", ""},
        {U"Viime vuosien laskusuunnasta huolimatta se tuli.", "Despite the last years' downtrend", ""},
        {U"Hän kantaa sen Kallion kirjaston suojiin Helsingissä.", "Kallio library", "'"},
    };
    Expect_Clauses(std::begin(cases), std::end(cases));
}

}  // namespace
}  // namespace quorva
