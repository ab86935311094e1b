// Stage 7, twelfth run of rules: the third person plural of verbs in
// -vat/-vät. The clitics -kin, -pa and -kaan are cut first; the context is
// weighed for signs that the subject is plural; with such a sign the verb
// is looked for through the copula before it, the conditional, whole words
// with irregular stems, the stem changes of -stavat, -oivat, -sivat, -livat
// and the like, and a general chain of probes. A word that ended in -kin
// gets "also" behind its pending words.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

void Cut_Clitics() {
    if (Tail_In(6, U" vatkin vätkin ")) Cut_Word(3);
    if (Tail_In(2, U" pa pä ")) Cut_Word(2);
    if (Tail_In(4, U" kaan kään ")) Cut_Word(4);
}

// Signs of a plural subject; ends the stage only when the word after a
// genitive is found as something else than a verb.
bool Weigh_Plural_Evidence(Stage7Word& word) {
    if (TargetIndex > 2 && Source_Ends(-2, 4, U" neet leet ")) PluralSubject = 1;
    word.PluralEvidence = 1;
    if (Tail_In(5, U" uivat oivat yivät öivät ")) PluralSubject = 1;
    if (PluralSubject > 0 || PrevPlural > 0) word.PluralEvidence = 1;
    if (TargetIndex > 1 && Right(S(-2), 1) == U"n"sv && Gen(-1) > 0) word.PluralEvidence = 0;
    if (SourceIndex > 4 && Lower_Is(S(-4), U"ja")) word.PluralEvidence = 1;
    if (SourceIndex < 3) word.PluralEvidence = 0;
    if (TargetIndex > 1) {
        if (In_List_Lower(T(-1), U" these those they ")) word.PluralEvidence = 2;
        if (S(-2) == U"kaikki"sv) word.PluralEvidence = 2;
        if (Gen(-1) > 0 && Probe(1)) {
            if (WordClass != 3) return true;
            Undo_Hit();
        }
    }
    if (PrevPlural > 0 && PrevWordClass < 3) word.PluralEvidence = 1;
    if (CodesEnd(U"0105") && Right(S(-4), 1) == U"t"sv) word.PluralEvidence = 2;
    return false;
}

// More stem changes of the plural verbs; a hit that stays goes on through
// the general chain, whose undo steps apply to it too.
void Stem_Change_Probes() {
    if (Tail_In(7, U" pesivat pesivät pasivat päsivät ")) {
        (void)(Probe_If_Missing(7, U"vata") || Probe(7, U"veta"));
        Undo_Unless_Verb();
        if (Hit()) Tense = 1;
    }
    if (Tail_In(5, U" sivat sivät ")) {
        Probe_If_Missing(3, U"a");
        Undo_Unless_Verb();
        if (Hit()) Tense = 1;
    }
    if (Tail_In(5, U" livat livät ")) {
        Probe_If_Missing(3, U"a");
        Undo_Unless_Verb();
    }
    if (Tail_In(6, U" stivat stivät ")) {
        Probe_If_Missing(4, U"aa");
        if (Hit()) Tense = 1;
    }
    if (Tail_In(7, U" sisivat sisivät ")) {
        Probe_If_Missing(6, U"ta");
        Undo_Unless_Verb();
        if (Hit()) PendingWord = U"would";
    }
}

// The general chain: each probe only while nothing is found; a hit of
// another class than a verb is taken back at three points.
void General_Chain() {
    Probe_If_Missing(3);
    Undo_Unless_Verb();
    Probe_If_Missing(3, U"ta");
    Undo_Unless_Verb();
    (void)(Probe_If_Missing(3, U"da") || Verb_Stem_Probe(2, 3) || Probe(3, U"a") || Verb_Stem_Probe(1, 3) ||
           Verb_Stem_Probe(3, 3) || Probe(4, U"la") || Probe(4, U"aa"));
    Undo_Unless_Verb();
    Probe_If_Missing(3, U"a");
}

bool Plural_Verb_Group(Stage7Word& word) {
    if (S(-2) == U"ovat"sv && Probe(1)) return Plural_Hit();
    if (Tail_In(6, U" isivat isivät ") && Probes({{6, U"la"}, {6, U"ea"}, {5, U"a"}, {6, U"a"}})) {
        if (WordClass == 3) return Pending_Hit(U"would");
        Undo_Hit();
    }
    if (TargetIndex > 2 && Source_Ends(-2, 4, U" neet leet ")) word.PluralEvidence = 2;
    if (TargetIndex > 1 && Lower_Is(T(-1), U"many")) {
        PluralSubject = 1;
        word.PluralEvidence = 2;
    }
    if (TargetIndex > 1 && (Occurs(U" and ", T(-1)) || Occurs(U" or ", T(-1)))) word.PluralEvidence = 2;
    if (TargetIndex > 4 && T(-3) == U"those"sv) {
        word.PluralEvidence = 2;
        T(-3) = U"they";
    }
    if (!(PrevWordClass < 3 || PrevWordClass == 9 || word.PluralEvidence == 2)) return false;

    if (Tail_In(5, U" nevat nevät ") && Probe(5, U"a")) return true;
    // Three words with irregular stems end the stage even when their base is
    // not in the dictionary.
    if (Whole_Word(U"ehtivät")) {
        Probe(3, U"ä");
        Tense = 1;
        return true;
    }
    if (Whole_Word(U"veisivät")) {
        Probe(7, U"iedä");
        PendingWord = U"would";
        return true;
    }
    if (Whole_Word(U"pitenevät")) {
        Probe(7, U"dentää");
        return true;
    }
    if (Tail_In(6, U" stavat stävät ")) {
        Probe_If_Missing(3, U"a");
        Undo_Unless_Verb();
    }
    if (Tail_In(5, U" oivat öivät aavat äävät ") && !Hit() && Probes({{4, U"ta"}, {3, U"da"}})) {
        if (WordClass == 3) return true;
        Undo_Hit();
    }
    Stem_Change_Probes();
    General_Chain();
    if (Hit()) {
        if (Right(AnalysedWord, 3) == U"kin"sv) PendingWord += U" also";
        return true;
    }
    return false;
}

}  // namespace

bool Stage7_Third_Person_Plural_Rules(Stage7Word& word) {
    Cut_Clitics();
    if (Weigh_Plural_Evidence(word)) return true;
    if (Tail_In(3, U" vat vät ") && word.PluralEvidence > 0) return Plural_Verb_Group(word);
    return false;
}

}  // namespace quorva
