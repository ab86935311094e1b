// The analyser tests' dictionary (fixtures/dictionary.txt, base forms only),
// served in memory in the formats the lookup reads, and a fresh sentence per
// test with the current word at a chosen source slot.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// What an analysis left behind.
struct Outcome {
    bool found;
    Text translation;  // the slot at TargetIndex
    long word_class;
    long plural;
    long tense;
    Text pending;
    long target_index;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{found " << o.found << ", \"" << To_Utf8(o.translation) << "\", class " << o.word_class
               << ", plural " << o.plural << ", tense " << o.tense << ", pending \"" << To_Utf8(o.pending)
               << "\", TI " << o.target_index << "}";
}

class AnalyserTest : public ::testing::Test {
  protected:
    struct Entry {
        Text key;
        long word_class;
        Text translation;
    };

    static std::vector<Entry> Read_Fixture_Dictionary() {
        std::ifstream in(std::string(QUORVA_TEST_FIXTURES) + "/dictionary.txt");
        std::vector<Entry> entries;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            Text text = From_Utf8(line);
            long first = InStr(text, U";");
            long second = InStr(first + 1, text, U";");
            entries.push_back({Left(text, first - 1),
                               static_cast<long>(Val(Mid(text, first + 1, second - first - 1))),
                               Mid(text, second + 1)});
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        return entries;
    }

    // "Finnish.db" lines "key;position:class" point at the byte positions of
    // the translations in "English.wds".
    static void Serve_Fixture_Dictionary() {
        std::string index, entries;
        for (const Entry& entry : Read_Fixture_Dictionary()) {
            long position = static_cast<long>(entries.size()) + 1;
            entries += To_Cp1252(entry.translation) + "\r\n";
            index +=
                To_Cp1252(entry.key + U";" + Hex_Text(position) + U":" + CStr(entry.word_class)) + "\r\n";
        }
        Serve_From_Memory(U"Finnish.db", index);
        Serve_From_Memory(U"English.db", "");
        Serve_From_Memory(U"English.wds", entries);
    }

    void SetUp() override {
        Forget_Memory_Files();
        Set_Program_Folder(QUORVA_TEST_FIXTURES);
        Serve_Fixture_Dictionary();
        Load_Word_Tables();  // no messages file here: the fixed stem pairs only
        Reset_Lookup_State();
        Load_Dictionaries();
        Direction = U"QUORVA_SE";
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
        Reset_Run_State();
        Reset_Run_Arrays();
        TranslationRunning = 0;
        PossessivePronoun = U"its";
        New_Sentence({U"sana"});
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // Source tokens from slot 1 (words and separators alternating); the
    // cursor goes on slot `index`, and the target slots before it hold
    // `targets` (TargetIndex at the last one).
    void New_Sentence(std::initializer_list<Text> tokens, long index = 1,
                      std::initializer_list<Text> targets = {}) {
        Reset_Sentence_State();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        TextBuffers.ReDim(6);
        long i = 0;
        for (const Text& token : tokens)
            SourceWords[++i] = token;
        SourceCount = i;
        SourceIndex = index;
        TargetIndex = 0;
        for (const Text& target : targets)
            TargetWords[++TargetIndex] = target;
        ClassCodes.clear();
        SlotTags = Space(kSlotTagsLength);
        Reset_Word_State();
        PrevWordClass = PrevPlural = PluralSubjectMark = PluralSubject = 0;
        PrevPendingWord.clear();
        PrevHeadword.clear();
        PendingPhrase.clear();
        DeferredVerb.clear();
        RuleFired = 0;
        LastAnalysedWord.clear();
        LastAnalysedPos = 0;
        PluralDoneSourcePos = PastDoneSourcePos = IngDoneSourcePos = 0;
        SourceWord = SourceWords[SourceIndex];
        LookupWord = LCase(SourceWord);
    }

    static Outcome Result() {
        return {LookupFound > 0, TargetWords[TargetIndex], WordClass, Plural, Tense, PendingWord,
                TargetIndex};
    }

    // The word alone as a sentence, analysed from stage 1.
    Outcome Analyse(const Text& word) {
        New_Sentence({word});
        Fi_Analyse_Stage_1();
        return Result();
    }
};

}  // namespace quorva
