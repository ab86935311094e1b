// The sentence state for the phrase rules: the stage-1 fixture, with the
// English prepositional phrases built and a fresh list of nouns met.
#pragma once

#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_extra_blocks.h"
#include "stage1_fixture.h"

namespace quorva {

class PhraseRulesTest : public FiEnRulesTest {
  protected:
    void SetUp() override {
        FiEnRulesTest::SetUp();
        // The phrase list is built with the word tables; with no messages file
        // here the other tables stay empty, so they count as not loaded yet.
        if (PostpositionPhrases.empty()) {
            Load_Word_Tables();
            WordTablesLoaded = 0;
        }
        // Framed entries run together, as the start-up list holds them.
        Postpositions = U" alla  aikana  mukaan ";
        SeenNouns.clear();
        CommaCount = 0;
    }

    // The run-state reset marks a translation as running; a later test that
    // translates must find none.
    void TearDown() override {
        FiEnRulesTest::TearDown();
        TranslationRunning = 0;
    }

    void Run(const std::vector<Rule_Case>& cases, bool (*call)()) {
        Run_Rule_Table(*this, cases, call,
                       [](FiEnRulesTest& f) { static_cast<PhraseRulesTest&>(f).Reset(); });
    }

  public:
    void Reset() { SetUp(); }
};

}  // namespace quorva
