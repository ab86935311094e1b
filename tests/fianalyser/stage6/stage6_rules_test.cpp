// Stage 6 of the Finnish word-form analyser over the fixture dictionary: the
// ending families with their flags and English words, the rules that read
// or rewrite the words around the word, the restores, the ends that never
// reach the later stages, and the hits that a rule does not take, which
// must leave no slot behind.
#include "stage6_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage6Context context;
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
    EXPECT_FALSE(Handed_Over()) << "a completed word never reaches the later stages";
    if (!row.found) return;
    EXPECT_EQ(To_Utf8(got.translation), To_Utf8(row.translation)) << got;
    EXPECT_EQ(got.word_class, row.word_class) << got;
    EXPECT_EQ(got.plural, row.plural) << got;
    EXPECT_EQ(got.tense, row.tense) << got;
    EXPECT_EQ(To_Utf8(got.pending), To_Utf8(row.pending)) << got;
}

// Each word first in its sentence unless its context says otherwise.
TEST_F(Stage6Test, EndingFamiliesFindTheBaseFormWithTheirFlags) {
    const Row rows[] = {
        // The general plural in -t, and a verb in -t as "you"; the general
        // genitive in -n, and a verb in -n as "i".
        {{U"talot"}, true, U"house", 1, 1, 0, U"", 1},
        {{U"puhut"}, true, U"speak", 3, 0, 0, U"you", 1},
        {{U"talon"}, true, U"house", 1, 0, 0, U"", 1},
        {{U"puhun"}, true, U"speak", 3, 0, 0, U"i", 1},
        // The same on a stem whose consonant the ending made single.
        {{U"tikut"}, true, U"stick", 1, 1, 0, U"", 1},
        {{U"tikun"}, true, U"stick", 1, 0, 0, U"", 1},
        // A question in -ako: "does" takes the slot, the verb waits.
        {{U"ostaako"}, true, U"does", 3, 0, 0, U"", 1},
        // The comparative of an adjective in -inen.
        {{U"suomalaisempi"}, true, U"more Finnish", 5, 0, 0, U"", 1},
        // The translative: "to be", or "for" after an owner.
        {{U"suomalaiseksi"}, true, U"Finnish", 5, 0, 0, U"to be", 1},
        {{U"koira| |suomalaiseksi", 3, U"dog| ", U"01", 1, 0, 1}, true, U"Finnish", 5, 0, 0, U"for", 3},
        // -hko: "little", or "-ish" for an adjective in -y.
        {{U"isohko"}, true, U"little big", 5, 0, 0, U"", 1},
        {{U"hauskahko"}, true, U"funnish", 5, 0, 0, U"", 1},
        // A possessive suffix on a noun: the subject's possessive.
        {{U"kirjaansa", 1, U"", U"", 0, 0, 0, U"", U"", U"his"}, true, U"book", 1, 0, 0, U"his", 1},
        // "-hin" plural illative; a month name stays singular, also when
        // its translation is written with a capital.
        {{U"puuhin"}, true, U"tree", 1, 1, 0, U"to", 1},
        {{U"tammikuuhin"}, true, U"January", 1, 0, 0, U"to", 1},
        // "-misella" with "on" after it: "... has".
        {{U"ostamisella"}, true, U"by buying", 81, 0, 0, U"", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage6(row.context));
}

// "-tettava" after a noun: the obligation goes before the verb, or over an
// "is" or a "would be" before it.
TEST_F(Stage6Test, ObligationFormTakesItsPlaceByTheWordsBefore) {
    const struct {
        Stage6Context context;
        Text slot;         // the translation's slot
        Text before;       // the slot that the rule may rewrite
        long before_slot;  // its index
        long word_class;
        long tense;
    } cases[] = {
        {{U"koira| |kuljetettava", 3, U"dog| ", U"01"}, U"has to carry", U"dog", 1, 9, 0},
        {{U"koirat| |kuljetettava", 3, U"dogs| ", U"01", 1, 1}, U"have to carry", U"dogs", 1, 9, 0},
        {{U"se| |on| |koira| |kuljetettava", 7, U"it| |is| |dog| ", U"039501"},
         U"carry",
         U"has to ",
         3,
         3,
         0},
        {{U"se| |olisi| |kuljetettava", 5, U"it| |would be| ", U"0309"},
         U"carry",
         U"would have to be",
         3,
         3,
         2},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage6(c.context);
        SCOPED_TRACE(To_Utf8(c.context.source));
        EXPECT_TRUE(o.found) << o;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.slot));
        EXPECT_EQ(To_Utf8(TargetWords[c.before_slot]), To_Utf8(c.before));
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.tense, c.tense);
    }
}

