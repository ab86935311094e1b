// A name written with a capital inside it (McCourt, DeLuca, iPhone, eBay)
// keeps the source's letters: the analysis looks names up in lower case and
// gives the lower-case word back, and only the first letter was raised again
// ("Mccourt", "iphone").
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

bool Is_Lower_Letter(Char c) {
    return Is_Letter(c) && LCase_Char(c) == c && UCase_Char(c) != c;
}

bool Is_Upper_Letter(Char c) {
    return Is_Letter(c) && UCase_Char(c) == c && LCase_Char(c) != c;
}

// A lower-case letter followed by a capital.
bool Has_Inner_Capital(TextView word) {
    for (size_t i = 1; i < word.size(); ++i)
        if (Is_Lower_Letter(word[i - 1]) && Is_Upper_Letter(word[i])) return true;
    return false;
}

}  // namespace

void Keep_Source_Spelling_Of_Name() {
    const Text& source = S(0);
    Text& target = T(0);
    if (target.size() < 2 || target.size() > source.size() || !Has_Inner_Capital(source)) return;
    // The target is the source word or its stem without the case ending.
    for (size_t i = 0; i < target.size(); ++i)
        if (LCase_Char(target[i]) != LCase_Char(source[i])) return;
    target = source.substr(0, target.size());
}

}  // namespace quorva
