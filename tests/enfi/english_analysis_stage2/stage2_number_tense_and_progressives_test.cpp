// The first rule families of the second English-source stage: number and
// tense from the previous word's code and the auxiliary before the word,
// possessive forms, progressives after a form of "be", nouns after articles,
// and the first word of a question.
#include "stage2_fixture.h"

namespace quorva::en_stage2_test {
namespace {

TEST_F(Stage2Test, NumberAndTenseFromThePreviousWord) {
    Run_Table({
        // After a postposition: a plural noun found without its "s".
        {U"behind| |cars", 3, U"61", U"[auto] c1 found flag=2 plural"},
        // A past form after "was" is the verb without its "d".
        {U"it| |was| |used", 5, U"2995", U"[käyttää] c3 found flag=2"},
        // After an adjective a noun ends the stage and leaves the flag alone.
        {U"big| |dog", 3, U"05", U"[koira] c1 found flag=9"},
        // "-ing" after a capitalised noun: a verb of a plural subject.
        {U"Dogs| |barking", 3, U"01", U"[haukkua] c3 found flag=9 plural"},
        // A verb in "-s" after a noun, well into the sentence.
        {U"the| |big| |man| |walks", 7, U"080501", U"[kävellä] c3 found flag=2 plural"},
        // A past form through its base verb: a participle after a
        // preposition code, a simple past after a noun.
        {U"man| |walked", 3, U"01", U"[kävellä] c3 found flag=2 tense1"},
        {U"after| |walked", 3, U"90", U"[kävellä] c3 found flag=2 tense3"},
        {U"before| |walked", 3, U"91", U"[kävellä] c3 found flag=2 tense3"},
        // After a subject pronoun (case-sensitive list): the base verb.
        {U"they| |walked", 3, U"29", U"[kävellä] c3 found flag=2 tense1"},
        // A plural noun after "ollut".
        {U"been| |cars", 3, U"", U"[auto] c1 found flag=2 plural", U"ollut"},
    });
}

TEST_F(Stage2Test, PossessiveFormsAndFixedWords) {
    Run_Table({
        {U"children's| |toys", 1, U"", U"[lapsen] c8 found flag=2"},
        {U"childrens'| |toys", 1, U"", U"[lasten] c8 found flag=2"},
        {U"dog's| |bone", 1, U"", U"[koira] c1 found flag=2"},
        {U"part| |from| |it", 1, U"", U"[osa] c1 found flag=2"},
    });
}

TEST_F(Stage2Test, WillAfterAQuestionWordGivesWayToTheNextWord) {
    Run_Table({
        {U"what| |will| |run", 3, U"08", U"[juosta] c3 found flag=1 s5"},
        // "will" after another word stays the current word.
        {U"it| |will| |run", 3, U"29", U"[] c0 w=will flag=0"},
    });
}

TEST_F(Stage2Test, ProgressivesArticlesAndConjunctions) {
    Run_Table({
        // "is walking": the verb carries the number, "was walking" the
        // tense; the auxiliary's slot is emptied and its code becomes "88".
        {U"is| |walking", 3, U"95", U"[kävellä] c3 found flag=1 plural T1= codes=88"},
        {U"was| |walking", 3, U"95", U"[kävellä] c3 found flag=1 tense1 T1= codes=88"},
        // After an auxiliary, an adjective.
        {U"is| |happy", 3, U"95", U"[onnellinen] c5 found flag=2"},
        // "to" before the word and an article after it: a verb.
        {U"to| |make| |a| |cake", 3, U"90", U"[tehdä] c3 found flag=1"},
        // After an article in any letter case, a noun.
        {U"The| |dog", 3, U"08", U"[koira] c1 found flag=2"},
        // After a lower-case article a word not found ends the stage unfound.
        {U"a| |zorp| |here", 3, U"08", U"[] c0 w=zorp flag=9"},
        // "when" and an -ing verb: the conjunction's code becomes "ww".
        {U"when| |running", 3, U"08", U"[juosta] c3 found flag=2 codes=ww"},
        // "olevan" and an -ing verb: "van" waits, the slot of "olevan" empties.
        {U"x| |being| |running", 5, U"0101", U"[juosta] c3 found flag=1 pending=van T3= codes=0188",
         U"x| |olevan"},
    });
}

TEST_F(Stage2Test, FirstWordOfAQuestion) {
    Run_Table({
        {U"Does| |it| |run|?", 1, U"", U"[Does] c8 found flag=2"},
        // Without the question mark the word is a name.
        {U"Does| |it| |run", 1, U"", U"[Does] c1 found flag=0"},
    });
}

}  // namespace
}  // namespace quorva::en_stage2_test
