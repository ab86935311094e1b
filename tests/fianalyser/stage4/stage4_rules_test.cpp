// Stage 4 of the Finnish word-form analyser over the fixture dictionary: the
// ending families with their flags and English words, the plural agreement
// read from the words around a -vat verb, the words it shortens and sets
// back, its checkpoint, and the hand-over to stage 5.
#include "stage4_fixture.h"

namespace quorva {
namespace {

struct Row {
    Stage4Context context;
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
TEST_F(Stage4Test, EndingFamiliesFindTheBaseFormWithTheirFlags) {
    const Row rows[] = {
        // The participle with "after": the -ing form, nothing left pending.
        {{U"lopetettuaan"}, true, U"after ending", 8, 0, 0, U"", 1},
        // A verb in the first person, a genitive.
        {{U"juon"}, true, U"drink", 3, 0, 0, U"i", 1},
        // A case ending with the suffix's vowel through the case analysis.
        {{U"talossaan"}, true, U"house", 1, 0, 0, U"in", 1},
        // An elative after a verb is "from"; after nothing stage 4 passes it
        // on and the last stage reads it as "from" too.
        {{U"näin| |talosta", 3, U"saw| ", U"03", 3}, true, U"house", 1, 0, 0, U"from", 3},
        {{U"talosta"}, true, U"house", 1, 0, 0, U"from", 1},
        // Possessive suffixes on a case form: the preposition, then the owner.
        {{U"talossani"}, true, U"house", 1, 0, 0, U"in my", 1},
        {{U"talossasi"}, true, U"house", 1, 0, 0, U"in your", 1},
        {{U"talossansa"}, true, U"house", 1, 0, 0, U"in his", 1},
        // The illative, and -mme as "our" with a noun and "we" with a verb.
        {{U"taloon"}, true, U"house", 1, 0, 0, U"to", 1},
        {{U"talomme"}, true, U"house", 1, 0, 0, U"our", 1},
        {{U"ostamme"}, true, U"buy", 3, 0, 0, U"we", 1},
        {{U"talonne"}, true, U"house", 1, 0, 0, U"your", 1},
        // A -vat verb after a noun with a plural word after it: the word
        // without -vat is read as a past stem.
        {{U"talo| |sanoivat| |asiat", 3, U"house| ", U"01", 1}, true, U"say", 3, 0, 1, U"", 3},
        // A past in -si after a word found in its own form; after a verb
        // whose headword differs from its token stage 4 passes it on, and
        // the next stage's general past in -si reads it.
        {{.source = U"koira| |halusi",
          .index = 3,
          .target = U"dog| ",
          .codes = U"01",
          .prev_class = 1,
          .prev_headword = U"koira"},
         true,
         U"want",
         3,
         0,
         1,
         U"",
         3},
        {{.source = U"koiran| |halusi",
          .index = 3,
          .target = U"dog| ",
          .codes = U"03",
          .prev_class = 3,
          .prev_headword = U"koira"},
         true,
         U"want",
         3,
         0,
         1,
         U"",
         3},
        // Whole words, with and without a lookup.
        {{U"kuuden"}, true, U"six", 1, 0, 0, U"", 1},
        {{U"kiitosta"}, true, U"thanks", 2, 0, 0, U"", 1},
        {{U"uusinut"}, true, U"renew", 3, 0, 2, U"", 1},
        {{U"etsimä"}, true, U"search by", 3, 0, 2, U"", 1},
        {{U"tapahtumien"}, true, U"event", 1, 1, 0, U"", 1},
        {{U"5-kerroksinen"}, true, U"5-floor", 5, 0, 0, U"", 1},
        // Question marks read as "ä" after the checkpoint.
        {{U"näin| |p?iv??", 3, U"saw| "}, true, U"day", 1, 1, 0, U"", 3},
    };
    for (const Row& row : rows)
        Expect_Row(row, Stage4(row.context));
}

// Questions hold the verb back: in DeferredVerb behind "does" or "did".
TEST_F(Stage4Test, QuestionsHoldTheVerbBack) {
    const struct {
        Text word;
        Text slot;
        long word_class;
        Text deferred;
    } cases[] = {
        {U"haisevatko", U"does", 3, U"smell"},
        {U"tekeekö", U"does", 3, U"make"},
        {U"veivätkö", U"does", 8, U"take"},
        {U"muuttiko", U"did", 8, U"change"},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage4({c.word});
        EXPECT_TRUE(o.found) << To_Utf8(c.word);
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.slot)) << To_Utf8(c.word);
        EXPECT_EQ(o.word_class, c.word_class) << To_Utf8(c.word);
        EXPECT_EQ(To_Utf8(DeferredVerb), To_Utf8(c.deferred)) << To_Utf8(c.word);
    }
}

// A passive after a negation that the words before already translated: the
// "not" moves to the participle. The past form then makes the auxiliary left
// two slots back a perfect ("is" to "has"); "no" becomes a blank slot.
TEST_F(Stage4Test, NegatedPassiveTakesTheNegation) {
    const struct {
        Stage4Context context;
        Text translation;
        long word_class;
        Text before;  // the slot two back after the hit
    } cases[] = {
        {{U"se| |ei| |osteta", 5, U"it| |is not| "}, U"is not bought", 8, U"has"},
        {{.source = U"ne| |ei| |osteta", .index = 5, .target = U"they| |is not| ", .prev_plural = 1},
         U"are not bought",
         8,
         U"has"},
        {{U"x| |ei| |osteta", 5, U"x| |no| "}, U"is not bought", 9, U" "},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage4(c.context);
        SCOPED_TRACE(To_Utf8(c.context.target));
        EXPECT_TRUE(o.found) << o;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.translation));
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(c.before));
    }
}

