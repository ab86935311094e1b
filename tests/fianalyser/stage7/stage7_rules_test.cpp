// Stage 7 of the Finnish word-form analyser over the fixture dictionary: the
// ending families with the flags and English words they give, the locals
// that carry from rule to rule (the clitic's "also", the plural evidence),
// the words that end the stage without a hit, and the hand-over to the last
// stage.
#include "fianalyser/stage7/stage7_rules.h"

#include "stage7_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage7Context context;
    bool found;
    Text translation;  // the slot at TargetIndex
    long word_class;
    long plural;
    long tense;
    Text pending;
    long genitive;  // G[0]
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
    EXPECT_EQ(GenitiveFlags[TargetIndex], row.genitive) << got;
}

// Each word first in its sentence unless its context says otherwise.
TEST_F(Stage7Test, GenitivesParticiplesAndImperatives) {
    const Row rows[] = {
        // A present participle in -van whose form without "n" is an entry.
        {{U"kasvavan"}, true, U"growing", 5, 0, 0, U"", 1, 1},
        // -van after a genitive: the verb's "a" form, in the future.
        {{U"talon| |katsovan", 3, U"house| ", U"01", 1, 0, 1}, true, U"watch", 3, 0, 0, U"will", 0, 3},
        // Genitives in -den and -n.
        {{U"vuoden"}, true, U"year", 1, 0, 0, U"", 1, 1},
        {{U"talon"}, true, U"house", 1, 0, 0, U"", 1, 1},
        // The imperative plural -kaa.
        {{U"ostakaa"}, true, U"buy", 3, 0, 0, U"", 0, 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage7(row.context));
}

TEST_F(Stage7Test, CliticsPersonsAndShortEndings) {
    const Row rows[] = {
        // -kin on an adjective: "also".
        {{U"kauniskin"}, true, U"beautiful", 5, 0, 0, U"also", 0, 1},
        // -kin cut, then a possessive: "also" before the possessive.
        {{U"kirjanikin"}, true, U"book", 1, 0, 0, U"also my", 0, 1},
        // The person endings through the verb stem table.
        {{U"kävelemme"}, true, U"walk", 3, 0, 0, U"we", 0, 1},
        {{U"kävelen"}, true, U"walk", 3, 0, 0, U"i", 0, 1},
        {{U"kävelet"}, true, U"walk", 3, 0, 0, U"you", 0, 1},
        // A partitive after a number is plural.
        {{U"3| |miestä", 3, U"3| ", U"05"}, true, U"man", 1, 1, 0, U"", 0, 3},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage7(row.context));
}

TEST_F(Stage7Test, CaseFormsParticiplesAndFixedWords) {
    const Row rows[] = {
        // The genitive of a -minen noun; of a verb, its -ing form.
        {{U"kävelemisen"}, true, U"walking", 1, 0, 0, U"", 1, 1},
        {{U"ostamisen"}, true, U"buying", 2, 0, 0, U"", 1, 1},
        // A comparative partitive: "more".
        {{U"isompaa"}, true, U"big", 5, 0, 0, U"more", 0, 1},
        // Words written without a lookup.
        {{U"olleesta"}, true, U"be", 3, 0, 2, U"", 0, 1},
        {{U"joudutaan"}, true, U"force", 3, 0, 2, U"will be", 0, 1},
        {{U"kirjan| |palkkaa", 3, U"book| ", U"01", 1, 0, 1}, true, U"salary", 1, 0, 0, U"", 0, 3},
        // A capitalised -nen after a capitalised word is a name.
        {{U"Liisa| |Virtanen", 3, U"Liisa| ", U"02", 2}, true, U"virtanen", 2, 0, 0, U"", 0, 3},
        // The third infinitive: "to".
        {{U"ostamaan"}, true, U"buy", 3, 0, 0, U"to", 0, 1},
        // The passive past by the number of the previous word.
        {{U"ostettiin"}, true, U"buy", 3, 0, 2, U"was", 0, 1},
        {{U"koirat| |ostettiin", 3, U"dogs| ", U"01", 1, 1}, true, U"buy", 3, 0, 2, U"were", 0, 3},
        // The agent participle: "... by", a function of its own.
        {{U"katsomina"}, true, U"watched by", 81, 0, 0, U"", 0, 1},
        // The genitive of a noun in -us.
        {{U"vastauksen"}, true, U"answer", 1, 0, 0, U"", 1, 1},
        // A genitive whose stem doubles its consonant.
        {{U"kaupan"}, true, U"shop", 1, 0, 0, U"", 1, 1},
        // Inhabitants: the stem "eagle" is the town.
        {{U"kotkalaisia"}, true, U"Kotka resident", 1, 1, 0, U"", 0, 1},
        // -koon on a noun: the genitive of "X size".
        {{U"talokoon"}, true, U"house size", 1, 0, 0, U"", 1, 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage7(row.context));
}

TEST_F(Stage7Test, PassivesConditionalsAndImperativesOfTheThirdPerson) {
    const Row rows[] = {
        // A passive participle: the verb as a passive form.
        {{U"ostettu"}, true, U"buy", 3, 0, 3, U"", 0, 1},
        // An illative plural: "to", plural.
        {{U"kirjoihin"}, true, U"book", 1, 1, 0, U"to", 0, 1},
        // The conditional of the first person, also with the clitic -kin.
        {{U"ostaisin"}, true, U"buy", 3, 0, 0, U"I would ", 0, 1},
        {{U"ostaisinkin"}, true, U"buy", 3, 0, 0, U"I would also", 0, 1},
        // A third-person imperative: "should".
        {{U"ostakoon"}, true, U"should buy", 9, 0, 0, U"", 0, 1},
        // A plural verb after "ovat" keeps its own translation, plural.
        {{U"ne| |ovat| |kasvavat", 5, U"they| |are| ", U"2903", 3, 1}, true, U"growing", 5, 1, 0, U"", 0, 5},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage7(row.context));
}

// A present participle of a verb after "is": "is" becomes "must"; after a
// noun the verb is an -ing adjective.
TEST_F(Stage7Test, ParticipleAfterIsBecomesMust) {
    Outcome o = Stage7({U"talo| |on| |ostava", 5, U"house| |is| ", U"0103", 3});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(T(0)), "buy");
    EXPECT_EQ(To_Utf8(T(-2)), "must");

    o = Stage7({U"iso| |talo| |ostava", 5, U"big| |house| ", U"0501", 1});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(T(0)), "buying");
    EXPECT_EQ(To_Utf8(T(-2)), "house");
    EXPECT_EQ(o.word_class, 5);
}

