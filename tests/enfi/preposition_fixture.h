// Sentence states for the preposition-phrase rules: a small word table for the
// declension of the nouns met here, the English-to-Finnish case lists, and
// source and target slots laid from compact strings ("in| |the| |house|.").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/sentence_slots.h"
#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva::preposition_test {

using testing_support::Tags_Used;
using testing_support::Target_Slots;
inline void Install_Case_Lists() {
    testing_support::Install_English_To_Finnish_Lists();
}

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
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
    }
};

}  // namespace quorva::preposition_test
