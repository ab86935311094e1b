// The necessive with a participle in "-va"/"-vä" ("on tehtävä", must do):
// the auxiliary "is" or "are" before it becomes "must" in the verb's slot, a
// "must" already written takes the verb, and at the end of the sentence the
// word is looked up whole.
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/special_words/special_words.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A hit that is not a verb is taken back.
bool Verb_Hit() {
    if (LookupFound > 0 && WordClass != 3) {
        LookupFound = 0;
        TargetIndex -= 1;
    }
    return LookupFound > 0;
}

}  // namespace

void Translate_Must(long& fired) {
    const Text& W = LookupWord;
    const long p = First_Code_Pos(U"95");
    long c = p > 0 && InList(TargetWords[p], U" is are ") ? p : 0;
    // After a genitive the participle is not a necessive ("the work to be done").
    if (TargetIndex > 1 && GenitiveFlags[TargetIndex - 1] > 0) c = 0;

    if (Len(W) > 8 && c > 0) {
        Probes({{2, U"a"}, {7, U"taa"}});
        if (Verb_Hit()) {
            TargetWords[c] = U"";
            T(0) = U"must " + T(0);
            WordClass = 8;
            Set_Code_At(c, U"88");
            fired = 1;
            return;
        }
    }
    // The "must" stands at the end of its slot ("we must") or alone in it,
    // where a genitive subject took its own slot ("meidän" "must").
    if (TargetIndex > 1 && (Right(T(-1), 5) == U" must"sv || T(-1) == U"must"sv)) {
        Probe(2, U"a");
        if (Verb_Hit()) {
            fired = 1;
            return;
        }
    }
    if (InList(Right(W, 2), U" va vä ") && SourceIndex + 2 >= SourceCount && Probe(0)) fired = 1;
}

}  // namespace quorva
