// Inflected Finnish words through the analyser's entry and first stages,
// against a dictionary of base forms only.
#include "analyser_fixture.h"
#include "fianalyser/entry/fi_analyse_stages.h"

namespace quorva {
namespace {

// An expected Outcome lists found, translation, class, plural, tense, pending words and target
// index in that order. The first row below therefore wants "tell" in the slot with class 3,
// singular, tense 2, "will be" held back as pending, and one slot filled.
struct WordCase {
    Text word;
    Outcome expected;
};

// The checks are EXPECTs, so one wrong field does not hide the others. The trace names the word,
// because the callers run this in loops where a line number alone would not tell which row failed.
void Expect_Outcome(const Outcome& got, const Outcome& want, const Text& word) {
    SCOPED_TRACE(To_Utf8(word));
    EXPECT_EQ(got.found, want.found) << got;
    EXPECT_EQ(To_Utf8(got.translation), To_Utf8(want.translation)) << got;
    EXPECT_EQ(got.word_class, want.word_class) << got;
    EXPECT_EQ(got.plural, want.plural) << got;
    EXPECT_EQ(got.tense, want.tense) << got;
    EXPECT_EQ(To_Utf8(got.pending), To_Utf8(want.pending)) << got;
    // The index tells whether a slot was added: a first word that is found moves it from 0 to 1,
    // while an unfound one must leave it at 0.
    EXPECT_EQ(got.target_index, want.target_index) << got;
}

using WordFormAnalysisTest = AnalyserTest;

// Each word is the first of its sentence (TargetIndex 0 before the analysis).
TEST_F(WordFormAnalysisTest, InflectedWordsFindTheirBaseFormsWithTheirMarks) {
    const WordCase cases[] = {
        // Stage 1.
        {U"kerrotaan", {true, U"tell", 3, 0, 2, U"will be", 1}},
        {U"kauneudessa", {true, U"beauty", 1, 0, 0, U"in", 1}},
        {U"halusivat", {true, U"want", 3, 0, 1, U"", 1}},
        {U"suomalaista", {true, U"Finn", 1, 0, 0, U"", 1}},
        // At the head of a sentence "when" goes into the slot.
        {U"pelastaessani", {true, U"when save", 8, 0, 1, U"", 1}},
        {U"Rautatienkatu", {true, U"Rautatie road", 1, 0, 0, U"", 1}},
        {U"rautatienkadulla", {true, U"rautatie road", 1, 0, 0, U"on", 1}},
        {U"kemijoella", {true, U"kemi river", 2, 0, 0, U"on", 1}},
        // Stage 2.
        {U"tapasin", {true, U"meet", 3, 0, 1, U"I", 1}},
        {U"huoneessaan", {true, U"room", 1, 0, 0, U"in his", 1}},
        {U"tehdessään", {true, U"when doing", 8, 0, 0, U"", 1}},
        {U"helsinkiläisiin", {true, U"Helsinki resident", 1, 1, 0, U"to", 1}},
        {U"oppilaitani", {true, U"pupil", 1, 1, 0, U"my", 1}},
        {U"puhumatta", {true, U"without speaking", 8, 0, 0, U"", 1}},
        // Nothing to find: no slot is added.
        {U"qwertyssä", {false, U"", 0, 0, 0, U"", 0}},
    };
    for (const WordCase& c : cases)
        Expect_Outcome(Analyse(c.word), c.expected, c.word);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

using WordFormAnalysisTest = AnalyserTest;

TEST_F(WordFormAnalysisTest, WordExceptionsAreTranslatedWithoutRules) {
    // Outcome has no field for the deferred verb, so each row carries it separately. "jääkö" puts
    // only "does" in the slot and leaves "stay" in DeferredVerb.
    struct ExceptionCase {
        Text word;
        Outcome expected;
        Text deferred;
    };
    const ExceptionCase cases[] = {
        {U"ja", {true, U"and", 8, 0, 0, U"", 1}, U""},
        {U"alettua", {true, U"start", 3, 0, 1, U"when", 1}, U""},
        {U"alettu", {true, U"start", 3, 0, 2, U"", 1}, U""},
        {U"pelkäämään", {true, U"fear", 3, 0, 0, U"to", 1}, U""},
        {U"degette", {false, U"", 0, 0, 0, U"", 0}, U""},
        {U"a-talkissa", {true, U"in A-Talk", 8, 0, 0, U"", 1}, U""},
        {U"jääkö", {true, U"does", 8, 0, 0, U"", 1}, U"stay"},
        {U"tulvii", {true, U"flood", 3, 1, 0, U"", 1}, U""},
        {U"oksalla", {true, U"Oksa", 1, 0, 0, U"on", 1}, U""},
        {U"pannaanko", {true, U"do", 8, 0, 0, U"", 1}, U"put"},
        {U"saivatko", {true, U"did", 8, 0, 0, U"", 1}, U"get"},
        {U"maannut", {true, U"lay", 3, 0, 2, U"", 1}, U""},
    };
    for (const ExceptionCase& c : cases) {
        Expect_Outcome(Analyse(c.word), c.expected, c.word);
        // An empty expectation counts too: "tulvii" comes right after "jääkö", so a "stay" left
        // over from that row would fail here.
        EXPECT_EQ(To_Utf8(DeferredVerb), To_Utf8(c.deferred)) << To_Utf8(c.word);
    }
}

TEST_F(WordFormAnalysisTest, LeadingHyphenIsRemovedFromWordAndSourceSlot) {
    // The result must equal that of "pelkäämään" without the hyphen in the exception table above.
    Expect_Outcome(Analyse(U"-pelkäämään"), {true, U"fear", 3, 0, 0, U"to", 1}, U"-pelkäämään");
    EXPECT_EQ(To_Utf8(SourceWords[1]), "pelkäämään");
}

// "Hän ei sanotaan": the negative verb stands at slot 3 with the code "78".
TEST_F(WordFormAnalysisTest, PassiveAfterNegationRewritesTheNegativeVerb) {
    // The word to analyse is source slot 5, and four target slots are already filled, so a hit
    // lands in target slot 5. Blanks take up slots of their own.
    New_Sentence({U"hän", U" ", U"ei", U" ", U"sanotaan"}, 5, {U"he", U" ", U"doesn't", U" "});
    // Class codes are two digits for each word and none for a blank: "29" belongs to "hän" and
    // "78" to "ei".
    ClassCodes = U"2978";
    Fi_Analyse_Stage_1();
    Expect_Outcome(Result(), {true, U"say", 3, 0, 2, U"is", 5}, U"sanotaan");
    EXPECT_EQ(To_Utf8(TargetWords[3]), "is not");
    // The code changes together with the text of slot 3: the pair "78" becomes "88" and "29" stays
    // as it was.
    EXPECT_EQ(To_Utf8(ClassCodes), "2988");
}

// "77" "88" hold no negation: a "78" across two codes is not one.
TEST_F(WordFormAnalysisTest, NegationIsSearchedOnTheCodeGridOnly) {
    New_Sentence({U"x", U" ", U"y", U" ", U"sanotaan"}, 5, {U"x", U" ", U"y", U" "});
    // A plain text search would find "78" at offset 1, across the pairs "77" and "88". Slot 3 and
    // the codes must both come out unchanged.
    ClassCodes = U"7788";
    Fi_Analyse_Stage_1();
    Expect_Outcome(Result(), {true, U"say", 3, 0, 2, U"is", 5}, U"sanotaan");
    EXPECT_EQ(To_Utf8(TargetWords[3]), "y");
    EXPECT_EQ(To_Utf8(ClassCodes), "7788");
}

TEST_F(WordFormAnalysisTest, NegationExtensionTriesThePassiveForm) {
    New_Sentence({U"ei", U" ", U"sanota"}, 3, {U"not", U" "});
    ClassCodes = U"78";
    Fi_Analyse_Stage_1();
    // Whatever form is tried in the search, AnalysedWord must still hold the word as it stood in
    // the sentence.
    EXPECT_EQ(To_Utf8(AnalysedWord), "sanota");
    EXPECT_TRUE(Result().found) << Result();
    EXPECT_EQ(To_Utf8(Result().translation), "say");
}

TEST_F(WordFormAnalysisTest, PassivePresentIsLetUsFirstAndIsBeingLater) {
    Expect_Outcome(Analyse(U"pelastetaan"), {true, U"let's save", 8, 0, 0, U"", 1}, U"pelastetaan");

    New_Sentence({U"ihmiset", U" ", U"pelastetaan"}, 3, {U"people", U" "});
    // The mark makes the pending words "are being" rather than "is being", and it must arrive in
    // PrevPlural.
    PluralSubjectMark = 1;
    // A value is planted here so that the empty DeferredVerb at the end proves it was cleared.
    DeferredVerb = U"not";
    Fi_Analyse_Stage_1();
    Expect_Outcome(Result(), {true, U"save", 3, 0, 2, U"are being", 3}, U"pelastetaan");
    EXPECT_EQ(PrevPlural, 1);
    EXPECT_EQ(To_Utf8(DeferredVerb), "");
}

TEST_F(WordFormAnalysisTest, PartitiveAfterNumberWordIsPlural) {
    New_Sentence({U"hän", U" ", U"osti", U" ", U"kaksi", U" ", U"taloa"}, 7,
                 {U"he", U" ", U"bought", U" ", U"two", U" "});
    ClassCodes = U"290305";
    // The tag marks "kaksi" in slot 5 as the number word. The slot still gets the base form
    // "house", and the plural shows only in the plural mark.
    Set_Tag_At(5, U"Nu");
    Fi_Analyse_Stage_1();
    Expect_Outcome(Result(), {true, U"house", 1, 1, 0, U"", 7}, U"taloa");
}

TEST_F(WordFormAnalysisTest, AdessiveBeforeOnTakesTheVerbAlong) {
    New_Sentence({U"talolla", U" ", U"on", U" ", U"ovi"});
    Fi_Analyse_Stage_1();
    // A common noun as the owner is a known one: "the house has".
    Expect_Outcome(Result(), {true, U"the house has", 8, 0, 0, U"", 1}, U"talolla");
    // The cursor has moved on to "on" in slot 3, whose meaning is already in "has", so it is not
    // translated a second time.
    EXPECT_EQ(SourceIndex, 3);
}

TEST_F(WordFormAnalysisTest, SecondInfinitiveCutsThePossessiveSuffix) {
    struct EssaCase {
        Text word;
        long handled;
        Text translation;
    };
    // Rows with handled 0 leave the translation empty because it is not compared for them.
    const EssaCase cases[] = {
        {U"tehdessäni", 1, U"do"},       {U"ollessaan", 1, U"be"}, {U"tehdessänsä", 1, U"do"},
        {U"pelastettaessa", 1, U"save"}, {U"tehdessänne", 0, U""}, {U"kirjaessa", 0, U""},
    };
    for (const EssaCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        New_Sentence({U"kun", U" ", c.word}, 3, {U"when", U" "});
        // The planted word must not survive either way: a handled form replaces it with "when",
        // and an unhandled one empties it.
        PendingWord = U"earlier";
        // Starting from -1, a routine that never sets its output fails in both kinds of row.
        long handled = -1;
        Fi_Analyse_Essa_Form(handled);
        EXPECT_EQ(handled, c.handled);
        if (c.handled > 0) {
            EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.translation));
            EXPECT_EQ(TargetIndex, 3);
            EXPECT_EQ(WordClass, 3);
            EXPECT_EQ(Tense, 1);
            EXPECT_EQ(To_Utf8(PendingWord), "when");
        } else {
            // A noun hit is taken back whole: no slot, no class, the word as it came.
            EXPECT_EQ(LookupFound, 0);
            EXPECT_EQ(TargetIndex, 2);
            // The index alone would not show text left behind in the slot above it, so slot 3 is
            // checked as well.
            EXPECT_EQ(To_Utf8(TargetWords[3]), "");
            EXPECT_EQ(WordClass, 0);
            EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));
            EXPECT_EQ(To_Utf8(PendingWord), "");
        }
    }
}

