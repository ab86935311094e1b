// Comparatives and superlatives of an adjective in any case (halvempia,
// kovemmassa, suurimpana, helpoimpien): the adjective is found from the
// stem before the degree's -mp-/-mm-, with its consonant gradation undone,
// and its translation takes "more" or "most" and the case's preposition.
#include <array>

#include "fianalyser/case_rules/comparison_and_passive.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

struct DegreeEnding {
    TextView consonants;  // "mp" (strong grade) or "mm" (weak grade), or the vowel of an own stem
    TextView ending;      // the case ending after them
    TextView pending;     // the English preposition of the case, or "'s" for the genitive
};

// The case endings of the degree stems, with back and front vowels. The
// nominative singular of the superlative (-in) is a headword or a rule of
// its own; the comparative adverb (-mmin) is read by Check_Comparison.
constexpr DegreeEnding kDegreeEndings[] = {
    {U"mp", U"i", U""},        {U"mp", U"aa", U""},       {U"mp", U"ää", U""},
    {U"mp", U"ia", U""},       {U"mp", U"iä", U""},       {U"mp", U"ana", U"as"},
    {U"mp", U"änä", U"as"},    {U"mp", U"ina", U"as"},    {U"mp", U"inä", U"as"},
    {U"mp", U"aan", U"to"},    {U"mp", U"ään", U"to"},    {U"mp", U"iin", U"to"},
    {U"mp", U"ien", U"'s"},    {U"mm", U"an", U"'s"},     {U"mm", U"än", U"'s"},
    {U"mm", U"at", U""},       {U"mm", U"ät", U""},       {U"mm", U"assa", U"in"},
    {U"mm", U"ässä", U"in"},   {U"mm", U"issa", U"in"},   {U"mm", U"issä", U"in"},
    {U"mm", U"asta", U"from"}, {U"mm", U"ästä", U"from"}, {U"mm", U"ista", U"from"},
    {U"mm", U"istä", U"from"}, {U"mm", U"alta", U"from"}, {U"mm", U"ältä", U"from"},
    {U"mm", U"ilta", U"from"}, {U"mm", U"iltä", U"from"}, {U"mm", U"alla", U"with"},
    {U"mm", U"ällä", U"with"}, {U"mm", U"illa", U"with"}, {U"mm", U"illä", U"with"},
    {U"mm", U"alle", U"to"},   {U"mm", U"älle", U"to"},   {U"mm", U"ille", U"to"},
};

// The strong grade of the consonants before a stem's last vowel, which the
// degree stem shows in the weak grade (halva-: halpa, helpo-: helppo): v to
// p, d to t, a single p, t or k doubled, and the assimilated pairs mm, nn,
// ll, rr and ng back to mp, nt, lt, rt and nk. Empty when the stem has no
// such grade.
Text Strong_Grade(const Text& stem) {
    const size_t n = stem.size();
    if (n < 3 || !Is_Vowel(stem[n - 1])) return {};
    const Char c = stem[n - 2];
    const Char before = stem[n - 3];
    const Text head = stem.substr(0, n - 2);
    const Text vowel(1, stem[n - 1]);
    if (c == U'v' && (Is_Vowel(before) || before == U'l' || before == U'r')) return head + U"p" + vowel;
    if (c == U'd' && (Is_Vowel(before) || before == U'h')) return head + U"t" + vowel;
    if ((c == U'p' || c == U't' || c == U'k') &&
        (Is_Vowel(before) || before == U'l' || before == U'r' || before == U'm' || before == U'n'))
        return head + Text(1, c) + Text(1, c) + vowel;
    static constexpr std::array<std::array<TextView, 2>, 5> kPairs{
        {{U"mm", U"mp"}, {U"nn", U"nt"}, {U"ll", U"lt"}, {U"rr", U"rt"}, {U"ng", U"nk"}}};
    if (n >= 4)
        for (const auto& pair : kPairs)
            if (TextView(stem).substr(n - 3, 2) == pair[0])
                return stem.substr(0, n - 3) + Text(pair[1]) + vowel;
    return {};
}

