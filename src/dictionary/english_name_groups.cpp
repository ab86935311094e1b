// English to Finnish: the proper-name groups of an index line by how the
// word is written. A word in lower case is no name where its line reads
// otherwise too (may: voida, brown: ruskea, charity: hyväntekeväisyys,
// urban: urbaani, not May, Brown, Charity, Urban). A word written with a
// capital after the head of the sentence is the name before its other
// nouns (Turkey: Turkki, China: Kiina, He lives in Split), unless the line
// reads as an adjective: a capitalised adjective stays one (the English
// team: englantilainen). At the head of the sentence the line stays as it
// is.
#include <algorithm>
#include <vector>

#include "dictionary/entry_file.h"
#include "lexicon/direction.h"
#include "sentence/sentence_state.h"

namespace quorva {

bool Order_English_Name_Groups(Text& list) {
    if (Direction.empty() || Direction.back() != U'S') return false;
    // A group is a name group by the "2" after its ":": a list without ":2"
    // has none, and is not split into its groups (most lines).
    if (!Contains(list, U":2")) return false;
    const size_t semicolon = list.rfind(U';');
    const size_t start = semicolon == Text::npos ? 0 : semicolon + 1;
    // Only the word of the current token is judged by the token's letters.
    const Text& token = SourceToken;
    if (token.size() < 2 || LookupWord.size() < 2 ||
        LCase(Left(token, 3)) != Left(LookupWord, Len(Left(token, 3))))
        return false;
    std::vector<Text> groups;
    size_t at = start;
    for (;;) {
        const size_t colon = list.find(U':', at);
        if (colon == Text::npos || colon + 1 >= list.size()) break;
        groups.push_back(list.substr(at, colon + 2 - at));
        at = colon + 2;
    }
    if (groups.size() < 2) return false;
    auto is_name = [](const Text& g) { return g.back() == U'2'; };
    if (std::none_of(groups.begin(), groups.end(), is_name)) return false;
    const Char first = token[0], second = token[1];
    const bool lower = Is_Letter(first) && first == LCase_Char(first);
    const bool capitalised = first != LCase_Char(first) && second == LCase_Char(second);
    if (lower) {
        if (std::all_of(groups.begin(), groups.end(), is_name)) return false;
        std::erase_if(groups, is_name);
    } else if (capitalised && SourceIndex > 1 &&
               std::none_of(groups.begin(), groups.end(), [](const Text& g) { return g.back() == U'5'; })) {
        std::stable_partition(groups.begin(), groups.end(), is_name);
    } else {
        return false;
    }
    Text ordered = list.substr(0, start);
    for (const Text& g : groups)
        ordered += g;
    ordered += list.substr(at);
    if (ordered == list) return false;
    list = std::move(ordered);
    return true;
}

}  // namespace quorva
