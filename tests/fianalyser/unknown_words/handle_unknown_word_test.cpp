// Unknown words through the handler against a dozen dictionary words: the
// derivative rules, the split passes, the rules by ending, names, and the last
// resort, each with the slot it leaves, its marks and whether it is listed.
#include "driver/translate.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_tables.h"
#include "unknown_word_fixture.h"

namespace quorva {
namespace {

struct WordCase {
    Text word;
    Text before;  // the word before it in the sentence; empty: the first word
    Handled expected;
};

class UnknownWordPhasesTest : public UnknownWordTest {
  protected:
    void Expect_Handled(std::initializer_list<WordCase> cases) {
        for (const WordCase& c : cases) {
            SCOPED_TRACE(To_Utf8(c.before + U" " + c.word));
            EXPECT_EQ(Handle(c.word, c.before), c.expected);
        }
    }
};

TEST_F(UnknownWordPhasesTest, CompoundsAndDerivativesBecomeOneSlotOfTheirPartsEnglish) {
    Expect_Handled({
        // The shortest known left part with a known rest.
        {U"kivitalo", U"", {true, U"stone house", 1, 0, 0, U"", false, 1}},
        // A function-word rest: its preposition waits, its article goes.
        {U"kivikotona", U"", {true, U"stone home", 1, 0, 0, U"at", false, 1}},
        // Residents of a place.
        {U"helsinkiläinen", U"", {true, U"Helsinki resident", 2, 0, 0, U"", false, 1}},
        {U"qwertyläisten", U"", {true, U"qwerty resident", 1, 1, 1, U"", false, 1}},
        {U"kivelainen", U"", {true, U"stone resident", 1, 0, 0, U"", false, 1}},
        // Frequent last parts.
        {U"ihmioikeus", U"", {true, U"human court", 1, 0, 0, U"", false, 1}},
        {U"Kalliokirkossa", U"", {true, U"Kallio church", 1, 0, 0, U"in", false, 1}},
        {U"imatrankosken", U"", {true, U"imatrankoski", 2, 1, 0, U"", false, 1}},
        {U"kivi\u00ADtalo", U"", {true, U"stone house", 1, 0, 0, U"", false, 1}},
        // A first part in the genitive of a "-nen" word.
        {U"ihmisentalo", U"", {true, U"human house", 1, 0, 0, U"", false, 1}},
        // A case ending cut, the first part in its genitive form.
        {U"kivenkirjassa", U"", {true, U"stone book", 1, 0, 0, U"in", false, 1}},
        // Three equal letters read as two.
        {U"saaaristo", U"", {true, U"archipelago", 1, 0, 0, U"", false, 1}},
        // The part after "ilais" with the letters before it as written.
        {U"Kalliilaistalo", U"", {true, U"Kalli house", 1, 0, 0, U"", false, 1}},
        // "voi" is butter; a genitive "n" before a consonant joins.
        {U"voinleipä", U"", {true, U"butter bread", 1, 0, 0, U"", false, 1}},
        // A repaired left part and an inflected rest; the moved
        // preposition stands in the slot and does not wait as well.
        {U"ihmistentalosta", U"", {true, U"from the human house", 9, 0, 0, U"", false, 1}},
        // Three parts, one sweep each; the joined English keeps its
        // leading blank.
        {U"kivitalojärvi", U"", {true, U" stone house lake", 1, 0, 0, U"", false, 1}},
        // A word of the dictionary is found whole.
        {U"kirjasto", U"", {true, U"library", 1, 0, 0, U"", false, 1}},
    });
}

TEST_F(UnknownWordPhasesTest, NamesKeepTheirLettersAndOnlyUnsplitWordsAreListed) {
    Expect_Handled({
        // After a capitalised word: a name, its case ending a preposition.
        {U"Qwertyssä", U"Kalle", {true, U"Qwerty", 2, 0, 0, U"in", false, 1}},
        // A "-lainen" name on the adessive: the name as written, "on" waiting.
        {U"Kalliilaisella", U"", {true, U"Kalli", 2, 0, 0, U"on", false, 1}},
        // A capitalised genitive, "-sen" of a "-nen" name; a nominative
        // "-nen" name is not one and is kept whole as a name, not listed.
        {U"Virtasen", U"talo", {true, U"Virtanen", 2, 1, 0, U"", false, 1}},
        {U"Virtanen", U"talo", {true, U"Virtanen", 2, 0, 0, U"", false, 1}},
        // Three equal letters are tried as two; the name keeps them all.
        {U"Kalllion", U"talo", {true, U"Kalllio", 2, 1, 0, U"", false, 1}},
        // A "-lainen" word whose stem is a common noun is not a
        // resident: the stem's English does not stay behind.
        {U"talonlainen", U"", {true, U"talonlainen", 2, 0, 0, U"", true, 1}},
        // The last resort: a case ending makes an unlisted name.
        {U"qwertyissä", U"", {true, U"qwerty", 2, 0, 0, U"in", false, 1}},
        {U"qwertyzxcvb", U"", {true, U"qwertyzxcvb", 2, 0, 0, U"", true, 1}},
        // Short words go through without a genitive ending, and are not
        // listed; a name keeps its capitals.
        {U"Kalevin", U"", {true, U"Kalev", 2, 1, 0, U"", false, 1}},
        {U"qwertyn", U"", {true, U"qwerty", 2, 1, 0, U"", false, 1}},
        {U"abc:de", U"", {true, U"abc:de", 2, 0, 0, U"", false, 1}},
        {U"in", U"", {true, U"in", 2, 0, 0, U"", false, 1}},
    });
}

// A short name that nothing knows keeps every letter before the verb of its
// clause, where it is the subject; before a noun its "-n" is the genitive.
TEST_F(UnknownWordPhasesTest, ANameBeforeItsVerbKeepsItsLastLetter) {
    const struct {
        Text word, next, written;
        long genitive;
    } cases[] = {
        {U"Exxon", U"on", U"Exxon", 0},
        {U"O'Brien", U"tuli", U"O'Brien", 0},
        {U"Nixon", U"kertoo", U"Nixon", 0},
        {U"Dixon", U"ei", U"Dixon", 0},
        {U"Zorbon", U"talo", U"Zorbo", 1},
        {U"Zorbon", U"kissat", U"Zorbo", 1},
        // A participle that names the doers is no verb of the clause.
        {U"Zorbon", U"järjestävät", U"Zorbo", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word + U" " + c.next));
        Lay_Word(c.word);
        SourceWords[2] = U" ";
        SourceWords[3] = c.next;
        SourceCount = 3;
        CompoundTriedPos = 0;
        Handle_Unknown_Word();
        EXPECT_EQ(To_Utf8(TargetWords[TargetIndex]), To_Utf8(c.written));
        EXPECT_EQ(GenitiveFlags[TargetIndex], c.genitive);
    }
}

// A capitalised word in the shape of a foreign name with a linked case
// ending (Mart + the essive "-ina") is read so unless it is a given name of
// the lists: the same word, listed and not.
TEST_F(UnknownWordPhasesTest, AGivenNameIsNotReadAsAForeignNameWithAnEnding) {
    const ListText saved = FemaleNames;
    FemaleNames = U" liisa ";
    const Handled unlisted = Handle(U"Martina", U"Kalle");
    FemaleNames = U" liisa martina ";
    const Handled listed = Handle(U"Martina", U"Kalle");
    FemaleNames = saved;
    EXPECT_EQ(unlisted, (Handled{true, U"Mart", 2, 0, 0, U"as", false, 1}));
    EXPECT_EQ(listed, (Handled{true, U"Martina", 2, 0, 0, U"", false, 1}));
}

// Street words are only reached by this pass when the analysis of the rest
// finds nothing, so the pass runs alone here.
TEST_F(UnknownWordPhasesTest, TheStreetPassJoinsANounWithAStreetWordAsRoad) {
    const struct {
        Text word;
        bool done;
        Handled expected;
    } cases[] = {
        {U"kivikadun", true, {true, U"stone road", 1, 1, 0, U"", false, 1}},
        {U"kivinkadulla", true, {true, U"stone road", 9, 0, 0, U"on", false, 1}},
        // A verb is no first part: nothing is joined.
        {U"voikatu", false, {false, U"", 3, 0, 0, U"", false, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        Lay_Word(c.word);
        UnknownWordWork w;
        w.Token = c.word;
        w.WholeWord = c.word;
        CompoundMode = true;
        EXPECT_EQ(Street_Names_And_Genitive_Splits(w) == Phase::Done, c.done);
        Handled h = Result(0, 0);
        EXPECT_EQ(h.found, c.expected.found);
        EXPECT_EQ(h.slots, c.expected.slots);
        if (c.done) {
            EXPECT_EQ(h, c.expected);
        }
    }
}

TEST_F(UnknownWordPhasesTest, WordsLeftToTheCallerAppendNothing) {
    for (const Text& word : {Text(U"abcdefg:hij"), Text(U"kirjastossa")}) {
        SCOPED_TRACE(To_Utf8(word));
        Handled h = Handle(word);
        EXPECT_FALSE(h.found);
        EXPECT_EQ(h.slots, 0);
        EXPECT_FALSE(h.listed);
    }
}

TEST_F(UnknownWordPhasesTest, TheSameWordPositionIsHandledOnce) {
    Lay_Word(U"kivitalo");
    CompoundTriedPos = 0;
    Handle_Unknown_Word();
    ASSERT_GT(LookupFound, 0);
    EXPECT_TRUE(CompoundMode);
    Lay_Word(U"kivitalo");
    Handle_Unknown_Word();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
}

TEST_F(UnknownWordPhasesTest, AWordFoundWholeLeavesCompoundModeOff) {
    Handle(U"kirjasto");
    EXPECT_FALSE(CompoundMode);
    Handle(U"kivitalo");
    EXPECT_TRUE(CompoundMode);
}

// The dictionary window runs the driver on one word at slot 1 each time; a
// long word is split whatever word it looked up before.
TEST_F(UnknownWordPhasesTest, TheDictionaryWindowSplitsEveryLongWordItLooksUp) {
    for (const auto& [word, english] : {std::pair<Text, Text>{U"kivitalo", U"stone house"},
                                        std::pair<Text, Text>{U"järvitalo", U"lake house"}}) {
        SCOPED_TRACE(To_Utf8(word));
        SingleWordMode = 1;
        PendingWord.clear();
        LookupFound = 0;
        TargetIndex = 0;
        SourceText = word;
        LookupWord = word;
        SourceIndex = 1;
        SourceWords[1] = word;
        Translate_Text();
        SingleWordMode = 0;
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(To_Utf8(TargetWords[1]), To_Utf8(english));
    }
}

TEST_F(UnknownWordPhasesTest, AnUnknownWordIsListedOncePerRun) {
    for (long occurrence = 0; occurrence < 2; ++occurrence) {
        Handled h = Handle(U"Qwertyzxcvb", occurrence == 0 ? Text() : Text(U"talo"));
        EXPECT_TRUE(h.found);
        EXPECT_EQ(To_Utf8(h.slot), "Qwertyzxcvb");
    }
    ASSERT_EQ(Form1.Combo1.ListCount(), 1);
    EXPECT_EQ(To_Utf8(Form1.Combo1.List(0)), "qwertyzxcvb");
}

TEST_F(UnknownWordPhasesTest, EnglishToFinnishCopiesTheWordAsWrittenAndListsIt) {
    Direction = U"QUORVA_ES";
    Lay_Word(U"Grobble", U"the");
    SourceWord = U"Grobble";
    Handle_Unknown_Word();
    EXPECT_GT(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(T(0)), "Grobble");
    EXPECT_EQ(WordClass, 2);
    ASSERT_EQ(Form1.Combo1.ListCount(), 1);
    EXPECT_EQ(To_Utf8(Form1.Combo1.List(0)), "grobble");
}

}  // namespace
}  // namespace quorva
