// The base form of a word part in a genitive or compound-joining form:
// "-sen" and "-ksen" of -nen and -s words, "-jen" plurals, "-s" joints, and
// "-in" after a shortened double consonant ("katin" is "katti").
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "sentence/sentence_state.h"

namespace quorva {

void Look_Up_Genitive_Stem() {
    auto ends = [](TextView ending) { return Ends_With(LookupWord, ending); };
    if (ends(U"sen")) Probe_Part(3, U"nen");
    if (!Found() && ends(U"jen") && !Probe_Part(4, U"a")) Probe_Part(3);
    if (!Found() && ends(U"ksen")) Probe_Part(4, U"s");
    if (!Found() && ends(U"s")) Probe_Part(1, U"nen");
    if (!Found() && ends(U"in")) {
        const Text part = LookupWord;
        LookupWord = Left(part, Len(part) - 2);
        LookupWord += Right(LookupWord, 1) + U"i";
        Probe_Part(0);
        LookupWord = part;
    }
}

}  // namespace quorva
