// Stage 3, last run of rules: the past participle in -neen with a
// possessive suffix ("to have done"), -lutkin at the head of a sentence,
// "to have been", the clitics -kaan and -kin, adverbs in -sesti, and the
// last possessive and case forms.
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

namespace {

// "tehneeni", "tehneesi", "tehneemme", "tehneensä" are tried as "tehneen".
void Possessive_To_Neen_Form() {
    Text& w = LookupWord;
    if (Tail_In(4, U" eeni eeni ")) w = Left(w, Len(w) - 2) + U"n";
    if (Tail_In(4, U" eesi eesi ")) w = Left(w, Len(w) - 2) + U"n";
    if (Tail_In(5, U" eemme eemme ")) w = Left(w, Len(w) - 3) + U"n";
    if (Tail_In(5, U" eensa eensä ")) w = Left(w, Len(w) - 2);
}

bool Perfect_Participle() {
    if (!Tail_In(4, U" neen ")) return false;
    if (Probe(2)) return true;
    if (Probes({{6, U"a"}, {6, U"da"}, {7, U"da"}, {6, U"a"}, {6, U"ta"}, {5, U"aa"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Participle_As(2, 8);
        Prefix_T(U"to have ");
        return true;
    }
    return false;
}

constexpr EndingGate kCliticAndLastEndings{
    {U" lutkin lytkin ", U" tetuksi tetyksi ", U" vat vät ", U" tkaan tkään ", U" kaan kään ", U" sesti ",
     U" paankin päänkin ", U" neina neinä ", U" eistaan eistään ", U" stamme stämme ", U" stanne stänne ",
     U" stani stäni ", U" stasi stäsi ", U" kset ", U" vietä "}};

bool Clitic_And_Last_Rules() {
    if (!Gate_Open(kCliticAndLastEndings)) return false;
    if (Tail_In(6, U" lutkin lytkin ") && SourceIndex < 2 && Probe(5, U"a")) {
        PendingWord = U"also";
        return Tense_Hit(2);
    }
    if (Tail_In(7, U" tetuksi tetyksi ") && Probes({{6, U"aa"}, {6, U"taa"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Past_Form(3);
        Prefix_T(U"to have been ");
        Tense = 0;
        WordClass = 8;
        return true;
    }
    if (Tail_In(3, U" vat vät ") && Len(LookupWord) < 7 && Probe(1) && Accept_Or_Undo(WordClass < 3))
        return Plural_Hit();
    if (Tail_In(5, U" tkaan tkään ") && Probe(5)) return Plural_Hit();
    if (Tail_In(4, U" kaan kään ") && Probe(4)) return true;
    if (Tail_In(5, U" sesti ") && Probe(5, U"nen")) return true;
    if (Tail_In(7, U" paankin päänkin ") && Probe(6, U"i")) return Pending_Hit(U"to also");
    if (Tail_In(5, U" neina neinä ") && Probe(5, U"ta")) {
        Tense = 3;
        return Pending_Hit(U"as");
    }
    if (Tail_In(7, U" eistaan eistään ") && Probes({{6, U""}, {7, U"i"}})) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" stamme stämme ") && Probe(5)) return Pending_Hit(U"our");
    if (Tail_In(6, U" stanne stänne ") && Probe(5)) return Pending_Hit(U"your");
    if (Tail_In(5, U" stani stäni ") && Probe(4)) return Pending_Hit(U"my");
    if (Tail_In(5, U" stasi stäsi ") && Probe(4)) return Pending_Hit(U"your");
    if (Tail_In(4, U" kset ") && Probe(4, U"s")) return Plural_Hit();
    if (Tail_In(5, U" vietä ") && Probe(2, U"dä")) return true;
    return false;
}

}  // namespace

bool Stage3_Perfect_Clitic_And_Last_Rules(Stage3Word& word) {
    // The perfect participle is tried on the word rewritten to its -neen
    // form; when it is kept, the word stays rewritten.
    word.SavedWord = LookupWord;
    Possessive_To_Neen_Form();
    if (Perfect_Participle()) return true;
    LookupWord = word.SavedWord;

    return Clitic_And_Last_Rules();
}

}  // namespace quorva
