// Finnish to English through the headless translator with the dictionary the
// build wrote: a word that has a rare reading beside its common one reads as
// the common one, a known name in the middle of a sentence stays a name with
// its case ending taken off and its capitals as written, a date stays a date, the words of nations
// and languages keep their capital, and a verb that says what befalls its subject is "be" or
// "become" and the English participle or adjective.
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Expect_Translation;
using quorva::testing_support::Program_Built;

using Case = quorva::testing_support::TranslationCase;

TEST(MainSensesNamesAndDates, CommonHomographsReadInTheirMainSense) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        // Function words whose first listed sense is not the main one.
        {"Hän tuli kotiin.", "He came", "She"},
        {"Se on iso.", "It is", "That"},
        {"Talo, joka on punainen, on iso.", "which", "every"},
        // An adjective with a rare noun reading.
        {"Tie on pitkä.", "long", "icing"},
        // A verb form read as the verb, not as a rare noun of the same look.
        {"Tee se nyt!", "Do it", "Tea"},
        {"Hän asetti kirjan pöydälle.", "put", "saucer"},
        // An imperative without a line of its own, and the first person on
        // its stem, which the lookup would take for a genitive.
        {"Auta minua!", "Help me", "uch"},
        {"Autan sinua.", "I help", "uch"},
        // A verb read first is the noun before a form of "olla".
        {"Tee on kuumaa.", "tea is hot", "Do"},
        // The past passive of a one-syllable stem, not a genitive ("luoti").
        {"Järjestelmä luotiin nopeasti.", "was created", "bullet"},
        {"Ruoka syötiin nopeasti.", "was eaten", "bait"},
        // A passive past takes an English verb that has a passive.
        {"Eilen käytiin kaupassa.", "was visited", "was gone"},
        // A present participle in -van on a stem that only the imperative
        // holds, not an imperative and a name ("choose van").
        {"Hän sanoi valitsevan uuden auton.", "choosing", "van"},
        {"Hän kertoi tarvitsevan apua.", "needing", "van"},
        // A verb translated by an adjective ("tired") is made from the verb.
        {"He ovat väsyneitä.", "are tired", "tiredded"},
        // Postpositions of cause, with the demonstrative as one phrase.
        {"Sateen vuoksi hän jäi kotiin.", "Because of the rain", "low"},
        {"Tämän vuoksi hän lähti.", "Because of this", "flow"},
        // A question on a verb whose stem is also a noun form (tulta: fire).
        {"Tuleeko hän huomenna?", "Does he come", "fire"},
        // The plural case forms of "kaikki", not of "kaiku" (echo); the
        // adessive as the owner of the possession rules.
        {"Kaikilla on oikeus.", "Everyone has a right.", "echo"},
        {"Se on paras kaikista.", "of all", "echo"},
        // A function word under a clitic, not a rare noun of like look
        // (onki: fishing rod, sekki: cheque, hekki: backstay).
        {"Se onkin totta.", "It is true.", "fishing"},
        {"Sekin on totta.", "It is true.", "Check"},
        {"Hekin tulivat.", "They came", "Backstay"},
        // A verb whose data lists a rarer English verb first (kuulua:
        // hear); an English verb of state stays out of the progressive.
        {"Se kuuluu minulle.", "It belongs to me.", "hear"},
        {"Talo kuuluu isälle.", "belongs to the father", "is belonging"},
        {"He tarvitsevat apua.", "They need", "are needing"},
        // A genitive read as the genitive of its common base.
        {"Voiton jälkeen hän lähti.", "victory", "butterless"},
        {"Valtion talous kasvaa.", "State", "statal"},
        // A case form with a single k, p or t of the weak grade is the noun
        // with the double consonant (katto, matto, pakko), not the word with
        // the single one (kato, mato, pako), whose own forms have another
        // weak grade; that word keeps its own forms, and a passive
        // participle in -tu stays the participle. So is a genitive that
        // the lookup finds without its -n.
        {"Kissa istui talon katolla.", "on the roof", "attrition"},
        {"Kissa istui matolla.", "on the carpet", "worm"},
        {"Katot olivat punaisia.", "Roofs", "ttrition"},
        {"Hän teki sen pakolla.", "force", "flight"},
        {"Talon katon väri on punainen.", "roof's", "attrition"},
        {"Lakin väri on musta.", "Cap's", "Law"},
        {"Sadon kato oli suuri.", "attrition", "roof"},
        {"Poliisi löysi murhatun naisen.", "murdered", "homicide"},
        // A partitive read as the partitive of its common base, not as a
        // rare verb of the same look.
        {"Meillä ei ole rahaa.", "money", "incuse"},
        // A one-syllable word after an adjective is no shorter stem with
        // an ending ("maa" is not the abbreviation "ma").
        {"Tämä on uusi maa.", "new", "mon"},
        // A noun whose data lists a narrower sense first reads in the sense
        // that both dictionaries give each other, where that word is far
        // the commoner; a leading word that means mostly other Finnish words
        // (arm: käsivarsi) gives way within its sense. The data's order of
        // synonyms stands otherwise (customer before client, boy before son).
        {"Hän teki maalin.", "goal", "paint"},
        {"Hänellä oli ase.", "weapon", "arm"},
        {"Hän sai vamman.", "injury", "disability"},
        {"Asiakas tuli kauppaan.", "customer", "client"},
        {"Poika leikkii pihalla.", "boy", "son"},
        // A sense met far more often in the pair of words, by the English
        // word's frequency and its share of translations (a company, not an
        // attempt); a side reading of a common English word does not lead.
        {"Yritys kasvaa nopeasti.", "company", "attempt"},
        {"Kauppa on auki.", "shop", "business"},
        // A sense that its words together rate far above the lead's, by the
        // frequency of each pair of words, goes first (maa: country, before
        // the ground that three senses share); a lead that the other data
        // gives mostly for the headword stays (päätös: decision).
        {"Maa on pieni.", "country", "ground"},
        {"Monet maat ovat köyhiä.", "countries", "grounds"},
        {"Verkko toimii taas.", "network", " net "},
        {"Päätös tehtiin eilen.", "decision", "award"},
        // A noun read first that is an adjective too is the adjective before
        // its noun, in the base form, the plural and the cases (a word in
        // -lainen in the genitive too); alone, or before a verb, it stays
        // the noun.
        {"Suomalainen mies tuli.", "Finnish man", "Finn "},
        {"Nuoret miehet tulivat.", "young men", "outh"},
        {"Suomalaiset yritykset kasvavat.", "Finnish companies", "Finns"},
        {"Suomalaisen yrityksen johtaja tuli.", "Finnish company's", "Finn company"},
        {"Suomalaisten yritysten johtajat tulivat.", "Finnish companies'", "Finns"},
        {"Suomalaisen mielestä se on hyvä.", "Finn's", "Finnish"},
        {"Hän työskentelee suomalaisessa yrityksessä.", "in a Finnish company", "fennic"},
        {"Hän asuu suomalaisessa kaupungissa.", "in a Finnish city", "fennic"},
        {"Hän tapasi nuoria naisia.", "young women", "outh"},
        {"Hän on suomalainen.", "a Finn", "Finnish"},
        {"Suomalainen voitti.", "Finn", "Finnish"},
        {"Nuoret ovat täällä.", "outh", "young"},
        // So too a word read first as an adjective and then as a noun, at
        // the head of the sentence, in the base form and the genitive;
        // before a verb it is the noun.
        {"Ranskalainen yritys kasvoi.", "French company", "Frenchman"},
        {"Tanskalainen yritys kasvoi.", "Danish company", "Dane"},
        {"Englantilainen yritys kasvoi.", "English company", "Englishman"},
        {"Ranskalaisen yrityksen johtaja tuli.", "French company's", "Frenchman"},
        {"Koko maa juhli.", "whole country", "Size"},
        {"Ranskalainen tuli.", "Frenchman", "French "},
        {"Tanskalainen voitti.", "Dane", "Danish"},
        // A word of a place's people that the data gives only as the place's
        // name made an adjective is the name before a noun.
        {"Helsinkiläinen yritys kasvaa.", "Helsinki company", "helsinkian"},
        // A superlative reads as its base's main translation compared, with
        // "the" or a genitive's "'s" before it.
        {"Se on Ruotsin syvin järvi.", "Sweden's deepest lake", "most the"},
        {"Tärkein asia on terveys.", "most important", "paramount"},
        {"Korkein vuori on Everest.", "highest", "ultimate"},
        {"Hän on paras pelaaja.", "the best player", "a best"},
        {"Hän on joukkueen nuorin pelaaja.", "the team's youngest player", "team youngest"},
        // A country with a capital, its language in lower case.
        {"Asun Suomessa.", "Finland", "Finnish"},
        {"Hän puhuu suomea.", "Finnish", "Finland"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A bodily or mental state that Finnish gives the adessive owner ("minulla
// on jano") is "be" and an adjective in English, for any owner and tense.
TEST(MainSensesNamesAndDates, StatesOfTheAdessiveOwnerReadAsBeAndAnAdjective) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Minulla on jano.", "I am thirsty.", "thirst."},
        {"Hänellä oli kiire.", "He was in a hurry.", "haste"},
        {"Meillä ei ole kiire.", "We are not in a hurry.", "have"},
        {"Pojilla on nälkä.", "The boys are hungry.", "hunger"},
        {"Äidillä on jano.", "The mother is thirsty.", "has"},
        {"Meillä on kylmä.", "We are cold.", "have"},
        {"Minulla on tylsää.", "I am bored.", "boring"},
        {"Minulla on paha olo.", "I am unwell.", "being"},
        // "hauskaa" is had, not been.
        {"Lapsilla oli hauskaa.", "The children had fun.", "were"},
        // An adjective before a noun describes the noun.
        {"Minulla on hyvä auto.", "I have a good car.", "am"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(MainSensesNamesAndDates, KnownNamesMidSentenceKeepTheirLettersWithEndingsOff) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Kokouksessa puhuivat Helminen ja Vainio.", "Vainio", "ield"},
        {"Hän soitti Nokialle.", "Nokia", "Soot"},
        {"Puhuin Heleniukselle.", "Helenius", "Heleniukse"},
        {"Hän tapasi Lehtisen.", "Lehtinen", "eaflet"},
        {"Tuomas Vainion auto on punainen.", "Vainio", "ield"},
        // In lower case the same word is the common word.
        {"Hän käveli vainiolla.", "field", "Vainio"},
        // Names the dictionary does not hold: a name that ends in "n" itself
        // keeps it, a genitive loses it, a -nen name stays whole.
        {"Sen sanoi Erdogan eilen.", "Erdogan yesterday", "Erdoga "},
        {"Presidentti Clinton puhui.", "Clinton", "Clinto "},
        {"He tapasivat Obaman eilen.", "Obama yesterday", "Obaman"},
        {"Sen sanoi Helminen eilen.", "Helminen", "Pearl"},
        {"He tapasivat Tervosen eilen.", "Tervonen", "Tervose "},
        // A family name after a given name, though it is a common word too.
        {"Teemu Pukki teki maalin.", "Teemu Pukki", "Billy"},
        {"Sen sanoi Antti Rinne.", "Antti Rinne", "Slope"},
        // A -nen family name built on a common word, in its cases and at the
        // head of the sentence, where its capital proves nothing.
        {"Helmisen mukaan asia on selvä.", "According to Helminen,", "Pearl"},
        {"Lehtosen auto on punainen.", "Lehtonen's car", "Grove"},
        {"Lehtonen sanoi niin.", "Lehtonen said", "Grove"},
        {"Hän antoi kirjan Virtaselle.", "to Virtanen", "river"},
        {"Obaman mukaan asia on selvä.", "According to Obama,", "the obama"},
        // A family name far commoner than the word of its letters is the
        // name at the head of the sentence too; one clearly commoner than a
        // rare word is the name after the head. In lower case, or at the
        // head where the word is the commoner, the word stands.
        {"Lehtisen mukaan sää paranee.", "According to Lehtinen,", "leaflet"},
        {"Sillanpää voitti kisan.", "Sillanpää", "ridgehead"},
        {"Eilen Pukki juoksi kotiin.", "Pukki ran", "Billy"},
        {"Pukki söi ruohoa.", "billy", "Pukki"},
        {"Hirvi juoksi tien yli.", "elk", "Hirvi"},
        {"Jukka Keskisalo juoksi nopeasti.", "Jukka Keskisalo", "yucca"},
        // A name that opens the sentence keeps its capital and takes its
        // preposition without "the"; a name of several words keeps it.
        {"Lontoossa sataa.", "In London", "the London"},
        {"Helsingistä tuli paljon ihmisiä.", "From Helsinki", "the Helsinki"},
        // A name the dictionary lacks that the analysis would read as a
        // verb form: Finnish writes no verb with a capital mid-sentence.
        {"Tapasin Hoyn eilen.", "met Hoy yesterday", "wolfed"},
        {"Hän oli Sohon alueella.", "Soho", "war"},
        // The same letters in lower case are forms of the common word.
        {"Hän tuli talostaan.", "house", "Talonen"},
        {"He odottivat tulosta.", "result", "Tulonen"},
        // A name whose genitive is also a rare word's (merkeli, marl), in the
        // middle and at the head of the sentence.
        {"Tapasin Merkelin eilen.", "Merkel yesterday", "marl"},
        {"Merkelin mukaan talous kasvaa.", "According to Merkel,", "marl"},
        // A rare common word with a capital in the middle of a sentence is a
        // name; in lower case it is the word.
        {"Eilen Heila juoksi pihalla.", "Heila ran", "weetheart"},
        {"Hänellä on uusi heila.", "sweetheart", "Heila"},
        // A country whose genitive has a line of the common word's (turkin,
        // the fur's), at the head of the sentence.
        {"Turkin hallitus kaatui.", "Turkey's government", "Fur"},
        // A place whose letters are the partitive of a word in "-i" (noki,
        // soot), at the head of the sentence.
        {"Nokialle tämä on tärkeää.", "To Nokia", "oot"},
        {"Romania voitti.", "Romania ", "Romanian"},
        // A place whose genitive changes its stem, not a word the analyser
        // builds from its letters (turtua, to go numb).
        {"Hän opiskeli Turun yliopistossa.", "Turku", "numb"},
        {"He muuttivat Kirkkonummelle.", "Kirkkonummi", "hurch"},
        // A word of the same spelling as a place.
        {"Hän lähti eilen Ankaraan.", "to Ankara", "hard"},
        // A name that is also a word the dictionary lacks, with its
        // gradation undone.
        {"Hän tapasi Lotan eilen.", "Lotta", "Lota "},
        // A lower-case part after a hyphen takes no capital from the token.
        {"Hän söi D-vitamiinia.", "Vitamin D", "Vitamiini"},
        // A place after a verb takes its preposition without an article.
        {"Hän asui Bostonissa.", "lived in Boston", "the Boston"},
        {"He asuvat Vainiossa.", "live in Vainio", "field"},
        // A place named after a lake, a river, a bay, an island or a hill keeps its
        // whole name in its base form, its case ending the preposition; in
        // lower case such a compound is a common word.
        {"Hän kävi eilen Pääjärvellä.", "at Pääjärvi", "Lake"},
        {"He asuivat Suvilahdessa.", "in Suvilahti", "Suvi Lahti"},
        {"Hän muutti Lauttasaareen.", "to Lauttasaari", "island"},
        {"Hän tuli Oulujoelta.", "from Oulujoki", "River"},
        {"Hän soutaa Kallavedellä.", "at Kallavesi", "water"},
        {"Hän asuu Kivimäellä.", "in Kivimäki", "at Kivimäki"},
        {"Pääjärven ranta on kaunis.", "Pääjärvi's", "Pää järvi"},
        {"Hän ui tekojärvellä.", "reservoir", "Tekojärvi"},
        // A town in the adessive is "in", at the end of the clause too; a
        // common word there keeps "on".
        {"He asuvat Tampereella.", "live in Tampere.", "on Tampere"},
        {"Hän asui Tampereella, kun hän oli nuori.", "lived in Tampere", "on Tampere"},
        {"Kirja oli pöydällä.", "on the table.", "in the table"},
        // A place in the ablative before another name is no first part of
        // a two-word name.
        {"Hän matkusti Tampereelta Ouluun.", "from Tampere to Oulu", "Tampereelta"},
        // A name in a doubled n keeps it, with a case ending too, after a
        // verb that opens the sentence.
        {"Eilen Stockmann tuli.", "Stockmann came", "Stockman "},
        {"Menin Stockmannille.", "to Stockmann.", "Stockmanni"},
        {"Tapasin Glennin.", "Glenn", "Glen."},
        // A name with a capital inside keeps the source's letters, after a
        // given name, alone, with a case ending, and in lower case at the
        // head of the name.
        {"Ellen McCourt sanoi sen.", "Ellen McCourt said", "Mccourt"},
        {"Eilen McCourt sanoi sen.", "McCourt said", "Mccourt"},
        {"Se oli McCourtille hyvä.", "to McCourt", "Mccourt"},
        // A foreign name that ends in a consonant takes its case ending
        // after a linking "i", which goes with the ending; a name that ends
        // in "-ia" itself keeps its letters.
        {"He kritisoivat McCourtia.", "McCourt.", "McCourtia"},
        {"He näkivät Johnsonia.", "Johnson.", "Johnsonia"},
        {"He tapasivat Schwartzia.", "Schwartz.", "Schwartzia"},
        {"He tapasivat Jinpingiä.", "Jinping.", "Jinpingiä"},
        {"He tapasivat Richardia.", "Richard.", "Richardia"},
        {"Hän soitti Johnsonille.", "called Johnson.", "Sony"},
        {"Hän puhui Johnsonista.", " Johnson.", "Sony"},
        {"He olivat Johnsonissa.", "in Johnson.", "Sony"},
        // A name that ends in two vowels takes the illative in -hVn, which
        // is no genitive "-in".
        {"Hän siirtyi Murrayhin.", "to Murray.", "Murrayh"},
        {"Hän matkusti Sydneyhin.", "to Sydney.", "Sydneyh"},
        {"He tapasivat Julian.", "Julia", "Jul."},
        {"Hän rakastaa Oliviaa.", "Olivia", "Oliv."},
        {"He tapasivat Antonia.", "Antonia", "Anton."},
        {"He tapasivat Salvinia.", "Salvin", "Salvin."},
        {"Puhuimme DeLucasta.", "DeLuca", "Deluca"},
        {"Hän osti iPhonen.", "iPhone", "iphone"},
        {"Yhtiön nimi on eBay.", "eBay", "ebay"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A word that the text has already written with a capital after the head of
// a sentence is the name at the head of a later sentence; without such a
// mention the word at the head is the common word.
TEST(MainSensesNamesAndDates, NamesMetInTheTextStayNamesAtTheHead) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Teemu Pukki pelaa hyvin. Pukki teki maalin.", "well. Pukki ", "illy"},
        {"Näyttelijä Pamela Tola voitti. Tola kertoi asiasta.", ". Tola told", "path"},
        {"Pukki söi ruohoa. Tola kertoi asiasta.", "The billy", "Pukki"},
        {"Hän asui talossa. Talo oli suuri.", "The house was big", "Talo"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(MainSensesNamesAndDates, DatesStayDatesAndClockTimesStayTimes) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Kokous oli 15.4.2014 Helsingissä.", "15.4.2014", "15:4"},
        {"He tulivat 1.12.1999.", "1.12.1999", "1:12"},
        {"Kello on 10.30.", "10:30", "10.30"},
        // A day and a month alone; a time has two digits after its colon.
        {"Elokuvan ensi-ilta on 12.8.", "12.8.", "12:8"},
        {"Kokous on 15.4. kello 10.", "15.4. at 10:00", "15:4"},
        // "klo", the short form of "kello", reads the same.
        {"Kokous on 15.4. klo 10.", "15.4. at 10.", "klo"},
        {"Hälytys tuli klo 13.20 perjantaina.", "at 13:20", "klo"},
        // A score or a ratio written with a colon is no date.
        {"Suomi voitti ottelun 3:1.", "3:1", "3.1"},
        {"Peli päättyi 2:2, ja 5.6. pelataan taas.", "2:2", "2.2"},
        // An ordinal takes its English ending; a day before its month stays
        // the number.
        {"Hän voitti 22. olympiavoittonsa.", "his 22nd Olympic", "22 "},
        {"Hän tuli 3. ja voitti 1. palkinnon.", "3rd and", "3 and"},
        {"Hän voitti 1. palkinnon.", "1st prize", "1 prize"},
        {"Tämä on 111. kerta.", "111th", "111st"},
        {"Se tapahtui 2. maaliskuuta 2015.", "2 March 2015", "2nd"},
        // "Kello on" and an hour tells the time.
        {"Kello on kolme.", "It is three o'clock", "bell"},
        {"Kello oli viisi.", "It was five o'clock", "bell"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

TEST(MainSensesNamesAndDates, WordsOfNationsAndLanguagesTakeACapital) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Puhumme ranskaa.", "French", "french"},
        {"Hän on amerikkalainen.", "American", "american"},
        {"Saksalainen auto on hyvä.", "German", "german"},
        // The nouns of peoples, in the plural too.
        {"Hän on suomalainen.", "a Finn.", "finn"},
        {"Hän on ranskalainen.", "a Frenchman", "frenchman"},
        {"Hän asui Tanskassa tanskalaisten kanssa.", "Danes", "danes"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A Finnish -UA verb whose data gives the English verb that does it to
// someone (syntyä: bear, loukkaantua: offend, hämmästyä: astonish) or a bare
// adjective (väsyä: tired) is "be" and the participle or "become" and the
// adjective, in each tense and person and under the negation; a verb whose
// English goes without an object keeps it (avautua: open).
TEST(MainSensesNamesAndDates, VerbsOfWhatBefallsTheSubjectTakeBe) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Hän syntyi Helsingissä.", "He was born in Helsinki.", "bore"},
        {"Synnyin Turussa.", "I was born in Turku.", "I am born"},
        {"Missä sinä synnyit?", "Where were you born?", "bear"},
        {"Hän loukkaantui.", "He was injured.", "offend"},
        {"Kaksi ihmistä loukkaantui onnettomuudessa.", "were injured in the accident.", "offend"},
        {"Iskussa yli 20 loukkaantui.", "over 20 were injured.", "was injured"},
        {"Hän hämmästyi.", "He was astonished.", "He astonished"},
        {"Hän pelästyi.", "He was scared.", "He scared"},
        // A reflexive that only the causative's line gives (yllättää: surprise).
        {"Hän yllättyi.", "He was surprised.", "He surprised"},
        {"Hän väsyi.", "He became tired.", "He tired"},
        {"Hän suuttui.", "He became angry.", "temper"},
        {"He ovat väsyneitä.", "They are tired.", "become"},
        {"Hän kiinnostui asiasta.", "He became interested", "get"},
        // The negated past: "be" takes the "not".
        {"Hän ei syntynyt Suomessa.", "He was not born in Finland.", "He not"},
        {"Hän ei innostunut.", "He was not excited.", "He not"},
        {"Me emme nolostuneet.", "We were not embarrassed.", "did not be"},
        {"Se ei löytynyt.", "It was not found.", "did not be"},
        {"Hän ei tullut.", "He did not come.", "was not"},
        // An adverb between the negative verb and the participle.
        {"Hän ei vielä syntynyt.", "He was not yet born.", "He not"},
        // After "kukaan" the participle takes "was".
        {"Kukaan ei väsynyt.", "Nobody was tired.", "Nobody tired"},
        {"Kukaan ei loukkaantunut.", "Nobody was", "Any"},
        // A question asks with the "be", not with "do".
        {"Synnyitkö sinä Suomessa?", "Were you born in Finland?", "Did"},
        {"Syntyikö hän Suomessa?", "Was he born in Finland?", "Did"},
        {"Syntyykö lapsi?", "Is the child born?", "Does"},
        {"Söitkö sinä?", "Did you eat?", "eat ?"},
        // The present is "is" or "are" and the participle, no progressive.
        {"Lapsi syntyy keväällä.", "The child is born in the spring.", "being"},
        {"Hän tuli aamulla.", "He came in the morning.", "on the"},
        {"Lapset syntyvät.", "Children are born.", "be born"},
        {"He loukkaantuvat.", "They are injured.", "be injured"},
        {"Hän on syntymässä.", "He is being born.", "is born"},
        // A verb that goes without an object keeps its active English.
        {"Ovi avautui.", "The door opened.", "was opened"},
        {"Tilanne muuttui.", "The situation changed.", "was changed"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

// A Finnish noun translated both by an English group noun and by a word for
// one of its members (poliisi: police, policeman) has the group noun as its
// plural, and a partitive plural with "oli paljon" says how many there were.
TEST(MainSensesNamesAndDates, GroupNounsStandForTheirPlural) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const Case cases[] = {
        {"Poliisit tulivat.", "olice came.", "Polices"},
        {"Poliiseja oli paljon.", "There were many police.", "was much"},
        {"Autoja oli paljon.", "There were many cars.", "was much"},
        // A group noun whose members are no other translation keeps its -s.
        {"Armeijat taistelivat.", "Armies fought.", "Army fought"},
    };
    for (const Case& c : cases)
        Expect_Translation(c);
}

}  // namespace
