// Possession with "have" in its three modes, the harmony vowel, and what an
// English past form becomes: participle or simple past.
#include "shared_rules_fixture.h"

namespace quorva::shared_rules_test {
namespace {

struct NounOwnerCase {
    const char32_t* target;
    const char32_t* tags;
    const char32_t* slots;
};

TEST_F(SharedRulesTest, NounOwnerTakesTheAdessive) {
    const NounOwnerCase cases[] = {
        {U"talo| |has| |puutarha", U"", U"talolla| |on| |puutarha"},
        {U"kylä| |had| |puutarha", U"", U"kylällä| |oli| |puutarha"},
        // Only "had" exactly is the past.
        {U"talo| |Had| |puutarha", U"", U"talolla| |on| |puutarha"},
        // A plural owner takes the plural stem.
        {U"talo| |have| |puutarha", U"pl", U"taloilla| |on| |puutarha"},
        // A word without endings gets "llä" on the bare word.
        {U"paljon| |has| |puutarha", U"", U"paljonllä| |on| |puutarha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.target));
        SetUp();
        Lay(U"x", 1, c.target, U"0195", c.tags);
        long mode = 44;
        Make_Possession(mode);
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), "8888");
        EXPECT_EQ(TargetIndex, 5);
        EXPECT_EQ(mode, 0);
    }
}

struct PerfectCase {
    const char32_t* owner;
    const char32_t* verb;
    const char32_t* slots;
    long plural;
};

TEST_F(SharedRulesTest, PronounOwnerBeforeAPastVerbBecomesThePerfect) {
    const PerfectCase cases[] = {
        {U"minulla on", U"tehdä", U"olen| |tehnyt", 0},
        {U"Sinulla on", U"tulla", U"olet| |tullut", 0},
        {U"meillä on", U"tulla", U"olemme| |tulleet", 1},
        {U"heillä on", U"mennä", U"he ovat| |menneet", 1},
        {U"heillä oli", U"mennä", U"he olivat| |menneet", 1},
        {U"hänellä oli", U"tulla", U"hän oli| |tullut", 0},
        {U"sillä on", U"mennä pois", U"se on| |mennyt pois", 0},
        // A noun owner is only lower-cased; the verb still becomes the
        // participle.
        {U"Talolla on", U"tulla", U"talolla on| |tullut", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.owner));
        SetUp();
        Lay(U"x", 1, Text(c.owner) + U"| |" + c.verb, U"01");
        WordClass = 3;
        Tense = 1;
        long mode = 33;
        Make_Possession(mode);
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), "88");
        EXPECT_EQ(Plural, c.plural);
        EXPECT_EQ(mode, 1);
    }
}

TEST_F(SharedRulesTest, PassOverWaitingOwners) {
    // An owner before an auxiliary takes the adessive; a plural owner
    // elsewhere the partitive plural; a singular one only loses its code.
    Lay(U"x", 1, U"talo| |auto| |kylä| |had| |menee", U"22012295", U"pl");
    long mode = 0;
    Make_Possession(mode);
    EXPECT_EQ(U8(Target_Slots()), "taloja| |auto| |kylällä| |oli| |menee");
    EXPECT_EQ(U8(ClassCodes), "88018888");
    EXPECT_EQ(mode, 1);

    // "22" across two codes is no owner.
    Lay(U"x", 1, U"talo| |auto| |menee", U"0229");
    mode = 0;
    Make_Possession(mode);
    EXPECT_EQ(U8(Target_Slots()), "talo| |auto| |menee");
    EXPECT_EQ(U8(ClassCodes), "0229");
    EXPECT_EQ(mode, 1);
}

TEST_F(SharedRulesTest, HarmonyVowelOfTheCurrentWord) {
    const std::pair<const char32_t*, const char*> cases[] = {
        {U"talo", "a"}, {U"kylä", "ä"}, {U"työ", "ä"}, {U"syy", "ä"},
        {U"Äiti", "ä"}, {U"TALO", "a"}, {U"", "a"},
    };
    for (const auto& [word, vowel] : cases) {
        Lay(U"x", 1, word, U"");
        Text result = U"x";
        Get_Harmony_Vowel(result);
        EXPECT_EQ(U8(result), vowel) << U8(word);
    }
}

struct ParticipleCase {
    const char32_t* source;  // the current word at source slot 3
    const char32_t* target;  // the current word last
    const char32_t* codes;
    long wordClass;
    long tense;
    // Expected
    const char32_t* word;
    const char32_t* newCodes;
    long newClass;
    long newTense;
    long handled;
};

