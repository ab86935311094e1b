// The tier-1 pronoun and be-form rewrites, "last" before a time word, the
// of-chains after a postposition and the genitive and partitive plural of a
// noun.
#include "shared_rules_fixture.h"

namespace quorva::shared_rules_test {
namespace {

struct PerfectPhraseCase {
    const char32_t* sourceWord;
    const char32_t* phrase;
    const char* result;
    long tense;
};

TEST_F(SharedRulesTest, PossessionOrPerfectPhraseBeforeAVerbBecomesTheAuxiliary) {
    const PerfectPhraseCase cases[] = {
        {U"done", U"minulla on", "olen", 2},
        {U"done", U"Minulla on", "olen", 2},
        {U"done", U"heillä on", "he ovat", 2},
        {U"done", U"heillä ei ole", "he eivät ole", 2},
        {U"done", U"sillä on", "se on", 2},
        {U"done", U"silla on", "se on", 2},
        {U"done", U"sillä ei ole", "se ei ole", 2},
        {U"running", U"olen ollut", "olen", 2},
        {U"running", U"olemme olleet", "olemme", 2},
        {U"running", U"hän on ollut", "hän on", 2},
        // Each list only for its own kind of verb.
        {U"running", U"minulla on", "minulla on", 0},
        {U"done", U"olen ollut", "olen ollut", 0},
        {U"done", U"talolla on", "talolla on", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.sourceWord) + " / " + U8(c.phrase));
        SetUp();
        Lay(c.sourceWord, 1, Text(c.phrase) + U"| |tehdä", U"01");
        Make_Perfect_Negative();
        EXPECT_EQ(U8(T(-2)), c.result);
        EXPECT_EQ(Tense, c.tense);
        EXPECT_EQ(U8(T(0)), "tehdä");
    }
}

TEST_F(SharedRulesTest, PossessiveDeterminersBecomeGenitivePronouns) {
    const std::pair<const char32_t*, const char*> cases[] = {
        {U"my", "minun"},  {U"your", "sinun"}, {U"our", "meidän"}, {U"their", "heidän"}, {U"his", "hänen"},
        {U"her", "hänen"}, {U"its", "sen"},    {U"My", "My"},      {U"Her", "Her"},      {U"the", "the"},
    };
    for (const auto& [word, pronoun] : cases) {
        Lay(U"x", 1, word, U"");
        Translate_Possessive_Pronoun();
        EXPECT_EQ(U8(T(0)), pronoun);
    }
    EXPECT_EQ(U8(ClassCodes), "");
}

struct BeFormCase {
    const char32_t* be;
    long wordClass;
    const char* slot;
    const char* codes;
    long handled;
};

TEST_F(SharedRulesTest, BeFormBeforeAnIngVerbBecomesTheSubject) {
    const BeFormCase cases[] = {
        {U"olen", 3, "I", "29", 0},
        {U"Olet", 3, "you", "29", 0},
        {U"olemme", 3, "we", "29", 0},
        {U"He ovat", 3, "they", "29", 0},
        {U"hän on", 3, "he", "29", 0},
        {U"se on", 3, "it", "29", 0},
        // A phrase with no key is only lower-cased.
        {U"Sinä olet", 3, "sinä olet", "95", 0},
        {U"Talo", 3, "talo", "95", 0},
        // Not a verb: nothing at all, the flag as it was.
        {U"Olen", 5, "Olen", "95", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.be));
        SetUp();
        Lay(U"x", 1, Text(c.be) + U"| |juosta", U"95");
        WordClass = c.wordClass;
        long handled = 7;
        Be_Form_To_Pronoun(handled);
        EXPECT_EQ(U8(T(-2)), c.slot);
        EXPECT_EQ(U8(ClassCodes), c.codes);
        EXPECT_EQ(handled, c.handled);
    }
}

TEST_F(SharedRulesTest, BePhraseBeforeAnIngVerbGoesToTheConjugation) {
    Lay(U"x", 1, U"olen| |juosta", U"95");
    PrevHeadword = U"i am";
    RuleFired = 7;
    Be_Phrase_To_Pronoun(RuleFired);
    // The conjugation merged the pronoun "i" and the verb into the pronoun's
    // slot; this table does not know juosta, which keeps its word.
    EXPECT_EQ(U8(Target_Slots()), " juosta");
    EXPECT_EQ(U8(ClassCodes), "03");
    EXPECT_EQ(RuleFired, 1);
    EXPECT_EQ(U8(SavedVerbEntry), "juosta");

    // The phrase is compared exactly; the flag is cleared all the same.
    SetUp();
    Lay(U"x", 1, U"olen| |juosta", U"95");
    PrevHeadword = U"I am";
    RuleFired = 7;
    Be_Phrase_To_Pronoun(RuleFired);
    EXPECT_EQ(RuleFired, 0);
    EXPECT_EQ(U8(Target_Slots()), "olen| |juosta");
    EXPECT_EQ(U8(ClassCodes), "95");
}

