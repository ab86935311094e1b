// A name written with a capital inside it (McCourt, DeLuca, iPhone, eBay)
// keeps the source's letters: the analysis looks names up in lower case and
// gives the lower-case word back, and only the first letter was raised again
// ("Mccourt", "iphone").
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Below 128 the lower-case letters are a-z and the capitals A-Z; the
// letters from 128 up are asked of the case tables.
bool Is_Lower_Letter(Char c) {
    if (c < 0x80) return c - U'a' < 26u;
    return Is_Wide_Letter(c) && LCase_Wide_Char(c) == c && UCase_Wide_Char(c) != c;
}

bool Is_Upper_Letter(Char c) {
    if (c < 0x80) return c - U'A' < 26u;
    return Is_Wide_Letter(c) && UCase_Wide_Char(c) == c && LCase_Wide_Char(c) != c;
}

// A lower-case letter followed by a capital. The capital is looked for
// first: most letters of a word are none.
bool Has_Inner_Capital(TextView word) {
    for (size_t i = 1; i < word.size(); ++i)
        if (Is_Upper_Letter(word[i]) && Is_Lower_Letter(word[i - 1])) return true;
    return false;
}

}  // namespace

void Keep_Source_Spelling_Past_First_Letter() {
    const Text& source = S(0);
    Text& target = T(0);
    if (target.size() < 2 || target.size() > source.size()) return;
    // The target is the source word or its stem without the case ending. A
    // translation mostly differs in its first letters, so this is asked
    // before the source's letters are read for a capital.
    for (size_t i = 1; i < target.size(); ++i)
        if (LCase_Char(target[i]) != LCase_Char(source[i])) return;
    if (!Has_Inner_Capital(source)) return;
    target = source.substr(0, target.size());
}

}  // namespace quorva
