// Whole English sentences through the headless main window with the built
// dictionary: questions, pronouns, verb readings and names as a Finnish
// reader meets them.
#include <gtest/gtest.h>

#include <string>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"
#include "enfi/declension/finnish_endings.h"
#include "runtime/text.h"
#include "shell/headless.h"

namespace quorva {
namespace {

class EnglishToFinnishSentences : public testing_support::BuiltDictionaryTest {
  protected:
    Text Translate(const Text& english) { return Trim(Headless_Translate(english, true)); }
};

// The words of a sentence, lower case, punctuation dropped.
std::u32string Words_Of(const Text& sentence) {
    std::u32string words = U" ";
    for (Char c : sentence) {
        const Char lower = LCase_Char(c);
        words += (lower == U'?' || lower == U'.' || lower == U',' || lower == U'!') ? U' ' : lower;
    }
    return words + U" ";
}

// A yes/no question opens with the Finnish question verb (-ko/-kö with the
// person ending); the first and second person pronouns go into the ending,
// the third person stays after the verb, and no English auxiliary is left.
TEST_F(EnglishToFinnishSentences, YesNoQuestionsTakeTheQuestionVerbAndLeaveNoAuxiliary) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text english;
        Text opening;  // how the Finnish question begins
    } cases[] = {
        {U"Are you tired?", U"Oletko "},
        {U"Am I late?", U"Olenko "},
        {U"Is she tired?", U"Onko hän "},
        {U"Are they tired?", U"Ovatko he "},
        {U"Were you there?", U"Olitko "},
        {U"Do you speak Finnish?", U"Puhutko "},
        {U"Does he speak Finnish?", U"Puhuuko hän "},
        {U"Do they speak Finnish?", U"Puhuvatko he "},
        {U"Did they come home?", U"Tulivatko he "},
        {U"Have you received the cheque?", U"Oletko saanut "},
        {U"Have they left?", U"Ovatko he "},
        {U"Are you coming?", U"Tuletko?"},
        {U"Can you help me?", U"Voitko auttaa minua?"},
        {U"Could you help me?", U"Voisitko auttaa minua?"},
    };
    for (const auto& c : cases) {
        const Text finnish = Translate(c.english);
        SCOPED_TRACE(To_Utf8(c.english) + " -> " + To_Utf8(finnish));
        EXPECT_TRUE(Starts_With(finnish, c.opening));
        const std::u32string words = Words_Of(finnish);
        for (const char32_t* english : {U" do ", U" does ", U" did ", U" are ", U" is ", U" am ", U" have ",
                                        U" has ", U" can ", U" could ", U" sinä ", U" minä "})
            EXPECT_EQ(words.find(english), std::u32string::npos) << To_Utf8(english);
    }
}

