// Stage 7, sixth run of rules: genitives in -sen, -ren, -mattoman and
// -misen (a verb's -misen as its -ing form), -an ("i" for a verb, else a
// genitive), illatives ("to"), elatives ("from"), a word after a number
// word, partitives in -aa after a function word or another -aa word, plurals,
// the past in -ki, verb forms through the verb stem tables, -leen ("to have"
// before a participle), and -vat verbs, whose rule settles the number of the
// subject.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -misen: the genitive of a -minen noun; found as a verb it is the -ing form.
bool Misen_Genitive() {
    if (!Tail_In(5, U" misen ")) return false;
    if (!Probes({{4, U"enna"}, {3, U"nen"}})) {
        if (Probe(5, U"a") && WordClass == 3) {
            Ing_Form();
            IngForm = 0;
            WordClass = 2;
        }
    }
    if (Hit()) return Genitive_Hit();
    return false;
}

// -an/-än: "i" for a verb, a genitive mark for anything else.
bool An_Ending() {
    if (!(Tail_In(2, U" an än ") && !Tail_In(4, U" taan tään maan mään dään daan laan lään "))) return false;
    if (!Has_Code(U"03")) Probe(2, U"taa");
    if (Probe_If_Missing(1)) {
        if (WordClass == 3) return Pending_Hit(U"i");
        return Genitive_Hit();
    }
    if (Probe(2, U"ka")) return Genitive_Hit();
    return false;
}

bool Illative_And_Elative_Rules() {
    if (Tail_In(3, U" hon hön ") && Probe(3)) return Pending_Hit(U"to");
    if (Tail_In(3, U" ren ") && Probe(2, U"i")) return Genitive_Hit();
    if (Tail_In(6, U" eisiin ")) {
        if (Probes({{5, U""}, {5, U"a"}, {7, U"ne"}, {7, U"re"}})) {
            Plural = 1;
            return Pending_Hit(U"to");
        }
        if (Noun_Stem_Probe(9, 0)) return true;
    }
    if (Tail_In(5, U" eista eistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(5, U" aista äistä oista öistä ")) {
        if (Probes({{4, U"a"}, {4, U""}, {5, U"a"}})) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
        if (Probe(3, U"nen")) return true;
    }
    if (TargetIndex > 1 && In_List_Lower(T(-1), NumberWords) && Noun_Stem_Probe(7, 0)) return true;
    if (Tail_In(3, U" maa mää ") && Probe(1, U"ta")) return true;
    if (Tail_In(4, U" riin siin ")) {
        if (Probe(2)) PendingWord = U"to";
        if (Noun_Stem_If_Missing(9, 0)) {
            if (WordClass == 9) PendingWord.clear();
            return true;
        }
    }
    return false;
}

// -aa/-ää as a partitive: after a function word, after a previous word that
// does not end in -aa (a verb's plural), or after one that does.
bool Partitive_Aa() {
    if (Tail_In(2, U" aa ää ") && SourceIndex > 2) {
        if (PrevWordClass == 9 && Probe(1)) return true;
        if (!Occurs(Right(S(-2), 1), U"aä") && Verb_Stem_Probe(1, 0)) return true;
    }
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1) {
        if (!Source_Ends(-2, 2, U" aa ää ") && UnsetSlotFlags[TargetIndex - 1] == 0) {
            (void)(Probes({{1, U""}, {1, U"ta"}}) || Verb_Stem_Probe(1, 0));
            if (Hit() && WordClass == 3) return Plural_Hit();
            if (Hit()) Undo_Hit();
        } else if (Source_Ends(-2, 2, U" aa ää ") && Probe(1)) {
            return true;
        }
    }
    return false;
}

constexpr EndingGate kPluralPastAndStemEndings{{U" mattoman mättömän ", U" nta ntä ", U" soo söö ", U" ki ",
                                                U" mia miä ", U" eeseen ", U" oita öitä ", U" ksi ",
                                                U" uoda yödä ", U" leen ", U" kseen ", U" dit ", U" seen "}};

