// Stage 8 of the Finnish word-form analyser over the fixture dictionary: the
// elatives with "from", a verb form after a negation read as the passive,
// the clitics, the persons, the third infinitives, place and street names
// written without a dictionary entry, the name kept at the end, and the
// hand-over to the unknown-word handler.
#include "stage8_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage8Context context;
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

// ---- elatives, clitics and local cases ------------------------------------------------

TEST_F(Stage8Test, ElativesAndOtherCaseFormsFindTheBaseFormWithTheirPreposition) {
    const Row rows[] = {
        // The stem of an elative, first in its sentence and after a verb.
        {{U"talosta"}, true, U"house", 1, 0, 0, U"from", 1},
        {{U"näin| |talosta", 3, U"saw| ", U"03", 3}, true, U"house", 1, 0, 0, U"from", 3},
        // -iasta: the stem itself; -hoista: a plural stem with -a.
        {{U"italiasta"}, true, U"Italy", 2, 0, 0, U"from", 1},
        {{U"vanhoista"}, true, U"old", 5, 1, 0, U"from", 1},
        // The illative is "to", the ablative "from".
        {{U"taloon"}, true, U"house", 1, 0, 0, U"to", 1},
        {{U"talolta"}, true, U"house", 1, 0, 0, U"from", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage8(row.context));
}

// -nkin is a genitive with "also" or the first person ("i also"); -tkin
// the second person ("you also").
TEST_F(Stage8Test, ClitickedFormsGetAlso) {
    const Row rows[] = {
        {{U"talonkin"}, true, U"house", 1, 0, 0, U"also", 1},
        {{U"ostankin"}, true, U"buy", 3, 0, 0, U"i also", 1},
        {{U"ostatkin"}, true, U"buy", 3, 0, 0, U"you also", 1},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage8(row.context));
    Stage8({U"talonkin"});
    EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
}

// ---- a verb form after a negation --------------------------------------------------------

// "ei osteta": the -ta/-tä form after a negation is the passive ("is not bought"), and
// the translated "not" of the negation becomes "is not" (or "are not" for a
// plural subject). The negation may stand two, four or six slots back; the
// farthest one is the one rewritten.
TEST_F(Stage8Test, NegatedVerbFormBecomesThePassiveAndTheNotBecomesIsNot) {
    const struct {
        Stage8Context context;
        long rewritten;  // the target slot that holds the negation
        Text becomes;
    } cases[] = {
        {{U"se| |ei| |osteta", 5, U"it| |not| "}, 3, U"is not"},
        {{.source = U"ne| |ei| |osteta", .index = 5, .target = U"they| |not| ", .plural_subject = 1},
         3,
         U"are not"},
        {{U"ei| |hän| |osteta", 5, U"not| |he| "}, 1, U"is not"},
        {{U"ei| |x| |y| |osteta", 7, U"not| |x| |y| "}, 1, U"is not"},
        // Negations two and four back: the one four back wins.
        {{U"ei| |ei| |osteta", 5, U"no| |not| "}, 1, U"is not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.context.source));
        const Outcome o = Stage8(c.context);
        ASSERT_TRUE(o.found) << o;
        EXPECT_EQ(To_Utf8(o.translation), "buy");
        EXPECT_EQ(o.word_class, 3);
        EXPECT_EQ(o.tense, 2);
        EXPECT_EQ(To_Utf8(o.pending), "");
        EXPECT_EQ(To_Utf8(TargetWords[c.rewritten]), To_Utf8(c.becomes));
    }
    // The slot four back is rewritten, the "not" two back stays.
    Stage8({U"ei| |ei| |osteta", 5, U"no| |not| "});
    EXPECT_EQ(To_Utf8(TargetWords[3]), "not");
}

// A negation whose translation is neither "not" nor "no" keeps its words:
// the passive is found and nothing before it is rewritten.
TEST_F(Stage8Test, NegationTranslatedOtherwiseIsLeftAsItStands) {
    const Outcome o = Stage8({U"se| |ei| |osteta", 5, U"it| |never| "});
    ASSERT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(o.translation), "buy");
    EXPECT_EQ(To_Utf8(TargetWords[3]), "never");
    EXPECT_EQ(o.target_index, 5);
}

// ---- persons ---------------------------------------------------------------------------

// -t is "you" before a verb and a plural of a noun; -mme is "we" before a
// verb and "our" before a noun; -tte is "you".
TEST_F(Stage8Test, PersonEndingsGiveTheirPronoun) {
    const Row rows[] = {
        {{U"ostat"}, true, U"buy", 3, 0, 0, U"you", 1},
        {{U"talot"}, true, U"house", 1, 1, 0, U"", 1},
        {{U"ostamme"}, true, U"buy", 3, 0, 0, U"we", 1},
        {{U"ostatte"}, true, U"buy", 3, 0, 0, U"you", 1},
        {{U"talomme"}, true, U"house", 1, 0, 0, U"our", 1},
        // The conditional of the second person, with and without -kin.
        {{U"sanoisit"}, true, U"say", 3, 0, 0, U"you would ", 1},
        {{U"sanoisitkin"}, true, U"say", 3, 0, 0, U"you would also", 1},
        // No stem before the ending: a two-letter word is no person form of
        // "e", and "kat" is not the word "ti" of its bare -ti stem.
        {{U"koira| |et", 3, U"dog| "}, false, U"", 0, 0, 0, U"", 2},
        {{U"koira| |kat", 3, U"dog| "}, false, U"", 0, 0, 0, U"", 2},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage8(row.context));
}

// ---- third infinitives -------------------------------------------------------------------

// -malla is "by" doing, one slot with the -ing form; -massa after "was" is
// the progressive.
TEST_F(Stage8Test, ThirdInfinitivesReadAsDoing) {
    Expect_Row({{U"ostamalla"}, true, U"by buying", 81, 0, 0, U"", 1}, Stage8({U"ostamalla"}));
    const Outcome o = Stage8({U"hän| |oli| |ostamassa", 5, U"he| |was| "});
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(o.translation), "buy");
    EXPECT_EQ(IngForm, 1);
}

