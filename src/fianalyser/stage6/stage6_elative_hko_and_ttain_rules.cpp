// Stage 6, past forms in -duin/-duit ("i", "you"), elatives ("from"), the
// diminutive -hko ("little", "-ish"), -miseksi ("for"), perfect
// participles, possessive forms, -sittain ("is by ... standards") and
// -ttain ("-wise"), -kaa (a plural after a number, "please" at the head of
// a sentence), and genitives and other case forms.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-hko": a little of the adjective; an adjective in -y becomes "-ish".
bool Diminutive_Adjective() {
    // Only an adjective (class 5) may carry the diminutive. A stem that hits with another class is
    // taken back, so the word passes to the later rules without a stray translation.
    if (!(Tail_In(3, U" hko hkö ") && Probes({{3, U""}, {4, U"ka"}}) && Accept_Or_Undo(WordClass == 5)))
        return false;
    // The final "y" is dropped before the ending, so "dusty" gives "dustish", while "small" gives
    // "little small".
    if (Right(T(0), 1) == U"y"sv)
        T(0) = Left(T(0), Len(T(0)) - 1) + U"ish";
    else
        Prefix_T(U"little ");
    return true;
}

// "-kaa": a plural after a number; a verb that opens the sentence is a
// request ("please ...").
bool Plural_Or_Request() {
    // Words in -lkkaa are kept out before a stem is tried and go on to the later rules.
    if (!(Tail_In(3, U" kaa kää ") && !Tail_In(5, U" lkkaa lkkää "))) return false;
    if (Probe(1)) {
        // Slot -1 holds the separator, so the number is looked for at -2, as digits in the
        // translation or the source, or by its tag. Without one the hit still stands, but as a
        // singular.
        if (TargetIndex > 2 && (Val(T(-2)) > 0 || Val(S(-2)) > 0 || Tag(-2) == U"Nu"sv)) Plural = 1;
        return true;
    }
    // Reached only when cutting one letter found nothing: "antakaa" fails as "antaka", then as
    // "antaata", and hits as "antaa".
    if (!Probes({{3, U"ata"}, {3, U"a"}})) return false;
    if (TargetIndex == 1 && WordClass == 3) {
        Prefix_T(U"please ");
        WordClass = 9;
    }
    return true;
}

// The gate must list the ending of every rule placed below its check; a rule whose ending is
// missing here would not be reached by its own words.
constexpr EndingGate kPastElativeAndDiminutiveLateEndings{
    {U" aa ää ", U" vista vistä ", U" miseksi ", U" llut llyt anut änyt nnut nnyt ", U" ksensa ksensä ",
     U" lleensa lleensä ", U" sisikin ", U" seksi ", U" lleen "}};

bool Past_Elative_And_Diminutive_Rules() {
    if (Tail_In(3, U" man män ") && Probe(2, U"pi")) return true;
    if (Tail_In(5, U" piaan piään ") && Probe(2, U"s")) return Genitive_Hit();
    // "kaaduin" loses four letters and gains "tua", giving "kaatua"; the person is lost with the
    // ending, so it is carried by the pending word.
    if (Tail_In(4, U" duin dyin ") && Probe(4, U"tua")) {
        PendingWord = U"i";
        return Tense_Hit(1);
    }
    if (Tail_In(4, U" duit dyit ") && Probe(4, U"tua")) {
        PendingWord = U"you";
        return Tense_Hit(1);
    }
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return true;
    // "kouluista" is looked up as the singular "koulu", so the plural has to be set by hand.
    if (Tail_In(5, U" uista yistä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (CodesEnd(U"01") && !Whole_Word(U"omasta") && Tail_In(5, U" masta mästä ") && Gen(-1) > 0 && Probe(3))
        return Pending_Hit(U"from");
    if (Whole_Word(U"tuli") && CodesEnd(U"01") && Probe(1, U"la")) return Tense_Hit(1);
    // "kaupungista" becomes "kaupun" plus "ki", which undoes the change of nk to ng.
    if (Whole_Word(U"kaupungista") && PrevPendingWord == U"from"sv && Probe(5, U"ki"))
        return Pending_Hit(U"from");
    if (Whole_Word(U"sivusi") && CodesEnd(U"01") && Gen(-1) == 0 && Probe(2, U"ttaa")) return Tense_Hit(1);
    if (Diminutive_Adjective()) return true;
    if (!Gate_Open(kPastElativeAndDiminutiveLateEndings)) return false;
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1 && (Tag(-1) == U"pp"sv || PrevWordClass == 5) && Probe(1))
        return true;
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && Gen(-1) > 0 && Probe(1)) return true;
    if (Tail_In(5, U" vista vistä ") && Probe(2)) return true;
    // "-miseksi" closing a sentence after a noun: "for ..."; the noun
    // before it is marked as the owner.
    if (Tail_In(7, U" miseksi ") && PrevWordClass < 3 && SourceIndex + 2 >= SourceCount && Probe(5, U"nen")) {
        Prefix_T(U"for ");
        WordClass = 81;
        if (TargetIndex > 2) Set_Tag(-2, U"g1");
        return true;
    }
    // Two stems cover two verb types: "tullut" gives "tulla" with the first, "halunnut" gives
    // "haluta" with the second.
    if (Tail_In(4, U" llut llyt anut änyt nnut nnyt ") && Probes({{2, U"a"}, {4, U"ta"}}))
        return Tense_Hit(2);
    if (Tail_In(6, U" ksensa ksensä ") && Probe(6, U"s")) return Pending_Hit(PossessivePronoun);
    // "olleensa" gives "olla". The participle is formed first, and "to have " then goes in front
    // of it.
    if (Tail_In(7, U" lleensa lleensä ") && Probe(5, U"a")) {
        Stage6_Participle_As(8);
        Prefix_T(U"to have ");
        return true;
    }
    if (Tail(7) == U"sisikin"sv && Probe(7, U"a")) {
        PendingWord = U"would have also";
        return Tense_Hit(2);
    }
    // A word in -miseksi that does not close the sentence after a noun also lands here, with the
    // same stem but "to be" instead of "for".
    if (Tail(5) == U"seksi"sv && Probe(5, U"nen")) return Pending_Hit(U"to be");
    if (Tail(5) == U"lleen"sv && Probe(5)) return Pending_Hit(U"to");
    return false;
}

