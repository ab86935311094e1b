// Whole English sentences through the headless main window with the built
// dictionary: the case a Finnish verb gives its object, language names, and
// the forms of numbers and words that Finnish writes otherwise than English.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"
#include "runtime/text.h"

namespace quorva {
namespace {

class VerbObjectsAndWordForms : public testing_support::BuiltDictionaryTest {};

// A verb that governs the elative, partitive, illative or allative gives it
// to a noun object, to the adjectives before it and to a pronoun object; the
// English preposition that only marked such an object is gone. Verbs that
// take the accusative keep it.
TEST_F(VerbObjectsAndWordForms, ObjectsTakeTheCaseTheirVerbGoverns) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Do you like coffee?", U"Pidätkö kahvista?", U"kahvin"},
            {U"She likes cats.", U"pitää kissoista.", U"kissojen"},
            {U"I like old dogs and small cats.", U"vanhoista koirista ja pienistä kissoista.", U"kissoja"},
            {U"I like the big red car.", U"isosta punaisesta autosta.", U"auton"},
            {U"I like him.", U"pidän hänestä.", U"hänet"},
            {U"We enjoyed the concert.", U"konsertista.", U"konsertin"},
            {U"They listened to the radio.", U"kuuntelivat radiota.", U"radiolle"},
            {U"We listened to good music.", U"hyvää musiikkia.", U"musiikkiin"},
            {U"We are waiting for the bus.", U"Odotamme ", U"ksi."},
            {U"I waited for him.", U"odotin häntä.", U"hänet"},
            {U"She needs help.", U"tarvitsee apua.", U"avun"},
            {U"I need a car.", U"tarvitsen auton.", U"autoa"},
            {U"He thanked the teacher.", U"kiitti opettajaa.", U"opettajan"},
            {U"I trust him.", U"luotan häneen.", U"hänet"},
            {U"I believe in God.", U"uskon Jumalaan.", U"Jumalassa"},
            {U"She answered the question.", U"vastasi kysymykseen.", U"kysymyksen."},
            // A span of time after "for" is the time that passed, or the
            // planned time after a verb of staying; never a governed object.
            {U"He waited for two hours.", U"odotti kaksi tuntia.", U"kahdeksi"},
            {U"I waited for an hour.", U"odotin tunnin.", U"tuntia"},
            {U"He slept for two hours.", U"nukkui kaksi tuntia.", U"tunniksi"},
            {U"She lived there for 10 years.", U"10 vuotta.", U"vuodeksi"},
            {U"They stayed for a week.", U"viikoksi.", U"viikon"},
            // Accusative verbs stay as they are.
            {U"He watched the film.", U"elokuva", U"elokuvasta"},
            {U"We saw him.", U"näimme hänet.", U"häntä"},
        },
        true);
}