// Probes one base form and its strong grade; keeps only an adjective.
bool Adjective_Probe(const Text& base) {
    if (base.size() < 3) return false;
    const long whole = Len(LookupWord);
    if (Probe(whole, base) && Accept_Class(5)) return true;
    const Text strong = Strong_Grade(base);
    return !strong.empty() && Probe(whole, strong) && Accept_Class(5);
}

// The base in -s of a stem with a long vowel or -i (kaunii-: kaunis,
// rikkaa-, rikka-: rikas); the stem shows the strong grade of such a base,
// the base the weak one (rikka-: rikas, hitaa-: hidas).
bool S_Base_Probe(const Text& body) {
    const Text base = body + U"s";
    if (Adjective_Probe(base)) return true;
    const size_t n = base.size();
    if (n > 4 && base[n - 3] == base[n - 4] && !Is_Vowel(base[n - 3]))
        return Adjective_Probe(base.substr(0, n - 3) + base.substr(n - 2));
    if (n > 4 && base[n - 3] == U't' && Is_Vowel(base[n - 4]))
        return Adjective_Probe(base.substr(0, n - 3) + U"d" + base.substr(n - 2));
    return false;
}

// The genitive marks the slot as the nouns' genitives are marked; another
// case puts its preposition before the word.
void Case_Effect(const DegreeEnding& e) {
    if (e.pending == U"'s")
        Set_Genitive();
    else if (!e.pending.empty())
        PendingWord = Text(e.pending);
}

// The superlative of "hyvä" has a stem of its own, parhaa- and parhai-
// (parhaana: as the best, parhaita: best), on which no degree ending stands.
bool Best_In_A_Case() {
    static constexpr TextView kStem = U"parha";
    const Text& w = LookupWord;
    if (w.size() < kStem.size() + 2 || TextView(w).substr(0, kStem.size()) != kStem) return false;
    static constexpr DegreeEnding kEndings[] = {
        {U"a", U"n", U"'s"},     {U"a", U"na", U"as"},    {U"a", U"seen", U"to"},  {U"a", U"ssa", U"in"},
        {U"a", U"sta", U"from"}, {U"a", U"lla", U"with"}, {U"a", U"lle", U"to"},   {U"i", U"ta", U""},
        {U"i", U"den", U"'s"},   {U"i", U"tten", U"'s"},  {U"i", U"na", U"as"},    {U"i", U"siin", U"to"},
        {U"i", U"ssa", U"in"},   {U"i", U"sta", U"from"}, {U"i", U"lla", U"with"}, {U"i", U"lle", U"to"},
    };
    const TextView rest = TextView(w).substr(kStem.size());
    for (const DegreeEnding& e : kEndings) {
        if (rest.size() != e.consonants.size() + e.ending.size() || rest.substr(0, 1) != e.consonants ||
            rest.substr(1) != e.ending)
            continue;
        const Text saved = w;
        // The headword's first reading may be the noun (the best one).
        const bool hit = Probe(Len(w), U"paras") && Accept(WordClass == 1 || WordClass == 5);
        LookupWord = saved;
        if (!hit) return false;
        WordClass = 5;
        Case_Effect(e);
        return true;
    }
    return false;
}

}  // namespace

