// Sentence states for the later rule blocks of the first English-to-Finnish
// tier: a small word table for the declension and the verb forms, the
// English-to-Finnish word lists, and a case table laid from compact strings
// ("talo| |on| |puhua"), with the current word on the last target slot.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/sentence_slots.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/tier1/tier1_rules.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

// The case tables name only the fields a case needs; the others keep their
// defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// GCC 12 takes the defaulted text members of such tables for uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace quorva::tier1_late_test {

using testing_support::Target_Slots;
inline void Install_Word_Lists() {
    testing_support::Install_English_To_Finnish_Lists();
}

// Nouns "talo" (house), "kylä" (village), "-inen" (lukeminen); verbs "puhua"
// (speak, back vowels), "tietää" (know, front vowels) and "syödä" (eat, a
// stem in a diphthong).
inline void Install_Word_Tables() {
    ParadigmEndings = U"talo/kylä/inen/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#kylän#kylien#kylät#kyliä#kylä#kyli#kylää#kylään#kyliin#";
    InflectionParadigms[3] = U"#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
        U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"
        U"/yödä#yö#öi#yöisi#yönyt#yöneet#yötiin#";
}

// The current word's flags before the block runs.
struct Word {
    long cls = 1;
    long plural = 0;
    long tense = 0;
    long ing = 0;
    Text headword;
};

// One rule case: the state in, then the state out. `target` ends with the
// current word; `target_out` lists slots 1 to TargetIndex after the block.
struct RuleCase {
    std::string name;
    Text source;  // source slots from 1 ("The| |house| |of| |x")
    long source_index = 1;
    Text target;
    Text codes;
    Word word;
    bool returns = false;
    Text target_out;
    Text codes_out;
    // Further state in (flags, tags, the other lists), set after the slots.
    std::function<void()> more = nullptr;
    // Further expectations on the state out.
    std::function<void()> check = nullptr;
    // False where a routine called by the rule writes the slots and codes:
    // only the rule's own effects are compared then.
    bool compare_slots = true;
};

class Tier1LateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Word_Tables();
        Install_Word_Lists();
        Reset_Run_Arrays();
        Reset_Sentence_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        HeldPluralNoun.clear();
        PrevHeadword.clear();
        RuleFired = 0;
    }

  public:
    // Lays the case's sentence state as the frame leaves it before its rules:
    // TargetIndex on the current word, the code positions computed.
    static void Lay(const RuleCase& c) {
        Reset_Run_Arrays();
        Reset_Sentence_State();
        testing_support::Lay_Slots(c.source, c.source_index, c.target, c.codes);
        WordClass = c.word.cls;
        Plural = c.word.plural;
        Tense = c.word.tense;
        IngForm = c.word.ing;
        Headword = c.word.headword;
        RuleFired = 0;
        QuestionWillPos = 0;
        Tier1 = Tier1Locals{};
        Tier1.WorkPos = TargetIndex;
        if (c.more) c.more();
        Tier1_Code_Positions(true, true);
    }

    // Runs `block` on every case and compares the state out.
    static void Run_Cases(bool (*block)(), const std::vector<RuleCase>& cases) {
        for (const RuleCase& c : cases) {
            SCOPED_TRACE(c.name);
            Lay(c);
            const bool returned = block();
            EXPECT_EQ(returned, c.returns);
            if (c.compare_slots) {
                EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
                EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
            }
            if (c.check) c.check();
        }
    }
};

}  // namespace quorva::tier1_late_test
