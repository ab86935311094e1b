// Whole Finnish sentences through the headless main window on the cases a
// verb or an adjective governs, a clock hour in a case, a noun with a
// possessive suffix, and everyday constructions whose sense is the
// construction's (the weather, "kiinni" and "kotoisin" after "olla", the
// time, a price, a polite wish, a measure, the -isin adverbs of days, a
// word of direction after a word of time, and a season or a part of the day
// leading the clause), the sense of "sattua" by its clause and the article
// of a total object, an elative subject of "tulla" (become), the opinion
// phrases of "mielestä", "it" before a verb of seeming and "huolimatta"
// after an elative. Each row names the translation
// wanted and the word-for-word reading it replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class GovernedCaseTest : public testing_support::BuiltDictionaryTest {};

TEST_F(GovernedCaseTest, TheGovernorGivesItsOwnPreposition) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän kertoi minulle uutisesta.", U"told me about", U"from"},
        {U"Hän puhui Helsingissä taloudesta.", U"spoke in Helsinki about", U"from"},
        {U"Poliisi varoitti autoilijoita liukkaudesta.", U"warned the drivers about", U"from"},
        {U"Kiitän sinua avusta.", U"thank you for the help", U"from"},
        {U"Hän kuuli uutisesta eilen.", U"about the news", U"from"},
        {U"Hän valitti melusta.", U"complained about the noise", U"from"},
        {U"Poliisi tiedotti onnettomuudesta.", U"informed about the accident", U"from"},
        // Laughing at a person or a thing.
        {U"Hän nauroi minulle.", U"laughed at me", U"to me"},
        {U"He nauroivat vitsille.", U"laughed at the joke", U"to the"},
        // A personal pronoun takes the governor's preposition and no article.
        {U"Hän suuttui minulle.", U"became angry with me.", U"the me"},
        {U"He suuttuivat heille.", U"angry with them.", U"the them"},
        {U"Olen vihainen sinulle.", U"I am angry with you.", U"angry you"},
        {U"Olen ylpeä sinusta.", U"proud of you.", U"proud you"},
        {U"Olen kiinnostunut sinusta.", U"interested in you.", U"interested you"},
        {U"Hän puhui hänestä.", U"spoke about him.", U"from him"},
        {U"Hän välttyi siltä.", U"escaped it.", U"from it"},
        {U"Hän uskoo siihen.", U"believes in it.", U"to it"},
        {U"Hän nauroi sille.", U"laughed at it.", U"to it"},
        // The ablative of what "välttyä" escapes is its object.
        {U"Hän välttyi onnettomuudelta.", U"escaped the accident.", U"from"},
        {U"Välttyimme riidalta.", U"escaped the quarrel.", U"from"},
        // A person asked, right after "kysyä", is its object.
        {U"Hän kysyi minulta hinnasta.", U"asked me about", U"about me"},
        // A verb of seeming takes the ablative as its complement; a pronoun
        // there is "like".
        {U"Hymy näytti väkinäiseltä.", U"looked forced.", U"from"},
        {U"Ruoka maistui hyvältä.", U"tasted good.", U"from"},
        {U"Se ei näytä tältä.", U"look like this.", U"from"},
        // What is found is found in a place or on it; surviving takes its
        // object straight.
        {U"Ruumis löydettiin rappukäytävästä.", U"found in the stairwell.", U"from"},
        {U"Avain löytyi kadulta.", U"found on the street.", U"from"},
        {U"Hän selvisi onnettomuudesta.", U"survived the accident.", U"from"},
        // A word that counts a part of an elative whole takes "of".
        {U"Kaksi kolmesta miehestä tuli.", U"Two of the three men", U"from"},
        {U"Suurin osa naisista on saksalaisia.", U"of the women", U"from"},
        {U"Useimmat ihmisistä asuvat täällä.", U"Most of the ", U"from"},
        {U"Hän söi osan kakusta.", U"of the cake", U"from"},
        {U"Kaksi miehistä puhui.", U"Two of the men", U"about"},
        // A clock hour in the ablative, or in the adessive after "kello".
        {U"Juna lähtee kahdeksalta.", U"leaving at eight.", U"from"},
        {U"Herään aina kuudelta.", U"at six.", U"from"},
        {U"Kokous alkaa kello kymmenellä.", U"begins at ten o'clock.", U"bell"},
        {U"Tulen kotiin kello viideltä.", U"home at five o'clock.", U"home five"},
        {U"Tapaamme huomenna kahdeltatoista.", U"tomorrow at twelve.", U"from"},
        // A word that opens its clause is governed by a word later in it:
        // an infinitive after "olla" and an adjective, a participle after
        // the negation, an infinitive after a modal.
        {U"Jälkimmäiseltä on kuitenkin vaikea välttyä.", U"The latter", U"From"},
        {U"Riidalta on vaikea välttyä.", U"The quarrel", U"From"},
        {U"Uutisesta en tiennyt mitään.", U"About the news", U"From"},
        {U"Hän sanoi, että asiasta ei voi puhua.", U"about the thing", U"from"},
    });
}

