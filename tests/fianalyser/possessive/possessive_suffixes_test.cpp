// Words with possessive suffixes over the fixture dictionary: the English
// translation, its class and flags, and the English words that go before it.
#include "fianalyser/case_rules/possessive_suffixes.h"

#include "fianalyser/analyser_fixture.h"
#include "fianalyser/case_rules/possessive_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"

namespace quorva {
namespace {

class PossessiveTest : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        IrregularVerbs +=
            U"*buy#bought,bought%*do#did,done%*draw#drew,drawn%*say#said,said%*read#read,read%"
            U"*write#wrote,written%*take#took,taken%";
    }

    // The word at `index` of `tokens`, with `targets` before it, through the
    // possessive rules.
    Outcome Possessive(std::initializer_list<Text> tokens, long index = 1,
                       std::initializer_list<Text> targets = {}, TextView pronoun = U"its") {
        New_Sentence(tokens, index, targets);
        PossessivePronoun = Text(pronoun);
        Check_Possessive();
        return Result();
    }
};

struct Row {
    Text word;
    Text pronoun;  // PossessivePronoun, the third person's possessive
    Text translation;
    long word_class;
    long plural;
    long tense;
    Text pending;
};

void Expect_Row(const Row& row, const Outcome& o) {
    EXPECT_TRUE(o.found);
    EXPECT_EQ(o.target_index, 1);
    EXPECT_EQ(To_Utf8(o.translation), To_Utf8(row.translation));
    EXPECT_EQ(o.word_class, row.word_class);
    EXPECT_EQ(o.plural, row.plural);
    EXPECT_EQ(o.tense, row.tense);
    EXPECT_EQ(To_Utf8(o.pending), To_Utf8(row.pending));
}

TEST_F(PossessiveTest, FixedSuffixFormsOfTheWholeWord) {
    const Row rows[] = {
        // Plural genitives.
        {U"talojemme", U"its", U"house", 1, 0, 0, U"our"},
        {U"talojeni", U"its", U"house", 1, 0, 0, U"my"},
        {U"kuvieni", U"its", U"picture", 1, 1, 0, U"my"},
        {U"lastensa", U"his", U"child", 1, 1, 0, U"his"},
        {U"rikkaideni", U"its", U"rich", 5, 0, 0, U"my"},
        // The final infinitive.
        {U"ostaakseni", U"its", U"buy", 3, 0, 0, U"in order for me to"},
        {U"ostaaksesi", U"its", U"buy", 3, 0, 0, U"in order for you to"},
        {U"ostaaksemme", U"its", U"buy", 3, 0, 0, U"in order for us to"},
        {U"ostaaksenne", U"its", U"buy", 3, 0, 0, U"in order for you to"},
        {U"tehdäkseni", U"its", U"for me to do", 9, 0, 0, U""},
        // The temporal participle.
        {U"tehtyäni", U"its", U"when i have done", 9, 0, 0, U""},
        {U"pelastuani", U"its", U"when i have saved", 9, 0, 0, U""},
        // Nouns in -de and -nen, and "let's".
        {U"kohteensa", U"her", U"target", 1, 0, 0, U"her"},
        {U"tulkaamme", U"its", U"come", 3, 0, 0, U"let's"},
        // Reported speech: the infinitive as an -ing form after "that he is".
        {U"lukevansa", U"his", U"that he is reading", 9, 0, 0, U""},
        {U"lukevansa", U"her", U"that she is reading", 9, 0, 0, U""},
        {U"lukevansa", U"their", U"that they are reading", 9, 0, 0, U""},
        // Another possessive leaves only the blank before the -ing form.
        {U"lukevansa", U"whose", U" reading", 9, 0, 0, U""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.word + U" / " + row.pronoun));
        Expect_Row(row, Possessive({row.word}, 1, {}, row.pronoun));
    }
}