// The object of a verb of the accusative: a definite or counted object is
// whole (genitive singular, nominative plural, its adjective with it); a
// plural or a singular noun with no determiner is partitive, and so is
// every object of a negated verb. A noun that opens a clause after a verb
// of saying, a possessor and a name are no partial objects.
TEST_F(VerbObjectsAndWordForms, WholeAndPartialObjectsTakeTheirCases) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I read a book.", U"luin kirjan.", U"kirjaa"},
            {U"I read the books.", U"luin kirjat.", U"kirjojen"},
            {U"We saw the old houses.", U"näimme vanhat talot.", U"taloja"},
            {U"I heard jokes.", U"kuulin vitsejä.", U"vitsien"},
            {U"I bought new books.", U"ostin uusia kirjoja.", U"kirjojen"},
            {U"She bought red apples.", U"punaisia omenoja.", U"punaista"},
            {U"I drink milk.", U"juon maitoa.", U"maidon"},
            {U"She drinks cold water.", U"juo kylmää vettä.", U"kylmän"},
            {U"I didn't see the books.", U"en nähnyt kirjoja.", U"kirjat"},
            {U"He didn't buy a new car.", U"ei ostanut uutta autoa.", U"auton"},
            {U"He hired emergency workers.", U"työntekijöitä.", U"työntekijöiden"},
            {U"He ate an apple.", U"söi omenan.", U"omenaa"},
            // A personal pronoun takes the accusative where a noun takes the
            // whole object, the partitive after a negated verb or one that
            // governs it.
            {U"I see you.", U"näen sinut.", U"sinua"},
            {U"She saw me.", U"näki minut.", U"minua"},
            {U"They saw us.", U"näkivät meidät.", U"meitä"},
            {U"I will find you.", U"löydän sinut.", U"sinua"},
            {U"I love you.", U"rakastan sinua.", U"sinut"},
            {U"I am waiting for you.", U"Odotan sinua.", U"sinut"},
            {U"They warned us.", U"varoittivat meitä.", U"meidät"},
            {U"I understand you.", U"ymmärrän sinua.", U"sinut"},
            {U"Can you help me?", U"auttaa minua?", U"minut"},
            {U"I do not see you.", U"en näe sinua.", U"nähdään"},
            // So does the object of a conditional.
            {U"I would buy the house.", U"Ostaisin talon.", U"talo."},
            {U"I would drink milk.", U"Joisin maitoa.", U"lypsää"},
            {U"He would love you.", U"rakastaisi sinua.", U"sinä."},
            {U"They would see us.", U"näkisivät meidät.", U"meitä"},
            {U"See you!", U"Nähdään!", U"sinut"},
            // After a possessor the head takes the object's case, a
            // demonstrative before the possessor its genitive.
            {U"I don't understand this novel's plot.", U"en ymmärrä tämän romaanin juonta.", U"juoni"},
            {U"I saw the man's dogs.", U"näin miehen koirat.", U"koiria"},
            {U"I like the man's dogs.", U"pidän miehen koirista.", U"miehestä"},
            // A noun with a finite verb of its own is that clause's subject.
            {U"He said the tax would rise.", U"sanoi vero nousisi.", U"veron"},
            {U"She said the attacks were linked.", U"sanoi hyökkäykset", U"hyökkäys "},
        },
        true);
}

// Objects joined by commas, "and" or "or" take the case of the first: all
// partitive after a partial or a negated first, whole after a whole one or
// with an article of their own, a bare plural beside one whole thing
// partitive; an adjective takes the case with its noun. A word joined to
// the object is a noun where it has a noun reading, and a phrase that the
// dictionary glosses with a verb ("apples and oranges") is said word by
// word.
TEST_F(VerbObjectsAndWordForms, JoinedObjectsTakeTheCaseOfTheFirst) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I bought milk, bread and cheese.", U"ostin maitoa, leipää ja juustoa.", U"juusto."},
            {U"We need water, food and medicine.", U"vettä, ruokaa ja lääkettä.", U"lääke."},
            {U"He sold the car and the house.", U"myi auton ja talon.", U"talo."},
            {U"I read a book, a newspaper and a letter.", U"kirjan, sanomalehden ja kirjeen.", U"kirje."},
            {U"He didn't buy milk or bread.", U"ei ostanut maitoa tai leipää.", U"leivit"},
            {U"We saw the old houses and the new church.", U"vanhat talot ja uuden kirkon.", U"kirkko."},
            {U"I saw teenage boys and middle-aged women.", U"keski-ikäisiä naisia.", U"keski-ikäistä"},
            {U"She eats apples and oranges.", U"syö omenoja ja ", U"verra"},
        },
        true);
}

