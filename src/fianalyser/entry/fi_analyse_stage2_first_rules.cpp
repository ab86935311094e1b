// Stage 2 of the Finnish word-form analyser: a second list of ending rules on
// the word as stage 1 received it. Present plurals tested against their
// subject, the conditional, past plurals and persons, passive and agent
// participles, possessive suffixes, the abessive, and the hand-over of
// yes/no questions to the question routine.
#include "dictionary/lookup.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage2_rules.h"
#include "fianalyser/entry/fi_analyse_stages.h"
#include "fianalyser/stage3/fi_analyse_stage_3.h"
#include "lexicon/names_config.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Returns true so that a rule can end with it in one statement. The rules for -vat verbs use it as
// well, so "their" can be set on a word that has no possessive suffix.
bool Their_Hit() {
    PossessivePronoun = U"their";
    return true;
}
bool Previous_Source_Ends_In_T() {
    return Ends_With(S(-2), U"t");
}

// Tails that let a word into this group. The one-letter entries "t" and "n" already admit many of
// the longer ones, but the list still names each rule's ending, so a rule can be changed without
// working out which entry covers it.
constexpr EndingGate kPluralConditionalAndGenitiveEndings{
    {U" vat vät ", U" t ", U" sivat sivät ", U" aisiin äisiin ", U" aisiinkin äisiinkin ", U" n ",
     U" netun tetun tetyn detun detyn ", U" miin ", U" oi öi ", U" einen ", U" see ", U" mmin ",
     U" desta destä ", U" ta tä ", U" tivat tivät ", U" mpin ", U" uu ii ee oo "}};

bool Plural_Conditional_And_Genitive_Rules() {
    if (!Gate_Open(kPluralConditionalAndGenitiveEndings)) return false;
    if (CodesEnd(U"01") && PrevPendingWord.empty() && Tail_In(3, U" vat vät ") &&
        (Contains(T(-1), U" and ") || Contains(T(-1), U" or ") || S(-2) == PrevHeadword + U"a") &&
        Probe(3, U"a") && Accept_Class(3))
        return true;
    // "talot" gives "talo" and becomes a plural, while a verb in -t is a second person and gets
    // "you". A find of another class is withdrawn, so that the rules below start as after a miss.
    // The -vat forms are kept out because they have rules of their own.
    if (W_Ends(U"t") && !Tail_In(3, U" vat vät ") && Probe(1)) {
        if (WordClass == 3) return Pending_Hit(U"you");
        if (WordClass < 3 || WordClass == 5) return Plural_Hit();
        Withdraw();
    }
    // "halusivat" less 5 plus "ta" gives "haluta". The three endings cover different verb types,
    // and the class test keeps out a noun that happens to fit.
    if (Tail_In(5, U" sivat sivät ") && Probes({{5, U"ta"}, {5, U"taa"}, {5, U"a"}}) && Accept_Class(3))
        return Tense_Hit(1);
    // The cuts follow the verb type: "puhuvat" gives "puhua", "haluavat" less 4 plus "ta" gives
    // "haluta", "lukevat" less 4 plus "ea" gives "lukea".
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 && Previous_Source_Ends_In_T() &&
        Probes({{3, U"a"}, {4, U"ta"}, {4, U"ea"}}))
        return Their_Hit();
    if (CodesEnd(U"29") && Tail_In(3, U" vat vät ") && T(-1) == U"they"sv &&
        Probes({{3, U"a"}, {4, U"la"}, {3, U""}}))
        return Their_Hit();
    // Stage 1 reads this ending as a plural in "to"; here it is a conditional passive.
    // "pantaisiin" less 7 plus "na" gives "panna". A translation that begins with "be " takes
    // plain "would", as "would be" would double the verb.
    if (Tail_In(6, U" aisiin äisiin ") && Probes({{5, U"a"}, {6, U"taa"}, {7, U"na"}})) {
        PendingWord = U"would";
        if (Starts_With(T(0), U"be ")) return true;
        Tense = 2;
        return Pending_Hit(U"would be");
    }
    // The same conditional with the clitic -kin, which adds "also". The cuts are longer by the
    // clitic's 3 letters: "pantaisiinkin" less 10 plus "na" is again "panna".
    if (Tail_In(9, U" aisiinkin äisiinkin ") &&
        Probes({{8, U"a"}, {11, U"a"}, {9, U"taa"}, {12, U"taa"}, {10, U"na"}})) {
        Tense = 2;
        return Pending_Hit(Starts_With(T(0), U"be ") ? U"would also" : U"would also be");
    }

    // "talon" gives "talo". This runs before the longer endings in -n, so -netun, -miin, -einen,
    // -mmin and -mpin are tried only when the word without its n was not accepted as a noun.
    if (W_Ends(U"n") && Probe(1) && Accept_Noun()) return Genitive_Hit();
    // "annetun" less 5 plus "taa" gives "antaa", undoing the change of nt to nn.
    if (Tail_In(5, U" netun tetun tetyn detun detyn ") && Probes({{4, U"taa"}, {5, U"taa"}})) {
        Tense = 3;
        return Genitive_Hit();
    }
    // "sanomiin" less 4 plus "a" gives "sanoa". The verb must be accepted before Past_Form changes
    // its translation, and WordClass then stops being 3.
    if (Tail_In(4, U" miin ") && Probe(4, U"a") && Accept_Class(3)) {
        Past_Form(3);
        Tense = 0;
        WordClass = 2;
        return Pending_Hit(U"to");
    }
    // "antoi" less 2 plus "aa" gives "antaa".
    if (Tail_In(2, U" oi öi ") && Probe(2, U"aa")) return Tense_Hit(1);
    if (Tail_In(5, U" einen ") && Probe(4)) return Genitive_Hit();
    if (Tail_In(3, U" see ") && Probe(2, U"taa")) return Plural_Hit();
    // "suuremmin" less 3 plus "pi" gives "suurempi"; the adverb is passed on as the plain
    // comparative, with no flag set.
    if (Tail_In(4, U" mmin ") && Probe(3, U"pi")) return true;
    // "uudesta" less 5 plus "si" gives "uusi", whose stem changes from si to de in this case.
    if (Tail_In(5, U" desta destä ") && Probe(5, U"si")) return Pending_Hit(U"from");
    if (Tail_In(2, U" ta tä ") && Has_Code(U"78") && Probe(2, U"a")) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    if (Tail_In(5, U" tivat tivät ") && Probe(4, U"aa")) return Tense_Hit(1);
    if (Tail_In(3, U" vat vät ") && TargetIndex > 1 && PrevWordClass < 3 && PrevPlural > 0 &&
        Probes({{3, U"a"}, {4, U"la"}, {3, U""}}))
        return Their_Hit();
    if (Tail_In(4, U" mpin ") && Probe(2)) return Genitive_Hit();
    // "sanoo" less 1 plus "a" gives "sanoa". The class test matters here because many nouns also
    // end in a double vowel.
    if (Tail_In(2, U" uu ii ee oo ") && Probes({{1, U"a"}, {2, U"aa"}}) && Accept_Class(3))
        return Plural_Hit();
    return false;
}