// ---- place and street names --------------------------------------------------------------

// Place and street names are written without a dictionary entry: the slot,
// the preposition that waits before it and whether the name is a genitive.
TEST_F(Stage8Test, PlaceAndStreetNamesAreWrittenWithTheirPreposition) {
    const struct {
        Text source;  // the word after "koira on"
        Text slot;
        Text pending;
        long genitive;
    } cases[] = {
        {U"Kirkkokylässä", U"Kirkko village", U"in", 0},
        // A capitalised lake or bay keeps its whole name: at a lake, in a
        // place by a bay; in lower case the compound is its parts.
        {U"Pyhäjärvellä", U"Pyhäjärvi", U"at", 0},
        {U"Suvilahdessa", U"Suvilahti", U"in", 0},
        {U"pyhäjärvellä", U"pyhä lake", U"on", 0},
        {U"Hämeenkadulta", U"Hämeen road", U"from", 0},
        // A -kin clitic: "also" before the preposition, and the head keeps
        // all its letters.
        {U"Kirkkokylässäkin", U"Kirkko village", U"also in", 0},
        // Rivers joined to their head, or apart with their own blank.
        {U"Kalajoessa", U"kalajoki", U"in", 0},
        {U"kalajoelta", U"kala river", U"from", 0},
        {U"Kalajoen", U"kalajoki", U"", 1},
        // Capitalised streets as genitive names.
        {U"Koulukatu", U"Koulu Street", U"", 1},
        {U"Kiventie", U"Kivi Street", U"", 1},
        // A -tie street that is not capitalised, or not a -katu name.
        {U"Puistotie", U"puisto street", U"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        const Outcome o = Stage8({U"koira| |on| |" + c.source, 5, U"dog| |is| "});
        ASSERT_TRUE(o.found) << o;
        EXPECT_EQ(o.target_index, 5);
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.slot));
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(To_Utf8(o.pending), To_Utf8(c.pending));
        EXPECT_EQ(GenitiveFlags[TargetIndex], c.genitive);
    }
}

