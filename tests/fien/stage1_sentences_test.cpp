// Whole Finnish sentences through the headless main window, on what stage 1
// decides for the first words: the article of a common noun that opens the
// sentence, none for a name, and the agreement of a verb after a plural
// noun without a second "are", and "se" after a question verb kept as the
// subject "it" where it opens a noun group elsewhere; a genitive before a
// word in a place case stands inside that word's preposition phrase.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class Stage1SentenceTest : public testing_support::BuiltDictionaryTest {};

TEST_F(Stage1SentenceTest, FirstWordsAndPluralAgreement) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Koira haukkuu.", U"The dog ", U"Dog "},
        {U"Kissa nukkuu sohvalla.", U"The cat ", U"Cat "},
        // A name, and a word the dictionary writes with a capital, take no article.
        {U"Pekka on kotona.", U"Pekka is", U"The "},
        {U"Suomi on kaunis maa.", U"Finland is a beautiful", U"The "},
        // "ovat" after a plural noun is "are" once; a verb in its own form
        // there still becomes "are" and its -ing form.
        {U"Luvut ovat hyvin hyviä.", U"umbers are really", U"are are"},
        {U"Edut ovat selviä.", U"dvantages are clear", U"are are"},
        {U"Luvut kasvavat.", U"are growing", U"are are"},
        // "se" straight after the question verb, before the last word, is the
        // subject; before a noun that more words follow it is the article.
        {U"Oliko se hyvä?", U"Was it good?", U"the"},
        {U"Onko se totta?", U"Is it true?", U"the"},
        {U"Onko se talo iso?", U"Is the house big?", U"it "},
        {U"Se talo on iso.", U"The house is big.", U"It "},
    });
}

// The preposition of the case goes before the whole noun phrase, the
// genitive after the noun with "of", before it with "'s" for a name or an
// adjective, or as the adjective the dictionary gives. A genitive after a
// verb that takes an object stays that object, an adessive before "on" its
// owner, and a genitive before a plain noun group keeps that group.
TEST_F(Stage1SentenceTest, GenitiveBeforeAPlaceCase) {
    if (!Use_Built_Dictionary()) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän istui auton takapenkillä.", U"sat on the back seat of the car", U"the car on"},
        {U"Hän istui autojen takapenkeillä.", U"on the back seats of the", U"the car on"},
        {U"Hän asui Matin talossa.", U"lived in Matti's house", U"Matti in"},
        {U"Hän asuu Matin talossa.", U"in Matti's house", U"the Matti"},
        {U"Hän asui Ruotsin suurissa kaupungeissa.", U"lived in Sweden's big cities", U"Sweden in"},
        {U"Hän asuu Ruotsin suurissa kaupungeissa.", U"in Sweden's big cities", U"the Sweden"},
        {U"Hän istui auton vanhalla takapenkillä.", U"on the car's old back seat", U"the car on"},
        {U"Hän asuu Suomen pääkaupungissa.", U"in the Finnish capital", U"Finnish in"},
        {U"Se tuli Suomen markkinoille.", U"came to the Finnish markets", U"Finnish to"},
        {U"Hän jätti auton kadulle.", U"left the car", U"of the car"},
        {U"Hän jätti auton kadulla.", U"left the car on ", U"on the car"},
        // A thing put down lies on the place; a person is given it.
        {U"Hän jätti kirjan pöydälle.", U"left the book on the table", U"to the table"},
        {U"Hän heitti pallon katolle.", U" on the roof", U"to the roof"},
        {U"Hän jätti kirjan opettajalle.", U"to the teacher", U"on the teacher"},
        {U"Hän näki miehen pöydällä.", U"saw the man on ", U"on the man"},
        {U"Hän vei laukun junaan.", U"the bag to the train", U"to the bag"},
        {U"Viittasin uimarin suoritukseen.", U"swimmer", U"the swimmer to"},
        {U"Hän asuu kaupungin keskustassa.", U"in the city center", U"of the city"},
        {U"Kirja on pöydän päällä.", U"is on the table", U"of the table"},
        {U"Suomen Lähikaupalla on oma ohjelma.", U" has ", U"In the Finnish"},
    });
}

}  // namespace
}  // namespace quorva
