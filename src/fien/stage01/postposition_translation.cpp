// A Finnish postposition: a known postposition or a full English preposition
// is marked with the class 81 at once; otherwise the ordered rows rewrite the
// dictionary's bare phrase into the full preposition. Stage 3 then moves the
// preposition in front of the genitive word before it.
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/postposition_rows.h"
#include "lexicon/word_tables.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

bool Equals(const char32_t* expected, TextView actual) {
    return expected == nullptr || actual == expected;
}

bool Ends(const char32_t* ending, TextView text) {
    return ending == nullptr || Ends_With(text, ending);
}

bool Mark_Holds(Mark mark) {
    switch (mark) {
        case Mark::Any:
            return true;
        case Mark::G1_Tag:
            return TagAt(TargetIndex - 2) == U"g1";
        case Mark::Genitive:
            return Gen(-2) > 0;
        case Mark::Nu_Tag:
            return TagAt(TargetIndex - 2) == U"Nu";
    }
    return false;
}

bool Row_Holds(const Postposition_Rule& row) {
    return (row.code == nullptr || CodesEnd(row.code)) && Equals(row.is, T(0)) &&
           (row.lower_is == nullptr || LCase(T(0)) == row.lower_is) &&
           (row.begins == nullptr || Starts_With(T(0), row.begins)) && Ends(row.ends, T(0)) &&
           (row.one_of == nullptr || InList(T(0), row.one_of)) && Equals(row.word, SourceWord) &&
           Ends(row.word_ends, SourceWord) && Equals(row.token, SourceToken) &&
           Ends(row.token_ends, SourceToken) && Equals(row.slot, S(0)) && Ends(row.slot_ends, S(0)) &&
           Equals(row.pending, PendingWord) && Equals(row.prev_pending, PrevPendingWord) &&
           (row.word_class == 0 || WordClass == row.word_class) && (!row.prev_noun || PrevWordClass < 3) &&
           (!row.punctuation_after || S(1) != U" ") && TargetIndex > row.beyond && Mark_Holds(row.mark);
}

// Runs one row; true when the routine is to return.
bool Run_Row(const Postposition_Rule& row) {
    if (row.own != nullptr) return row.own() == Exit::Stop;
    if (!Row_Holds(row)) return false;
    if (row.becomes != nullptr) T(0) = row.becomes;
    if (row.prefix != nullptr) T(0) = Text(row.prefix) + T(0);
    if (row.clear_pending) PendingWord.clear();
    WordClass = 81;
    return row.exit == Exit::Stop;
}

}  // namespace

void Translate_Postposition() {
    // A known Finnish postposition keeps the dictionary's English. An empty
    // word is never one, although the list holds double blanks.
    if (!SourceWord.empty() && InList(SourceWord, Postpositions)) {
        WordClass = 81;
        return;
    }
    // The dictionary already gave a full prepositional phrase.
    if (InList(T(0), PostpositionPhrases, U'*')) {
        WordClass = 81;
        return;
    }
    for (auto rows : {Postposition_Rows_First(), Postposition_Rows_Second(), Postposition_Rows_Third(),
                      Postposition_Rows_Fourth()})
        for (const auto& row : rows)
            if (Run_Row(row)) return;
}

}  // namespace quorva
