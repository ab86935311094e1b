// One-letter Finnish words, Finnish verbs in a long vowel, the hand-over of a
// word not found whole to the Finnish word-form analyser or the English affix
// analysis, Finnish hyphenated words, "on" with a participle of obligation,
// and the multi-word phrase lookup.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "on" + a participle of obligation ("on tehtävä") is "must" + the verb: the
// verb's translation takes the slot of "on" and the participle is consumed.
// True when the word is complete.
bool Translate_On_Obligation() {
    LookupWord = LCase(S(2));
    Look_Up_Word(6, U"aa");
    if (!Found()) Look_Up_Word(6, U"taa");
    if (!Found()) Look_Up_Word(7, U"tua");
    if (Found()) {
        SourceIndex += 2;
        T(0) = U"must " + T(0);
        return true;
    }
    LookupWord = U"on";
    return false;
}

}  // namespace

AnalyseFlow Analyser_Hand_Overs(AnalyseContext& ctx) {
    if (Finnish_Source() && Len(LookupWord) == 1) {
        Emit(SourceWord, 8);
        return AnalyseFlow::End;
    }
    // "korvaa" after a genitive noun is the noun "ear", not the verb.
    if (Last_Code() == U"01"sv && LookupWord == U"korvaa"sv && Tag(-1) == U"g1"sv) {
        Emit(U"ear", 1);
        return AnalyseFlow::End;
    }

    // A third person singular in a long vowel, tried without its last letter.
    const bool long_vowel = Last_Letters_In(LookupWord, 2, U" aa ää ");
    if (long_vowel && S(2) == U"on"sv) {
        Look_Up_Word(1, U"");
        if (Found()) return AnalyseFlow::End;
    }
    if (long_vowel && PrevWordClass == 3) {
        Look_Up_Word(1, U"");
        if (Found()) return AnalyseFlow::End;
    }
    if (Last_Code() == U"01"sv && long_vowel && S(2) == U"on"sv && Tag(-2) == U"g1"sv) {
        Look_Up_Word(1, U"");
        if (Found()) return AnalyseFlow::End;
    }

    // The word-form analysers. A verb found through its base form may head a
    // longer dictionary phrase.
    if (Finnish_Source() && !Found()) {
        Fi_Analyse_Stage_1();
        if (Found() && WordClass == 3) {
            LookupWord = Headword;
            Look_Up_Longest_Phrase(RuleFired);
        }
        if (!Found()) LookupWord = ctx.SavedWord;
    }
    if (English_Source() && !Found()) {
        Strip_English_Affixes();
        if (!Found()) LookupWord = ctx.SavedWord;
    }
    if (Found()) return AnalyseFlow::End;

    if (Finnish_Source() && Contains(LookupWord, U"-")) {
        Translate_Finnish_Hyphen_Word();
        if (Found()) return AnalyseFlow::End;
        LookupWord = ctx.SavedWord;
    }

    if (LookupWord == U"on"sv &&
        Last_Letters_In(S(2), 7, U" dettava dettävä tettava tettävä duttava dyttävä ") &&
        Translate_On_Obligation())
        return AnalyseFlow::End;

    Look_Up_Phrase(RuleFired);
    if (RuleFired > 0 && Found()) return AnalyseFlow::End;
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