// The cases that no governor of the table governs keep their own
// prepositions: a place, a count and the elative of a part.
TEST_F(GovernedCaseTest, OtherCasesKeepThePlainPreposition) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän tuli Ruotsista.", U"came from Sweden", U"about"},
        {U"Hän kertoi, että juna lähtee Helsingistä.", U"leaving from Helsinki", U"about Helsinki"},
        {U"Kysyin kolmelta ihmiseltä.", U"three", U"at three"},
        // Inside its clause the word is governed only by the word right
        // after it: an infinitive further off is a purpose of its own.
        {U"Mies tuli kaupungista eilen kertomaan uutisia.", U"came from the city yesterday",
         U"about the city"},
        {U"Hän lähti talosta nopeasti puhumaan.", U"left from the house quickly", U"about the house"},
        // A postposition after the word takes the case itself.
        {U"Hän kertoi lapsuudesta lähtien samaa tarinaa.", U"since", U"about"},
        // An infinitive between the governor and the word governs it.
        {U"Mies löytyi roikkumassa poijusta.", U"hanging from the buoy", U"in the buoy"},
    });
}

// The verb's sense by its clause: "sattua" before a third infinitive is
// "happen to" and with a thing as its subject "happen", in every person and
// tense.
TEST_F(GovernedCaseTest, SattuaHappensOrHurtsByItsClause) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Me satuimme olemaan siellä.", U"We happened to be there.", U"hurt"},
        {U"Satuin näkemään hänet.", U"I happened to see", U"hurt"},
        {U"Satun olemaan kotona.", U"I happen to be", U"hurt"},
        {U"Te satuitte olemaan siellä.", U"You happened to be there.", U"hurt"},
        {U"Hän sattuu olemaan kotona.", U"He happens to be", U"hurt"},
        {U"Hän sattui olemaan kotona.", U"He happened to be", U"hurt"},
        {U"He sattuivat olemaan kotona.", U"They happened to be", U"hurt"},
        {U"Mitä sattui?", U"What happened?", U"hurt"},
        {U"Mitä on sattunut?", U"What has happened?", U"hurt"},
        {U"Onnettomuus sattui eilen.", U"accident happened yesterday", U"hurt"},
    });
}

// A singular total object after a verb that carries its subject in its
// person ending ("näin": I saw, "ostin": I bought) takes "the", as it does
// after a subject and the verb ("Hän näki kissan").
TEST_F(GovernedCaseTest, TotalObjectAfterAPersonVerbTakesThe) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Näin kissan.", U"I saw the cat.", U"saw cat"},
        {U"Ostin auton.", U"I bought the car.", U"bought car"},
        {U"Luin kirjan.", U"I read the book.", U"read book"},
        {U"Söin omenan.", U"I ate the apple.", U"ate apple"},
        {U"Ostimme talon.", U"We bought the house.", U"bought house"},
        {U"Ostit auton.", U"You bought the car.", U"bought car"},
        {U"Näin kissan eilen.", U"I saw the cat yesterday.", U"saw cat"},
    });
}

