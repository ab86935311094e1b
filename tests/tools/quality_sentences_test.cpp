// Whole everyday sentences through the headless translator with the data the
// build wrote: faults that an earlier step handed on to the rules (a case
// ending lost after "is", a verb phrase left half English) stay mended.
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Check_All;
using quorva::testing_support::Headless_Translation;
using quorva::testing_support::Program_Built;

TEST(QualitySentences, APrepositionAfterIsBecomesTheCaseEnding) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"The dog is in the house.", "Koira on talossa."},
            {"The book is on the table.", "Kirja on pöydällä."},
            {"The dog was in the house.", "Koira oli talossa."},
            {"The dog is at the door.", "Koira on ovella."},
            {"The dog is from the house.", "Koira on talosta."},
            // A preposition that becomes a postposition still asks for the genitive.
            {"The dog is behind the house.", "Koira on talon takana."},
        },
        true);
}

TEST(QualitySentences, APronounAndBeIsOnePhrase) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"I am tired.", "Olen väsynyt."},
            {"We are at home.", "Olemme kotona."},
        },
        true);
}

// The negative verb and the perfect auxiliary take the person of the subject
// pronoun; a plural subject takes the plural participle; "jo" stands after the
// auxiliary.
TEST(QualitySentences, NegationAndPerfectAgreeWithTheSubject) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"They have not eaten.", "He eivät ole syöneet."},
            {"We have not eaten.", "Me emme ole syöneet."},
            {"I have not eaten.", "Minä en ole syönyt."},
            {"She has not eaten.", "Hän ei ole syönyt."},
            {"They are not here.", "He eivät ole tässä."},
            {"He is not here.", "Hän ei ole tässä."},
            {"I am not tired.", "En ole väsynyt."},
            {"They have eaten.", "He ovat syöneet."},
            {"We have eaten.", "Me olemme syöneet."},
            {"She has eaten.", "Hän on syönyt."},
            {"They have already left.", "He ovat jo lähteneet."},
            {"We had already eaten.", "Me olimme jo syöneet."},
            {"She has already left.", "Hän on jo lähtenyt."},
            {"We went to the lake.", "Me menimme järveen."},
        },
        true);
}

// A past "be" and the pluperfect "had" take the person of the subject
// pronoun; a noun subject and the third person keep "oli".
TEST(QualitySentences, PastBeAndPluperfectAgreeWithThePronoun) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"We were at home.", "Me olimme kotona."},
            {"I was tired.", "Minä olin väsynyt."},
            {"He was tired.", "Hän oli väsynyt."},
            {"We had eaten.", "Me olimme syöneet."},
            {"They had eaten.", "He olivat syöneet."},
            {"She had eaten.", "Hän oli syönyt."},
            {"They were seen.", "Heitä nähtiin."},
        },
        true);
}

// "do not", "does not" and "did not" are the negative verb of the subject's
// person, and "did not" takes the past participle; "I do" is no phrase of its
// own.
TEST(QualitySentences, DoNotIsTheNegativeVerbOfTheSubject) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"I don't know.", "Minä en tiedä."},
            {"We do not live here.", "Me emme asu täällä."},
            {"He does not smoke.", "Hän ei polta."},
            {"They don't eat.", "He eivät syö."},
            {"He didn't answer.", "Hän ei vastannut."},
            {"They did not eat.", "He eivät syöneet."},
            {"They will not come.", "He eivät tule."},
            {"I do my work.", "Minä teen työni."},
        },
        true);
}

// "he" and "is" are two words, as "she is" is: no phrase entry takes "is"
// away from the progressive and "going to" rules.
TEST(QualitySentences, HeIsGoesThroughTheRulesAsSheIsDoes) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"He is going to buy a car.", "Hän menee ostamaan auton."},
            {"She is going to buy a car.", "Hän menee ostamaan auton."},
            {"He is reading.", "Hän lukee."},
            {"He is tired.", "Hän on väsynyt."},
            {"He's here.", "Hän on tässä."},
            {"He is a teacher.", "Hän on opettaja."},
        },
        true);
}

// "going to" is no dictionary phrase: the rules build the verb phrase, so no
// English word and no bare "aikoa" is left in the translation.
TEST(QualitySentences, GoingToLeavesTheVerbPhraseToTheRules) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    for (const char* source :
         {"I am going to buy a car.", "They are going to buy a car.", "We are going to the shop."}) {
        const std::string out = Headless_Translation(source, true);
        EXPECT_FALSE(out.empty()) << source;
        for (const char* stray : {"aikoa", "am", "are", "ostetaan"})
            EXPECT_EQ((" " + out + " ").find(std::string(" ") + stray + " "), std::string::npos)
                << source << " -> " << out;
    }
    EXPECT_EQ(Headless_Translation("I am going to buy a car.", true), "Menen ostamaan auton.");
}

