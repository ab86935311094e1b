// Sentence states for the English-to-Finnish tier rules: a small word table
// for the declension and the verb forms, the English-to-Finnish word lists,
// and rule cases laid from compact strings ("talo| |on| |puhua"), with the
// current word on the last target slot. Each tier's fixture adds what the
// tier finds on entry.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/sentence_slots.h"
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

// The case tables name only the fields a case needs; the others keep their
// defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// GCC 12 takes the defaulted text members of such tables for uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace quorva::enfi_tier_test {

using testing_support::Tags_Used;
using testing_support::Target_Slots;

// Nouns "talo" (house), "koira" (dog), "kylä" (village, front vowels) and
// the -inen words; verbs "puhua" (speak) and "sanoa" (say) with back vowels,
// "löytää" (find) and "tehdä" (do) with front vowels.
inline void Install_Word_Tables() {
    ParadigmEndings = U"talo/oira/kylä/inen/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    InflectionParadigms[2] = U"#oiran#oirien#oirat#oiria#oira#oiri#oiraa#oiraan#oiriin#";
    InflectionParadigms[3] = U"#kylän#kylien#kylät#kyliä#kylä#kyli#kylää#kylään#kyliin#";
    InflectionParadigms[4] = U"#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
        U"/anoa#ano#anoi#anoisi#anonut#anoneet#anottiin#"
        U"/ehdä#ee#eki#ekisi#ehnyt#ehneet#ehtiin#"
        U"/öytää#öydä#öysi#öytäisi#öytänyt#öytäneet#öydettiin#";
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
// current word; `target_out` lists slots 1 to TargetIndex after the block,
// so it also shows where the current word stands.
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
    Text tags;  // tags of the slots from 1, blanks for none
    // Further state in (flags, other slots), set after the slots.
    std::function<void()> more = nullptr;
    // Further expectations on the state out.
    std::function<void()> check = nullptr;
};

// The word tables, word lists and run state every case of a tier starts
// from; the postpositions come with the word tables, which these tests do
// not load.
inline void Set_Up_Tier_State(TextView postpositions) {
    Install_Word_Tables();
    testing_support::Install_English_To_Finnish_Lists();
    Postpositions = Text(postpositions);
    Reset_Run_Arrays();
    Reset_Sentence_State();
    FinnishEndings.ReDim(10);
    EndingCut = 0;
    PrevHeadword.clear();
    RuleFired = 0;
}

// Lays the case's slots and the current word's flags, with the values a
// word starts without cleared.
inline void Lay_Word(const RuleCase& c) {
    Reset_Run_Arrays();
    Reset_Sentence_State();
    testing_support::Lay_Slots(c.source, c.source_index, c.target, c.codes, c.tags);
    WordClass = c.word.cls;
    Plural = c.word.plural;
    Tense = c.word.tense;
    IngForm = c.word.ing;
    Headword = c.word.headword;
    PrevWordClass = 0;
    PrevPlural = 0;
    PendingWord.clear();
    RuleFired = 0;
    SavedVerbEntry = T(0);
}

// Runs `block` on every case laid by `lay` and compares the state out;
// with `rule_fired_kept` the block must leave RuleFired as it found it.
inline void Run_Cases_With(void (*lay)(const RuleCase&), bool (*block)(), const std::vector<RuleCase>& cases,
                           bool rule_fired_kept) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        lay(c);
        const long fired = RuleFired;
        const bool returned = block();
        EXPECT_EQ(returned, c.returns);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        if (rule_fired_kept) {
            EXPECT_EQ(RuleFired, fired) << "the tier never touches RuleFired";
        }
        if (c.check) c.check();
    }
}

inline auto Expect_Class(long cls) {
    return [cls] { EXPECT_EQ(WordClass, cls); };
}
inline auto Expect_Tense(long tense) {
    return [tense] { EXPECT_EQ(Tense, tense); };
}
inline auto Expect_Tag(long slot, const char32_t* tag) {
    return [slot, tag] { EXPECT_EQ(To_Utf8(TagAt(slot)), To_Utf8(Text(tag))); };
}
inline auto Expect_Source_Index(long index) {
    return [index] { EXPECT_EQ(SourceIndex, index); };
}

}  // namespace quorva::enfi_tier_test