TEST_F(WordFormAnalysisTest, RepeatGuardAnswersOncePerWordAndSlotDuringATranslation) {
    // The repeat guard works only while a translation runs; the next test covers the other case.
    TranslationRunning = 1;
    New_Sentence({U"kerrotaan"});
    Fi_Analyse_Stage_1();
    ASSERT_TRUE(Result().found);

    // The same word at the same slot again: nothing, at once; PrevPlural still
    // takes the subject mark.
    TargetIndex = 0;
    // The word and the slot index are both put back, since the guard compares the two together.
    LookupWord = U"kerrotaan";
    PluralSubjectMark = 1;
    Fi_Analyse_Stage_1();
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 0);
    EXPECT_EQ(PrevPlural, 1);

    // Another slot, or compound splitting, analyses it again.
    TargetIndex = 2;
    // LookupWord is not set again here, so this step relies on the guarded call having left it in
    // place.
    Fi_Analyse_Stage_1();
    EXPECT_GT(LookupFound, 0);
    TargetIndex = 2;
    LookupWord = U"kerrotaan";
    // Word and slot now match the call just before, so only compound mode can lift the guard.
    CompoundMode = true;
    Fi_Analyse_Stage_1();
    EXPECT_GT(LookupFound, 0);
}

// The dictionary window looks a word up outside a translation: a second
// look-up of the same word finds it again.
TEST_F(WordFormAnalysisTest, RepeatedLookUpOutsideATranslationIsAnalysedAgain) {
    TranslationRunning = 0;
    for (int round = 0; round < 2; ++round) {
        New_Sentence({U"kerrotaan"});
        // With the last word already equal to this one, even the first round looks like a repeat,
        // and only TranslationRunning at 0 lets it through.
        LastAnalysedWord = U"kerrotaan";
        Fi_Analyse_Stage_1();
        EXPECT_TRUE(Result().found) << round;
    }
}

}  // namespace
}  // namespace quorva