TEST_F(PossessiveTest, GeneralSuffixRuleAndTheFormsBeforeTheSuffix) {
    const Row rows[] = {
        // The plain possessive.
        {U"taloni", U"its", U"house", 1, 0, 0, U"my"},
        {U"talosi", U"its", U"house", 1, 0, 0, U"your"},
        {U"talomme", U"its", U"house", 1, 0, 0, U"our"},
        {U"talonne", U"its", U"house", 1, 0, 0, U"your"},
        {U"talonsa", U"their", U"house", 1, 0, 0, U"their"},
        {U"huoneeni", U"its", U"room", 1, 0, 0, U"my"},
        // Two stems translated without a lookup.
        {U"vuotensa", U"her", U"year", 1, 0, 0, U"her"},
        {U"toistensa", U"its", U"other", 5, 0, 0, U"its"},
        // Past verbs: the subject instead of the possessive.
        {U"kirjoittimme", U"its", U"write", 3, 0, 1, U"we"},
        {U"sanoimme", U"its", U"say", 3, 0, 1, U"we"},
        // The agent participle: what I saved.
        {U"pelastamani", U"its", U"saved", 79, 0, 0, U"my"},
        // Plural stems and the conditional.
        {U"kirjojeni", U"its", U"book", 1, 1, 0, U"my"},
        {U"talojensa", U"his", U"house", 1, 1, 0, U"his"},
        {U"taloksemme", U"its", U"house", 1, 0, 0, U"our"},
        // The essive.
        {U"talonani", U"its", U"house", 1, 0, 0, U"as my"},
        {U"kirjananne", U"its", U"book", 1, 0, 0, U"as your"},
        {U"ajattelisimme", U"its", U"think", 3, 0, 0, U"we would"},
        {U"ajattelisini", U"its", U"think", 3, 0, 0, U"I would"},
        // The past participle in -nut: "that ... had".
        {U"tehneensä", U"her", U"that she had done", 9, 0, 0, U""},
        {U"tehneensä", U"their", U"that they had done", 9, 0, 0, U""},
    };
    // The plural past participle "tehneet" of "tehdä".
    VerbStemTables[5] += U"/hneet#hdä";
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.word + U" / " + row.pronoun));
        Expect_Row(row, Possessive({row.word}, 1, {}, row.pronoun));
    }
}

TEST_F(PossessiveTest, ParticiplesEssiveCaseEndingsAndLastProbes) {
    const Row rows[] = {
        // The agent participle in the illative.
        {U"kirjoittamaani", U"its", U"my written", 9, 0, 0, U""},
        // Without a possessive word before it: owner and past participle.
        {U"piirtämänsä", U"its", U"its drawn", 9, 0, 0, U""},
        // The essive with a suffix.
        {U"opettajanani", U"its", U"teacher", 1, 0, 0, U"as my"},
        // "we" forms: the imperative and a verb in -mme.
        {U"ostakaamme", U"its", U"buy", 3, 0, 0, U"we"},
        {U"sanomme", U"its", U"say", 3, 0, 0, U"we"},
        // A case ending under the suffix.
        {U"talossani", U"its", U"house", 1, 0, 0, U"in my"},
        {U"talostani", U"its", U"house", 1, 0, 0, U"from my"},
        {U"talolleni", U"its", U"house", 1, 0, 0, U"to my"},
        {U"taloissani", U"its", U"my house", 1, 1, 0, U"in"},
        // The illative: vuoteen is a form of vuosi.
        {U"vuoteeni", U"its", U"year", 1, 0, 0, U"to my"},
        {U"vuoteensa", U"his", U"year", 1, 0, 0, U"to his"},
        // Reported speech in -va and "could".
        {U"lukevani", U"its", U"that i read", 9, 0, 0, U""},
        {U"voivani", U"its", U"that i could", 9, 0, 0, U""},
        {U"voivansa", U"his", U"that he could", 9, 0, 0, U""},
        // Participles in -mie and -nee: the owner or "had" before them.
        {U"pelastamieni", U"its", U"my saved", 2, 0, 0, U""},
        {U"pelastaneeni", U"its", U"i had saved", 9, 0, 0, U""},
        {U"pelastaneensa", U"his", U"he had saved", 9, 0, 0, U""},
        // The plural illative: "to my".
        {U"kirjoihini", U"its", U"book", 1, 1, 0, U"to my"},
        {U"kirjoihinsa", U"his", U"book", 1, 1, 0, U"to his"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.word + U" / " + row.pronoun));
        Expect_Row(row, Possessive({row.word}, 1, {}, row.pronoun));
    }
}

