// The frame of sentence preparation: the entry steps, the replacements on
// the whole sentence, the split and the repairs after the loop, the progress
// caret in the source pane, and slots left by an earlier sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prepare_fixture.h"
#include "windows/forms.h"

namespace quorva {

TEST(PrepareSentence, EntryStepsAndWholeSentenceReplacements) {
    const PrepareCase cases[] = {
        // Two words without a final mark: the mark is appended and becomes the
        // last separator.
        {U"kissa juoksee", U"kissa| |juoksee|."},
        {U"  kissa juoksee  ", U"kissa| |juoksee|."},
        {U"- 'kissa juoksee", U"kissa| |juoksee|."},
        // A sentence whose first piece is ")" starts with the next piece.
        {U") kissa juoksee", U"kissa| |juoksee|."},
        // A colon is dropped from the last word and no full stop is added.
        {U"kissa juoksee :", U"kissa| |juoksee|"},
        {U"kissa*koira", U"kissa| |koira|."},
        // The first word keeps an opening bracket: only later words pass it on.
        {U"[kissa] on", U"(kissa|) |on|."},
        {U"se on vihr. ehdokas", U"se| |on| |vihr| |ehdokas|."},
        {U"ko\u0161ki on", U"koski| |on|."},
        {U"I did have it", U"I| |had| |it|."},
        {U"we have had it", U"we| |had| |it|."},
        {U"onko se ?", U"onko| |se|?"},
        {U"kissa\njuoksee", U"kissajuoksee|."},
        {U"he asettaa hänet syytteeseen nyt", U"he| |asettaa| |syytteeseen| |hänet| || |nyt|."},
        // A plus sign glued to a lower-case word is spaced off.
        {U"luku+1 on", U"luku| |+| |1| |on|."},
        // Closing single quotes are apostrophes; an en dash before a colon
        // is a hyphen.
        {U"se on \u2019hyvä\u2019 nyt", U"se| |on| '|hyvä|' |nyt|."},
        {U"kissa \u2013: koira", U"kissa| -|| |koira|."},
        {U"hän sanoi! \"kyllä\" nyt", U"hän| |sanoi| \"|kyllä|\" |nyt|."},
    };
    Expect_Prepared_Both_Ways(cases);

    // The entry steps rewrite the stored sentence itself.
    Prepare(U"  \"Hei\": sanoi hän  ");
    EXPECT_EQ(SourceSentences[0], U"\"Hei\" sanoi hän");
    Prepare(U" kissa \u2013: koira ");
    EXPECT_EQ(SourceSentences[0], U"kissa - koira");
}

// The run resets the sentence state (class codes and slot tags among it)
// before it prepares a sentence; preparation itself leaves them as it finds
// them, so a sentence starts with blank tags and no class codes.
TEST(PrepareSentence, EmptySentenceLeavesNoSlots) {
    for (const Text& sentence : {Text(U""), Text(U"   ")}) {
        SlotTags = U"xx";
        ClassCodes = U"0103";
        Reset_Sentence_State();
        OutputSentence = U"old";
        EXPECT_EQ(Prepare(sentence), U"");
        EXPECT_EQ(SourceCount, 0);
        EXPECT_EQ(SlotTags, Space(kSlotTagsLength));
        EXPECT_TRUE(ClassCodes.empty());
        EXPECT_TRUE(OutputSentence.empty());
    }
    // A sentence the split does not hold is empty too.
    SourceSentences.ReDim(0);
    SentenceIndex = 5;
    Prepare_Sentence();
    EXPECT_EQ(SourceCount, 0);
}

// A separator slot that an earlier sentence left holding a closing quote
// does not take the place of this sentence's separator.
TEST(PrepareSentence, SlotsOfAnEarlierSentenceAreNotRead) {
    Prepare(U"hän sanoi \"kyllä\" eilen illalla kotona");
    ASSERT_EQ(SourceWords[6], U"\" ");
    EXPECT_EQ(Prepare(U"yksi kaksi kolme neljä"), U"yksi| |kaksi| |kolme| |neljä|.");
    EXPECT_TRUE(SourceWords[9].empty());
}

// The caret of the source pane moves to each sentence that lies beyond the
// last mark, at the place where the split found it: a sentence that repeats
// an earlier one moves it to the repeat, a blank sentence leaves it, and it
// never moves back.
TEST(PrepareSentence, ProgressCaretInTheSourcePane) {
    const Text working = U"Kissa juoksee.@@ Koira haukkuu.@@ Kissa juoksee.@@  @@";
    Form1.Text1[0].Text = working;
    Form1.Text1[0].SelStart = 0;
    SourceBox = 0;
    Direction = U"QUORVA_SE";
    SourceWords.ReDim(kSlotCount);
    SourceSentences.ReDim(3);
    SourceSentenceStarts.ReDim(3);
    const Text sentences[] = {U"Kissa juoksee.", U" Koira haukkuu.", U" Kissa juoksee.", U"  "};
    // Where the split records each sentence: after the previous "@@".
    long start = 0;
    for (long i = 0; i <= 3; ++i) {
        SourceSentences[i] = sentences[i];
        SourceSentenceStarts[i] = start;
        ASSERT_EQ(working.compare(static_cast<size_t>(start), sentences[i].size(), sentences[i]), 0);
        start += static_cast<long>(sentences[i].size()) + 2;
    }
    TextBuffers.ReDim(6);
    TextBuffers[1] = working;
    SelectionPos = 1;

    struct Step {
        long sentence;
        long caret;            // SelectionPos afterwards, 1-based
        const char32_t* word;  // the word the caret stands at
    };
    const Step steps[] = {
        {0, 1, U"Kissa"}, {1, 18, U"Koira"}, {2, 35, U"Kissa"}, {3, 35, U"Kissa"}, {1, 35, U"Kissa"},
    };
    for (const Step& step : steps) {
        SentenceIndex = step.sentence;
        SourceSentences[step.sentence] = sentences[step.sentence];
        Prepare_Sentence();
        EXPECT_EQ(SelectionPos, step.caret) << "sentence " << step.sentence;
        // The pane's caret stays where it was until the first move.
        EXPECT_EQ(Form1.Text1[0].SelStart, step.caret == 1 ? 0 : step.caret) << "sentence " << step.sentence;
        EXPECT_EQ(Form1.Text1[0].SelLength, 0);
        EXPECT_EQ(To_Utf8(working.substr(static_cast<size_t>(SelectionPos - 1), 5)), To_Utf8(step.word));
    }
}

// A sentence longer than the slots hold is prepared in parts, each inside
// the slots: every piece comes out once, in order, in one part or the next,
// and a sentence that fits has no next part.
TEST(PrepareSentence, OverlongSentenceGoesOnInNextParts) {
    for (const int words : {10, 990, 1500, 4000}) {
        Text sentence;
        for (int i = 0; i < words; ++i)
            sentence += U"sana" + From_Utf8(std::to_string(i)) + U" ";
        Prepare(sentence);
        std::vector<Text> pieces;
        long parts = 0;
        do {
            ++parts;
            EXPECT_LE(SourceCount, kSlotCount);
            for (long i = 1; i <= SourceCount; i += 2)
                if (!SourceWords[i].empty()) pieces.push_back(SourceWords[i]);
        } while (Prepare_Next_Part_Of_Sentence());
        EXPECT_FALSE(Sentence_Has_Next_Part());
        // Each word is spaced from its number: two pieces a word.
        ASSERT_EQ(pieces.size(), static_cast<size_t>(2 * words)) << words;
        for (int i = 0; i < words; ++i) {
            EXPECT_EQ(pieces[2 * static_cast<size_t>(i)], U"sana");
            EXPECT_EQ(pieces[2 * static_cast<size_t>(i) + 1], From_Utf8(std::to_string(i)));
        }
        // Four slots a word: ten words fit, 990 do not.
        EXPECT_EQ(parts > 1, words > 10) << words;
    }
}

// A sentence longer than the slots hold keeps the pieces that fit and never
// counts slots past the end.
TEST(PrepareSentence, OverlongSentenceStaysInsideTheSlots) {
    Text sentence;
    for (int i = 0; i < 1500; ++i)
        sentence += U"sana ";
    Prepare(sentence);
    EXPECT_LE(SourceCount, kSlotCount);
    EXPECT_GT(SourceCount, kSlotCount - 10);
    EXPECT_EQ(SourceWords[1], U"sana");
    EXPECT_EQ(SourceWords[SourceCount - 1], U"sana");
}

}  // namespace quorva