// The participle in -nut: the negation before it becomes "has not"; after
// the temporal form -tuaan it is "after he was", and the owner before it,
// now the subject, is emptied with its code marked on its own slot.
TEST_F(Stage6Test, ParticipleRewritesTheWordsBefore) {
    Stage6(Stage6Context{U"hän| |ei| |ostanut", 5, U"he| |not| ", U"2978"});
    EXPECT_TRUE(Hit());
    EXPECT_EQ(To_Utf8(T(0)), "buy");
    EXPECT_EQ(Tense, 2);
    EXPECT_EQ(To_Utf8(T(-2)), "has not");

    Stage6(Stage6Context{U"hänen| |ostanuttuaan", 3, U"his| ", U"98", 0, 0, 0, U"", U"", U"his"});
    EXPECT_TRUE(Hit());
    EXPECT_EQ(To_Utf8(PendingWord), "after he was");
    EXPECT_EQ(To_Utf8(T(-2)), "");
    EXPECT_EQ(To_Utf8(ClassCodes), "99");
    // Completed from the cut form, which stays.
    EXPECT_EQ(To_Utf8(LookupWord), "ostanut");
}

// A word that the cuts of -kaan and -tuaan do not complete gets its whole
// form back for the later rules, and no "after" is left pending.
TEST_F(Stage6Test, CutsAndPendingWordDoNotOutliveTheRestore) {
    for (const Text word : {U"xyzttuaan", U"xyzutkaan"}) {
        const Outcome o = Stage6({word});
        EXPECT_FALSE(o.found) << To_Utf8(word);
        EXPECT_TRUE(Handed_Over()) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(PendingWord), "") << To_Utf8(word);
        EXPECT_EQ(TargetIndex, 0) << To_Utf8(word);
    }
}

// "sopivat" after a plural noun is "agree", without a lookup; elsewhere it
// is left to the other rules.
TEST_F(Stage6Test, FixedWordsNeedTheirContext) {
    Stage6(Stage6Context{U"nämä| |koirat| |sopivat", 5, U"these| |dogs| ", U"0101", 1, 1});
    EXPECT_TRUE(Hit());
    EXPECT_EQ(To_Utf8(T(0)), "agree");
    EXPECT_EQ(WordClass, 3);
    EXPECT_EQ(Tense, 1);
    EXPECT_EQ(TargetIndex, 5);

    // As the second word of a sentence it is left to the other rules.
    Stage6(Stage6Context{U"koirat| |sopivat", 3, U"dogs| ", U"01", 1, 1});
    EXPECT_NE(To_Utf8(T(0)), "agree");

    Stage6(Stage6Context{U"koira| |maksan", 3, U"dog| ", U"03", 3});
    EXPECT_EQ(To_Utf8(T(0)), "liver");
    EXPECT_EQ(Gen(0), 1);
    EXPECT_EQ(WordClass, 1);
}

// "toivotaan": "let's" at the head of a sentence, "is" later. When the verb
// is not found the stage still ends, without an auxiliary waiting before
// the copied word.
TEST_F(Stage6Test, HopePassiveSetsItsAuxiliaryOnlyOnAHit) {
    Stage6(Stage6Context{U"toivotaan"});
    EXPECT_EQ(To_Utf8(T(0)), "hope");
    EXPECT_EQ(To_Utf8(PendingWord), "let's");

    Stage6(Stage6Context{U"koira| |toivotaan", 3, U"dog| ", U"01"});
    EXPECT_EQ(To_Utf8(PendingWord), "is");
    EXPECT_EQ(Tense, 2);

    Serve_Without(U"toivoa");
    const Outcome o = Stage6(Stage6Context{U"toivotaan"});
    EXPECT_FALSE(o.found);
    EXPECT_FALSE(Handed_Over());
    EXPECT_EQ(To_Utf8(PendingWord), "");
    EXPECT_EQ(Tense, 0);
}

// A hit of a class that a rule does not take is taken back: no slot of it
// stays before the word, and when nothing else finds the word it leaves
// the stage with no slot and nothing found.
TEST_F(Stage6Test, HitsOfAnotherClassLeaveNoSlot) {
    const Stage6Context contexts[] = {
        // "ei ole ...vaa" finds the noun "maa", not a verb.
        {U"ei| |ole| |mavaa", 5, U"not| |be| "},
    };
    for (const auto& c : contexts) {
        SCOPED_TRACE(To_Utf8(c.source));
        Lay(c);
        const long start = TargetIndex;
        Fi_Analyse_Stage_6();
        EXPECT_LE(TargetIndex, start + 1);
        EXPECT_EQ(To_Utf8(TargetWords[start + 2]), "");
        if (!Hit()) {
            EXPECT_EQ(TargetIndex, start);
            EXPECT_EQ(To_Utf8(TargetWords[start + 1]), "");
        }
    }
}

// The genitive endings mark the new slot with the ordinary 1 that every
// reader sees (-yden too); a plural marks nothing.
TEST_F(Stage6Test, GenitiveMarksAreOne) {
    const struct {
        Text word;
        Text translation;
        long genitive;
    } cases[] = {
        {U"talon", U"house", 1},
        {U"tikun", U"stick", 1},
        {U"ystävyden", U"friendship", 1},
        {U"talot", U"house", 0},
    };
    for (const auto& c : cases) {
        Stage6(Stage6Context{c.word});
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.translation)) << To_Utf8(c.word);
        EXPECT_EQ(Gen(0), c.genitive) << To_Utf8(c.word);
    }
}