TEST_F(SharedRulesTest, PastFormsBecomeParticiplesOrTheSimplePast) {
    const ParticipleCase cases[] = {
        // A passive participle is an adjective; the tier goes on.
        {U"letter| |written| |in", U"kirje| |kirjoittaa", U"01", 3, 3, U"kirjoitettu", U"01", 5, 0, 0},
        // A noun, a past participle and a preposition, or the end of the
        // sentence.
        {U"letter| |written| |in", U"kirje| |kirjoittaa", U"01", 3, 2, U"kirjoitettu", U"01", 5, 0, 0},
        {U"letter| |written|.", U"kirje| |kirjoittaa", U"01", 3, 2, U"kirjoitettu", U"01", 5, 0, 0},
        // A past verb after punctuation, whatever stands before it.
        {U"then| |wrote| |a", U"sitten|, |kirjoittaa", U"03", 3, 1, U"kirjoitti", U"0303", 3, 1, 1},
        {U"then| |wrote| |a", U"sitten|, |kirjoittaa", U"90", 3, 1, U"kirjoitti", U"9003", 3, 1, 1},
        {U"he| |wrote| |a", U"hän| |kirjoittaa", U"88", 3, 1, U"kirjoitti", U"8803", 3, 1, 1},
        // After a preposition or a verb: the participle.
        {U"by| |written| |a", U"by| |kirjoittaa", U"90", 3, 2, U"kirjoitettu", U"90", 5, 0, 0},
        {U"was| |written| |a", U"oli| |kirjoittaa", U"03", 3, 1, U"kirjoitettu", U"03", 5, 0, 0},
        // Any other past form is the simple past, whatever its class.
        {U"man| |wrote| |a", U"mies| |kirjoittaa", U"01", 5, 1, U"kirjoitti", U"0103", 5, 1, 1},
        // The first word of an entry is inflected, the rest kept.
        {U"man| |went| |away", U"mies| |mennä pois", U"88", 3, 1, U"meni pois", U"8803", 3, 1, 1},
        // No rule: the entry stays whole.
        {U"man| |gone| |the", U"mies| |mennä pois", U"01", 3, 2, U"mennä pois", U"01", 3, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.source) + " / " + U8(c.target));
        SetUp();
        Lay(c.source, 3, c.target, c.codes);
        WordClass = c.wordClass;
        Tense = c.tense;
        long handled = 9;
        Make_Participle(handled);
        EXPECT_EQ(U8(T(0)), U8(c.word));
        EXPECT_EQ(U8(ClassCodes), U8(c.newCodes));
        EXPECT_EQ(WordClass, c.newClass);
        EXPECT_EQ(Tense, c.newTense);
        EXPECT_EQ(handled, c.handled);
    }
}

// "have" is possession unless a participle, "been", "got" or "to" follows it,
// directly or after adverbs and "not"; "I'd" before a verb keeps "had" for
// the auxiliary rules.
TEST_F(SharedRulesTest, HaveIsPossessionUnlessAParticipleFollows) {
    const ListText kept_irregular = IrregularVerbs;
    IrregularVerbs = U"*see#saw,seen%*leave#left,left%*come#came,come%";
    const struct {
        const char32_t* source;  // "have" stands in slot 3
        bool possession;
    } cases[] = {
        {U"I| |have| |a| |dog", true},
        {U"I| |have| |money|.", true},
        {U"She| |has| |two| |cats", true},
        {U"We| |had| |no| |time", true},
        {U"We| |have| |a| |cut", true},
        {U"I| |have| |seen| |it", false},
        {U"They| |have| |already| |left", false},
        {U"I| |have| |not| |yet| |seen| |it", false},
        {U"He| |has| |recently| |arrived", false},
        {U"It| |had| |somehow| |come| |loose", false},
        {U"I| |have| |been| |there", false},
        {U"I| |have| |got| |a| |dog", true},
        {U"I| |have| |not| |got| |any| |money", true},
        {U"I| |have| |got| |to| |go", false},
        {U"I| |have| |got| |it", false},
        {U"I| |have| |to| |go", false},
        {U"He| |had| |have| |ridden", false},
        {U"I| |have|.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.source));
        SetUp();
        Lay(c.source, 3, c.source, U"");
        EXPECT_EQ(Have_Is_Possession(0), c.possession);
    }
    SetUp();
    SourceSentences.ReDim(1);
    SourceSentences[0] = U"I'd hate it.";
    SentenceIndex = 0;
    Lay(U"I| |had| |hate| |it", 3, U"I", U"");
    EXPECT_FALSE(Have_Is_Possession(0));
    SourceSentences[0] = U"I had a dog.";
    Lay(U"I| |had| |a| |dog", 3, U"I", U"");
    EXPECT_TRUE(Have_Is_Possession(0));
    SentenceIndex = -1;
    IrregularVerbs = kept_irregular;
}

// A personal pronoun as the owner takes its own adessive, whatever its
// slot holds; a noun the adessive of its ending table.
TEST_F(SharedRulesTest, OwnerAdessiveOfPronounsAndNouns) {
    const struct {
        const char32_t* english;
        const char32_t* slot;
        const char32_t* adessive;
    } cases[] = {
        {U"I", U"minä", U"minulla"},     {U"you", U"sinä", U"sinulla"},     {U"She", U"hän", U"hänellä"},
        {U"it", U"se", U"sillä"},        {U"They", U"they", U"heillä"},     {U"we", U"me", U"meillä"},
        {U"house", U"talo", U"talolla"}, {U"village", U"kylä", U"kylällä"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.english));
        SetUp();
        Lay(c.english, 1, Text(c.slot) + U"| |on", U"2988");
        Make_Owner_Adessive(1, c.english);
        EXPECT_EQ(U8(TargetWords[1]), U8(c.adessive));
        EXPECT_EQ(TargetIndex, 3);
    }
}

}  // namespace
}  // namespace quorva::shared_rules_test
