// The first rules for a hyphenated word: case endings on the whole word,
// "-lainen" first parts, fixed patterns of the last part ("pro-", "anti-",
// "plane"), three-part and two-part compounds, a number or a letter before
// the hyphen, and acronyms as first parts.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/word_tool_calls.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Completes the word with `text` in a new slot.
bool Complete_With(TextView text, long word_class) {
    Place_Slot(text, word_class);
    return true;
}

// The part after the hyphen, looked up and else analysed.
bool Probe_Or_Analyse(TextView part) {
    LookupWord = Text(part);
    Probe(0);
    Analyse_If_Missing();
    return Found_Word();
}

// The expansions of the acronyms that may stand before a hyphen.
Text Acronym_Expansion(TextView acronym) {
    static const struct {
        const char32_t* acronym;
        const char32_t* expansion;
    } rows[] = {
        {U"yk", U"United Nations"},
        {U"eu", U"European Union"},
        {U"sm", U"finnish championship"},
        {U"em", U"european championship"},
        {U"mm", U"world championship"},
        {U"se", U"finnish record"},
        {U"me", U"world record"},
        {U"gps", U"GPS"},
        {U"yle", U"YLE"},
    };
    for (const auto& row : rows)
        if (acronym == row.acronym) return row.expansion;
    return {};
}

}  // namespace

bool Hyphen_First_Rules(HyphenWork& w) {
    Text& W = LookupWord;
    const Text& saved = w.SavedWord;

    // A partitive "-a": the word one letter shorter, which then stays so.
    if (Ends_With(W, U"a")) {
        W = Left(W, Len(W) - 1);
        if (Probe(0)) return true;
        W = saved;
    }
    if (Ends_With(W, U"ä") && Probe(1)) return true;
    if (Ends_With(W, U"n") && Probe(1)) {
        GenitiveFlags[TargetIndex] = 1;
        return true;
    }

    // A first part in "-lais-" or "-läis-": its "-lainen" form, then the
    // second part, joined in one slot.
    long p = InStr(W, U"-");
    if (p >= 7 && InList(Mid(W, p - 4, 5), U" lais- läis- ")) {
        W = Left(W, p - 2) + U"nen";
        if (Probe(0)) {
            if (Probe_Or_Analyse(Mid(saved, p + 1))) {
                Join_Back(U" ");
                return true;
            }
            TargetIndex -= 1;
        }
        W = saved;
    }

    if (Ends_With(W, U"-myönteiselle")) {
        Place_Slot(U"pro-" + Left(W, Len(W) - 13), 2);
        PendingWord = U"to";
        return true;
    }
    if (Ends_With(W, U"-kone")) return Complete_With(Replace(W, U"-kone", U" plane"), 1);
    if (Ends_With(W, U"-matkustajakone"))
        return Complete_With(Replace(W, U"-matkustajakone", U" passenger plane"), 1);
    if (Ends_With(W, U"mielistä") || Ends_With(W, U"mielisiä") || Ends_With(W, U"mielisen")) {
        const Text written = w.Written();
        return Complete_With(U"pro-" + Before(written, InStr(written, U"-"), U""), 5);
    }
    if (Ends_With(W, U"t") && Probe(1)) {
        Plural = 1;
        return true;
    }
    if ((Ends_With(W, U"na") || Ends_With(W, U"nä")) && Probe(2)) {
        PendingWord = U"as";
        return true;
    }
    if (Ends_With(W, U"-vastainen") && Probe(10)) {
        T(0) = U"anti-" + T(0);
        return true;
    }
    if (Ends_With(W, U"ja") && Probe(2)) {
        Plural = 1;
        return true;
    }

    // Three dictionary words joined by two hyphens: one slot, the three
    // translations in word order.
    p = InStr(W, U"-");
    long q = p > 0 ? InStr(p + 1, W, U"-") : 0;
    if (q > 0) {
        const Text parts[] = {Left(W, p - 1), Mid(W, p + 1, q - p - 1), Mid(W, q + 1)};
        Text held;
        bool all = true;
        for (const Text& part : parts) {
            LookupWord = part;
            if (!Probe(0)) {
                all = false;
                break;
            }
            held += (held.empty() ? U"" : U" ") + T(0);
            TargetIndex -= 1;
        }
        if (all) {
            Append_Slot(held);
            return true;
        }
        W = saved;
    }

    // A number after the first hyphen: the token up to its second hyphen
    // stands before the last part's translation.
    if (q > 0 && Is_Digit(Char_At(W, p + 1))) {
        if (Probe_Or_Analyse(Mid(W, q + 1))) {
            T(0) = Left(w.Written(), q) + T(0);
            return true;
        }
        W = saved;
    }
    // One letter before the hyphen ("x-" and the part after it).
    if (p == 2) {
        if (Probe_Or_Analyse(Mid(W, 3))) {
            T(0) = Left(w.Written(), 2) + T(0);
            return true;
        }
        W = saved;
    }

    // Two dictionary words: one slot, joined with a blank.
    if (p > 0) {
        W = Left(W, p - 1);
        if (Probe(0)) {
            LookupFound = 0;
            Probe_Or_Analyse(Mid(saved, p + 1));
            if (Contains(T(0), U" ") && WordClass == 9 && Found_Word()) Apply_To_Be_Rules();
            if (Found_Word()) {
                // A rest read as the whole token as written ("Akaa-Volley", a
                // name) already holds the first part: it takes that slot.
                const Text& first = TargetWords[TargetIndex - 1];
                if (!first.empty() && Starts_With_Lower(T(0), LCase(first) + U"-")) {
                    TargetWords[TargetIndex - 1] = T(0);
                    TargetIndex -= 1;
                } else {
                    Join_Back(U" ");
                }
                Carry_Genitive();
                return true;
            }
            TargetIndex -= 1;
        }
        W = saved;
    }

    // "-välin" is dropped and the rules go on with the shorter word.
    if (Ends_With(W, U"-välin")) {
        W = Replace(W, U"-välin", U"");
        if (w.Direct) S(0) = W;
        w.SavedWord = W;
    }

    // An acronym before the hyphen: its expansion before the translation of
    // the rest.
    p = InStr(W, U"-");
    if (p > 0 && InList(Left(W, p - 1), U" em yk eu me se mm sm gps yle ")) {
        const Text expansion = Acronym_Expansion(Left(W, p - 1));
        if (Probe_Or_Analyse(Mid(W, p + 1))) {
            if (WordClass == 9 && Leads_With_Case_Preposition(T(0))) Apply_To_Be_Rules();
            T(0) = expansion + U" " + T(0);
            return true;
        }
        W = w.SavedWord;
    }

    if (W == U"tv-haastattelussa"sv) {
        Place_Slot(U"tv interview", 1);
        PendingWord = U"in";
        return true;
    }
    return false;
}

}  // namespace quorva
