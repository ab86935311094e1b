// "voittaa" is "beat" with a rival as its object ("Suomi voitti Ruotsin":
// Finland beat Sweden) and "win" otherwise: alone ("Hän voitti": he won),
// or with what is won ("voitti pelin", "voitti kultaa": won the game, won
// gold). The dictionary's "beat" stands for every use; here it becomes
// "win" unless a name, a person pronoun or a rival follows.
#include "postedit/post_editing.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Source_Has_Voittaa() {
    for (long k = 1; k <= SourceCount; ++k) {
        const Text word = LCase(SourceWords[k]);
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

constexpr TextView kRivals =
    U" him her them us me you rival rivals opponent opponents team teams champion champions side ";

bool In_Articles(const Text& word) {
    return word == U"the"sv || word == U"a"sv || word == U"an"sv || word == U"his"sv || word == U"her"sv ||
           word == U"their"sv || word == U"its"sv || word == U"world"sv || word == U"reigning"sv;
}

}  // namespace

void Win_Or_Beat(Text& s) {
    if (s.find(U"beat"sv) == Text::npos || !Source_Has_Voittaa()) return;
    static constexpr TextView kForms[][2] = {
        {U"beaten", U"won"}, {U"beating", U"winning"}, {U"beats", U"wins"}, {U"beat", U"won"}};
    for (const auto& form : kForms) {
        for (size_t at = s.find(form[0]); at != Text::npos; at = s.find(form[0], at + 1)) {
            const size_t end = at + form[0].size();
            if ((at > 0 && Is_Letter(s[at - 1])) || (end < s.size() && Is_Letter(s[end]))) continue;
            // A name or a rival among the next three words.
            bool rival = false;
            size_t next = end;
            for (int n = 0; n < 3 && !rival && next < s.size() && s[next] == U' '; ++n) {
                ++next;
                size_t next_end = next;
                while (next_end < s.size() && Is_Letter(s[next_end]))
                    ++next_end;
                const Text word = s.substr(next, next_end - next);
                rival = (!word.empty() && UCase_Char(word[0]) == word[0]) ||
                        kRivals.find(U" " + LCase(word) + U" ") != TextView::npos;
                // Past the phrase's first noun the clause goes on.
                if (!word.empty() && n > 0 && !In_Articles(word)) break;
                next = next_end;
            }
            if (rival) continue;
            // "beat" of "voitti" is the past; "beats" the present.
            s.replace(at, form[0].size(), form[1]);
        }
    }
    // "won an and": the object the verb waited for never came.
    Replace_In_Place(s, U" won an and ", U" won and ");
    Replace_In_Place(s, U" won a and ", U" won and ");
}

}  // namespace quorva
