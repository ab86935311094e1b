// Whole sentences word by word from stage 8 on, as the driver feeds them when
// the earlier stages leave the words to it: after every word each target word
// has exactly one code, at its slot's position, also where stage 8 joins,
// splits, drops or consumes words.
#include "stage8_fixture.h"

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
    TextView pending = U"";
};

void Expect_Whole_Trail() {
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes) << " / " << To_Utf8(Target_Slots());
    for (Char c : ClassCodes)
        EXPECT_TRUE(Is_Digit(c)) << To_Utf8(ClassCodes);
}

// Feeds the words of one sentence, closed by a full stop, and checks the
// trail after every word. A word that a rule consumed is not fed again.
void Translate_Sentence(const std::vector<Word>& words) {
    Stage8Test::Fresh_State();
    Text source;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) source += U"| |";
        source += words[i].source;
    }
    source += U"|.";
    Stage8Test::Lay(source, 1, U"", U"");
    TargetIndex = 0;
    ClassCodes.clear();
    while (SourceIndex < SourceCount && SourceIndex % 2 == 1) {
        const Word& w = words[static_cast<size_t>(SourceIndex - 1) / 2];
        SCOPED_TRACE(To_Utf8(w.source));
        WordClass = w.word_class;
        OriginalWordClass = w.word_class;
        Tense = w.tense;
        Plural = w.plural;
        IngForm = 0;
        PendingWord = Text(w.pending);
        Headword = Text(w.headword);
        RuleFired = 0;
        SourceWord = S(0);
        SourceToken = S(0);
        if (TargetIndex > 0) Add_Target_Slot(S(-1));
        Add_Target_Slot(w.translation);
        Gen(0) = w.genitive;
        FiEn_Stage_8();
        Expect_Whole_Trail();
        PrevWordClass = WordClass;
        PrevTense = Tense;
        PrevPlural = Plural;
        PrevPendingWord = PendingWord;
        PrevHeadword = Headword;
        SourceIndex += 2;
    }
}

TEST_F(Stage8Test, CodeTrailKeepsOneCodePerSlotThroughStage8) {
    // A modal after a negation takes it; the verb after the modal.
    Translate_Sentence({{U"hän", U"he", 29, U"hän"},
                        {U"ei", U"not", 78, U"ei"},
                        {U"voi", U"can", 3, U"voida"},
                        {U"tulla", U"come", 3, U"tulla"}});
    // The adessive owner consumes "on".
    Translate_Sentence({{U"talolla", U"house", 1, U"talo", 0, 0, 0, U"on"},
                        {U"on", U"is", 95, U"olla"},
                        {U"katto", U"roof", 1, U"katto"}});
    // "it is" splits into two slots; "both" at the first word is dropped.
    Translate_Sentence({{U"se on", U"it is", 29, U"se"}, {U"iso", U"big", 5, U"iso"}});
    Translate_Sentence({{U"sekä", U"both", 9, U"sekä"},
                        {U"talo", U"house", 1, U"talo"},
                        {U"että", U"that", 9, U"että"},
                        {U"auto", U"car", 1, U"auto"}});
    // "vuoden" consumes the year; a participle of "olla" first is dropped.
    Translate_Sentence(
        {{U"vuoden", U"year", 1, U"vuosi"}, {U"1999", U"1999", 5, U""}, {U"kesä", U"summer", 1, U"kesä"}});
    Translate_Sentence({{U"oleva", U"being", 3, U"olla"}, {U"talo", U"house", 1, U"talo"}});
    // "do not" splits off; genitives over "ja" join.
    Translate_Sentence(
        {{U"me", U"we", 29, U"me"}, {U"emme", U"we do not", 3, U"ei"}, {U"syö", U"eat", 3, U"syödä"}});
    Translate_Sentence({{U"Matin", U"Matti's", 2, U"matti", 0, 0, 1},
                        {U"ja", U"and", 9, U"ja"},
                        {U"Liisan", U"Liisa's", 2, U"liisa", 0, 0, 1},
                        {U"talo", U"house", 1, U"talo"}});
    // A degree word joined to the adjective, a negated "be" pending.
    Translate_Sentence({{U"talo", U"house", 1, U"talo"},
                        {U"liian", U"too", 9, U"liian"},
                        {U"painava", U"heavy", 5, U"painava", 0, 0, 0, U"with"}});
    Translate_Sentence({{U"ei", U"not", 78, U"ei"}, {U"talossa", U"house", 1, U"talo", 0, 0, 0, U"is"}});
}

}  // namespace
}  // namespace quorva
