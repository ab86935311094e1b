// Stage 5, fifth run of rules: genitive and plural endings, purpose forms
// in -kseen ("to", "for", "in order to "), -essa with a possessive suffix
// ("when I am ...ing"), inessives and elatives with and without possessive
// suffixes ("in my", "in your", "in our", "from"), local cases of passive
// participles with the preposition of their case, and adessives through the
// case-ending analysis.
#include "fianalyser/stage5/stage5_rules.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-tut/-tun": a passive participle as an adjective, plural or genitive.
bool Passive_Participle_Adjective() {
    if (!Tail_In(3, U" tut tyt tun tyn ")) return false;
    if (Probes({{2, U"a"}, {3, U"a"}})) Accept_Or_Undo(WordClass == 3);
    if (!Hit() && !Probe(2, U"taa")) return false;
    Tense = 3;
    Make_Past_Form();
    WordClass = 5;
    Tense = 0;
    // The rule has passed: the last letter only chooses its mark.
    return Tail(1) == U"t"sv ? Plural_Hit() : Genitive_Hit();
}

// "-kseen": to a noun, for a purpose, or in order to do something.
bool Purpose_Form(const Stage5Word& word) {
    if (!Tail_In(5, U" kseen ")) return false;
    if (Probe(5, U"s")) {
        if (WordClass < 3) return Pending_Hit(U"to");
        Undo_Keeping_Class();
    }
    if (Noun_Stem_Probe(8, 0)) return true;
    if (!Probes({{5, U""}, {5, U"a"}})) Verb_Stem_Probe(1, 5);
    if (Tail_In(7, U" vakseen väkseen ") && !Hit()) {
        Cut_Word(5);
        Comparison_Probe();
        LookupWord = word.Copy;
    }
    if (Hit()) {
        if (WordClass != 3) return Pending_Hit(U"for");
        Prefix_T(U"in order to ");
        WordClass = 8;
        return true;
    }
    if (Probe(6, U"s") || Noun_Stem_Probe(5, 5)) return Pending_Hit(U"for");
    if (Noun_Stem_Probe(6, 5)) {
        Plural = 1;
        return Pending_Hit(U"for");
    }
    return false;
}

constexpr EndingGate kGenitivePurposeAndPluralLateEndings{
    {U" a ä ", U" in ", U" keita keitä ", U" den ", U" ajan äjän ", U" isen ", U" kon kön ", U" levat levät ",
     U" nan nän nin ", U" miseksi ", U" aisena äisenä ", U" issa issä "}};

constexpr EndingGate kGenitivePurposeAndPluralFirstEndings{
    {U" suun syyn ", U" teita teitä ", U" miinsa miinsä ", U" tetuiden tetyiden ", U" lun lyn ",
     U" tettua tettyä ", U" tut tyt tun tyn ", U" teen ", U" nnen ", U" viseen ", U" hdin ", U" kseen "}};