// The previous word's slot reads like the head of "has to", "something to".
bool Before_Infinitive_Of_Purpose() {
    // Two kinds of test: the list wants the whole trimmed slot to be one of its words, while the
    // endings accept a longer phrase. The space in " has" makes it a word of its own, so "he has"
    // passes.
    const Text& previous = T(-1);
    return InList(Trim(previous), U" something anything nothing is are ") || Ends_With(previous, U" has") ||
           Ends_With(previous, U" have") || Ends_With(previous, U" had");
}

constexpr EndingGate kQuestionInfinitiveAndPersonEndings{
    {U" ko kö ", U" vaa vää ", U" nnut nnyt ", U" tettuun tettyyn ", U" jettu jetty ", U" ten ",
     U" ivat ivät ", U" vat vät ", U" aavat äävät ", U" maksi mäksi miksi ", U" vansa vänsä ",
     U" evat evät avat ävät ", U" essaan essään ", U" kaina käinä ", U" laisiin läisiin ", U" du dy ",
     U" itta ittä ", U" misesta misestä ", U" vana vänä "}};

bool Question_Infinitive_And_Person_Rules() {
    if (!Gate_Open(kQuestionInfinitiveAndPersonEndings)) return false;
    // A -ko word that this rule does not take can still reach Fi_Analyse_Ko_Question, which
    // Fi_Analyse_Stage_2 calls after this group.
    if (Tail_In(2, U" ko kö ") && SourceIndex > 1 && S(-1) != U" "sv && Probe(2) && Accept_Class(3)) {
        // "be" after a comma opens an indirect question, which English asks
        // with "whether" ("kysyn, onko hän": I ask whether he is).
        if (In_List_Lower(T(0), U" is was are were be ")) {
            Prefix_T(U"whether ");
            WordClass = 8;
            return true;
        }
        Prefix_T(U"do we ");
        WordClass = 8;
        return true;
    }
    if (Tail_In(3, U" vaa vää ") && TargetIndex > 1 && Before_Infinitive_Of_Purpose() && Probe(3, U"a"))
        return Pending_Hit(U"to");
    // "pannut" less 2 plus "a" gives "panna", and "halunnut" less 4 plus "ta" gives "haluta".
    if (Tail_In(4, U" nnut nnyt ") && Probes({{2, U"a"}, {4, U"da"}, {4, U"ta"}}) && Accept_Class(3))
        return Tense_Hit(2);
    if (Tail_In(7, U" tettuun tettyyn ") && Probe(6, U"taa")) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        return Pending_Hit(U"to");
    }
    // "suljettu" less 5 plus "kea" gives "sulkea": the k of the verb appears as j in this form.
    if (Tail_In(5, U" jettu jetty ") && Probe(5, U"kea")) return Tense_Hit(3);
    // "juosten" less 2 plus "a" gives "juosta". Ing_Form has already changed the translation, so
    // IngForm is put back to 0; the prefix has to come after it to stay in front.
    if (Tail_In(3, U" ten ") && Probe(2, U"a") && Accept_Class(3)) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"when ");
        WordClass = 81;
        return true;
    }
    if (Tail_In(4, U" ivat ivät ") && PrevPlural > 0 && Probes({{3, U"a"}, {4, U"a"}, {4, U"aa"}}))
        return Tense_Hit(1);
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 &&
        ((PrevPlural > 0 && PrevWordClass < 3) || In_List_Lower(S(-2), U" ihmiset jotka he ")) &&
        Probes_Of_Class(3, {{4, U"ta"}, {3, U"a"}}))
        return true;
    if (Tail_In(5, U" aavat äävät ") && TargetIndex > 1 && Previous_Source_Ends_In_T() && Probe(4, U"ta"))
        return Their_Hit();
    // "sanomaksi" less 5 plus "a" gives "sanoa", which is wrapped as "to be said by".
    if (Tail_In(5, U" maksi mäksi miksi ") && Probe(5, U"a") && Accept_Class(3)) {
        Past_Form(2);
        Tense = 0;
        Prefix_T(U"to be ");
        Suffix_T(U" by");
        WordClass = 81;
        return true;
    }

    // -vansa: "it will be ...ing", or "to be".
    if (Tail_In(5, U" vansa vänsä ") && Len(LookupWord) >= 8 && Probe(3)) {
        if (WordClass == 5 && Ends_With(T(0), U"ing")) {
            if (PossessivePronoun == U"it"sv) PendingWord = U"it will be ";
            if (PossessivePronoun == U"his"sv) PendingWord = U"he will be ";
            if (PossessivePronoun == U"her"sv) PendingWord = U"she will be ";
            if (PossessivePronoun == U"their"sv) PendingWord = U"they will be ";
            return true;
        }
        return Pending_Hit(U"to be");
    }
    if (Tail_In(4, U" ivat ivät ") && TargetIndex > 1 && Previous_Source_Ends_In_T() && Probe(4, U"aa")) {
        Tense = 1;
        return Their_Hit();
    }
    if (Tail_In(4, U" evat evät avat ävät ") && TargetIndex > 1 && Previous_Source_Ends_In_T() &&
        Probes({{3, U"a"}, {4, U"la"}}))
        return Their_Hit();
    // "when doing" with a possessive suffix, or "in his" for a noun.
    if (Tail_In(6, U" essaan essään ")) {
        // "puhuessaan" less 6 plus "a" gives "puhua" and is read as "when". A find that is not a
        // verb falls through to the noun test below.
        if (Probes({{6, U"a"}, {6, U"aa"}})) {
            if (WordClass == 3) {
                Ing_Form();
                IngForm = 0;
                Prefix_T(U"when ");
                WordClass = 8;
                return true;
            }
        } else {
            // "huoneessaan" less 6 gives "huone". The result is not used here because the Hit()
            // test below reads it, together with a non-verb find of the first branch.
            Probe(6);
        }
        if (Hit() && Accept_Noun()) return Pending_Hit(U"in his");
    }
    // "rikkaina" less 5 plus "as" gives "rikas", with the double k of the stem back to one.
    if (Tail_In(5, U" kaina käinä ") && Probe(5, U"as")) {
        Plural = 1;
        return Pending_Hit(U"as");
    }
    // "helsinkiläisiin" less 7 leaves "helsinki". The place name is looked up, not the inhabitant,
    // so " resident" has to be added.
    if (Tail_In(7, U" laisiin läisiin ") && Probe(7)) {
        Suffix_T(U" resident");
        Plural = 1;
        WordClass = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(2, U" du dy ") && Probes({{2, U"tua"}, {2, U"tyä"}})) return true;
    if (Tail_In(4, U" itta ittä ") && Probe(4) && Accept_Class(5)) return Pending_Hit(U"without");
    // "puhumisesta" less 5 plus "nen" gives "puhuminen".
    if (Tail_In(7, U" misesta misestä ") && Probe(5, U"nen")) return Pending_Hit(U"from");
    if (Tail_In(4, U" vana vänä ") && Probe(2)) return Pending_Hit(U"as");
    if (CodesEnd(U"08") && Tail_In(3, U" vat vät ") && !Ends_With(S(2), U"t") && Probe(1) && Accept_Class(5))
        return true;
    return false;
}