// A colour at the end of a sentence is the adjective: no article before it.
TEST(QualitySentences, APredicateColourTakesNoArticle) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const struct {
        const char* source;
        const char* wanted;
    } cases[] = {
        {"Auto on punainen.", "is red."},
        {"Auto ei ole punainen.", "is not red."},
        {"Taivas on sininen.", "is blue."},
    };
    for (const auto& c : cases) {
        const std::string out = Headless_Translation(c.source, false);
        EXPECT_NE(out.find(c.wanted), std::string::npos) << c.source << " -> " << out;
    }
}

// A genitive joined to its noun keeps its "'s" before the verb; a Finnish
// given name passes through as it is.
TEST(QualitySentences, AGenitiveNameKeepsItsPossessiveBeforeTheVerb) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const struct {
        const char* source;
        const char* wanted;
    } cases[] = {
        {"Pekan auto on punainen.", "Pekka's car is red."},
        {"Pekan auto ei ole iso.", "Pekka's car is not big."},
        {"Liisan koira on iso.", "Liisa's dog is big."},
        {"Koiran ruoka on hyvä.", "og's food is good."},
    };
    for (const auto& c : cases) {
        const std::string out = Headless_Translation(c.source, false);
        EXPECT_NE(out.find(c.wanted), std::string::npos) << c.source << " -> " << out;
    }
}

}  // namespace

// A person form of "olla" stands for its pronoun too: the pronoun before it is
// dropped by the token joining, and "olen" was read as the genitive of "oli"
// ("Was home.").
TEST(QualitySentences, APersonFormOfOllaCarriesItsPronoun) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"Minä olen kotona.", "I am home."},
            {"Olen iloinen.", "I am happy."},
            {"Sinä olet kotona.", "You are home."},
            {"Me olemme kotona.", "We are home."},
            {"Minä olin kotona.", "I was home."},
            {"Olen syönyt.", "I have eaten."},
            // After an adverb no "to" comes before it.
            {"Tänään olen kotona.", "Today I am home."},
            {"Eilen olin kotona.", "Yesterday I was home."},
        },
        false);
}

// A first- or second-person verb form is read with its pronoun, also where
// its stem is a word of its own (istu, asu) or a gradation hides the stem
// (opi-, lue-); a pronoun in front of it is not said twice.
TEST(QualitySentences, PersonFormsOfVerbsCarryTheirPronoun) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"Me istumme koulussa.", "We sit in the school."},
            {"Me opimme nopeasti.", "We learn quickly."},
            {"Asumme pienessä kaupungissa.", "We live in the small city."},
            {"Minä en ole kotona.", "I am not home."},
            {"En ole kotona.", "I am not home."},
            {"Minä en ollut kotona.", "I was not home."},
            // Neighbours that read right before and must stay.
            {"Asutko täällä?", "Do you live here?"},
            {"Tänään olen kotona.", "Today I am home."},
            {"Me emme ole kotona.", "We are not home."},
            {"Hän luki kirjaa.", "He read a book."},
        },
        false);
}

