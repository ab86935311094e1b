// The English affix analysis: an English word that the dictionary does not
// hold whole is looked up again as an inflected or derived form of a word it
// does hold. The rules run in a fixed order and the first one that finds a
// base ends the analysis, leaving its result where a plain dictionary hit
// leaves it. A word that no rule recognises is given back as it was, with
// LookupFound 0.
#include "enfi/shared/strip_english_affixes.h"

#include "dictionary/lookup.h"
#include "enfi/shared/english_affix_blocks.h"
#include "enfi/shared/english_form_probes.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// Prepositions and the inflections that are tried on the word as the caller
// gave it: -ing, a verb in -s after "tämä", -ves and -ed.
bool Affix_Preposition_And_Inflections() {
    Text& word = LookupWord;

    // A preposition goes through as it is; the English-to-Finnish rules turn
    // it into a case ending of the phrase after it.
    if (InList(word, CasePrepositions)) {
        Add_Target_Slot(word);
        WordClass = 90;
        LookupFound = 1;
        return true;
    }

    // walking, making: only a verb reading is taken.
    if (Ends_With(word, U"ing")) {
        PreferNoun = 0;
        if (Verb_Probe(3) || Verb_Probe(3, U"e")) {
            IngForm = 1;
            return true;
        }
    }

    // "tämä" and an adjective and a noun before a word in -s: the word is a
    // verb of the third person ("this big dog barks").
    if (CodesEnd(U"0501") && Ends_With(word, U"s") && Lower_Is(T(-3), U"tämä") && Verb_Probe(1)) {
        Plural = 1;
        return true;
    }

    // knives, leaves: the noun in -f.
    if (Ends_With(word, U"ves")) {
        PreferNoun = 1;
        if (Word_Probe(3, U"f")) {
            Plural = 1;
            return true;
        }
        PreferNoun = 0;
    }

    // walked, stopped: first the lookup of English verb forms, then the word
    // less "d" as a verb, then less "ed" in any class, of which only a verb
    // is kept.
    if (Ends_With(word, U"ed")) {
        PreferNoun = 0;
        Tense = 1;
        Look_Up_English_Word();
        if (Probe_Hit()) return true;

        word = Left(word, Len(word) - 1);
        Verb_Probe(0);
        PreferNoun = 0;
        Tense = 1;
        if (!Probe_Hit()) {
            word = Left(word, Len(word) - 1);
            Word_Probe(0);
        }
        if (Probe_Hit() && WordClass != 3) {
            Withdraw_Probe_Hit();
            Tense = 0;
            word = LCase(S(0));
        }
        if (Probe_Hit()) {
            Tense = 1;
            return true;
        }
        word = LCase(S(0));
    }
    return false;
}

}  // namespace

void Strip_English_Affixes() {
    if (LookupWord.empty()) return;
    if (Affix_Digit_Ordinals_And_Decades()) return;
    if (Affix_Preposition_And_Inflections()) return;

    Yield_To_Window();
    const Text saved = LookupWord;
    if (Affix_Suffixes_And_Possessives()) return;
    if (Affix_Numbers_And_First_Prefixes(saved)) return;
    if (Affix_Word_Forms_And_Derivations(saved)) return;
    if (Affix_Street_Name()) return;
    LookupWord = saved;
}

}  // namespace quorva
