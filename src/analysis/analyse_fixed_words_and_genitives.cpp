// Fixed words and names of both languages, a Finnish word before a sign,
// English hyphenated words and genitives, the capital flag of the word, and
// the English "will".
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "lexicon/names_config.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Fixed words and tokens with their renderings. True when the word is
// complete; `closing` is set when the closing steps are to run.
bool Fixed_Words(bool& closing) {
    const Text& W = LookupWord;
    const Text& token = S(0);

    // Once the pope has been mentioned, "messun" is the mass.
    if (W == U"paavi"sv) PopeContext = 1;

    if (W == U"stt:lle"sv) {
        Emit(U"Finland information office", 2);
        PendingWord = U"to";
        return true;
    }
    if (token == U"Kuussa"sv && TargetIndex > 1) {
        Emit(U"on the moon", 9);
        return true;
    }
    if (token == NounFemaleName || token == WordSurname) {
        Emit(token, 2);
        return true;
    }
    if (W == U"jos"sv) {
        Emit(U"if", 8);
        closing = true;
        return true;
    }
    if (W == U"x:ssä"sv) {
        Emit(U"in the x app", 9);
        return true;
    }
    if (W == U"usu"sv) {
        Emit(U"USU", 1);
        return true;
    }
    if (W == U"t-paidan"sv) {
        Emit(U"T-shirt", 1);
        Gen(0) = 1;
        return true;
    }
    if (W == U"wck"sv) {
        Emit(U"WCK", 1);
        return true;
    }
    if (W == U"messun"sv && PopeContext > 0) {
        Emit(U"mass", 1);
        Gen(0) = 1;
        return true;
    }
    if (W == U"oslo"sv) {
        Emit(U"oslo", 1);
        return true;
    }
    // "100-metrinen" is "100 metre".
    if (Right(W, 9) == U"-metrinen"sv) {
        LookupWord = Left(W, Len(W) - 9) + U" metre";
        Emit(LookupWord, 5);
        return true;
    }
    if (token == U"Like"sv) {
        Emit(U"aivan kuin", 8);
        return true;
    }
    if (token == NounFemaleName2) {
        Emit(token, 1);
        return true;
    }
    if (token == U"F-16-hävittäjä"sv) {
        Emit(U"F16 fighter plane", 1);
        return true;
    }
    if (token == U"F-16-hävittäjiä"sv) {
        Emit(U"F16 fighter planes", 8);
        return true;
    }
    if (token == U"is"sv) {
        Emit(U"is", 95);
        closing = true;
        return true;
    }
    if (token == WordSurname2) {
        Emit(token, 2);
        return true;
    }
    if (token == U"men"sv) {
        Emit(U"mies", 1);
        Plural = 1;
        return true;
    }
    if (token == U"PS"sv) {
        Emit(U"PS", 2);
        return true;
    }
    // "yli" + an acronym in the illative: "over" + the acronym, "to" waiting.
    if (W == U"yli"sv && Right(S(2), 4) == U":een"sv) {
        LookupWord = S(2);
        Emit(U"over " + Left(LookupWord, Len(LookupWord) - 4), 2);
        PendingWord = U"to";
        SourceIndex += 2;
        return true;
    }
    return false;
}

}  // namespace

AnalyseFlow Fixed_Words_And_Genitives(AnalyseContext& ctx) {
    bool closing = false;
    if (Fixed_Words(closing)) return closing ? AnalyseFlow::Closing : AnalyseFlow::End;

    // A Finnish word before a sign: the plain lookup, then the word-form
    // analyser; a verb found through its base form may head a phrase.
    if (Finnish_Source() && S(1) != U" "sv) {
        Look_Up_Word(0, U"");
        if (!Found()) Fi_Analyse_Stage_1();
        if (Headword != SourceWord && Found() && WordClass == 3) {
            LookupWord = Headword;
            Look_Up_Longest_Phrase(RuleFired);
            RuleFired = 1;
        }
        if (RuleFired > 0 || Found()) return AnalyseFlow::End;
    }

    if (English_Source() && Contains(LookupWord, U"-")) {
        Translate_English_Hyphen_Word();
        if (Found()) return AnalyseFlow::End;
    }
    // English genitives: the noun without "'s" (tagged) or "'".
    if (English_Source() && Right(LookupWord, 2) == U"'s"sv) {
        Look_Up_Word(2, U"");
        if (Found()) {
            Gen(0) = 1;
            Set_Tag_At(TargetIndex, U"g1");
            return AnalyseFlow::End;
        }
    }
    if (English_Source() && Right(LookupWord, 1) == U"'"sv) {
        Look_Up_Word(1, U"");
        if (Found()) {
            Gen(0) = 1;
            return AnalyseFlow::End;
        }
    }

    LookupWord = ctx.SavedWord;
    CapitalisedWord = Unchanged_By_Upper(S(0), 1) && TargetIndex > 1 ? 1 : 0;

    // English "will": "tule" before "be"; before another word it is dropped
    // unless a determiner makes it the noun.
    if (S(0) == U"will"sv && SourceIndex > 3) {
        if (S(2) == U"be"sv) {
            Emit(U"tule", 95);
            SourceIndex += 2;
            return AnalyseFlow::End;
        }
        if (!InList(S(-2), U" my your our their his her its a an the ") && !S(2).empty()) SourceIndex += 2;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
