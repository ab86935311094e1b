// Stage 3 of the Finnish word-form analyser over the fixture dictionary: the
// ending families with their flags and English words, the hits it takes back,
// the words it shortens and sets back, and its look-ahead on the next word.
#include "stage3_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage3Context context;
    bool found;
    Text translation;  // the slot at TargetIndex
    long word_class;
    long plural;
    long tense;
    Text pending;
    long target_index;
};

void Expect_Row(const Row& row, const Outcome& got) {
    SCOPED_TRACE(To_Utf8(row.context.source + U" @" + CStr(row.context.index)));
    EXPECT_EQ(got.found, row.found) << got;
    EXPECT_EQ(got.target_index, row.target_index) << got;
    if (!row.found) return;
    EXPECT_EQ(To_Utf8(got.translation), To_Utf8(row.translation)) << got;
    EXPECT_EQ(got.word_class, row.word_class) << got;
    EXPECT_EQ(got.plural, row.plural) << got;
    EXPECT_EQ(got.tense, row.tense) << got;
    EXPECT_EQ(To_Utf8(got.pending), To_Utf8(row.pending)) << got;
}

// Each word first in its sentence unless its context says otherwise.
TEST_F(Stage3Test, EndingFamiliesFindTheBaseFormWithTheirFlags) {
    const Row rows[] = {
        // Partitive plural.
        {{U"lapsia"}, true, U"child", 1, 1, 0, U"", 1},
        // A participle with -kin: the rules on the word without the clitic.
        {{U"kaatunutkin"}, true, U"fall", 3, 0, 2, U"", 1},
        // The temporal participle: the auxiliary follows the previous word.
        {{U"kaaduttua"}, true, U"after has fallen", 9, 0, 0, U"", 1},
        {{.source = U"kaaduttua", .prev_plural = 1}, true, U"after have fallen", 9, 0, 0, U"", 1},
        // A case ending with a possessive suffix through the case analysis.
        {{U"talostaan"}, true, U"house", 1, 0, 0, U"from his", 1},
        // Local cases, and possessive suffixes on the illative.
        {{U"talossa"}, true, U"house", 1, 0, 0, U"in", 1},
        {{U"koiralle"}, true, U"dog", 1, 0, 0, U"to", 1},
        {{U"kotiini"}, true, U"home", 1, 0, 0, U"to my", 1},
        {{U"kotiisi"}, true, U"home", 1, 0, 0, U"to your", 1},
        // Questions: the verb waits in DeferredVerb (checked below).
        {{U"sanoiko"}, true, U"did", 3, 0, 0, U"", 1},
        {{U"sattuuko"}, true, U"does", 3, 0, 0, U"", 1},
        // The superlative with -kin.
        {{U"kauneimmatkin"}, true, U"even the most beautiful", 5, 0, 0, U"", 1},
        // The perfect participle with a possessive suffix.
        {{U"ostaneesi"}, true, U"to have bought", 8, 0, 0, U"", 1},
        // An age without a lookup.
        {{U"5-vuotiaan"}, true, U"5-year-old", 5, 0, 0, U"", 1},
        // A word behind a leading hyphen, between other words.
        {{U"koira| |-talo", 3, U"dog| "}, true, U"house", 1, 0, 0, U"", 3},
        // An agent participle after a genitive; without the genitive mark
        // stage 3 passes it on and stage 4 reads -massa as an -ing form,
        // with no "in" before it.
        {{U"talon| |rakentamassa", 3, U"house| ", U"01", 1, 0, 1}, true, U"build", 3, 0, 3, U"in", 3},
        {{U"talon| |rakentamassa", 3, U"house| ", U"01"}, true, U"build", 3, 0, 0, U"", 3},
        // An elative after a number word; after another word stage 3 passes
        // it on and the last stage reads the elative.
        {{U"näin| |kolme| |talosta| |nyt", 5, U"saw| |three| "}, true, U"house", 1, 0, 0, U"from", 5},
        {{U"näin| |ison| |talosta| |nyt|.", 5, U"saw| |big| "}, true, U"house", 1, 0, 0, U"from", 5},
        // A partitive after a number is plural; after 0 another rule takes it
        // at the end of the sentence, without the plural.
        {{U"3| |päivää", 3, U"3| "}, true, U"day", 1, 1, 0, U"", 3},
        {{U"0| |päivää", 3, U"0| "}, true, U"day", 1, 0, 0, U"", 3},
        // "-vansa" by the subject's possessive ("its" here).
        {{U"lukevansa"}, true, U"reading", 5, 0, 0, U"it is", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage3(row.context));
}

TEST_F(Stage3Test, QuestionsHoldTheVerbBack) {
    const struct {
        Text word;
        Text deferred;
    } cases[] = {{U"sanoiko", U"say"}, {U"sattuuko", U"happen"}};
    for (const auto& c : cases) {
        Stage3({c.word});
        EXPECT_EQ(To_Utf8(DeferredVerb), To_Utf8(c.deferred)) << To_Utf8(c.word);
    }
}

TEST_F(Stage3Test, NamesThatAreAlsoCommonWords) {
    // The given name between other words, with its genitive mark.
    Expect_Row({{U"näin| |Toivon| |talon", 3, U"saw| "}, true, U"Toivo", 2, 0, 0, U"", 3},
               Stage3({U"näin| |Toivon| |talon", 3, U"saw| "}));
    EXPECT_EQ(GenitiveFlags[3], 1);
    // At the head of a sentence the word is no name here.
    EXPECT_FALSE(Stage3({U"Toivon| |talo"}).found);
    // The surname is a name wherever it stands capitalised.
    Expect_Row({{U"Koivun"}, true, U"Koivu", 2, 0, 0, U"", 1}, Stage3({U"Koivun"}));
    EXPECT_FALSE(Stage3({U"koivun"}).found);
}

TEST_F(Stage3Test, AgeCarriesTheGenitiveMark) {
    Stage3({U"5-vuotiaan"});
    EXPECT_EQ(GenitiveFlags[1], 1);
}

TEST_F(Stage3Test, PossessiveOfVansaFollowsTheSubject) {
    const struct {
        Text pronoun;
        Text pending;
    } cases[] = {{U"his", U"he is"}, {U"her", U"she is"}, {U"their", U"they are"}, {U"my", U""}};
    for (const auto& c : cases) {
        Lay({U"lukevansa"});
        PossessivePronoun = c.pronoun;
        Fi_Analyse_Stage_3();
        EXPECT_TRUE(Hit()) << To_Utf8(c.pronoun);
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(c.pending)) << To_Utf8(c.pronoun);
    }
}

