// Stage 7 of the Finnish word-form analyser: one long ordered list of ending
// rules on the word as the analyser received it. Each rule cuts an ending,
// puts a dictionary ending or a stem change in its place and looks the
// result up; the first rule that ends the analysis returns. When none does,
// the word goes on to the analyser's last stage, which takes the word up
// again from AnalysedWord itself.
#include "fianalyser/stage7/fi_analyse_stage_7.h"

#include <algorithm>
#include <utility>

#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/possessive_suffixes.h"
#include "fianalyser/stage7/stage7_rules.h"
#include "fianalyser/stage8/fi_analyse_stage_8.h"

namespace quorva {

namespace {

bool Run_Stage_7(Stage7Word& word) {
    if (Stage7_Participle_Genitive_And_Imperative_Rules(word)) return true;
    if (Stage7_Clitic_Person_And_Short_Ending_Rules(word)) return true;
    if (Stage7_Plural_Participle_And_Conditional_Rules(word)) return true;
    if (Stage7_Elative_Plural_Stem_And_Name_Rules(word)) return true;
    if (Stage7_Passive_And_First_Case_Rules(word)) return true;
    if (Stage7_Genitive_Illative_And_Verb_Stem_Rules(word)) return true;
    if (Stage7_Elative_Comparative_And_Clitic_Cut_Rules(word)) return true;
    if (Stage7_Participle_Infinitive_And_Han_Rules(word)) return true;
    if (Stage7_Va_Participle_And_Passive_Past_Rules(word)) return true;
    if (Stage7_Plural_Stem_And_Kin_Rules(word)) return true;
    if (Stage7_Translative_Genitive_And_Passive_Rules(word)) return true;
    if (Stage7_Third_Person_Plural_Rules(word)) return true;
    if (Stage7_Infinitive_And_Plural_Genitive_Rules(word)) return true;
    if (Stage7_Illative_Context_And_N_Word_Rules(word)) return true;
    return Stage7_Koon_Clitic_And_Last_Rules(word);
}

}  // namespace

bool Case_Probe_Counted(long count) {
    Text word = LookupWord;
    Text pending = PendingWord;
    long case_seen = count;
    Text ending;
    Mark_Before_Lookup();
    Check_Case_Ending(case_seen, ending);
    if (Hit()) return true;
    LookupWord = std::move(word);
    PendingWord = std::move(pending);
    return false;
}

bool Possessive_Probe() {
    Text word = LookupWord;
    Text pending = PendingWord;
    Mark_Before_Lookup();
    Check_Possessive();
    if (Hit()) return true;
    LookupWord = std::move(word);
    PendingWord = std::move(pending);
    return false;
}

double Value_Skipping_Blanks(TextView s) {
    // Most texts asked about are words: the number reading passes over
    // blanks, tabs and line breaks and gives 0 for a text whose first other
    // character starts no number, so such a text needs no copy.
    const auto first = std::find_if(
        s.begin(), s.end(), [](Char c) { return c != U' ' && c != U'\t' && c != U'\n' && c != U'\r'; });
    if (first == s.end()) return 0.0;
    if (!Is_Digit(*first) && *first != U'&' && *first != U'-' && *first != U'+' && *first != U'.') return 0.0;
    // One buffer for every call: the text is read at once.
    thread_local Text digits;
    digits.clear();
    for (Char c : s)
        if (c != U' ') digits += c;
    return Val(digits);
}

void Fi_Analyse_Stage_7() {
    Stage7Word word;
    // The copies of the word that the rules keep take buffers an earlier run
    // handed back: no allocation for them once the buffers have grown.
    const Reused_Text_Lease clitic_lease(word.CliticWord);
    const Reused_Text_Lease held_lease(word.HeldWord);
    Reload_Word();
    if (Run_Stage_7(word)) return;
    Fi_Analyse_Stage_8();
}

}  // namespace quorva
