// Whole Finnish sentences through the headless main window on word forms
// whose letters read two ways: a third infinitive that is also a case form
// of a noun in -ma (tapahtumaan: "to happen" or "to the event"), a past in
// -si that is also a noun with a possessive suffix (uhkasi: "threatened" or
// "your threat"; kirjasi: "your book" or "booked"), and "sattua" with the body part where it hurts in the
// illative with a possessive suffix. Each row names the translation wanted
// and the reading it replaced.
#include <gtest/gtest.h>

#include "common/built_dictionary_test.h"
#include "common/sentence_cases.h"

namespace quorva {
namespace {

class TwoReadingFormTest : public testing_support::BuiltDictionaryTest {};

// The verb before it decides: the future with "tulla", beginning with
// "alkaa", staying with "jäädä", stopping with "lakata", being at it with
// "olla", and "without" with the abessive, in every case of the infinitive.
TEST_F(TwoReadingFormTest, AGovernedThirdInfinitiveIsItsVerb) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Se ei tule tapahtumaan.", U"It will not happen.", U"event"},
        {U"Mitä tulee tapahtumaan?", U"What will happen?", U"event"},
        {U"Hinnat tulevat nousemaan.", U"Prices will rise.", U"coming"},
        {U"Hän tulee kertomaan sen.", U"He will tell it.", U"coming"},
        {U"Tomi alkoi siirtymään.", U"Tomi began to move.", U"displacement"},
        {U"Hän alkoi elämään.", U"began to live.", U"life"},
        {U"Hän jäi odottamaan.", U"He stayed waiting.", U"to wait"},
        {U"Lapset jäivät leikkimään.", U"stayed playing.", U"to play"},
        {U"Hän lakkasi puhumasta.", U"He stopped speaking.", U"from"},
        {U"Hän lakkasi elämästä.", U"He stopped living.", U"life"},
        {U"Se on tapahtumassa.", U"It is happening.", U"event"},
        {U"Hän lähti sanomatta mitään.", U"He left without saying anything.", U"communication"},
        {U"Hän lähti kertomatta.", U"He left without telling.", U"factorial"},
        {U"Hän lähti syömättä.", U"He left without eating.", U"eaten"},
    });
}

// Where the verb before it takes a place as well (going, coming in the
// past) the noun of a frequent form stays, neither "voida" nor a weather
// verb has a third infinitive there, an abessive with a line of its own is
// that word, and "tulla" after a modal is no future.
TEST_F(TwoReadingFormTest, APlaceAfterAVerbOfGoingStaysANoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän meni tapahtumaan.", U"went to the event.", U"happen"},
        {U"Laiva tuli satamaan.", U"came to the port.", U"rain"},
        {U"Laki on voimassa.", U"is effective.", U"can"},
        {U"Edmund ei välttämättä opi.", U"necessarily", U"without"},
        {U"Lisäksi on olemassa motiivi.", U"motive", U"is be"},
        {U"Matkustajat eivät voi tulla silittämään koiraa.", U"cannot", U"will"},
    });
}

// A past in -si right after hän, se or a name is the past, whatever verb
// follows it in the clause.
TEST_F(TwoReadingFormTest, ASiPastAfterItsSubjectIsThePast) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Hän uhkasi tappaa hänet.", U"He threatened to kill him.", U"your"},
        {U"Tomi uhkasi tappaa hänet.", U"Tomi threatened to kill him.", U"your"},
        {U"Se uhkasi kaataa talon.", U"It threatened", U"your"},
    });
}

// A -si form that is a noun with the owner's suffix stays the owned noun,
// whatever verb shares its letters (kirjasi: your book, or booked).
TEST_F(TwoReadingFormTest, ARealPossessiveInSiStaysTheOwnedNoun) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Kirjasi on täällä.", U"Your book is here.", U"booked"},
        {U"Sinun kirjasi on täällä.", U"Your book is here.", U"booked"},
        {U"Missä kirjasi on?", U"your book", U"booked"},
        {U"Hän löysi kirjasi.", U"He found your book.", U"booked"},
    });
}

// "sattua" hurts where the clause says where: an illative with the owner's
// suffix in every person.
TEST_F(TwoReadingFormTest, SattuaHurtsInABodyPartWithItsOwner) {
    if (!Use_Built_Dictionary(true)) GTEST_SKIP() << "dictionary files not built";
    testing_support::Expect_Sentences({
        {U"Minun jalkaani sattuu.", U"My foot hurts.", U"happen"},
        {U"Hänen selkäänsä sattuu.", U"His back is hurting.", U"happen"},
        {U"Käteeni sattuu.", U"My hand is hurting.", U"happen"},
        {U"Vatsaani sattuu kovasti.", U"hurting", U"happen"},
    });
}

}  // namespace
}  // namespace quorva
