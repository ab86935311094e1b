// The active past participle read as an adjective after a negative verb is
// the negated past of its verb ("ei syntynyt": not born, "He was not born").
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

long Negative_Verb_Before_Participle() {
    static constexpr Short_List kNegativeVerbs(U" ei en et emme ette eivät ");
    if (TargetIndex <= 2) return 0;
    const LowerCaseWord participle(SourceToken);
    if (!Ending_In(participle, 3, U" nut nyt lut lyt rut ryt sut syt ") &&
        !Ending_In(participle, 4, U" neet leet reet seet "))
        return 0;
    // At most two adverbs between, with no mark of a clause's end.
    for (long k = -2; k >= -6 && TargetIndex + k >= 1; k -= 2) {
        if (!Trimmed(S(k + 1)).empty()) return 0;
        if (In_Short_List(LCase(S(k)), kNegativeVerbs)) {
            const Text& said = T(k);
            return said == U"no"sv || said == U"not"sv || Starts_With(said, U"not ") ? k : 0;
        }
        // An adverb stands in a slot of no class of its own (yet, ever).
        if (Code(k) != U"88"sv || T(k).empty()) return 0;
    }
    return 0;
}

// The participle ("syntynyt": born, "väsyneet": tired) follows the negative
// verb with nothing but adverbs of the clause between ("ei vielä syntynyt",
// "ei koskaan väsynyt"): English says the negated past with "be", "was not
// born", "was not yet born", for the negation alone ("He not born") has no
// verb. The person is the negative verb's; a negation joined with its
// adverb ("not yet") keeps the adverb after "not".
bool Negated_Participle_Adjective() {
    static constexpr Short_List kPluralNegatives(U" et emme ette eivät ");
    if (WordClass != 5 || Tense != 0 || !PendingWord.empty()) return false;
    const long k = Negative_Verb_Before_Participle();
    if (k == 0) return false;
    const Text said = T(k);
    T(k) = Text(In_Short_List(LCase(S(k)), kPluralNegatives) ? U"were not" : U"was not") +
           (said == U"no"sv ? Text() : Mid(said, 4));
    Set_Code(k, U"95");
    return Complete(U"05");
}

}  // namespace quorva