// A local case is read as a place only with a Finnish source, after the
// first word, and not in a word with a hyphen or a leading number.
TEST_F(Stage8Test, LocalCasePlaceNeedsAFinnishSourceAndAPlainWord) {
    const struct {
        Stage8Context context;
        TextView direction;
        bool found;
    } cases[] = {
        {{U"koira| |on| |Kirkkokylässä", 5, U"dog| |is| "}, U"QUORVA_SE", true},
        {{U"Kirkkokylässä"}, U"QUORVA_SE", false},
        {{U"koira| |on| |Kirkkokylässä", 5, U"dog| |is| "}, U"QUORVA_ES", false},
        {{U"koira| |on| |Iso-kirkkokylässä", 5, U"dog| |is| "}, U"QUORVA_SE", false},
        {{U"koira| |on| |3kylässä", 5, U"dog| |is| "}, U"QUORVA_SE", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.context.source + U" " + Text(c.direction)));
        Lay(c.context);
        Direction = Text(c.direction);
        Fi_Analyse_Stage_8();
        EXPECT_EQ(LookupFound > 0, c.found) << To_Utf8(T(0));
        EXPECT_EQ(Contains(T(0), U"village"), c.found) << To_Utf8(T(0));
    }
}

// A place name needs letters of its own before the ending that the place
// text replaces (the ending alone is a common word), and the joined and
// separate forms never have a hyphen: such a word is left unfound, for the
// dictionary or the hyphenated-word routine.
TEST_F(Stage8Test, PlaceNameNeedsAHeadAndNoHyphen) {
    for (const Text& word : {Text(U"4-tien"), Text(U"Iso-kalajoessa"), Text(U"x-kadulta"), Text(U"tie"),
                             Text(U"joessa"), Text(U"Kylässä"), Text(U"Katu")}) {
        SCOPED_TRACE(To_Utf8(word));
        const Outcome o = Stage8({U"koira| |on| |" + word, 5, U"dog| |is| "});
        EXPECT_FALSE(o.found) << o;
        EXPECT_EQ(o.target_index, 4);
    }
}

// A street name followed by "liikenteen" takes it in: one slot, the next
// word consumed.
TEST_F(Stage8Test, StreetTrafficTakesTheNextWord) {
    const Outcome o = Stage8({U"koira| |on| |mannerheimintie| |liikenteen", 5, U"dog| |is| "});
    ASSERT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(o.translation), "mannerheimin street traffic");
    EXPECT_EQ(o.word_class, 9);
    EXPECT_EQ(SourceIndex, 7);
}

// ---- probes that find a word once, not twice ---------------------------------------------

// A rule's probe that finds the word either ends the stage with it or takes
// it back: the word never leaves two slots (the second would be printed
// beside the first).
TEST_F(Stage8Test, AHitIsOneSlot) {
    // A -vaksi form that only the comparison analysis resolves ("to be").
    Expect_Row({{U"talovaksi"}, true, U"house", 1, 0, 2, U"to be", 1}, Stage8({U"talovaksi"}));
    EXPECT_EQ(Form1.Combo1.ListCount(), 0);
    // A -masta form whose agent noun in -pi is found: "from", once.
    Expect_Row({{U"kalamasta"}, true, U"fisher", 1, 0, 0, U"from", 1}, Stage8({U"kalamasta"}));
    // A street in -entie whose head is itself a word: the name takes the
    // slot of that word.
    const Outcome o = Stage8({U"koira| |on| |Kotientie", 5, U"dog| |is| "});
    ASSERT_TRUE(o.found) << o;
    EXPECT_EQ(o.target_index, 5);
    EXPECT_EQ(To_Utf8(o.translation), "Koti Street");
    EXPECT_EQ(o.word_class, 2);
    EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
}

// ---- the end of the stage ----------------------------------------------------------------

