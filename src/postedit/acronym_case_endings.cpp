// An acronym of the English sentence that keeps its capitals in the Finnish
// one takes its case ending after a colon, in the form that the Finnish name
// of its last letter gives ("BBCin": BBC:n, "UKissa": UK:ssa, "EU:een":
// EU:hun, "BBC:ssa": BBC:ssä). Most rules decline the word as a word of
// letters; this mends the forms of those that put the ending on as it
// stands, whatever rule wrote them.
#include "enfi/declension/acronym_endings.h"
#include "postedit/post_editing.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

bool Word_Char(Char c) {
    return Is_Letter(c) || c == U':';
}

// The longest acronym of the source sentence that `word` begins with and
// that a small letter or a colon follows; empty when none.
Text Source_Acronym_Heading(TextView word) {
    Text best;
    for (long i = 1; i <= SourceCount; ++i) {
        const Text& token = SourceWords[i];
        if (token.size() <= best.size() || token.size() >= word.size() || !Is_Acronym_Word(token)) continue;
        if (word.substr(0, token.size()) != TextView(token)) continue;
        const Char next = word[token.size()];
        if (next == U':' || (Is_Letter(next) && UCase_Char(next) != next)) best = token;
    }
    return best;
}

}  // namespace

void Acronym_Case_Endings(Text& s) {
    size_t at = 0;
    while (at < s.size()) {
        if (!Word_Char(s[at]) || (at > 0 && (Word_Char(s[at - 1]) || s[at - 1] == U'-'))) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < s.size() && Word_Char(s[end]))
            ++end;
        const TextView word = TextView(s).substr(at, end - at);
        const Text acronym = Source_Acronym_Heading(word);
        if (!acronym.empty() && word.substr(acronym.size()) != U":" && (end == s.size() || s[end] != U'-')) {
            const TextView tail = word.substr(acronym.size());
            bool small = true;
            for (const Char c : tail.substr(tail.front() == U':' ? 1 : 0))
                small = small && Is_Letter(c) && UCase_Char(c) != c;
            const Text form = small ? Acronym_Case_Form(acronym, tail) : Text();
            if (!form.empty() && TextView(form) != word) {
                s.replace(at, end - at, form);
                end = at + form.size();
            }
        }
        at = end;
    }
}

}  // namespace quorva
