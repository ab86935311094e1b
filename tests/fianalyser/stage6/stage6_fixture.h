// Stage 6 of the analyser on a sentence laid from compact strings, over the
// fixture dictionary of this folder: the word at the cursor is handed to
// stage 6 as stage 5 hands it, and the test reads what stage 6 (and the
// stages after it) left.
//
// Whether the word went on to the later stages shows in LookupWord: during
// the run every dictionary probe renames the analysed word to kHandedOver,
// which the later stages take up as they start again from it, while stage 6
// itself works on the copy it took at its entry.
#pragma once

#include "common/sentence_slots.h"
#include "fianalyser/analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/stage6/fi_analyse_stage_6.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/rule_helpers.h"

namespace quorva {

inline constexpr const char32_t* kHandedOver = U"#handed over";

// The word went on to the stages after stage 6.
inline bool Handed_Over() {
    return LookupWord == kHandedOver;
}

// A sentence around the word: source slots from 1 ("koira| |talon"), the
// cursor, the target slots before the word ("dog| "; empty for none), the
// code trail, the tags, and the flags of the previous word.
struct Stage6Context {
    Text source{};
    long index = 1;
    Text target{};
    Text codes{};
    long prev_class = 0;
    long prev_plural = 0;
    long prev_genitive = 0;  // the genitive mark of the previous word's slot
    Text prev_pending{};
    Text tags{};
    Text possessive = U"its";
};

class Stage6Test : public AnalyserTest {
  protected:
    void SetUp() override {
        AnalyserTest::SetUp();
        Init_Finnish_Lists();
        Set_Yield_Handler(&Rename_Analysed_Word);
    }
    void TearDown() override {
        Set_Yield_Handler(nullptr);
        AnalyserTest::TearDown();
    }

    static void Rename_Analysed_Word() { AnalysedWord = kHandedOver; }

    // Lays the sentence out; AnalysedWord is the word at the cursor in lower
    // case, and the word reaches stage 6 as another form (stage 5 hands
    // LookupWord over as its rules left it).
    void Lay(const Stage6Context& c) {
        New_Sentence({U"x"});
        testing_support::Lay_Slots(c.source, c.index, c.target, c.codes, c.tags);
        if (c.target.empty()) TargetIndex = 0;
        PrevWordClass = c.prev_class;
        PrevPlural = c.prev_plural;
        PrevPendingWord = c.prev_pending;
        PossessivePronoun = c.possessive;
        GenitiveFlags[TargetIndex - 1] = c.prev_genitive;
        AnalysedWord = LCase(S(0));
        LookupWord = U"-";
    }

    Outcome Stage6(const Stage6Context& c) {
        Lay(c);
        Fi_Analyse_Stage_6();
        return Result();
    }

    // Serves the fixture dictionary without the entry of `key`, so that a
    // rule can be seen missing.
    static void Serve_Without(TextView key) {
        std::string index, entries;
        for (const Entry& entry : Read_Fixture_Dictionary()) {
            if (entry.key == key) continue;
            long position = static_cast<long>(entries.size()) + 1;
            entries += To_Cp1252(entry.translation) + "\r\n";
            index +=
                To_Cp1252(entry.key + U";" + Hex_Text(position) + U":" + CStr(entry.word_class)) + "\r\n";
        }
        Close_All_Channels();
        Serve_From_Memory(U"Finnish.db", index);
        Serve_From_Memory(U"English.wds", entries);
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        Load_Dictionaries();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
    }
};

}  // namespace quorva
