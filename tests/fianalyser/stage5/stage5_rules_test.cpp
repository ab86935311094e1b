// Stage 5 of the Finnish word-form analyser over the fixture dictionary: the
// ending families with their flags and English words, the phrase that a
// group of rules carries (the conditional persons, "when I am"), the words
// it cuts and keeps cut, the words it writes without a lookup, and the
// hand-over to stage 6.
#include "stage5_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage5Context context;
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
TEST_F(Stage5Test, EndingFamiliesFindTheBaseFormWithTheirFlags) {
    const Row rows[] = {
        // Possessive suffixes.
        {{U"kirjani"}, true, U"book", 1, 0, 0, U"my", 1},
        {{U"kirjasi"}, true, U"book", 1, 0, 0, U"your", 1},
        {{U"talossani"}, true, U"house", 1, 0, 0, U"in my", 1},
        // The conditional and its persons: the phrase chosen by the ending
        // waits before the verb.
        {{U"ostaisi"}, true, U"buy", 3, 0, 0, U"would", 1},
        {{U"ostaisin"}, true, U"buy", 3, 0, 0, U"i would", 1},
        {{U"ostaisit"}, true, U"buy", 3, 0, 0, U"you would", 1},
        {{U"ostaisimme"}, true, U"buy", 3, 0, 0, U"we would", 1},
        // A clitic -han is cut off and the word found whole.
        {{U"talohan"}, true, U"house", 1, 0, 0, U"", 1},
        // An adessive through the case-ending analysis.
        {{U"pöydällä"}, true, U"table", 1, 0, 0, U"on", 1},
        // Words written without a lookup.
        {{U"päivi"}, true, U"Päivi", 2, 0, 0, U"", 1},
        {{U"koira| |nimesi", 3, U"dog| ", U"01", 1}, true, U"name", 3, 0, 1, U"", 3},
        {{U"seuraavat| |talot"}, true, U"following", 5, 1, 0, U"", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage5(row.context));
}

// The second run of rules: elatives with a possessive suffix wait as "from"
// and the owner, a plural partitive (also with a possessive suffix) is
// plural, the clitic "-kin" waits as "also", the third infinitive as "to",
// the essive as "as", and "-henkinen" counts persons.
TEST_F(Stage5Test, SecondRunFindsSuffixedAndCliticForms) {
    const Row rows[] = {
        {{U"hevosestasi"}, true, U"horse", 1, 0, 0, U"from your", 1},
        {{U"hevosestani"}, true, U"horse", 1, 0, 0, U"from my", 1},
        {{U"hevosestanne"}, true, U"horse", 1, 0, 0, U"from your", 1},
        {{U"hevosestamme"}, true, U"horse", 1, 0, 0, U"from our", 1},
        {{U"koiria"}, true, U"dog", 1, 1, 0, U"", 1},
        {{U"koiriasi"}, true, U"dog", 1, 1, 0, U"your", 1},
        {{U"koiriani"}, true, U"dog", 1, 1, 0, U"my", 1},
        {{U"kirjaakin"}, true, U"book", 1, 0, 0, U"also", 1},
        {{U"lukemaan"}, true, U"read", 3, 0, 0, U"to", 1},
        {{U"parempana"}, true, U"better", 5, 0, 0, U"as", 1},
        {{U"viisihenkinen"}, true, U"five person", 5, 0, 0, U"", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage5(row.context));
}

// "-essani": when I am doing; the phrase follows the suffix's person.
TEST_F(Stage5Test, WhenDoingTakesThePersonOfTheSuffix) {
    const struct {
        Text word;
        Text translation;
    } cases[] = {
        {U"ostaessani", U"when I am buying"},
        {U"ostaessasi", U"when you are buying"},
        {U"ostaessamme", U"when we are buying"},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage5({c.word});
        EXPECT_TRUE(o.found) << To_Utf8(c.word) << " " << o;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.translation));
        EXPECT_EQ(o.word_class, 81);
    }
}

// "-tuttava" late in a sentence ends the stage even when its base is not
// found, and then marks nothing: no -ing form for a word nothing translated.
TEST_F(Stage5Test, ObligationParticipleMissEndsWithoutMarks) {
    const Stage5Context context{U"a| |b| |c| |xyztuttava", 7, U"a| |b| |c| "};
    const Outcome o = Stage5(context);
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 6);
    EXPECT_EQ(IngForm, 0);
}

// A word that no rule takes goes to stage 6, which starts again from the
// analysed word (also after a clitic that the stage cut off for its own
// later rules); nothing of the rules' probes stays in the target slots.
TEST_F(Stage5Test, HandOverLeavesNoSlot) {
    for (const Text word : {U"xyzzy", U"xyzkaan", U"xyzssasi", U"xyzetaankin", U"xyzttuihin"}) {
        Lay({U"koira| |" + word, 3, U"dog| "});
        Fi_Analyse_Stage_5();
        EXPECT_FALSE(Hit()) << To_Utf8(word);
        EXPECT_EQ(TargetIndex, 2) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(PendingWord), "") << To_Utf8(word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(word));
    }
}

}  // namespace
}  // namespace quorva