// The first rules of the group below, each on an ending of W.
bool Genitive_Purpose_First_Rules(const Stage5Word& word) {
    if (!Gate_Open(kGenitivePurposeAndPluralFirstEndings)) return false;
    if (Tail_In(4, U" suun syyn ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(5, U" teita teitä ") && Probe(3)) return Plural_Hit();
    if (Tail_In(6, U" miinsa miinsä ") && Probe(5, U"a")) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(8, U" tetuiden tetyiden ") && Probe(7, U"taa")) {
        Set_Genitive();
        return Tense_Hit(3);
    }
    if (Tail_In(3, U" lun lyn ") && Probes({{2, U"ku"}, {2, U"ky"}})) return Genitive_Hit();
    if (Tail_In(6, U" tettua tettyä ") && Probe(5, U"taa")) return Tense_Hit(3);
    if (Passive_Participle_Adjective()) return true;
    if (Tail_In(4, U" teen ") && Probe(4, U"de")) return Pending_Hit(U"to");
    if (Tail_In(4, U" nnen ") && Probe(4, U"s")) return Genitive_Hit();
    if (Tail_In(6, U" viseen ") && Probe(4, U"nen")) return Pending_Hit(U"to");
    if (Tail_In(4, U" hdin ") && Probe(3, U"ta")) return Genitive_Hit(true);
    return Purpose_Form(word);
}

bool Genitive_Purpose_And_Plural_Rules(const Stage5Word& word) {
    if (Genitive_Purpose_First_Rules(word)) return true;
    if (!Gate_Open(kGenitivePurposeAndPluralLateEndings)) return false;
    if (Tail_In(1, U" a ä ") && Probe(1)) return true;
    if (Tail_In(2, U" in ") && Probe(2)) return Genitive_Hit();
    if (Tail_In(5, U" keita keitä ") && Probes({{3, U"a"}, {4, U"ki"}})) return Plural_Hit();
    if (Tail_In(3, U" den ") && Probe(3, U"s")) return Genitive_Hit();
    if (Tail_In(4, U" ajan äjän ") && Probe(3, U"ika")) return Genitive_Hit();
    if (Tail_In(4, U" isen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(3, U" kon kön ") && Probe(2, U"ko")) return Genitive_Hit();
    if (Tail_In(5, U" levat levät ") && Probe(4, U"la")) return true;
    if (Tail_In(3, U" nan nän nin ") && Probes({{3, U"ta"}, {3, U"ti"}})) return Genitive_Hit();
    if (Tail_In(7, U" miseksi ") && Probe(5, U"nen")) return Pending_Hit(U"for");
    if (Tail_In(6, U" aisena äisenä ") && Probe(4, U"nen")) return Pending_Hit(U"as");
    if (Tail_In(4, U" issa issä ")) {
        if (Probe(3) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"in");
        if (Probe(4) && Accept_Or_Undo(WordClass < 3)) {
            Plural = 1;
            return Pending_Hit(U"in");
        }
    }
    return false;
}

constexpr EndingGate kPastPluralAndAdessiveEndings{{U" li ", U" telee ", U" tsee ", U" teli ", U" tele ",
                                                    U" aisilla äisillä ", U" ia iä ", U" aiset äiset ",
                                                    U" tonta töntä ", U" tamme tämme ", U" oo ee ii uu yy "}};

bool Past_Plural_And_Adessive_Rules() {
    if (!Gate_Open(kPastPluralAndAdessiveEndings)) return false;
    if (Tail_In(2, U" li ") && Probe(1, U"la")) return Tense_Hit(1);
    if (Tail_In(5, U" telee ") && Probe(5, U"ella")) return Plural_Hit();
    if (Tail_In(4, U" tsee ") && Probe(3, U"a")) return Plural_Hit();
    if (Tail_In(4, U" teli ") && Probe(4, U"ella")) return Tense_Hit(1);
    if (Tail_In(4, U" tele ") && Probe(4, U"ella")) return true;
    if (Tail_In(7, U" aisilla äisillä ")) {
        if (Case_Probe()) return true;
        if (Probe(5, U"nen")) return Pending_Hit(U"with");
    }
    if (Tail_In(2, U" ia iä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(5, U" aiset äiset ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(5, U" tonta töntä ") && Probe(2)) return true;
    if (Tail_In(5, U" tamme tämme ") && Probe(4, U"taa")) return Pending_Hit(U"we");
    if (Tail_In(2, U" oo ee ii uu yy ") && Probes({{1, U"a"}, {2, U"la"}})) return Plural_Hit();
    return false;
}

// "-essani": "when I am" and the -ing form of the verb.
bool When_Doing(Stage5Word& word) {
    word.Phrase.clear();
    word.Number = 0;
    if (Tail(6) == U"essani"sv || Tail(6) == U"essäni"sv) {
        word.Number = 6;
        word.Phrase = U"I am";
    }
    if (Tail(6) == U"essasi"sv || Tail(6) == U"essäsi"sv) {
        word.Number = 6;
        word.Phrase = U"you are";
    }
    if (Tail(7) == U"essamme"sv || Tail(7) == U"essämme"sv) {
        word.Number = 7;
        word.Phrase = U"we are";
    }
    if (Tail(7) == U"essanne"sv || Tail(7) == U"essänne"sv) {
        word.Number = 7;
        word.Phrase = U"you are";
    }
    const long k = word.Number;
    if (k > 0 && Probes({{k, U"a"}, {k, U""}, {k + 1, U"ea"}}) && Accept_Or_Undo(WordClass == 3)) {
        Ing_Form();
        IngForm = 0;
        Prefix_T(U"when " + word.Phrase + U" ");
        WordClass = 81;
        return true;
    }
    LookupWord = word.Copy;
    return false;
}

constexpr EndingGate kElativeEndings{{U" taista täistä ", U" tusta tystä ", U" sta stä ", U" ssani ssäni ",
                                      U" ssasi ssäsi ", U" ssamme ssämme ", U" uista yistä ",
                                      U" doista döistä "}};

bool Elative_Rules() {
    if (!Gate_Open(kElativeEndings)) return false;
    if (CodesEnd(U"05") && Tail_In(6, U" taista täistä ") && Probe(3, U"nen")) return true;
    if (CodesEnd(U"05") && Tail_In(5, U" tusta tystä ") && Word_Tail_In(S(-2), 2, U" ia iä ta tä ") &&
        Probe(2))
        return true;
    if (Tail_In(5, U" tusta tystä ")) {
        if (Word_Tail_In(S(2), 3, U" sta stä ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) {
            Tense = 3;
            return Pending_Hit(U"from");
        }
        if (Probe(2)) return true;
    }
    // Before a punctuation mark.
    if (Tail_In(3, U" sta stä ") && !Trim(S(1)).empty() && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 && (Tag(-1) == U"Nu"sv || Gen(-1) > 0)) {
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probe(3, U"nen")) return true;
    }
    const struct {
        RuleList endings;
        long length;
        TextView owner;
    } inessives[] = {{U" ssani ssäni ", 5, U"in my"},
                     {U" ssasi ssäsi ", 5, U"in your"},
                     {U" ssamme ssämme ", 6, U"in our"}};
    for (const auto& inessive : inessives) {
        if (!Tail_In(inessive.length, inessive.endings)) continue;
        if (Probe(5)) return Pending_Hit(inessive.owner);
        if (Probe(6, U"a")) {
            Plural = 1;
            return Pending_Hit(inessive.owner);
        }
    }
    if (Tail_In(3, U" sta stä ") && Word_Tail_In(S(2), 3, U" sta stä ")) {
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probes({{4, U"a"}, {4, U"ka"}})) {
            Plural = 1;
            return Pending_Hit(U"from");
        }
    }
    if (Tail_In(5, U" uista yistä ") && Probe(4)) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" doista döistä ") && Probe(6, U"to")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    return false;
}

// A local case on a passive participle stem: the preposition of the case's
// column.
bool Participle_In_Local_Case(const Stage5Word& word) {
    // The stem's two letters before the ending rule out most words before the
    // case column is searched for.
    const long n = Len(LookupWord) - 4;
    if (!(n > 0 && Framed_In(TextView(LookupWord).substr(static_cast<size_t>(n - 1), 2),
                             U" dy ty tu du lu ly su sy ")))
        return false;
    const long column = InStr(CaseEndings, U" " + Text(Tail(3)) + U" ");
    if (column <= 0) return false;
    if (Probes({{3, U"a"}, {4, U"a"}}) && Accept_Or_Undo(WordClass == 3)) {
        const long blank = InStr(column + 1, CasePrepositions, U" ");
        if (blank > 0) PendingWord = Trim(Mid(CasePrepositions, column + 1, blank - column));
        return Tense_Hit(3);
    }
    LookupWord = word.Copy;
    return false;
}

}  // namespace

constexpr EndingGate kStage5PurposeAndLocalCaseLateEndings{
    {U" maansa määnsä ", U" taaseen tääseen ", U" llista llistä ", U" lla llä "}};

bool Stage5_Purpose_And_Local_Case_Rules(Stage5Word& word) {
    if (Genitive_Purpose_And_Plural_Rules(word)) return true;
    if (Past_Plural_And_Adessive_Rules()) return true;
    if (When_Doing(word)) return true;
    if (Elative_Rules()) return true;
    if (Participle_In_Local_Case(word)) return true;
    if (!Gate_Open(kStage5PurposeAndLocalCaseLateEndings)) return false;
    if (Tail_In(6, U" maansa määnsä ") && Probe(6, U"da")) return Tense_Hit(2);
    if (Tail_In(7, U" taaseen tääseen ") && Probe(7, U"das")) return Pending_Hit(U"to");
    if (Tail_In(6, U" llista llistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" lla llä ")) {
        if (Case_Probe()) return true;
        LookupWord = word.Copy;
    }
    return false;
}

}  // namespace quorva