// The marks between the words come through as the writer put them, in both
// directions: every quotation mark (double and single, straight and
// typographic) at the edge of the words it encloses, with a comma beside a
// closing one where the target language writes it; a colon before a clause
// translated on its own; a spaced dash between two parts of one sentence, and
// one that opens a line of dialogue; an en dash inside a word or a range; the
// hyphen of a name of two names (beside a compound that is translated); the
// comma between two main clauses.
TEST(QualitySentences, MarksBetweenTheWordsStayAsWritten) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    struct MarkCase {
        bool english_to_finnish;
        const char* source;
        const char* wanted;
    };
    const MarkCase cases[] = {
        {true, "He said \"yes\".", "Hän sanoi \"kyllä\"."},
        {true, "\"I am tired,\" she said.", "\"Olen väsynyt\", hän sanoi."},
        {true, "He said 'yes'.", "Hän sanoi 'kyllä'."},
        {true, "\"The house is big.\"", "\"Talo on iso.\""},
        {true, "She said \u201Cyes\u201D and smiled.", "Hän sanoi \u201Ckyllä\u201D ja hymyili."},
        {true, "\u201CWe are at home,\u201D he said.", "\u201COlemme kotona\u201D, hän sanoi."},
        {true, "She said: \"Go home.\"", "Hän sanoi: \"Mene kotiin.\""},
        // A quotation of whole sentences, and the sentence after it.
        {true, "\"We are at home.\" He left.", "\"Olemme kotona.\" Hän lähti."},
        {true, "Listen: the cat is small.", "Kuuntele: kissa on pieni."},
        {true, "The house is big \u2013 the cat is small.", "Talo on iso \u2013 kissa on pieni."},
        {true, "The house is big - the cat is small.", "Talo on iso - kissa on pieni."},
        {true, "The house is big\u2014the cat is small.", "Talo on iso \u2014 kissa on pieni."},
        {true, "\u2013 Come here, he said.", "\u2013 Tule tänne, hän sanoi."},
        {true, "- Come here.", "- Tule tänne."},
        {true, "The cat sits.\n\u2014 Come here.", "Kissa istuu.\n\u2014 Tule tänne."},
        {true, "Hewlett-Packard is big.", "Hewlett-Packard on iso."},
        {true, "I saw Jean-Paul.", "Minä näin Jean-Paulin."},
        {true, "I live in Helsinki-Vantaa.", "Minä asun Helsinki-Vantaassa."},
        {false, "\"Olen väsynyt\", hän sanoi.", "\"I'm tired,\" he said."},
        {false, "Hän sanoi 'kyllä'.", "He said 'yes'."},
        {false, "\"Talo on iso.\"", "\"The house is big.\""},
        {false, "\"Tule tänne. Kissa on iso.\" Hän lähti.", "\"Come here. The cat is big.\" He left."},
        {false, "\u201DTalo on iso\u201D, hän sanoi.", "\u201DThe house is big,\u201D he said."},
        {false, "Hän sanoi \u201Dei\u201D.", "He said \u201Dno\u201D."},
        {false, "\u00BBTule tänne\u00BB, hän sanoi.", "\u00BBCome here,\u00BB he said."},
        {false, "Hän sanoi: \"Tule tänne.\"", "He said: \"Come here.\""},
        {false, "Katso: kissa istuu.", "Watch: the cat is sitting."},
        {false, "He asuvat Helsingissä \u2013 Suomen pääkaupungissa.",
         "They live in Helsinki \u2013 in the Finnish capital."},
        {false, "Talo on iso - Matti on pieni.", "The house is big - Matti is small."},
        {false, "\u2013 Tule tänne, hän sanoi.", "\u2013 Come here, he said."},
        {false, "- Tule tänne.", "- Come here."},
        {false, "Kissa istuu.\n\u2014 Tule tänne.", "The cat is sitting.\n\u2014 Come here."},
        {false, "Matti Virtanen-Korhonen asuu Itä-Suomessa.",
         "Matti Virtanen-Korhonen lives in East Finland."},
        {false, "EU-maat lensivät Helsinki-Vantaalle.", "EU countries flew to Helsinki-Vantaa."},
        {false, "Helsinki-Vantaan lentoasema on iso.", "Helsinki-Vantaa's airport is big."},
        {false, "Juna Helsinki\u2013Turku on nopea.", "The train Helsinki\u2013Turku is fast."},
        {false, "Ottelu päättyi 2\u20131.", "The match ended 2\u20131."},
        {false, "Talo on iso, Matti on pieni.", "The house is big, Matti is small."},
        {false, "Kissa on musta, koira on valkoinen.", "The cat is black, the dog is white."},
        // A word quoted inside a clause is a word named: no part of the verb
        // after the quotation.
        {false, "Hän sanoi 'ei' ja lähti.", "He said 'no' and left."},
        {false, "Hän sanoi \"ei\" ja meni kotiin.", "He said \"no\" and went home."},
        // A noun that opens the clause after a semicolon is its subject.
        {false, "Koira syö; kissa nukkuu.", "The dog is eating; the cat is sleeping."},
        {false, "Koira syö;kissa nukkuu.", "The dog is eating; the cat is sleeping."},
        {false, "Koira syö, kissa nukkuu.", "The dog is eating, the cat is sleeping."},
        // A full stop glued after a clock time or a number ends the sentence
        // before a capital word.
        {false, "Kokous on klo 10.30.Kissa istuu.", "The assembly is at 10:30. The cat is sitting."},
        {false, "Hinta oli 25.Kissa istuu.", "The price was 25. The cat is sitting."},
        // Initials before a surname are part of the name, which stays.
        {true, "J.K. Rowling wrote a book.", "J.K. Rowling kirjoitti kirjan."},
        {true, "J. R. R. Tolkien wrote a book.", "J. R. R. Tolkien kirjoitti kirjan."},
        {true, "He met J. K. Rowling yesterday.", "Hän tapasi J. K. Rowlingin eilen."},
    };
    for (const MarkCase& c : cases)
        EXPECT_EQ(Headless_Translation(c.source, c.english_to_finnish), c.wanted) << c.source;
}

// An apostrophe inside or after a word is no quotation mark: possessives and
// contractions read as before.
TEST(QualitySentences, ApostrophesStayPossessivesAndContractions) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    Check_All(
        {
            {"Jack's dog is big.", "Jackin koira on iso."},
            {"I don't know.", "Minä en tiedä."},
            {"The boys' dog is big.", "Pojan koira on iso."},
            {"It's the '90s.", "Se on 90-luku."},
        },
        true);
    Check_All({{"Matin koira on iso.", "Matti's dog is big."}}, false);
}
