// Stage 3, tenth run of rules: elatives after a number, plural stems,
// present plurals after their subject ("X and Y", "heitä", "he", a comma),
// possessive suffixes, the local cases with "in" and "to", superlatives,
// agent participles with "by", and the passive after the negative verb
// ("is not").
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A closed gate ends only this block, and the caller goes on to the next one. The gate has to list
// each tail its function tests, or that rule is never tried.
constexpr EndingGate kElativeAndPluralStemEndings{{U" ista istä ", U" mien ", U" kat ", U" kit ", U" oivat "},
                                                  {{2, U"aaää"}}};

bool Elative_And_Plural_Stem_Rules() {
    if (!Gate_Open(kElativeAndPluralStemEndings)) return false;
    // "taloista" minus four letters is "talo". The number or the earlier "from" is required
    // because -ista alone is weak evidence for a plural elative.
    if (Tail_In(4, U" ista istä ") && TargetIndex > 2 &&
        (Number_Of(T(-1)) > 0 || PrevPendingWord == U"from"sv) && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    // A partitive after an elative whose base is an adjective in -nen.
    if (Tail_Inside(2, U"aaää") && TargetIndex > 2 && Occurs(Right(S(-2), 3) + U" ", U" sta stä ") &&
        Right(PrevHeadword, 3) == U"nen"sv && Probe(1))
        return true;
    // "voimien" is tried as "voimi", then as "voima".
    if (Tail_In(4, U" mien ") && Probes({{2, U""}, {3, U"a"}})) return Genitive_Hit(true);
    // The plural has a single k where the base has two: "paikat" becomes "paik" plus "ka",
    // "paikka". The next rule does the same for -ki, as in "pankit" and "pankki".
    if (Tail(3) == U"kat"sv && Probe(2, U"ka") && Accept_Or_Undo(WordClass < 3 || WordClass == 5))
        return Plural_Hit();
    if (Tail(3) == U"kit"sv && Probe(2, U"ki") && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    if (Tail(5) == U"oivat"sv && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    return false;
}

// A present plural after "X and Y", "X or Y", a number or a plural noun.
bool Plural_After_Plural_Subject() {
    // The index test comes first so that S(-4) below stays within the sentence.
    if (!(Tail_In(3, U" vat vät ") && SourceIndex > 4)) return false;
    bool subject = false;
    if (Contains(T(-1), U" and ") || Number_Of(S(-4)) > 0 || Occurs(U" " + T(-1) + U" ", U" and or "))
        subject = true;
    if (PrevPlural > 0 && PrevWordClass < 3) subject = true;
    if (!subject) return false;
    if (Probes({{3, U""}, {4, U"ta"}, {4, U"la"}, {3, U"a"}})) return true;
    // "ajattelevat" minus seven letters plus "ella" is "ajatella". The length test guarantees that
    // at least two letters of stem remain after the cut.
    return Len(LookupWord) > 8 && Probe(7, U"ella");
}

constexpr EndingGate kSubjectAndPossessiveLateEndings{
    {U" vat vät ", U" git ", U" ensa ensä ", U" in ", U" teeni ", U" nne ", U" ioita iöitä ", U" koja köjä ",
     U" livat livät ", U" tta ttä ", U" eista eistä ", U" vaan vään "}};

bool Subject_And_Possessive_Rules() {
    // This runs ahead of the gate and asks for the strongest evidence of a plural subject. On a
    // miss, -vat words get further chances below, after "heitä", "he" or "ne", and a comma.
    if (Plural_After_Plural_Subject()) return true;
    if (!Gate_Open(kSubjectAndPossessiveLateEndings)) return false;
    // "heitä ... -vat": the object pronoun two words back is the subject.
    if (Tail_In(3, U" vat vät ") && SourceIndex > 4 && Lower_Is(S(-4), U"heitä") &&
        Probes({{3, U""}, {4, U"la"}, {3, U"a"}})) {
        // The earlier translation is overwritten only once the verb is found, so a miss leaves the
        // sentence as it was.
        T(-2) = U"they";
        return true;
    }
    if (Tail_In(3, U" vat vät ") && TargetIndex > 1 &&
        (Occurs(U" " + S(-2) + U" ", U" he ne ") || Contains(T(-1), U" and ")) &&
        Probes({{3, U""}, {4, U"la"}, {3, U"a"}}))
        return true;
    // Here nk has turned into ng: "kaupungit" minus three letters plus "ki" is "kaupunki".
    if (Tail(3) == U"git"sv && Probe(3, U"ki") && Accept_Or_Undo(WordClass < 3)) return Plural_Hit();
    // "nimensä" becomes "nimi". The Finnish suffix does not say whose it is, so the pronoun comes
    // from PossessivePronoun as it stands at this moment.
    if (Tail_In(4, U" ensa ensä ") && Probe(4, U"i")) return Pending_Hit(PossessivePronoun);
    // "panin" becomes "panna". The person is in the ending, so the subject has to be supplied as a
    // pending word.
    if (Tail_In(2, U" in ") && Probe(2, U"na")) {
        Tense = 1;
        return Pending_Hit(U"i");
    }
    // "tunteeni" minus five letters plus "ne" is "tunne".
    if (Tail_In(5, U" teeni ") && Probe(5, U"ne") && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"my");
    if (Tail_In(3, U" nne ") && Probes({{3, U""}, {4, U""}}) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"your");
    if (Tail_In(5, U" ioita iöitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(4, U" koja köjä ") && Probe(3, U"ko")) return Plural_Hit();
    if (Tail_In(3, U" vat vät ") && TargetIndex > 2 && Trim(T(-1)) == U","sv && Probe(3, U"a")) return true;
    if (Tail_In(5, U" livat livät ") && Probe(4, U"la") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(3, U" tta ttä ") && Probe(2, U"on")) return true;
    if (Tail_In(5, U" eista eistä ") && Probe(5, U"i")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(4, U" vaan vään ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"have");
    }
    return false;
}

constexpr EndingGate kLocalCaseEndings{
    {U" massa mässä ", U" kissa kissä ", U" ssa ssä ", U" lle ", U" eet ", U" oisia öisiä ", U" mien ",
     U" tetut tetyt ", U" mman mmän ", U" misesta misestä ", U" kaat käät ", U" iisi iini ", U" toi töi ",
     U" kon kön "},
    {{5, U" teita teitä "}, {4, U" vina vinä "}}};

// The local cases of a noun: "in" and "to".
bool Local_Case_Rules() {
    if (!Gate_Open(kLocalCaseEndings)) return false;
    if (Tail_In(5, U" massa mässä ") && SourceIndex < 3 && Probe(3) && Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(U"in");
    // A base in -ka gets the first try and counts as plural; if it fails, the general -ssa rule
    // below strips three letters and leaves the number alone.
    if (Tail_In(5, U" kissa kissä ") && Probe(4, U"ka") && Accept_Or_Undo(WordClass < 3)) {
        Plural = 1;
        return Pending_Hit(U"in");
    }
    if (Tail_In(3, U" ssa ssä ") && Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"in");
    if (Tail_In(3, U" lle ") && Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
    if (Tail_In(3, U" eet ") && Probe(2)) return Plural_Hit();
    // "iloisia" becomes "iloi" plus "nen", "iloinen".
    if (Tail_In(5, U" oisia öisiä ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(4, U" mien ") && Probe(3, U"a") && Accept_Or_Undo(WordClass < 3)) return Genitive_Hit(true);
    // "opetetut" minus four letters plus "taa" is "opettaa".
    if (Tail_In(5, U" tetut tetyt ") && Probe(4, U"taa")) return Tense_Hit(3);
    // "vanhemman" becomes "vanhempi" on the first try. Superlatives missed here come up again in
    // Superlative_And_Agent_Rules, which can add "most".
    if (Tail_In(4, U" mman mmän ") && Probes({{3, U"pi"}, {1, U""}, {4, U"n"}})) return Genitive_Hit();
    if (Tail_In(7, U" misesta misestä ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    if (Tail_Inside(5, U" teita teitä ") && Probe(3)) return Plural_Hit();
    if (Tail_Inside(4, U" vina vinä ") && Probe(3, U"a")) return Pending_Hit(U"as");
    // "asiakkaat" minus four letters plus "as" is "asiakas".
    if (Tail_In(4, U" kaat käät ") && Probe(4, U"as")) return Plural_Hit();
    if (Tail_In(4, U" iisi iini ") && Probe(3))
        return Pending_Hit(Tail(2) == U"ni"sv ? U"to my" : U"to your");
    if (Tail_In(3, U" toi töi ")) {
        // "auttoi" becomes "auttaa" and is marked as past; the second try keeps the whole word,
        // adds "da" and sets no tense.
        if (Probe(2, U"aa")) return Tense_Hit(1);
        if (Probe(0, U"da")) return true;
    }
    // "verkon" becomes "verk" plus "ko", "verkko".
    if (Tail_In(3, U" kon kön ") && Probe(2, U"ko")) return Genitive_Hit();
    return false;
}

// The agent participle after a genitive or a pending preposition; its cut
// depends on the ending.
bool Agent_Participle_After_Genitive() {
    if (!(TargetIndex > 1 && (Gen(-1) > 0 || !PrevPendingWord.empty()))) return false;
    // Zero means that neither ending matched. Both cuts leave the same stem: "sanomat" minus three
    // and "sanomien" minus four are both "sano", which the second try turns into "sanoa".
    long cut = 0;
    if (Tail_In(3, U" mat mät ")) cut = 3;
    if (Tail_In(4, U" mien ")) cut = 4;
    if (cut == 0) return false;
    if (!Probes({{cut, U"da"}, {cut, U"a"}, {cut, U"ta"}, {cut - 1, U"a"}, {cut + 1, U"a"}})) return false;
    Suffix_T(U" by");
    return Tense_Hit(2);
}

constexpr EndingGate kSuperlativeAndAgentLateEndings{{U" ota ", U" levat levät ", U" taan tään daan dään "},
                                                     {{3, U" mat mät "}, {2, U"aaää"}}};

bool Superlative_And_Agent_Rules() {
    if (Tail_In(4, U" mman mmän ")) {
        // "suurimman" minus four letters is "suuri", a plain adjective, so "most " is added. The
        // -mpi try comes after that step and its entry gets no "most ".
        if (Probes({{4, U""}, {5, U"a"}})) Prefix_T(U"most ");
        if (!Hit()) Probe(3, U"pi");
        if (Hit()) return Genitive_Hit();
    }
    if (Tail_In(2, U" si ") && Probe(2, U"ta") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(3, U" nnu nny ") && Probe(3, U"ta") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(2);
    // A following word in -t suggests the plural noun that the participle belongs to, so "by" is
    // added without a genitive before it.
    if (Tail_In(3, U" mat mät ") && Ends_With(S(2), U"t") && Probe(3, U"a") &&
        Accept_Or_Undo(WordClass == 3)) {
        Suffix_T(U" by");
        return Tense_Hit(2);
    }
    if (Agent_Participle_After_Genitive()) return true;
    // The rules above use tails that this gate does not list in full, so they have to stay in
    // front of it.
    if (!Gate_Open(kSuperlativeAndAgentLateEndings)) return false;
    if (LookupWord == U"ota"sv && Probe(1, U"taa")) return true;
    if (Tail_Inside(3, U" mat mät ")) {
        // "voimat" loses one letter and is "voima"; "vanhemmat" fails that way and becomes
        // "vanhempi".
        if (Probes({{1, U""}, {3, U"pi"}})) return Plural_Hit();
        if (Probe(3, U"da")) return Tense_Hit(3);
    }
    // After "they" a pronoun subject makes the plural stand.
    if (CodesEnd(U"29") && Tail_In(5, U" levat levät ")) {
        // PrevPlural is shared state and stays 1 even if both tries below miss. They turn
        // "tulevat" into "tulla" and "suutelevat" into "suudella".
        if (T(-1) == U"they"sv) PrevPlural = 1;
        if (PrevPlural > 0 && Probes({{4, U"la"}, {7, U"della"}})) return true;
    }
    if (Tail_Inside(2, U"aaää") && TargetIndex > 1 && S(-2) == PrevHeadword && PrevWordClass < 3 &&
        Probe(1, U"ta"))
        return Plural_Hit();
    if (CodesEnd(U"05") && Tail_Inside(2, U"aaää") && Probes({{1, U""}, {1, U"ta"}})) return Plural_Hit();
    if (Tail_In(4, U" taan tään daan dään ") && PrevWordClass == 98 && Probe(4) &&
        Accept_Or_Undo(WordClass < 3))
        return Pending_Hit(PossessivePronoun);
    return false;
}

// The passive after the negative verb: "ei sanota" is "is not said". The
// negative verb's slot (the previous word, or the one before it) is emptied
// and recoded, since "is not" now goes before the participle.
bool Passive_After_Negation() {
    // With TargetIndex above 4, stepping back two or four slots still gives an index of at least
    // 1.
    if (!(Tail_In(2, U" ta tä da dä ") && TargetIndex > 4 &&
          (CodeAt(TargetIndex - 1) == U"78"sv || CodeAt(TargetIndex - 3) == U"78"sv)))
        return false;
    // "sanota" minus two letters plus "a" is "sanoa". The negative verb's slot is changed only
    // after this succeeds, so a miss does not lose the negation.
    if (!(Probes({{2, U"a"}, {2, U""}}) && Accept_Or_Undo(WordClass == 3))) return false;
    const long back = Mid(ClassCodes, TargetIndex - 2) == U"78"sv ? 2 : 4;
    TargetWords[TargetIndex - back].clear();
    Set_Code_At(TargetIndex - back, U"08");
    PendingWord = U"is not";
    return Tense_Hit(2);
}

bool Passive_Rules() {
    // The negated passive goes first, since it alone clears the slot of the negative verb.
    if (Passive_After_Negation()) return true;
    // "juodaan" minus two letters is already the infinitive "juoda"; "is" and the past participle
    // then form the English passive.
    if (Tail_In(4, U" taan tään daan dään ") && Probe(2) && Accept_Or_Undo(WordClass == 3)) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Tail_In(5, U" telut telyt ") && Probe(5, U"ella")) return Tense_Hit(2);
    if (Tail_In(5, U" livat livät ") && Probe(4, U"la") && Accept_Or_Undo(WordClass == 3)) return true;
    return false;
}

}  // namespace

// The first block to complete the word wins, so moving a block changes which reading a shared
// ending such as -mman, -mien or -taan receives.
bool Stage3_Subject_Case_And_Negation_Rules(Stage3Word&) {
    if (Elative_And_Plural_Stem_Rules()) return true;
    if (Subject_And_Possessive_Rules()) return true;
    if (Local_Case_Rules()) return true;
    if (Superlative_And_Agent_Rules()) return true;
    return Passive_Rules();
}

}  // namespace quorva
