// Sentence states for the first English-to-Finnish tier: a small word table
// (a few nouns and two verbs), the English-to-Finnish word lists, and source
// and target slots laid from compact strings ("the| |house|.").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/sentence_slots.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_routines.h"
#include "enfi/tier1/tier1_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::tier1_test {

using testing_support::Tags_Used;
using testing_support::Target_Slots;
inline void Install_Word_Lists() {
    testing_support::Install_English_To_Finnish_Lists();
}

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
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
        Tier1 = {};
        Tier1.WorkPos = TargetIndex;
        Tier1_Code_Positions(true, true);
    }
};

}  // namespace quorva::tier1_test
