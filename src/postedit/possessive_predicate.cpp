// A genitive pronoun as the predicate ("Kirja on minun") stands without a
// noun: English says the independent possessive, "The book is mine", not
// "is my". Only where the clause ends after it.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"

namespace quorva {

using namespace std::string_view_literals;

void Independent_Possessive_Predicate(Text& s) {
    static constexpr TextView kVerbs[] = {U" is ", U" are ", U" was ", U" were ", U"Is ", U"Was "};
    static constexpr TextView kForms[][2] = {
        {U"my", U"mine"}, {U"your", U"yours"}, {U"our", U"ours"}, {U"their", U"theirs"}};
    // Every form ends in "y" or "r" and stands before a mark that ends the
    // clause: a sentence with no such letter before such a mark holds none,
    // and is read once instead of once for every verb.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"my", U"your", U"our", U"their"})) return;
    bool candidate = false;
    for (size_t i = 1; i < s.size() && !candidate; ++i)
        candidate = (s[i] == U'.' || s[i] == U'?' || s[i] == U'!' || s[i] == U',') &&
                    (s[i - 1] == U'y' || s[i - 1] == U'r');
    if (!candidate) return;
    for (TextView verb : kVerbs) {
        for (size_t at = Find_Text(s, verb); at != Text::npos; at = Find_Text(s, verb, at + 1)) {
            // "Is this your?": the subject between the verb and the pronoun,
            // which ends the question.
            size_t word = at + verb.size();
            if (verb[0] != U' ') {
                if (at != 0 || !Ends_With(s, U"?")) continue;
                const size_t blank = s.rfind(U' ');
                if (blank == Text::npos || blank < word) continue;
                word = blank + 1;
            }
            for (const auto& form : kForms) {
                const size_t end = word + form[0].size();
                if (s.compare(word, form[0].size(), form[0]) != 0 || end >= s.size()) continue;
                if (s[end] != U'.' && s[end] != U'?' && s[end] != U'!' && s[end] != U',') continue;
                s.replace(word, form[0].size(), form[1]);
                break;
            }
        }
    }
}

}  // namespace quorva
