/*
 * Collects untranslated words in order of arrival, each one once, and drops those shorter than two
 * characters.
 */
#include "sentence/untranslated_words.h"

#include <algorithm>

namespace quorva {

std::vector<Text> UntranslatedWords;

void Note_Untranslated_Word(TextView word) {
    if (word.size() < 2) return;
    if (std::find(UntranslatedWords.begin(), UntranslatedWords.end(), word) == UntranslatedWords.end())
        UntranslatedWords.emplace_back(word);
}

}  // namespace quorva
