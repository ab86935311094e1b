// The second English-source analysis stage over a small fixture dictionary,
// English to Finnish (fixtures/english_source.txt: headword, class, Finnish
// entry). A case is a sentence of tokens ("|" between words and
// separators), the slot of the current word, the trail of codes before it,
// the Finnish words already written for the earlier slots where they differ
// from the source, and the few flags of the previous word that a rule reads;
// its outcome is one line naming every effect of the stage.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fixture_dictionary.h"
#include "dictionary/lookup.h"
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/english_analysis/en_analyse_stage_2.h"
#include "enfi/tier3/enfi_tier3.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"

namespace quorva::en_stage2_test {

struct Stage2Case {
    const char32_t* sentence = U"";
    long word = 1;
    const char32_t* codes = U"";
    const char32_t* expect = U"";
    // Target slots 1, 2, ... before the word ("|" between them); by default
    // the source tokens themselves.
    const char32_t* targets = nullptr;
    // The beginning of SlotTags.
    const char32_t* tags = U"";
    // Further state of the previous word or the clause.
    void (*setup)() = nullptr;
};

// A setup for cases whose clause already holds a preposition or an
// auxiliary code, so the verb probe of an open clause does not run.
inline void Clause_Has_Preposition() {
    ClauseCodePos = 1;
}

class Stage2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(std::string(QUORVA_TEST_FIXTURES));
        Serve_From_Memory(U"Finnish.db", "");
        Serve_From_Memory(U"English.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/english_source.txt", U"English.db", U"finnish.wds"));
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_ES";
        CasePrepositions =
            U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        NumberWords = U" one two three four five six seven eight nine ten ";
        IrregularVerbs = U"*go#went,gone%*eat#ate,eaten%*build#built,built%*run#ran,run%";
        // No paradigm tables: the declension falls back to its generic
        // endings; one verb row, for the verbal noun of "uida".
        ParadigmEndings.clear();
        ParadigmEndings5.clear();
        InflectionParadigms.ReDim(3000);
        VerbFormTables.ReDim(2);
        VerbFormTables[2] = U"/uida#ui#ui#uisi#uinut#uineet#uitiin#";
        TextBuffers.ReDim(6);
        Open_Channel(kEntryChannel, U"finnish.wds", ChannelMode::Input);
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // The state the driver and the first stage leave before the word at slot
    // `word`: TargetIndex on the separator slot before it, nothing found.
    void Prepare(const Stage2Case& c) {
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
        if (c.targets != nullptr) {
            std::vector<Text> written = testing_support::Split_Bars(c.targets);
            for (size_t i = 0; i < written.size(); ++i)
                TargetWords[static_cast<long>(i) + 1] = written[i];
        }
        ClassCodes = c.codes;
        SlotTags = String_Of(kSlotTagsLength, U' ');
        Mid_Set(SlotTags, 1, c.tags);
        LookupFound = WordClass = Plural = Tense = IngForm = PreferNoun = 0;
        PreferVerb = 0;
        PrevPlural = PrevWordClass = 0;
        PrevPendingWord.clear();
        PendingWord.clear();
        LastTaggedClass = 0;
        ClauseCodePos = 0;
        Headword.clear();
        WordEntry.clear();
        RuleFired = 9;  // "untouched" shows as 9
        SourceWord = S(0);
        LookupWord = LCase(S(0));
        CapitalisedWord = Is_Capitalised(S(0)) && TargetIndex > 1 ? 1 : 0;
        if (c.setup != nullptr) c.setup();
        start_target_ = TargetIndex;
        start_source_ = SourceIndex;
        before_sources_ = SourceWords;
        before_targets_ = TargetWords;
        before_codes_ = ClassCodes;
        before_tags_ = SlotTags;
    }

    // Everything the stage did, as one line: the target slots after the
    // starting one, the class, whether the word was found (else the word left
    // to the caller), the flag (9: untouched), a lowered TargetIndex, a moved
    // SourceIndex, the form flags, a waiting word, and every source token,
    // earlier target word, code, genitive mark and tag that changed.
    Text Outcome() const {
        Text out = U"[";
        for (long i = start_target_ + 1; i <= TargetIndex; ++i) {
            if (i > start_target_ + 1) out += U"|";
            out += TargetWords[i];
        }
        out += U"] c" + CStr(WordClass);
        if (LookupFound > 0)
            out += LookupFound == 333 ? Text(U" found333") : Text(U" found");
        else
            out += U" w=" + LookupWord;
        out += U" flag=" + CStr(RuleFired);
        if (TargetIndex < start_target_) out += U" t" + CStr(TargetIndex - start_target_);
        if (SourceIndex != start_source_) out += U" s" + CStr(SourceIndex);
        if (Plural != 0) out += U" plural";
        if (Tense != 0) out += U" tense" + CStr(Tense);
        if (!PendingWord.empty()) out += U" pending=" + PendingWord;
        for (long i = 1; i <= kSlotCount; ++i)
            if (SourceWords[i] != before_sources_[i]) out += U" S" + CStr(i) + U"=" + SourceWords[i];
        for (long i = 1; i <= start_target_; ++i)
            if (TargetWords[i] != before_targets_[i]) out += U" T" + CStr(i) + U"=" + TargetWords[i];
        if (ClassCodes != before_codes_) out += U" codes=" + ClassCodes;
        for (long i = 1; i <= kSlotCount; ++i)
            if (GenitiveFlags[i] != 0) out += U" gen" + CStr(i);
        for (long i = 1; i + 1 <= 40; i += 2)
            if (Mid(SlotTags, i, 2) != Mid(before_tags_, i, 2))
                out += U" tag" + CStr(i) + U"=" + Mid(SlotTags, i, 2);
        return out;
    }

    void Run_Table(const std::vector<Stage2Case>& cases) {
        for (const Stage2Case& c : cases) {
            Prepare(c);
            En_Analyse_Stage_2();
            EXPECT_EQ(To_Utf8(Outcome()), To_Utf8(c.expect))
                << To_Utf8(c.sentence) << " (word at slot " << c.word << ", codes \"" << To_Utf8(c.codes)
                << "\")";
        }
    }

  private:
    long start_target_ = 0;
    long start_source_ = 0;
    SafeArray<Text> before_sources_;
    SafeArray<Text> before_targets_;
    Text before_codes_;
    Text before_tags_;
};

}  // namespace quorva::en_stage2_test
