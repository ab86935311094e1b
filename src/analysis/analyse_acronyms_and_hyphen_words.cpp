// Finnish acronyms and hyphenated words, and the word-sequence lookup that
// both directions try for a word followed by a blank.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Finnish special tokens: two fixed compounds, acronyms ("EU:ssa") and
// hyphenated words. True when the word is complete.
bool Finnish_Acronyms_And_Hyphen_Words() {
    if (SourceWord == U"m-rokkotapausta"sv) {
        Emit(U"M-Pox case", 1);
        Plural = 1;
        return true;
    }
    if (SourceWord == U"m-rokkoepidemiaa"sv) {
        Emit(U"M-Pox epidemic", 1);
        return true;
    }
    // The second character in capitals (or a token of one character).
    if (Unchanged_By_Upper(S(0), 2)) {
        Translate_Acronym();
        if (Found()) return true;
    }
    if (LookupWord == U"salli"sv) S(0) = U"sallia";
    if (Has_Hyphen(LookupWord)) {
        Look_Up_Word(0, U"");
        if (!Found()) Translate_Finnish_Hyphen_Word();
        if (!Found()) Fi_Analyse_Stage_1();
        if (Found()) return true;
        Rederive_Word();
    }
    return false;
}

}  // namespace

AnalyseFlow Acronyms_And_Hyphen_Words(AnalyseContext& ctx) {
    const bool finnish = Finnish_Source();
    if (finnish && Finnish_Acronyms_And_Hyphen_Words()) return AnalyseFlow::End;

    SourceWordCopy = S(0);
    Rederive_Word();
    ctx.SavedTargetIndex = TargetIndex;

    if (S(1) == U" "sv && !(English_Source() && Opens_English_Question_Clause()) &&
        !(finnish && Sequence_Starts_Nowhere())) {
        Look_Up_Word_Sequence(RuleFired);
        if (Found()) return AnalyseFlow::End;
        TargetIndex = ctx.SavedTargetIndex;
    }

    if (Has_Hyphen(LookupWord)) {
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::End;
    }
    if (finnish && Has_Hyphen(LookupWord)) {
        // A hyphenated word in the partitive: its base form without the "a".
        if (Ends_With(LookupWord, U"a") || Ends_With(LookupWord, U"ä")) {
            Look_Up_Word(1, U"");
            if (Found()) return AnalyseFlow::End;
        }
        Look_Up_Word(0, U"");
        if (!Found()) Translate_Finnish_Hyphen_Word();
        if (Found()) return AnalyseFlow::End;
        LookupWord = LCase(S(0));
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
