// Sentence states for the middle blocks of the first English-to-Finnish tier:
// a small word table for the declension and the verb forms met here, the
// English word lists, and source and target slots laid from compact strings
// ("in| |the| |house"). A row of a table gives the state in, the block's
// answer and the state out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/sentence_slots.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva::tier1_middle {

using testing_support::Tags_Used;
using testing_support::Target_Slots;

// Nouns: "talo" (house, back vowels), "kylä" (village, front vowels), "koira"
// (dog, plural stem "koiri"). Verbs: "puhua" (back vowels), "kysyä" (front).
inline void Install_Word_Tables() {
    ParadigmEndings = U"talo/kylä/oira/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#kylän#kylien#kylät#kyliä#kylä#kyli#kylää#kylään#kyliin#";
    InflectionParadigms[3] = U"#oiran#oirien#oirat#oiria#oira#oiri#oiraa#oiraan#oiriin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
        U"/ysyä#ysy#ysyi#ysyisi#ysynyt#ysyneet#ysyttiin#";
}

inline void Install_English_Lists() {
    testing_support::Install_English_To_Finnish_Lists();
    IrregularVerbs = U"*go#went,gone%*put#put,put%*find#found,found%";
}

// Source slots 1 to SourceCount joined by "|".
inline Text Source_Slots() {
    Text out;
    for (long i = 1; i <= SourceCount; ++i) {
        if (i > 1) out += U"|";
        out += SourceWords[i];
    }
    return out;
}

// One row: the state in (the current source word is the source slot at
// `source_index`, the current target word the last target slot), further
// state, then the block's answer and the state out.
struct Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    long word_class;
    std::function<void()> setup;  // further state (may be empty)
    bool completes;
    TextView target_out;          // target slots 1 to TargetIndex afterwards ("*": not checked)
    TextView codes_out;           // ("*": not checked)
    std::function<void()> check;  // further expectations (may be empty)
};

class Tier1MiddleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Word_Tables();
        Install_English_Lists();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        Reset_Sentence_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        Tier1 = Tier1Locals{};
        HeldPluralNoun.clear();
        HitHeadword.clear();
        Headword.clear();
        LookupFound = 0;
        RuleFired = 0;
        ClauseCodePos = 0;
        WordClass = 1;
        Plural = 0;
        Tense = 0;
        IngForm = 0;
        PrevWordClass = 0;
        PrevPlural = 0;
        PendingWord.clear();
    }

  public:
    static void Lay(TextView source, long source_index, TextView target, TextView codes,
                    TextView tags = U"") {
        testing_support::Lay_Slots(source, source_index, target, codes, tags);
    }

    // Runs `block` on every row, each on a fresh sentence state.
    void Run(bool (*block)(), const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            SetUp();
            Lay(r.source, r.source_index, r.target, r.codes);
            WordClass = r.word_class;
            if (r.setup) r.setup();
            const bool done = block();
            EXPECT_EQ(done, r.completes);
            if (r.target_out != U"*") {
                EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(r.target_out));
            }
            if (r.codes_out != U"*") {
                EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(r.codes_out));
            }
            if (r.check) r.check();
        }
    }
};

}  // namespace quorva::tier1_middle