// An adjective and its noun as the total object take the article before
// the adjective: "a" or "an", "the" before a superlative.
TEST_F(GovernedCaseTest, AnAdjectiveObjectTakesItsArticle) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän osti uuden auton.", U"bought a new car.", U"bought new"},
        {U"Hän luki hyvän kirjan.", U"read a good book.", U"read good"},
        {U"Hän osti vanhan talon.", U"bought an old house.", U"bought old"},
        {U"Luin pitkän kirjeen.", U"I read a long letter.", U"read long"},
        {U"Ostimme suurimman talon.", U"bought the biggest house.", U"bought biggest"},
    });
}

// A genitive owner before an adjective and a noun in a case: the
// preposition leads the whole phrase, and the genitive is the English
// possessive, a country's too where the dictionary reads its genitive as the
// adjective ("Suomen": Finnish). The same phrase after a governor takes the
// governor's preposition.
TEST_F(GovernedCaseTest, AGenitiveOwnerOpensThePhraseInACase) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän työskentelee Suomen suurimmassa pankissa.", U"in Finland's biggest bank.", U"Finnish"},
        {U"He asuvat Turussa – Suomen vanhimmassa kaupungissa.", U"– in Finland's oldest city.", U"Finnish"},
        {U"Menimme Suomen suurimpaan kaupunkiin.", U"went to Finland's biggest city.", U"Finnish"},
        {U"Hän asuu Suomen suurissa kaupungeissa.", U"in Finland's big cities.", U"Finnish"},
        {U"Hän asuu Irlannin suurimmassa kaupungissa.", U"in Ireland's biggest city.", U"Irish"},
        {U"Suomen suurin järvi on Saimaa.", U"Finland's biggest lake is", U"Finnish"},
        {U"Menimme Helsingin uuteen kirjastoon.", U"to Helsinki's new library.", U"extract"},
        {U"He puhuivat yhtiön uudesta johtajasta.", U"spoke about the company's new leader.", U"from"},
        {U"Hän kertoi Matin uudesta autosta.", U"told about Matti's new car.", U"from"},
        {U"Hän kysyi kaupungin uudesta kirjastosta.", U"asked about the city's new library.", U"from"},
        {U"Hän uskoo yhtiön uuteen johtajaan.", U"believes in the company's new leader.", U"extract"},
        {U"He puhuivat yhtiön johtajasta.", U"about the leader of the company.", U"spoke the company"},
        {U"Hän kertoi Suomen suurimmasta kaupungista.", U"told about Finland's biggest city.", U"Finnish"},
    });
}

// The illative of a word in -si has the stem -te- (uusi: uuteen, vesi:
// veteen), which is no form of the look-alike "uute" (extract).
TEST_F(GovernedCaseTest, TheIllativeOfAWordInSi) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän meni uuteen taloon.", U"went to a new house.", U"extract"},
        {U"Hän hyppäsi veteen.", U"jumped to the water.", U"jumped the water"},
    });
}

TEST_F(GovernedCaseTest, APossessedNounTakesNoArticle) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Tämä on kirjani.", U"This is my book.", U"my a"},
        {U"Hän on ystäväni.", U"is my friend.", U"my a"},
        {U"Se on autoni.", U"It is my car.", U"my a"},
        {U"Tässä on talomme.", U"Here is our house.", U"our a"},
        {U"Missä on laukkusi?", U"Where is your bag?", U"your a"},
        {U"Tämä ei ole kirjani.", U"is not my book.", U"my a"},
    });
}

