// Stage 6, essives in -na ("as"; a verb also gets "as " before and " by"
// after its translation), illatives and the infinitive in -maan ("to"),
// elatives ("from"), translatives in -ksi ("for", "to be"), the past
// perfect with a possessive suffix ("he had"), plural genitives, past
// forms and participles, and "also" for the clitic -kin.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-mana": the essive of a noun, or the agent participle of a verb ("as
// ... by").
bool Essive_Or_Agent() {
    if (!Tail_In(4, U" mana mänä ")) return false;
    if (Probes({{2, U""}, {4, U"n"}})) return Pending_Hit(U"as");
    if (!(Probes({{4, U""}, {4, U"da"}, {4, U"ata"}}) || Verb_Stem_Probe(1, 4))) return false;
    PendingWord = U"as";
    Stage6_Participle_As(80);
    T(0) = U"as " + T(0) + U" by";
    return true;
}

// "-eensa": the past perfect, "he had" by the subject's possessive ("she
// had" too: without it a woman's name as the subject left the bare past
// participle).
bool Past_Perfect_With_Owner() {
    if (!(Tail_In(5, U" eensa eensä ") && Verb_Stem_Probe(5, 3, U"t"))) return false;
    if (PossessivePronoun == U"their"sv) PendingWord = U"they had";
    if (PossessivePronoun == U"his"sv) PendingWord = U"he had";
    if (PossessivePronoun == U"its"sv) PendingWord = U"it had";
    if (PossessivePronoun == U"her"sv) PendingWord = U"she had";
    return true;
}

// "-neeseen": "to", or "to" and a participle read as an adjective.
bool Illative_Participle() {
    if (!Tail_In(7, U" neeseen ")) return false;
    if (Probe(5)) return Pending_Hit(U"to");
    if (Probe(7, U"a") && Verb_Hit()) {
        Stage6_Participle_As(5);
        return Pending_Hit(U"to");
    }
    return false;
}

// "-ksi": the translative, "for" or "to be"; after an adverb in -vasti the
// "to be" goes before that adverb.
bool Translative() {
    if (!Tail_In(5, U" maksi mäksi miksi seksi ")) return false;
    if (Probe(3)) return Pending_Hit(U"for");
    if (Probes({{5, U"pi"}, {6, U"n"}, {7, U"on"}, {7, U"ön"}}))
        Accept_Or_Undo(WordClass < 3 || WordClass == 5);
    if (!Hit()) Probes({{4, U"inen"}, {5, U"nen"}});
    if (!Hit()) return false;
    PendingWord = Right(Headword, 5) == U"minen"sv ? U"for" : U"to be";
    if (TargetIndex > 2 && Source_Ends(-2, 5, U" vasti västi ") && PrevWordClass == 5) {
        T(-2) = U"to be " + T(-2);
        PendingWord.clear();
    }
    if (Tail(5) == U"seksi"sv && TargetIndex > 2 && Gen(-2) != 0) PendingWord = U"for";
    return true;
}

constexpr EndingGate kEssiveAndIllativeEndings{{U" mana mänä ",
                                                U" oiden öiden ",
                                                U" jat jät ",
                                                U" rin ",
                                                U" viin ",
                                                U" jistaankin jistäänkin ",
                                                U" sina sinä ",
                                                U" vista vistä ",
                                                U" laisten läisten ",
                                                U" nemaan nemään ",
                                                U" ioiden iöiden ",
                                                U" telemaan telemään ",
                                                U" mantena mäntenä ",
                                                U" misen pisen ",
                                                U" joista jöistä ",
                                                U" atiin ",
                                                U" nneet ",
                                                U" miseen ",
                                                U" kemiin ",
                                                U" kseksi ",
                                                U" nnut nnyt ",
                                                U" eensa eensä ",
                                                U" sta stä ",
                                                U" eista eistä "}};

