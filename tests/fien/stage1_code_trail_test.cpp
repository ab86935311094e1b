// Whole sentences through stage 1 and the rest of the chain, word by word as
// the driver feeds them: after every word each target word has exactly one
// code, at its slot's position.
#include "stage1_fixture.h"

namespace quorva {
namespace {

struct Word {
    TextView source;
    TextView translation;
    long word_class;
    TextView headword;
    long tense = 0;
    long plural = 0;
    long genitive = 0;
};

class CodeTrailTest : public FiEnRulesTest {
  protected:
    // Feeds the words of one sentence, closed by `mark`, and checks the trail
    // after every word.
    void Translate_Sentence(const std::vector<Word>& words, TextView mark = U".") {
        Text source;
        for (size_t i = 0; i < words.size(); ++i) {
            if (i > 0) source += U"| |";
            source += words[i].source;
        }
        source += U"|" + Text(mark);
        Lay(source, 1, U"");
        TargetIndex = 0;
        ClassCodes.clear();
        while (SourceIndex <= SourceCount && SourceIndex % 2 == 1) {
            const Word& w = words[static_cast<size_t>(SourceIndex - 1) / 2];
            Clear_Word();
            SourceWord = S(0);
            SourceToken = S(0);
            if (TargetIndex > 0) Add_Target_Slot(S(-1));
            Add_Target_Slot(w.translation);
            Gen(0) = w.genitive;
            WordClass = w.word_class;
            OriginalWordClass = w.word_class;
            Tense = w.tense;
            Plural = w.plural;
            Headword = Text(w.headword);
            const long saved_prev_class = WordClass;
            FiEn_Stage_1();
            SCOPED_TRACE(To_Utf8(w.source));
            Expect_Trail_On_Grid();
            PrevWordClass = WordClass != 0 ? WordClass : saved_prev_class;
            PrevTense = Tense;
            PrevPlural = Plural;
            PrevPendingWord = PendingWord;
            PrevHeadword = Headword;
            SourceIndex += 2;
        }
    }

    static void Expect_Trail_On_Grid() {
        EXPECT_EQ(Len(ClassCodes), TargetIndex + 1)
            << To_Utf8(ClassCodes) << " / " << To_Utf8(Target_Slots());
        for (Char c : ClassCodes)
            EXPECT_TRUE(Is_Digit(c)) << To_Utf8(ClassCodes);
    }
};

TEST_F(CodeTrailTest, EveryTargetWordHasOneCodeOnItsSlot) {
    Translate_Sentence({{U"Mies", U"man", 1, U"mies"},
                        {U"käveli", U"walk", 3, U"kävellä", 1},
                        {U"kotiin", U"home", 1, U"koti"}});
    Translate_Sentence({{U"Hän", U"he", 29, U"hän"},
                        {U"ei", U"not", 78, U"ei"},
                        {U"voi", U"can", 3, U"voida"},
                        {U"tulla", U"come", 3, U"tulla"}});
    Translate_Sentence({{U"Talossa", U"in the house", 9, U"talo"},
                        {U"on", U"is", 95, U"olla"},
                        {U"kolme", U"three", 5, U"kolme"},
                        {U"kissaa", U"cat", 1, U"kissa"}});
    Translate_Sentence({{U"Matti", U"Matti", 2, U"matti"},
                        {U"ja", U"and", 9, U"ja"},
                        {U"Liisa", U"Liisa", 2, U"liisa"},
                        {U"ostivat", U"buy", 3, U"ostaa", 1, 1},
                        {U"talon", U"house", 1, U"talo", 0, 0, 1}});
}

TEST_F(CodeTrailTest, ConsumedNumbersAndMarksKeepTheTrailAndTheFinalMark) {
    // "kello 7" and "vuodesta 2000 alkaen" consume source words.
    Translate_Sentence({{U"Tulen", U"come", 3, U"tulla"},
                        {U"kello", U"clock", 1, U"kello"},
                        {U"7", U"7", 5, U""},
                        {U"vuodesta", U"from year", 9, U"vuosi"},
                        {U"2000", U"2000", 5, U""},
                        {U"alkaen", U"starting", 9, U"alkaen"}});
    EXPECT_EQ(To_Utf8(SourceWords[SourceCount]), ".");
    // "year" closing the sentence takes nothing past its end.
    Translate_Sentence({{U"Hyvä", U"good", 5, U"hyvä"}, {U"vuosi", U"year", 1, U"vuosi"}}, U"!");
    EXPECT_EQ(SourceIndex, SourceCount + 1);
    // Negated modals and a with-phrase that the to-be rules complete.
    Translate_Sentence({{U"Talo", U"house", 1, U"talo"},
                        {U"Pekan", U"with Pekka", 9, U"pekka"},
                        {U"ei", U"not", 78, U"ei"},
                        {U"voi", U"can", 3, U"voida"}});
}

}  // namespace
}  // namespace quorva