TEST_F(GovernedCaseTest, EverydayConstructions) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        // A weather verb takes the dummy subject.
        {U"Sataa.", U"It is raining.", U"Rain."},
        {U"Satoi eilen.", U"It rained yesterday.", U"Rain "},
        {U"Tuulee.", U"It is windy.", U"Blow"},
        {U"Ei sada.", U"It is not raining.", U"Does"},
        {U"Huomenna sataa.", U"it will rain.", U"to rain"},
        {U"Sataako ulkona?", U"Is it raining", U"Do "},
        // "kiinni" after "olla" is "closed"; the -isin adverbs of days.
        {U"Kauppa on kiinni.", U"The shop is closed.", U"close."},
        {U"Ovi oli kiinni.", U"The door was closed.", U"close."},
        {U"Kaupat ovat kiinni sunnuntaisin.", U"closed on Sundays.", U"close "},
        {U"Käyn uimassa maanantaisin.", U"swimming on Mondays.", U"Monday p"},
        {U"Lauantaisin nukun pitkään.", U"On Saturdays I sleep", U"Saturday p"},
        // "olla kotoisin" is "be from".
        {U"Olen kotoisin Suomesta.", U"I am from Finland.", U"localized"},
        {U"Hän on kotoisin Ruotsista.", U"is from Sweden.", U"localized"},
        {U"Hän on Ruotsista kotoisin.", U"is from Sweden.", U"localized"},
        {U"Mistä hän on kotoisin?", U"Where is he from?", U"localized"},
        {U"Mistä olet kotoisin?", U"Where are you from?", U"From"},
        // Asking the time.
        {U"Mitä kello on?", U"What time is it?", U"ell"},
        {U"Mitä on kello?", U"What time is it?", U"ell"},
        // "maksaa" with a price, and a how-much question, is "cost".
        {U"Paljonko tämä maksaa?", U"How much does this cost?", U"pay"},
        {U"Kirja maksaa kymmenen euroa.", U"costs ten euros.", U"pays"},
        {U"Lippu maksoi kaksikymmentä euroa.", U"cost twenty euros.", U"paid"},
        {U"Paljonko liput maksavat?", U"How much do the ", U"How much flags"},
        // The conditional of "haluta" is "would like".
        {U"Haluaisin kahvia.", U"I would like coffee.", U"want"},
        {U"Haluaisimme mennä kotiin.", U"We would like to go home.", U"want"},
        // A measure word before a partitive.
        {U"Haluan kupin kahvia.", U"a cup of coffee.", U"of cup"},
        {U"Ostin pullon maitoa.", U"a bottle of milk.", U"of bottle"},
        {U"Hän joi lasin maitoa.", U"a glass of milk.", U"of the glass"},
        {U"Otan palan kakkua.", U"a piece of cake.", U"of piece"},
        // A word of direction goes before the word of time; "huomenna" makes
        // a present "will".
        {U"Tulen huomenna takaisin.", U"I will come back tomorrow.", U"tomorrow back"},
        {U"Menemme huomenna kotiin.", U"We will go home tomorrow.", U"tomorrow home"},
        {U"Tulen heti takaisin.", U"back immediately.", U"immediately back"},
        {U"Hän tulee illalla kotiin.", U"home in the evening.", U"evening home"},
        {U"Talvella on kylmä.", U"In the winter", U"Winters"},
        // "on" with an adjective of the weather and no subject takes "it"; a
        // season or a part of the day leads as an adverbial, not an owner.
        {U"Talvella on kylmä.", U"In the winter it is cold.", U"has"},
        {U"Kesällä on lämmin.", U"In the summer it is warm.", U"has"},
        {U"Illalla on pimeää.", U"In the evening it is dark.", U"has"},
        {U"Aamulla on kylmä.", U"In the morning it is cold.", U"has"},
        {U"On kylmä.", U"It is cold.", U"Is cold"},
        {U"Eilen oli kylmä.", U"Yesterday it was cold.", U"Yesterday was"},
        {U"Huomenna on lämmin.", U"it will be warm.", U"is warm"},
        // "sataa lunta", read whole by the dictionary, keeps one "it"; after a
        // word of recurrence the weather verb is a simple present.
        {U"Sataa lunta.", U"It is snowing.", U"It snows"},
        {U"Talvisin sataa lunta.", U"In the winter it snows.", U"iting"},
        {U"Talvella sataa lunta.", U"In the winter it snows.", U"iting"},
        {U"Aamulla sataa lunta.", U"In the morning it is snowing.", U"iting"},
        {U"Kesäisin sataa.", U"In the summer it rains.", U"rain."},
        // The time word keeps its place before the subject, in small letters
        // nowhere but at the start.
        {U"Syksyllä lehdet putoavat.", U"In the autumn leaves fall.", U"Correspondence"},
        {U"Kesäisin lapset leikkivät ulkona.", U"In the summer children play", U" In "},
        {U"Maanantaisin lapset uivat.", U"On Mondays children swim.", U"Children on"},
        {U"Talvella järvi jäätyy.", U"In the winter", U"Lake In"},
        {U"Näin hänet kesällä.", U"I saw him in the summer.", U"on him"},
        {U"Lehdet ovat keltaisia.", U"Leaves are yellow.", U"Correspondence"},
    });
}

