// The third person present on the strong stem, as the conjugation and the
// person ending of the shared rules build it.
#include "enfi/shared/third_person_present.h"

#include "conjugation_fixture.h"
#include "enfi/shared/enfi_shared_rules.h"

namespace quorva::conjugation_test {
namespace {

// The singular is checked apart from the stem because no single step leads from one to the other:
// luke and otta double their last vowel (lukee, ottaa), syö and saa stay as they are, and olla has
// on beside ole.
TEST_F(ConjugationTest, TheThirdPersonPresentStandsOnTheStrongStem) {
    struct Row {
        const char32_t* verb;
        const char32_t* singular;
        // What the plural ending is added to: luke gives lukevat, while the first person luen has
        // no k.
        const char32_t* stem;
    } const rows[] = {
        {U"lukea", U"lukee", U"luke"}, {U"ottaa", U"ottaa", U"otta"},    {U"tulla", U"tulee", U"tule"},
        {U"mennä", U"menee", U"mene"}, {U"syödä", U"syö", U"syö"},       {U"saada", U"saa", U"saa"},
        {U"tehdä", U"tekee", U"teke"}, {U"haluta", U"haluaa", U"halua"}, {U"olla", U"on", U"ole"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(U8(r.verb));
        const Text verb = r.verb;
        // Mode 2 makes the verb table, which is shared state, so each row makes its own before the
        // checks.
        Get_Finnish_Endings(2, verb);
        Text singular, stem;
        EXPECT_TRUE(Third_Person_Singular(verb, singular));
        EXPECT_TRUE(Third_Person_Stem(verb, stem));
        EXPECT_EQ(U8(singular), U8(r.singular));
        EXPECT_EQ(U8(stem), U8(r.stem));
    }
}

TEST_F(ConjugationTest, ThePersonEndingOfASubjectPronounUsesTheStrongStemInTheThirdPerson) {
    struct Row {
        const char32_t* subject;
        const char32_t* verb;
        // 0 is the present and 1 the past: she with lukea gives lukee or luki.
        long tense;
        const char32_t* slots;
    } const rows[] = {
        {U"she", U"lukea", 0, U"hän| |lukee"},
        {U"they", U"lukea", 0, U"he| |lukevat"},
        {U"he", U"ottaa", 0, U"hän| |ottaa"},
        {U"it", U"tehdä", 0, U"se| |tekee"},
        // The other persons and the past keep the table's stems.
        {U"i", U"lukea", 0, U"minä| |luen"},
        {U"she", U"lukea", 1, U"hän| |luki"},
        {U"they", U"pitää kiinni", 0, U"he| |pitävät kiinni"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(U8(r.subject) + " " + U8(r.verb));
        // Rows share the global slots, WordClass and Tense, so the fixture is set up afresh for
        // each.
        SetUp();
        const Text source = Text(r.subject) + U"| |x";
        // The pronoun goes in still English, "she| |lukea", and is expected back as hän.
        const Text target = Text(r.subject) + U"| |" + r.verb;
        testing_support::Lay_Slots(source, 3, target, U"29");
        WordClass = 3;
        Tense = r.tense;
        Add_Person_Ending();
        EXPECT_EQ(U8(Target_Slots()), U8(r.slots));
    }
}

}  // namespace
}  // namespace quorva::conjugation_test
