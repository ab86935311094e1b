// Stage 7, thirteenth run of rules: from the whole word again: -maankaan
// ("to ... at all"), -saan and -vaan ("to"), the agent participle -mina
// ("... by"), -ten (an -ing form to be), -teen, plural genitives in -jen,
// -sin, -mien and -tomia, the past in -sin ("i"), genitives in -man, -jaan
// (the possessive or "to") and the participle -telema.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A verb's past participle as an adjective: Tense 2 for the past form,
// then Tense 0 and class `word_class`.
void Participle_As(long word_class) {
    Past_Form(2);
    Tense = 0;
    WordClass = word_class;
}

constexpr EndingGate kInfinitiveEndings{
    {U" maankaan määnkään ", U" saan sään ", U" vaan vään ", U" mina minä ", U" ten ", U" teen "}};

bool Infinitive_Rules() {
    if (!Gate_Open(kInfinitiveEndings)) return false;
    if (Tail_In(8, U" maankaan määnkään ") && Verb_Stem_Probe(1, 8)) {
        Suffix_T(U" at all");
        return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" saan sään ") && Probe(2, U"n")) return Pending_Hit(U"to");
    if (Tail_In(4, U" vaan vään ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(4, U" mina minä ") && Probe(4, U"a")) {
        if (WordClass != 3) {
            Undo_Hit();
        } else {
            Participle_As(81);
            Suffix_T(U" by");
            return true;
        }
    }
    // -ten as a verb: an -ing form for the rules after the analyser. A hit
    // of another class stays, and the stage goes on with it.
    if (Tail_In(3, U" ten ") && Probe(2, U"a") && WordClass == 3) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(4, U" teen ") && Noun_Stem_Probe(8, 0)) return true;
    return false;
}

bool Jaan() {
    if (Tail_In(4, U" jaan jään ") && Upper_Start(S(0)) && Noun_Stem_Probe(8, 0)) return true;
    if (!(Tail_In(4, U" jaan jään ") && TargetIndex > 1)) return false;
    if (Gen(-1) == 0 && Noun_Stem_Probe(4, 2)) {
        if (Left(T(-2), 3) == U"to "sv || WordClass == 5) return Pending_Hit(U"to");
        return Pending_Hit(PossessivePronoun);
    }
    return Noun_Stem_Probe(8, 0);
}

}  // namespace

bool Stage7_Infinitive_And_Plural_Genitive_Rules(Stage7Word&) {
    Reload_Word();
    if (Infinitive_Rules()) return true;
    Reload_Word();
    if (Tail_In(3, U" jen ") && (Probes({{3, U""}, {4, U"a"}, {4, U"ko"}}) || Participle_Probe(3)))
        return Genitive_Hit(true);
    if (Tail_In(3, U" sin ")) {
        if (Verb_Stem_Probe(2, 1)) return Pending_Hit(U"i");
        if (Probe(3, U"nen")) return Genitive_Hit(true);
    }
    if (Tail_In(3, U" man män ") && Probe(1)) return Genitive_Hit();
    if (Jaan()) return true;
    if (Tail_In(6, U" telema telemä ") && Probe(6, U"ella")) {
        if (WordClass == 3) {
            Participle_As(5);
            return true;
        }
        Undo_Hit();
    }
    if (Tail_In(4, U" mien miin ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(5, U" tomia tömiä ") && Probe(5, U"on")) return Plural_Hit();
    return false;
}

}  // namespace quorva