// A pronoun or a possessed noun as the object: after "do" as the main verb
// the pronoun is its object, "this" and "that" before a mark too; under the
// negation, also of a modal before the infinitive, the object is partitive,
// a possessed one with its suffix, and the object of a verb of a governed
// case takes that case under the suffix; a determiner of the first or second
// person or of the subject's own person is the suffix alone, another owner
// keeps the genitive pronoun.
TEST_F(VerbObjectsAndWordForms, PronounAndPossessedObjectsTakeTheirCases) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I can't do this.", U"en voi tehdä tätä.", U"tämä."},
            {U"I can't do it.", U"en voi tehdä sitä.", U" se."},
            {U"I don't do it.", U"en tee sitä.", U" se."},
            {U"I can do this.", U"voin tehdä tämän.", U"tämä."},
            {U"I know that.", U"tiedän sen.", U"sitä"},
            {U"What do you want?", U"Mitä haluat?", U"sinut"},
            {U"She couldn't find her keys.", U"ei voinut löytää avaimiaan.", U"hänen"},
            {U"He didn't lose his car.", U"ei menettänyt autoaan.", U"autonsa"},
            {U"I didn't read my book.", U"en lukenut kirjaani.", U"minun"},
            {U"I found my keys.", U"löysin avaimeni.", U"minun"},
            {U"She found his keys.", U"löysi hänen avaimensa.", U"avaimiaan"},
            // A possessed object of a verb that governs a case takes that
            // case with the suffix on top, its adjective the same case.
            {U"He called his mother.", U"soitti äidilleen.", U"hänen"},
            {U"She called her friends.", U"soitti ystävilleen.", U"hänen"},
            {U"She called his father.", U"soitti hänen isälleen.", U"isänsä"},
            {U"He called my mother.", U"soitti äidilleni.", U"minun"},
            {U"I like my dog.", U"pidän koirastani.", U"minun"},
            {U"I like my new car.", U"pidän uudesta autostani.", U"minun"},
            {U"I like my Turkish friend.", U"pidän turkkilaisesta ystävästäni.", U"minun"},
            {U"He did not like his job.", U"ei pitänyt työstään.", U"työnsä"},
            {U"She waited for her friend.", U"odotti ystäväänsä.", U"hänen"},
            {U"You waited for your sister.", U"odotit sisartasi.", U"sinun"},
            {U"We looked at our house.", U"katselimme taloamme.", U"meidän"},
            {U"I trust my brother.", U"luotan veljeeni.", U"minun"},
            {U"They believe in their leaders.", U"uskovat johtajiinsa.", U"heidän"},
            {U"Hearing the news, he called his mother.", U"hän soitti äidilleen.", U"hänen"},
            // A possessed object joined to the first takes its case and its
            // owner.
            {U"He called his sister and his brother.", U"soitti sisarelleen ja veljelleen.", U"hänen"},
            {U"He sold his car and his house.", U"myi autonsa ja talonsa.", U"hänen"},
            // After a preposition that the case says the suffix alone tells
            // the subject's own, or a first or second person, owner.
            {U"We talked about our plans.", U"puhuimme suunnitelmistamme.", U"meidän"},
            {U"They talked about their children.", U"puhuivat lapsistaan.", U"heidän"},
            {U"He told about his trip.", U"kertoi matkastaan.", U"hänen"},
        },
        true);
}

// "to" and a verb after a verb of wanting, trying, deciding or beginning is
// the first infinitive; after going and coming it stays in "maan".
TEST_F(VerbObjectsAndWordForms, ToAndAVerbTakeTheInfinitiveTheirVerbGoverns) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I would like to take it.", U"Haluaisin ottaa sen.", U"ottamaan"},
            {U"She tried to open the door.", U"yritti avata oven.", U"avaamaan"},
            {U"He began to cry.", U"alkoi itkeä.", U"itkemään"},
            {U"Do you want to eat?", U"Haluatko syödä?", U"syömään"},
            {U"I want to go home.", U"haluan mennä kotiin.", U"mukaan"},
            {U"We plan to build a house.", U"suunnittelemme rakentaa talon.", U"rakentamaan"},
            {U"He forgot to call.", U"unohti ", U"maan"},
            {U"He went to buy bread.", U"meni ostamaan leipää.", U"ostaa"},
            {U"She came to help us.", U"tuli auttamaan meitä.", U"auttaa"},
        },
        true);
}

