// A sentence state laid out slot by slot for the last stage of the
// Finnish-to-English chain, and the state it leaves, read back in the same
// terms: the target text up to the current slot, the class codes and the tags.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fien/fien_stages.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

struct Stage15_State {
    // Target slots from 1, separators between the words; the last one is the
    // current word.
    std::vector<Text> target{};
    Text codes{};
    Text tags{};                   // SlotTags from slot 1: "  g1" tags slot 3
    std::vector<long> genitive{};  // target slots marked genitive
    // Source slots from 1; the last one is the current word.
    std::vector<Text> source = {U"sana"};
    Text token{};  // SourceToken when it is not the current source word
    Text headword{};
    long word_class = 1;
    long plural = 0;
    long tense = 0;
    Text pending{};
    long prev_class = 0;
    long prev_plural = 0;
    Text possessive = U"its";
};

struct Stage15_Outcome {
    Text text;   // the target slots 1 to TargetIndex joined
    Text codes;  // ClassCodes
    Text tags;   // SlotTags up to the current slot, trailing blanks cut
};

inline void PrintTo(const Stage15_Outcome& o, std::ostream* os) {
    *os << "{\"" << To_Utf8(o.text) << "\", \"" << To_Utf8(o.codes) << "\", \"" << To_Utf8(o.tags) << "\"}";
}

inline bool operator==(const Stage15_Outcome& a, const Stage15_Outcome& b) {
    return a.text == b.text && a.codes == b.codes && a.tags == b.tags;
}

class Stage15Test : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_lists_ = {CasePrepositions, DateWords, NumberWords, IrregularVerbs};
        Direction = U"QUORVA_SE";
        CasePrepositions = U" in on at from to with by for of ";
        DateWords =
            U" january february march april may june july august september october november december ";
        NumberWords = U" two three four five six seven eight nine ten hundred thousand ";
        IrregularVerbs = U"*break#broke,broken%*steal#stole,stolen%*go#went,gone%";
        Reset_Run_Arrays();
        Reset_After_Split();
        Reset_Sentence_State();
        Reset_Before_First_Word();
    }
    void TearDown() override {
        CasePrepositions = saved_lists_[0];
        DateWords = saved_lists_[1];
        NumberWords = saved_lists_[2];
        IrregularVerbs = saved_lists_[3];
    }

    static void Put_State(const Stage15_State& in) {
        Reset_Sentence_State();
        for (long i = 0; i <= kSlotCount; ++i) {
            TargetWords[i].clear();
            SourceWords[i].clear();
            GenitiveFlags[i] = 0;
        }
        long t = 0;
        for (const Text& slot : in.target)
            TargetWords[++t] = slot;
        TargetIndex = t;
        long s = 0;
        for (const Text& slot : in.source)
            SourceWords[++s] = slot;
        SourceCount = s;
        SourceIndex = s;
        Reset_Word_State();
        KeepSingular = 0;
        KeptSingularWord.clear();
        ClassCodes = in.codes;
        Set_Tag_At(1, in.tags);
        for (long slot : in.genitive)
            GenitiveFlags[slot] = 1;
        SourceWord = SourceWords[s];
        SourceToken = in.token.empty() ? SourceWord : in.token;
        LookupWord = LCase(SourceWord);
        Headword = in.headword;
        // The previous word's headword is its source word, so that it never
        // equals the current one by accident.
        PrevHeadword = s > 2 ? LCase(SourceWords[s - 2]) : Text();
        OriginalWordClass = in.word_class;
        WordClass = in.word_class;
        Plural = in.plural;
        Tense = in.tense;
        PendingWord = in.pending;
        PrevWordClass = in.prev_class;
        PrevPlural = in.prev_plural;
        PossessivePronoun = in.possessive;
    }

    static Stage15_Outcome Outcome() {
        Text text;
        for (long i = 1; i <= TargetIndex; ++i)
            text += TargetWords[i];
        return {text, ClassCodes, RTrim(Left(SlotTags, TargetIndex + 1))};
    }

    static Stage15_Outcome Run_Stage_15(const Stage15_State& in) {
        Put_State(in);
        FiEn_Stage_15();
        return Outcome();
    }

  private:
    std::vector<Text> saved_lists_;
};

}  // namespace quorva