// The one capitalised surname that stage 2 keeps as a name.
const Text& Surname_List() {
    // Built once, on the first call, so a later change of ProtectedSurname would not show. The
    // spaces around it match the form of the other word lists given to InList.
    static const Text list = U" " + ProtectedSurname + U" ";
    return list;
}

// Covers only the rules below the Gate_Open call. The rules above it, among them the -itta, -sten,
// -mia and -een endings and the two whole-word tests, run without a gate.
constexpr EndingGate kAbessiveAnswerAndPastPersonLateEndings{
    {U" pasin päsin  pasit päsit ", U" n ", U" pasimme päsimme  ", U" neilla neillä  ", U" dotaan dötään  ",
     U" taan tään  ", U" isivat isivät  "}};

bool Abessive_Answer_And_Past_Person_Rules() {
    // "ongelmitta" less 4 plus "a" gives "ongelma", hence "without" and the plural.
    if (Tail_Inside(4, U" itta ittä ") && Probe(4, U"a")) {
        Plural = 1;
        Prefix_T(U"without ");
        return true;
    }
    if (Tail_Inside(4, U" sten ") && Probes({{4, U"nen"}, {3, U""}})) {
        Plural = 1;
        return Genitive_Hit();
    }
    if (Tail_In(3, U" mia miä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(3, U" een ") && Probe(2)) return Pending_Hit(U"to");
    // The question is split: the auxiliary stands here and the main verb waits in DeferredVerb.
    // The word comes this far only after Fi_Analyse_Ko_Question found nothing for it.
    if (LookupWord == U"tuliko"sv) {
        Emit(U"does");
        WordClass = 8;
        DeferredVerb = U"come";
        return true;
    }
    if (InList(S(0), Surname_List())) {
        Emit(S(0));
        WordClass = 2;
        return true;
    }
    if (!Gate_Open(kAbessiveAnswerAndPastPersonLateEndings)) return false;
    // Past persons of -ata verbs ("tapasin": I met).
    if (Tail_In(5, U" pasin päsin  pasit päsit ") && Probe(5, U"vata")) {
        TextView person = W_Ends(U"n") ? TextView(U"I") : TextView(U"you");
        if (Sentence_Is_Question()) {
            Prefix_T(U"did " + Text(person) + U" ");
            WordClass = 8;
            return true;
        }
        Tense = 1;
        return Pending_Hit(person);
    }
    if (Tail_In(7, U" pasimme päsimme  ") && Probe(7, U"vata")) {
        if (Sentence_Is_Question()) {
            Prefix_T(U"did we ");
            WordClass = 8;
            return true;
        }
        Tense = 1;
        return Pending_Hit(U"we");
    }
    if (Tail_In(6, U" neilla neillä  ") && Probe(6, U"a") && Accept_Class(3)) {
        Past_Form(2);
        Tense = 0;
        WordClass = 5;
        return Pending_Hit(U"with");
    }
    // "kudotaan" less 6 plus "toa" gives "kutoa", undoing the change of t to d.
    if (Tail_In(6, U" dotaan dötään  ") && Probe(6, U"toa")) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    // "ääntään" less 4 plus "i" gives "ääni". The pronoun is read from PossessivePronoun, which
    // this rule does not set itself.
    if (Tail_In(4, U" taan tään  ") && Probes({{4, U"s"}, {4, U"i"}}) && Accept(WordClass <= 2)) {
        Prefix_T(PossessivePronoun + U" ");
        return true;
    }
    // "lukisivat" less 6 plus "ea" gives "lukea". The past rule for -sivat had the word first, so
    // the conditional is tried only after that reading failed.
    if (Tail_In(6, U" isivat isivät  ") && Probes({{6, U"ea"}, {6, U"ta"}}) && Accept_Class(3))
        return Pending_Hit(U"would");
    return false;
}

// A conditional question: the person's "would" before the verb.
bool Conditional_Question_Hit(RuleText prefix) {
    Prefix_T(prefix);
    WordClass = 8;
    return true;
}

// One entry for each ending tested in this group; the four -vat rules share the first.
constexpr EndingGate kPluralSubjectAndConditionalQuestionEndings{
    {U" vat vät ", U" eaa eää ", U" isikin ", U" ksia ksiä ", U" ttamasta ttämästä ", U" maa mää mia miä ",
     U" vaa vää ", U" taan tään ", U" ia iä ", U" nnassa nnässä ", U" isinko isinkö ", U" isitko isitkö ",
     U" isimmeko isimmekö ", U" nolleen ", U" sta stä "}};

bool Plural_Subject_And_Conditional_Question_Rules() {
    if (!Gate_Open(kPluralSubjectAndConditionalQuestionEndings)) return false;
    if (CodesEnd(U"05") && Tail_In(3, U" vat vät ") && Ends_With(S(2), U"t") && Probe(1) && Accept_Class(5))
        return true;
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 && Ends_With(S(-2), U"laiset") &&
        Probes({{4, U"la"}, {3, U"a"}}) && Accept_Class(3))
        return true;
    if (Tail_In(3, U" vat vät ") && Probe(3, U"da")) return true;
    if (Tail_In(3, U" eaa eää ") && Probe(1)) return Plural_Hit();
    if (Tail_In(6, U" isikin ") && Probe(6, U"ta")) return Pending_Hit(U"would also");
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    // "kirjoittamasta" less 5 plus "a" gives "kirjoittaa", which becomes "written by". The "g1"
    // tag two slots back is overwritten with two spaces, so it keeps its width.
    if (Tail_In(8, U" ttamasta ttämästä ") && TargetIndex > 1 && InList(Right(S(2), 3), U" sta stä ") &&
        Probe(5, U"a") && Accept_Class(3)) {
        Tense = 2;
        if (TagAt(TargetIndex - 2) == U"g1"sv) Set_Tag_At(TargetIndex - 2, U"  ");
        Suffix_T(U" by");
        return true;
    }
    if (Tail_In(3, U" maa mää mia miä ")) {
        if (TargetIndex > 1 && Contains(U"aä", Right(S(2), 1)) && GenitiveFlags[TargetIndex - 1] > 0 &&
            Probe(2, U"a"))
            return Plural_Hit();
        // "ostamaa" less 3 plus "a" gives "ostaa". This verb reading comes second, after the one
        // that depends on a preceding genitive.
        if (Probe(3, U"a") && Accept_Class(3)) {
            Suffix_T(U" by");
            return Tense_Hit(2);
        }
    }
    if (Tail_In(3, U" vaa vää ") && S(1) != U" "sv && S(-2) == U"on"sv && Probe(3, U"a")) {
        T(-2) = U"must";
        return true;
    }
    if (Tail_In(4, U" taan tään ") && Probe(2) && Accept_Class(3)) {
        Tense = 2;
        return Pending_Hit(U"is");
    }
    // "lasia" gives "lasi", and "koiria" less 2 plus "a" gives "koira". The longer -ksia and -mia
    // stand above because this short ending fits them too.
    if (Tail_In(2, U" ia iä ") && Probes({{1, U""}, {2, U"a"}})) return Plural_Hit();
    // "rinnassa" less 5 plus "ta" gives "rinta", undoing nt to nn.
    if (Tail_In(6, U" nnassa nnässä ") && Probe(5, U"ta")) return Pending_Hit(U"in");

    // Conditional questions.
    if (Tail_In(6, U" isinko isinkö ") && Probe(6, U"a")) return Conditional_Question_Hit(U"would i ");
    if (Tail_In(6, U" isitko isitkö ") && Probe(6, U"a")) return Conditional_Question_Hit(U"would you ");
    if (Tail_In(8, U" isimmeko isimmekö ") && Probe(8, U"a")) return Conditional_Question_Hit(U"would we ");
    if (Tail_In(7, U" nolleen ") && Probe(7, U"to")) return Pending_Hit(U"to");
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 && GenitiveFlags[TargetIndex - 1] > 0 && Probe(3))
        return Pending_Hit(U"from");
    return false;
}

