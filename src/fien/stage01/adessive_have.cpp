// Adessive possession: the owner in "-lla"/"-llä" and the Finnish verb after
// it ("on", "ei ole", ...) become the English owner with "has", "does not
// have", "did not have" or "do not have".
#include "fien/stage01/phrase_rules.h"
#include "fien/stage01/stage1_text_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct Have_Verb {
    TextView finnish;
    TextView english;
};

// Tried in this order, each on the token after the one the previous step
// may have taken.
constexpr Have_Verb kHaveVerbs[] = {
    {U"on", U" has"},
    {U"ei ole", U" does not have"},
    {U"ei oli", U" did not have"},
    {U"eivät ole", U" do not have"},
};

}  // namespace

void Translate_Adessive_Have(long& handled) {
    handled = 0;
    // The owner as the verb steps write it: without the leading preposition
    // when that preposition is part of the slot, the whole slot otherwise.
    const long blank = First_Blank(T(0));
    const Text owner = PendingWord.empty() ? Right(T(0), Len(T(0)) - blank) : T(0);

    if (WordClass == 9) {
        if (PendingWord.empty() && blank > 0) PendingWord = Left(T(0), blank - 1);
        T(0) = Replace(T(0), U" a ", U" ");
        T(0) = Replace(T(0), U" an ", U" ");
        T(0) = Replace(T(0), U" the ", U" ");
        // The preposition goes as a word: "on common ground" must not lose
        // the "on " inside "common".
        if (!PendingWord.empty()) T(0) = Replace_Word(T(0), PendingWord + U" ", U"");
    }

    for (const auto& verb : kHaveVerbs) {
        if (S(2) != verb.finnish) continue;
        T(0) = owner + Text(verb.english);
        Consume(2);
        PendingWord.clear();
    }

    if (PendingWord.empty()) {
        Append_Code(U"88");
        handled = 1;
    }
}

}  // namespace quorva