TEST_F(PossessiveTest, CapitalisedWordAfterTheFirstIsLeftAlone) {
    Possessive({U"ja", U" ", U"Talojemme"}, 3, {U"and", U" "});
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(LookupWord), "talojemme");

    Outcome o = Possessive({U"Talojemme"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.pending), "our");
}

TEST_F(PossessiveTest, PastInSiIsAVerbWithoutPossessive) {
    VerbStemTables[2] += U"/usi#uta";
    Outcome o = Possessive({U"halusi"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.translation), "want");
    EXPECT_EQ(o.tense, 1);
    EXPECT_EQ(To_Utf8(o.pending), "");

    // A verb found for a word in -ni is no past form.
    VerbStemTables[2] += U"/uni#uta";
    o = Possessive({U"haluni"});
    EXPECT_FALSE(o.found);
    EXPECT_EQ(o.target_index, 0);
}

TEST_F(PossessiveTest, PartitiveAfterAnAdjectiveTakesThePossessiveOnce) {
    for (const Text& before : {Text(U"old"), Text(U"my old")}) {
        SCOPED_TRACE(To_Utf8(before));
        New_Sentence({U"vanhaa", U" ", U"kalaani"}, 3, {before, U" "});
        ClassCodes = U"05";
        Check_Possessive();
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(To_Utf8(T(0)), "fish");
        EXPECT_EQ(To_Utf8(PendingWord), before == U"old" ? "my" : "");
    }
}

TEST_F(PossessiveTest, CountedWeddingDayIsAnAnniversary) {
    New_Sentence({U"5", U" ", U"hääpäiväänsä"}, 3, {U"5", U" "});
    PrevWordClass = 1;
    PossessivePronoun = U"his";
    Check_Possessive();
    EXPECT_EQ(To_Utf8(T(0)), "anniversary");
    EXPECT_EQ(To_Utf8(PendingWord), "his");
}

TEST_F(PossessiveTest, VastaanAfterReportedSpeechIsConsumed) {
    New_Sentence({U"ottavansa", U" ", U"vastaan"});
    PossessivePronoun = U"his";
    Check_Possessive();
    EXPECT_EQ(To_Utf8(T(0)), "that he is accepting");
    EXPECT_EQ(SourceIndex, 3);
}

TEST_F(PossessiveTest, TemporalInfinitiveAfterAGenitive) {
    New_Sentence({U"talon", U" ", U"ostaessani"}, 3, {U"house", U" "});
    Check_Possessive();
    EXPECT_EQ(To_Utf8(T(0)), "have bought");
    EXPECT_EQ(To_Utf8(T(-2)), "house");

    New_Sentence({U"talon", U" ", U"ostaessani"}, 3, {U"house", U" "});
    GenitiveFlags[1] = 1;
    Check_Possessive();
    EXPECT_EQ(To_Utf8(T(0)), "have bought");
    EXPECT_EQ(To_Utf8(T(-2)), "as my house");
}

