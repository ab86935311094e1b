// The case-ending analysis, the participle probe, the adessive preposition
// and the adessive possession phrases over the fixture dictionary.
#include "fianalyser/case_rules/case_endings.h"

#include "analyser_fixture.h"
#include "fianalyser/case_rules/adessive_preposition.h"
#include "lexicon/word_lists.h"

namespace quorva {
namespace {

class CaseEndingTest : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
    }

    // Runs the case-ending analysis on the word at `index` of `tokens`.
    Outcome Case(std::initializer_list<Text> tokens, long index = 1,
                 std::initializer_list<Text> targets = {}) {
        New_Sentence(tokens, index, targets);
        long case_seen = 0;
        Text preposition;
        Check_Case_Ending(case_seen, preposition);
        return Result();
    }
};

struct CaseRow {
    Text word;
    bool found;
    Text translation;
    long plural;
    Text pending;
};

TEST_F(CaseEndingTest, CaseEndingGivesBaseFormAndPreposition) {
    const CaseRow rows[] = {
        {U"talossa", true, U"house", 0, U"in"},
        {U"talosta", true, U"house", 0, U"from"},
        {U"talolle", true, U"house", 0, U"to"},
        // A noun in -ksi is undone as "to be" and found again with "for".
        {U"taloksi", true, U"house", 0, U"for"},
        {U"hyväksi", true, U"good", 0, U"to be"},
        {U"kauneudessa", true, U"beauty", 0, U"in"},
        // Plural -oi- stem.
        {U"taloissa", true, U"house", 1, U"in"},
        // "käsi" is marked plural even though the cut word was found first.
        {U"käsissä", true, U"hand", 1, U"in"},
        // Stems translated by the rule itself.
        {U"koossa", true, U"size", 0, U"in"},
        {U"kohdasta", true, U"position", 0, U"from"},
        // An adjective in -hkö.
        {U"hyvähkö", true, U"somewhat good", 0, U""},
        {U"xyzzyssä", false, U"", 0, U"in"},
    };
    for (const CaseRow& row : rows) {
        SCOPED_TRACE(To_Utf8(row.word));
        Outcome o = Case({row.word});
        EXPECT_EQ(o.found, row.found);
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(row.translation));
        EXPECT_EQ(o.plural, row.plural);
        EXPECT_EQ(To_Utf8(o.pending), To_Utf8(row.pending));
        EXPECT_EQ(o.target_index, row.found ? 1 : 0);
    }
}

TEST_F(CaseEndingTest, PassiveParticipleInACaseFormBecomesPastParticiple) {
    Outcome o = Case({U"kysytyssä"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.translation), "asked");
    EXPECT_EQ(o.tense, 3);
    EXPECT_EQ(o.word_class, 5);
    EXPECT_EQ(To_Utf8(o.pending), "in");
}

TEST_F(CaseEndingTest, CapitalisedRoadNameIsTranslatedWithoutLookup) {
    Outcome o = Case({U"Mannerheimintiellä"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.translation), "mannerheimin road");
    EXPECT_EQ(o.word_class, 2);
    EXPECT_EQ(To_Utf8(o.pending), "on");
    // Written in lower case it is no road name.
    EXPECT_NE(To_Utf8(Case({U"mannerheimintiellä"}).translation), "mannerheimin road");
}

TEST_F(CaseEndingTest, NenWordFollowedByOnHasAndConsumesTheVerb) {
    Outcome o = Case({U"suomalaisella", U" ", U"on", U" ", U"talo"});
    EXPECT_EQ(To_Utf8(o.translation), "Finn has");
    EXPECT_EQ(SourceIndex, 3);
    Outcome with = Case({U"suomalaisella", U" ", U"talo"});
    EXPECT_EQ(To_Utf8(with.pending), "with");
    EXPECT_EQ(SourceIndex, 1);
}

TEST_F(CaseEndingTest, HyphenatedWordIsFoundWithoutItsHyphens) {
    Outcome o = Case({U"ta-lo"});
    EXPECT_TRUE(o.found);
    EXPECT_EQ(To_Utf8(o.translation), "house");
    EXPECT_EQ(To_Utf8(LookupWord), "talo");
}

TEST_F(CaseEndingTest, EmptyWordFindsNothing) {
    Outcome o = Case({U""});
    EXPECT_FALSE(o.found);
    EXPECT_EQ(o.target_index, 0);
}

struct PossessionRow {
    std::initializer_list<Text> tokens;
    Text translation;
    Text pending;
    long source_index;
};

