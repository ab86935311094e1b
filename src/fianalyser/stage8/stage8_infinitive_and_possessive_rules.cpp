// Stage 8, third-infinitive and possessive forms: -massa, -masta, -malla and
// -malta (doing, in doing, from doing, by doing), -kaan before a case
// ending, the essive with a possessive suffix ("as its", "during its"), the
// possessive -nsa, and a few participles and passives.
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/stage8/stage8_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The case analysis with a case already seen (the essive after its
// possessive suffix); W and PendingWord are as before on a miss.
bool Case_Probe_Seen(long case_seen) {
    Text word = LookupWord;
    Text pending = PendingWord;
    Text preposition;
    Mark_Before_Lookup();
    Check_Case_Ending(case_seen, preposition);
    if (Hit()) return true;
    LookupWord = std::move(word);
    PendingWord = std::move(pending);
    return false;
}

// The preposition of a third-infinitive ending by its consonant, the letter
// before the last: "l" on, "s" in, "t" from.
Text Infinitive_Preposition(Char consonant) {
    switch (consonant) {
        case U'l':
            return U"on";
        case U's':
            return U"in";
        case U't':
            return U"from";
        default:
            return Text();
    }
}

// -massa after a verb: the progressive after "was", "were" or an auxiliary,
// "in" after a translated "in ...".
bool Progressive_Massa() {
    if (!Tail_In(5, U" massa mässä ") || TargetIndex <= 1) return false;
    if (CodesEnd(U"95") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return true;
    }
    if (Source_Ends(2, 3, U" ssa ssä ") && Probe(5, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        Suffix_T(U" by");
        return true;
    }
    if (Left(T(-1), 3) == U"in "sv && Probe(3)) return Pending_Hit(U"in");
    if (InList(T(-1), U" was were ") && (Probe(5, U"dä") || Verb_Stem_Probe(1, 5))) {
        IngForm = 1;
        return true;
    }
    return false;
}

// -masta after a genitive, after a verb or before another elative.
bool From_Doing() {
    if (!Tail_In(5, U" masta mästä ")) return false;
    if (TargetIndex > 1 && Gen(-1) > 0) {
        if (Probe(4, U"inen")) return Pending_Hit(U"from");
        if (Verb_Stem_Probe(1, 5) || Probe(7, U"hdä")) {
            Past_Form(2);
            WordClass = 87;
            Suffix_T(U" by");
            return true;
        }
    }
    if ((Source_Ends(2, 3, U" sta stä ") || CodesEnd(U"03")) && Probe(4, U"inen"))
        return Pending_Hit(U"from");
    // The stem or the -pi agent noun: the next rule probes the same and
    // accepts it with "from", so a hit here is taken back rather than left
    // as a second slot.
    if (Probes({{3, U""}, {5, U"pi"}})) Withdraw();
    return false;
}

bool In_Or_From_Doing() {
    if (!Tail_In(5, U" massa mässä masta mästä ")) return false;
    if (!Probes({{3, U""}, {5, U"pi"}}) && !Verb_Stem_Probe(1, 5) && !Probe(5, U"a")) return false;
    const Char consonant = Letter_From_End(2);
    if (consonant == U's') PendingWord = U"in";
    if (consonant == U't') {
        PendingWord = U"from";
        if (WordClass == 3) {
            Past_Form(2);
            Tense = 0;
            WordClass = 87;
            Suffix_T(U" by");
        }
    }
    return true;
}

// The third infinitive in general: the stem, a participle, a -ton
// adjective or the verb, with the preposition of its case.
bool Third_Infinitive(const Stage8Word& word) {
    if (!Tail_In(5, U" masta mästä malla mällä massa mässä malta mältä ")) return false;
    if (Probe(3)) return Pending_Hit(Infinitive_Preposition(Letter_From_End(2)));
    if (TargetIndex > 1 && SourceIndex + 2 < SourceCount) {
        const Text next_case = Letters_From_End(S(2), 3, 2);
        if (!next_case.empty() && next_case == Letters_From_End(LookupWord, 3, 2) && Gen(-1) > 0 &&
            Probe(5, U"a")) {
            Suffix_T(U" by");
            return Tense_Hit(2);
        }
    }
    if (TargetIndex > 1 && PrevWordClass == 3 && Probe(5, U"pi"))
        return Pending_Hit(Infinitive_Preposition(Letter_From_End(2)));
    Probe(5, U"a");
    if (!Hit() && CodesEnd(U"03") && Probe(4, U"inen")) {
        const Text consonants = Letters_From_End(word.EntryCopy, 3, 2);
        if (consonants == U"ss"sv) return Pending_Hit(U"in");
        if (consonants == U"ll"sv) return Pending_Hit(U"on");
        if (consonants == U"st"sv || consonants == U"lt"sv) return Pending_Hit(U"from");
        return true;
    }
    Cut_Word(5);
    if (!Hit() && Tail_In(5, U" matto mättö ")) Probe(2, Text(Tail(1)) + U"n");
    if (!Hit()) {
        const bool found = Probe(1, U"a") || Verb_Stem_Probe(1, 0) ||
                           Probes({{0, U"da"}, {0, U"ta"}, {1, U"ta"}, {1, U"ntaa"}, {0, U"ttaa"}, {1, U""}});
        if (!found && Tail(5) == U"kaise"sv) Probe(5, U"gaista");
    }
    if (!Hit()) {
        Put_Back(word);
        return false;
    }
    // The case consonant of the whole word: -malla "by" doing, -masta and
    // -malta "from" doing, -massa nothing.
    const Text consonant = Letters_From_End(word.EntryCopy, 2, 1);
    const Text preposition = consonant == U"l"sv ? Text(U"by") : consonant == U"t"sv ? Text(U"from") : Text();
    if (WordClass == 3) {
        Ing_Form();
        IngForm = 0;
        WordClass = 81;
        T(0) = Trim(preposition + U" " + T(0));
        return true;
    }
    return Pending_Hit(preposition);
}

// -kaan/-kään cut, then a case ending or an essive through the case analysis.
bool Case_After_Clitic(const Stage8Word& word) {
    if (Tail_In(4, U" kaan kään ")) Cut_Word(4);
    if (!Word_Tail_In(LookupWord, 3, CaseEndings) && !Tail_In(2, U" na nä ")) return false;
    if (!Case_Probe()) return false;
    if (!word.AlsoWord.empty()) PendingWord = word.AlsoWord + U" " + PendingWord;
    return true;
}

// -naan: the essive with a possessive suffix, "as its" or "during its".
bool Essive_With_Possessive(const Stage8Word& word) {
    if (!Tail_In(4, U" naan nään ")) return false;
    if (!Probe(4) && Tail_In(6, U" oinaan öinään ") && Probe(6, U"a")) Plural = 1;
    if (Hit()) return Pending_Hit(U"as " + PossessivePronoun);
    if (Case_Probe_Seen(2)) return Pending_Hit(U"during " + PossessivePronoun);
    Put_Back(word);
    return false;
}

bool Genitive_Participle() {
    if (!Tail_In(4, U" nein ")) return false;
    if (Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Probe(4, U"ti")) return Genitive_Hit();
    return false;
}

// -nsa: the possessive of the subject, or a form with "to".
bool Third_Person_Possessive() {
    if (!Tail_In(3, U" nsa nsä  ")) return false;
    if (Probe(3) || Noun_Stem_Probe(5, 3) || Noun_Stem_Probe(6, 3)) return Pending_Hit(PossessivePronoun);
    if (Noun_Stem_Probe(8, 2) || Noun_Stem_Probe(9, 2) || Verb_Stem_Probe(4, 5, U"ut") ||
        Verb_Stem_Probe(4, 5, U"yt"))
        return Pending_Hit(U"to");
    return false;
}

// -eet/-een: a past participle; the auxiliary two slots back becomes a
// pluperfect or a negated perfect.
bool Participle_After_Auxiliary() {
    if (!Tail_In(3, U" eet een ")) return false;
    if (!Verb_Stem_Probe(4, 3, U"ut") && !Verb_Stem_Probe(4, 3, U"yt")) return false;
    if (TargetIndex > 2) {
        if (T(-2) == U"were"sv) T(-2) = U"had";
        if (Lower_Is(T(-2), U"are not")) T(-2) = U"have not";
    }
    return true;
}

}  // namespace

bool Stage8_Infinitive_And_Possessive_Rules(Stage8Word& word) {
    if (Progressive_Massa()) return true;
    if (Tail_In(5, U" massa mässä ") && (Probe(5, U"a") || Verb_Stem_Probe(1, 5)) &&
        Accept_Or_Undo(WordClass == 3)) {
        IngForm = 1;
        return true;
    }
    if (From_Doing()) return true;
    if (In_Or_From_Doing()) return true;
    if (Tail_In(5, U" malta mältä ")) {
        if (Probe(5, U"pi")) return Pending_Hit(U"from");
        if (Verb_Stem_Probe(1, 5)) {
            Tense = 3;
            return Pending_Hit(U"from");
        }
    }
    if (Third_Infinitive(word)) return true;
    if (Case_After_Clitic(word)) return true;

    Put_Back(word);
    if (Tail_In(2, U" ta tä ") && Probes({{1, U"taa"}, {1, U"tää"}})) return true;
    if (Tail_In(7, U" anjoita änjöitä ") && Probe(7, U"pan")) return Plural_Hit();
    if (Essive_With_Possessive(word)) return true;
    if (Genitive_Participle()) return true;
    if (Tail_In(2, U" na nä ")) {
        if (Case_Probe()) return true;
        Put_Back(word);
    }
    if (Third_Person_Possessive()) return true;
    if (Tail_In(1, U" i ") && (Probe(1, U"aa") || Verb_Stem_Probe(2, 0))) return Tense_Hit(1);
    if (Tail_In(4, U" kain käin ") && Probe(4, U"as")) return Pending_Hit(U"most");
    if (Participle_After_Auxiliary()) return true;
    if (Tail_In(5, U" tomin tömin ") && Probe(5, U"on")) return Pending_Hit(U"most");
    if (Tail_In(6, U" tomaan tömään ") && Probe(6, U"on")) return Pending_Hit(U"to");

    Put_Back(word);
    if (Tail_In(8, U" semmilta semmiltä ") && Probe(8, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(2, U" ut yt ") && Participle_Probe(1)) return true;
    if ((Tail_In(3, U" tuu tyy ") && (Verb_Stem_Probe(6, 2, U"iin") || Verb_Stem_Probe(6, 2, U"tiin") ||
                                      Verb_Stem_Probe(6, 3, U"ettiin"))) ||
        (Tail_In(2, U" tu ty ") &&
         (Probe(1, U"a") || Verb_Stem_Probe(6, 1, U"iin") || Verb_Stem_Probe(6, 1, U"tiin")))) {
        PendingWord.clear();
        return Tense_Hit(3);
    }
    return false;
}

}  // namespace quorva