TEST_F(SharedRulesTest, LastBeforeATimeWordBecomesViime) {
    Lay(U"x", 1, U"meneisyydessä|  |viikko", U"01");
    WordClass = 1;
    Translate_Last();
    EXPECT_EQ(TargetIndex, 5);
    // The old separator is left as it was.
    EXPECT_EQ(U8(Target_Slots()), "in|  |viime| |viikko");
    EXPECT_EQ(U8(ClassCodes), "9005");
    EXPECT_EQ(WordClass, 5);
}

struct OfChainCase {
    const char32_t* source;
    long sourceIndex;
    const char32_t* target;
    const char32_t* codes;
    const char32_t* tags;
    long wordClass;
    // Expected
    const char32_t* slots;
    const char32_t* newCodes;
    long handled;
};

TEST_F(SharedRulesTest, OfChainsAfterAPostposition) {
    const OfChainCase cases[] = {
        // in front of the car of the house: the owner waits in the genitive,
        {U"car| |of| |house| |and", 5, U"edessä| |auto| |of| |talo", U"610191", U"", 1,
         U"edessä| |auto| |of| |talon", U"61019101", 1},
        // and at the end of the phrase owner, owned and postposition join.
        {U"car| |of| |house|.", 5, U"edessä| |auto| |of| |talo", U"610191", U"", 1, U"talon auton edessä,",
         U"88", 1},
        // A plural owned noun; the owner was declined before.
        {U"cars| |of| |house|.", 5, U"edessä| |auto| |of| |talo", U"610191", U"  pl", 0,
         U"talon autojen edessä,", U"88", 1},
        // Two nouns for the owner.
        {U"car| |of| |house| |gate|.", 7, U"edessä| |auto| |of| |talon| |portti", U"61019101", U"", 1,
         U"talon portin auton edessä,", U"88", 1},
        // A word of another class closes the phrase.
        {U"car| |of| |house| |is", 7, U"edessä| |auto| |of| |talon| |on", U"61019101", U"", 3,
         U"| |talon| || |auto edessä| |on", U"88888888", 1},
        // The owner of two nouns while the phrase goes on: nothing.
        {U"car| |of| |house| |gate| |is", 7, U"edessä| |auto| |of| |talon| |portti", U"61019101", U"", 1,
         U"edessä| |auto| |of| |talon| |portti", U"61019101", 7},
        // Not after "of".
        {U"car| |house", 3, U"edessä| |talo", U"61", U"", 1, U"edessä| |talo", U"61", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.target) + " " + U8(c.codes));
        SetUp();
        Lay(c.source, c.sourceIndex, c.target, c.codes, c.tags);
        WordClass = c.wordClass;
        long handled = 7;
        Join_Of_Chain(handled);
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), U8(c.newCodes));
        EXPECT_EQ(handled, c.handled);
    }
}

struct GenitivePluralCase {
    const char32_t* sourceWord;
    long genitiveFlag;
    long plural;
    const char* word;
    const char* tag;
};

TEST_F(SharedRulesTest, GenitiveOrPartitivePluralOfTheCurrentNoun) {
    const GenitivePluralCase cases[] = {
        {U"house's", 1, 0, "talon", "g1"},
        // The genitive flag wins over the plural: the genitive plural.
        {U"houses'", 1, 1, "talojen", "g1"},
        {U"houses", 0, 1, "taloja", "pl"},
        {U"House", 0, 0, "Talo", ""},
        {U"Houses", 0, 1, "Taloja", "pl"},
        // A source word in digits counts as capitalised.
        {U"3", 0, 0, "Talo", ""},
        {U"house", 0, 0, "talo", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.sourceWord));
        SetUp();
        Lay(c.sourceWord, 1, U"x| |talo", U"01");
        GenitiveFlags[3] = c.genitiveFlag;
        Plural = c.plural;
        Set_Genitive_Plural(TargetIndex);
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(U8(T(0)), c.word);
        EXPECT_EQ(U8(RTrim(TagAt(3))), c.tag);
        EXPECT_EQ(U8(ClassCodes), "01");
    }
}

}  // namespace
}  // namespace quorva::shared_rules_test
