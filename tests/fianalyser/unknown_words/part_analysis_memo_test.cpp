// The kept analyses of the parts of an unknown word: a part analysed again in
// the same state is replayed with exactly what its analysis wrote, the
// handling of a word is the same with the memo and without it, and nothing
// kept for one word serves the next.
#include "fianalyser/unknown_words/part_analysis_memo.h"

#include "dictionary/english_forms.h"
#include "dictionary/user_database.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "unknown_word_fixture.h"

namespace quorva {
namespace {

class PartAnalysisMemoTest : public UnknownWordTest {
  protected:
    void TearDown() override {
        Set_Part_Memo_Mode(PartMemoMode::On);
        UnknownWordTest::TearDown();
    }

    Handled Handle_With(PartMemoMode mode, const Text& word, const Text& before = U"") {
        Set_Part_Memo_Mode(mode);
        return Handle(word, before);
    }
};

// Words whose parts the passes analyse more than once: a rest that the first
// split pass, the street-name split and the part-by-part split all hand to
// the analysis, in a sentence of its own and after a word.
const struct {
    Text word;
    Text before;
} kRepeatingWords[] = {
    {U"kivitalojärvi", U""},    {U"kivitalojärvessä", U""}, {U"kivijärvitalossa", U"talo"},
    {U"ihmistentalosta", U""},  {U"kivileipätalo", U""},    {U"järvikivitaloissa", U"Kalle"},
    {U"talojärvikivestä", U""}, {U"kirjakivitalot", U""},
};

TEST_F(PartAnalysisMemoTest, AReplayWritesWhatTheAnalysisInItsPlaceWrites) {
    Set_Part_Memo_Mode(PartMemoMode::Checked);
    for (const auto& c : kRepeatingWords) {
        SCOPED_TRACE(To_Utf8(c.before + U" " + c.word));
        Handle(c.word, c.before);
    }
    const PartMemoCounts counts = Part_Memo_Counts();
    EXPECT_GT(counts.replays, 0);
    EXPECT_EQ(counts.mismatches, 0);
}

TEST_F(PartAnalysisMemoTest, AWordIsHandledAlikeWithTheMemoAndWithout) {
    long replays = 0;
    for (const auto& c : kRepeatingWords) {
        SCOPED_TRACE(To_Utf8(c.before + U" " + c.word));
        const Handled plain = Handle_With(PartMemoMode::Off, c.word, c.before);
        const Text plain_codes = ClassCodes;
        const Handled remembered = Handle_With(PartMemoMode::On, c.word, c.before);
        replays += Part_Memo_Counts().replays;
        EXPECT_EQ(remembered, plain);
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(plain_codes));
    }
    EXPECT_GT(replays, 0);
}

// Stage 3's word for stage 4 and the tail of a plural phrase are neither
// compared nor written back by a replay: every analysis writes them before
// it reads them. Were one read as an earlier analysis left it, a word would
// be handled otherwise after other words: here "taloa" left in stage 3's word
// would be read as the rest of "kivijärväänkin" by stage 4's "-kin" rule,
// which goes back to that word when its case form is not found.
TEST_F(PartAnalysisMemoTest, WhatAnEarlierAnalysisLeftInItsOwnTextsIsNeverRead) {
    Set_Part_Memo_Mode(PartMemoMode::Off);
    for (const Text& word : {Text(U"kivijärväänkin"), Text(U"kivitalojärvessä"), Text(U"kirjakivitalot")}) {
        SCOPED_TRACE(To_Utf8(word));
        SavedProbeWord.clear();
        PluralTailText.clear();
        const Handled clean = Handle(word);
        const Text clean_codes = ClassCodes;
        SavedProbeWord = U"taloa";
        PluralTailText = U" of the house";
        const Handled left_over = Handle(word);
        EXPECT_EQ(left_over, clean);
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(clean_codes));
    }
}

// The user's database is not read again while one word is handled, so an
// analysis kept for a word would miss a new entry in the next: the same word
// at the same slot, the rest's base form added to the database in between.
// Checked, a kept analysis that served the second word would be told apart
// from the analysis run in its place.
TEST_F(PartAnalysisMemoTest, AnalysesKeptForOneWordDoNotServeTheNext) {
    Set_Part_Memo_Mode(PartMemoMode::Checked);
    const Handled before = Handle(U"kivitaloxyzssa");
    EXPECT_FALSE(Contains(before.slot, U"barn")) << To_Utf8(before.slot);
    Set_User_Database(U"taloxyz{1}barn\r\n");
    const Handled after = Handle(U"kivitaloxyzssa");
    Set_User_Database(U"");
    EXPECT_EQ(To_Utf8(after.slot), "stone barn");
    EXPECT_EQ(To_Utf8(after.pending), "in");
    EXPECT_EQ(Part_Memo_Counts().mismatches, 0);
}

}  // namespace
}  // namespace quorva
