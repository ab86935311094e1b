// The active past participle read as an adjective after a negative verb is
// the negated past of its verb ("ei syntynyt": not born, "He was not born").
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

// The participle ("syntynyt": born, "väsyneet": tired) follows the negative
// verb with nothing but adverbs of the clause between ("ei vielä syntynyt",
// "ei koskaan väsynyt"): English says the negated past with "be", "was not
// born", "was not yet born", for the negation alone ("He not born") has no
// verb. The person is the negative verb's; a negation joined with its
// adverb ("not yet") keeps the adverb after "not".
bool Negated_Participle_Adjective() {
    static constexpr Short_List kNegativeVerbs(U" ei en et emme ette eivät ");
    static constexpr Short_List kPluralNegatives(U" et emme ette eivät ");
    if (TargetIndex <= 2 || WordClass != 5 || Tense != 0 || !PendingWord.empty()) return false;
    const LowerCaseWord participle(SourceToken);
    if (!Ending_In(participle, 3, U" nut nyt lut lyt rut ryt sut syt ") &&
        !Ending_In(participle, 4, U" neet leet reet seet "))
        return false;
    // At most two adverbs between, with no mark of a clause's end.
    for (long k = -2; k >= -6 && TargetIndex + k >= 1; k -= 2) {
        if (!Trimmed(S(k + 1)).empty()) return false;
        const Text negative = LCase(S(k));
        if (In_Short_List(negative, kNegativeVerbs)) {
            const Text& said = T(k);
            if (said != U"no"sv && said != U"not"sv && !Starts_With(said, U"not ")) return false;
            T(k) = Text(In_Short_List(negative, kPluralNegatives) ? U"were not" : U"was not") +
                   (said == U"no"sv ? Text() : Mid(said, 4));
            Set_Code(k, U"95");
            return Complete(U"05");
        }
        // An adverb stands in a slot of no class of its own (yet, ever).
        if (Code(k) != U"88"sv || T(k).empty()) return false;
    }
    return false;
}

}  // namespace quorva