bool Essive_And_Illative_Rules() {
    if (!Gate_Open(kEssiveAndIllativeEndings)) return false;
    if (Essive_Or_Agent()) return true;
    if (Tail_In(5, U" oiden öiden ") && Probe(4)) return Genitive_Hit(true);
    if (Tail_In(3, U" jat jät ") && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" rin ") && Probe(2, U"ä")) return Genitive_Hit(true);
    if (Tail_In(4, U" viin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(10, U" jistaankin jistäänkin ") && Probe(9, U"a")) return Pending_Hit(U"also");
    if (Tail_In(4, U" sina sinä ") && Probe(4, U"nen")) return Pending_Hit(U"as");
    if (Tail_In(5, U" vista vistä ") && Probe(0, U"a")) return true;
    if (Tail_In(7, U" laisten läisten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    if (Tail_In(6, U" nemaan nemään ") && Probe(5, U"taa")) return Pending_Hit(U"to");
    if (Tail_In(6, U" ioiden iöiden ") && Probe(6, U"a")) return Plural_Hit();
    if (Tail_In(8, U" telemaan telemään ") && Probe(8, U"ella")) return Pending_Hit(U"to");
    if (Tail_In(7, U" mantena mäntenä ") && Probe(4)) return Pending_Hit(U"on");
    if (Tail_In(5, U" misen pisen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(6, U" joista jöistä ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(5, U" atiin ") && Probe(4, U"da") && Verb_Hit()) {
        Tense = 2;
        return Pending_Hit(U"was");
    }
    if (Tail_In(5, U" nneet ") && Probe(3, U"a") && Verb_Hit()) return Tense_Hit(2);
    if (Tail_In(6, U" miseen ") && Probe(4, U"nen")) return Pending_Hit(U"for");
    if (Tail_In(6, U" kemiin ") && Probe(3, U"a")) return Pending_Hit(U"to");
    if (Tail_In(6, U" kseksi ") && Probe(6, U"s")) return Pending_Hit(U"for");
    if (Tail_In(4, U" nnut nnyt ") && Probe(2, U"a") && Verb_Hit()) return Tense_Hit(2);
    if (Past_Perfect_With_Owner()) return true;
    // An elative after a number word is a plural: "from" the things counted.
    if (CodesEnd(U"01") && Tail_In(3, U" sta stä ") && InList(T(-1), NumberWords) && Probe(3)) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (PrevPendingWord == U"from"sv && Tail_In(5, U" eista eistä ") && PrevWordClass == 5 && Probe(4)) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    return false;
}

constexpr EndingGate kPluralGenitiveAndTranslativeEndings{
    {U" maa mää ", U" tensa tensä ", U" llen ", U" sten ", U" aa ää ", U" neeseen ", U" liin ",
     U" oonsa öönsä ", U" lain läin ", U" jaan jään ", U" lakin ", U" avaa ävää ", U" ioista iöistä ",
     U" nnut nnyt ", U" meni ", U" maksi mäksi miksi seksi "}};

bool Plural_Genitive_And_Translative_Rules() {
    if (!Gate_Open(kPluralGenitiveAndTranslativeEndings)) return false;
    if (Tail_In(3, U" maa mää ") && Probe(1, U"ta")) return Plural_Hit();
    if (Tail_In(5, U" tensa tensä ") && Probe(5, U"s")) return Pending_Hit(PossessivePronoun);
    if (Tail_In(4, U" llen ") && Probe(1)) return Genitive_Hit();
    if (Tail_In(4, U" sten ") && Probe(3)) return Genitive_Hit(true);
    if (CodesEnd(U"03") && Tail_In(2, U" aa ää ") && Probe(1)) return true;
    if (Illative_Participle()) return true;
    if (Tail_In(4, U" liin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(5, U" oonsa öönsä ") && Probe(4)) return Pending_Hit(U"to");
    if (Tail_In(4, U" lain läin ") && Probe(2, U"ki")) return Genitive_Hit();
    // After a word whose last two letters but one are the same ("-ssa"),
    // "-jaan" is an illative.
    if (Tail_In(4, U" jaan jään ") && SourceIndex > 2 && Len(S(-2)) >= 3 &&
        Mid(S(-2), Len(S(-2)) - 1, 1) == Mid(S(-2), Len(S(-2)) - 2, 1) && Probe(2))
        return Pending_Hit(U"to");
    if (Whole_Word(U"lakin") && Probe(2, U"ki")) return Genitive_Hit();
    if (Tail_In(4, U" avaa ävää ") && SourceIndex > 2 && InList(S(-2), U" mitään jotain ") &&
        Probe(3, U"a") && Verb_Hit()) {
        Prefix_T(U"to ");
        WordClass = 9;
        return true;
    }
    if (Tail_In(6, U" ioista iöistä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(4, U" nnut nnyt ") && Probe(4, U"ta")) return Tense_Hit(2);
    if (Tail_In(4, U" meni ") && Probe(1, U"taa") && Verb_Hit()) return Tense_Hit(1);
    return Translative();
}

}  // namespace

bool Stage6_Essive_Illative_And_Translative_Rules(Stage6Word&) {
    if (Essive_And_Illative_Rules()) return true;
    return Plural_Genitive_And_Translative_Rules();
}

}  // namespace quorva