bool Degree_Case_Form() {
    if (Best_In_A_Case()) return true;
    const Text& w = LookupWord;
    // Every ending of the table follows "mp" or "mm", which then stand three
    // to six letters from the end: a word without them there is none of them.
    bool degree_consonants = false;
    for (size_t tail = 3; tail <= 6 && tail + 3 <= w.size(); ++tail) {
        const size_t at = w.size() - tail;
        degree_consonants |= w[at] == U'm' && (w[at + 1] == U'p' || w[at + 1] == U'm');
    }
    if (!degree_consonants) return false;
    const DegreeEnding* found = nullptr;
    for (const DegreeEnding& e : kDegreeEndings) {
        const size_t tail = e.consonants.size() + e.ending.size();
        if (w.size() < tail + 3) continue;
        const TextView end = TextView(w).substr(w.size() - tail);
        if (end.substr(0, 2) == e.consonants && end.substr(2) == e.ending) {
            found = &e;
            break;
        }
    }
    if (found == nullptr) return false;
    // The degree stem: the word before -mp-/-mm-, ending in a vowel.
    const Text stem = w.substr(0, w.size() - found->consonants.size() - found->ending.size());
    const Char last = stem.back();
    if (!Is_Vowel(last)) return false;
    const bool front =
        found->ending.find_first_of(U"äöy") != TextView::npos || stem.find_first_of(U"äöy") != Text::npos;
    const Text a = front ? U"ä" : U"a";
    const Text body = stem.substr(0, stem.size() - 1);
    // A stem in a single -i is the superlative's (suuri-mpia, isoi-mmassa,
    // korkei-mpien); -ii is a comparative's (kaunii-mpi: kaunis).
    const bool superlative = last == U'i' && body.back() != U'i';
    if (superlative && found->ending == U"i") return false;
    const Text saved = w;
    // The degree's own line, where the dictionary has one (suurempi: bigger,
    // suurin: biggest), says the comparison in one word.
    const Text own = superlative ? body + U"in" : stem + U"mpi";
    if (Probe(Len(w), own)) {
        // A function-word reading of a comparison (pienempi: less) is one too.
        if ((WordClass == 5 || WordClass == 9) && Holds_Comparison(T(0))) {
            LookupWord = saved;
            Case_Effect(*found);
            return true;
        }
        Withdraw();
    }
    bool hit = false;
    const bool s_stem = Len(body) > 3 && body.back() == U's';
    const Text s_less = s_stem ? body.substr(0, body.size() - 1) : Text();
    if (superlative) {
        // halv-: halva (halpa), kov-: kova, suur-: suuri, yleis-: yleinen,
        // iso-: iso, helpo-: helppo, korke-: korkea, kaune-: kaunis, rikka-: rikas.
        hit = Adjective_Probe(body + a) || Adjective_Probe(body + U"i") || Adjective_Probe(body) ||
              (s_stem && Adjective_Probe(s_less + U"nen")) ||
              ((Ends_With(body, U"ttom") || Ends_With(body, U"ttöm")) &&
               Adjective_Probe(body.substr(0, body.size() - 4) + (front ? U"tön" : U"ton"))) ||
              (body.back() == U'e' && Adjective_Probe(body.substr(0, body.size() - 1) + U"is")) ||
              (Is_Vowel(body.back()) && S_Base_Probe(body));
    } else if (last == U'e') {
        // kove-: kova, halve-: halva (halpa), suure-: suuri, yleise-: yleinen,
        // uude-: uusi.
        hit = Adjective_Probe(body + a) || Adjective_Probe(body + U"i") ||
              (s_stem && Adjective_Probe(s_less + U"nen")) ||
              (Ends_With(body, U"d") && Adjective_Probe(body.substr(0, body.size() - 1) + U"si"));
    } else if (last == U'i' || body.back() == last) {
        // kaunii-: kaunis, rikkaa-: rikas, hitaa-: hidas.
        hit = S_Base_Probe(body);
    } else if (Ends_With(stem, U"ttoma") || Ends_With(stem, U"ttömä")) {
        // vaatimattoma-: vaatimaton.
        hit = Adjective_Probe(stem.substr(0, stem.size() - 5) + (front ? U"tön" : U"ton"));
    } else {
        // helpo-: helppo, korkea-: korkea, iso-: iso.
        hit = Adjective_Probe(stem);
    }
    LookupWord = saved;
    if (!hit) return false;
    Prefix_T(superlative ? U"most " : U"more ");
    Case_Effect(*found);
    return true;
}

}  // namespace quorva
