// A Finnish postposition: a known postposition or a full English preposition
// is marked with the class 81 at once; otherwise the ordered rows rewrite the
// dictionary's bare phrase into the full preposition. Stage 3 then moves the
// preposition in front of the genitive word before it.
#include <algorithm>
#include <unordered_map>

#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/postposition_rows.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// A test that a row does not set holds for every text.
bool Unset(TextView test) {
    return test.data() == nullptr;
}

bool Mark_Holds(Mark mark) {
    switch (mark) {
        case Mark::Any:
            return true;
        case Mark::G1_Tag:
            return Tag_Is(TargetIndex - 2, U"g1");
        case Mark::Genitive:
            return Gen(-2) > 0;
        case Mark::Nu_Tag:
            return Tag_Is(TargetIndex - 2, U"Nu");
    }
    return false;
}

// The tests have no side effects, so they run with the most selective first:
// most rows name the English they rewrite, and a length differs at once. A
// slot is read only for a test that the row sets (most rows set two or
// three), as reading one checks its bounds.
bool Row_Holds(const Postposition_Rule& row) {
    return (Unset(row.is) || T(0) == row.is) && (Unset(row.slot) || S(0) == row.slot) &&
           (Unset(row.token) || SourceToken == row.token) && (Unset(row.word) || SourceWord == row.word) &&
           (Unset(row.code) || CodesEnd(row.code)) && (Unset(row.pending) || PendingWord == row.pending) &&
           (Unset(row.prev_pending) || PrevPendingWord == row.prev_pending) &&
           (row.word_class == 0 || WordClass == row.word_class) && (!row.prev_noun || PrevWordClass < 3) &&
           (!row.punctuation_after || !Is_Word(S(1), U" "sv)) && TargetIndex > row.beyond &&
           (Unset(row.begins) || Starts_With(T(0), row.begins)) &&
           (Unset(row.ends) || Ends_With(T(0), row.ends)) &&
           (Unset(row.word_ends) || Ends_With(SourceWord, row.word_ends)) &&
           (Unset(row.token_ends) || Ends_With(SourceToken, row.token_ends)) &&
           (Unset(row.slot_ends) || Ends_With(S(0), row.slot_ends)) &&
           (Unset(row.one_of) || InList(T(0), row.one_of)) &&
           (Unset(row.lower_is) || LCase(T(0)) == row.lower_is) && Mark_Holds(row.mark);
}

// Runs one row; true when the routine is to return. `touched` is set when
// the row may have rewritten T[i]: a routine of its own, or a row that fired
// (the tests of a row that does not fire change nothing).
bool Run_Row(const Postposition_Rule& row, bool& touched) {
    if (row.own != nullptr) {
        touched = true;
        return row.own() == Exit::Stop;
    }
    if (!Row_Holds(row)) return false;
    touched = true;
    if (!Unset(row.becomes)) T(0) = row.becomes;
    if (!Unset(row.prefix)) T(0) = Text(row.prefix) + T(0);
    if (row.clear_pending) PendingWord.clear();
    WordClass = 81;
    return row.exit == Exit::Stop;
}

// The row texts are short phrases: their length and three of their letters
// tell them apart well enough, for a fraction of what hashing every byte
// costs (the index is asked once for every postposition).
struct Row_Text_Hash {
    size_t operator()(TextView text) const noexcept {
        if (text.empty()) return 0;
        const uint64_t mixed = (uint64_t{text[0]} << 42) ^ (uint64_t{text[text.size() / 2]} << 21) ^
                               uint64_t { text.back() } ^ text.size();
        return static_cast<size_t>(mixed * 0x9E3779B97F4A7C15ull >> 16);
    }
};

struct Row_Index {
    std::vector<const Postposition_Rule*> rows;
    std::vector<uint16_t> untested;
    // The row texts are literals of the row tables, so the keys stay valid.
    std::unordered_map<TextView, std::vector<uint16_t>, Row_Text_Hash> testing;
};

const Row_Index& Index() {
    static const Row_Index index = [] {
        Row_Index built;
        for (auto part : {Postposition_Rows_First(), Postposition_Rows_Second(), Postposition_Rows_Third(),
                          Postposition_Rows_Fourth()})
            for (const auto& row : part)
                built.rows.push_back(&row);
        for (size_t i = 0; i < built.rows.size(); ++i) {
            const auto& row = *built.rows[i];
            const auto position = static_cast<uint16_t>(i);
            if (!Unset(row.is))
                built.testing[row.is].push_back(position);
            else
                built.untested.push_back(position);
        }
        return built;
    }();
    return index;
}

// Runs the rows in their order, skipping those whose T[i] test cannot hold:
// after a row that rewrote T[i] (a routine, or a row that fired), the rows
// still to come are taken from the list of the new text. Only such a row is
// followed by a comparison of T[i] with the text the rows were taken for.
void Run_Rows() {
    const Row_Index& index = Index();
    constexpr size_t kNone = static_cast<size_t>(-1);
    Text english = T(0);
    std::span<const uint16_t> testing = Postposition_Rows_Testing(english);
    size_t next_testing = 0;
    size_t next_untested = 0;
    for (;;) {
        const size_t a = next_testing < testing.size() ? testing[next_testing] : kNone;
        const size_t b = next_untested < index.untested.size() ? index.untested[next_untested] : kNone;
        const size_t position = std::min(a, b);
        if (position == kNone) return;
        if (position == a)
            ++next_testing;
        else
            ++next_untested;
        bool touched = false;
        if (Run_Row(*index.rows[position], touched)) return;
        if (touched && T(0) != english) {
            english = T(0);
            testing = Postposition_Rows_Testing(english);
            next_testing = static_cast<size_t>(std::upper_bound(testing.begin(), testing.end(), position) -
                                               testing.begin());
        }
    }
}

}  // namespace

std::span<const Postposition_Rule* const> Postposition_Rows() {
    return Index().rows;
}

std::span<const uint16_t> Postposition_Rows_Testing(TextView english) {
    const auto& testing = Index().testing;
    const auto found = testing.find(english);
    if (found == testing.end()) return {};
    return found->second;
}

std::span<const uint16_t> Postposition_Rows_Untested() {
    return Index().untested;
}

void Translate_Postposition() {
    // A known Finnish postposition keeps the dictionary's English. An empty
    // word is never one, although the list holds double blanks.
    if (!SourceWord.empty() && In_List_Again(SourceWord, Postpositions)) {
        WordClass = 81;
        return;
    }
    // The dictionary already gave a full prepositional phrase.
    if (InList(T(0), PostpositionPhrases, U'*')) {
        WordClass = 81;
        return;
    }
    Run_Rows();
}

}  // namespace quorva
