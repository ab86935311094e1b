// Verb-group list: the guards for progressive forms, perfects with "been" and
// pasts with "was" or "were" before the current noun, and "is" made plural
// for a plural noun.
#include "fien/verb_group/verb_group_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"

namespace quorva::verb_group {

// Words are compared with literals of known length ("..."sv), so a test does
// not count the literal's characters first.
using namespace std::string_view_literals;

Exit Progressive_And_Past_Guards() {
    if (CodesEnd(U"0103")) {
        const Text& verb = T(-2);
        if (Starts_With(verb, U"is ") && Ends_With(verb, U"ing")) return Stop;
        if (Starts_With(verb, U"is ") && !Contains(verb, U" being ") && Contains(verb, U"ing ")) return Stop;
        if (Starts_With(verb, U"are ") && Ends_With(verb, U"ing")) return Stop;
        if (Starts_With(verb, U"are ") && Contains(verb, U"ing ")) return Stop;
        if (Contains(verb, U" been ")) return Stop;
        if (Starts_With(verb, U"was ") || Starts_With(verb, U"were ")) return Stop;
        if (Blank(-4) && Tagged(-2, U"pt")) return Stop;
        if (Tagged(-4, U"pr") && Blank(-2)) return Stop;
        if (WordClass < 3 && Plural > 0 && Starts_With(T(-2), U"is ")) Replace_All(T(-2), U"is ", U"are ");
    }
    if (CodesEnd(U"010301")) {
        if (Holds(T(-4), U" been ")) return Stop;
        if (Blank(-6) && Tagged(-4, U"pt")) return Stop;
    }
    if (CodesEnd(U"019503") && Blank(-6) && Blank(-4) && Tagged(-2, U"pp") && WordClass < 3) return Stop;
    return Go_On;
}

}  // namespace quorva::verb_group
