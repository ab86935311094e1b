// The first block of tier-1 rules: postpositions, word senses, the code
// positions, tense after modals and "to be", and the verbs of questions. Each
// case lays the state that the head leaves (the current word one slot past
// the code trail) and runs the block.
#include "tier1_fixture.h"

namespace quorva::tier1_test {

namespace {

struct PostpositionBlockCase {
    const char* what;
    const char32_t* source;
    long source_index;
    const char32_t* target;
    const char32_t* codes;
    long word_class;
    const char32_t* headword;
    bool returns;
    const char32_t* target_after;  // slots 1 to TargetIndex after the block
    const char32_t* codes_after;
    long class_after;
};

const PostpositionBlockCase kPostpositionBlockCases[] = {
    {"with is the postposition kanssa", U"walk| |with", 3, U"kävellä| |with", U"03", 90, U"", false,
     U"kävellä| |kanssa", U"03", 61},
    {"at the end of is päässä", U"x| |at", 3, U"x| |lopussa", U"01", 9, U"at end of", false, U"x| |päässä",
     U"01", 61},
    {"a listed postposition phrase as a whole", U"x| |by", 3, U"x| |loppuun mennessä", U"01", 9, U"", false,
     U"x| |loppuun mennessä", U"01", 61},
    {"part of a listed postposition phrase is none", U"x| |by", 3, U"x| |mennessä", U"01", 9, U"", false,
     U"x| |mennessä", U"01", 9},
    {"a phrase said with a postposition", U"x| |in", 3, U"x| |suhteessa", U"01", 9, U"in relation to", false,
     U"x| |suhteessa", U"01", 61},
    {"an emptied separator is taken from the source", U"a|, |b", 3, U"x||y", U"01", 9, U"", false, U"x|, |y",
     U"01", 9},
    {"a noun between a postposition and of: genitive, of used up", U"behind| |house| |of| |John", 3,
     U"takana| |talo", U"61", 1, U"", true, U"takana| |talon", U"6101", 1},
    {"an adjective after postposition and noun: the noun goes first", U"a| |b| |big", 5,
     U"takana| |talo| |iso", U"6101", 5, U"", true, U"talo| |takana| |iso", U"888805", 5},
    {"a verb after postposition and noun: the noun goes first, rules go on", U"a| |b| |go", 5,
     U"takana| |talo| |mennä", U"6101", 3, U"", false, U"talo| |takana| |mennä", U"8888", 3},
    {"people inside a longer word", U"old| |people", 3, U"x| |nuoret ihmisiä", U"05", 1, U"", false,
     U"x| |nuoret ihminen", U"05", 1},
    {"of after a verb phrase is from", U"came| |of", 3, U"tulla| |of", U"03", 90, U"", false, U"tulla| |from",
     U"03", 90},
    {"an adjective after preposition and adjective: both nouns", U"in| |red| |green| |.", 5,
     U"in| |punainen| |vihreä", U"9005", 5, U"", false, U"in| |punainen| |vihreä", U"9001", 1},
    {"of after preposition and noun: the preposition goes", U"in| |house| |of", 5, U"in| |talo| |of", U"9001",
     91, U"", true, U"| |talo| |of", U"880191", 91},
    {"little before a number is noin", U"little| |5", 1, U"vähän", U"", 5, U"", false, U"noin", U"", 5},
    {"a capital of the English noun carries over", U"in| |London", 3, U"x| |lontoo", U"90", 2, U"", false,
     U"x| |Lontoo", U"90", 2},
    {"no capital at the first word", U"London", 1, U"lontoo", U"", 2, U"", false, U"lontoo", U"", 2},
    {"last before a weekday is viime", U"last| |Monday", 1, U"kestää", U"", 3, U"", false, U"viime", U"", 5},
    {"back before a preposition is takaisin", U"back| |to", 1, U"selkä", U"", 1, U"", false, U"takaisin", U"",
     1},
    {"back after a possessive stays", U"my| |back| |to", 3, U"minun| |selkä", U"98", 1, U"", false,
     U"minun| |selkä", U"98", 1},
    {"over before a word that is no number is from", U"over| |big", 3, U"yli| |iso", U"05", 5, U"", false,
     U"from| |iso", U"90", 5},
    {"over before a number stays", U"over| |5", 3, U"yli| |5", U"05", 5, U"", false, U"yli| |5", U"05", 5},
    {"a noun between two postpositions: the first is neutral", U"a| |b| |c", 5, U"takana| |talo| |vieressä",
     U"0161", 61, U"", false, U"takana| |talo| |vieressä", U"8861", 61},
    {"did opening a question is teki", U"Did| |you| |see| |?", 1, U"tehdä", U"", 3, U"", true, U"teki", U"03",
     3},
    {"did in a statement is left alone", U"Did| |you| |see| |.", 1, U"tehdä", U"", 3, U"", false, U"tehdä",
     U"", 3},
    {"a verb after do: the do goes", U"do| |see", 3, U"tehdä| |nähdä", U"03", 3, U"", false, U"| |nähdä",
     U"03", 3},
    // The conjugation then completes the verb; this table does not know
    // kävellä, which keeps its word.
    {"was and an -ing verb: the verb in the auxiliary's slot", U"he| |was| |walking", 5,
     U"hän| |was| |kävellä", U"2995", 3, U"", true, U"hän| |kävellä", U"2903", 3},
    {"commit is sitoutua", U"commit", 1, U"tehdä", U"", 3, U"commit", false, U"sitoutua", U"", 3},
    {"a verb after a preposition and a noun: the preposition goes", U"in| |house| |go", 5,
     U"in| |talo| |mennä", U"9001", 3, U"", false, U"| |talo| |mennä", U"8888", 3},
    {"and after a preposition and a noun keeps the preposition", U"in| |house| |and", 5, U"in| |talo| |ja",
     U"9001", 9, U"", false, U"in| |talo| |ja", U"9001", 9},
};

TEST_F(Tier1Test, PostpositionAndQuestionVerbRules) {
    for (const auto& c : kPostpositionBlockCases) {
        SCOPED_TRACE(c.what);
        Lay(c.source, c.source_index, c.target, c.codes);
        WordClass = c.word_class;
        Headword = c.headword;
        const bool returned = Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
        EXPECT_EQ(returned, c.returns);
        EXPECT_EQ(Target_Slots(), c.target_after);
        EXPECT_EQ(ClassCodes, c.codes_after);
        EXPECT_EQ(WordClass, c.class_after);
    }
}

TEST_F(Tier1Test, PostpositionRulesSetNumberTenseAndSourceSlots) {
    // The genitive of a postposition's noun uses up the "of".
    Lay(U"behind| |house| |of| |John", 3, U"takana| |talo", U"61");
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(SourceIndex, 5);
    EXPECT_EQ(TagAt(3), U"g1");

    // A speech "on" a subject is about it.
    Lay(U"speech| |on| |peace", 1, U"puhe", U"");
    Headword = U"speech";
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(S(2), U"from");

    // A word found as written is no plural.
    Lay(U"news", 1, U"uutiset", U"");
    Headword = U"news";
    Plural = 1;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Plural, 0);