// ---- hits taken back ------------------------------------------------------------------

// A partitive in -utta whose probes find an adjective, not the passive
// participle: that hit is taken back, so that no slot of it stays in front of
// the hits of the later rules.
TEST_F(Stage3Test, NonVerbHitOfPassiveParticipleIsTakenBack) {
    const Outcome o = Stage3({U"vanhuutta"});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 0);
}

// A hit taken back leaves its class for the rules after it; nothing else of
// it stays: the word ends with the one slot of the last stage's case
// reading.
TEST_F(Stage3Test, UndoneHitLeavesItsClassAndNoSlot) {
    const Outcome o = Stage3({U"vanhassa"});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(o.target_index, 1);
    EXPECT_EQ(o.word_class, 5);
    EXPECT_EQ(To_Utf8(o.pending), "in");
}

// The case analysis of "-staan" finds an adjective: stage 3 takes the hit
// back, and the "from his" that it put in front of it does not stay: stage 4
// then reads the word by its own case step as the adjective with "from"
// alone, in the first slot.
TEST_F(Stage3Test, CaseAnalysisHitTakenBackLeavesNoPreposition) {
    const Outcome o = Stage3({U"vanhastaan"});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(o.target_index, 1);
    EXPECT_EQ(To_Utf8(o.translation), "old");
    EXPECT_EQ(To_Utf8(o.pending), "from");
}

// "nyt ei sitä sanota": the passive two words after the negative verb empties
// the negative verb's slot and recodes it; "is not" goes before the verb.
TEST_F(Stage3Test, PassiveAfterNegationEmptiesTheNegativeVerb) {
    const Stage3Context negated{U"nyt| |ei| |sitä| |sanota", 7, U"now| |not| |it| ", U"097829"};
    Expect_Row({negated, true, U"say", 3, 0, 2, U"is not", 7}, Stage3(negated));
    EXPECT_EQ(To_Utf8(testing_support::Target_Slots()), "now| || |it| |say");
    EXPECT_EQ(To_Utf8(ClassCodes), "090829");

    // Without the negative verb nothing is found, and the previous word's
    // separator stays the last slot.
    const Stage3Context plain{U"nyt| |kai| |sitä| |sanota", 7, U"now| |then| |it| ", U"090929"};
    Expect_Row({plain, false, U"", 0, 0, 0, U"", 6}, Stage3(plain));
    EXPECT_EQ(To_Utf8(ClassCodes), "090929");
}

// ---- the toolkit's undo --------------------------------------------------------------------

// An index entry of a genitive plural marks the word plural and genitive; a
// hit of it taken back leaves neither mark, but its class.
TEST_F(Stage3Test, UndoPutsBackTheMarksOfTheLookupButKeepsTheClass) {
    Lay({U"metsien"});
    ASSERT_TRUE(Probe(0));
    ASSERT_EQ(Plural, 1);
    ASSERT_EQ(GenitiveFlags[1], 1);
    Undo_Keeping_Class();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
    EXPECT_EQ(Plural, 0);
    EXPECT_EQ(GenitiveFlags[1], 0);
    EXPECT_EQ(WordClass, 1);
    // Nothing to take back: the slots stay.
    Undo_Keeping_Class();
    EXPECT_EQ(TargetIndex, 0);
}

