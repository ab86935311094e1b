// An English -ly adverb from a Finnish -sti adverb, right after a verb, goes
// into the verb's slot: after the auxiliary that opens a verb phrase, or in
// front of a one-word verb. The merged verb slot becomes the last filled
// slot; the adverb's own slot and separator lie beyond it.
#include "fien/stage10/stage10_blocks.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// Auxiliaries after which the adverb stands inside the phrase.
constexpr RuleList kAdverbAuxiliaries = U" is are am are was were has be been should ";

}  // namespace

void Place_Ly_Adverb(long& handled) {
    if (!(CodesEnd(U"03") && WordClass == 5 && Ends_With(S(0), U"sti"sv) && Ends_With(T(0), U"ly"sv))) return;
    const long p = First_Blank(T(-2));
    if (p > 0) {
        // The first word with its blank must be a listed auxiliary; a slot
        // opening with a blank reads as two blanks and is never one.
        if (!Contains(kAdverbAuxiliaries, U" " + Left(T(-2), p))) return;
        Merge_Back(2, Left(T(-2), p) + T(0) + U" " + Right(T(-2), Len(T(-2)) - p));
        handled = 1;
        return;
    }
    // A verb written in its dictionary form keeps the adverb after it.
    if (S(-2) == PrevHeadword) return;
    Merge_Back(2, T(0) + U" " + T(-2));
    handled = 1;
}

}  // namespace quorva
