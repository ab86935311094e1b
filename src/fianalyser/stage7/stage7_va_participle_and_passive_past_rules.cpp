// Stage 7, ninth run of rules: the inessive -umassa after a genitive ("in"),
// the essive -tettavana ("as"), present participles in -va ("must" after
// "is", else an -ing adjective), illatives in -hen, the cuts of -hkoa,
// -tiinkaan, -pa and -han, and the passive past -tiin ("was" or "were").
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -va/-vä with a verb: "is"/"are" two slots back becomes "must"; after a
// word of obligation it stands; otherwise the verb is an -ing adjective.
bool Va_Participle() {
    if (!(Tail_In(2, U" va vä ") && SourceIndex > 2)) return false;
    if (!Probe(2, U"a")) Comparison_Probe();
    Tense = 0;
    if (Hit() && WordClass == 3) {
        if (InList(T(-2), U" is are ")) {
            T(-2) = U"must";
            return true;
        }
        if (Right(T(-2), 5) == U" must"sv) return true;
        if (T(-2) == U"have to"sv || T(-2) == U"has to"sv || T(-2) == U"had to"sv) return true;
        Ing_Form();
        IngForm = 0;
        Tense = 0;
        WordClass = 5;
    }
    return Hit();
}

bool Hen_Illative() {
    if (!Tail_In(3, U" hen ")) return false;
    if (Probe(1)) {
        if (WordClass != 3) return Genitive_Hit();
        Undo_Hit();
    }
    if (Probe(3, U"s")) return Genitive_Hit(true);
    if (Case_Probe()) return Pending_Hit(U"to");
    Reload_Word();
    if (Probe(2, U"i")) return Genitive_Hit();
    return false;
}

// The passive past -tiin: "was" or "were" by the number of the subject; a
// translation "be X" becomes "was X".
bool Passive_Past() {
    if (!Tail_In(4, U" tiin ")) return false;
    if (!Hit()) Probes({{4, U"da"}, {6, U"aa"}, {6, U"kaa"}});
    if (Hit()) {
        Tense = 2;
        PendingWord = PrevPlural == 0 ? U"was" : U"were";
    }
    if (!Hit()) Verb_Stem_Probe(6, 0);
    if (!Hit() && Probe(3, U"aa")) {
        Tense = 2;
        PendingWord = PluralSubject == 0 ? U"was" : U"were";
    }
    if (Hit()) {
        if (Left(T(0), 3) == U"be "sv) {
            T(0) = PendingWord + U" " + Mid(T(0), 4);
            WordClass = 9;
        }
        return true;
    }
    return Noun_Stem_Probe(8, 0);
}

}  // namespace

bool Stage7_Va_Participle_And_Passive_Past_Rules(Stage7Word& word) {
    if (Tail_In(6, U" umassa ymässä ") && TargetIndex > 1 && Gen(-1) > 0 && Probe(3))
        return Pending_Hit(U"in");

    word.HeldWord = LookupWord;
    if (Tail_In(9, U" tettavana tettävänä ")) {
        Cut_Word(2);
        PendingWord = U"as";
        if (Probe(0)) return true;
    }
    if (Va_Participle()) return true;
    LookupWord = word.HeldWord;
    PendingWord.clear();

    if (Hen_Illative()) return true;
    if (Tail_In(4, U" hkoa hköä ")) Cut_Word(1);
    if (Tail_In(8, U" tiinkaan tiinkään ")) Cut_Word(4);
    if (Tail_In(2, U" pa pä ")) Cut_Word(2);
    if (Tail_In(3, U" han hän ")) Cut_Word(3);
    if (Passive_Past()) return true;
    Reload_Word();
    return false;
}

}  // namespace quorva
