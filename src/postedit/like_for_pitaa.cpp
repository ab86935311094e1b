// "pitää" with an elative is "like" ("Pidän elokuvasta": I like the film); the
// dictionary's "hold" and the elative's "from" or "about" read "hold from
// the film". Other uses of "pitää" ("piti puheen": gave a speech, "pitää
// huolta": take care) keep their words.
#include "postedit/post_editing.h"
#include "postedit/sentence_words.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kPitaaForms =
    U" pidän pidät pitää pidämme pidätte pitävät pidin pidit piti pidimme piditte pitivät pitänyt pitäneet "
    U"pidä pidätkö pitääkö pidinkö piditkö pitikö ";

// Degree words between the verb and its elative ("pidän todella siitä").
constexpr RuleList kDegreeWords = U" todella kovasti paljon eniten enemmän aina myös ";

// The source holds a form of "pitää" whose next word, past degree words, is
// an elative.
bool Source_Has_Pitaa_With_Elative() {
    for (long k = 1; k <= SourceCount; ++k) {
        if (!In_List_Lower(SourceWords[k], kPitaaForms)) continue;
        for (long j = k + 1; j <= SourceCount; ++j) {
            const LowerCaseWord lower(SourceWords[j]);
            const TextView word = lower;
            if (word.find_first_not_of(U' ') == Text::npos) continue;
            if (InList(word, kDegreeWords)) continue;
            if (word == U"siitä"sv ||
                (word.size() > 3 && (Ends_With(word, U"sta") || Ends_With(word, U"stä"))))
                return true;
            break;
        }
    }
    return false;
}

}  // namespace

void Like_For_Pitaa(Text& s) {
    // Only a form below that stands as a word of its own changes, and a
    // change makes no other form.
    if (!Words_Of_Sentence(s).May_Hold_Any({U"holding", U"holds", U"hold", U"held"})) return;
    if (!Source_Has_Pitaa_With_Elative()) return;
    static constexpr TextView kForms[][2] = {
        {U"holding", U"liking"}, {U"holds", U"likes"}, {U"hold", U"like"}, {U"held", U"liked"}};
    for (const auto& form : kForms) {
        const size_t at = Find_Text(s, form[0]);
        if (at == Text::npos) continue;
        const size_t end = at + form[0].size();
        if ((at > 0 && Is_Letter(s[at - 1])) || (end < s.size() && Is_Letter(s[end]))) continue;
        s.replace(at, form[0].size(), form[1]);
        // The elative's preposition right after the verb, or after a degree
        // word ("I like really about it"), goes.
        size_t next = at + form[1].size();
        // The degree word goes before the verb: "I really like it".
        for (TextView degree : {U" really"sv, U" also"sv, U" always"sv}) {
            if (s.compare(next, degree.size(), degree) != 0) continue;
            s.erase(next, degree.size());
            s.insert(at, Text(degree.substr(1)) + U" ");
            next += degree.size();
            break;
        }
        for (TextView preposition : {U" from "sv, U" about "sv, U" of "sv}) {
            if (s.compare(next, preposition.size(), preposition) == 0) {
                s.erase(next, preposition.size() - 1);
                break;
            }
        }
        return;
    }
}

}  // namespace quorva
