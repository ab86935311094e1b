// A demonstrative in the genitive before a genitive noun ("tämän talon
// katto") belongs to that noun; the genitive chain turns the noun round
// ("the roof of house") and leaves the demonstrative in front: "This the
// roof of house" is "The roof of this house". Also "näiden", "tuon" and
// "noiden" (these, that, those).
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

bool Source_Holds(TextView word) {
    for (long k = 1; k <= SourceCount; ++k)
        if (Lower_Is(SourceWords[k], word)) return true;
    return false;
}

size_t Word_End(const Text& s, size_t at) {
    while (at < s.size() && Is_Letter(s[at]))
        ++at;
    return at;
}

}  // namespace

void Demonstrative_Of_A_Genitive(Text& s) {
    static constexpr TextView kDemonstratives[][2] = {
        {U"this", U"tämän"}, {U"these", U"näiden"}, {U"that", U"tuon"}, {U"those", U"noiden"}};
    // The demonstrative and "the" stand as words of their own where anything
    // changes: the source is read only for a sentence that may hold them.
    // The words are read before any row changes the sentence: a row moves
    // the demonstrative and makes none.
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold(U"the")) return;
    for (const auto& row : kDemonstratives) {
        const TextView english = row[0];
        if (!held.May_Hold(english) || !Source_Holds(row[1])) continue;
        for (bool capital : {false, true}) {
            Text find = Text(english) + U" the ";
            if (capital) find[0] = UCase_Char(find[0]);
            for (size_t at = Find_Text(s, find); at != Text::npos; at = Find_Text(s, find, at + 1)) {
                if (at > 0 && s[at - 1] != U' ') continue;
                // "the X of Y": the head noun, "of" and the owner noun.
                const size_t head = at + find.size();
                const size_t head_end = Word_End(s, head);
                if (head_end == head || s.compare(head_end, 4, U" of ") != 0) continue;
                const size_t owner = head_end + 4;
                if (Word_End(s, owner) == owner || s.compare(owner, 4, U"the ") == 0) continue;
                // "This the roof of house" becomes "The roof of this house".
                s.insert(owner, Text(english) + U" ");
                s.erase(at, english.size() + 1);
                if (capital) s[at] = UCase_Char(s[at]);
            }
        }
    }
}

}  // namespace quorva