TEST_F(PossessiveTest, AgentParticipleAfterAPossessiveJoinsItsSlot) {
    New_Sentence({U"hänen", U" ", U"piirtämänsä"}, 3, {U"his", U" "});
    ClassCodes = U"98";
    PossessivePronoun = U"his";
    Check_Possessive();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(T(0)), "he was drawing");
    EXPECT_EQ(WordClass, 81);
    EXPECT_EQ(To_Utf8(ClassCodes), "");

    // A capitalised "My" is no possessive word for this rule.
    New_Sentence({U"Minun", U" ", U"piirtämäni"}, 3, {U"My", U" "});
    Check_Possessive();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(T(0)), "my drawn");
    EXPECT_EQ(To_Utf8(T(-2)), "My");
}

TEST_F(PossessiveTest, WordThatNothingFindsGoesBackAsItCame) {
    New_Sentence({U"xyzzyni"});
    PendingWord = U"keep";
    Check_Possessive();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
    EXPECT_EQ(To_Utf8(LookupWord), "xyzzyni");
    // The illative rule empties PendingWord on the way.
    EXPECT_EQ(To_Utf8(PendingWord), "");
}

TEST_F(PossessiveTest, ColumnLookupsGiveNothingForAKeyNotFound) {
    EXPECT_EQ(To_Utf8(Column_Text(U" ni si  me ne ", U" si ", U" i  you we you ")), "you");
    EXPECT_EQ(To_Utf8(Column_Text(U" ni si  me ne ", U" ne ", U" i  you we you ")), "you");
    // Read naively, position 0 would give the first column's "i".
    EXPECT_EQ(To_Utf8(Column_Text(U" ni si  me ne ", U" xx ", U" i  you we you ")), "");
    EXPECT_EQ(To_Utf8(Column_Text_At(CasePrepositions, Possessive_Case_Column(U"talossa"))), "in");
    EXPECT_EQ(To_Utf8(Column_Text_At(CasePrepositions, Possessive_Case_Column(U"talolle"))), "to");
}

// ---- regressions of mended faults ----------------------------------------------------------

TEST_F(PossessiveTest, HisMakesASingularSubjectAndTheirAPluralOne) {
    struct Case {
        Text pronoun;
        Text pending;
        long plural;
    };
    const Case cases[] = {{U"his", U"he would", 0}, {U"her", U"she would", 0}, {U"their", U"they would", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(To_Utf8(c.pronoun));
        Outcome o = Possessive({U"ajattelisinsa"}, 1, {}, c.pronoun);
        EXPECT_EQ(To_Utf8(o.translation), "think");
        EXPECT_EQ(To_Utf8(o.pending), To_Utf8(c.pending));
        EXPECT_EQ(o.plural, c.plural);
    }
}

TEST_F(PossessiveTest, MissedEssiveLeavesTheOwnerWordAsItWas) {
    // The Finnish case list has no column for a stem in -na; this one has,
    // so that the case-ending rule reads the owner word after the essive
    // rule has tried "kuua" and found nothing.
    CaseEndings = U" ana ";
    CasePrepositions = U" at  ";
    Outcome o = Possessive({U"kuuanani"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.translation), "moon");
    EXPECT_EQ(To_Utf8(o.pending), "at my");
}

TEST_F(PossessiveTest, StemShorterThanACaseEndingHasNoCaseColumn) {
    // " s" and " l" begin the columns of "sta" and "lla".
    EXPECT_GT(InStr(CaseEndings, U" s"), 0);
    EXPECT_EQ(Possessive_Case_Column(U"s"), 0);
    EXPECT_EQ(Possessive_Case_Column(U"ll"), 0);
    EXPECT_GT(Possessive_Case_Column(U"lla"), 0);
}

TEST_F(PossessiveTest, VerbProbeHitIsTakenBackBeforeTheDuiLookup) {
    // The verb probe finds "kieltäytyä" through its table; the -dyi lookup
    // finds it again. One slot stands, with the probe's past participle.
    VerbStemTables[5] += U"/dyit#tyä";
    New_Sentence({U"kieltäydyimme"}, 1, {});
    Check_Possessive();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(T(0)), "that we had refused");
    EXPECT_EQ(To_Utf8(TargetWords[2]), "");
}

}  // namespace
}  // namespace quorva