// A yes/no question with a noun subject: the auxiliary or the modal becomes
// the question verb with -ko/-kö in the subject's number, the noun stays a
// subject after it (the genitive with the modals of duty), and "do", "does"
// and "did" leave only the tense.
TEST_F(EnglishToFinnishSentences, YesNoQuestionsWithANounSubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Can the company grow?", U"Voiko yhtiö kasvaa?", U"yhtiön"},
            {U"Could the boy swim?", U"Voisiko poika uida?", U"voitu"},
            {U"Will the company grow?", U"Kasvaako yhtiö?", U"se "},
            {U"Should the man pay?", U"Pitäisikö miehen maksaa?", U"palkka"},
            {U"Must the men pay?", U"Täytyykö miesten maksaa?", U"Maksako"},
            {U"Have the children eaten?", U"Ovatko lapset syöneet?", U"söi"},
            {U"Has the man seen the film?", U"Onko mies nähnyt elokuvan?", U"Has"},
            {U"Has the man left?", U"Onko mies lähtenyt?", U"jättänyt"},
            {U"Did the train arrive?", U"Saapuiko juna?", U"junan"},
            {U"Do the children speak Finnish?", U"Puhuvatko lapset suomea?", U"lasten"},
            {U"Does the boy speak Finnish?", U"Puhuuko poika suomea?", U"vaatim"},
            {U"Does the boy have a dog?", U"Onko pojalla koiraa?", U"vaatim"},
            {U"Did the man have a car?", U"Oliko miehellä autoa?", U"teki"},
            {U"Is the house big?", U"Onko talo iso?", U"Is"},
            {U"Was the house big?", U"Oliko talo iso?", U"Oli talo"},
            {U"Are the children at home?", U"Ovatko lapset kotona?", U"lapsia"},
            {U"Is the man coming?", U"Tuleeko mies?", U"tuleminen"},
            {U"Are the children sleeping?", U"Nukkuvatko lapset?", U"joka"},
            {U"Would the man come?", U"Tulisiko mies?", U"Tuleko"},
            {U"Does the shop open at nine?", U"Aukeneeko kauppa ", U"shoppail"},
            // An adjective or a phrase before the noun agrees with it; the
            // rest of a verb phrase follows the subject.
            {U"Are the new cars expensive?", U"Ovatko uudet autot kalliita?", U"autoja"},
            {U"Have the new students arrived?", U"Ovatko uudet opiskelijat saapuneet?", U"uusi"},
            {U"Did the boy go home?", U"Menikö poika kotiin?", U"kotiin poika"},
            // "will" asks with the present of the verb.
            {U"Will you come?", U"Tuletko?", U"tulit"},
            {U"Will they come?", U"Tulevatko he?", U"tulivat"},
            {U"Will he help me?", U"Auttaako hän minua?", U"Hän auttaa"},
            {U"Will Mary come?", U"Tuleeko Mary?", U"tuli"},
            // A name of one word right after the opener is the subject too.
            {U"Can John swim?", U"Voiko John uida?", U"Johnin"},
            {U"Does John like coffee?", U"Pitääkö John kahvista?", U"kuten"},
            {U"Did Tom see the film?", U"Näkikö Tom elokuvan?", U"teki"},
            {U"Has John left?", U"Onko John lähtenyt?", U"Has"},
            {U"Is John at home?", U"Onko John kotona?", U"Is"},
            {U"Should the children go home?", U"Pitäisikö lasten mennä kotiin?", U"Menekö"},
            {U"Were the men tired?", U"Olivatko miehet väsyneitä?", U"Oli miehet"},
            // A noun after a possessive determiner keeps its suffix after
            // the question verb, which agrees with it.
            {U"Can my brother swim?", U"Voiko minun veljeni uida?", U"Tölkki"},
            {U"Could their father help?", U"Voisiko heidän isänsä auttaa?", U"apu"},
            {U"Can my parents come?", U"Voivatko minun vanhempani tulla?", U"tulivat"},
            {U"Is my brother here?", U"Onko minun veljeni tässä?", U"veljeillä"},
        },
        true);
}

// An adjective after "are" or "were" with a plural subject is the predicate
// in the partitive plural; a singular subject keeps the nominative, and a
// word already in a case of place keeps its case.
TEST_F(EnglishToFinnishSentences, APluralSubjectTakesThePartitivePluralPredicate) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"They are tired.", U"He ovat väsyneitä.", U"väsynyt"},
            {U"The houses are old.", U"Talot ovat vanhoja.", U"vanha."},
            {U"We were happy.", U"Me olimme onnellisia.", U"onnellinen"},
            {U"Are they tired?", U"Ovatko he väsyneitä?", U"väsynyt"},
            {U"He is tired.", U"Hän on väsynyt.", U"väsyneitä"},
            {U"They were shocked.", U"He olivat shokissa.", U"shokissoja"},
        },
        true);
}

// "you" is "sinä" with the verb of the second person, never the pronoun "te"
// taken for a form of "tehdä"; after a verb it is the object.
TEST_F(EnglishToFinnishSentences, YouIsSinaAndItsObjectForm) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text english;
        Text finnish_part;
    } cases[] = {
        {U"If you want.", U"sinä haluat"},
        {U"You want it.", U"Sinä haluat"},
        {U"They don't despise you.", U"eivät halveksi sinua."},
        {U"He helps me.", U"auttaa minua."},
        {U"I don't know him.", U"en tiedä häntä."},
        {U"We saw him.", U"näimme hänet."},
    };
    for (const auto& c : cases) {
        const Text finnish = Translate(c.english);
        SCOPED_TRACE(To_Utf8(c.english) + " -> " + To_Utf8(finnish));
        EXPECT_NE(finnish.find(c.finnish_part), Text::npos);
        EXPECT_EQ(Words_Of(finnish).find(U" tekee "), std::u32string::npos);
    }
}

