// The English word routines (hyphenated words, numbers, possessive
// determiners, irregular verbs) over a small fixture dictionary, English to
// Finnish. The dictionary is a readable list (fixtures/english_words/
// english_source.txt: headword, class, Finnish entry) served to the loader as
// an index and an entry file. A case is a sentence of tokens ("|" between
// words and separators), the slot of the current word and the state before
// the call; its outcome is one line naming every effect.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/fixture_dictionary.h"
#include "common/slot_outcome.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"

namespace quorva {

struct EnglishWordCase {
    const char32_t* sentence = U"";
    long word = 1;
    const char32_t* codes = U"";
    const char32_t* expect = U"";
};

class EnglishWordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(std::string(QUORVA_TEST_FIXTURES) + "/english_words");
        Serve_From_Memory(U"Finnish.db", "");
        Serve_From_Memory(U"English.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/english_words/english_source.txt", U"English.db",
            U"finnish.wds"));
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_ES";
        CasePrepositions =
            U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        IrregularVerbs = U"*abide#abode,abode%*overeat#overate,overeaten%*forsake#forsook,forsaken%";
        TextBuffers.ReDim(6);
        Open_Channel(kEntryChannel, U"finnish.wds", ChannelMode::Input);
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // The sentence, and the state the driver leaves before the word at slot
    // `word`: the words before it translated as themselves.
    void Prepare(const EnglishWordCase& c) {
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        std::vector<Text> tokens = testing_support::Split_Bars(c.sentence);
        SourceCount = static_cast<long>(tokens.size());
        for (long i = 0; i < SourceCount; ++i)
            SourceWords[i + 1] = tokens[static_cast<size_t>(i)];
        SourceIndex = c.word;
        TargetIndex = c.word - 1;
        for (long i = 1; i < c.word; ++i)
            TargetWords[i] = SourceWords[i];
        ClassCodes = c.codes;
        SlotTags = String_Of(kSlotTagsLength, U' ');
        LookupFound = WordClass = Plural = Tense = IngForm = PreferNoun = IrregularTense = 0;
        PrevPlural = 0;
        PendingWord.clear();
        Headword.clear();
        WordEntry.clear();
        RuleFired = 0;
        SourceToken = S(0);
        LookupWord = LCase(S(0));
        before_.Take();
        before_tags_ = SlotTags;
    }

    // Everything the routine did, as one line: the new target slots, the
    // class, the source index, the flags, the word left to the caller when
    // nothing was found, and every token, earlier target word, code or tag
    // that changed.
    Text Outcome() const {
        using namespace testing_support;
        Text out = New_Target_Words(before_) + U" c" + CStr(WordClass) + U" s" + CStr(SourceIndex);
        if (LookupFound > 0) out += U" found";
        if (LookupFound == 0) out += U" w=" + LookupWord;
        if (TargetIndex < before_.target) out += U" t" + CStr(TargetIndex);
        if (Plural != 0) out += U" plural";
        if (Tense != 0) out += U" tense" + CStr(Tense);
        if (!PendingWord.empty()) out += U" pending=" + PendingWord;
        if (RuleFired != 0) out += U" rule" + CStr(RuleFired);
        if (PreferNoun != 0) out += U" prefernoun";
        out += Changed_Slots(before_);
        for (long i = 1; i <= kSlotTagsLength; i += 2)
            if (Mid(SlotTags, i, 2) != Mid(before_tags_, i, 2))
                out += U" tag" + CStr(i) + U"=" + Mid(SlotTags, i, 2);
        return out;
    }

    // Runs `routine` on every case of a table.
    void Run_Table(void (*routine)(), const std::vector<EnglishWordCase>& cases) {
        for (const EnglishWordCase& c : cases) {
            Prepare(c);
            routine();
            EXPECT_EQ(To_Utf8(Outcome()), To_Utf8(c.expect))
                << To_Utf8(c.sentence) << " (word at slot " << c.word << ")";
        }
    }

  private:
    testing_support::Slots_Before before_;
    Text before_tags_;
};

}  // namespace quorva
