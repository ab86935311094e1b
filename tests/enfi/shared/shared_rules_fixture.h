// Sentence states for the shared English-to-Finnish rule routines: a small
// word table for the nouns and verbs met here, the English-to-Finnish case
// lists, and source and target slots laid from compact strings
// ("behind| |my| |house|.").
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/sentence_slots.h"
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva::shared_rules_test {

using testing_support::Tags_Used;
using testing_support::Target_Slots;
inline void Install_Case_Lists() {
    testing_support::Install_English_To_Finnish_Lists();
}

// Nouns: talo (house), kylä (village), koulu (school), rakennus (building),
// auto (car), portti (gate), puutarha (garden); "vanha" (old) is declined
// whole by the ending table itself.
// Verbs: tulla, mennä, kirjoittaa, tehdä, olla.
inline void Install_Word_Table() {
    ParadigmEndings = U"talo/kylä/oulu/nnus/auto/rtti/arha/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#kylän#kylien#kylät#kyliä#kylä#kyli#kylää#kylään#kyliin#";
    InflectionParadigms[3] = U"#oulun#oulujen#oulut#ouluja#oulu#oului#oulua#ouluun#ouluihin#";
    InflectionParadigms[4] = U"#nnuksen#nnusten#nnukset#nnuksia#nnukse#nnuksi#nnusta#nnukseen#nnuksiin#";
    InflectionParadigms[5] = U"#auton#autojen#autot#autoja#auto#autoi#autoa#autoon#autoihin#";
    InflectionParadigms[6] = U"#rtin#rttien#rtit#rtteja#rti#rtei#rttia#rttiin#rtteihin#";
    InflectionParadigms[7] = U"#arhan#arhojen#arhat#arhoja#arha#arhoi#arhaa#arhaan#arhoihin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"
        U"/ulla#ule#uli#ulisi#ullut#ulleet#ultiin#"
        U"/ennä#ene#eni#enisi#ennyt#enneet#entiin#"
        U"/ttaa#tta#tti#ttaisi#ttanut#ttaneet#tettiin#"
        U"/ehdä#ee#eki#ekisi#ehnyt#ehneet#ehtiin#"
        U"/olla#ole#oli#olisi#ollut#olleet#oltiin#"
        U"/syödä#syö#söi#söisi#syönyt#syöneet#syötiin#";
}

inline std::string U8(const Text& t) {
    return To_Utf8(t);
}

class SharedRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Word_Table();
        Install_Case_Lists();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        Reset_Sentence_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        RuleFired = 0;
        WordClass = 1;
        Plural = 0;
        Tense = 0;
        PrevHeadword.clear();
        SavedVerbEntry.clear();
    }

  public:
    // Source slots from 1 with SourceIndex on `source_index`; target slots
    // from 1 with TargetIndex on the last; the code trail and the tags.
    static void Lay(TextView source, long source_index, TextView target, TextView codes,
                    TextView tags = U"") {
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
    }
};

}  // namespace quorva::shared_rules_test
