// The unknown-word tests' dictionary (fixtures/dictionary.txt) served in
// memory, and one unknown word at a time laid into a fresh sentence, alone or
// after a word before it, then given to the handler.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/fixture_dictionary.h"
#include "dictionary/lookup.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "runtime/channels.h"
#include "sentence/slots.h"
#include "windows/forms.h"

namespace quorva {

// What the handler left behind.
struct Handled {
    bool found;
    Text slot;  // the slot at TargetIndex
    long word_class;
    long genitive;
    long plural;
    Text pending;
    bool listed;  // the unknown-words list gained an item
    long slots;   // target slots the word added

    bool operator==(const Handled&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Handled& h) {
    return out << "{found " << h.found << ", \"" << To_Utf8(h.slot) << "\", class " << h.word_class
               << ", genitive " << h.genitive << ", plural " << h.plural << ", pending \""
               << To_Utf8(h.pending) << "\", listed " << h.listed << ", slots " << h.slots << "}";
}

class UnknownWordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Close_All_Channels();
        Forget_Memory_Files();
        Set_Program_Folder(QUORVA_TEST_FIXTURES);
        ASSERT_TRUE(testing_support::Serve_Fixture_Dictionary(
            std::string(QUORVA_TEST_FIXTURES) + "/dictionary.txt", U"Finnish.db", U"English.wds"));
        Serve_From_Memory(U"English.db", "");
        Load_Word_Tables();  // no messages file here: the fixed tables only
        Reset_Lookup_State();
        FinnishIndexDir.clear();
        EnglishIndexDir.clear();
        Load_Dictionaries();
        Direction = U"QUORVA_SE";
        Init_Word_Lists();
        Open_Channel(kEntryChannel, U"English.wds", ChannelMode::Input);
        Reset_Run_State();
        Reset_Run_Arrays();
        TranslationRunning = 0;
        PossessivePronoun = U"its";
        Form1.Combo1.Clear();
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }

    // A sentence of `word` alone, or of `before` and `word`; the word before
    // stands translated in slot 1 with its separator in slot 2.
    void Lay_Word(const Text& word, const Text& before = U"") {
        Reset_Sentence_State();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        TextBuffers.ReDim(6);
        TargetIndex = 0;
        if (before.empty()) {
            SourceWords[1] = word;
            SourceIndex = 1;
        } else {
            SourceWords[1] = before;
            SourceWords[2] = U" ";
            SourceWords[3] = word;
            SourceIndex = 3;
            TargetWords[1] = LCase(before);
            TargetWords[2] = U" ";
            TargetIndex = 2;
        }
        SourceCount = SourceIndex;
        ClassCodes = TargetIndex > 0 ? Text(U"01") : Text();
        Reset_Word_State();
        LastAnalysedWord.clear();
        LastAnalysedPos = 0;
        SourceWord = S(0);
        LookupWord = LCase(SourceWord);
    }

    // The handler on `word` as the driver calls it for a new word.
    Handled Handle(const Text& word, const Text& before = U"") {
        Lay_Word(word, before);
        CompoundTriedPos = 0;
        const long listed_before = Form1.Combo1.ListCount();
        const long start = TargetIndex;
        Handle_Unknown_Word();
        return Result(listed_before, start);
    }

    static Handled Result(long listed_before, long start) {
        return {LookupFound > 0,
                TargetWords[TargetIndex],
                WordClass,
                GenitiveFlags[TargetIndex],
                Plural,
                PendingWord,
                Form1.Combo1.ListCount() > listed_before,
                TargetIndex - start};
    }
};

}  // namespace quorva
