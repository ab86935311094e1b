// The English affix analysis and its word-form probes over a small fixture
// dictionary, English to Finnish. The dictionary is a readable list
// (fixtures/affixes/english_source.txt: headword, class, Finnish entry)
// served to the loader as an index and an entry file. A case is a sentence of
// tokens ("|" between words and separators), the slot of the current word
// and the trail of codes before it; its outcome is one line naming every
// effect of the call.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/fixture_dictionary.h"
#include "common/slot_outcome.h"
#include "dictionary/lookup.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"

namespace quorva::affixes_test {

struct AffixCase {
    const char32_t* sentence = U"";
    long word = 1;
    const char32_t* expect = U"";
    const char32_t* codes = U"";
};

class AffixTest : public ::testing::Test {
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
        Set_Program_Folder(std::string(QUORVA_TEST_FIXTURES) + "/affixes");
        Serve_From_Memory(U"Finnish.db", "");
        Serve_From_Memory(U"English.wds", "");
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/affixes/english_source.txt", U"English.db", U"finnish.wds",
            left_out));
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_ES";
        CasePrepositions =
            U" in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
        IrregularVerbs =
            U"*abide#abode,abode%*eat#ate,eaten%*go#went,gone%*do#did,done%*sing#sang,sung%"
            U"*run#ran,run%";
        // No paradigm tables: the declension falls back to its generic endings.
        ParadigmEndings.clear();
        ParadigmEndings5.clear();
        InflectionParadigms.ReDim(3000);
        VerbFormTables.ReDim(2);
        TextBuffers.ReDim(6);
        Open_Channel(kEntryChannel, U"finnish.wds", ChannelMode::Input);
    }

    // The sentence, and the state the driver leaves before the word at slot
    // `word`: the words before it translated as themselves, TargetIndex on
    // the separator slot before the word.
    void Prepare(const AffixCase& c) {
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
        LookupFound = WordClass = Plural = Tense = IngForm = PreferNoun = 0;
        PreferVerb = 0;
        Headword.clear();
        WordEntry.clear();
        RuleFired = 0;
        SourceWord = S(0);
        LookupWord = LCase(S(0));
        before_.Take();
    }

    // Everything the call did, as one line: the new target slots, the class,
    // whether the word was found (else the word left to the caller), a
    // lowered TargetIndex, a moved SourceIndex, the form flags, and every
    // source token, earlier target word, code and genitive mark that changed.
    Text Outcome() const {
        using namespace testing_support;
        return New_Target_Words(before_) + Word_Result(before_) + Changed_Slots(before_) + Genitive_Marks();
    }

    // Runs `routine` on every case of a table.
    void Run_Table(void (*routine)(), const std::vector<AffixCase>& cases) {
        for (const AffixCase& c : cases) {
            Prepare(c);
            routine();
            EXPECT_EQ(To_Utf8(Outcome()), To_Utf8(c.expect))
                << To_Utf8(c.sentence) << " (word at slot " << c.word << ")";
        }
    }

  private:
    testing_support::Slots_Before before_;
};

}  // namespace quorva::affixes_test