// -iessaan: "when" and the subject of the possessive pronoun before the -ing
// form; a pronoun without its own subject leaves just "when".
TEST_F(Stage7Test, TemporalFormTakesItsSubjectFromThePossessive) {
    const struct {
        Text possessive;
        Text translation;
    } cases[] = {
        {U"his", U"when he was reading"},
        {U"their", U"when they were reading"},
        {U"its", U"when it was reading"},
        {U"her", U"when reading"},
    };
    for (const auto& c : cases) {
        Stage7Context context{U"lukiessaan"};
        context.possessive = c.possessive;
        const Outcome o = Stage7(context);
        EXPECT_TRUE(o.found) << To_Utf8(c.possessive) << " " << o;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.translation));
        EXPECT_EQ(o.word_class, 81);
    }
}

// -kin on a noun: the steps of the clitic rule find the word without it.
TEST_F(Stage7Test, KinOnANounGivesAlso) {
    const Outcome o = Stage7({U"koirakin"});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(o.translation), "dog");
    EXPECT_EQ(To_Utf8(o.pending), "also");
}

// -vat/-vät: with a sign of a plural subject the verb is found through the
// stem table; at the start of a sentence there is no sign and the group
// does not run, and the word is left to stage 8, which reads the
// participle (kävelevät miehet: the walking men).
TEST_F(Stage7Test, PluralVerbsNeedASignOfAPluralSubject) {
    Expect_Row({{U"koirat| |kävelevät", 3, U"dogs| ", U"01", 1, 1}, true, U"walk", 3, 0, 0, U"", 0, 3},
               Stage7({U"koirat| |kävelevät", 3, U"dogs| ", U"01", 1, 1}));
    // A past plural through a stem change ("ostivat": bought) keeps its past.
    Expect_Row({{U"koirat| |ostivat", 3, U"dogs| ", U"01", 1, 1}, true, U"buy", 3, 0, 1, U"", 0, 3},
               Stage7({U"koirat| |ostivat", 3, U"dogs| ", U"01", 1, 1}));
    Lay({U"kävelevät"});
    LookupWord = AnalysedWord;
    Stage7Word word;
    EXPECT_FALSE(Stage7_Third_Person_Plural_Rules(word));
    EXPECT_EQ(TargetIndex, 0);
    const Outcome first = Stage7({U"kävelevät"});
    EXPECT_TRUE(first.found) << first;
    EXPECT_EQ(To_Utf8(first.translation), "walking");
    EXPECT_EQ(first.word_class, 5);
    EXPECT_EQ(first.plural, 0);
}

