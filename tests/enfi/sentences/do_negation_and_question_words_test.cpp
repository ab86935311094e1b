// Whole English sentences with "do", "does" and "did" through the headless
// main window with the built dictionary: the negation verb with the
// subject's person and the negated verb's case government, the past after
// "did not", questions that open with a question word, and verbs of the
// weather without a subject.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

using DoNegationAndQuestionWords = testing_support::BuiltDictionaryTest;

// After "do not", "does not" and "did not" the word is the verb ("like" is
// "pitää", never "kuten"), the negation verb takes the subject's person and
// the verb governs its object's case; "did not" gives the past participle,
// also for a verb said with an adverb ("go home").
TEST_F(DoNegationAndQuestionWords, NegationTakesThePersonTenseAndCaseOfTheVerb) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I don't like coffee.", U"Minä en pidä kahvista.", U"kuten"},
            {U"She doesn't like dogs.", U"Hän ei pidä koirista.", U"kuten"},
            {U"They do not like cats.", U"He eivät pidä kissoista.", U"kuten"},
            {U"He did not like the film.", U"Hän ei pitänyt elokuvasta.", U"kuten"},
            {U"We didn't go home.", U"Me emme menneet kotiin.", U"mene "},
            {U"I didn't go home.", U"Minä en mennyt kotiin.", U"mene "},
            {U"We don't know the answer.", U"Me emme tiedä vastausta.", U"ei "},
            // "be" negated before a word that is no verb: ollut, olleet, ole.
            {U"The man was not at home.", U"Mies ei ollut kotona.", U"ei oli"},
            {U"We were not there.", U"Me emme olleet siellä.", U"olimme"},
            {U"He is not here.", U"Hän ei ole tässä.", U"ei on"},
            {U"The children are not here.", U"Lapset eivät ole tässä.", U"ei ole"},
            {U"The temperatures were not high.", U"Lämpötilat eivät olleet", U"ei oli"},
            // A negated progressive is the verb's negative form; "Don't"
            // opening a sentence is the negative imperative.
            {U"They are not coming.", U"He eivät tule.", U"tulemassa"},
            {U"She was not sleeping.", U"Hän ei nukkunut.", U"nukkumassa"},
            {U"Don't forget the keys!", U"Älä unohda", U"Ei unohda"},
            // The present passive after "ei" takes its negative form.
            {U"Such behaviour will not be tolerated.", U"ei kestetä", U"kestetään"},
        },
        true);
}

// An adverb between "not" and the verb stands after the negation verb, which
// still takes the person; the verb and its object are negated as without
// the adverb ("even" under a negation is "edes").
TEST_F(DoNegationAndQuestionWords, AnAdverbAfterNotKeepsTheNegation) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I don't even know.", U"Minä en edes tiedä.", U"jopa"},
            {U"He doesn't always come.", U"Hän ei aina tule.", U"tullut"},
            {U"We didn't really like it.", U"Me emme todella pitäneet siitä.", U"kuten"},
            {U"She does not usually eat meat.", U"Hän ei yleensä syö lihaa.", U"lihan"},
            {U"The children don't always listen.", U"Lapset eivät aina kuuntele.", U"ei aina"},
        },
        true);
}

// "never" before the verb is the negation verb with the subject's person
// and "koskaan", the verb in its negative form; an adverb of frequency
// between the subject and the verb leaves the verb its person.
TEST_F(DoNegationAndQuestionWords, AdverbsBetweenTheSubjectAndTheVerb) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I never eat meat.", U"Minä en koskaan syö lihaa.", U"syödä"},
            {U"She never came.", U"Hän ei koskaan tullut.", U"Koskaan hän"},
            {U"We never saw him.", U"Me emme koskaan nähneet häntä.", U"näki"},
            {U"The children never sleep.", U"Lapset eivät koskaan nuku.", U"ei koskaan"},
            {U"The man never smiles.", U"Mies ei koskaan hymyile.", U"hymyjä"},
            {U"Prices often rise.", U"Hinnat usein nousevat.", U"nousta"},
            {U"I still love you.", U"Minä vielä rakastan sinua.", U"rakastaa"},
        },
        true);
}

// A plural noun subject gives the past its plural ending also when the
// verb closes the sentence; a singular one does not.
TEST_F(DoNegationAndQuestionWords, APluralSubjectTakesThePluralPast) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"The prices rose.", U"Hinnat nousivat.", U"nousi."},
            {U"The girls sang.", U"Tytöt lauloivat.", U"lauloi."},
            {U"The dog ran.", U"Koira juoksi.", U"juoksivat"},
        },
        true);
}

