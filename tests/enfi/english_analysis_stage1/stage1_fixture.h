// The first English-source analysis stage over a small fixture dictionary,
// English to Finnish. The dictionary is a readable list
// (fixtures/english_source.txt: headword, class, Finnish entry) served to the
// loader as an index and an entry file. A case is a sentence of tokens ("|"
// between words and separators), the slot of the current word, the trail of
// codes before it, the translations of the words before it when they are not
// the words themselves, and any further state of the previous word; its
// outcome is one line naming every effect of the call.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/fixture_dictionary.h"
#include "common/slot_outcome.h"
#include "dictionary/lookup.h"
#include "enfi/english_analysis/en_stage1_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/rule_helpers.h"

namespace quorva::en_stage1_test {

// The flag as the caller passes it in the tests; any other value in the
// outcome is the stage's doing.
constexpr long kFlagUntouched = 7;

struct Stage1Case {
    const char32_t* sentence = U"";
    long word = 1;
    const char32_t* codes = U"";
    const char32_t* expect = U"";
    // The target slots 1, 2, ... before the word ("|" between them); empty:
    // every word translated as itself.
    const char32_t* targets = U"";
    // Further state of the previous word or the sentence.
    void (*setup)() = nullptr;
};

class Stage1Test : public ::testing::Test {
  protected:
    void SetUp() override { Serve_Dictionary({}); }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // Serves the fixture dictionary without the headwords of `left_out`.
    void Serve_Dictionary(const std::set<Text>& left_out) {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(QUORVA_TEST_FIXTURES);
        Serve_From_Memory(U"Finnish.db", "");
        Serve_From_Memory(U"English.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/english_source.txt", U"English.db", U"finnish.wds",
            left_out));
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_ES";
        CasePrepositions =
            U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        IrregularVerbs = U"*abide#abode,abode%*eat#ate,eaten%*run#ran,run%*strike#struck,struck%";
        // No noun paradigms; two rows of the verb table, for "kävellä" and
        // "juosta".
        ParadigmEndings.clear();
        ParadigmEndings5.clear();
        InflectionParadigms.ReDim(3000);
        VerbFormTables.ReDim(2);
        VerbFormTables[2] =
            U"/ellä#ele#eli#elisi#ellyt#elleet#eltiin#/osta#okse#oksi#oksisi#ossut#osseet#ostiin#";
        TextBuffers.ReDim(6);
        Open_Channel(kEntryChannel, U"finnish.wds", ChannelMode::Input);
    }

    // The state the driver leaves before the word at slot `word`: TargetIndex
    // on the separator slot before it, the previous word's flags cleared.
    void Prepare(const Stage1Case& c) {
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
        if (*c.targets != U'\0') {
            std::vector<Text> targets = testing_support::Split_Bars(c.targets);
            for (size_t i = 0; i < targets.size(); ++i)
                TargetWords[static_cast<long>(i) + 1] = targets[i];
        }
        ClassCodes = c.codes;
        SlotTags = String_Of(kSlotTagsLength, U' ');
        LookupFound = WordClass = Plural = Tense = IngForm = PreferNoun = PreferVerb = 0;
        PrevWordClass = PrevPlural = PrevTense = 0;
        PrevHeadword.clear();
        Headword.clear();
        EntryList.clear();
        RawEntryList.clear();
        OriginalWordClass = 0;
        IrregularTense = 0;
        SourceWord = S(0);
        LookupWord = LCase(S(0));
        EnStage1 = {};
        flag_ = kFlagUntouched;
        if (c.setup != nullptr) c.setup();
        before_.Take();
    }

    // Everything the call did, as one line: the new target slots, the class,
    // whether the word was found (else the word left for the rules after),
    // a lowered TargetIndex, a moved SourceIndex, the form flags, the flag
    // when it changed, and every source token, earlier target word, code and
    // genitive mark that changed.
    Text Outcome() const {
        using namespace testing_support;
        Text out = New_Target_Words(before_) + Word_Result(before_);
        if (flag_ != kFlagUntouched) out += U" r" + CStr(flag_);
        return out + Changed_Slots(before_) + Genitive_Marks();
    }

    // Runs `block` on every case of a table; `ends` is whether the block
    // ended the stage.
    void Run_Table(bool (*block)(long&), const std::vector<Stage1Case>& cases) {
        for (const Stage1Case& c : cases) {
            Prepare(c);
            const bool ends = block(flag_);
            Text outcome = Outcome() + (ends ? U" END" : U"");
            EXPECT_EQ(To_Utf8(outcome), To_Utf8(c.expect))
                << To_Utf8(c.sentence) << " (word at slot " << c.word << ")";
        }
    }

    long flag_ = kFlagUntouched;

  private:
    testing_support::Slots_Before before_;
};

}  // namespace quorva::en_stage1_test