// A fixed irregular word ends the stage whether or not its base is found:
// the past is set and nothing is appended.
TEST_F(Stage7Test, FixedPluralVerbEndsWithoutAHit) {
    const Outcome o = Stage7({U"koirat| |ehtivät", 3, U"dogs| ", U"01", 1, 1});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 2);
    EXPECT_EQ(o.tense, 1);
}

// "-maan" after a clitic that an earlier rule cut: its word stands before
// "to" as a word of its own, not glued to it.
TEST_F(Stage7Test, CliticWordStandsApartFromTo) {
    Lay({U"ostamaan"});
    LookupWord = AnalysedWord;
    Stage7Word word;
    word.CliticWord = U"also";
    EXPECT_TRUE(Stage7_Participle_Infinitive_And_Han_Rules(word));
    EXPECT_EQ(To_Utf8(T(0)), "buy");
    EXPECT_EQ(To_Utf8(PendingWord), "also to");
}

// A third infinitive in -maan is never read as an illative, even where the
// context admits illatives: "salamaan" does not become "after having" of
// "sala" with its last five letters cut.
TEST_F(Stage7Test, ThirdInfinitiveIsNoIllative) {
    for (const Text word : {U"salamaan", U"salamään"}) {
        Lay({word});
        Stage7Word locals;
        locals.IllativeContext = true;
        EXPECT_FALSE(Stage7_Koon_Clitic_And_Last_Rules(locals)) << To_Utf8(word);
        EXPECT_FALSE(Hit()) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(PendingWord), "") << To_Utf8(word);
        EXPECT_EQ(TargetIndex, 0);
    }
}

// A hit that a rule takes back leaves the slot count and LookupFound as
// they were, but the class and headword of the hit stay for the rules after
// it: "kirjaa" after a word not in -a is tried as a verb, found as a noun
// and taken back.
TEST_F(Stage7Test, TakenBackHitKeepsItsClassAndHeadword) {
    Lay({U"talo| |kirjaa", 3, U"house| ", U"01", 1});
    LookupWord = AnalysedWord;
    WordClass = 0;
    Stage7Word locals;
    EXPECT_FALSE(Stage7_Genitive_Illative_And_Verb_Stem_Rules(locals));
    EXPECT_FALSE(Hit());
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(WordClass, 1);
    EXPECT_EQ(To_Utf8(Headword), "kirja");
}

// A word of two letters has no letters before its ending to tell a person
// form by, so "et" is not taken as "you" of a one-letter stem.
TEST_F(Stage7Test, TwoLetterWordIsNoPersonForm) {
    const Outcome o = Stage7({U"koira| |et", 3, U"dog| "});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 2);
    EXPECT_EQ(To_Utf8(o.pending), "");
}

// A word that no rule takes goes to the last stage, which starts again from
// the analysed word; nothing of the rules' probes stays in the target slots,
// and a word of one or two letters is no person ending.
TEST_F(Stage7Test, HandOverLeavesNoSlot) {
    for (const Text word : {U"xyzzy", U"xyzkaan", U"xyzkin", U"xn", U"n"}) {
        Lay({U"koira| |" + word, 3, U"dog| "});
        Fi_Analyse_Stage_7();
        EXPECT_FALSE(Hit()) << To_Utf8(word);
        EXPECT_EQ(TargetIndex, 2) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(PendingWord), "") << To_Utf8(word);
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(word));
    }
}

}  // namespace
}  // namespace quorva
