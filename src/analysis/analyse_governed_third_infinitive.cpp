// The Finnish third infinitive after a verb that governs it.
#include "analysis/analyse_rules.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"

namespace quorva {

AnalyseFlow Governed_Third_Infinitive(AnalyseContext& ctx) {
    (void)ctx;
    if (!Finnish_Source() || !Fi_Analyse_Governed_Third_Infinitive()) return AnalyseFlow::GoOn;
    return AnalyseFlow::End;
}

}  // namespace quorva
