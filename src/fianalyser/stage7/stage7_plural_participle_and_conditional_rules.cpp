// Stage 7, third run of rules: from the whole word again, with no pending
// word left over: the translative of participles ("to be" + past
// participle), plural stems, caritive and -minen genitives, "my" for -oani,
// passive participles, the essive -kina ("as"), conditionals ("would"), the
// clitics -neitakin and -eetkaan, and the elatives -masta and -mista.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

namespace {

bool Participle_Translative() {
    if (!(Tail_In(5, U" eeksi ") && Verb_Stem_Probe(5, 3, U"t"))) return false;
    Past_Form(3);
    Tense = 0;
    WordClass = 5;
    return Pending_Hit(U"to be");
}

constexpr EndingGate kPluralStemAndConditionalEndingsEndings{
    {U" let ", U" mia miä ", U" iinsa iinsä ", U" katon kätön ", U" oani ", U" mpaan mpään ", U" ittu itty ",
     U" kina kinä ", U" oitin öitin ", U" aisi äisi ", U" telisi ", U" dettu detty ", U" ettu etty "}};

bool Plural_Stem_And_Conditional_Endings() {
    if (!Gate_Open(kPluralStemAndConditionalEndingsEndings)) return false;
    if (Tail_In(3, U" let ") && Probe(2, U"i")) return Plural_Hit();
    if (Tail_In(3, U" mia miä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(5, U" iinsa iinsä ") && Noun_Stem_Probe(8, 2)) return Plural_Hit();
    if (Tail_In(5, U" katon kätön ") && Probe(2, U"to")) return Genitive_Hit();
    if (Tail_In(4, U" oani ") && Probe(3)) return Pending_Hit(U"my");
    if (Tail_In(5, U" mpaan mpään ") && Probe(3, U"i")) return Pending_Hit(U"to");
    if (Tail_In(4, U" ittu itty ") && Probe(2, U"a")) return Tense_Hit(3);
    if (Tail_In(4, U" kina kinä ") && Probe(2)) return Pending_Hit(U"as");
    if (Tail_In(5, U" oitin öitin ") && Probe(2, U"taa")) {
        Tense = 1;
        return Pending_Hit(U"i");
    }
    if (Tail_In(4, U" aisi äisi ") && Probe(3, U"ta")) return Pending_Hit(U"would");
    if (Tail_In(6, U" telisi ") && Probe(6, U"ella")) return Pending_Hit(U"would");
    if (Tail_In(5, U" dettu detty ") && Probe(5, U"taa")) {
        if (WordClass == 3) return Tense_Hit(3);
        Undo_Hit();
    }
    if (Tail_In(4, U" ettu etty ") && Probes({{4, U"taa"}, {4, U"aa"}})) {
        if (WordClass == 3) return Tense_Hit(3);
        Undo_Hit();
    }
    return false;
}

// -masta after a verb: an adjective in -inen as it stands, else "from".
bool Masta_Elative() {
    if (!(Tail_In(5, U" masta mästä ") && !Whole_Word(U"omasta") && TargetIndex > 1)) return false;
    if (!(CodesEnd(U"03") || UnsetSlotFlags[TargetIndex - 1] > 0 || PrevWordClass == 3)) return false;
    Probe(4, U"inen");
    if (CodesEnd(U"03") && Hit()) return true;
    if (Hit()) return Pending_Hit(U"from");
    return false;
}

// -mista after a genitive noun: an adjective in -nen, else a plural "from".
bool Mista_Elative() {
    if (!(CodesEnd(U"01") && Tail_In(5, U" mista mistä ") && Gen(-1) > 0)) return false;
    if (Probe(3, U"nen")) return true;
    if (Probe(4, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    return false;
}

// -aisi: a past in -sta, else a conditional "would" through the verb stems.
bool Conditional_Stem() {
    if (!Tail_In(4, U" aisi äisi ")) return false;
    if (Probe(2, U"sta")) return Tense_Hit(1);
    if (Verb_Stem_Probe(3, 0) || Probe(5, U"ata")) return Pending_Hit(U"would");
    return false;
}

}  // namespace

bool Stage7_Plural_Participle_And_Conditional_Rules(Stage7Word&) {
    PendingWord.clear();
    Reload_Word();
    if (Participle_Translative()) return true;
    if (Plural_Stem_And_Conditional_Endings()) return true;
    // -neitakin: the clitic is cut for the rules after it, and "also" waits
    // for whatever finds the word.
    if (Tail_In(8, U" neitakin neitäkin ")) {
        Cut_Word(3);
        PendingWord = U"also";
    }
    if (Tail_In(7, U" eetkaan eetkään ") && Verb_Stem_Probe(5, 4)) return true;
    if (Tail_In(3, U" eaa ") && Probe(1)) return Plural_Hit();
    if (Tail_In(5, U" misen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Masta_Elative()) return true;
    if (Mista_Elative()) return true;
    if (Conditional_Stem()) return true;
    if (Whole_Word(U"tehtaan") && Noun_Stem_Probe(1, 0)) return true;
    return false;
}

}  // namespace quorva
