// "vuonna 1990", the essive of "vuosi" with a year's number, is English "in
// 1990": the rules give it as "during the year 1990" (or "during a Year"
// where the number stood before a comma or a name). A year without a
// number ("vuonna, jolloin ...": in the year when) keeps its words.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The source holds "vuonna" with a number after it.
bool Source_Has_Year_Essive() {
    for (long k = 1; k + 2 <= SourceCount; ++k) {
        if (!Lower_Is(SourceWords[k], U"vuonna")) continue;
        const Text& next = SourceWords[k + 2];
        if (!next.empty() && next[0] >= U'0' && next[0] <= U'9') return true;
    }
    return false;
}

bool Is_Digit_At(const Text& s, size_t at) {
    return at < s.size() && s[at] >= U'0' && s[at] <= U'9';
}

}  // namespace

void In_A_Numbered_Year(Text& s) {
    // Every phrase below holds "year" or "Year" between blanks, a run of
    // letters of its own, and opens with "during" or "During": the source
    // is read only for a sentence that may hold the one and holds the other.
    if (!Words_Of_Sentence(s).May_Hold(U"year") || Find_Text(s, U"uring "sv) == Text::npos ||
        !Source_Has_Year_Essive())
        return;
    static constexpr TextView kPhrases[] = {U"during the year ", U"during the Year ", U"during a year ",
                                            U"during a Year ",   U"during year ",     U"during Year "};
    for (TextView phrase : kPhrases) {
        for (size_t at = Find_Text(s, phrase); at != Text::npos; at = Find_Text(s, phrase, at + 1)) {
            size_t number = at + phrase.size();
            // "during the year in 2016": the "in" stays once.
            if (s.compare(number, 3, U"in ") == 0) number += 3;
            if (!Is_Digit_At(s, number)) continue;
            const bool capital = s[at] == U'D';
            s.replace(at, number - at, capital ? U"In " : U"in ");
        }
    }
    // At the start of the sentence the phrase has its capital.
    for (TextView phrase : {U"During the year "sv, U"During a year "sv, U"During year "sv, U"During Year "sv})
        if (Starts_With(s, phrase) && Is_Digit_At(s, phrase.size())) s.replace(0, phrase.size(), U"In ");
}

}  // namespace quorva