// ---- the -vat verb and its subject ---------------------------------------------------

TEST_F(Stage4Test, PluralVerbReadFromItsSubject) {
    const struct {
        Stage4Context context;
        bool found;
        Text translation;
        long word_class;
        long plural;
        long prev_plural;  // PrevPlural after the stage
    } cases[] = {
        // After "he" coded as a pronoun: the verb stem, nothing written.
        {{U"he| |ostavat", 3, U"they| ", U"29", 29}, true, U"buy", 3, 0, 0},
        // After a plural noun: the noun marks the subject plural.
        {{U"talot| |ostavat", 3, U"houses| ", U"01", 1}, true, U"buy", 3, 0, 1},
        // After a singular noun the form in -va is only an adjective.
        {{U"talo| |ostavat", 3, U"house| ", U"01", 1}, true, U"buying", 5, 0, 0},
        // The plural noun stays marked when nothing is found.
        {{U"talot| |xyzvat", 3, U"houses| ", U"01", 1}, false, U"", 0, 0, 1},
    };
    for (const auto& c : cases) {
        const Outcome o = Stage4(c.context);
        SCOPED_TRACE(To_Utf8(c.context.source));
        EXPECT_EQ(o.found, c.found) << o;
        EXPECT_EQ(PrevPlural, c.prev_plural);
        if (!c.found) continue;
        EXPECT_EQ(To_Utf8(o.translation), To_Utf8(c.translation));
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.plural, c.plural);
    }
}

// ---- words shortened and set back ---------------------------------------------------

// A -kin word whose case form finds nothing is set back to the word that
// stage 3 kept, and the rules after it read that word (here a partitive).
TEST_F(Stage4Test, ClitcMissTakesUpTheWordStageThreeKept) {
    Lay({U"xaankin"});
    SavedProbeWord = U"kalaa";
    Fi_Analyse_Stage_4();
    const Outcome o = Result();
    EXPECT_TRUE(o.found) << o;
    EXPECT_EQ(To_Utf8(o.translation), "fish");
    EXPECT_EQ(To_Utf8(o.pending), "");
}

// A case step that finds nothing leaves no preposition behind.
TEST_F(Stage4Test, FailedCaseStepLeavesNoPreposition) {
    for (const Text word : {U"xyzssaan", U"xyzssani", U"xyzssansa", U"xyzaankin"}) {
        const Outcome o = Stage4({word});
        EXPECT_FALSE(o.found) << To_Utf8(word) << " " << o;
        EXPECT_EQ(o.target_index, 0) << To_Utf8(word);
        EXPECT_EQ(To_Utf8(o.pending), "") << To_Utf8(word);
    }
}

