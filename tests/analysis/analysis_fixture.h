// The per-word analysis over a small fixture dictionary. The dictionary is
// written as readable lists (fixtures/analysis/*_source.txt: headword, class,
// translation) and served to the loader as index and entry files in the
// program's formats. A case is a sentence of tokens, the slot of the current
// word and the state the driver leaves before the call; its outcome is one
// line that names every effect: the new target slots, the class, the source
// index, the flags, and every token, earlier target word, code, tag or
// possessive that changed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analyse_rules.h"
#include "analysis/analyse_source_word.h"
#include "common/fixture_dictionary.h"
#include "dictionary/lookup.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"

namespace quorva {

inline const Text kFinnishSource = U"QUORVA_SE";
inline const Text kEnglishSource = U"QUORVA_ES";

// One word to analyse. Tokens of `sentence` are separated by "|", words and
// separators alternating from slot 1. `prior` gives the target slots before
// the word the same way (by default the source tokens), `codes` and `tags`
// the class codes and slot tags of the words before.
struct AnalysisCase {
    const char32_t* sentence = U"";
    long word = 1;
    const char32_t* prior = nullptr;
    const char32_t* codes = U"";
    const char32_t* tags = U"";
    long prev_class = 0;
    long prev_plural = 0;
    const char32_t* expect = U"";
};

class AnalysisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(std::string(QUORVA_TEST_FIXTURES) + "/analysis");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/analysis/finnish_source.txt", U"Finnish.db",
            U"English.wds"));
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/analysis/english_source.txt", U"English.db",
            U"finnish.wds"));
        Reset_Lookup_State();
        Load_Dictionaries();
        MaleNames = U" matti kim ";
        FemaleNames = U" maria kim ";
        EnglishMaleNames = U" john ";
        EnglishFemaleNames = U" mary ";
        PopeContext = 0;
        TextBuffers.ReDim(6);
        Use_Direction(kFinnishSource);
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // The direction with its word lists and the entry file of its target.
    static void Use_Direction(const Text& direction) {
        Direction = direction;
        if (Right(direction, 1) == U"E") {
            CasePrepositions =
                U" from from on  on  to  for from from in  in  to  to  to  with as at by about into of with "
                U"by  ";
            NumberWords = U" two three hundred ";
        } else {
            CasePrepositions =
                U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by "
                U" ";
            NumberWords = U" two three hundred ";
        }
        Open_Channel(kEntryChannel, Right(direction, 1) == U"E" ? U"English.wds" : U"finnish.wds",
                     ChannelMode::Input);
    }

    static std::vector<Text> Split(TextView text) {
        std::vector<Text> parts;
        size_t from = 0;
        for (;;) {
            size_t bar = text.find(U'|', from);
            parts.emplace_back(text.substr(from, bar == TextView::npos ? TextView::npos : bar - from));
            if (bar == TextView::npos) return parts;
            from = bar + 1;
        }
    }

    // The sentence and the state the driver leaves before the analysis of the
    // word at slot `c.word`.
    void Prepare(const AnalysisCase& c) {
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        std::vector<Text> tokens = Split(c.sentence);
        SourceCount = static_cast<long>(tokens.size());
        for (long i = 0; i < SourceCount; ++i)
            SourceWords[i + 1] = tokens[static_cast<size_t>(i)];
        SourceIndex = c.word;
        TargetIndex = c.word - 1;
        if (c.prior) {
            std::vector<Text> prior = Split(c.prior);
            for (size_t i = 0; i < prior.size(); ++i)
                TargetWords[static_cast<long>(i) + 1] = prior[i];
        } else {
            for (long i = 1; i < c.word; ++i)
                TargetWords[i] = SourceWords[i];
        }
        ClassCodes = c.codes;
        SlotTags = String_Of(kSlotTagsLength, U' ');
        Mid_Set(SlotTags, 1, c.tags);
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        PrevTense = 0;
        PrevPendingWord.clear();
        LookupFound = WordClass = Plural = Tense = IngForm = PreferNoun = 0;
        PendingWord.clear();
        Headword.clear();
        WordEntry.clear();
        RuleFired = 0;
        PossessivePronoun = U"its";
        QuestionWillPos = 0;
        CapitalisedWord = 0;
        SourceWord = SourceWords[c.word - 2];
        SourceToken = S(0);
        LookupWord = LCase(S(0));
        WordStartTargetPos = TargetIndex;
        before_sources_ = SourceWords;
        before_targets_ = TargetWords;
        before_codes_ = ClassCodes;
        before_tags_ = SlotTags;
    }

    // Everything the analysis did, as one line.
    Text Outcome() const {
        Text out = U"[";
        for (long i = WordStartTargetPos + 1; i <= TargetIndex; ++i) {
            if (i > WordStartTargetPos + 1) out += U"|";
            out += TargetWords[i];
        }
        out += U"] c" + CStr(WordClass) + U" s" + CStr(SourceIndex);
        if (LookupFound > 0) out += U" found";
        if (TargetIndex > WordStartTargetPos && GenitiveFlags[TargetIndex] != 0) out += U" gen";
        if (Plural != 0) out += U" plural";
        if (Tense != 0) out += U" tense" + CStr(Tense);
        if (!PendingWord.empty()) out += U" pending=" + PendingWord;
        if (RuleFired != 0) out += U" rule" + CStr(RuleFired);
        for (long i = 1; i <= kSlotCount; ++i)
            if (SourceWords[i] != before_sources_[i]) out += U" S" + CStr(i) + U"=" + SourceWords[i];
        for (long i = 1; i <= WordStartTargetPos; ++i)
            if (TargetWords[i] != before_targets_[i]) out += U" T" + CStr(i) + U"=" + TargetWords[i];
        if (ClassCodes != before_codes_) out += U" codes=" + ClassCodes;
        for (long i = 1; i <= kSlotTagsLength; i += 2)
            if (Mid(SlotTags, i, 2) != Mid(before_tags_, i, 2))
                out += U" tag" + CStr(i) + U"=" + Mid(SlotTags, i, 2);
        if (PossessivePronoun != U"its") out += U" poss=" + PossessivePronoun;
        if (QuestionWillPos != 0) out += U" qwill=" + CStr(QuestionWillPos);
        return out;
    }

    Text Analyse(const AnalysisCase& c) {
        Prepare(c);
        Analyse_Source_Word();
        return Outcome();
    }

    // Runs every case of a table in one direction.
    void Run_Table(const Text& direction, const std::vector<AnalysisCase>& cases) {
        Use_Direction(direction);
        for (const AnalysisCase& c : cases) {
            PopeContext = 0;
            EXPECT_EQ(To_Utf8(Analyse(c)), To_Utf8(c.expect))
                << To_Utf8(c.sentence) << " (word at slot " << c.word << ")";
        }
    }

  private:
    SafeArray<Text> before_sources_;
    SafeArray<Text> before_targets_;
    Text before_codes_;
    Text before_tags_;
};

}  // namespace quorva
