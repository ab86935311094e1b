#include "lookup_fixture.h"

namespace quorva {
namespace {

class EnglishFormLookup : public LookupTest {
  protected:
    void SetUp() override {
        LookupTest::SetUp();
        Use_Direction(kEnglishToFinnish);
        IrregularVerbs = U"*feed#fed,fed%*dream#dreamt,dreamed%*go#went,gone%";
    }
};

TEST_F(EnglishFormLookup, BaseFormsOfIngPluralAndPastForms) {
    struct Case {
        Text word, wanted, codes;
        Text appended;  // "" when not found
        long word_class, ing, plural, tense;
        Text base;
    };
    const Case cases[] = {
        {U"walking", U":3", U"", U"kävellä", 3, 1, 0, 0, U"walk"},
        {U"making", U":3", U"", U"tehdä", 3, 1, 0, 0, U"make"},
        {U"stopping", U":3", U"", U"pysähtyä", 3, 1, 0, 0, U"stop"},
        // The bucket of "goi" does not hold "go".
        {U"going", U":3", U"", U"", 0, 0, 0, 0, U""},
        {U"cities", U":1", U"", U"kaupunki", 1, 0, 1, 0, U"city"},
        {U"knives", U":1", U"", U"veitsi", 1, 0, 1, 0, U"knife"},
        // After a verb a plural is read as a noun even when a verb is wanted.
        {U"walks", U":3", U"03", U"kävely", 1, 0, 1, 0, U"walk"},
        {U"walks", U":3", U"01", U"kävellä", 3, 0, 1, 0, U"walk"},
        {U"stopped", U":3", U"", U"pysähtyä", 3, 0, 0, 1, U"stop"},
        {U"need", U":3", U"", U"tarvita", 3, 0, 0, 0, U"need"},
        // A function-word group before the wanted one is taken.
        {U"overs", U":3", U"", U"yli", 9, 0, 1, 0, U"over"},
        // Inflected verb forms of the index: 6 a participle, 7 a simple past.
        {U"written", U":3", U"", U"kirjoitettu", 3, 0, 0, 2, U"written"},
        {U"walked", U":3", U"", U"käveli", 3, 0, 0, 1, U"walked"},
        // No group of the wanted class.
        {U"talked", U":3", U"", U"", 0, 0, 0, 1, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        New_Sentence({c.word, U" ", U"x"});
        ClassCodes = c.codes;
        PluralFormFound = 0;
        Find_English_Base_Form(c.wanted);
        EXPECT_EQ(IngForm, c.ing);
        EXPECT_EQ(Plural, c.plural);
        EXPECT_EQ(PluralFormFound, c.plural);
        EXPECT_EQ(Tense, c.tense);
        if (c.appended.empty()) {
            EXPECT_EQ(LookupFound, 0);
            EXPECT_EQ(TargetIndex, 0);
            continue;
        }
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(TargetWords[1], c.appended);
        EXPECT_EQ(WordClass, c.word_class);
        EXPECT_EQ(LookupWord, c.base);
        EXPECT_EQ(Headword, c.base);
    }
}

TEST_F(EnglishFormLookup, PluralRuleTurnsTheWantedClassIntoANoun) {
    New_Sentence({U"walks"});
    ClassCodes = U"03";
    Text wanted = U":3";
    Find_English_Base_Form(wanted, 0, U"");
    EXPECT_EQ(wanted, U":1");
}

TEST_F(EnglishFormLookup, EdWordsAreLookedUpAsVerbForms) {
    struct Case {
        const char* what;
        Text word, codes, two_back;
        Text appended;  // "" when not found
        long tense;
        Text base;
    };
    const Case cases[] = {
        {"regular past through the word less d", U"baked", U"", U"", U"leipoa", 1, U"bake"},
        {"irregular simple past", U"fed", U"", U"", U"ruokkia", 1, U"feed"},
        {"irregular participle", U"dreamed", U"", U"", U"unelmoida", 2, U"dream"},
        {"no probe finds it", U"zapped", U"", U"", U"", 0, U""},
        {"after an adjective", U"baked", U"05", U"", U"", 0, U""},
        {"after \"of\"", U"baked", U"0191", U"", U"", 0, U""},
        {"after a possessive", U"baked", U"", U"John's", U"", 0, U""},
    };
    for (const Case& c : cases) {
        New_Sentence({c.two_back, U" ", c.word, U"."});
        SourceIndex = 3;
        LookupWord = c.word;
        ClassCodes = c.codes;
        TargetIndex = 2;
        PreferVerb = 1;
        Tense = 1;
        Look_Up_English_Word();
        if (c.appended.empty()) {
            EXPECT_EQ(LookupFound, 0) << c.what;
            EXPECT_EQ(TargetIndex, 2) << c.what;
            continue;
        }
        EXPECT_GT(LookupFound, 0) << c.what;
        EXPECT_EQ(TargetIndex, 3) << c.what;
        EXPECT_EQ(TargetWords[3], c.appended) << c.what;
        EXPECT_EQ(WordClass, 3) << c.what;
        EXPECT_EQ(Tense, c.tense) << c.what;
        EXPECT_EQ(LookupWord, c.base) << c.what;
    }
}

TEST_F(EnglishFormLookup, UserTranslationOfTheBaseIsKept) {
    // An index hit leaves its groups behind...
    New_Sentence({U"walk"});
    Look_Up_Word(0, U"");
    ASSERT_EQ(TargetWords[1], U"kävellä");
    // ...and the user's own translation of "feed" must not be replaced by them.
    New_Sentence({U"fed"});
    TextBuffers[2] = U"\r\nfeed{3}syöttää\r\n";
    Look_Up_English_Word();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(TargetWords[1], U"syöttää");
    EXPECT_EQ(Headword, U"feed");
}

TEST_F(EnglishFormLookup, AVerbFoundAfterANounFillsOneSlot) {
    // "used": an adjective reading first, a verb reading second; the entry
    // read is the verb's.
    New_Sentence({U"used", U"."});
    ClassCodes = U"01";
    TargetIndex = 1;
    Look_Up_English_Word();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(WordClass, 3);
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(TargetWords[2], U"käyttää");
    EXPECT_EQ(TargetWords[3], U"");
    EXPECT_EQ(Headword, U"used");
}

}  // namespace
}  // namespace quorva