// The first object of a verb of telling, giving or showing is its receiver,
// in the allative; of asking, in the ablative. The noun after the receiver
// is the verb's object, whole or partial as after the verb itself. A
// pronoun before a determiner after another verb is its object as anywhere
// else. The one called by telephone takes the allative too.
TEST_F(VerbObjectsAndWordForms, ReceiversOfTellingAndGivingTakeTheAllative) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Tell me the truth.", U"Kerro minulle totuus.", U"minä"},
            {U"He told me the truth.", U"kertoi minulle totuuden.", U"minä"},
            {U"He did not give me the book.", U"ei antanut minulle kirjaa.", U"kirjan"},
            {U"I told them.", U"kerroin heille.", U"heidät"},
            {U"He gave me the book.", U"antoi minulle kirjan.", U"minä"},
            {U"She showed us the house.", U"näytti meille ", U"meidät"},
            {U"I will tell you everything.", U"kerron sinulle kaikki.", U"sinut"},
            {U"Send me the file.", U"Lähetä minulle tiedosto.", U"minut"},
            {U"Send him home.", U"Lähetä hänet ", U"hänelle"},
            {U"Ask him the question.", U"Kysy häneltä ", U"hänet"},
            {U"I saw him the day before.", U"näin hänet ", U"häntä"},
            {U"I did not see him the day before.", U"en nähnyt häntä ", U"hänet"},
            {U"I like him the most.", U"pidän hänestä ", U"hänet"},
            // "call" a person or an institution is calling them by
            // telephone, with the allative, never a request's imperative.
            {U"He called the police.", U"soitti poliisille.", U"soittakaa"},
            {U"She called him.", U"soitti hänelle.", U"hänet"},
            {U"I will call you tomorrow.", U"soitan sinulle huomenna.", U"kutsun"},
        },
        true);
}

// A subject pronoun is the subject of the verb after it, also where the
// dictionary holds the two as one headword ("i know": tiedän) or the verb's
// form in -s only as a plural noun ("works"); such a headword stands only
// as a clause of its own. A singular noun subject is the same.
TEST_F(VerbObjectsAndWordForms, SubjectPronounsLeaveTheVerbItsObject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I know it.", U"Minä tiedän sen.", U"Tiedän se"},
            {U"I see the house.", U"Minä näen talon.", U"Ymmärrän"},
            {U"I see.", U"Ymmärrän.", U"Minä"},
            // A set phrase of the verb and its object ("see you": nähdään,
            // "thank you": kiitos) after a subject is the verb and object.
            {U"I see you.", U"Minä näen sinu", U"nähdään"},
            {U"We thank you.", U"Me kiitämme", U"Kiitos"},
            {U"See you tomorrow.", U"Nähdään huomenna.", U"näen"},
            {U"I will see you tomorrow.", U"Minä näen sinut huomenna.", U"nähdään"},
            {U"We will see you tomorrow.", U"Me näemme sinut huomenna.", U"nähdään"},
            {U"See you tomorrow!", U"Nähdään huomenna!", U"näen"},
            {U"I am tired.", U"Olen väsynyt.", U"Minä"},
            {U"He works in an office.", U"Hän työskentelee toimistossa.", U"kone"},
            {U"He tries.", U"Hän yrittää.", U"puita"},
            // So is a form in -s after a singular noun subject; between a
            // noun and a verb it is a noun of a compound.
            {U"The man runs.", U"Mies juoksee.", U"reittejä"},
            {U"The company makes cars.", U"Yhtiö tekee autoja.", U" tee "},
            {U"The dog likes me.", U"Koira pitää minusta.", U"kuten"},
            {U"The car parts arrived.", U"saapuivat.", U"pitää"},
        },
        true);
}

// An English verb in -s after its subject is the third person singular, also
// where the subject is a genitive and its noun or an age before its noun,
// and the verb of a stem in -i keeps its long vowel; after the negative verb
// it is the bare stem.
TEST_F(VerbObjectsAndWordForms, AVerbInSAfterItsSubjectIsTheThirdPerson) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The 20-year subsidy expires.", U"tuki loppuu", U"lopu."},
            {U"The subsidy of the state expires.", U"Valtion tuki loppuu", U"lopu."},
            {U"The law demands money.", U"vaatii rahaa", U"vaati rahaa"},
            {U"The company does not know the answer.", U"ei tiedä", U"tietää"},
            {U"He does not seek work.", U"ei etsi", U"etsii"},
        },
        true);
}