bool Plural_Past_And_Stem_Rules() {
    if (!Gate_Open(kPluralPastAndStemEndings)) return false;
    if (Tail_In(8, U" mattoman mättömän ") && Probes({{5, U"on"}, {5, U"ön"}})) return Genitive_Hit();
    if (Tail_In(3, U" nta ntä ") && Probe(2)) return Plural_Hit();
    if (Tail_In(3, U" soo söö ") && Probe(1, U"a")) return Plural_Hit();
    if (Tail_In(2, U" ki ") && Probe(1, U"ea")) return Tense_Hit(1);
    if (Tail_In(3, U" mia miä ") && Probes({{2, U"a"}, {3, U"n"}})) return Plural_Hit();
    if (Tail_In(6, U" eeseen ") && Verb_Stem_Probe(5, 4, U"t")) {
        Tense = 2;
        return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" oita öitä ") && !W_Ends(U"ksi") && Verb_Stem_Probe(1, 0)) return true;
    if (Tail_In(4, U" uoda yödä ") && !W_Ends(U"ksi") && Verb_Stem_Probe(1, 0)) return true;
    if (Tail_In(4, U" leen ") && !W_Ends(U"kseen") && PrevWordClass != 3 && Probe(3, U"a")) {
        Prefix_T(U"to have ");
        WordClass = 8;
        return true;
    }
    if (Tail_In(3, U" dit ") && Probe(3, U"ti")) return Plural_Hit();
    if (W_Ends(U"eeseen") && Noun_Stem_If_Missing(8, 0)) return true;
    if (Tail_In(4, U" seen ") && !W_Ends(U"kseen") && Probe(1)) return Genitive_Hit();
    return false;
}

// -leen/-neen/-seen: a past participle; after a noun with a pending word it
// stands as it is, else it becomes the past form, "to have" before it
// unless the word opens the sentence or follows an adverb in -sti.
bool Perfect_Infinitive() {
    if (!(Tail_In(4, U" leen neen seen ") && !W_Ends(U"kseen"))) return false;
    if (!(Probe_If_Missing(4, U"a") || Verb_Stem_Probe(5, 1, U"t") || Verb_Stem_Probe(4, 3, U"yt") ||
          Verb_Stem_Probe(6, 5, U"iin")))
        return false;
    Tense = 2;
    if (CodesEnd(U"01") && !PrevPendingWord.empty()) return true;
    Make_Past_Form();
    Tense = 0;
    WordClass = 9;
    if (TargetIndex <= 2) return true;
    if (Right(S(-2), 3) == U"sti"sv) return true;
    Prefix_T(U"to have ");
    WordClass = 8;
    return true;
}

// -vat/-vät: "kaikki" or a plural participle before it makes the subject
// plural; a singular context takes the word found without its last letter.
bool Vat_Verb() {
    if (!(Tail_In(3, U" vat vät ") && !CodesEnd(U"01"))) return false;
    if (SourceIndex > 2) {
        if (S(-2) == U"kaikki"sv) PluralSubject = 1;
        if (Source_Ends(-2, 4, U" neet leet ")) PluralSubject = 1;
    }
    if (((PrevPlural == 0 && PluralSubject == 0) || SourceIndex == 1) && PossessivePronoun != U"their"sv &&
        TargetIndex > 1) {
        if (!Lower_Is(T(-1), U"they")) Probe(1);
        if (Hit()) return Plural_Hit();
    }
    if (TargetIndex > 2 && S(-2) == U"useimmat"sv && Probe(3, U"a")) return true;
    return false;
}

}  // namespace

bool Stage7_Genitive_Illative_And_Verb_Stem_Rules(Stage7Word&) {
    if (Tail_In(3, U" sen ") && Probe(1, U"t")) return Genitive_Hit();
    if (Tail_In(7, U" teeseen ") && Probe(7, U"de")) return Pending_Hit(U"to");
    if (Misen_Genitive()) return true;
    if (An_Ending()) return true;
    if (Illative_And_Elative_Rules()) return true;
    if (Partitive_Aa()) return true;
    if (Plural_Past_And_Stem_Rules()) return true;
    if (Perfect_Infinitive()) return true;
    if (Tail_In(6, U" eempaa eempää ") && !W_Ends(U"ksi") &&
        (Verb_Stem_Probe(4, 6, U"ut") || Verb_Stem_Probe(4, 6, U"yt")))
        return Pending_Hit(U"more");
    return Vat_Verb();
}

}  // namespace quorva