    // "little" as a plural after an adjective; not inside a prepositional clause.
    Lay(U"very| |little", 3, U"hyvin| |vähän", U"05");
    Plural = 1;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(T(0), U"muutamia");
    Lay(U"in| |very| |little", 5, U"in| |hyvin| |vähän", U"9005");
    Plural = 1;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(T(0), U"vähän");

    // "does" before a verb: the auxiliary goes, the verb is third person.
    Lay(U"does| |see", 3, U"tehdä| |nähdä", U"03");
    WordClass = 3;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Target_Slots(), U"| |nähdä");
    EXPECT_EQ(Plural, 1);

    // A Finnish "did" before the verb: the past.
    Lay(U"x| |see", 3, U"teki| |nähdä", U"03");
    WordClass = 3;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Target_Slots(), U"| |nähdä");
    EXPECT_EQ(Tense, 1);

    // The main verb of a did-question: past, the first word marked.
    Lay(U"Did| |John| |see| |?", 5, U"teki| |Juhani| |nähdä", U"0302");
    WordClass = 3;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Tense, 1);
    EXPECT_EQ(CodeAt(1), U"87");
}

TEST_F(Tier1Test, TenseAfterModalsAndToBe) {
    struct Case {
        const char* what;
        const char32_t* source;
        long source_index;
        const char32_t* target;
        const char32_t* codes;
        long tense_after;
    } const cases[] = {
        {"after a modal: the base form", U"can| |not| |walked", 5, U"voida| |ei| |kävellä", U"0505", 0},
        {"after a modal and an auxiliary: kept", U"can| |be| |walked", 5, U"voida| |olla| |kävellä", U"0595",
         1},
        {"after to be: the base form", U"x| |to be| |walked", 5, U"x| |olla| |kävellä", U"0109", 0},
        {"after olevan: kept", U"x| |to be| |walked", 5, U"x| |olevan| |kävellä", U"0109", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(c.source, c.source_index, c.target, c.codes);
        WordClass = 3;
        Tense = 1;
        Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
        EXPECT_EQ(Tense, c.tense_after);
    }
}

TEST_F(Tier1Test, CodePositionsAreTakenOnTheGridAfterTheFirstRules) {
    Lay(U"a| |b| |c| |d| |e", 9, U"x| |in| |y| |of| |z", U"01909195");
    WordClass = 1;
    Tier1.WorkFlag = 1;
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Tier1.Pos90, 3);
    EXPECT_EQ(Tier1.Pos91, 5);
    EXPECT_EQ(Tier1.Pos95, 7);
    EXPECT_EQ(ClauseCodePos, 15);
    EXPECT_EQ(Tier1.PrepCodePos, 8);
    EXPECT_EQ(Tier1.WorkFlag, 0);

    // "09" and "05" in a row hold "90" across their border: no position.
    Lay(U"a| |b| |c", 5, U"x| |y| |z", U"0905");
    Tier1_Postpositions_Word_Fixes_And_Question_Verbs();
    EXPECT_EQ(Tier1.Pos90, 0);
    EXPECT_EQ(ClauseCodePos, 0);
}

TEST_F(Tier1Test, AVerbWithItsPersonEndingEndsTheTier) {
    // The person ending reports nothing through the flag; whatever the flag
    // holds, the verb that got its code stays on its slot and the tier ends.
    for (long flag : {0L, 1L}) {
        SCOPED_TRACE(flag);
        Lay(U"I| |walk", 3, U"minä| |kävellä", U"29");
        WordClass = 3;
        RuleFired = flag;
        EXPECT_TRUE(Tier1_Postpositions_Word_Fixes_And_Question_Verbs());
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(ClassCodes, U"8803");
        EXPECT_EQ(RuleFired, flag);
    }
}

}  // namespace

}  // namespace quorva::tier1_test
