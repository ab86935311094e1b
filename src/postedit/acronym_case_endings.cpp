// An acronym of the English sentence that keeps its capitals in the Finnish
// one takes its case ending after a colon, in the form that the Finnish name
// of its last letter gives ("BBCin": BBC:n, "UKissa": UK:ssa, "EU:een":
// EU:hun, "BBC:ssa": BBC:ssä). Most rules decline the word as a word of
// letters; this mends the forms of those that put the ending on as it
// stands, whatever rule wrote them.
#include <vector>

#include "enfi/declension/acronym_endings.h"
#include "postedit/post_editing.h"
#include "sentence/sentence_state.h"

namespace quorva {

namespace {

bool Word_Char(Char c) {
    return Is_Letter(c) || c == U':';
}

// The longest of the sentence's acronyms `acronyms` (in the order of the
// sentence) that `word` begins with and that a small letter or a colon
// follows; empty when none.
TextView Source_Acronym_Heading(TextView word, const std::vector<const Text*>& acronyms) {
    TextView best;
    for (const Text* acronym : acronyms) {
        const Text& token = *acronym;
        if (token.size() <= best.size() || token.size() >= word.size()) continue;
        if (word.substr(0, token.size()) != TextView(token)) continue;
        const Char next = word[token.size()];
        if (next == U':' || (Is_Letter(next) && UCase_Char(next) != next)) best = token;
    }
    return best;
}

// An acronym has two to eleven characters and opens with two capitals (a
// dot joins only groups of two or more): a token that does not (a blank, a
// word in small letters, a name: nearly every one) is not read further.
bool Is_Capital_Letter(Char c) {
    return Is_Letter(c) && LCase_Char(c) != c;
}
bool May_Be_Acronym(TextView token) {
    return token.size() >= 2 && token.size() <= 11 && Is_Capital_Letter(token[0]) &&
           Is_Capital_Letter(token[1]);
}

}  // namespace

void Acronym_Case_Endings(Text& s) {
    // The acronyms of the source sentence, found once for all its words:
    // most sentences hold none, and then no word is looked at.
    thread_local std::vector<const Text*> acronyms;
    acronyms.clear();
    for (long i = 1; i <= SourceCount; ++i)
        if (May_Be_Acronym(SourceWords[i]) && Is_Acronym_Word(SourceWords[i]))
            acronyms.push_back(&SourceWords[i]);
    if (acronyms.empty()) return;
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
        const TextView acronym = Source_Acronym_Heading(word, acronyms);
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