// A question word with do, does or did: the auxiliary leaves no word, the
// verb takes its tense and the subject's person; "what" and "who" take the
// case the verb governs or that a closing preposition gives, "whose" is
// "kenen", "where" with a verb of going is "minne", "when" is "milloin";
// with "not" the negation verb takes the person. A yes/no question in the
// past stands on the weak grade of the stem.
TEST_F(DoNegationAndQuestionWords, QuestionWordsDropTheAuxiliary) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Why did you leave?", U"Miksi sinä lähdit?", U"tehdä"},
            {U"What did she say?", U"Mitä hän sanoi?", U"tehdä"},
            {U"Where did he go?", U"Minne hän meni?", U"tehdä"},
            {U"When did they arrive?", U"Milloin he saapuivat?", U"Kun"},
            {U"Who did you help?", U"Ketä sinä autoit?", U"Kuka"},
            {U"What don't you like?", U"Mistä sinä et pidä?", U"kuten"},
            {U"Why didn't they come?", U"Miksi he eivät tulleet?", U"tehdä"},
            {U"Where did you come from?", U"Mistä sinä tulit?", U"alkaen"},
            {U"Who did you send the letter to?", U"Kenelle sinä lähetit kirjeen?", U"asti"},
            {U"Did you see him?", U"Näitkö hänet?", U"Näkitkö"},
            {U"Did you leave?", U"Lähditkö?", U"Lähtitkö"},
            // No phrase of the dictionary takes "do you" or "you know"
            // apart from the question: after a question word no suffix.
            {U"How do you know?", U"Miten sinä tiedät?", U"tiedätkö"},
            {U"How did you know?", U"Miten sinä tiesit?", U"hän"},
            {U"Did you know?", U"Tiesitkö?", U"Teki"},
            {U"Will I see you?", U"Näenkö sinu", U"nähdään"},
            {U"Did the man see you?", U"Näkikö mies sinu", U"nähdään"},
            {U"Where does the boy live?", U"Missä poika ", U"does"},
            {U"Can my brother swim?", U"Voiko minun veljeni uida?", U"tölkki"},
            // A noun subject: the auxiliary leaves no word, the subject is
            // in the nominative and the verb agrees with it.
            {U"When did the train arrive?", U"Milloin juna saapui?", U"junan"},
            {U"Why did the boys leave?", U"Miksi pojat lähtivät?", U"tehdä"},
            {U"What do the children eat?", U"Mitä lapset syövät?", U"lapsia"},
            {U"Where did John go?", U"Minne John meni?", U"go"},
            {U"What does this mean?", U"Mitä tämä tarkoittaa?", U"ilkeä"},
            {U"What does your father do?", U"Mitä sinun isäsi tekee?", U"kampaus"},
            {U"What did the man do?", U"Mitä mies teki?", U"Mikä"},
            // "be" with a subject pronoun after a question word takes its
            // person.
            {U"Why are you sad?", U"Miksi sinä olet surullinen?", U"ovat"},
            // "whose" opening a question asks for the owner; in a clause it
            // is the relative pronoun.
            {U"Whose car is this?", U"Kenen auto", U"Jonka"},
            {U"The man whose car was stolen came.", U"jonka auto", U"kenen"},
        },
        true);
}

// A question word before "will" or a modal: the verb keeps its slot, in
// the third person after a subject question word ("will" the present,
// "would" the conditional, "can" and "could" the finite "voi" and "voisi"),
// with the subject's person after a pronoun; "what" as the object, or as
// the subject of a verb of happening, is "mitä".
TEST_F(DoNegationAndQuestionWords, QuestionWordsKeepTheVerbAfterWillAndModals) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"What will happen now?", U"Mitä tapahtuu nyt?", U"Mikä"},
            {U"Who will come?", U"Kuka tulee?", U"tulla"},
            {U"What would happen?", U"Mitä tapahtuisi?", U"olisiko"},
            {U"Who can help?", U"Kuka voi auttaa?", U"voida"},
            {U"What could happen?", U"Mitä voisi tapahtua?", U"voida"},
            {U"What will you do?", U"Mitä sinä teet?", U"Mikä"},
            {U"What can we do?", U"Mitä me voimme tehdä?", U"Mikä"},
        },
        true);
}

// "it" with a verb of the weather leaves no word; "leave" without an object
// is "lähteä", with one or in the passive "jättää".
TEST_F(DoNegationAndQuestionWords, WeatherVerbsHaveNoSubjectAndLeaveHasTwoSenses) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"Was it snowing?", U"Satoiko lunta?", U"se"},
            {U"Does it rain there?", U"Sataako siellä?", U"se"},
            {U"It did not rain.", U"Ei satanut.", U"Se"},
            {U"It rained yesterday.", U"Satoi eilen.", U"Se"},
            {U"She left early.", U"Hän lähti aikaisin.", U"jätti"},
            {U"He left the room.", U"Hän jätti huoneen.", U"lähti"},
            {U"They were left behind.", U"jätettiin", U"lähd"},
        },
        true);
}

// "live" where a place or the people one lives with follow is "asua"; of
// being alive, and before a state ("in hope"), it stays "elää".
TEST_F(DoNegationAndQuestionWords, LiveSomewhereIsAsua) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"I live in Helsinki.", U"asun Helsingissä.", U"elän"},
            {U"They live in a small house.", U"asuvat", U"elävät"},
            {U"She lived with her parents.", U"asui", U"eli"},
            {U"We live here.", U"asumme", U"elämme"},
            {U"We live in hope.", U"elämme", U"asumme"},
            {U"He lived to ninety.", U"eli", U"asui"},
        },
        true);
}

// "a party" is a celebration; "the party" stays "puolue", and a party to
// something is no celebration.
TEST_F(DoNegationAndQuestionWords, APartyIsACelebration) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences(
        {
            {U"We had a party.", U"juhla", U"puolue"},
            {U"She gave a party for him.", U"juhlan", U"puolue"},
            {U"The party won the election.", U"Puolue voitti", U"juhl"},
            {U"He is a party to the agreement.", U"sopimu", U"juhl"},
        },
        true);
}

}  // namespace
}  // namespace quorva