// After a subject pronoun a word with a verb reading is that verb, not its
// preposition or noun; the first word of a sentence is not a noun for its
// capital; an irregular English plural stays plural. A bare adverb is no
// noun.
TEST_F(EnglishToFinnishSentences, TheVerbReadingFollowsASubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I like music.", U"Minä pidän ", U"kuten"},
            {U"You like music.", U"Sinä pidät ", U"kuten"},
            {U"They like it.", U"He pitävät ", U"kuten"},
            {U"He does it.", U"Hän tekee ", U"vaatim"},
            {U"Can you speak Finnish?", U"Voitko puhua ", U"ölkki"},
            {U"The children played in the garden.", U"Lapset ", U"Lapsi "},
            {U"The men came home.", U"Miehet ", U"Mies "},
            // A past in "-ed" whose base reads first as a noun ("step",
            // "study") is the verb's past.
            {U"He stepped forward.", U"Hän astui ", U"stepped"},
            {U"She has studied it.", U"opiskellut", U"studied"},
            // A modal before "be" is the verb, not a noun ("must": must,
            // "might": voima).
            {U"It may be true.", U"olla tosi", U"may"},
            {U"He might be late.", U"Hän saattaa ", U"voima"},
            // "leave", "open" and "close" with no object take the Finnish
            // verb that needs none.
            {U"He left.", U"Hän lähti.", U"jätti"},
            {U"The train left at nine.", U"Juna lähti ", U"jätti"},
            {U"He left the room.", U"Hän jätti huoneen.", U"lähti"},
            // A regular past after a noun that ends its clause or has an
            // object is the past, also where the dictionary has the form
            // as an adjective of its own; after "be" and before a
            // preposition it stays the participle.
            {U"The plan failed.", U"Suunnitelma epäonnistui.", U"epäonnistunut"},
            {U"Politico reported that the plan failed.", U"että suunnitelma epäonnistui.", U"epäonnistunut"},
            {U"The company closed the factory.", U"Yhtiö sulki tehtaan.", U"suljettu"},
            {U"The family failed to cooperate.", U"Perhe epäonnistui", U"epäonnistunut"},
            {U"Were the men tired?", U"Olivatko miehet väsyneitä?", U"väsyttivät"},
            {U"The chili powder mixed with soil is packed.", U"sekoitettu", U"sekoitti"},
            {U"The door opened.", U"Ovi aukeni.", U"avasi"},
            {U"He opened the door.", U"Hän avasi oven.", U"aukeni"},
            {U"The shop closes at six.", U"Kauppa sulkeutuu ", U"sulkee"},
            {U"The door was opened.", U"Ovi avattiin.", U"auettiin"},
            // A day counted from today is the adverb, not the adjective.
            {U"I saw him yesterday.", U"eilen.", U"eilinen"},
            // "right" before a place or a time is the adverb of degree, after
            // a determiner the noun.
            {U"They fit right at home.", U"sopivat aivan kotona.", U"oikeutta"},
            {U"It happened right after the game.", U"juuri pelin jälkeen.", U"oikeu"},
            {U"He has a right to know.", U"oikeus", U"aivan"},
        },
        true);
}

// A modal after a noun is the modal verb, never its noun ("can": tölkki),
// and the verb after it the infinitive; with "not" the negation verb takes
// the person ("en voinut", "ei ehkä", "ei tulisi"); "täytyä" and the modals without person take a
// genitive subject; "be" and a past participle after a modal give the
// modal's passive; an adjective after "olla" stays in the nominative.
TEST_F(EnglishToFinnishSentences, ModalsTakeTheirVerbSubjectAndPassiveForms) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The company can grow.", U"Yhtiö voi kasvaa.", U"tölkki"},
            {U"The price might rise.", U"Hinta saattaa nousta.", U"voima"},
            {U"They can swim.", U"He voivat uida.", U"uidan"},
            {U"He might become president.", U"saattaa tulla ", U"tullut"},
            {U"People who can swim.", U"joka voi uida", U"voida"},
            {U"I could not sleep.", U"Minä en voinut nukkua.", U"voin ei"},
            {U"They could not sleep.", U"He eivät voineet nukkua.", U"voinut"},
            {U"The men cannot pay.", U"Miehet eivät voi maksaa.", U"ei voi"},
            {U"You must not go.", U"Sinä et saa mennä.", U"täytyy"},
            {U"You should not go.", U"Sinun ei pitäisi mennä.", U"et pitäisi"},
            {U"The man should pay.", U"Miehen pitäisi maksaa.", U"Mies "},
            {U"The men must pay.", U"Miesten on maksettava.", U"täytyvät"},
            {U"You must be tired.", U"Sinun on oltava väsynyt.", U"väsyneen"},
            {U"The work must be done.", U"Työ on tehtävä.", U"oltava"},
            {U"The house can be sold.", U"Talo voidaan myydä.", U"myynyt"},
            {U"The house could not be sold.", U"Taloa ei voitu myydä.", U"voinut"},
            {U"The shop must be closed.", U"Kauppa on suljettava.", U"suljettu"},
            {U"He may pay.", U"Hän voi maksaa.", U"taitaa"},
            {U"He might not come.", U"Hän ei ehkä tule.", U"saattaa"},
            {U"They might not be ready.", U"He eivät ehkä ole ", U"olla"},
            {U"My brother can swim.", U"Minun veljeni voi uida.", U"tölkki"},
            {U"The man would not come.", U"Mies ei tulisi.", U"olisi"},
            // "would" and "will" before a base form that is also a
            // participle ("come", "become"): the conditional and the
            // present; "would have" the conditional perfect.
            {U"He would come.", U"Hän tulisi.", U"olisi"},
            {U"They would come.", U"He tulisivat.", U"tullut"},
            {U"He would have come.", U"Hän olisi tullut.", U"tulisi"},
            {U"They will come.", U"He tulevat.", U"tulivat"},
            {U"I would like coffee.", U"Haluaisin", U"kuten"},
            {U"He would not be happy.", U"Hän ei olisi onnellinen.", U"olisi ei"},
            {U"The company shall pay.", U"Yhtiö maksaa.", U"shall"},
        },
        true);
}

