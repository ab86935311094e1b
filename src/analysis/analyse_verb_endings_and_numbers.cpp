// Finnish third person plural verbs through their infinitive stems, Finnish
// names, numbers, English hyphenated and affixed words, and the Finnish
// endings -matta/-mättä and -tta/-ttä.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/special_words/special_words.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A Finnish verb in -vat/-vät. After a plural subject it is probed through
// the stems of its infinitive: -livat and -levat through -lla ("olivat" is
// "olla", a past), then without -vat, with "a", "ta", "taa" or "la", last
// without its "t". True when the word is complete. A plural pronoun right
// before is the subject in capitals too, as it opens the sentence as often
// as not ("He opettavat": they teach, not "instructive").
bool Probe_Plural_Verb() {
    const bool pronoun_subject = InList(LowerCaseWord(S(-2)), U" jotka ne he ");
    if (pronoun_subject) PrevPlural = 1;

    if (!(Last_Letters_In(LookupWord, 3, U" vat vät ") && SourceIndex > 2)) return false;
    if (PrevPlural == 0) {
        Look_Up_Word(0, U"");
        return Found();
    }
    if (PrevWordClass >= 3) {
        // After a pronoun subject only the stems that cannot be a past: a
        // verb of one syllable's stem takes -da/-dä (saavat: saada, tuovat:
        // tuoda), and the stem without -vat counts only as a verb (menevät:
        // mene), as a noun or pronoun of that look is another word (jää:
        // ice, tuo: that). Other forms go on to the later rules, which tell
        // a past from a present.
        if (!pronoun_subject) return false;
        if (Look_Up_Wanted(3, U"da", 3)) return true;
        if (!Look_Up_Wanted(3, U"", 3)) return false;
        // A past stem found as the singular past (olivat: oli, "was") is
        // the plural's: "he olivat" is "they were".
        if (T(0) == U"was"sv) T(0) = U"were";
        return true;
    }

    if (Last_Letters_In(LookupWord, 5, U" livat livät ")) {
        Look_Up_Word(4, U"la");
        if (Found()) {
            Tense = 1;
            return true;
        }
    }
    if (Last_Letters_In(LookupWord, 5, U" levat levät ")) {
        Look_Up_Word(4, U"la");
        if (Found()) return true;
    }
    Look_Up_Wanted(3, U"", 0);
    Look_Up_Wanted(3, U"a", 0);
    Look_Up_Wanted(4, U"ta", 0);
    Look_Up_Wanted(4, U"taa", 0);
    Look_Up_Wanted(4, U"la", 0);
    if (Found()) return true;
    Look_Up_Word(1, U"");
    return Found();
}

}  // namespace

AnalyseFlow Verb_Endings_And_Numbers(AnalyseContext& ctx) {
    if (Finnish_Source() && TargetIndex > 1 && Probe_Plural_Verb()) return AnalyseFlow::End;

    if (Finnish_Source()) {
        Translate_Name();
        if (Found()) return AnalyseFlow::End;
    }

    Rederive_Word_Fully(ctx);
    const Text& W = LookupWord;

    // A number before a sign is complete as written.
    if (Is_Digit(Char_At(W, Len(W))) && S(1) != U" "sv) {
        Emit(W, 5);
        return AnalyseFlow::End;
    }
    // "strikes" after a capitalised word is the noun.
    if (SourceWord == U"strikes"sv && TargetIndex > 1 && Unchanged_By_Upper(T(-1), 1)) {
        Emit(U"isku", 1);
        return AnalyseFlow::End;
    }

    if (English_Source()) {
        if (Contains(W, U"-")) {
            Translate_English_Hyphen_Word();
            if (Found()) return AnalyseFlow::End;
            LookupWord = ctx.SavedWord;
        }
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::End;
        Strip_English_Affixes();
        if (Found()) return AnalyseFlow::End;
        LookupWord = ctx.SavedWord;
    }

    // The abessive of the third infinitive is the adjective in -maton/-mätön.
    if (Last_Letters_In(W, 5, U" matta mättä ")) {
        Look_Up_Word(2, U"on");
        if (Found()) {
            RuleFired = 2;
            return AnalyseFlow::End;
        }
    }
    if (Last_Letters_In(W, 3, U" tta ttä ")) {
        Translate_Without(RuleFired);
        if (RuleFired > 0) return AnalyseFlow::End;
        LookupWord = ctx.SavedWord;
    }
    if (Found()) return AnalyseFlow::End;
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
