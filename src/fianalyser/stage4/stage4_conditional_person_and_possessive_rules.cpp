// Stage 4, fourth run of rules: conditionals of the second and first person
// ("you would", "i would"), superlatives with "most", the passive ("is",
// "is being"), genitive and plural stems, the first person plural ("we"),
// translative plurals, possessive suffixes, third-person verbs after a noun
// or "he", "she", "it", clitics with "also", inhabitant nouns (" resident")
// and possessive suffixes on case forms.
//
// Four rules shorten the word itself: the -vat rule after a noun (by three
// letters, for the rules up to the -si/-ni case rule), that rule (by two
// more), and the -nsa and -mme case rules. The word is whole again from the
// -si past rule on and after each of the last two.
#include "fianalyser/stage4/stage4_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr EndingGate kConditionalSuperlativeAndPluralEndings{
    {U" telisit ", U" telisin ", U" vinta vintä ", U" vin vin ", U" llaan llään ", U" jan jän ",
     U" ksiinsa ksiinsä ", U" aise äise ", U" jien ", U" damme dämme ", U" ksiin ", U" via viä ",
     U" ria riä ", U" rra rrä ", U" set ", U" oituja öityjä ", U" oitu öity ", U" sy su so "}};

bool Conditional_Superlative_And_Plural_Rules() {
    if (!Gate_Open(kConditionalSuperlativeAndPluralEndings)) return false;
    if (Tail_In(7, U" telisit ") && Probe(7, U"ella") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"you would");
    if (Tail_In(7, U" telisin ") && Probe(7, U"ella") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"i would");
    if (Tail_In(5, U" vinta vintä ") && Probe(4, U"a")) return Pending_Hit(U"most");
    if (Tail_In(3, U" vin vin ") && Probe(2, U"a")) return Pending_Hit(U"most");
    if (Tail_In(5, U" llaan llään ") && Probe(2) && Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (Tail_In(3, U" jan jän ") && Probe(3, U"ika")) return Genitive_Hit();
    if (Tail_In(7, U" ksiinsa ksiinsä ") && Probe(7, U"s")) {
        Plural = 1;
        return Pending_Hit(U"to their");
    }
    if (Tail_In(4, U" aise äise ") && Probe(1, U"ta")) return Genitive_Hit();
    if (Tail_In(4, U" jien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(5, U" damme dämme ") && Probe(5, U"taa")) return Pending_Hit(U"we");
    if (Tail_In(5, U" ksiin ") && Probe(5, U"s")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" via viä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(3, U" ria riä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(3, U" rra rrä ") && Probe(2, U"taa")) return Plural_Hit();
    if (Tail_In(3, U" set ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(6, U" oituja öityjä ") && Probe(4, U"da")) return Tense_Hit(3);
    if (Tail_In(4, U" oitu öity ") && Probe(2, U"da")) return Tense_Hit(3);
    if (Tail_In(2, U" sy su so ") && Probe(0, U"a") && Accept_Or_Undo(WordClass == 3)) return true;
    return false;
}

// A verb in -aa/-ää after a noun or "he", "she", "it" that was found in its
// own form.
bool Third_Person_Verb() {
    const bool after_subject = CodesEnd(U"01") || (TargetIndex > 1 && InList(T(-1), U" he she it "));
    if (!(after_subject && Tail_Inside(2, U"aaää") && PrevHeadword == LCase(S(-2)))) return false;
    if (W_Ends(U"kaa")) Probe(3, U"ata");
    if (!Hit()) Probe(1, U"ta");
    return Accept_Or_Undo(WordClass == 3);
}

// A verb in -vat/-vät after a noun. Without a plural before it an adjective
// is tried; with "ja" two words back or a plural after it the word without
// -vat is tried as a past or present stem. The shortened word stays for the
// rules after this one.
bool Plural_Verb_After_Noun() {
    if (!(CodesEnd(U"01") && Tail_Inside(3, U" vat vät "))) return false;
    if (PrevPlural == 0 && Probe(1) && Accept_Or_Undo(WordClass == 5)) return true;
    if (!((SourceIndex > 4 && S(-4) == U"ja"sv) || Ends_With(S(2), U"t"))) return false;
    Shorten_Word(3);
    Probes({{0, U""}, {0, U"a"}});
    if (!Hit() && W_Ends(U"oi") && Probe(1, U"a")) return Tense_Hit(1);
    if (!Hit() && W_Ends(U"si") && Probe(2, U"taa")) return Tense_Hit(1);
    if (!Hit() && W_Ends(U"ri") && Probe(1, U"ra")) return Tense_Hit(1);
    if (!Hit()) Probes({{1, U"ta"}, {3, U"ata"}});
    if (!Hit() && W_Ends(U"ni") && Probe(1, U"taa")) Tense = 1;
    if (Hit()) return true;
    return Tail_Inside(2, U" si ") && Probe(2, U"a") && Accept_Or_Undo(WordClass == 3);
}

constexpr EndingGate kPastCliticAndPossessiveEndings{
    {U" si ", U" ksi ", U" sinkin ", U" ksethan ksethän ", U" kathan käthän ", U" keitaan keitään ",
     U" paavatko päävätkö ", U" lia liä ", U" jaat jäät ", U" jat jät ", U" teni ", U" tesi ", U" temme ",
     U" lainen läinen ", U" llaan llään "}};

bool Past_Clitic_And_Possessive_Rules() {
    if (!Gate_Open(kPastCliticAndPossessiveEndings)) return false;
    if (CodesEnd(U"01") && Tail_In(2, U" si ") && !W_Ends(U"ksi") && Gen(-1) == 0 && Probe(2, U"a") &&
        Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(6, U" sinkin ") && Probe(6, U"nen")) {
        Plural = 1;
        return Pending_Hit(U"also");
    }
    if (Tail_In(7, U" ksethan ksethän ") && Probe(7, U"s")) return Plural_Hit();
    if (Tail_In(6, U" kathan käthän ") && Probe(5, U"ka")) return Plural_Hit();
    if (Tail_In(7, U" keitaan keitään ") && Probe(7, U"e")) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    // "tapaavatko": does ... meet.
    if (Tail_In(8, U" paavatko päävätkö ") && Probe(8, U"vata")) {
        T(0) = U"does";
        DeferredVerb = U"meet";
        return true;
    }
    if (Tail_In(3, U" lia liä ") && Probe(1)) return Plural_Hit();
    if (Tail_In(4, U" jaat jäät ") && Probe(2, U"s")) return Plural_Hit();
    if (Tail_In(3, U" jat jät ") && Probe(3, U"ika")) return Plural_Hit();
    if (Tail_In(4, U" teni ") && Probe(4, U"s")) return Pending_Hit(U"my");
    if (Tail_In(4, U" tesi ") && Probe(4, U"s")) return Pending_Hit(U"your");
    if (Tail_In(5, U" temme ") && Probe(5, U"s")) return Pending_Hit(U"our");
    if (Tail_In(6, U" lainen läinen ") && Probe(4) && Accept_Or_Undo(WordClass < 3)) {
        Suffix_T(U" resident");
        return true;
    }
    if (Tail_In(5, U" llaan llään ") && Probe(2) && Accept_Or_Undo(WordClass == 3)) {
        PendingWord = U"is being";
        return Tense_Hit(2);
    }
    return false;
}

// The word without its own suffix is a case form of a word that the
// case-ending analysis finds: the case's preposition, then the owner.
bool Possessive_On_Case_Form(long suffix, TextView owner) {
    Shorten_Word(suffix);
    if (!InList(Right(LookupWord, 3), CaseEndings)) return false;
    if (!Case_Probe()) return false;
    PendingWord = PendingWord + U" " + Text(owner);
    return true;
}

// "talossani": in my house. "Minullani on": "on" with an own word after it
// is taken into the word ("has", "hasn't") when the word is the sentence's
// own token; a part of a compound never takes the next word.
bool Possessive_Si_Ni_On_Case_Form(const Stage4Word& word) {
    if (!Tail_In(2, U" si ni ")) return false;
    Shorten_Word(2);
    if (!InList(Right(LookupWord, 3), CaseEndings) || !Case_Probe()) return false;
    const Text owner = My_Or_Your(word.EntryCopy);
    const bool own_token = !CompoundMode && AnalysedWord == LCase(S(0));
    if (own_token && PendingWord == U"on"sv && (S(2) == U"ei ole"sv || S(2) == U"on"sv)) {
        Suffix_T(S(2) == U"on"sv ? U" has" : U" hasn't");
        PendingWord = owner;
        SourceIndex += 2;
        return true;
    }
    PendingWord = PendingWord + U" " + owner;
    return true;
}

// A past in -si after a word that was found in its own form or copied
// through.
bool Past_In_Si(const Stage4Word& word) {
    LookupWord = word.EntryCopy;
    if (!(TargetIndex > 0 && PrevWordClass != 95 && Tail_In(2, U" si ") && !W_Ends(U"ksi"))) return false;
    const Text previous = LCase(S(-2));
    if (!(PrevHeadword == previous || LCase(T(-1)) == previous)) return false;
    return Probes({{2, U"ta"}, {2, U"da"}}) && Accept_Or_Undo(WordClass == 3) && Tense_Hit(1);
}

constexpr EndingGate kPluralSuffixAndPersonEndings{{U" ea eä ", U" nsa nsä ", U" tti ", U" meeni meesi "},
                                                   {{3, U" vat vät "}}};

bool Plural_Suffix_And_Person_Rules() {
    if (!Gate_Open(kPluralSuffixAndPersonEndings)) return false;
    if (Tail_In(2, U" ea eä ") && Probe(2, U"i")) return Plural_Hit();
    if (Tail_In(3, U" nsa nsä ")) {
        if (Probe(4, U"s") && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
        if (Probe(2)) return true;
        if (Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(3, U" tti ") && Probes({{0, U"a"}, {1, U"aa"}})) return Tense_Hit(1);
    if (Tail_Inside(3, U" vat vät ") && SourceIndex > 4 && S(-4) == U"ja"sv && Probe(3, U"a")) return true;
    if (Tail_In(5, U" meeni meesi ") && Probe(5, U"n")) return Pending_Hit(My_Or_Your(LookupWord));
    return false;
}

}  // namespace

bool Stage4_Conditional_Person_And_Possessive_Rules(Stage4Word& word) {
    if (Conditional_Superlative_And_Plural_Rules()) return true;
    if (Third_Person_Verb()) return true;
    if (Tail_Inside(1, U"aä") && Probe(1) && Accept_Or_Undo(WordClass < 3)) return true;
    if (Tail_In(5, U" oivat öivät ") && Probe(5, U"aa")) return Tense_Hit(1);
    if (Plural_Verb_After_Noun()) return true;
    if (Past_Clitic_And_Possessive_Rules()) return true;
    if (Possessive_Si_Ni_On_Case_Form(word)) return true;
    if (Past_In_Si(word)) return true;
    if (Plural_Suffix_And_Person_Rules()) return true;

    const bool his = Tail_In(3, U" nsa nsä ") && Possessive_On_Case_Form(3, U"his");
    LookupWord = word.EntryCopy;
    if (his) return true;
    const bool our = Tail_In(3, U" mme ") && Possessive_On_Case_Form(3, U"our");
    LookupWord = word.EntryCopy;
    return our;
}

}  // namespace quorva