// "have" with no participle after it is possession: the owner, a pronoun or
// a noun, in the adessive with "on" or "oli"; with "do not", "did not" or
// "no" the verb is negated and the thing owned is partitive, as in a
// question opened by "Do" or "Did".
TEST_F(EnglishToFinnishSentences, PossessionWithHaveTakesTheAdessiveOwner) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I have a small house.", U"Minulla on pieni talo.", U"Minä"},
            {U"You have two brothers.", U"Sinulla on kaksi veljeä.", U"Sinä"},
            {U"It has four legs.", U"Sillä on neljä jalkaa.", U"Se on"},
            {U"We had a dog.", U"Meillä oli koira.", U"Me oli"},
            {U"They have three children.", U"Heillä on kolme lasta.", U"lapsia"},
            {U"The man has a big dog.", U"Miehellä on iso koira.", U"Mies"},
            {U"I don't have a car.", U"Minulla ei ole autoa.", U"auto."},
            {U"She does not have time.", U"Hänellä ei ole aikaa.", U"ajoitta"},
            {U"They didn't have a house.", U"Heillä ei ollut taloa.", U"ei ole"},
            {U"He had no time.", U"Hänellä ei ollut aikaa.", U"oli"},
            {U"The teacher does not have a car.", U"Opettajalla ei ole autoa.", U"Opettaja ei"},
            {U"I don't have a big car.", U"Minulla ei ole isoa autoa.", U"iso auto"},
            {U"She has a red car.", U"Hänellä on punainen auto.", U"punaista"},
            {U"Do you have a brother?", U"Onko sinulla veljeä?", U"Tehdä"},
            {U"Did you have a dog?", U"Oliko sinulla koiraa?", U"Teki"},
            // The thing owned is no verb, also where the word has a verb
            // reading.
            {U"It has a long tail.", U"Sillä on pitkä häntä.", U"kauan"},
            {U"If you have time, call me.", U"sinulla on ", U"ajoitt"},
            {U"We had fun at the party.", U"Meillä oli ", U"kiusoitel"},
            // "have got" before the thing owned, "not" and "any" with it.
            {U"We have got a new car.", U"Meillä on uusi auto.", U"saa"},
            {U"I have not got a car.", U"Minulla ei ole autoa.", U"saa"},
            {U"They haven't got any money.", U"Heillä ei ole rahaa.", U"kukaan"},
            {U"Have you got a car?", U"Onko sinulla autoa?", U"saanut"},
            {U"Do you have any children?", U"Onko sinulla lapsia?", U"kukaan"},
            // The perfect of possession.
            {U"We have not had time.", U"Meillä ei ole ollut aikaa.", U"emme"},
            {U"She has never had a car.", U"Hänellä ei ole koskaan ollut autoa.", U"oli"},
            // "there is no" says what is not there: the negated verb and
            // the partitive, no word for "there".
            {U"There is no time.", U"Ei ole aikaa.", U"Ei on"},
            {U"There was no water.", U"Ei ollut vettä.", U"Siellä"},
            {U"There are no cars.", U"Ei ole autoja.", U"On ei"},
            {U"There is no money in the bank.", U"Ei ole rahaa pankissa.", U"raha "},
            {U"The company had no money.", U"Yhtiöllä ei ollut rahaa.", U"ei oli"},
            {U"The man has no car.", U"Miehellä ei ole autoa.", U"on ei"},
        },
        true);
}

