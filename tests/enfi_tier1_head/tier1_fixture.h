// Sentence states for the first English-to-Finnish tier: a small word table
// (a few nouns and two verbs), the English-to-Finnish word lists, and source
// and target slots laid from compact strings ("the| |house|.").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "dictionary/lookup_state.h"
#include "driver/rule_helpers.h"
#include "enfi/finnish_endings.h"
#include "enfi/tier1_routines.h"
#include "enfi/tier1_rules.h"
#include "shell/word_lists.h"
#include "shell/word_tables.h"

namespace quorva::tier1_test {

// Nouns: "talo" (house), "koira" (dog), "kylä" (village, front vowels), the
// -inen nouns; verbs: "puhua" (speak) and "löytää" (find, front vowels).
inline void Install_Word_Table() {
    ParadigmEndings = U"talo/oira/kylä/inen/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#oiran#oirien#oirat#oiria#oira#oiri#oiraa#oiraan#oiriin#";
    InflectionParadigms[3] = U"#kylän#kylien#kylät#kyliä#kylä#kylöi#kylää#kylään#kylöihin#";
    InflectionParadigms[4] = U"#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
        U"/öytää#öydä#öysi#öytäisi#öytänyt#öytäneet#öydettiin#";
}

inline void Install_Word_Lists() {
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

// Target slots 1 to `last` (TargetIndex by default) joined by "|".
inline Text Target_Slots(long last = -1) {
    if (last < 0) last = TargetIndex;
    Text out;
    for (long i = 1; i <= last; ++i) {
        if (i > 1) out += U"|";
        out += TargetWords[i];
    }
    return out;
}

// The tags of slots 1 to TargetIndex + 1, trailing blanks cut.
inline Text Tags_Used() {
    return RTrim(Left(SlotTags, TargetIndex + 1));
}

class Tier1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Word_Table();
        Install_Word_Lists();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        Reset_Sentence_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        Headword.clear();
        PrevHeadword.clear();
        HeldPluralNoun.clear();
        RuleFired = 0;
        WordClass = 1;
        Plural = 0;
        Tense = 0;
        IngForm = 0;
        PrevWordClass = 0;
        PrevPlural = 0;
        PendingWord.clear();
        Tier1 = {};
    }

  public:
    // Source slots from 1 with SourceIndex on `source_index` and SourceWord
    // its token; target slots from 1 with TargetIndex on the last; the code
    // trail and the tags (blanks after them). The tier's code positions are computed as the first
    // rule block computes them before the later rules read them.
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
        SlotTags = Text(static_cast<size_t>(kSlotTagsLength), U' ');
        Mid_Set(SlotTags, 1, tags);
        Tier1 = {};
        Tier1.WorkPos = TargetIndex;
        Tier1_Code_Positions(true, true);
    }
};

}  // namespace quorva::tier1_test