// A past form made for a hit that is taken back does not keep the hit
// accepted after it in its base form.
TEST_F(Stage3Test, PastFormAfterAnUndoneHitIsMadeAgain) {
    Lay({U"kaatua"});
    ASSERT_TRUE(Probe(0));
    Past_Form(2);
    ASSERT_EQ(To_Utf8(T(0)), "fallen");
    Undo_Keeping_Class();
    LookupWord = U"sanoa";
    ASSERT_TRUE(Probe(0));
    Past_Form(2);
    EXPECT_EQ(To_Utf8(T(0)), "said");
}

// ---- the word shortened and set back -------------------------------------------------------

TEST_F(Stage3Test, ShortenedWordStaysWhenItsRuleCompletesTheWord) {
    const struct {
        Text word;
        Text lookup_after;
    } cases[] = {
        // The rules after the -kin cut find the participle.
        {U"kaatunutkin", U"kaatunut"},
        // The possessive suffix rewritten to -neen.
        {U"ostaneesi", U"ostaneen"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Stage3({c.word}).found) << To_Utf8(c.word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.lookup_after));
    }
}

// Without the leading hyphen that a rule dropped, the word is what stage 4
// and the later restores take up; at the head of a sentence the hyphen stays.
TEST_F(Stage3Test, LeadingHyphenIsDroppedBetweenWordsOnly) {
    EXPECT_FALSE(Stage3({U"koira| |-qwerty", 3, U"dog| "}).found);
    EXPECT_EQ(To_Utf8(SavedProbeWord), "qwerty");
    EXPECT_FALSE(Stage3({U"-qwerty"}).found);
    EXPECT_EQ(To_Utf8(SavedProbeWord), "-qwerty");
}

// After "they" a third person plural in -levat makes the previous word plural
// even when the word itself is not found.
TEST_F(Stage3Test, PluralSubjectIsMarkedBeforeTheProbe) {
    EXPECT_FALSE(Stage3({U"he| |qwlevat", 3, U"they| ", U"29"}).found);
    EXPECT_EQ(PrevPlural, 1);
}

// ---- the next source word --------------------------------------------------------------------

// A plural adjective before a noun in -t: the noun is looked up first and
// taken back, so only the adjective's slot remains. The analysed word counts,
// also when it is a part of the token.
TEST_F(Stage3Test, NextWordIsTriedAndTakenBackBeforeThePlural) {
    const struct {
        Text source;
        Text analysed;
    } cases[] = {{U"nyt| |tulevat| |vaalit", U"tulevat"}, {U"nyt| |lähitulevat| |vaalit", U"tulevat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        Expect_Row({{c.source, 3, U"now| "}, true, U"upcoming", 5, 0, 0, U"", 3},
                   Stage3({c.source, 3, U"now| "}, c.analysed));
        EXPECT_EQ(To_Utf8(TargetWords[4]), "");
        EXPECT_EQ(To_Utf8(LookupWord), "tulevat");
    }
}

// "haluttua enemmän": the comparative word is taken into the participle's
// slot and skipped; a part of a token never consumes a word of the sentence.
TEST_F(Stage3Test, ComparativeAfterParticipleIsConsumedFromTheTokenOnly) {
    const struct {
        Text source;
        Text analysed;
        Text translation;
        long word_class;
        long source_index;
    } cases[] = {
        {U"haluttua| |enemmän| |nyt", U"", U"more than wanted", 8, 3},
        {U"haluttua| |vähemmän| |nyt", U"", U"less than wanted", 8, 3},
        {U"haluttua| |nyt", U"", U"wanted", 5, 1},
        {U"yli-haluttua| |enemmän| |nyt", U"haluttua", U"wanted", 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        const Outcome o = Stage3({c.source}, c.analysed);
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.translation)) << o;
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(SourceIndex, c.source_index);
    }
}

// "katolla on": the owner "has"; the "on" gets no slot of its own. A part of
// a token leaves the "on" to the sentence.
TEST_F(Stage3Test, OnAfterAdessiveIsConsumedFromTheTokenOnly) {
    Expect_Row({{U"katolla| |on| |talo"}, true, U"roof have", 8, 0, 0, U"", 1},
               Stage3({U"katolla| |on| |talo"}));
    EXPECT_EQ(SourceIndex, 3);
    Stage3({U"talonkatolla| |on| |talo"}, U"katolla");
    EXPECT_EQ(SourceIndex, 1);
}

}  // namespace
}  // namespace quorva