// "there is" and "there are" with a place at the end: the place first, then
// the verb and what is there; a mass noun with no article takes the
// partitive. A place with more than a noun phrase keeps its place.
TEST_F(EnglishToFinnishSentences, WhatIsSomewhereFollowsThePlace) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"There is a cat in the house.", U"Talossa on kissa.", U"On kissa"},
            {U"There are many people in Helsinki.", U"Helsingissä on monia ihmisiä.", U"On monia"},
            {U"There is a book on the table.", U"Pöydällä on kirja.", U"kirjaa"},
            {U"There are children in the garden.", U"Puutarhassa on lapsia.", U"lapsiaa"},
            {U"There is a cat in the big house.", U"Isossa talossa on kissa.", U"On kissa"},
            {U"There was a man in the car.", U"Autossa oli mies.", U"Siellä"},
            {U"There is water in the glass.", U"Lasissa on vettä.", U"vesi"},
            {U"There is time.", U"On aikaa.", U"aika."},
            {U"There is a problem.", U"On ongelma.", U"ongelmaa"},
            {U"There is a cat in the house of my father.", U"talossa.", U"Talossa on kissa minun"},
        },
        true);
}

// "born" after a form of "be" is the active verb "syntyä" with the
// subject's person, and "in" before a year is "vuonna".
TEST_F(EnglishToFinnishSentences, BornIsSyntyaAndAYearTakesVuonna) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He was born in 2016.", U"Hän syntyi vuonna 2016.", U"synnyttiin"},
            {U"I was born in Helsinki.", U"Minä synnyin Helsingissä.", U"Minua"},
            {U"The children were born in 2010.", U"Lapset syntyivät vuonna 2010.", U"2010:"},
            {U"It happened in 1995.", U"Se tapahtui vuonna 1995.", U"1995:"},
            {U"My parents were born in Finland.", U"syntyivät Suomessa.", U"syntynyt"},
            {U"In 2014, the police found the car.", U"Vuonna 2014, poliisi ", U"poliisissa"},
        },
        true);
}

// "have" before a past participle stays the perfect auxiliary, also with
// "not", "never" or another adverb between them and in questions; "had"
// makes the pluperfect, a plural noun subject takes the plural, and "have
// been" is the perfect of "olla".
TEST_F(EnglishToFinnishSentences, HaveBeforeAParticipleIsThePerfect) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We have bought a house.", U"olemme ostaneet talon", U"Meillä"},
            {U"He has already read the book.", U"on jo lukenut kirjan", U"Hänellä"},
            {U"We have just bought a car.", U"olemme juuri ostaneet", U"Meillä"},
            {U"The girl has just left.", U"Tyttö on juuri ", U"Tytöllä"},
            {U"I have never seen it.", U"en ole koskaan nähnyt sitä", U"koskaan on"},
            {U"We had never seen the house.", U"emme olleet koskaan nähneet taloa", U"Meillä"},
            {U"They had not seen him.", U"eivät olleet nähneet häntä", U"oli"},
            {U"He had already eaten.", U"Hän oli jo syönyt", U"jo oli"},
            {U"The boys have already eaten.", U"Pojat ovat jo syöneet", U"Poika"},
            {U"The children have not eaten.", U"Lapset eivät ole syöneet", U"Lapsi"},
            {U"Have you seen the film?", U"Oletko nähnyt elokuvan?", U"Näet"},
            {U"Have they already eaten?", U"Ovatko he jo syöneet?", U"syöty"},
            {U"Had the boy eaten?", U"Oliko poika syönyt?", U"söi"},
            // "been" before a word that is no participle: the perfect of
            // "olla".
            {U"I have been there.", U"Minä olen ollut siellä.", U"olla"},
            {U"They have never been there.", U"He eivät ole koskaan olleet siellä.", U"olla"},
            {U"The house has always been empty.", U"Talo on aina ollut tyhjä.", U"olla"},
            {U"Has he been ill?", U"Onko hän ollut sairas?", U"sairaan"},
            {U"Have you ever been there?", U"Oletko koskaan ollut siellä?", U"olla"},
            // "been" before a participle: the passive perfect.
            {U"The book has been read.", U"Kirja on luettu.", U"olla"},
            {U"The car had been stolen.", U"Auto oli varastettu.", U"olla"},
            {U"The car has not been stolen.", U"Auto ei ole varastettu.", U"olla"},
            // "been" before an -ing form: the perfect of the verb, with the
            // subject's person and number.
            {U"She has been waiting for an hour.", U"Hän on odottanut tunnin.", U"odottaa"},
            {U"I have been reading a book.", U"Minä olen lukenut kirjan.", U"lukee"},
            {U"We have not been sleeping.", U"Me emme ole nukkuneet.", U"nukkunut."},
            {U"He had been sleeping.", U"Hän oli nukkunut.", U"nukkui"},
            {U"The prices have been rising.", U"Hinnat ovat nousseet.", U"Hintoja"},
            {U"It has been raining.", U"On satanut.", U"Se"},
            {U"Have you been waiting?", U"Oletko odottanut?", U"odottaminen"},
            {U"Have they been working?", U"Ovatko he työskennelleet?", U"olivat"},
            {U"The girls who have been singing left.", U"ovat laulaneet", U"on laulanut"},
            {U"Fiji would have beaten them.", U"olisi voittanut", U"ovat"},
        },
        true);
}

