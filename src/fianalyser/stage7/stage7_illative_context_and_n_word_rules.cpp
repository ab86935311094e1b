// Stage 7, fourteenth run of rules: from the whole word again, with no
// pending word left over: the agent participle -tama, whether an ending
// -hin, -een, -aan and the like may be read as an illative here (and the
// illative nouns that this admits), the clitics -pa and -kin, and a long
// rule for words in -n: the conditional -isin ("I would"), first-person
// forms ("I"), genitives with and without a stem change, proper names, and
// verbs in the first person singular ("i").
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr RuleList kIllativeEndings = U" hin hön een iin aan oon uun yyn ään öön ";

void Weigh_Illative_Context(Stage7Word& word) {
    if (TargetIndex > 1 && UnsetSlotFlags[TargetIndex - 1] > 0) word.IllativeContext = true;
    if (TargetIndex > 1 && Source_Ends(-2, 3, kIllativeEndings)) word.IllativeContext = true;
    if (SourceIndex + 2 >= SourceCount) word.IllativeContext = true;
    if (Tail_In(4, U" taan tään daan dään laan lään ")) word.IllativeContext = false;
}

// A hit of a noun or a name after the first words of a sentence, written
// with a capital, is one thing, not many.
void Singular_For_Capitalised_Name() {
    if (Upper_Start(S(0)) && SourceIndex > 2) Plural = 0;
}

// `illative_stems_missed`: the illative rule before has probed the noun
// stems of modes 8, 9 and 1 of the word as received and found nothing.
bool Word_In_N(Stage7Word& word, bool illative_stems_missed) {
    if (!(Tail_In(1, U" n ") && !Tail_In(4, U" taan tään "))) return false;
    // Whether the first probes below ran on the word as received and found
    // nothing (no hit taken back either): the second round after the reload
    // then asks the same of the same word (see there).
    bool first_probes_missed = LookupWord == AnalysedWord;
    if (W_Ends(U"isin") && !Hit() && Probe(4, U"a")) {
        first_probes_missed = false;
        Undo_Unless_Verb();
        if (Hit()) return Pending_Hit(U"I would " + word.CliticWord);
    }
    if (Tail_In(4, U" stan stän ") && !Hit() && Probe(1, U"a")) {
        first_probes_missed = false;
        Undo_Unless_Verb();
        if (Hit()) return Pending_Hit(U"I");
    }
    Probe_If_Missing(1);
    Probe_If_Missing(1, U"a");
    first_probes_missed = first_probes_missed && !Hit();
    if (Hit() && CompoundSplitting2 > 0 && WordClass == 3) Undo_Hit();
    // The noun stems that the illative rule probed miss again on the same
    // word while only misses came after them.
    if (!(illative_stems_missed && first_probes_missed)) Noun_Stem_If_Missing(1, 0);
    first_probes_missed = first_probes_missed && !Hit();
    Probe_If_Missing(2, U"i");
    // A genitive whose stem doubles a consonant: the letter before the last
    // two is written twice and the final letter dropped (tapin -> tappi).
    if (!Hit()) {
        if (Len(LookupWord) >= 3) word.CliticWord = Mid(LookupWord, Len(LookupWord) - 2, 2);
        Probe(2, word.CliticWord);
    }
    Probe_If_Missing(2, U"taa");
    if (Hit()) {
        if (WordClass == 3) return Pending_Hit(U"I");
        return Genitive_Hit();
    }
    first_probes_missed = first_probes_missed && LookupWord == AnalysedWord;
    if (!(illative_stems_missed && first_probes_missed)) {
        Noun_Stem_If_Missing(8, 0);
        Noun_Stem_If_Missing(9, 0);
    }
    first_probes_missed = first_probes_missed && !Hit() && LookupWord == AnalysedWord;
    if (Hit() && WordClass < 3) {
        Singular_For_Capitalised_Name();
        return true;
    }
    if (PendingWord == U"to"sv && Hit() && WordClass == 5) return true;
    if (Hit()) Undo_Hit();

    Reload_Word();
    // When the first round found nothing at all on this same word, the
    // probes of -a and of the noun stem after one letter, which it made
    // already, miss again: only misses came between them, and a miss leaves
    // the word, the slots and the class as it found them (the mark that it
    // keeps is kept again by the probes that still run after it).
    (void)(Probe_If_Missing(1) || (!first_probes_missed && Probe(1, U"a")) || Probe(2, U"koa") ||
           (!first_probes_missed && Noun_Stem_Probe(1, 0)) || Noun_Stem_Probe(2, 0));
    // The same holds for the noun stem after two letters below, once the
    // probes above all missed and the verb probes before it leave the word
    // as received.
    const bool second_probes_missed = !Hit();
    if (Hit() && WordClass == 9) Undo_Hit();
    Reload_Word();
    if (!Tail_In(2, U" an än ") && !Hit()) Verb_Stem_Probe(2, 2, U"ti");
    (void)(Verb_Stem_If_Missing(1, 1) || Verb_Stem_Probe(2, 1) ||
           (!(second_probes_missed && LookupWord == AnalysedWord) && Noun_Stem_Probe(2, 0)));
    if (W_Ends(U"isin") && !Hit() && Verb_Stem_Probe(3, 1)) return Pending_Hit(U"I would");
    if (W_Ends(U"telisin") && !Hit() && Probe(7, U"ella")) return Pending_Hit(U"I would");
    if (Hit()) {
        Singular_For_Capitalised_Name();
        if (WordClass == 3) return Pending_Hit(U"i");
        return Genitive_Hit();
    }
    return false;
}

}  // namespace

bool Stage7_Illative_Context_And_N_Word_Rules(Stage7Word& word) {
    PendingWord.clear();
    Reload_Word();
    if (Tail_In(4, U" tama tämä ") && Probe(2, U"a")) {
        if (WordClass == 3) {
            Past_Form(2);
            Tense = 0;
            WordClass = 5;
            return true;
        }
        Undo_Hit();
    }
    Weigh_Illative_Context(word);
    bool illative_stems_missed = false;
    if (Tail_In(3, kIllativeEndings) && word.IllativeContext) {
        if (Noun_Stem_If_Missing(8, 0) || Noun_Stem_Probe(9, 0) || Noun_Stem_Probe(1, 0)) return true;
        illative_stems_missed = LookupWord == AnalysedWord;
    }

    word.CliticWord.clear();
    if (Tail_In(2, U" pa pä ")) Cut_Word(2);
    if (W_Ends(U"kin")) {
        Cut_Word(3);
        word.CliticWord = U"also";
    }
    return Word_In_N(word, illative_stems_missed);
}

}  // namespace quorva