// Same duty as the gate above: a new ending below the check in the next function needs an entry
// here too.
constexpr EndingGate kCaseAndAdverbLateEndings{
    {U" sta stä ", U" stivat stivät ", U" nevat nevät ", U" ksemme ", U" aista äistä ", U" oisten öisten ",
     U" rsi ", U" stamme stämme ", U" htaan htään ", U" aadin äädin ", U" paiden päiden ", U" pana pänä "}};

bool Case_And_Adverb_Rules() {
    if (Tail_In(7, U" kemasta kemästä ") && Source_Ends(2, 3, U" sta stä ") && Probe(7, U"hda")) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Tail_In(3, U" ten ") && Probe(3, U"n")) return Genitive_Hit();
    if (Tail_In(4, U" iaan iään ") && Probe(2)) return Pending_Hit(U"to");
    // Must stay ahead of the -ttain rule, which also matches these words and could turn them into
    // "-wise".
    if (Tail_In(7, U" sittain sittäin ") && Probe(7, U"nen")) {
        T(0) = U"is by " + T(0) + U" standards";
        return true;
    }
    if (Tail_In(5, U" ttain ttäin ") && (Probe(5) || Noun_Stem_Probe(5, 5) || Noun_Stem_Probe(6, 5))) {
        Suffix_T(U"-wise");
        return true;
    }
    if (Plural_Or_Request()) return true;
    if (!Gate_Open(kCaseAndAdverbLateEndings)) return false;
    if (Tail_In(3, U" sta stä ") && Source_Ends(2, 3, U" nut nyt lut lyt ") && Probe(3))
        return Pending_Hit(U"from");
    // After a negative verb, -sta can belong to the verb stem itself: in "en nosta" nothing is
    // cut, and "nosta" plus "a" gives "nostaa".
    if (Tail_In(3, U" sta stä ") && PrevWordClass != 3 && SourceIndex > 2 &&
        In_List_Lower(S(-2), U" en et ette emme ") && Probe(0, U"a"))
        return true;
    if (Tail_In(6, U" stivat stivät ") && CodesEnd(U"01") && PrevPlural == 0 && Probe(4, U"aa"))
        return Tense_Hit(1);
    if (Tail_In(5, U" nevat nevät ") && CodesEnd(U"01") && Probe(4, U"taa")) return true;
    if (Tail_In(6, U" ksemme ") && Probe(6) && Verb_Hit()) return Pending_Hit(U"in order for us to");
    if (Tail_In(5, U" aista äistä ") && TargetIndex > 1 && Tag(-1) == U"Nu"sv && Probe(3, U"nen"))
        return Plural_Hit();
    // "iloisten" becomes "iloi" plus "nen", so "iloinen"; the -ten rule above tries only "iloisn".
    if (Tail_In(6, U" oisten öisten ") && Probe(4, U"nen")) return Genitive_Hit();
    if (Tail_In(3, U" rsi ") && Probe(0, U"a") && Verb_Hit()) return true;
    if (Tail_In(6, U" stamme stämme ") && Probes({{6, U""}, {6, U"nen"}})) return Pending_Hit(U"from our");
    if (Tail_In(5, U" htaan htään ") && Probe(4, U"das")) return Genitive_Hit();
    if (Tail_In(5, U" aadin äädin ") && Probe(3, U"ti")) return Genitive_Hit();
    if (Tail_In(6, U" paiden päiden ") && Probe(6, U"vas")) return Genitive_Hit(true);
    if (Tail_In(4, U" pana pänä ") && Probe(3, U"i")) return Pending_Hit(U"as");
    return false;
}

}  // namespace

// The order matters: the narrower -uista and -masta rules of the first list get their chance
// before the general -sta rules of the second.
bool Stage6_Elative_Hko_And_Ttain_Rules(Stage6Word&) {
    if (Past_Elative_And_Diminutive_Rules()) return true;
    return Case_And_Adverb_Rules();
}

}  // namespace quorva