// A month is the Finnish month in lower case; a day with it is an ordinal
// before the month's partitive, with no preposition; "May" beside no date
// stays the modal or the name. An age in years is one adjective.
TEST_F(VerbObjectsAndWordForms, DatesAndAgesTakeTheFinnishForms) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"On the 17th of May.", U"17. toukokuuta.", U"On "},
            {U"It happened on the sixth of December.", U"tapahtui 6. joulukuuta.", U"joulukuusta"},
            {U"Today is the sixth of December.", U"on kuudes joulukuuta.", U"joulukuusta"},
            {U"On the twenty-first of June.", U"21. kesäkuuta.", U"ensimmäinen"},
            {U"We will finish the work by May 2017.", U"toukokuuhun 2017 mennessä.", U"toukokuulla"},
            {U"He will arrive by June.", U"kesäkuuhun mennessä.", U"kesäkuulla"},
            {U"On 17 May.", U"17. toukokuuta.", U"toukokuulla"},
            {U"On May 17.", U"17. toukokuuta.", U"May"},
            {U"He was born on 5 March 2001.", U"syntyi 5. maaliskuuta 2001.", U"Marssi"},
            {U"I came in May.", U"tulin toukokuussa.", U"Toukokuussa"},
            {U"Theresa May said it.", U"Theresa May ", U"toukokuu"},
            {U"He is 17 years old.", U"Hän on 17-vuotias.", U"vanha"},
            {U"It is two years old.", U"Se on kaksivuotias.", U"vanha"},
        },
        true);
}

// An English language word after a verb of speaking, learning or knowing is
// the Finnish language name in lower case and the partitive; before a noun
// it is the nation's adjective, after "in" the language's translative.
TEST_F(VerbObjectsAndWordForms, LanguagesAreLowerCasePartitives) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Does she speak Finnish?", U"Puhuuko hän suomea?", U"Suomen"},
            {U"He speaks English.", U"puhuu englantia.", U"Englannin"},
            {U"She speaks Finnish well.", U"puhuu suomea hyvin.", U"Suomen"},
            {U"I am learning Swedish.", U"ruotsia.", U"Ruotsin"},
            {U"I don't understand French.", U"ymmärrä ranskaa.", U"Ranskan"},
            {U"She teaches English at a school.", U"opettaa englantia ", U"Englannin"},
            // Before a noun the word is the nation's adjective; after "in"
            // the language's translative.
            {U"He has helped the Finnish consumer.", U"suomalaista kuluttajaa", U"suomea"},
            {U"Finnish food is good.", U"Suomalainen ruoka", U"Suomi"},
            {U"He bought a Finnish car.", U"suomalaisen auton", U"Suomen"},
            {U"The book is written in English.", U"englanniksi.", U"Englannissa"},
        },
        true);
}

// "into" gives the illative of the noun's own paradigm, "onto" the
// allative, and "as" the essive on the strong grade of the stem, singular
// and plural; "to" alone keeps its own case.
TEST_F(VerbObjectsAndWordForms, DirectionsAndTheEssiveTakeTheirCases) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"She went into the house.", U"meni taloon.", U"talolle"},
            {U"They went into the houses.", U"taloihin.", U"taloille"},
            {U"He put the book into the bag.", U"laukkuun.", U"laukulle"},
            {U"He went into London.", U"Lontooseen.", U"into"},
            {U"The cat jumped onto the table.", U"hyppäsi pöydälle.", U"päälle"},
            {U"He came out of the house.", U"tuli ulos talosta.", U"pois"},
            {U"She took the book out of the bag.", U"pois laukusta.", U"ulos"},
            {U"She put the plates onto the tables.", U"pöydille.", U"onto"},
            {U"He worked as a cook.", U"kokkina.", U"kokina"},
            {U"They work as cooks.", U"kokkeina.", U"kokeina"},
            {U"It served as a bank.", U"pankkina.", U"pankina"},
            {U"They worked as guides.", U"oppaina.", U"opaina"},
            {U"He ruled as a king.", U"kuninkaana.", U"kuningasna"},
            {U"They work as teachers.", U"opettajina.", U"opettajiina"},
            {U"We came as friends.", U"ystävinä.", U"ystäviinä"},
        },
        true);
}

// A personal pronoun after a preposition is the pronoun in the case that
// stands for the preposition, with nothing of the English left; "her" before
// a noun is a determiner, "US" a name.
TEST_F(VerbObjectsAndWordForms, PronounsAfterPrepositionsTakeTheirCase) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I talked to them.", U"puhuin heille.", U"heidät"},
            {U"I went with him.", U"menin hänen kanssaan.", U"kanssa hänet"},
            {U"One of them came.", U"Yksi heistä ", U"heidät"},
            {U"There is nothing in it.", U"siinä.", U" se."},
            {U"He put the key into it.", U"siihen.", U" se."},
            {U"She sat on it.", U"sen päällä.", U"on se"},
            {U"It is for you.", U"sinulle.", U"sinä."},
            {U"They spoke about us.", U"meistä.", U"meitä"},
            {U"We live in the US.", U"Yhdysvalloissa", U"meissä"},
        },
        true);
}