TEST_F(CaseEndingTest, AdessivePossessionPhrases) {
    const PossessionRow rows[] = {
        // A common noun as the owner is a known one: "the house".
        {{U"talolla", U" ", U"ei ole", U" ", U"kissa"}, U"the house hasn't", U"", 3},
        {{U"taloilla", U" ", U"ei ole", U" ", U"kissa"}, U"the houses haven't", U"", 3},
        {{U"talolla", U" ", U"ei ole", U" ", U"varaa"}, U"the house cannot afford", U"", 5},
        {{U"talolla", U" ", U"oli ollut", U" ", U"kissa"}, U"the house had been", U"", 3},
        {{U"talolla", U" ", U"ei ollut", U" ", U"kissa"}, U"the house did not have", U"", 3},
        {{U"talolla", U" ", U"oltava", U" ", U"kissa"}, U"the house should have", U"", 3},
        // The verb phrase is emptied instead of consumed.
        {{U"talolla", U" ", U"on ollut", U" ", U"kissa"}, U"the house has been", U"", 1},
        // At the end of the sentence, or before punctuation, only "on".
        {{U"talolla"}, U"house", U"on", 1},
        {{U"talolla", U", ", U"ole", U" ", U"kissa"}, U"house", U"on", 1},
        // Vehicles go "by", unless a form of olla follows.
        {{U"autolla", U" ", U"kissa", U" ", U"nyt"}, U"car", U"by", 1},
        {{U"autolla", U" ", U"on", U" ", U"kissa"}, U"car", U"on", 1},
        // Before the last word of the sentence a vehicle keeps "on".
        {{U"autolla", U" ", U"kissa"}, U"car", U"on", 1},
    };
    for (const PossessionRow& row : rows) {
        SCOPED_TRACE(To_Utf8(*row.tokens.begin()));
        Outcome o = Case(row.tokens);
        EXPECT_TRUE(o.found);
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(row.translation));
        EXPECT_EQ(To_Utf8(o.pending), To_Utf8(row.pending));
        EXPECT_EQ(SourceIndex, row.source_index);
    }
}

TEST_F(CaseEndingTest, EmptiedPhraseWordAndLoweredEi) {
    Case({U"talolla", U" ", U"on ollut", U" ", U"kissa"});
    EXPECT_EQ(To_Utf8(SourceWords[3]), "");
    // "Ei" after a word is lowered whether or not the word was found.
    Case({U"xyzzy", U" ", U"Ei"});
    EXPECT_EQ(To_Utf8(SourceWords[3]), "ei");
}

TEST_F(CaseEndingTest, AdjectiveIsJoinedOnlyWhenItsPrepositionLeadsIt) {
    for (const Text& adjective : {Text(U"on the big"), Text(U"big")}) {
        SCOPED_TRACE(To_Utf8(adjective));
        New_Sentence({U"isolla", U" ", U"talolla", U" ", U"kissa"}, 3, {adjective, U" ", U"house"});
        ClassCodes = U"05";
        PrevPendingWord = U"on";
        LookupFound = 1;
        Check_Adessive_Possession();
        if (adjective == U"big") {
            // The three letters are no preposition: nothing is cut or joined.
            EXPECT_EQ(TargetIndex, 3);
            EXPECT_EQ(To_Utf8(TargetWords[1]), "big");
        } else {
            EXPECT_EQ(TargetIndex, 1);
            EXPECT_EQ(To_Utf8(T(0)), "big house");
            EXPECT_EQ(To_Utf8(ClassCodes), "");
        }
    }
}

TEST_F(CaseEndingTest, NotFoundWordKeepsItsState) {
    New_Sentence({U"talolla", U" ", U"on"}, 1, {U"x"});
    LookupFound = 0;
    PendingWord = U"keep";
    LookupWord = U"cut";
    Check_Adessive_Possession();
    EXPECT_EQ(To_Utf8(PendingWord), "keep");
    EXPECT_EQ(To_Utf8(LookupWord), "cut");
    EXPECT_EQ(TargetIndex, 1);
}

struct PrepositionRow {
    std::initializer_list<Text> tokens;
    long index;
    long target_index;
    Text pending_before;
    Text prev_pending;
    Text pending_after;
};