// The object of a negated verb is partitive, in the simple past and in the
// perfect, a noun as well as a pronoun.
TEST_F(EnglishToFinnishSentences, TheObjectOfANegatedVerbIsPartitive) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I did not see the house.", U"en nähnyt taloa", U"talon"},
            {U"She did not eat the apple.", U"ei syönyt omenaa", U"omenan"},
            {U"They did not read the letters.", U"eivät lukeneet kirjeitä", U"kirjeiden"},
            {U"He has not written the letter.", U"ei ole kirjoittanut kirjettä", U"kirjeen"},
            {U"We have not seen him.", U"emme ole nähneet häntä", U"hänet"},
            {U"I have eaten the apple.", U"olen syönyt omenan", U"omenaa"},
            // An adjective before the object agrees with it.
            {U"I did not see the big house.", U"en nähnyt isoa taloa", U"ison"},
            {U"We have not seen the new film.", U"emme ole nähneet uutta elokuvaa", U"uuden"},
            {U"I saw the big house.", U"näin ison talon", U"isoa"},
        },
        true);
}

// A count above one, in digits or a cardinal word, takes its noun in the
// partitive singular wherever the count stands in the nominative; the count
// itself is never a noun for the digit, never plural and never the
// genitive object of a verb; after a count in the genitive the noun is in
// the genitive singular.
TEST_F(EnglishToFinnishSentences, CountedNounsTakeThePartitiveSingular) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He is 12 years old.", U"Hän on 12-vuotias.", U"vuosia"},
            {U"He waited 12 years.", U"12 vuotta", U"vuosia"},
            {U"The tower is 222 metres high.", U"222 metriä ", U"metrejä"},
            {U"Two children are sitting on the wall.", U"Kaksi lasta ", U"lapsia"},
            {U"The two men met three women.", U"kolme naista", U"naisia"},
            {U"I bought five books.", U"viisi kirjaa", U"viitosen"},
            {U"I saw two cars.", U"kaksi autoa", U"kaksin"},
            {U"They found 2 new cars.", U"2 uutta autoa", U"autoja"},
            {U"After two years he came.", U"Kahden vuoden ", U"vuosien"},
            {U"He spoke with two men.", U"kahden miehen kanssa", U"miesten"},
            {U"One of the three cars was red.", U"kolmesta ", U"kolmeesta"},
        },
        true);
}

// A case ending takes the harmony of the compound's last part: front where
// that part holds only "e" and "i" or ends in a front syllable, back where
// the last harmony vowel of a simple word is back.
TEST_F(EnglishToFinnishSentences, CaseEndingsFollowTheLastPartOfACompound) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He drove on the motorway.", U"moottoritiellä", U"moottoritiella"},
            {U"He read it in the newspaper.", U"sanomalehdessä", U"sanomalehdessa"},
            {U"The vote was held in the referendum.", U"kansanäänestyksessä", U"kansanäänestyksessa"},
            {U"It is on paper.", U"paperilla", U"paperillä"},
            {U"We stayed in the hotel.", U"hotellissa", U"hotellissä"},
            // A last part of "e" and "i" that the dictionary holds after a
            // first part that is a word; a loanword in -eli stays back.
            {U"He spoke about the election fraud.", U"vaalivilpistä", U"vaalivilpista"},
            {U"He wrote it in the article.", U"artikkelissa", U"artikkelissä"},
            {U"They live in the block.", U"korttelissa", U"korttelissä"},
        },
        true);
}

