// Approximate tens: "parikymmentä" (some twenty), "kolmisenkymmentä" (about
// thirty). The approximating stem of the unit (pari, kolmisen, nelisen ...)
// stands for the unit itself; the tens are read as the dictionary reads
// "kolmekymmentä", with "about" before them.
#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct Approximation {
    TextView stem;  // the approximating stem before -kymmentä
    TextView unit;  // the unit as "kolmekymmentä" writes it
};

constexpr Approximation kApproximations[] = {
    {U"pari", U"kaksi"},
    {U"kolmisen", U"kolme"},
    {U"nelisen", U"neljä"},
    {U"viitisen", U"viisi"},
    {U"kuutisen", U"kuusi"},
    {U"seitsemisen", U"seitsemän"},
    {U"kahdeksisen", U"kahdeksan"},
    {U"yhdeksisen", U"yhdeksän"},
};

}  // namespace

bool Approximate_Tens() {
    static constexpr TextView kTens = U"kymmentä";
    // Most words do not end so: the word is lowered only when its last
    // letters read "kymmentä" in any case.
    const TextView word = LookupWord;
    if (word.size() <= kTens.size() || !Lower_Is(word.substr(word.size() - kTens.size()), kTens))
        return false;
    const Text w = LCase(word);
    const TextView stem = TextView(w).substr(0, w.size() - kTens.size());
    for (const Approximation& a : kApproximations) {
        if (stem != a.stem) continue;
        if (Probe(Len(w), Text(a.unit) + Text(kTens)) && Accept_Class(5)) {
            PendingWord = U"about";
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace quorva
