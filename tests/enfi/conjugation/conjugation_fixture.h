// Sentence states for the verb conjugation: a small verb table (back- and
// front-vowel verbs, a verb in "nna"/"nnä", a several-word entry), the
// English-to-Finnish word lists, and a state laid from compact strings, run
// through Conjugate_Finnish_Verb and read back.
#pragma once

#include <gtest/gtest.h>

#include <string>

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
// tietää (know), panna (put).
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
        U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#"
        U"/anna#ane#ani#anisi#annut#anneet#antiin#";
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
    long sourceIndex = 0;
    long adjectivePos = 0;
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
    // Lays the state and calls the conjugation.
    static void Conjugate(const Given& g) {
        const auto source = testing_support::Split_Slots(g.source);
        const long last = static_cast<long>(source.size());
        const long current = g.sourceIndex > 0 ? g.sourceIndex : (last % 2 == 0 ? last - 1 : last);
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
        Conjugate_Finnish_Verb();
    }
};

}  // namespace quorva::conjugation_test
