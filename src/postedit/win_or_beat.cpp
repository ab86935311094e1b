// "voittaa" is "beat" with a rival as its object ("Suomi voitti Ruotsin":
// Finland beat Sweden) and "win" otherwise: alone ("Hän voitti": he won),
// or with what is won ("voitti pelin", "voitti kultaa": won the game, won
// gold). The dictionary gives one of the two for every use; here "beat"
// becomes "win" unless a name, a person pronoun or a rival follows, and "win"
// becomes "beat" where one does.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "runtime/rule_list.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Source_Has_Voittaa() {
    for (long k = 1; k <= SourceCount; ++k) {
        const LowerCaseWord lower(SourceWords[k]);
        const TextView word = lower;
        // The verb's forms, not the noun "voitto" (victory) nor the forms of
        // "voida" (voitte: you can, voitaisiin: could be).
        if (Starts_With(word, U"voit") && word.size() > 5 && !Starts_With(word, U"voito") &&
            !Starts_With(word, U"voitto") && !Starts_With(word, U"voitte") &&
            !Starts_With(word, U"voitais") && !Starts_With(word, U"voitane") &&
            !Starts_With(word, U"voitiin"))
            return true;
    }
    return false;
}

constexpr RuleList kRivals =
    U" him her them us me you rival rivals opponent opponents team teams champion champions side ";

bool In_Articles(const Text& word) {
    return word == U"the"sv || word == U"a"sv || word == U"an"sv || word == U"his"sv || word == U"her"sv ||
           word == U"their"sv || word == U"its"sv || word == U"world"sv || word == U"reigning"sv;
}

// A name or a rival among the next three words after `end`.
bool Rival_Follows(const Text& s, size_t end) {
    size_t next = end;
    for (int n = 0; n < 3 && next < s.size() && s[next] == U' '; ++n) {
        ++next;
        size_t next_end = next;
        while (next_end < s.size() && Is_Letter(s[next_end]))
            ++next_end;
        const Text word = s.substr(next, next_end - next);
        if ((!word.empty() && UCase_Char(word[0]) == word[0]) ||
            Find_Framed(kRivals, LowerCaseWord(word), U' '))
            return true;
        // Past the phrase's first noun the clause goes on.
        if (!word.empty() && n > 0 && !In_Articles(word)) break;
        next = next_end;
    }
    return false;
}

// Each whole-word `from` form for which a rival follows (or does not, as
// `with_rival` says) becomes its `to` form.
void Replace_Forms(Text& s, const TextView (&forms)[4][2], bool with_rival) {
    for (const auto& form : forms) {
        for (size_t at = Find_Text(s, form[0]); at != Text::npos; at = Find_Text(s, form[0], at + 1)) {
            const size_t end = at + form[0].size();
            if ((at > 0 && Is_Letter(s[at - 1])) || (end < s.size() && Is_Letter(s[end]))) continue;
            if (Rival_Follows(s, end) != with_rival) continue;
            // "has won" with a rival is "has beaten".
            const bool perfect =
                at >= 4 && (s.compare(at - 4, 4, U"has ") == 0 || s.compare(at - 4, 4, U"had ") == 0 ||
                            (at >= 5 && s.compare(at - 5, 5, U"have ") == 0));
            s.replace(at, form[0].size(), perfect && form[0] == U"won"sv ? U"beaten"sv : form[1]);
        }
    }
}

}  // namespace

void Win_Or_Beat(Text& s) {
    // Every form below is changed only as a word of its own.
    if (!Words_Of_Sentence(s).May_Hold_Any(
            {U"beaten", U"beating", U"beats", U"beat", U"winning", U"wins", U"won", U"win"}) ||
        !Source_Has_Voittaa())
        return;
    // "beat" of "voitti" is the past; "beats" the present.
    static constexpr TextView kToWin[4][2] = {
        {U"beaten", U"won"}, {U"beating", U"winning"}, {U"beats", U"wins"}, {U"beat", U"won"}};
    static constexpr TextView kToBeat[4][2] = {
        {U"winning", U"beating"}, {U"wins", U"beats"}, {U"won", U"beat"}, {U"win", U"beat"}};
    Replace_Forms(s, kToWin, false);
    Replace_Forms(s, kToBeat, true);
    // "won an and": the object the verb waited for never came.
    Replace_In_Place(s, U" won an and ", U" won and ");
    Replace_In_Place(s, U" won a and ", U" won and ");
}

}  // namespace quorva
