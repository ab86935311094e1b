// Stage 4, first rules: the participle with "after" (-ttuaan), passive
// participles, negated passives after a "not" that the earlier words already
// translated, genitive plurals, -ko words, "-kerroksinen" as "-floor", and
// two question words that hold their verb back.
#include "fianalyser/stage4/stage4_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "lopetettuaan": after ending. The word without -aan is the participle; a
// verb found for it becomes "after" and its -ing form.
bool After_Participle(const Stage4Word& word) {
    if (Tail_In(6, U" ttuaan ttyään ")) {
        Shorten_Word(3);
        PendingWord = U"after";
    }
    if (Tail_In(3, U" ttu tty ") &&
        Probes({{2, U"a"}, {1, U"aa"}, {4, U"aa"}, {4, U"kea"}, {3, U"a"}, {4, U"taa"}, {5, U"toa"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        if (PendingWord == U"after"sv) {
            Ing_Form_Cleared();
            WordClass = 8;
            PendingWord.clear();
            Prefix_T(U"after ");
            return true;
        }
        return Tense_Hit(3);
    }
    PendingWord.clear();
    LookupWord = word.EntryCopy;
    return false;
}

constexpr EndingGate kParticipleAndGenitivePluralEndings{
    {U" tta ttä ", U" neet seet ", U" eaankaan eäänkään ", U" neensa neensä ", U" joiden jöiden ",
     U" taat täät ", U" kea keä ", U" han hän "},
    {{2, U"aaää"}}};

bool Participle_And_Genitive_Plural_Rules() {
    if (!Gate_Open(kParticipleAndGenitivePluralEndings)) return false;
    if (Tail_In(3, U" tta ttä ") && Probes({{3, U"s"}, {3, U"si"}, {3, U""}})) return true;
    if (Tail_In(4, U" neet seet ") && Probe(4, U"ta") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(2);
    if (Tail_In(8, U" eaankaan eäänkään ") && Probe(8, U"i")) return true;
    // "tehneensä": to have done.
    if (Tail_In(6, U" neensa neensä ") && Probes({{6, U"a"}, {7, U"ta"}, {6, U"ttaa"}, {6, U"da"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Past_Form(2);
        Prefix_T(U"to have ");
        WordClass = 8;
        Tense = 0;
        return true;
    }
    if (Tail_In(6, U" joiden jöiden ") && Probe(5, U"a")) return Genitive_Hit(true);
    if (Tail_In(4, U" taat täät ") && Probe(4, U"das")) return Plural_Hit();
    if (Tail_In(3, U" kea keä ") && Probe(2, U"i")) return true;
    if (Tail_In(3, U" han hän ")) {
        if (Probes({{3, U"a"}, {4, U"taa"}}) && Accept_Or_Undo(WordClass == 3)) return true;
        if (Probe(1)) return Genitive_Hit();
    }
    // A partitive after a genitive or after "to be ...".
    if (Tail_Inside(2, U"aaää") && TargetIndex > 1 && (Gen(-1) > 0 || Starts_With(T(-1), U"to be ")) &&
        Probe(1))
        return true;
    // A partitive plural at the head of the sentence, after a noun, or before
    // a word that does not begin in lower case.
    if (!CodesEnd(U"95") && Tail_Inside(2, U"aaää") &&
        (SourceIndex < 3 || CodesEnd(U"01") || Capital_Proof(S(2))) && Probe(1, U"ta"))
        return Plural_Hit();
    return false;
}

// A passive or participle after a negation already translated: "ei ...
// tehty" is "is not done".
bool Negated_Passive() {
    if (!Tail_In(4, U" teta tetä luta lytä ")) return false;
    if (TargetIndex > 2 && (Ends_With(T(-1), U" not") || Contains(T(-1), U" not ")) &&
        Probes({{3, U"taa"}, {3, U"aa"}, {3, U"a"}, {2, U"a"}}) && Accept_Or_Undo(WordClass == 3)) {
        if (Contains(T(-2), U" not ")) {
            Past_Participle_As(8);
            return true;
        }
        T(-2) = Left(T(-2), Len(T(-2)) - 4);
        Past_Form(2);
        Tense = 0;
        Prefix_T(PrevPlural > 0 ? U"are not " : U"is not ");
        DeferredVerb.clear();
        WordClass = 8;
        return true;
    }
    const bool after_no =
        TargetIndex > 3 && (Ends_With(T(-1), U" are not") || DeferredVerb == U"not"sv || T(-1) == U"no"sv ||
                            Lower_Is(T(-3), U"no") || Lower_Is(T(-3), U"and not"));
    if (after_no && Probes({{3, U"taa"}, {3, U"aa"}, {3, U"a"}, {2, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Past_Form(2);
        Tense = 0;
        if (Ends_With(T(-2), U" are not")) T(-2) = Left(T(-2), Len(T(-2)) - 8);
        if (T(-2) == U"no"sv) T(-2) = U" ";
        if (T(-4) == U"no"sv) T(-4) = U" ";
        if (Lower_Is(T(-4), U"and not")) T(-4) = U"and";
        Prefix_T(U"is not ");
        WordClass = 9;
        DeferredVerb.clear();
        return true;
    }
    return false;
}

constexpr EndingGate kElativeParticipleAndPluralEndings{
    {U" dessaan dessään ", U" sta stä ", U" eista eistä ", U" jia jiä ", U" toi töi ", U" ta tä ",
     U" -kerroksinen ", U" uita yitä ", U" nutta nyttä ", U" matta mättä "}};

bool Elative_Participle_And_Plural_Rules() {
    if (!Gate_Open(kElativeParticipleAndPluralEndings)) return false;
    if (Tail_In(7, U" dessaan dessään ") && Probe(7, U"s")) return Pending_Hit(U"in");
    if (Tail_In(3, U" sta stä ") && Source_Tail_Inside(2, 2, U"aaää") && PrevWordClass > 2 &&
        Probe(3, U"nen"))
        return true;
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 && Ends_With(T(-1), U" not") && Probe(0, U"a"))
        return true;
    if (Tail_In(5, U" eista eistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" jia jiä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(3, U" toi töi ") && Probe(2, U"aa") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    // Without a negation in the sentence a -ta word may be an infinitive or
    // a partitive.
    if (!Has_Code(U"78") && Tail_In(2, U" ta tä ")) {
        if (Probe(1, U"taa")) return true;
        if (Probes({{2, U""}, {2, U"s"}, {2, U"si"}})) return true;
    }
    // "5-kerroksinen" is "5-floor".
    if (W_Ends(U"-kerroksinen")) return Emit_Word(Left(LookupWord, Len(LookupWord) - 11) + U"floor", 5);
    if (Tail_In(4, U" uita yitä ") && Probes({{3, U"u"}, {3, U"y"}})) return Plural_Hit();
    if (Tail_In(5, U" nutta nyttä ") && Probes({{5, U"ta"}, {5, U"taa"}})) return Tense_Hit(2);
    // "-matta": without doing.
    if (Tail_In(5, U" matta mättä ")) {
        if (Probes({{2, U"on"}, {3, U"as"}})) return true;
        if (Verb_Stem_Probe(1, 5)) {
            IngForm = 1;
            return Pending_Hit(U"without");
        }
    }
    return false;
}

// Question words whose verb waits for its place after the subject.
bool Fixed_Question_Words() {
    const struct {
        TextView word;
        TextView verb;
    } questions[] = {{U"haisevatko", U"smell"}, {U"tekeekö", U"make"}};
    for (const auto& question : questions) {
        if (!Whole_Word(question.word)) continue;
        Emit_Word(U"does", 3);
        DeferredVerb = Text(question.verb);
        return true;
    }
    return false;
}

}  // namespace

bool Stage4_Participle_Negation_And_Question_Rules(Stage4Word& word) {
    if (After_Participle(word)) return true;
    if (Participle_And_Genitive_Plural_Rules()) return true;
    if (Negated_Passive()) return true;
    if (Elative_Participle_And_Plural_Rules()) return true;
    return Fixed_Question_Words();
}

}  // namespace quorva