// Names keep the capitals of all their words in a case form; a word that
// the dictionary gives as a nominative plural declines in the plural, but a
// word the English text holds is no plural; the plural stem before a local
// case and the stem before a possessive suffix have the grade that Finnish
// gives them.
TEST_F(EnglishToFinnishSentences, StemsOfNamesPluralsAndPossessives) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He was in Rio.", U"Riossa", U"riossa"},
            {U"She works in San Francisco.", U"San Franciscossa", U"franciscossa"},
            {U"He came from the United States.", U"Yhdysvalloista", U"Yhdysvallatista"},
            {U"He talked about Brexit.", U"Brexit", U"Brexeistä"},
            {U"We respect human rights.", U"ihmisoikeuksi", U"ihmisoikeudet"},
            {U"They sat at the tables.", U"pöydillä", U"pöytillä"},
            {U"We live in big cities.", U"kaupungeissa", U"kaupunkeissa"},
            {U"Our water is cold.", U"vetemme", U"vedemme"},
            {U"Our room is small.", U"huoneemme", U"huoneesemme"},
            {U"My mother is here.", U"äitini", U"äidini"},
            {U"She found her glasses.", U"silmälasinsa", U"silmälasit"},
        },
        true);
}

// An English comparative in "-er" is the Finnish comparative of the
// adjective: its genitive stem and "mpi", a two-syllable "a" stem in "e".
TEST_F(EnglishToFinnishSentences, ComparativesTakeMpi) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The house is bigger.", U"isompi", U"bigger"},
            {U"The car is cheaper.", U"halvempi", U"halpa"},
            {U"He is older.", U"vanhempi", U"vanha."},
            {U"She is happier.", U"onnellisempi", U"onnellista"},
            {U"We live in a bigger house.", U"isommassa talossa", U"bigger"},
        },
        true);
}

// An English superlative in "-est" is the Finnish superlative of the
// adjective, also where a word of another class ends like the adjective's
// base ("longe") or the adjective is also a verb ("clean").
TEST_F(EnglishToFinnishSentences, SuperlativesTakeIn) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"It was the longest night.", U"oli pisin yö", U"juoksutusliina"},
            {U"This is the biggest room.", U"on isoin huone", U"iso huone"},
            {U"He is the happiest boy.", U"on onnellisin poika", U"onnellinen"},
            {U"She is the youngest sister.", U"on nuorin sisar", U"youngest"},
            {U"He took the cleanest cup.", U"puhtain", U"cleanest"},
            {U"The warmest month is July.", U"Lämpimin kuukausi", U"Lämmin"},
            {U"The kindest teacher smiled.", U"Kiltein opettaja", U"Laji"},
        },
        true);
}

// A Latin or Greek plural that the dictionary lacks is the plural of its
// singular noun; words of the same look that are singulars of their own, and
// the "-s" plurals, keep their readings.
TEST_F(EnglishToFinnishSentences, ClassicalPluralsAreReadThroughTheirSingulars) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The criteria were strict.", U"Kriteerit olivat", U"riteria"},
            {U"The fungi are dangerous.", U"Sienet ovat", U"ungi"},
            {U"The crises ended.", U"Kriisit", U"rises"},
            {U"The larvae ate leaves.", U"Toukat", U"arvae"},
            {U"The taxi came.", U"Taksi tuli", U"Taksit"},
            {U"The boxes are heavy.", U"Laatikot ovat", U"oxes"},
        },
        true);
}

// After "is" a word that is an adjective as well as a noun is the predicate
// adjective; a word that is only a noun stays a noun.
TEST_F(EnglishToFinnishSentences, AdjectiveReadingAfterIs) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The sea is calm.", U"Meri on tyyni.", U"rauha"},
            {U"The room is quiet.", U"on hiljainen", U"hiljaisuus"},
            {U"The team is young.", U"on nuori", U"poikanen"},
            {U"The shop is online.", U"on verkossa", U"online"},
            {U"The problem is money.", U"on raha", U"money"},
        },
        true);
}

// "the" and an adjective before "are" or "were" are the people of that kind,
// the adjective's plural; a noun that is also an adjective keeps its noun.
TEST_F(EnglishToFinnishSentences, AdjectivesAsPluralNounsAfterThe) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The young are restless.", U"Nuoret ovat", U"Poikanen"},
            {U"The poor were hungry.", U"Köyhät olivat", U"Köyhä olivat"},
            {U"The keys are in my pocket.", U"Avaimet ovat", U"Tärkeät"},
        },
        true);
}

// "a lot of", "lots of" and "much" are "paljon": a singular (mass) noun after
// it in the partitive singular, a plural in the partitive plural.
TEST_F(EnglishToFinnishSentences, QuantityWordsTakeThePartitive) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I have a lot of time.", U"Minulla on paljon aikaa.", U"kaikki"},
            {U"We ate a lot of bread.", U"paljon leipää", U"leivän"},
            {U"He bought a lot of books.", U"paljon kirjoja", U"kirjojen"},
            {U"We need much money.", U"paljon rahaa", U"rahoja"},
            {U"She has lots of friends.", U"paljon ystäviä", U"ystävä."},
        },
        true);
}

