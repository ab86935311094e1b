// Sentence splitting: where the working text of a run is split, what the
// sentences hold and what the layout copy keeps.
#include <gtest/gtest.h>

#include <vector>

#include "driver/translate.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

std::vector<Text> Split(const Text& working, const Text& direction = U"QUORVA_SE") {
    Direction = direction;
    TextBuffers.ReDim(6);
    TextBuffers[1] = working;
    Split_Sentences();
    std::vector<Text> pieces;
    for (long i = 0; i <= LastSentenceIndex; ++i)
        pieces.push_back(SourceSentences[i]);
    return pieces;
}

}  // namespace

TEST(SentenceSplitting, SplitsAtSentenceEnds) {
    struct Case {
        Text working;
        std::vector<Text> sentences;
    };
    const Case cases[] = {
        {U"Kissa on iso.@@", {U"Kissa on iso.", U""}},
        {U"Kissa on iso. Koira on pieni.@@", {U"Kissa on iso.", U" Koira on pieni.", U""}},
        {U"Kissa on iso.\r\nKoira on pieni.@@", {U"Kissa on iso.", U"Koira on pieni.", U""}},
        {U"Kissa on iso\r\n\r\nKoira on pieni@@", {U"Kissa on iso", U"Koira on pieni", U""}},
        {U"Onko kissa iso?@@", {U"Onko kissa iso?", U"", U""}},
        {U"Hei! Moi.@@", {U"Hei!", U" Moi.", U""}},
        // A dot before a small letter and a dot inside a word end no sentence.
        {U"Se on esim. hyvä.@@", {U"Se on esim  hyvä.", U""}},
        {U"Osoite on www.esim.fi tänään.@@", {U"Osoite on www.esim.fi tänään.", U""}},
        // A colon with a blank ends one.
        {U"Huom: kissa.@@", {U"Huom.", U"  kissa.", U""}},
        {U"@@", {U"", U""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.working), c.sentences) << To_Utf8(c.working);
}

TEST(SentenceSplitting, MarksAndTheLayoutCopy) {
    // Dashes between digits and the plural possessive are marked in both the
    // sentences and the layout copy.
    EXPECT_EQ(Split(U"Vuodet 1995-2000 ja dogs' bones.@@")[0], U"Vuodet 1995\u00FB2000 ja dogxx bones.");
    EXPECT_EQ(TextBuffers[4], U"Vuodet 1995\u00FB2000 ja dogxx bones.@@");
    // An asterisk of the text stays an asterisk, and a ". )" is written the
    // same in the sentence and the layout copy, so the layout finds them.
    EXPECT_EQ(Split(U"* Kissa (iso. ) on.@@")[0], U"* Kissa (iso) on.");
    EXPECT_EQ(TextBuffers[4], U"* Kissa (iso) on.@@");
    EXPECT_EQ(Split(U"- Kissa on iso.@@")[0], U"Kissa on iso.");
}

TEST(SentenceSplitting, InitialsByTargetLanguage) {
    // With a Finnish target an initial does not end the sentence.
    EXPECT_EQ(Split(U"Mr J. Smith is here.@@", U"QUORVA_ES"),
              (std::vector<Text>{U"Mr J, Smith is here.", U""}));
    EXPECT_EQ(Split(U"Herra J, Virtanen ja J. Virtanen.@@", U"QUORVA_SE")[0], U"Herra J.");
    EXPECT_EQ(Split(U"We are all set now.@@", U"QUORVA_ES")[0], U"We are ready now.");
}

}  // namespace quorva
