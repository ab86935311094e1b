// The last affix rules: the word-form probes (plural, past, comparison,
// -ing), the negating prefixes un-, mis-, dis-, im-, in-, ir-, the spellings
// -sation and -zation, -ful, the repeating prefix re-, and street names.
#include "dictionary/lookup.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_form_probes.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// dishonest, inactive: "epä" before the translation of the rest.
bool Negating_Prefix(long length, TextView prefixes) {
    Text& word = LookupWord;
    if (!InList(Left(word, length), prefixes)) return false;
    word = Mid(word, length + 1);
    if (!Word_Probe(0)) return false;
    T(0) = U"epä" + T(0);
    return true;
}

}  // namespace

bool Affix_Word_Forms_And_Derivations(const Text& saved) {
    Text& word = LookupWord;

    Plural = 1;
    Try_English_Plural();
    if (Probe_Hit()) return true;
    Plural = 0;

    Try_English_Past_Form();
    if (Probe_Hit()) return true;
    // An English comparative or superlative is the Finnish comparative or
    // superlative of the adjective found for it (bigger: isompi, biggest: isoin).
    const bool comparative = Ends_With(word, U"er");
    const bool superlative = Ends_With(word, U"est");
    Try_English_Adjective_Base();
    if (Probe_Hit()) {
        if (comparative && WordClass == 5) T(0) = Finnish_Comparative(T(0));
        if (superlative && WordClass == 5) T(0) = Finnish_Superlative(T(0));
        return true;
    }
    Try_English_Ing_Form();
    if (Probe_Hit()) {
        IngForm = 1;
        return true;
    }

    // unhappy, unopened: "ei-" before the translation of the rest; a past
    // form found this way is a passive participle.
    if (Starts_With(word, U"un")) {
        word = Mid(word, 3);
        if (!Word_Probe(0) && Ends_With(word, U"ed") && Word_Probe(1)) Tense = 3;
        if (Probe_Hit()) {
            T(0) = U"ei-" + T(0);
            return true;
        }
        word = saved;
    }

    // British and American spellings of the same noun.
    if (Ends_With(word, U"sation") && Word_Probe(6, U"zation")) return true;
    if (Ends_With(word, U"zation") && Word_Probe(6, U"sation")) return true;

    // hopeful: a noun followed by "täynnä" (full of), an adjective.
    if (Ends_With(word, U"ful") && Word_Probe(3)) {
        if (WordClass < 3) {
            T(0) += U" täynnä";
            WordClass = 5;
            return true;
        }
        Withdraw_Probe_Hit();
    }

    if (Ends_With(word, U"sations") && Word_Probe(7, U"zation")) {
        Plural = 1;
        return true;
    }
    if (Ends_With(word, U"zations") && Word_Probe(7, U"sation")) {
        Plural = 1;
        return true;
    }

    if (Negating_Prefix(3, U" mis dis ")) return true;
    word = saved;
    if (Negating_Prefix(2, U" im in un ir ")) return true;

    // rebuild, rewrote: the translation followed by "uudestaan" (again).
    word = saved;
    if (Left(word, 2) == U"re") {
        word = Mid(word, 3);
        if (!Word_Probe(0) && Ends_With(word, U"d")) {
            if (!Word_Probe(1)) Word_Probe(2);
        }
        if (Probe_Hit()) {
            T(0) += U" uudestaan";
            return true;
        }
    }
    return false;
}

bool Affix_Street_Name() {
    // Abbey road: a capitalised token (or one that begins with a digit or a
    // sign) before "road" or "street" written in lower case. The street word
    // is consumed and the name is followed by "tie".
    if (!Capital_Proof(S(0)) || !InList(S(2), U" road street ")) return false;
    LookupWord = LCase(S(0));
    const Text name = S(0);
    SourceIndex += 2;
    Add_Target_Slot(name + U" tie");
    WordClass = 2;
    LookupFound = 1;
    return true;
}

}  // namespace quorva
