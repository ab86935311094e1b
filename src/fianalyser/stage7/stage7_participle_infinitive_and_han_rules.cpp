// Stage 7, eighth run of rules: comparative partitives in -pia ("more"),
// participle genitives and participles, -aa forms, the third infinitive
// -maan ("to"), the instructive -ein ("with"), genitives in -sen, illatives,
// and the clitic -han ("of course"), after which the word without it goes
// to the case-ending analysis.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

namespace {

// "to" after the English word of a clitic cut earlier ("also to").
Text Clitic_And_To(const Stage7Word& word) {
    if (word.CliticWord.empty()) return U"to";
    return word.CliticWord + U" to";
}

bool Pia() {
    if (!Tail_In(3, U" pia piä ")) return false;
    if (Probes({{1, U""}, {5, U"empi"}})) return true;
    if (Probe(6, U"nen")) return Pending_Hit(U"more");
    return false;
}

// -tun/-dun/-lun: the genitive of a participle, an adjective made from the
// verb's past participle.
bool Participle_Genitive() {
    if (!Tail_In(3, U" dun dyn tun tyn lun ")) return false;
    (void)(Probes({{3, U"tu"}, {1, U""}, {2, U"a"}}) || Participle_Probe(1));
    Undo_Unless_Verb();
    if (!Hit()) Probes({{4, U"taa"}, {4, U"aa"}});
    if (Hit() && WordClass == 3) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        return Genitive_Hit();
    }
    if (Hit()) Undo_Hit();
    return false;
}

// -maan/-mään: the third infinitive, "to" before the verb, tried in the
// order of the contexts that make it likely.
bool Third_Infinitive(const Stage7Word& word) {
    if (!Tail_In(4, U" maan mään ")) return false;
    if (CompoundSplitting2 > 0 && Probe(2)) return Pending_Hit(U"to");
    if (Probe(1)) return Genitive_Hit();
    if ((PrevWordClass == 3 || TargetIndex < 2) && Probes({{4, U"a"}, {2, U""}}))
        return Pending_Hit(Clitic_And_To(word));
    if (CodesEnd(U"05") && Source_Ends(-2, 2, U" tu ty du dy ") && Probe(2))
        return Pending_Hit(Clitic_And_To(word));
    if (Probes({{4, U"a"}, {4, U"ta"}, {5, U"ta"}, {7, U"data"}})) {
        if (WordClass == 3) return Pending_Hit(Clitic_And_To(word));
        Undo_Hit();
    }
    if (Probe(2)) {
        if (WordClass == 5) return Pending_Hit(Clitic_And_To(word));
        Undo_Hit();
    }
    if (Probe(1)) return Genitive_Hit();
    if (Probes({{4, U"a"}, {4, U"da"}})) return Pending_Hit(U"to");
    if (Noun_Stem_Probe(8, 0)) return true;
    (void)(Probes({{4, U"da"}, {4, U""}, {4, U"ata"}}) || Verb_Stem_Probe(1, 4) || Probe(8, U"della"));
    if (Tail_In(9, U" kaisemaan kaisemään ")) Probe(9, U"gaista");
    if (Hit()) return Pending_Hit(Clitic_And_To(word));
    return false;
}

// The clitic -han/-hän: the word without it is "of course ..."; else it is
// cut off and the rest goes to the case-ending analysis when it ends in a
// case ending.
bool Han_Clitic() {
    if (!Tail_In(3, U" han hän ")) return false;
    if (Noun_Stem_If_Missing(8, 0)) return Pending_Hit(U"to");
    if (!Probe(3) && Verb_Stem_Probe(2, 3)) {
        Make_Past_Form();
        WordClass = 9;
        Tense = 0;
    }
    if (Hit()) {
        Prefix_T(U"of course ");
        return true;
    }
    if (Probe(4, U"a")) return Plural_Hit();
    Cut_Word(3);
    if ((Tail_In(3, CaseEndings) || Tail_In(2, U" na nä ")) && Case_Probe()) return true;
    Reload_Word();
    return false;
}

}  // namespace

bool Stage7_Participle_Infinitive_And_Han_Rules(Stage7Word& word) {
    if (Pia()) return true;
    if (Participle_Genitive()) return true;
    if (Tail_In(2, U" tu ty du dy ")) {
        if (Probe(1, U"a")) return true;
        if (Participle_Probe(0)) return true;
    }
    if (Tail_In(2, U" aa ää ") && Probe(1, U"ta")) {
        if (WordClass != 3) return true;
        Undo_Hit();
    }
    if (Third_Infinitive(word)) return true;
    Reload_Word();
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1 && PrevPlural > 0 && PrevWordClass < 3 &&
        (Probe(1, U"ta") || Verb_Stem_Probe(1, 1)))
        return true;
    if (Tail_In(3, U" ein ") && Probes({{3, U"i"}, {2, U""}})) {
        Plural = 1;
        return Pending_Hit(U"with");
    }
    if (Tail_In(3, U" sen ")) {
        if (!Probe(3, U"nen") && Probe(3)) WordClass = 5;
        if (Hit()) return Genitive_Hit();
    }
    if (Tail_In(7, U" teiseen ") && Probe(7, U"de")) return Pending_Hit(U"to");
    if (Tail_In(6, U" oihiin öihiin ") && Probe(5)) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" een ") && Noun_Stem_Probe(1, 0)) return true;
    return Han_Clitic();
}

}  // namespace quorva
