// Stage 4, rules after the partitives: plural past participles with the
// auxiliary before them made perfect, illatives while a compound is split,
// genitive stems, person endings ("I", "i", "you", "our"), conditional
// persons ("i would", "you would", "we would"), superlatives with "most",
// and plural, genitive, essive and elative stems.
#include "fianalyser/stage4/stage4_rules.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The auxiliary placed before a plural participle becomes a perfect: the
// first word coded as an auxiliary ("on" to "has", "are" to "have"), and a
// negated "are not" or "don't" just before the participle.
void Make_Auxiliary_Perfect() {
    const long auxiliary = First_Code_Pos(U"95");
    if (auxiliary > 0) {
        if (TargetWords[auxiliary] == U"on"sv) TargetWords[auxiliary] = U"has";
        if (TargetWords[auxiliary] == U"are"sv) TargetWords[auxiliary] = U"have";
    }
    if (TargetIndex > 2) {
        if (T(-2) == U"are not"sv) T(-2) = U"have not";
        if (T(-2) == U"don't"sv) T(-2) = U"have not";
    }
}

// "-neet/-seet": a plural noun, or the plural past participle of a verb.
bool Plural_Past_Participle() {
    if (!Tail_In(4, U" neet seet ")) return false;
    if (Probe(2) && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Probe(4, U"da")) Accept_Or_Undo(WordClass == 3);
    if (Hit() || Probe(4, U"a")) return Tense_Hit(2);
    // The stem that was no noun is taken after all when no verb reading fits.
    if (Probe(2)) return Plural_Hit();
    Verb_Stem_Probe(5, 0);
    if (Hit() || Probes({{3, U"ua"}, {4, U"ta"}})) {
        Tense = 2;
        Make_Auxiliary_Perfect();
        return true;
    }
    return false;
}

constexpr EndingGate kGenitiveStemAndPersonEndings{
    {U" aan ään ", U" sen sin ", U" tin ", U" temme ", U" pin ", U" nnut nnyt ", U" i "}};

bool Genitive_Stem_And_Person_Rules() {
    if (!Gate_Open(kGenitiveStemAndPersonEndings)) return false;
    if (Tail_In(3, U" aan ään ") && CompoundSplitting > 0 && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(3, U" sen sin ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(3, U" tin ")) {
        if (Probe(2, U"ti")) return Genitive_Hit();
        if (Probe(2, U"taa") && Accept_Or_Undo(WordClass == 3)) {
            Tense = 1;
            return Pending_Hit(U"I");
        }
    }
    if (Tail_In(5, U" temme ") && Probe(5, U"s")) return Pending_Hit(U"our");
    if (Tail_In(3, U" pin ") && Probe(2, U"pi")) return Genitive_Hit();
    if (Tail_In(4, U" nnut nnyt ") && Probes({{2, U"a"}, {2, U"ta"}, {2, U"da"}})) return Tense_Hit(2);
    if (Tail_In(1, U" i ") && Probe(0, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    return false;
}

// "-isin/-isit": a genitive or plural noun, a past with "i" or "you", or a
// conditional with "i would" or "you would".
bool Past_Or_Conditional_Person(const Stage4Word& word) {
    if (!Tail_In(4, U" isin isit ")) return false;
    const bool second_person = Ends_With(word.EntryCopy, U"t");
    if (Probe(1)) {
        if (W_Ends(U"n")) return Genitive_Hit();
        if (W_Ends(U"t")) return Plural_Hit();
    }
    if (!Hit() && Probe(3, U"tä")) {
        PendingWord = second_person ? U"you" : U"i";
        return Tense_Hit(1);
    }
    if (!Hit() && Verb_Stem_Probe(3, 1) && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(second_person ? U"you would" : U"i would");
    return false;
}

bool Conditional_Person() {
    long cut = 0;
    TextView words;
    if (Tail_In(5, U" aisin äisin ")) {
        cut = 4;
        words = U"i would";
    } else if (Tail_In(5, U" aisit äisit ")) {
        cut = 4;
        words = U"you would";
    } else if (Tail_In(6, U" isimme isimme ")) {
        cut = 6;
        words = U"we would";
    }
    if (cut == 0) return false;
    return Probes({{cut - 1, U"a"}, {cut, U"a"}, {cut - 1, U"ta"}, {cut - 1, U"da"}}) && Pending_Hit(words);
}

constexpr EndingGate kPluralGenitiveAndElativeStemsEndings{
    {U" ien ", U" stikin ", U" lisin ", U" keen ", U" hki ", U" lun lyn ", U" tetut tetyt ", U" lettu letty ",
     U" teista teistä ", U" iden ", U" teiden ", U" reiden ", U" nneita nneitä ", U" iakin iäkin ",
     U" sena senä ", U" dosta döstä "}};

bool Plural_Genitive_And_Elative_Stems() {
    if (!Gate_Open(kPluralGenitiveAndElativeStemsEndings)) return false;
    if (Tail_In(3, U" ien ") && Probes({{1, U""}, {2, U""}, {3, U"ä"}})) return Genitive_Hit(true);
    if (Tail_In(6, U" stikin ") && Probes({{4, U"a"}, {4, U"aa"}})) {
        Tense = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(5, U" lisin ") && Probe(3, U"nen") && Accept_Or_Undo(WordClass == 5)) {
        Prefix_T(U"most ");
        return true;
    }
    if (Tail_In(4, U" keen ") && Probes({{4, U"e"}, {3, U"i"}})) return Genitive_Hit();
    if (Tail_In(3, U" hki ") && Probe(0, U"a")) return Tense_Hit(1);
    if (Tail_In(3, U" lun lyn ") && Probe(2, U"ku")) return Genitive_Hit();
    if (Tail_In(5, U" tetut tetyt ") && Probe(4, U"aa")) return Tense_Hit(3);
    if (Tail_In(5, U" lettu letty ") && Probe(4, U"kaa")) return Tense_Hit(3);
    if (Tail_In(6, U" teista teistä ")) {
        if (Probe(3, U"nen")) return true;
        if (Probe(6, U"e")) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(4, U" iden ") && Probe(4, U"a")) return Genitive_Hit(true);
    if (Tail_In(6, U" teiden ") && Probe(6, U"de")) return Genitive_Hit(true);
    if (Tail_In(6, U" reiden ") && Probe(5, U"i")) return Genitive_Hit(true);
    if (Tail_In(6, U" nneita nneitä ") && Probe(6, U"a")) return Tense_Hit(3);
    if (Tail_In(5, U" iakin iäkin ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(4, U" sena senä ") && Probe(4, U"nen")) return Pending_Hit(U"as");
    if (Tail_In(5, U" dosta döstä ") && Probe(5, U"to")) return Pending_Hit(U"from");
    return false;
}

}  // namespace

bool Stage4_Participle_Person_And_Genitive_Stem_Rules(Stage4Word& word) {
    if (Plural_Past_Participle()) return true;
    if (Genitive_Stem_And_Person_Rules()) return true;
    if (Past_Or_Conditional_Person(word)) return true;
    if (Conditional_Person()) return true;
    return Plural_Genitive_And_Elative_Stems();
}

}  // namespace quorva
