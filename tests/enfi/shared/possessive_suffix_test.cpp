// Possessive suffixes and postpositions on sentence states: "my house",
// "behind my house", "behind the house", "behind the school building".
#include "shared_rules_fixture.h"

namespace quorva::shared_rules_test {
namespace {

struct PossessiveCase {
    const char32_t* source;
    long sourceIndex;
    const char32_t* target;
    const char32_t* codes;
    const char32_t* tags;
    long wordClass;
    long plural;
    // Expected: slots 1..TargetIndex, codes, tags, flag.
    const char32_t* slots;
    const char32_t* newCodes;
    const char32_t* newTags;
    long handled;
};

TEST_F(SharedRulesTest, PossessiveSuffixAndPostpositionPaths) {
    const PossessiveCase cases[] = {
        // behind my house: suffix, then the postposition behind the phrase.
        {U"behind| |my| |house|.", 5, U"takana| |minun| |talo", U"6198", U"", 1, 0, U"minun taloni takana",
         U"88", U"", 1},
        {U"behind| |your| |house|.", 5, U"takana| |sinun| |talo", U"6198", U"", 1, 0, U"sinun talosi takana",
         U"88", U"", 1},
        // my house, my houses (the nominative plural on the singular stem),
        // their village (front-vowel suffix), our house.
        {U"my| |house| ", 3, U"minun| |talo", U"98", U"", 1, 0, U"minun| |taloni", U"88", U"", 1},
        {U"my| |houses| ", 3, U"minun| |talo", U"98", U"", 1, 1, U"minun| |taloni", U"88", U"", 1},
        {U"their| |village| ", 3, U"heidän| |kylä", U"98", U"", 1, 0, U"heidän| |kylänsä", U"88", U"", 1},
        {U"his| |house| ", 3, U"his| |talo", U"98", U"", 1, 0, U"his| |talonsa", U"88", U"", 1},
        {U"our| |house| ", 3, U"meidän| |talo", U"98", U"", 1, 0, U"meidän| |talomme", U"88", U"", 1},
        // A possessive word in no list: no suffix, but the slots are recoded.
        {U"My| |house| ", 3, U"My| |talo", U"98", U"", 1, 0, U"My| |talo", U"88", U"", 1},
        // behind my old house: the postposition moves behind the noun.
        {U"behind| |my| |old| |house|.", 7, U"takana| |minun| |vanha| |talo", U"619805", U"", 1, 0,
         U"| |minun| |vanha| |taloni takana", U"888888", U"", 1},
        // An adjective after "behind my" takes the suffix itself.
        {U"behind| |my| |old| ", 5, U"takana| |minun| |vanha", U"6198", U"", 5, 0,
         U"takana| |minun| |vanhani", U"6188", U"", 1},
        // behind the house: genitive and postposition at the end of the phrase,
        {U"behind| |the| |house|.", 5, U"takana| |talo", U"61", U"", 1, 0, U"talon| |takana", U"8888", U"",
         1},
        // the noun waits in the genitive while the phrase goes on,
        {U"behind| |the| |school| |building|.", 5, U"takana| |koulu", U"61", U"", 1, 0, U"takana| |koulun",
         U"6101", U"  g1", 1},
        // and the next noun closes it (flag 2),
        {U"behind| |the| |school| |building|.", 7, U"takana| |koulun| |rakennus", U"6101", U"  g1", 1, 0,
         U"koulun rakennuksen| |takana", U"8888", U"  g1", 2},
        // or joins it while it goes on (flag 2),
        {U"behind| |the| |school| |building| |is", 7, U"takana| |koulun| |rakennus", U"6101", U"  g1", 1, 0,
         U"takana| |koulun rakennuksen", U"6101", U"  g1", 2},
        // or, before an article, noun phrase and postposition share one slot.
        {U"behind| |the| |school| |building| |the", 7, U"takana| |koulun| |rakennus", U"6101", U"  g1", 1, 0,
         U"koulun rakennuksen takana", U"88", U"", 1},
        // A word of another class: the postposition goes behind the phrase
        // and the tier goes on with the word (flag 0).
        {U"behind| |the| |school| |is| |big", 7, U"takana| |koulun| |on", U"6101", U"  g1", 3, 0,
         U"koulun| |takana| |on", U"8888", U"  g1", 0},
        // An adjective after a genitive joins it in the genitive,
        {U"behind| |the| |house| |old| |x", 7, U"takana| |talon| |vanha", U"6101", U"  g1", 5, 0,
         U"takana| |talon vanhan", U"6101", U"  g1", 1},
        // and after a number word with the separator between them.
        {U"behind| |two| |old| |x", 5, U"takana| |kaksi| |vanha", U"6105", U"", 5, 0,
         U"takana| |kaksi vanhan", U"6105", U"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.source) + " @" + std::to_string(c.sourceIndex) + " codes " + U8(c.codes));
        SetUp();
        Lay(c.source, c.sourceIndex, c.target, c.codes, c.tags);
        WordClass = c.wordClass;
        Plural = c.plural;
        long handled = 9;
        Add_Possessive_Suffix(handled);
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), U8(c.newCodes));
        EXPECT_EQ(U8(Tags_Used()), U8(c.newTags));
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(WordClass, c.wordClass);
        EXPECT_EQ(Plural, c.plural);
    }
}

TEST_F(SharedRulesTest, PossessiveSuffixPreparesTheWordEvenWhenNoRuleFires) {
    // A capitalised source word capitalises the translation; the ending table
    // is filled for the word, whose text stays as it was.
    Lay(U"in| |Helsinki|.", 3, U"in| |kylä", U"90");
    long handled = 9;
    Add_Possessive_Suffix(handled);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(U8(Target_Slots()), "in| |Kylä");
    EXPECT_EQ(U8(ClassCodes), "90");
    EXPECT_EQ(U8(FinnishEndings[1]), "kylän");

    // A source word that begins with a digit counts as capitalised.
    Lay(U"in| |1995|.", 3, U"in| |1995", U"90");
    Add_Possessive_Suffix(handled);
    EXPECT_EQ(U8(Target_Slots()), "in| |1995");
    EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace quorva::shared_rules_test