// An irregular simple past that is also a noun is the verb after its
// subject, and the noun after a determiner.
TEST_F(EnglishToFinnishSentences, IrregularPastFormsThatAreAlsoNouns) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The man rose.", U"Mies nousi.", U"rose"},
            {U"The old woman fell.", U"putosi", U"tunturi"},
            {U"The boy drove home.", U"ajoi", U"lauma"},
            {U"The saw is sharp.", U"Saha on", U"Nähty"},
        },
        true);
}

// A given name stays itself, also where it is an English word or the
// dictionary offers another language's name for it, and takes its Finnish
// ending on an added "i" with the harmony of its own vowels.
TEST_F(EnglishToFinnishSentences, GivenNamesKeepTheirSpellingAndTakeEndings) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text english;
        Text finnish_part;
    } cases[] = {
        {U"James is here.", U"James on tässä."},
        {U"Bill is my friend.", U"Bill on "},
        {U"I saw Jack yesterday.", U"näin Jackin "},
        {U"I saw Sean.", U"näin Seanin."},
        {U"Tom has a surprise for you.", U"Tomilla on yllätys"},
        {U"I talked with James.", U"Jamesin kanssa."},
        {U"I gave it to Tom.", U"Tomille."},
        {U"I wrote to Charles.", U"Charlesille."},
        {U"Pekka's car is red.", U"Pekan auto"},
    };
    for (const auto& c : cases) {
        const Text finnish = Translate(c.english);
        SCOPED_TRACE(To_Utf8(c.english) + " -> " + To_Utf8(finnish));
        EXPECT_NE(finnish.find(c.finnish_part), Text::npos);
    }
}

// A surname that is also an English word is the name after a title or a
// given name, and again where the text has already kept it as a name; it
// takes its Finnish endings. The word itself still translates where nothing
// marks a name.
TEST_F(EnglishToFinnishSentences, SurnamesThatAreWordsStayNamesAfterTitlesAndGivenNames) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text english;
        Text finnish_part;
    } cases[] = {
        {U"President Trump said no.", U"Presidentti Trump sanoi"},
        {U"I met Mr Trump yesterday.", U"tapasin Mr Trumpin eilen"},
        {U"I met Donald Trump yesterday.", U"tapasin Donald Trumpin eilen"},
        {U"President Trump spoke. He said Trump is ready.", U"sanoi Trump on valmis"},
        {U"I wrote to President Trump.", U" Trumpille."},
        {U"President Trump's campaign is new.", U"Presidentti Trumpin kampanja"},
        {U"I saw Gordon Brown.", U"näin Gordon Brownin."},
        {U"Mr Brown has a plan.", U"Mr Brownilla on suunnitelma."},
        {U"Mr Cook's car is red.", U"Mr Cookin auto"},
        {U"Theresa May is the prime minister.", U"Theresa May on"},
        {U"I will come in May.", U"toukokuussa"},
        {U"The White House said no.", U"Valkoinen talo"},
        {U"I have a brown dog.", U"ruskea koira"},
    };
    for (const auto& c : cases) {
        const Text finnish = Translate(c.english);
        SCOPED_TRACE(To_Utf8(c.english) + " -> " + To_Utf8(finnish));
        EXPECT_NE(finnish.find(c.finnish_part), Text::npos);
    }
}

// A Finnish plural-only word that an English sentence holds as it is stays a
// loan there; a later sentence whose English word the dictionary gives as
// that Finnish word still declines it as the plural, whatever the earlier
// sentence left behind.
TEST_F(EnglishToFinnishSentences, AWordHeldAsALoanEarlierDeclinesAsAPluralLater) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    const struct {
        Text loan, english, finnish_part;
    } cases[] = {
        {U"He talked about housut.", U"He talked about the trousers.", U" housuista."},
        {U"He talked about sakset.", U"He talked about the scissors.", U" saksista."},
    };
    for (const auto& c : cases) {
        Forget_Finnish_Endings();
        Translate(c.loan);
        const Text finnish = Translate(c.english);
        SCOPED_TRACE(To_Utf8(c.loan) + " then " + To_Utf8(c.english) + " -> " + To_Utf8(finnish));
        EXPECT_NE(finnish.find(c.finnish_part), Text::npos);
    }
}

}  // namespace
}  // namespace quorva
