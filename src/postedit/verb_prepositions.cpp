// The English preposition a verb takes where the Finnish verb governs a case:
// the case's preposition ("kertoi lehdistölle": told to the press, "pitää
// kirjasta": like from the book) is the English verb's own ("told the
// press", "like the book", "participated in", "ended in"). Where the Finnish
// verb places a thing on a surface ("asetti kirjan pöydälle"), the allative
// after the object is "on" ("put the book on the table").
#include <algorithm>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Government_Row {
    RuleList forms;  // the verb's forms, framed by blanks
    TextView wrong;  // the case's preposition
    TextView right;  // the verb's own, or empty for a direct object
};

// clang-format off
constexpr Government_Row kGovernment[] = {
    {U" tell tells told telling ", U"to", U""},
    {U" answer answers answered answering ", U"to", U""},
    {U" influence influences influenced influencing affect affects affected affecting ", U"to", U""},
    {U" reach reaches reached reaching ", U"to", U""},
    {U" trust trusts trusted trusting ", U"to", U""},
    {U" enter enters entered entering join joins joined joining ", U"to", U""},
    {U" visit visits visited visiting phone phones phoned phoning ", U"to", U""},
    {U" participate participates participated participating ", U"to", U"in"},
    {U" invest invests invested investing ", U"to", U"in"},
    {U" believe believes believed believing ", U"to", U"in"},
    {U" end ends ended ending ", U"to", U"in"},
    {U" associate associates associated associating ", U"to", U"with"},
    {U" focus focuses focused focusing concentrate concentrates concentrated concentrating ", U"to", U"on"},
    {U" rely relies relied relying depend depends depended depending ", U"to", U"on"},
    {U" like likes liked liking enjoy enjoys enjoyed enjoying ", U"from", U""},
    {U" like likes liked liking enjoy enjoys enjoyed enjoying ", U"about", U""},
    {U" refuse refuses refused refusing ", U"from", U""},
    {U" thank thanks thanked thanking pay pays paid paying ", U"from", U"for"},
    {U" accuse accuses accused accusing convict convicts convicted convicting ", U"from", U"of"},
    {U" worry worries worried worrying talk talks talked talking ", U"from", U"about"},
    {U" proud ", U"from", U"of"},
};
// clang-format on

// Verbs of placing: the allative after their object is the surface. Forms
// that are nouns as often ("place", "lay") are left out.
constexpr RuleList kPlacingVerbs = U" put puts putting placed placing laid laying ";

// Words that open the noun phrase after the preposition: the verb's object
// follows, not an infinitive ("told to leave") nor an adverb.
constexpr RuleList kPhraseOpeners =
    U" the a an his her their its our my your this that these those him them us me it every all some "
    U"each both many ";

struct Word {
    size_t at;
    size_t size;
};

// The words of `s`: runs of letters and apostrophes; every other mark ends a
// word, and a comma or a full stop ends the phrase (kept as a word of its
// own so that no rule reaches over it).
// The list is kept from sentence to sentence, so a sentence makes nothing on
// the heap.
const std::vector<Word>& Words_Of(const Text& s) {
    static thread_local std::vector<Word> words;
    words.clear();
    for (size_t i = 0; i < s.size();) {
        if (Is_Letter(s[i]) || s[i] == U'\'') {
            size_t end = i;
            while (end < s.size() && (Is_Letter(s[end]) || s[end] == U'\''))
                ++end;
            words.push_back({i, end - i});
            i = end;
        } else {
            if (s[i] != U' ') words.push_back({i, 1});
            ++i;
        }
    }
    return words;
}

}  // namespace

void Verb_Prepositions(Text& s) {
    // Every edit is made on "to", "from" or "about" after a verb of a row
    // or a verb of placing: a sentence that holds no such preposition or no
    // such verb is left without reading its words.
    static const Word_Set verbs = [] {
        std::vector<TextView> lists{kPlacingVerbs.view};
        for (const Government_Row& row : kGovernment)
            lists.push_back(row.forms.view);
        return Word_Set(lists);
    }();
    const Word_Filter& held = Words_Of_Sentence(s);
    if (!held.May_Hold_Any({U"to", U"from", U"about"}) || !held.May_Hold_Any_Of(verbs)) return;
    const std::vector<Word>& words = Words_Of(s);
    auto word_at = [&](size_t k) { return TextView(s).substr(words[k].at, words[k].size); };
    // The edits, from the right at the end: the preposition at `at` (of
    // `size` letters and the blank after it) becomes `with`.
    struct Edit {
        size_t at;
        size_t size;
        TextView with;
    };
    static thread_local std::vector<Edit> edits;
    edits.clear();
    // Every edit below is made on a "to", "from" or "about": a sentence
    // without one of these words is left at once, and only the words before
    // one are read as the verb of a row.
    auto is_preposition = [](TextView w) { return w == U"to"sv || w == U"from"sv || w == U"about"sv; };
    bool any_to = false;
    bool any_preposition = false;
    for (size_t k = 0; k < words.size(); ++k) {
        const TextView word = word_at(k);
        any_to |= word == U"to"sv;
        any_preposition |= is_preposition(word);
    }
    if (!any_preposition) return;
    for (size_t k = 0; k + 2 < words.size(); ++k) {
        const TextView verb = word_at(k);
        const TextView preposition = word_at(k + 1);
        const TextView next = word_at(k + 2);
        // "put the book to the table": the object in up to four words, then
        // "to" and a noun phrase.
        if (any_to && InList(verb, kPlacingVerbs)) {
            for (size_t j = k + 2; j < words.size() && j <= k + 5; ++j) {
                const TextView word = word_at(j);
                if (words[j].size == 1 && !Is_Letter(word[0])) break;
                if (word != U"to"sv) continue;
                if (j + 1 < words.size() &&
                    InList(word_at(j + 1), U" the a an his her their its our my your this that "))
                    edits.push_back({words[j].at, words[j].size, U"on"});
                break;
            }
        }
        if (!is_preposition(preposition)) continue;
        const bool opener = InList(next, kPhraseOpeners) ||
                            (!next.empty() && UCase_Char(next[0]) == next[0] && Is_Letter(next[0]));
        // The preposition and the phrase after it first: they rule out
        // nearly every word before the verb lists are read.
        if (!opener) continue;
        for (const Government_Row& row : kGovernment) {
            if (preposition != row.wrong || !InList(verb, row.forms)) continue;
            edits.push_back({words[k + 1].at, words[k + 1].size, row.right});
            break;
        }
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    for (auto edit = edits.begin(); edit != edits.end(); ++edit) {
        if (edit->with.empty())
            s.erase(edit->at,
                    edit->size + (edit->at + edit->size < s.size() && s[edit->at + edit->size] == U' '));
        else
            s.replace(edit->at, edit->size, edit->with);
    }
}

}  // namespace quorva