TEST_F(CaseEndingTest, AdessivePrepositionChoice) {
    const PrepositionRow rows[] = {
        // A capitalised word after the first target word: "in", whatever held.
        {{U"x", U" ", U"Talolla", U" ", U"y"}, 3, 2, U"with", U"", U"in"},
        // Before "olevan" nothing changes, even capitalised.
        {{U"x", U" ", U"Talolla", U" ", U"olevan"}, 3, 2, U"on", U"", U"on"},
        // Only "on" is chosen again.
        {{U"talolla"}, 1, 0, U"by", U"", U"by"},
        {{U"talolla"}, 1, 0, U"on", U"by", U"by"},
        // After "with" the word takes "with" unless an ending decides.
        {{U"talolla"}, 1, 0, U"on", U"with", U"with"},
        {{U"teillä"}, 1, 0, U"on", U"with", U"on"},
        {{U"vesillä"}, 1, 0, U"on", U"", U"in"},
        {{U"kaudella"}, 1, 0, U"on", U"", U"in"},
        {{U"kivällä"}, 1, 0, U"on", U"", U"by"},
        {{U"taloilla"}, 1, 0, U"on", U"", U"with"},
        {{U"talolla"}, 1, 0, U"on", U"", U"on"},
        // "in" after "in" needs the word before; at the first word it stops at "on".
        {{U"talolla"}, 1, 0, U"on", U"in", U"on"},
        {{U"järvellä", U" ", U"talolla"}, 3, 0, U"on", U"in", U"in"},
    };
    for (const PrepositionRow& row : rows) {
        SCOPED_TRACE(To_Utf8(SourceWords[row.index]) + " " + To_Utf8(row.prev_pending));
        New_Sentence(row.tokens, row.index);
        TargetIndex = row.target_index;
        PendingWord = row.pending_before;
        PrevPendingWord = row.prev_pending;
        Choose_Adessive_Preposition(0, U"");
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(row.pending_after));
    }
}

class ParticipleTest : public AnalyserTest {
  protected:
    // The participle of the word at `index` in an oblique case: its case
    // letter "n" is cut by the probe.
    void Participle(std::initializer_list<Text> tokens, long index, std::initializer_list<Text> targets) {
        New_Sentence(tokens, index, targets);
        long cut = 1;
        Text ending;
        Try_Participle(cut, ending);
    }
};

TEST_F(ParticipleTest, PerfectFromOnAndOli) {
    struct Row {
        Text aux_source;
        Text aux_target;
        Text perfect;
    };
    const Row rows[] = {
        {U"on", U"is", U"has been"},
        {U"on", U"are", U"have been"},
        {U"oli", U"was", U"had been"},
        {U"oli", U"were", U"had been"},
        // Source words compare as written.
        {U"On", U"is", U"is"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(To_Utf8(row.aux_source + U" " + row.aux_target));
        Participle({row.aux_source, U" ", U"kysytyn"}, 3, {row.aux_target, U" "});
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(To_Utf8(T(0)), "asked");
        EXPECT_EQ(Tense, 3);
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(row.perfect));
        // The word is put back as it came.
        EXPECT_EQ(To_Utf8(LookupWord), "kysytyn");
    }
}

TEST_F(ParticipleTest, AuxiliaryFourSlotsBackAndFirstWord) {
    Participle({U"on", U" ", U"jo", U" ", U"kysytyn"}, 5, {U"is", U" ", U"already", U" "});
    EXPECT_EQ(To_Utf8(T(-4)), "has been");
    Participle({U"kysytyn"}, 1, {});
    EXPECT_EQ(To_Utf8(T(0)), "asked");
    EXPECT_EQ(Tense, 3);
    EXPECT_EQ(WordClass, 5);
}

TEST_F(ParticipleTest, HeldBackVerbOrWillBeKeepTheLookupTranslation) {
    Participle({U"on", U" ", U"kysytyn"}, 3, {U"will be talking", U" "});
    EXPECT_EQ(To_Utf8(T(0)), "ask");
    EXPECT_EQ(Tense, 3);
    New_Sentence({U"kysytyn"}, 1, {});
    DeferredVerb = U"go";
    long cut = 1;
    Text ending;
    Try_Participle(cut, ending);
    EXPECT_EQ(To_Utf8(T(0)), "ask");
    EXPECT_EQ(Tense, 3);
}

TEST_F(ParticipleTest, DontBecomesAreNotOnlyAfterEivat) {
    Participle({U"eivät", U" ", U"kysytyn"}, 3, {U"don't", U" "});
    EXPECT_EQ(To_Utf8(T(-2)), "are not");
    Participle({U"ei", U" ", U"kysytyn"}, 3, {U"don't", U" "});
    EXPECT_EQ(To_Utf8(T(-2)), "don't");
}

TEST_F(ParticipleTest, NounIsNoParticipleAndNothingStays) {
    Participle({U"kirjatun"}, 1, {U"x"});
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(T(0)), "x");
    EXPECT_EQ(To_Utf8(LookupWord), "kirjatun");
}

}  // namespace
}  // namespace quorva
