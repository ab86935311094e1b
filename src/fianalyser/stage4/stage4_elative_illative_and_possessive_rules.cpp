// Stage 4, last rules: the elative -sta/-stä read from the words around it
// (after "from ...", a negative verb, "do not", a number, "on", a genitive),
// a partitive at the head of the sentence, a leading hyphen, the illative,
// the person and possessive endings -mme and -nne, the passive -votaan,
// -taan/-tään, present plurals after "kaikki", at the head of the sentence
// or after a plural word, and -llen ("when" and an -ing form).
#include "fianalyser/stage4/stage4_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Elative_By_Context(const Stage4Word& word) {
    if (!Tail_In(3, U" sta stä ")) return false;
    if (TargetIndex > 1) {
        if (Left(LCase(T(-1)), 5) == U"from "sv && Case_Probe()) return true;
        LookupWord = word.EntryCopy;
    }
    // After a negative verb the form is an infinitive: "ei osta" (ostaa).
    if (SourceIndex > 4 && (InList(S(-2), U" ei eivät ") || InList(S(-4), U" ei eivät ")) && Probe(0, U"a"))
        return true;
    if (TargetIndex > 1 && PrevPendingWord.empty()) {
        if (Lower_Is(T(-1), U"do not") && Probe(0, U"a")) return true;
        if (Probe(2)) return true;
        if (Source_Ends(2, 3, U" tta ttä ") && Probe(3, U"nen")) return true;
    }
    if (SourceIndex > 2 && Number_Of(S(-2)) > 0 && Probe(3, U"nen")) return true;
    if (CodesEnd(U"01")) {
        if (Probe(2)) return true;
        if ((Gen(-1) > 0 || Ends_With(S(-2), U"n")) && Case_Probe()) return true;
    }
    return false;
}

// "-talo" in the middle of a sentence: the word and its source token lose
// the hyphen. A part of a compound leaves the sentence's token alone.
void Drop_Leading_Hyphen() {
    if (!(Starts_With(LookupWord, U"-") && TargetIndex > 1 && Number_Of(LookupWord) == 0)) return;
    LookupWord = Mid(LookupWord, 2);
    if (!CompoundMode && AnalysedWord == LCase(S(0)) && Starts_With(S(0), U"-")) S(0) = Mid(S(0), 2);
}

constexpr EndingGate kIllativeAndPersonEndings{{U" ksemaan ksemään ", U" aan ään een oon iin uun yyn öön ",
                                                U" maan mään ", U" imme ", U" mme ", U" nne ", U" aa ää "}};

bool Illative_And_Person_Rules() {
    if (!Gate_Open(kIllativeAndPersonEndings)) return false;
    if (Tail_In(7, U" ksemaan ksemään ") && Probe(7, U"sta") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"to");
    if (Tail_In(3, U" aan ään een oon iin uun yyn öön ") && !Tail_In(4, U" maan mään ")) {
        if (Probe(2) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(U"to");
        if (CodesEnd(U"05") && PrevPendingWord == U"to"sv && Probe(2)) return Pending_Hit(U"to");
    }
    if (Tail_In(4, U" imme ") && Probe(4, U"aa")) {
        Tense = 1;
        return Pending_Hit(U"we");
    }
    // "-mme": "we" with a verb, "our" with anything else; a stem with an
    // infinitive's ending is the verb.
    if (Tail_In(3, U" mme ")) {
        const bool found = Probe(3) || Verb_Probe(3, U"a") || Verb_Probe(3, U"da") || Verb_Probe(4, U"ta");
        if (found) return Pending_Hit(WordClass == 3 ? U"we" : U"our");
        if (Probe(4, U"a")) {
            Tense = 1;
            return Pending_Hit(U"we");
        }
    }
    if (Tail_In(3, U" nne ") && Probe(3)) return Pending_Hit(U"your");
    if (Tail_In(2, U" aa ää ") && Probe(1)) return true;
    return false;
}

constexpr EndingGate kPassiveAndPluralEndings{{U" sta stä ", U" votaan vötään ", U" taan tään ",
                                               U" aistakaan äistäkään ", U" vat vät ", U" nnista nnistä ",
                                               U" llen "}};

bool Passive_And_Plural_Rules() {
    if (!Gate_Open(kPassiveAndPluralEndings)) return false;
    if (Tail_In(3, U" sta stä ") && TargetIndex > 1 &&
        (S(-2) == U"on"sv || In_List_Lower(T(-1), NumberWords) ||
         (PrevWordClass == 5 && Gen(-2) == 0 && PrevPendingWord.empty())) &&
        Probe(2))
        return true;
    if (Tail_In(6, U" votaan vötään ") && Probe(6, U"poa")) {
        PendingWord = U"is";
        return Tense_Hit(2);
    }
    if (Tail_In(4, U" taan tään ") &&
        !Tail_In(
            6,
            U" lataan lätään kataan kätään hataan hätään vataan vätään rataan rätään detaan detään tetaan "
            U"tetään ")) {
        if (Probe(1)) return Genitive_Hit();
        if (Probe(4) && Accept_Or_Undo(WordClass < 3)) return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(9, U" aistakaan äistäkään ") && Probe(7, U"nen")) return true;
    if (CodesEnd(U"05") && Tail_In(3, U" vat vät ") && PrevHeadword == U"kaikki"sv && Probe(1))
        return Plural_Hit();
    if (Tail_In(3, U" vat vät ") && SourceIndex == 1 && Probe(1)) return Plural_Hit();
    if (!CodesEnd(U"03") && Tail_In(3, U" vat vät ") && PrevPlural == 0 &&
        (Ends_With(S(-2), U"t") || PrevHeadword == U"kaikki"sv)) {
        if (Probes({{3, U"a"}, {3, U"da"}})) return true;
        if (Probes({{4, U"ea"}, {4, U"a"}})) return Tense_Hit(1);
    }
    if (Tail_In(6, U" nnista nnistä ") && Probe(5, U"ta")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    // "tullen" after a noun: when coming.
    if (CodesEnd(U"01") && Tail_In(4, U" llen ") && Probe(2, U"a")) {
        Ing_Form();
        Prefix_T(U"when ");
        WordClass = 81;
        return true;
    }
    return false;
}

}  // namespace

bool Stage4_Elative_Illative_And_Possessive_Rules(Stage4Word& word) {
    if (Elative_By_Context(word)) return true;
    LookupWord = word.EntryCopy;
    if (Tail_In(3, U" sta stä ") && Probe(0, U"a")) return true;
    if (Tail_Inside(2, U"aaää") && TargetIndex < 2 && Probe(1, U"ta")) return true;
    Drop_Leading_Hyphen();
    if (Illative_And_Person_Rules()) return true;
    return Passive_And_Plural_Rules();
}

}  // namespace quorva