// A participle in -nut that nothing found ends the analysis at stage 6:
// the later stages never see it. A word that no rule completes goes on.
TEST_F(Stage6Test, BareParticipleEndsTheAnalysis) {
    const struct {
        Text word;
        bool handed_over;
    } cases[] = {
        {U"xyznut", false}, {U"xyzsyt", false}, {U"xyzzyn", true}, {U"xyzta", true}, {U"su", false},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage6({c.word});
        EXPECT_FALSE(o.found) << To_Utf8(c.word);
        EXPECT_EQ(Handed_Over(), c.handed_over) << To_Utf8(c.word);
        EXPECT_EQ(TargetIndex, 0) << To_Utf8(c.word);
    }
}

// The translative of a -minen noun is a purpose: "for", not "to be".
TEST_F(Stage6Test, TranslativeOfANominalIsAPurpose) {
    Stage6(Stage6Context{U"talo| |ostamiseksi", 3, U"house| ", U"01", 1});
    EXPECT_EQ(To_Utf8(T(0)), "buying");
    EXPECT_EQ(To_Utf8(PendingWord), "for");
    EXPECT_EQ(To_Utf8(TagAt(1)), "  ");
}

// "-iaan" after an adjective in -ia that stands alone: both go into one
// slot, the adjective's code goes, and the trail ends right before the
// joined slot so that the word's own code lands on it.
TEST_F(Stage6Test, PossessiveJoinsThePrecedingAdjective) {
    Stage6(Stage6Context{U"pitkiä| |lapsiaan", 3, U"long| ", U"05", 5, 1, 0, U"to", U"pr", U"his"});
    EXPECT_TRUE(Hit());
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(T(0)), "long child");
    EXPECT_EQ(To_Utf8(ClassCodes), "");
    EXPECT_EQ(To_Utf8(TagAt(1)), "  ");
    EXPECT_EQ(Gen(0), 0);
    EXPECT_EQ(To_Utf8(PendingWord), "his");
    EXPECT_EQ(Plural, 1);
    Append_Code(U"01");
    EXPECT_EQ(To_Utf8(CodeAt(1)), "01");

    // After a word of another code the possessive stands alone.
    Stage6(Stage6Context{U"pitkiä| |lapsiaan", 3, U"long| ", U"01", 1, 1, 0, U"to", U"", U"his"});
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(T(0)), "child");
    EXPECT_EQ(To_Utf8(T(-2)), "long");
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
}

// "-misella" takes the following "on" into the word: "... has".
TEST_F(Stage6Test, NominalTakesTheFollowingOn) {
    Stage6(Stage6Context{U"ostamisella| |on| |koira"});
    EXPECT_EQ(To_Utf8(T(0)), "buying has");
    EXPECT_EQ(SourceIndex, 3);
}

// A participle in -neen: an adjective at the head of the sentence, else
// "to have" and the past participle.
TEST_F(Stage6Test, PerfectParticipleByPosition) {
    Stage6(Stage6Context{U"kuljettaneen"});
    EXPECT_EQ(To_Utf8(T(0)), "carried");
    EXPECT_EQ(WordClass, 5);
    EXPECT_EQ(Gen(0), 1);
    EXPECT_EQ(Tense, 0);

    Stage6(Stage6Context{U"koira| |kuljettaneen", 3, U"dog| ", U"01"});
    EXPECT_EQ(To_Utf8(T(0)), "to have carried");
    EXPECT_EQ(WordClass, 8);
    EXPECT_EQ(Tense, 0);
}

// The stage starts from the analysed word, whatever stage 5 left in
// LookupWord.
TEST_F(Stage6Test, StartsFromTheAnalysedWord) {
    Lay(Stage6Context{U"talot"});
    LookupWord = U"kirja";
    Fi_Analyse_Stage_6();
    EXPECT_EQ(To_Utf8(T(0)), "house");
    EXPECT_EQ(Plural, 1);
}

// Forms whose suffix names the subject or the mood: the -ing form after
// "he is" or "they are" by the owner, "to be" for a verb closing the
// sentence after a noun, "please" for a request that opens a sentence.
TEST_F(Stage6Test, SuffixesThatNameTheSubjectOrTheMood) {
    const Row rows[] = {
        {{U"ostavansa"}, true, U"he is buying", 9, 0, 0, U"", 1},
        {{U"ostavansa", 1, U"", U"", 0, 0, 0, U"", U"", U"their"}, true, U"they are buying", 9, 0, 0, U"", 1},
        {{U"koira| |kuljettavaksi", 3, U"dog| ", U"01", 1}, true, U"carry", 3, 0, 2, U"to be", 3},
        {{U"ostakaa"}, true, U"please buy", 9, 0, 0, U"", 1},
        // A request later in the sentence is the verb as found.
        {{U"koira| |ostakaa", 3, U"dog| ", U"01", 1}, true, U"buy", 3, 0, 0, U"", 3},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage6(row.context));
}

}  // namespace
}  // namespace quorva