TEST_F(GovernedCaseTest, ElativeSubjectsOpinionsSeemingAndDespite) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        // "tulla" after an elative with a nominative complement is "become", the
        // elative its subject, in every tense and with a modal.
        {U"Hänestä tuli opettaja.", U"He became", U"About"},
        {U"Minusta tuli lääkäri.", U"I became a doctor.", U"About"},
        {U"Siitä tuli suuri ongelma.", U"It became a big problem.", U"about"},
        {U"Meistä tulee nyt paljon enemmän tuotemerkkien pankki.", U"We are now becoming much", U"Of us"},
        {U"Sinusta tulee hyvä isä.", U"You will become a good father.", U"coming"},
        {U"Hänestä on tullut opettaja.", U"He has become", U"come the"},
        {U"Hänestä voi tulla opettaja.", U"He can become", U"About"},
        {U"Yrityksestä tuli maailman suurin.", U"The company became", U"From"},
        // "mielestä" with a possessive suffix names the owner of the opinion;
        // "omasta" before it is "own".
        {U"Omasta mielestäni hänen intonsa kuvasti vastakkaista.", U"In my own opinion his", U"from"},
        {U"Mielestäsi se on hyvä.", U"In your opinion it is good.", U"mind"},
        {U"Meidän mielestämme se oli virhe.", U"In our opinion it was", U"mind"},
        {U"Mielestänne hän on oikeassa.", U"In your opinion he is", U"one's"},
        // A verb of seeming with "siltä" and a clause after it takes "it".
        {U"Yhtäkkiä vaikutti siltä, että turkkilaiset olivat syypäitä kaikkeen.", U"Suddenly it seemed that",
         U"influenced"},
        {U"Näyttää siltä, että sataa.", U"It looks as if it is raining.", U"like that"},
        {U"Näytti siltä, että he olivat oikeassa.", U"It looked as if they were", U"like that"},
        {U"Hän näyttää siltä, että hän on väsynyt.", U"He looks as if he is tired.", U"like that"},
        {U"Tuntui siltä, kuin kone olisi pudonnut.", U"It felt as if", U"like it"},
        // "huolimatta" after an elative, a demonstrative or two joined elatives.
        {U"Mutta tästä huolimatta Fidi voitti.", U"But despite this Fidi won.", U"about"},
        {U"Hän luki puheen, siitäkin huolimatta, että protestit keskeyttivät sen.",
         U"despite the fact that protests", U"about"},
        {U"Siitä huolimatta hän voitti.", U"Nevertheless he won.", U"Regardless"},
        {U"Sateesta ja tuulesta huolimatta menimme ulos.", U"Despite the rain and the wind we went out.",
         U"From"},
    });
}

// A weather verb after the negation, or as the infinitive of a verb of
// beginning or ending, takes the dummy "it"; "sattua" in a "jos" clause
// and in the second person is "happen to".
TEST_F(GovernedCaseTest, WeatherVerbAfterNegationOrBeginningAndSattuaAfterJos) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Ei sada lunta.", U"It is not snowing.", U"Does not"},
        {U"Ei sada räntää.", U"It is not sleeting.", U"Does not"},
        {U"Illalla alkaa sataa.", U"In the evening it starts to rain.", U"to begin"},
        {U"Tänään alkaa sataa.", U"Today it starts to rain.", U"to begin"},
        {U"Huomenna alkaa sataa.", U"Tomorrow it will start to rain.", U"to begin"},
        {U"Alkoi sataa lunta.", U"It started to snow.", U"Begin"},
        {U"Ei ala sataa.", U"It does not start to rain.", U"Does not begin"},
        {U"Lakkasi sataa.", U"It stopped raining.", U"Stop"},
        {U"Alkoi tuulla.", U"It started to blow.", U"Begin"},
        {U"Jos satut näkemään hänet, soita.", U"If you happen to see him", U"fairy"},
    });
}

}  // namespace
}  // namespace quorva
