// Tier-2 rules at the end of a preposition phrase, for two untranslated
// words, a marker word before a verb, clock times and "ja" after an "of"
// phrase.
#include "tier2_fixture.h"

namespace quorva::tier2_test {
namespace {

TEST_F(Tier2Test, NameJoinsMarkersClockTimesAndOfPhrases) {
    Run_Cases(Tier2_Phrase_Ends_Name_Joins_And_Clock_Times,
              {
                  {.name = "two words copied unchanged make one name",
                   .source = U"john| |smith",
                   .source_index = 3,
                   .target = U"john| |smith",
                   .codes = U"01",
                   .target_out = U"john Smith",
                   .codes_out = U""},
                  {.name = "a translated word is not joined",
                   .source = U"john| |house",
                   .source_index = 3,
                   .target = U"john| |talo",
                   .codes = U"01",
                   .target_out = U"john| |talo",
                   .codes_out = U"01"},
                  {.name = "a marker word before a verb goes",
                   .source = U"x| |speak",
                   .source_index = 3,
                   .target = U"teeeb| |puhua",
                   .codes = U"88",
                   .word = {.cls = 3},
                   .target_out = U"| |puhua",
                   .codes_out = U"88"},
                  {.name = "a clock time takes a point",
                   .source = U"at| |10:30",
                   .source_index = 3,
                   .target = U"x| |10:30",
                   .codes = U"88",
                   .word = {.cls = 5},
                   .target_out = U"x| |10.30",
                   .codes_out = U"88"},
                  {.name = "a colon after no number stays",
                   .source = U"at| |:30",
                   .source_index = 3,
                   .target = U"x| |:30",
                   .codes = U"88",
                   .word = {.cls = 5},
                   .target_out = U"x| |:30",
                   .codes_out = U"88"},
                  {.name = "a colon after zero stays",
                   .source = U"at| |0:15",
                   .source_index = 3,
                   .target = U"x| |0:15",
                   .codes = U"88",
                   .word = {.cls = 5},
                   .target_out = U"x| |0:15",
                   .codes_out = U"88"},
                  {.name = "ja after an of phrase joins it",
                   .source = U"house| |of| |dog| |and",
                   .source_index = 7,
                   .target = U"talo| |of| |koira| |ja",
                   .codes = U"019101",
                   .word = {.cls = 8},
                   .returns = true,
                   .target_out = U"talo| |of| |koira ja",
                   .codes_out = U"019101"},
              });
}

}  // namespace
}  // namespace quorva::tier2_test