// The second list holds the tails that the rules test with Tail_Inside. Since it lets in words
// ending in a or ä, the closing rule of the group can be reached.
constexpr EndingGate kParticiplePluralAndClosingEndings{
    {U" ettuja ettyjä ", U" aiden äiden ", U" uivat yivät ", U" kasivat käsivät ", U" aa ää ", U" kaat käät ",
     U" pelkäävät ", U" tat tät ", U" minen ", U" kin ", U" vat vät "},
    {{2, U"aaää"}, {1, U"aä"}}};

bool Participle_Plural_And_Closing_Rules() {
    if (!Gate_Open(kParticiplePluralAndClosingEndings)) return false;
    // "ostettuja" less 6 plus "aa" gives "ostaa"; the stage 1 rule for this ending tries only "a"
    // and "taa".
    if (Tail_In(6, U" ettuja ettyjä ") && Probe(6, U"aa")) return Tense_Hit(3);
    if (Tail_In(5, U" aiden äiden ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(5, U" uivat yivät ") && Probe(4, U"a") && Accept_Class(3)) return Tense_Hit(1);
    // "hakkasivat" less 7 plus "ata" gives "hakata", with kk back to k.
    if (Tail_In(7, U" kasivat käsivät ") && Probe(7, U"ata")) return Their_Hit();
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && GenitiveFlags[TargetIndex - 1] > 0 && Probe(1))
        return true;
    if (Tail_In(4, U" kaat käät ") && InList(Right(S(2), 3), U" vat vät ") && Probe(4, U"as"))
        return Plural_Hit();
    if (InList(Right(S(0), 3), U" vat vät ") && LookupWord == U"pelkäävät"sv && PrevPlural > 0) {
        Emit(U"fear");
        WordClass = 3;
        return true;
    }
    if (Tail_In(3, U" tat tät ") && InList(Right(S(2), 3), U" vat vät ") && Probe(2, U"ta"))
        return Plural_Hit();
    // "puhuminen" less 5 plus "a" gives "puhua". Here IngForm is left at 1 and the translation is
    // not changed on the spot.
    if (Tail_In(5, U" minen ") && Probe(5, U"a") && Accept_Class(3)) {
        IngForm = 1;
        return true;
    }
    if (Tail_In(3, U" tat tät ") && Probe(1)) return Plural_Hit();
    // "pankin" less 2 plus "ki" gives "pankki", restoring the double k that the genitive loses.
    if (Tail_In(3, U" kin ") && Probe(2, U"ki")) return Genitive_Hit();
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää") &&
        (LCase(S(-2)) == PrevHeadword || LCase(S(-2)) == LCase(T(-1))) && Probe(1, U"ta") && Accept_Class(3))
        return Plural_Hit();
    if (Tail_In(3, U" vat vät ") && SourceIndex > 2 && (S(-2) == U"kaikki"sv || Ends_With(S(-2), U"tkin")) &&
        Probes({{3, U"a"}, {3, U""}}))
        return true;
    // Must stay last: it fits any word in a or ä ("taloa" gives "talo") and would take words from
    // the more exact rules above.
    if (Tail_Inside(1, U"aä") && Probe(1)) return true;
    return false;
}

}  // namespace

