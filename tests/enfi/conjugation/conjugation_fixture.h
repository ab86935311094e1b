// Sentence states for the verb conjugation: a small verb table (back- and
// front-vowel verbs, a verb in "nna"/"nnä", a several-word entry), the
// English-to-Finnish word lists, and a state laid from compact strings, run
// through Conjugate_Finnish_Verb and read back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sentence_slots.h"
#include "enfi/conjugation/conjugate_finnish_verb.h"
#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva::conjugation_test {

using testing_support::Tags_Used;
using testing_support::Target_Slots;

// Verbs: lukea (read), ottaa (take), tulla (come), sanoa (say), syödä
// (eat), mennä (go), pitää (hold; "pitää kiinni"), tehdä (do), olla (be),
// saada (get), haluta (want).
inline void Install_Verb_Table() {
    ParadigmEndings = U"talo/";
    ParadigmEndings5.clear();
    InflectionParadigms.ReDim(3000);
    InflectionParadigms[1] = U"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    VerbFormTables.ReDim(2);
    VerbFormTables[2] =
        U"/ukea#ue#uki#ukisi#ukenut#ukeneet#uettiin#"
        U"/ttaa#ta#tti#ttaisi#ttanut#ttaneet#tettiin#"
        U"/ulla#ule#uli#ulisi#ullut#ulleet#ultiin#"
        U"/anoa#ano#anoi#anoisi#anonut#anoneet#anottiin#"
        U"/syödä#syö#söi#söisi#syönyt#syöneet#syötiin#"
        U"/ennä#ene#eni#enisi#ennyt#enneet#entiin#"
        U"/itää#idä#iti#itäisi#itänyt#itäneet#idettiin#"
        U"/ehdä#ee#eki#ekisi#ehnyt#ehneet#ehtiin#"
        U"/olla#ole#oli#olisi#ollut#olleet#oltiin#"
        U"/aada#aa#ai#aisi#aanut#aaneet#aatiin#"
        U"/luta#lua#lusi#luaisi#lunnut#lunneet#luttiin#";
}

// A sentence state before the call. Source and target slots are laid from
// "|"-separated strings; the current source word is the last one unless
// `sourceIndex` says otherwise, and the verb's entry is the last target slot.
struct Given {
    const char32_t* source = U"";
    const char32_t* target = U"";
    const char32_t* codes = U"";
    const char32_t* tags = U"";
    long wordClass = 3;
    long tense = 0;
    long plural = 0;
    long ingForm = 0;
    long prevWordClass = 0;
    long prevPlural = 0;
    long prevTense = 0;
    const char32_t* prevHeadword = U"";
    long adjectivePos = 0;
    const char32_t* pendingWord = U"";
    long sourceIndex = 0;  // 0: the last word of `source`
};

// What the call left: target slots 1 to TargetIndex, the code trail and the
// outcome; -1 leaves a value unchecked.
struct Expected {
    const char32_t* slots;
    const char32_t* codes;
    long ruleFired = 1;
    long wordClass = -1;
    long tense = -1;
};

struct Case {
    const char* name;
    Given given;
    Expected expected;
};

inline std::string U8(const Text& t) {
    return To_Utf8(t);
}

class ConjugationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Install_Verb_Table();
        testing_support::Install_English_To_Finnish_Lists();
        SourceWords.ReDim(kSlotCount);
        TargetWords.ReDim(kSlotCount);
        GenitiveFlags.ReDim(kSlotCount);
        Reset_Sentence_State();
        Reset_Word_State();
        FinnishEndings.ReDim(10);
        EndingCut = 0;
        RuleFired = 0;
        PrevHeadword.clear();
        PrevTense = 0;
        SavedVerbEntry.clear();
    }

  public:
    // Lays the state and calls the conjugation. The current source word is
    // the last word of `source` (a final separator is passed over) unless
    // `sourceIndex` names another.
    static void Conjugate(const Given& g) {
        const long last = static_cast<long>(testing_support::Split_Slots(g.source).size());
        const long current = g.sourceIndex > 0 ? g.sourceIndex : last % 2 == 0 ? last - 1 : last;
        testing_support::Lay_Slots(g.source, current, g.target, g.codes, g.tags);
        WordClass = g.wordClass;
        Tense = g.tense;
        Plural = g.plural;
        IngForm = g.ingForm;
        PrevWordClass = g.prevWordClass;
        PrevPlural = g.prevPlural;
        PrevTense = g.prevTense;
        PrevHeadword = g.prevHeadword;
        AdjectivePos = g.adjectivePos;
        PendingWord = g.pendingWord;
        Conjugate_Finnish_Verb();
    }

    // Runs every case from a fresh state and compares what it left.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SetUp();
            Conjugate(c.given);
            EXPECT_EQ(U8(Target_Slots()), U8(c.expected.slots));
            EXPECT_EQ(U8(ClassCodes), U8(c.expected.codes));
            EXPECT_EQ(RuleFired, c.expected.ruleFired);
            if (c.expected.wordClass >= 0) {
                EXPECT_EQ(WordClass, c.expected.wordClass);
            }
            if (c.expected.tense >= 0) {
                EXPECT_EQ(Tense, c.expected.tense);
            }
        }
    }
};

}  // namespace quorva::conjugation_test
