// "Autoja oli paljon", a partitive plural with "olla" and a word of amount,
// says how many there were: "There were many cars", "There are few people",
// not "The cars was much".
#include "postedit/post_editing.h"
#include "runtime/fast_find.h"
#include "sentence/sentence_state.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The endings of a Finnish partitive plural (autoja, ihmisiä, poliiseja,
// maita).
bool Partitive_Plural(const Text& word) {
    const Text w = LCase(word);
    if (w.size() < 5) return false;
    for (TextView ending : {U"ja"sv, U"jä"sv, U"ia"sv, U"iä"sv, U"ita"sv, U"itä"sv})
        if (Ends_With(w, ending)) return true;
    return false;
}

}  // namespace

void Many_Of_A_Partitive_Plural(Text& s) {
    // The source: the noun, "oli" or "on", the word of amount, the mark.
    if (SourceCount != 6 || !Partitive_Plural(SourceWords[1])) return;
    const Text verb = LCase(SourceWords[3]);
    const Text amount = LCase(SourceWords[5]);
    if ((verb != U"oli"sv && verb != U"on"sv) || (amount != U"paljon"sv && amount != U"vähän"sv)) return;
    const Text mark = SourceWords[6];
    if (mark != U"."sv && mark != U"!"sv) return;
    // The English: the noun, one form of "be" and "much" or "little".
    const TextView end = amount == U"paljon"sv ? U" much"sv : U" little"sv;
    if (!Ends_With(s, Text(end) + mark)) return;
    Text noun = s.substr(0, s.size() - end.size() - mark.size());
    bool found = false;
    for (TextView be : {U" was"sv, U" were"sv, U" is"sv, U" are"sv})
        if (Ends_With(noun, be)) {
            noun.resize(noun.size() - be.size());
            found = true;
            break;
        }
    if (!found || noun.empty()) return;
    if (Starts_With(noun, U"The ")) noun = noun.substr(4);
    else noun[0] = LCase_Char(noun[0]);
    if (Holds_Char(noun, U' ')) return;
    s = Text(verb == U"oli"sv ? U"There were " : U"There are ") +
        (amount == U"paljon"sv ? U"many " : U"few ") + noun + mark;
}

}  // namespace quorva