// Numbers are written as Finnish writes them and never glued to an ending
// by an "i" or left with an empty colon; British spellings and words that
// the dictionary glosses with themselves are not left in English, and a word
// taken out leaves no double blank.
TEST_F(VerbObjectsAndWordForms, NumbersAndWordsAreWrittenTheFinnishWay) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"They sold 3,000 cars.", U"3000 autoa", U"3,000"},
            {U"It grew 3.5 percent.", U"3,5 ", U"3:5"},
            {U"The show starts at 8 pm.", U"kello 20.", U"pm"},
            {U"We met at 10.30.", U"kello 10.30.", U"10:30"},
            {U"It happened in 2014.", U"vuonna 2014.", U"2014:"},
            {U"It fell to 40.", U"40:een.", U"40:."},
            {U"From 2018 onwards, the rules changed.", U"2018:sta eteenpäin,", U" 2018 eteenpäin"},
            {U"In 2018 the company changed.", U"Vuonna 2018 yhtiö", U"2018 yhtiötä"},
            {U"From 5 the number rose to 10.", U"5:stä luku nousi", U"lukua"},
            {U"Thanks for that.", U"Kiitos ", U"  "},
            {U"He lived in 5 cities.", U"5 kaupungissa", U"5:"},
            {U"A 32-year old man was arrested.", U"32-vuotias mies", U"vuosi"},
            {U"He secured his 3,000th winner.", U"3000. ", U".in"},
            {U"They launched a Rio 2016 mobile app.", U"2016 ", U"2016in"},
            {U"They analysed the data.", U"analysoi", U"analysed"},
            {U"The offence was serious.", U"yökkäys", U"ffence"},
            {U"The show is online.", U"on verkossa", U"online"},
        },
        true);
}

// "X is expected to" and the like: the impersonal passive of the verb of
// saying, the subject in the genitive before it and the verb in the
// genitive of its present participle.
TEST_F(VerbObjectsAndWordForms, ExpectedToIsThePassiveWithAGenitiveSubject) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"It is expected to rise.", U"Sen odotetaan nousevan.", U"odotettavissa"},
            {U"Prices are expected to rise.", U"Hintojen odotetaan nousevan.", U"nousemaan"},
            {U"The company is expected to grow.", U"Yhtiön odotetaan kasvavan.", U"kasvamaan"},
        },
        true);
}

// A verb with a particle that the dictionary knows as a phrase is found
// through an irregular past too; what runs out is the subject of "loppua"
// and its owner stands in the ablative. Going out of a place stays literal.
TEST_F(VerbObjectsAndWordForms, PhrasalVerbsInThePastAndRunningOutOf) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"He gave up.", U"Hän luovutti.", U"ylös"},
            {U"We ran out of money.", U"Meiltä loppui raha.", U"juoks"},
            {U"The company ran out of money.", U"Yhtiöltä loppui raha.", U"rahasta"},
            {U"They run out of ideas.", U"Heiltä loppuvat ajatukset.", U"ajatuksista"},
            {U"She ran out of the house.", U"Hän juoksi ulos talosta.", U"loppui"},
        },
        true);
}

// A noun after a word of amount is partitive, singular or plural.
TEST_F(VerbObjectsAndWordForms, NounsAfterAnAmountArePartitive) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I have much time.", U"Minulla on paljon aikaa.", U"paljon aika."},
            {U"We need more money.", U"Me tarvitsemme enemmän rahaa.", U"enemmän raha."},
            {U"They have enough food.", U"Heillä on tarpeeksi ruokaa.", U"tarpeeksi ruoka."},
            {U"I have more books.", U"Minulla on enemmän kirjoja.", U"enemmän kirjat"},
            {U"The little house was empty.", U"talo oli", U"taloa"},
        },
        true);
}

}  // namespace
}  // namespace quorva
