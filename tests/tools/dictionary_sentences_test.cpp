// Whole sentences through the headless translator with the dictionary the
// build wrote: the faults that the dictionary data used to cause (a phrase
// swallowing the literal reading, a rare sense or a rare look-alike word
// taking a frequent form, a given name turned into another, a genitive or an
// illative built wrong) stay mended.
#include <gtest/gtest.h>

#include <string>

#include "common/headless_translation.h"

namespace {

using quorva::testing_support::Headless_Translation;
using quorva::testing_support::Program_Built;

struct DirectedCase {
    const char* source;
    bool english_to_finnish;
    const char* wanted;     // must stand in the translation
    const char* forbidden;  // must not
};

void Check(const DirectedCase& c) {
    quorva::testing_support::Expect_Translation({c.source, c.wanted, c.forbidden}, c.english_to_finnish);
}

TEST(DictionarySentences, PhrasesDoNotSwallowTheLiteralReading) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"The cat sleeps in the house.", true, "talossa", "pommiin"},
        {"The book is on the table.", true, "pöyd", "esillä"},
        {"The dog is under the table.", true, "pöy", "pimeästi"},
        {"We came to the city.", true, "kaupunkiin", "tulla"},
        {"Do you speak English?", true, "englantia", "suomea"},
        // A count and a partitive noun read as their words, not as a noun
        // of their own; an adverb of times stays whole.
        {"Hän oli siellä kaksi kuukautta.", false, "two months", "bimester"},
        {"Hän oli poissa kaksi viikkoa.", false, "two weeks", "fortnight"},
        {"Hän joi kaksi olutta.", false, "two beers", "please"},
        {"Hän soitti kaksi kertaa.", false, "twice", "two time"},
        // "kyseessä on" says what the thing spoken of is.
        {"Kyseessä oli virhe.", false, "It was", "question"},
        {"Hän sanoi, että kyseessä on virhe.", false, "that it is", "question"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// English agent nouns in "-er" that neither dictionary has read as the
// Finnish agent noun of their verb, in its number; a name of like look stays.
TEST(DictionarySentences, AgentNounsOfVerbsWithoutEntries) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"The drinkers left.", true, "Juojat", "drinkers"},
        {"Muggers attacked him.", true, "Ryöstäjät", "Muggers"},
        {"The forecaster said it.", true, "Ennustaja", "forecaster"},
        {"Petteri Orpo spoke.", true, "Petteri", "Silittäjä"},
        // A British spelling reads as the American noun.
        {"The organisers spoke.", true, "Järjestäjät", "rganis"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// An English word that neither dictionary translates reads as the Finnish
// word of its WordNet synonyms, in its own number and tense; a noun that
// the data gives no verb reading takes its synonyms' verb.
TEST(DictionarySentences, WordsWithoutEntriesReadAsTheirSynonyms) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"The car swerved.", true, "Auto poikkesi", "swerve"},
        {"The combatants left.", true, "Taistelijat", "ombatant"},
        {"The holidaymakers left.", true, "Turistit", "olidaymaker"},
        {"The plan outraged them.", true, "järkytti", "outrage"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

TEST(DictionarySentences, FrequentFormsReadAsTheirFrequentBase) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Lapset leikkivät.", false, "Children", "Offspring"},
        {"Talot ovat isoja.", false, "Houses", "Subdivision"},
        {"Linnut laulavat.", false, "Birds", "Castle"},
        {"Kalat uivat.", false, "Fish", "Pisces"},
        {"Hän lukee kirjoja.", false, "books", "spectrum"},
        {"Se kesti kymmenen vuotta.", false, "year", "flux"},
        // A partitive singular with a line of its own is plural after a
        // number above one, and "yksi" keeps its noun singular.
        {"Hän asui siellä kymmenen vuotta.", false, "ten years", "ten year."},
        {"Talossa on kaksi miestä ja kolme naista.", false, "two men and three women", "two man"},
        {"Matka on viisi kilometriä.", false, "five kilometres", "kilometre."},
        {"Minulla on yksi lapsi.", false, "one child", "children"},
        {"Hän luki kirjan.", false, "read", "harvestman"},
        {"Hän tuli kotiin.", false, "came", "fire"},
        {"Hän oli kotona.", false, "was", "oli"},
        // A third-person past with a line of its own is the finite past of
        // its subject wherever it stands, never an infinitive with "to";
        // a real infinitive after a verb keeps its "to".
        {"He lähtivät.", false, "They left.", "to left"},
        {"Sitten he lähtivät.", false, "Then they left.", "to left"},
        {"He kaikki lähtivät.", false, "They all left.", "to left"},
        {"Ne lähtivät.", false, "They left.", "to left"},
        {"Kun he lähtivät, satoi.", false, "When they left", "to left"},
        {"He tekivät.", false, "They did.", "to did"},
        {"He jäivät.", false, "They stayed.", "to stayed"},
        {"Ketkä jäivät?", false, "Who stayed?", "to stayed"},
        {"Nyt tuli.", false, "Now came.", "to came"},
        {"Me lähdimme.", false, "We left.", "to left"},
        {"Kaikki lähti.", false, "All left.", "to left"},
        {"Jokainen jäi.", false, "stayed.", "to stayed"},
        {"Tämä kuoli onnettomuudessa.", false, "This died", "dieding"},
        {"Tämä on ollut vaikeaa.", false, "This has been", "to has"},
        // A plural past in -oivat is the verb's even where the letters also
        // make a noun (kertaa: times); "olivat" is "were" wherever it
        // stands; -itte and -imme of a verb in -teä are the past, -ette
        // and -emme its present.
        {"He kertoivat asiasta.", false, "They told", "times"},
        {"Pojat kertoivat.", false, "told", "times"},
        {"He olivat.", false, "They were.", "was"},
        {"He olivat, mutta me emme.", false, "They were,", "was"},
        {"Ne olivat suuria.", false, "They were big", "was"},
        {"Te lähditte eilen.", false, "You left yesterday", "leave"},
        {"Lähditte eilen.", false, "You left", "leave"},
        {"Te lähdette huomenna.", false, "You leave", "left"},
        // "huomenna" after a present makes it "will leave".
        {"Me lähdemme huomenna.", false, "leave", "left"},
        {"Te tunsitte hänet.", false, "You knew", "know"},
        {"Te olitte kotona.", false, "You were home", "was"},
        {"Hän muisti kerrat.", false, "remembered the times", "told"},
        {"He halusivat lähteä.", false, "They wanted to leave.", "wanted leave"},
        {"Haluan lähteä pois.", false, "want to leave", "want leave"},
        // Such a past is English already and takes no second ending; a past
        // read through its base takes the base's one.
        {"Isä loi talon.", false, "created the house", "createded"},
        {"Isä söi omenan.", false, "ate the apple", "ated"},
        {"Hän kaatoi puun.", false, "felled the tree", "fell the"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// A count above one makes its noun plural and takes no article, wherever
// it stands: after a verb, at the head of the sentence, in a case, before a
// postposition.
TEST(DictionarySentences, CountsAboveOneTakeThePluralAndNoArticle) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Hän odotti kaksi vuotta.", false, "waited two years", "the two"},
        {"Hän osti kolme omenaa.", false, "bought three apples", "the three"},
        {"Se maksoi kymmenen euroa.", false, "ten euros", "the ten"},
        {"Kaksi miestä tuli kotiin.", false, "Two men came home", "The two"},
        {"Kolme lasta leikki pihalla.", false, "Three children", "The three"},
        {"Sata ihmistä tuli paikalle.", false, "A hundred", "The hundred"},
        // "kuusi" counts before a partitive, it is no spruce there.
        {"Kuusi ihmistä kuoli.", false, "Six", "spruce"},
        // A past the dictionary lists whole agrees with the plural as it is;
        // a present after a counted noun agrees in the plural.
        {"12 ihmistä kuoli.", false, "died", "dieding"},
        {"Kaksi miestä tulee kotiin.", false, "men are coming", "men is"},
        {"Se on pidättänyt kaksi henkilöä terrorismiepäilyn takia.", false, "two persons", "two because"},
        {"He asuivat kolmessa kaupungissa.", false, "three cities", "three city"},
        {"Kaksi teltoista oli pienempiä.", false, "Two of the tents", "from two"},
        // An adjective at the head keeps its article, and so does an
        // adjective written with a number.
        {"Iso talo paloi.", false, "The big house", "Big house"},
        {"28-vuotias kokki löydettiin.", false, "The 28-year-old", "vuotias"},
        {"Minulla on yksi lapsi.", false, "one child", "children"},
        // A count in the genitive or another case, before a postposition
        // too, and "monta", "muutama" and "paljon" count in the plural.
        {"Hän on kahden lapsen äiti.", false, "two children", "two child."},
        // A genitive count at the head of the sentence, with its capital.
        {"Kahden miehen auto on uusi.", false, "Two men's car", "man's"},
        {"Viiden lapsen äiti on väsynyt.", false, "Five children's mother", "child's"},
        {"Kahden viikon kuluttua hän tuli.", false, "two weeks", "two week,"},
        {"Puhuin kolmen miehen kanssa.", false, "with three men", "the three"},
        {"Hän asui kahdessa kaupungissa.", false, "in two cities", "the two"},
        {"Odotin kolmen tunnin ajan.", false, "three hours", "the three"},
        {"Luin monta kirjaa.", false, "many books", "many book."},
        {"Hän näki monta miestä.", false, "many men", "many man"},
        {"He auttoivat naisia.", false, "women", "woman"},
        {"Muutama mies tuli.", false, "A few men", "Few man"},
        {"Hänellä on paljon kirjoja.", false, "many books", "much"},
        // After a place the verb before the counted noun is its own.
        {"Pöydällä oli kolme kirjaa.", false, "were three books", "was three"},
        {"Se on kaksi metriä pitkä.", false, "It is two", "It are"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// A genitive owner before a phrase given with "one's" takes its place, with
// the preposition in front of the owner: a pronoun, a noun, a name, a plural
// and a counted owner.
TEST(DictionarySentences, GenitiveOwnerTakesThePlaceOfOnes) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Minun mielestäni se on hyvä.", false, "In my opinion it", "one's"},
        {"Hänen mielestään se on hyvä.", false, "In his opinion it", "one's"},
        {"Heidän mielestään se on hyvä.", false, "In their opinion it", "one's"},
        {"Opettajan mielestä se on hyvä.", false, "In the teacher's opinion it", "one"},
        {"Se on hyvä opettajan mielestä.", false, "good in the teacher's opinion", "one"},
        {"Opettajien mielestä se on hyvä.", false, "In the teachers' opinion", "one"},
        {"Matin mielestä se on hyvä.", false, "In Matti's opinion", "one"},
        {"Monien ihmisten mielestä se on hyvä.", false, "In many people's opinion", "one"},
        {"Kahden miehen mielestä se on hyvä.", false, "In two men's opinion", "one"},
        // A genitive before the owner owns it in turn; with no owner word a
        // third-person suffix stands for the subject.
        {"Suomen hallituksen mielestä vero on korkea.", false, "In the Finnish government's opinion", "one"},
        {"Mielestään se oli hyvä.", false, "In his opinion it was good.", "one"},
        {"Mielestään he olivat oikeassa.", false, "In their opinion they", "one"},
        {"Pekka sanoi, että mielestään se oli hyvä.", false, "that in his opinion it", "one"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// An illative in "-iin" of a word whose stem ends in "i" is no genitive, and
// a place name after a verb takes its preposition without an article.
TEST(DictionarySentences, IllativesAndPlaceNamesKeepTheirPreposition) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Laitoin sen kaappiin.", false, "the cabinet", "it cabinet"},
        {"He lensivät Turkkiin.", false, "to Turkey", "the Turkey"},
        {"Hän lähti Pariisiin.", false, "to Paris", "the Paris"},
        {"Hän asui Lontoossa.", false, "in London", "the London"},
        {"He menivät kauppaan.", false, "to the shop", "to shop"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

TEST(DictionarySentences, NamesPassThroughAndTakeFinnishGenitives) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Liisan koira on iso.", false, "Liisa", "Elizabeth"},
        {"Anna is here.", true, "Anna", "Hanna"},
        {"Matti's car is red.", true, "Matin auto", "'"},
        {"Liisa's dog is big.", true, "Liisan koira", "'"},
        {"John's car is red.", true, "Johnin auto", "Johanne"},
        // A foreign name in -s written with the bare apostrophe keeps its
        // written stem; a Finnish name in -nen and a plural owner decline.
        {"Thomas' car is red.", true, "Thomasin auto", "Thoman"},
        {"We went to Thomas' house.", true, "Thomasin talo", "Thoman"},
        {"Charles' dog is big.", true, "Charlesin koira", "Charlen"},
        {"Virtanen's car is red.", true, "Virtasen auto", "Virtanenin"},
        {"The boys' car is red.", true, "Pojan auto", "Poikas"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// Declensions once made are reused in later sentences of a run; a name's
// foreign declension belongs only to a sentence that writes it with the
// apostrophe, and the same name elsewhere declines as it did before.
TEST(DictionarySentences, AForeignNameDeclinesApartInEachSentenceOfARun) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const std::string before = Headless_Translation("We went to Thomas.", true);
    const std::string run =
        Headless_Translation("We went to Thomas.\nThomas' car is red.\nWe went to Thomas.", true);
    const std::string wanted = before + "\nThomasin auto on punainen.\n" + before;
    EXPECT_EQ(run, wanted);
}

// A case form that only the English-to-Finnish data gives, for a noun or
// adjective idiom, is read by the case rules; "koko" before a time or place
// is "all" or "the whole", and the noun "koko" is still "size".
TEST(DictionarySentences, CaseFormsAndKokoPhrases) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Lapset leikkivät pihalla.", false, "yard", "wet"},
        {"Hän on lopulta kotona.", false, "finally", "end"},
        {"Hän nukkui koko päivän.", false, "all day", "size"},
        {"Satoi koko yön.", false, "all night", "size"},
        {"Kengän koko on iso.", false, "size", "all"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// The main sense of a word: a superlative by an English superlative.
TEST(DictionarySentences, MainSensesOfComparisonForms) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Lähin kauppa on kaukana.", false, "nearest shop", "immediate"},
        {"Paras auto on punainen.", false, "best car", "Top"},
        // Comparatives and superlatives that the morphology names: the
        // English comparison of the base, "the" before a superlative, and no
        // second "more" where the form's own line is the comparison.
        {"Tämä on pisin silta.", false, "the longest bridge", "stung"},
        {"Hän on nopein juoksija.", false, "the fastest runner", "nope"},
        {"Tämä talo on suurempi.", false, "bigger", "sun"},
        {"Se oli maailman suurin kaupunki.", false, "biggest city", "major"},
        {"Aiemmat tulokset olivat hyviä.", false, "earlier results", "more earlier"},
        {"Naaraat kasvavat pidemmiksi.", false, "longer", "more longer"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// The main sense of a noun or adjective is the translation that leads back
// to it: "good" is "hyvä" before "hyödyke" (goods), "two" is "kaksi" before
// "kakkonen"; a verb keeps the data's order ("asua" is "live", not "room").
TEST(DictionarySentences, MainSensesLeadBackToTheWord) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Was the food good?", true, "hyvä", "hyödyke"},
        {"Two plus two is four.", true, "Kaksi plus kaksi", "Kakkonen"},
        {"Hän asuu Turussa.", false, "lives", "rooming"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

TEST(DictionarySentences, IllativesFollowTheParadigm) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"We went to the lake.", true, "järveen", "järviin"},
        {"I went to the room.", true, "huoneeseen", "huoneeen"},
        {"We went to the lakes.", true, "järviin", "järveen"},
        {"We went to Helsinki.", true, "Helsinkiin", "Helsinkeen"},
        {"We came from the church.", true, "kirkolta", "kirkoltä"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

// English words that neither dictionary has but WordNet derives from a
// word with a translation: a relational adjective is its noun's genitive,
// left undeclined in either number and before a postposition; a satellite
// adjective reads as its head; an adverb of a participle takes -sti.
TEST(DictionarySentences, WordsThatWordNetDerivesFromAnother) {
    if (!Program_Built()) GTEST_SKIP() << "the program and its dictionary are not built";
    const DirectedCase cases[] = {
        {"Congressional leaders met.", true, "Kongressin johtaj", "ongressional"},
        {"He spoke with congressional leaders.", true, "kongressin johtajien kanssa", "kongressimen"},
        {"They live in suburban houses.", true, "esikaupungin taloissa", "esikaupunginissa"},
        {"The postal workers went on strike.", true, "Postin työntekijö", "postal"},
        {"It was a customary greeting.", true, "tavanomainen tervehdys", "customary"},
        {"An oversized bag fell.", true, "Suuri laukku", "versized"},
        {"He reportedly left.", true, "ilmoitetusti", "reportedly"},
    };
    for (const DirectedCase& c : cases)
        Check(c);
}

}  // namespace
