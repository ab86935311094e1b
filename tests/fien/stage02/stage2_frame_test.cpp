// The stage as a whole: the trim on entry, a stopped word that never reaches
// the later stages, a word that no rule completes going on to them, and
// whole sentences fed word by word through the chain with the code trail
// checked after every word.
#include "fien/stage01/fien_stage1.h"
#include "stage2_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage2Test, TrimsTheWordAndStopsWithoutTheLaterStages) {
    // "no" is a negation here; the closing stage would have given it the
    // code of its class.
    Lay(U"ei", 1, U"  no  ", U"");
    WordClass = 9;
    FiEn_Stage_2();
    EXPECT_EQ(To_Utf8(T(0)), "no");
    EXPECT_EQ(To_Utf8(ClassCodes), "78");
}

TEST_F(Stage2Test, WordThatNoRuleCompletesGoesOnToTheLaterStages) {
    Lay(U"hän| |näkee| |nopeasti", 5, U"he| |sees| |  quickly ", U"2903");
    WordClass = 5;
    Headword = U"nopeasti";
    FiEn_Stage_2();
    EXPECT_EQ(To_Utf8(T(0)), "quickly");
    EXPECT_EQ(TargetIndex, 5);
    EXPECT_EQ(To_Utf8(ClassCodes), "290305");
}

struct Word {
    TextView source;
    TextView translation;
    long word_class;
    TextView headword;
    long genitive = 0;
    std::function<void()> before = nullptr;  // what the analysis leaves besides
};

class Stage2SentenceTest : public Stage2Test {
  protected:
    // Feeds the words of one sentence, closed by `mark`, through the chain
    // as the driver does and checks the trail after every word. Returns the
    // target slots.
    Text Translate(const std::vector<Word>& words, TextView mark) {
        Text source;
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0) source += U"| |";
            source += words[i].source;
        }
        source += U"|" + Text(mark);
        Lay(source, 1, U"", U"");
        TargetIndex = 0;
        while (SourceIndex <= SourceCount && SourceIndex % 2 == 1) {
            const Word& w = words[static_cast<size_t>(SourceIndex - 1) / 2];
            Reset_Word_State();
            SourceWord = S(0);
            SourceToken = S(0);
            if (TargetIndex > 0) Add_Target_Slot(S(-1));
            Add_Target_Slot(w.translation);
            Gen(0) = w.genitive;
            WordClass = w.word_class;
            Headword = Text(w.headword);
            if (w.before) w.before();
            FiEn_Stage_1();
            SCOPED_TRACE(To_Utf8(w.source));
            EXPECT_EQ(Len(ClassCodes), TargetIndex + 1)
                << To_Utf8(ClassCodes) << " / " << To_Utf8(Target_Slots());
            if (WordClass < 3 && Plural > 0) PluralNounPos = TargetIndex;
            PrevHeadword = Headword;
            Copy_Previous_Word();
            SourceIndex += 2;
        }
        return Target_Slots();
    }
};

// "on" before a comparative is neutral and the comparative is an adjective;
// every word keeps its one code on its slot.
TEST_F(Stage2SentenceTest, ComparativeAfterIs) {
    const Text out = Translate({{U"Hän", U"he", 29, U"hän"},
                                {U"on", U"is", 3, U"olla"},
                                {U"vanhempi", U"older", 5, U"vanhempi"},
                                {U"kuin", U"as", 9, U"kuin"},
                                {U"minä", U"I", 29, U"minä"}},
                               U".");
    EXPECT_EQ(To_Utf8(CodeAt(3)), "88") << To_Utf8(out);
    EXPECT_EQ(To_Utf8(CodeAt(5)), "05") << To_Utf8(out);
}

}  // namespace
}  // namespace quorva