void Fi_Analyse_Stage_2() {
    LookupWord = AnalysedWord;
    Text saved_word;
    // The groups run from exact to loose, and the first that returns true ends the stage. The
    // saved copy is needed at the end, where stage 3 has to start from the word as received.
    const Reused_Text_Lease saved_lease(saved_word);
    saved_word = AnalysedWord;

    if (Plural_Conditional_And_Genitive_Rules()) return;
    if (Question_Infinitive_And_Person_Rules()) return;

    // Ends in -ko too, so it has to be tested before the general question branch below.
    if (LookupWord == U"pannaanko"sv) {
        Emit(U"do");
        WordClass = 8;
        DeferredVerb = U"put";
        return;
    }
    if (Tail_In(2, U" ko kö ")) {
        Fi_Analyse_Ko_Question();
        if (Hit()) return;
        // The question routine may leave a pending word behind without a hit; it must not stick to
        // what a later rule finds.
        PendingWord.clear();
    }

    if (Abessive_Answer_And_Past_Person_Rules()) return;
    if (Plural_Subject_And_Conditional_Question_Rules()) return;
    if (Participle_Plural_And_Closing_Rules()) return;
    if (Stage2_Last_Rules(saved_word)) return;

    LookupWord = saved_word;
    Fi_Analyse_Stage_3();
}

}  // namespace quorva