// "talollani on": "on" after the word is taken into it as "has"; the next
// source word is consumed. A compound part never consumes the sentence's
// next word.
TEST_F(Stage4Test, PossessiveAdessiveTakesTheVerbAfterIt) {
    Stage4({U"talollani| |on| |iso"});
    EXPECT_TRUE(Hit());
    EXPECT_EQ(To_Utf8(T(0)), "house has");
    EXPECT_EQ(To_Utf8(PendingWord), "my");
    EXPECT_EQ(SourceIndex, 3);

    Lay({U"talotalollani| |on| |iso"}, U"talollani");
    CompoundMode = true;
    Fi_Analyse_Stage_4();
    EXPECT_TRUE(Hit());
    EXPECT_EQ(To_Utf8(T(0)), "house");
    EXPECT_EQ(To_Utf8(PendingWord), "on my");
    EXPECT_EQ(SourceIndex, 1);
}

// ---- the checkpoint and the hand-over ---------------------------------------------------

// "tapahtumien" whose base form is missing: no marks land on the separator
// slot, and the word goes on unresolved.
TEST_F(Stage4Test, MissedWholeWordLeavesNoMarks) {
    Serve_From_Memory(U"Finnish.db", "");
    Reset_Lookup_State();
    Load_Dictionaries();
    const Outcome o = Stage4({U"näin| |tapahtumien", 3, U"saw| "});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 2);
    EXPECT_EQ(GenitiveFlags[2], 0);
    EXPECT_EQ(o.plural, 0);
}

// A participle in -neen after a verb whose probes find nothing: the slot
// before the word is left as it stands.
TEST_F(Stage4Test, PerfectParticipleWithoutHitLeavesTheSlot) {
    const Outcome o = Stage4({U"näin| |xyzneen", 3, U"saw| |be seen", U"03", 3});
    EXPECT_FALSE(o.found) << o;
    EXPECT_EQ(o.target_index, 3);
    EXPECT_EQ(To_Utf8(T(0)), "be seen");
    EXPECT_EQ(GenitiveFlags[3], 0);
}

// A word that no rule takes goes to stage 5, which starts again from the
// analysed word; a leading hyphen dropped on the way stays dropped in the
// source token, except for a number and for a compound part.
TEST_F(Stage4Test, HandOverAndLeadingHyphen) {
    const struct {
        Stage4Context context;
        bool compound;
        Text token;  // the source token after the stage
    } cases[] = {
        {{U"koira| |-xyzzy", 3, U"dog| "}, false, U"xyzzy"},
        {{U"koira| |-5", 3, U"dog| "}, false, U"-5"},
        {{U"-xyzzy"}, false, U"-xyzzy"},
        {{U"koira| |-xyzzy", 3, U"dog| "}, true, U"-xyzzy"},
    };
    for (const auto& c : cases) {
        Lay(c.context);
        CompoundMode = c.compound;
        const long target_index = TargetIndex;
        Fi_Analyse_Stage_4();
        SCOPED_TRACE(To_Utf8(c.context.source));
        EXPECT_FALSE(Hit());
        EXPECT_EQ(TargetIndex, target_index);
        EXPECT_EQ(To_Utf8(S(0)), To_Utf8(c.token));
        // Stage 5 took the word up again from the analysed word.
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(AnalysedWord));
    }
}

// Two-letter words and text with ", " end the stage at the checkpoint, so
// the later rules never probe them; a leading hyphen is never dropped there.
TEST_F(Stage4Test, CheckpointEndsTheStage) {
    for (const Text token : {U"-x", U"-xy, z"}) {
        Lay({U"koira| |" + token, 3, U"dog| "});
        Fi_Analyse_Stage_4();
        EXPECT_FALSE(Hit()) << To_Utf8(token);
        EXPECT_EQ(To_Utf8(S(0)), To_Utf8(token));
    }
}

}  // namespace
}  // namespace quorva
