// The verb behind a passive past participle (-tu, -ty, -ttu, -tty once the
// caller has cut a case or plural ending): its English past participle, and
// "on"/"oli" before it made a perfect ("has been", "had been").
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/case_rules/stem_probes.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The auxiliary d slots back becomes a perfect after "on" or "oli".
void Make_Perfect_At(long d) {
    struct Perfect {
        TextView source;
        TextView target;
        TextView perfect;
    };
    static constexpr Perfect kPerfects[] = {
        {U"on", U"is", U"has been"},
        {U"on", U"are", U"have been"},
        {U"oli", U"was", U"had been"},
        {U"oli", U"were", U"had been"},
    };
    for (const Perfect& row : kPerfects) {
        if (S(-d) == row.source && T(-d) == row.target) {
            T(-d) = row.perfect;
            WordClass = 9;
        }
    }
}

}  // namespace

void Try_Participle(long& cut, Text& ending) {
    const Text kept = LookupWord;
    if (cut > 0) LookupWord = Left(LookupWord, Len(LookupWord) - cut);
    LookupWord.append(ending);

    // The infinitive endings of the verb types on the participle's stem; a
    // hit of another class among the first three lets the probing go on.
    if (Probes({{2, U"da"}, {1, U"a"}, {2, U"na"}})) Accept_Class(3);
    if (!Hit()) Probes({{2, U"la"}, {2, U"a"}, {1, U"taa"}});
    if (!Hit()) {
        Try_Verb_Stem(6, 1, U"iin");
        if (!Hit()) Try_Verb_Stem(6, 1, U"tiin");
        // The past passive's "was"/"were" is no pre-word of a participle.
        if (Hit()) PendingWord.clear();
    }
    if (!Hit()) Probe(5, U"a");
    if (Hit()) Accept_Class(3);

    if (Hit() && TargetIndex > 2 && WordClass == 3 && Starts_With(T(-2), U"will be ")) {
        Tense = 3;
        return;
    }
    if (!Hit()) {
        LookupWord = kept;
        return;
    }
    if (!DeferredVerb.empty()) {
        Tense = 3;
        return;
    }
    if (TargetIndex > 2 && T(-2) == U"don't"sv && S(-2) == U"eivät"sv) T(-2) = U"are not";
    if (TargetIndex > 2 && T(-2) == U"would be"sv) {
        Tense = 3;
        return;
    }
    if (Last_Code() == U"01"sv && !PrevPendingWord.empty() && InList(PrevPendingWord, CasePrepositions)) {
        Tense = 3;
        Set_Tag_At(TargetIndex, U"33");
        return;
    }
    Tense = 2;
    if (TargetIndex > 2) {
        Tense = 3;
        if (GenitiveFlags[TargetIndex - 2] > 0) return;
    }
    Make_Past_Form();
    if (Ends_With(S(0), U"tut") || Ends_With(S(0), U"tyt")) Plural = 1;
    Tense = 3;
    WordClass = 5;
    if (PendingWord == U"was"sv || PendingWord == U"were"sv) PendingWord.clear();
    if (TargetIndex > 2) Make_Perfect_At(2);
    if (TargetIndex > 4) Make_Perfect_At(4);
    LookupWord = kept;
}

}  // namespace quorva
