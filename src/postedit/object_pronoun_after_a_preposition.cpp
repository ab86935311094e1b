// A pronoun after a preposition is in the object form: a Finnish elative,
// ablative or adessive of a personal pronoun ("heistä", "häneltä") comes as
// "of them", "from him". The agreement rows of the table read such an object
// pronoun before a verb as the subject ("them was": they were) and so wrote
// "Of they do not know": before the table the pronoun is tied to its
// preposition, and after it a subject pronoun that a preposition governs
// takes the object form. "to" is left out: its pronoun before a passive is
// the English subject ("Heille kerrottiin": they were told).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Prepositions that are never conjunctions: "after they left", "for they
// knew" and "as they said" keep their subject.
constexpr TextView kPrepositions[] = {
    U"of",     U"from",    U"about",   U"with",   U"at",      U"in",      U"on",      U"by",
    U"into",   U"onto",    U"without", U"among",  U"amongst", U"between", U"against", U"around",
    U"behind", U"near",    U"over",    U"under",  U"through", U"towards", U"toward",  U"across",
    U"beside", U"besides", U"upon",    U"within", U"via",     U"despite",
};

struct Pronoun_Forms {
    TextView subject;
    TextView object;
};

constexpr Pronoun_Forms kPronouns[] = {
    {U"they", U"them"}, {U"he", U"him"}, {U"she", U"her"}, {U"we", U"us"}, {U"I", U"me"},
};

// Put for the second letter of a pronoun tied to its preposition, so that
// no row finds the pronoun; no text holds it.
constexpr Char kTie = U'\uE000';

// The prepositions by their length (two to seven letters) and first letter
// (a to z): bit p of an entry stands for kPrepositions[p]. Most words have
// no preposition of their length and first letter, and are answered by one
// look at the index.
constexpr size_t kLongestPreposition = 7;
static_assert(std::size(kPrepositions) <= 32, "a preposition is one bit of an index entry");
using Preposition_Index = std::array<std::array<std::uint32_t, 26>, kLongestPreposition + 1>;

constexpr Preposition_Index Index_Prepositions() {
    Preposition_Index index{};
    for (size_t p = 0; p < std::size(kPrepositions); ++p)
        index[kPrepositions[p].size()][kPrepositions[p][0] - U'a'] |= std::uint32_t{1} << p;
    return index;
}
constexpr Preposition_Index kPrepositionIndex = Index_Prepositions();

bool Is_Preposition(TextView word) {
    if (word.size() < 2 || word.size() > kLongestPreposition) return false;
    const Char first = LCase_Char(word[0]);
    if (first < U'a' || first > U'z') return false;
    for (std::uint32_t rows = kPrepositionIndex[word.size()][first - U'a']; rows != 0; rows &= rows - 1) {
        const TextView preposition = kPrepositions[std::countr_zero(rows)];
        bool same = true;
        for (size_t i = 1; i < word.size() && same; ++i)
            same = LCase_Char(word[i]) == preposition[i];
        if (same) return true;
    }
    return false;
}

// Calls `on_pair(start, length)` for every word that directly follows a
// preposition, with the word's start and length.
template <typename OnPair>
void For_Each_Governed_Word(const Text& s, OnPair on_pair) {
    size_t start = 0;
    while (start < s.size()) {
        const size_t end = std::min(Find_Char(s, U' ', start), s.size());
        if (end >= s.size()) return;
        const size_t next = end + 1;
        // The end of the next word is looked for only after a preposition.
        if (Is_Preposition(TextView(s).substr(start, end - start))) {
            const size_t next_end = std::min(s.find_first_of(U" ,.;:!?", next), s.size());
            if (next_end > next) on_pair(next, next_end - next);
        }
        start = next;
    }
}

}  // namespace

void Tie_Object_Pronouns(Text& s) {
    // Only an object pronoun standing as a word of its own is tied.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"them", U"him", U"us", U"me"})) return;
    std::vector<size_t> ties;
    For_Each_Governed_Word(s, [&s, &ties](size_t at, size_t length) {
        const TextView word = TextView(s).substr(at, length);
        // "her" is also the owner before a noun ("of her peers"), whose rows
        // must still read it.
        for (const auto& pronoun : kPronouns)
            if (word == pronoun.object && word != U"her"sv) ties.push_back(at + 1);
    });
    for (auto at = ties.rbegin(); at != ties.rend(); ++at)
        s.insert(*at, 1, kTie);
}

void Object_Pronoun_After_A_Preposition(Text& s) {
    // Most sentences were given no tie: four characters at a time tell so.
    if (Holds_Char(s, kTie)) std::erase(s, kTie);
    // Only a subject pronoun standing as a word of its own changes.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"they", U"he", U"she", U"we", U"i"})) return;
    Text out;
    size_t copied = 0;
    For_Each_Governed_Word(s, [&](size_t at, size_t length) {
        const TextView word = TextView(s).substr(at, length);
        for (const auto& pronoun : kPronouns) {
            if (word != pronoun.subject) continue;
            out.append(s, copied, at - copied);
            out.append(pronoun.object);
            copied = at + length;
        }
    });
    if (copied == 0) return;
    out.append(s, copied, Text::npos);
    s = out;
}

}  // namespace quorva
