// Sentence preparation on one sentence, without a translation run: the
// sentence goes in, the source slots come out joined by "|" (words and
// separators alternate: "kissa| |juoksee|.").
#pragma once

#include <gtest/gtest.h>

#include "lexicon/word_lists.h"
#include "preparation/prepare_sentence.h"
#include "sentence/sentence_state.h"

namespace quorva {

enum class Way { FiEn, EnFi };

inline const char* Way_Name(Way way) {
    return way == Way::FiEn ? "Finnish to English" : "English to Finnish";
}

// Prepares `sentence` as sentence 0 of a run in the given direction. The
// working text holds the sentence followed by the sentence mark, as sentence
// splitting leaves it.
inline Text Prepare(TextView sentence, Way way = Way::FiEn) {
    Direction = way == Way::EnFi ? U"QUORVA_ES" : U"QUORVA_SE";
    const Text quotes = Text(U"\"") + U"\u201D" + U"\u00A0" + U"\u201C";
    PunctuationChars =
        way == Way::EnFi ? U"?.!:;,/()]»«{}\u201D'-<>" + quotes : U"?.!:;,/()]»«{}\u201D" + quotes;
    if (SourceWords.UBound() < kSlotCount) SourceWords.ReDim(kSlotCount);
    SourceSentences.ReDim(0);
    SourceSentences[0] = Text(sentence);
    TextBuffers.ReDim(6);
    TextBuffers[1] = Text(sentence) + U"@@";
    SentenceIndex = 0;
    SelectionPos = 1;
    Prepare_Sentence();
    Text slots;
    for (long i = 1; i <= SourceCount; ++i) {
        if (i > 1) slots += U"|";
        slots += SourceWords[i];
    }
    return slots;
}

struct PrepareCase {
    const char32_t* sentence;
    const char32_t* slots;
};

// Every case in the given direction.
template <size_t N>
void Expect_Prepared(const PrepareCase (&cases)[N], Way way) {
    for (const PrepareCase& c : cases) {
        EXPECT_EQ(To_Utf8(Prepare(c.sentence, way)), To_Utf8(c.slots))
            << To_Utf8(c.sentence) << " (" << Way_Name(way) << ")";
    }
}

// Rules that read no direction give the same tokens both ways.
template <size_t N>
void Expect_Prepared_Both_Ways(const PrepareCase (&cases)[N]) {
    Expect_Prepared(cases, Way::FiEn);
    Expect_Prepared(cases, Way::EnFi);
}

}  // namespace quorva
