// The English preposition of a Finnish adessive word. Unlike the rule lists
// around it, this choice stops where a neighbour it needs does not exist,
// keeping PendingWord as it stands at that point.
#include "fianalyser/case_rules/adessive_preposition.h"

#include "fianalyser/entry/analyser_toolkit.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

void Choose_Adessive_Preposition(long cut, TextView ending) {
    const Text kept = LookupWord;

    // The word after the adessive must exist for the "olevan" test.
    if (SourceIndex + 2 > SourceWords.UBound()) return;
    if (S(2) == U"olevan"sv) return;

    const Text& source = S(0);
    if (TargetIndex > 1 && !source.empty() && Is_Capitalised(source)) {
        PendingWord = U"in";
        return;
    }

    if (cut > 0) LookupWord = Left(LookupWord, Len(LookupWord) - cut);
    LookupWord.append(ending);

    if (PendingWord != U"on"sv) return;

    if (TargetIndex > 2 && Starts_With(T(-2), U"by ")) {
        PendingWord = U"by";
        return;
    }
    if (PrevPendingWord == U"by"sv) {
        PendingWord = U"by";
        return;
    }
    // After a "with" phrase the word takes "with" unless a later test fires.
    if (PrevPendingWord == U"with"sv) PendingWord = U"with";
    if (PrevPendingWord == U"on"sv) {
        PendingWord = U"on";
        return;
    }
    if (PrevPendingWord == U"in"sv) {
        // The word two slots before must exist for this test.
        if (SourceIndex < 2) {
            PendingWord = U"on";
            return;
        }
        const Text& before = S(-2);
        TextView tail = before;
        if (tail.size() > 3) tail = tail.substr(tail.size() - 3);
        if (tail == U"lla"sv || tail == U"llä"sv) {
            PendingWord = U"in";
            return;
        }
    }
    // Lakes.
    if (InStr(WordEntry, U"järvi{") > 0) PendingWord = U"in";

    struct EndingChoice {
        long n;
        TextView list;
        TextView preposition;
    };
    static constexpr EndingChoice kChoices[] = {
        {8, U" järvellä kaudella käydellä ", U"in"},
        {6, U" teillä ", U"on"},
        {7, U" vesillä ", U"in"},
        {6, U" noilla ueilla opalla öpällä neillä neilla reilla reillä stöllä stolla köillä koilla ", U"in"},
        {5, U" dellä della mällä malla lällä lalla eella eellä ", U"in"},
        {5, U" vällä valla ", U"by"},
    };
    for (const EndingChoice& choice : kChoices) {
        if (Word_Tail_In(SourceWords[SourceIndex], choice.n, choice.list)) {
            PendingWord = choice.preposition;
            return;
        }
    }
    // Seas.
    if (Ends_With(Headword, U"meri")) {
        PendingWord = U"in";
        return;
    }
    static constexpr EndingChoice kLastChoices[] = {
        {5, U" oilla öillä rellä rella lillä lilla millä milla eilla eillä eillä ", U"with"},
        {7, U" uudella yydellä ", U"with"},
        {5, U" köllä kolla ", U"by"},
    };
    for (const EndingChoice& choice : kLastChoices) {
        if (Word_Tail_In(SourceWords[SourceIndex], choice.n, choice.list)) {
            PendingWord = choice.preposition;
            return;
        }
    }
    LookupWord = kept;
}

}  // namespace quorva
