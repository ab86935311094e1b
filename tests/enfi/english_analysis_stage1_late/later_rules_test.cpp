// The later rules of the first English-source analysis stage, each block run
// on its own over a small English index: the word, its neighbours and the
// trail before it, and every effect of the block on one line.
#include <functional>

#include "enfi/affixes_fixture.h"
#include "enfi/english_analysis/en_stage1_rules.h"

namespace quorva {
namespace {

using namespace affixes_test;

struct LaterCase {
    AffixCase word;
    std::function<void()> setup;       // further state before the block (may be empty)
    long result;                       // the flag the block leaves (it starts at 0)
    bool ends;                         // the block ends the stage
    std::function<void()> check = {};  // further checks afterwards (may be empty)
};

class LaterRules : public AffixTest {
  protected:
    void Run(bool (*block)(long&), const std::vector<LaterCase>& cases) {
        for (const LaterCase& c : cases) {
            SCOPED_TRACE(To_Utf8(c.word.sentence));
            Prepare(c.word);
            EnStage1 = {};
            EnStage1.HyphenWord = LookupWord;
            OriginalWordClass = 0;
            PrevPlural = PrevWordClass = PrevTense = 0;
            PrevHeadword.clear();
            if (c.setup) c.setup();
            long result = 0;
            const bool ends = block(result);
            EXPECT_EQ(To_Utf8(Outcome()), To_Utf8(c.word.expect));
            EXPECT_EQ(result, c.result);
            EXPECT_EQ(ends, c.ends);
            if (c.check) c.check();
        }
    }
};

TEST_F(LaterRules, ClassFromNeighbourCodesAndEndings) {
    Run(En_Stage1_Class_From_Neighbour_Codes_And_Endings,
        {
            {{U"dog| |runs| |fast", 3, U"[juosta] c3 found plural", U"01"}, nullptr, 0, true},
            {{U"dog| |walking", 3, U"[joka kävellä] c8 found ing", U"01"}, nullptr, 0, true},
            {{U"women", 1, U"[nainen] c1 found plural"}, nullptr, 0, true},
            {{U"wolves", 1, U"[susi] c1 found plural"}, nullptr, 0, true},
            {{U"two| |dogs", 3, U"[koira] c1 found plural", U"05"}, [] { Set_Tag_At(1, U"Nu"); }, 2, true},
            {{U"xyzzy", 1, U"[] c0 w=xyzzy"}, nullptr, 0, false},
        });
}

TEST_F(LaterRules, VerbFormProbesAndAspectRewrites) {
    Run(En_Stage1_Verb_Form_Probes_And_Aspect_Rewrites,
        {
            // "is" before an -ing word: the -ing word is consumed.
            {{U"he| |is| |walking", 3, U"[kävellä] c3 found s5 ing"}, nullptr, 0, true},
            // An elative verbal noun before an article, with vowel harmony of
            // the whole stem.
            {{U"making| |the| |dog", 1, U"[tekemistä] c61 found"}, nullptr, 2, true},
            {{U"running| |the| |dog", 1, U"[juoksemista] c61 found"}, nullptr, 2, true},
            // A Finnish "olin" before an -ing verb becomes the subject "i".
            {{U"I| |was| |walking", 5, U"[kävellä] c3 found tense1 ing T3=i codes=0129", U"0103"},
             [] { TargetWords[3] = U"olin"; },
             0,
             true},
            // "on ollut" before an -ing word: the last code becomes "95" in
            // place; with no code before there is none to overwrite, so no
            // participle follows.
            {{U"x| |walking", 3, U"[] c0 w=walking T1=has"}, [] { TargetWords[1] = U"on ollut"; }, 0, false},
            {{U"x| |walking", 3, U"[kävellä] c3 found tense2 ing T1=has codes=95", U"05"},
             [] { TargetWords[1] = U"on ollut"; },
             0,
             true},
            {{U"xyzzy", 1, U"[] c0 w=xyzzy"}, nullptr, 0, false},
        });
}

TEST_F(LaterRules, ProbesByClassTrailAndFixedWords) {
    Run(En_Stage1_Probes_By_Class_Trail_And_Fixed_Words,
        {
            {{U"on| |it", 1, U"[on] c90 found"}, nullptr, 2, true},
            {{U"go| |back| |to", 3, U"[takaisin] c8 found"}, nullptr, 2, true},
            {{U"share| |it", 1, U"[jakaa] c3 found"}, nullptr, 1, true},
            {{U"a| |cap| |on| |prices", 3, U"[yläraja] c61 found s5"}, nullptr, 2, true},
            {{U"around| |5", 1, U"[noin] c9 found S1=about"}, nullptr, 2, true},
            // "by" before an article reads as "on": the source word changes,
            // and no separator slot is overwritten.
            {{U"go| |by| |the| |river", 3, U"[on] c90 found S3=on"}, nullptr, 2, true},
            // A plural genitive tags the word's own slot, also while a hit
            // that an earlier rule did not accept still stands.
            {{U"x| |dogs|' |y", 3, U"[] c1 w=dog' plural S3=dog' S4= ", U"88"},
             [] { PrevTense = 1; },
             0,
             false,
             [] { EXPECT_EQ(To_Utf8(TagAt(3)), "g1"); }},
            {{U"xyzzy|' |x", 1, U"[] c0 w=xyzzy' S1=xyzzy' S2= "},
             nullptr,
             0,
             false,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {{U"Bill| |xyzzy", 1, U"[] c0 w=legislative proposal S1=legislative proposal"},
             nullptr,
             0,
             false},
            {{U"xyzzy", 1, U"[] c0 w=xyzzy"}, nullptr, 0, false},
        });
}

TEST_F(LaterRules, LastProbesFallbacksAndHandOver) {
    Run(En_Stage1_Last_Probes_Fallbacks_And_Hand_Over,
        {
            {{U"the| |following| |day", 3, U"[jälkeen] c61 found"}, nullptr, 2, true},
            {{U"the| |children", 3, U"[lapsi] c1 found plural"}, nullptr, 2, true},
            {{U"dog| |joka| |runs", 5, U"[juosta] c3 found plural T3=jotka", U"0108"}, nullptr, 2, true},
            {{U"the| |dogs", 3, U"[koira] c1 found plural"}, nullptr, 2, true},
            {{U"xyzzy", 1, U"[] c0 w=xyzzy"}, nullptr, 0, true},
        });
}

}  // namespace
}  // namespace quorva
