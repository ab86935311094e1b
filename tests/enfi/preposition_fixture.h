// Sentence states for the preposition-phrase rules: a small word table for the
// declension of the nouns met here, the English-to-Finnish case lists, and
// source and target slots laid from compact strings ("in| |the| |house|.").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "dictionary/lookup_state.h"
#include "driver/slots.h"
#include "enfi/finnish_endings.h"
#include "shell/word_lists.h"
#include "shell/word_tables.h"

namespace quorva::preposition_test {

// Five endings: "talo" (house), "-unki" (pääkaupunki), "-inki" (Helsinki),
// "kylä" (village), whose plural stem is the irregular "kylöi" that the case
// ending mends, and "-inen" (ihminen).
inline void Install_Word_Table() {
    ParadigmEndings = U"talo/unki/inki/kylä/inen/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#ungin#unkien#ungit#unkeja#ungi#ungei#unkia#unkiin#unkeihin#";
    InflectionParadigms[3] = U"#ingin#inkien#ingit#inkejä#ingi#ingei#inkiä#inkiin#inkeihin#";
    InflectionParadigms[4] = U"#kylän#kylien#kylät#kyliä#kylä#kylöi#kylää#kylään#kylöihin#";
    InflectionParadigms[5] = U"#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
}

// The case lists as start-up installs them for English to Finnish.
inline void Install_Case_Lists() {
    const int loaded = WordTablesLoaded;
    WordTablesLoaded = 1;  // the lists only, not the tables of the messages file
    Direction = U"QUORVA_ES";
    Init_Word_Lists();
    WordTablesLoaded = loaded;
}

inline std::vector<Text> Split_Slots(TextView slots) {
    std::vector<Text> out(1);
    for (Char c : slots) {
        if (c == U'|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Target slots 1 to TargetIndex joined by "|".
inline Text Target_Slots() {
    Text out;
    for (long i = 1; i <= TargetIndex; ++i) {
        if (i > 1) out += U"|";
        out += TargetWords[i];
    }
    return out;
}

// The tags of slots 1 to TargetIndex + 1, trailing blanks cut.
inline Text Tags_Used() {
    return RTrim(Left(SlotTags, TargetIndex + 1));
}

class PrepositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Word_Table();
        Install_Case_Lists();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        Reset_Sentence_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        HitHeadword.clear();
        RuleFired = 0;
        WordClass = 1;
        Plural = 0;
    }

  public:
    // Source slots from 1 with SourceIndex on `source_index`; target slots
    // from 1 with TargetIndex on the last; the code trail and the tags.
    static void Lay(TextView source, long source_index, TextView target, TextView codes,
                    TextView tags = U"") {
        const auto s = Split_Slots(source);
        for (size_t i = 0; i < s.size(); ++i)
            SourceWords[static_cast<long>(i) + 1] = s[i];
        SourceCount = static_cast<long>(s.size());
        SourceIndex = source_index;
        SourceWord = S(0);
        const auto t = Split_Slots(target);
        for (size_t i = 0; i < t.size(); ++i)
            TargetWords[static_cast<long>(i) + 1] = t[i];
        TargetIndex = static_cast<long>(t.size());
        ClassCodes = Text(codes);
        Mid_Set(SlotTags, 1, tags);
    }
};

}  // namespace quorva::preposition_test
