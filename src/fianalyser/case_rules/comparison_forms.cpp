// Comparison and participle forms: the ending of the word decides the base
// form to probe and the English words that go before its translation.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

void Ing_Step() {
    Ing_Form();
    IngForm = 0;
}

// The obligation's present participle: the past passive stem or the
// infinitive. A hit standing from before is taken back first.
bool Obligation_Probes() {
    if (Hit()) Withdraw();
    return Verb_Stem(6, 3, U"iin") || Verb_Stem(6, 3, U"tiin") || Probe(2, U"a");
}

// "on" / "olisi" before a present participle: "must", "should be".
bool Obligation_Rules() {
    if (Lower_Is(S(-2), U"on") && Obligation_Probes()) {
        IngForm = 0;
        PendingWord.clear();
        T(-2) = U"must";
        // A possessive determiner before the auxiliary is the subject.
        if (Right(ClassCodes, 4) == U"9895"sv) {
            static constexpr TextView kSubjects[][2] = {
                {U"my", U"i"}, {U"your", U"you"}, {U"our", U"we"}, {U"its", U"it"}, {U"his", U"he"}};
            for (const auto& subject : kSubjects)
                if (T(-4) == subject[0]) T(-4) = subject[1];
        }
        return true;
    }
    if (Lower_Is(S(-2), U"olisi") && Obligation_Probes()) {
        Tense = 2;
        PendingWord.clear();
        T(-2) = U"should be";
        return true;
    }
    if (SourceIndex > 4 && Lower_Is(S(-4), U"on") && T(-3) == U"is"sv && Obligation_Probes()) {
        WordClass = 9;
        PendingWord.clear();
        T(-4) = U"must";
        return true;
    }
    return false;
}

}  // namespace

bool Plain_Comparative_Base(long cut) {
    if (Hit()) Withdraw();
    const long stem = Len(LookupWord) - cut;
    if (stem < 3) return false;
    const bool e_stem = Mid(LookupWord, stem, 1) == U"e"sv;
    const bool found = e_stem ? Probes({{cut + 1, U"a"}, {cut + 1, U"ä"}}) : Probe(cut);
    if (found && WordClass == 5) return true;
    if (found) Withdraw();
    return false;
}

bool Fresh_Probe(long cut, RuleText ending) {
    if (Hit()) Withdraw();
    return Probe(cut, ending);
}

void Check_Comparison() {
    // The comparative adverb in -mmin is "more" and the adverb of its
    // adjective (tarkemmin: tarkasti, selvemmin: selvästi, helpommin:
    // helposti), before the bare stem is taken for a word of its own
    // (tarke-: a diacritical mark).
    if (Tail_In(4, U" mmin ") && !Hit() && Probes({{4, U"sti"}, {5, U"asti"}})) {
        if (WordClass == 9 || WordClass == 5) {
            Prefix_T(U"more ");
            return;
        }
        Withdraw();
    }
    if (Tail_In(4, U" mman mmän mmat mmät mmin ")) {
        if (Fresh_Probe(3, U"pi") || Probes({{5, U"empi"}, {5, U"ampi"}, {4, U"n"}, {4, U""}, {4, U"a"}})) {
            Plural = 1;
            PendingWord.clear();
            return;
        }
        if (Plain_Comparative_Base(4)) {
            if (Tail_In(4, U" mmat mmät ")) Plural = 1;
            Prefix_T(U"more ");
            return;
        }
        if (Noun_Stem(6, 4, U"") || Noun_Stem(5, 4, U"")) {
            Prefix_T(U"more ");
            return;
        }
    }
    if (Tail_In(3, U" paa pää ") && (Fresh_Probe(2, U"i") || Probes({{4, U""}, {4, U"a"}, {6, U"nen"}})))
        return;
    if (Tail_In(5, U" vaksi väksi viksi ") &&
        (Fresh_Probe(5) || Probes({{5, U"a"}, {7, U"a"}, {7, U"la"}, {9, U"paa"}, {9, U"taa"}}))) {
        PendingWord = U"to be";
        Tense = 2;
        return;
    }
    if (Tail_In(3, U" iva ivä ova övä eva evä uva yvä ava ävä via viä ") && SourceIndex > 2 &&
        Obligation_Rules())
        return;
    if (Tail_In(3, U" iva ivä ova övä eva evä uva yvä ava ävä ")) {
        if (!Fresh_Probe(2) && !Probes({{6, U"aa"}, {2, U"a"}, {4, U"da"}, {2, U"da"}})) {
            Try_Verb_Stem(6, 3, U"iin");
            PendingWord.clear();
            Tense = 0;
        }
        if (!Hit()) Try_Verb_Stem(1, 2, U"");
        if (Hit()) {
            Ing_Step();
            WordClass = 5;
            return;
        }
    }
    if (Tail_In(4, U" vaan vään ")) {
        // A word found before the call is left as it stands.
        if (Hit()) return;
        if (Probe(4, U"a")) {
            if (WordClass == 3) {
                Ing_Step();
                WordClass = 5;
                PendingWord = U"to";
                return;
            }
            Withdraw();
        }
    }
    if (Tail_In(4, U" vien ")) {
        if (Fresh_Probe(3, U"a")) {
            Set_Genitive();
            Plural = 1;
            return;
        }
        if (Probe(4, U"a")) {
            if (WordClass == 3) {
                Ing_Step();
                WordClass = 5;
                Set_Genitive();
                return;
            }
            Withdraw();
        }
    }
    if (Tail_In(6, U" mmaksi mmäksi mmiksi ") &&
        (Fresh_Probe(6) || Noun_Stem(6, 6, U"") || Noun_Stem(5, 6, U""))) {
        PendingWord = Holds_Comparison(T(0)) ? U"to be" : U"to be more";
        return;
    }
    if (Tail_In(5, U" tomat tömät tomin tomia tömiä ") && (Fresh_Probe(5, U"on") || Probe(5, U"ön"))) return;
    if (Tail_In(3, U" van vän ") && Fresh_Probe(3, U"a")) {
        IngForm = 1;
        return;
    }
    if (Tail_In(4, U" paan pään ") && Fresh_Probe(3, U"i")) {
        PendingWord = U"to";
        return;
    }
    if (Tail_In(5, U" toman tömän ") && (Fresh_Probe(5, U"on") || Probe(5, U"ön"))) {
        Set_Genitive();
        return;
    }
    if (Tail_In(3, U" mpi ") && Fresh_Probe(3)) {
        PendingWord = U"more";
        return;
    }
    if (Tail_In(3, U" mpi ") && Plain_Comparative_Base(3)) Prefix_T(U"more ");
}

}  // namespace quorva