// A capitalised word in -n or -in that no rule resolved is a genitive name:
// Lontoon is Lontoo's. Not a word in lower case, a first word or a word
// with a hyphen: those stay unfound.
TEST_F(Stage8Test, CapitalisedGenitiveIsKeptAsAName) {
    const struct {
        Stage8Context context;
        bool found;
        Text slot;
    } cases[] = {
        {{U"talo| |on| |Lontoon", 5, U"house| |is| "}, true, U"Lontoo"},
        {{U"talo| |on| |Helsingin", 5, U"house| |is| "}, true, U"Helsing"},
        {{U"talo| |on| |lontoon", 5, U"house| |is| "}, false, U""},
        {{U"Lontoon"}, false, U""},
        {{U"talo| |on| |A-talon", 5, U"house| |is| "}, false, U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.context.source));
        const long before = c.context.index == 1 ? 0 : 4;
        const Outcome o = Stage8(c.context);
        ASSERT_EQ(o.found, c.found) << o;
        EXPECT_EQ(o.target_index, before + (c.found ? 1 : 0));
        if (!c.found) continue;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.slot));
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(GenitiveFlags[TargetIndex], 1);
    }
}

// A word that nothing resolves leaves the stage unfound, without a slot
// and unlisted: the driver hands it to the unknown-word handler once, which
// copies it through and lists it once.
TEST_F(Stage8Test, UnresolvedWordIsLeftForTheDriversHandOver) {
    const Outcome o = Stage8({U"talo| |on| |qwertyzxcvb", 5, U"house| |is| "});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 4);
    EXPECT_EQ(Form1.Combo1.ListCount(), 0);
    LookupWord = LCase(S(0));
    Handle_Unknown_Word();
    EXPECT_EQ(LookupFound, 1);
    EXPECT_EQ(TargetIndex, 5);
    EXPECT_EQ(To_Utf8(T(0)), "qwertyzxcvb");
    EXPECT_EQ(Form1.Combo1.ListCount(), 1);
}

// A word that a rule resolves, or a name kept at the end, is complete.
TEST_F(Stage8Test, ResolvedWordIsComplete) {
    for (const Text& word : {Text(U"talosta"), Text(U"Kirkkokylässä"), Text(U"Lontoon")}) {
        SCOPED_TRACE(To_Utf8(word));
        const Outcome o = Stage8({U"talo| |on| |" + word, 5, U"house| |is| "});
        EXPECT_TRUE(o.found) << o;
        EXPECT_EQ(o.target_index, 5);
        EXPECT_EQ(Form1.Combo1.ListCount(), 0);
    }
}

// ---- while the unknown-word handler splits a compound --------------------------------------

// The word at hand is a part of a longer token: a name is built from the
// part, not from the token; no genitive name is cut from the token at the
// end; the next word of the sentence is not taken in; and a part that
// nothing resolves is not handed back to the handler.
TEST_F(Stage8Test, CompoundPartsAreNotTakenForTheWholeToken) {
    Lay({U"koira| |on| |Isokirkkokylässä", 5, U"dog| |is| "}, U"kirkkokylässä");
    CompoundMode = true;
    Fi_Analyse_Stage_8();
    EXPECT_EQ(To_Utf8(T(0)), "kirkko village");
    EXPECT_EQ(TargetIndex, 5);

    Lay({U"koira| |on| |Isolontoon", 5, U"dog| |is| "}, U"lontoon");
    CompoundMode = true;
    Fi_Analyse_Stage_8();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 4);
    EXPECT_EQ(Form1.Combo1.ListCount(), 0);

    Lay({U"koira| |on| |Isomannerheimintie| |liikenteen", 5, U"dog| |is| "}, U"mannerheimintie");
    CompoundMode = true;
    Fi_Analyse_Stage_8();
    EXPECT_EQ(To_Utf8(T(0)), "mannerheimin street");
    EXPECT_EQ(SourceIndex, 5);
}

}  // namespace
}  // namespace quorva
