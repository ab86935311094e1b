// The word taken afresh from its token, then fixed words and names, English
// "do not" and "does not", "with" and prepositions, tokens in capitals,
// English given names with a surname, acronyms with a Finnish case ending,
// and the retries of an English word not found yet with the class that its
// neighbours suggest.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The left single quotation mark that opens a quoted word.
constexpr Char kLeftSingleQuote = U'\u2018';

// Fixed words and names up to the prepositions. True when a rule decided the
// ending of the block, given in `flow`.
bool Fixed_Words_And_Negation(AnalyseFlow& flow) {
    const Text& token = S(0);
    Text& W = LookupWord;

    if (token == U"Kanta"sv) Emit(U"Kanta", 5);
    if (token == U"skies"sv) {
        Emit(U"sky", 2);
        flow = AnalyseFlow::End;
        return true;
    }
    if (token == U"and"sv) {
        Emit(U"ja", 8);
        flow = AnalyseFlow::End;
        return true;
    }
    if (token == EveningFemaleName) Emit(token, 2);
    if (token == U"drills"sv && S(1) == U"' "sv) {
        Emit(U"harjoitus", 1);
        Plural = 1;
        Gen(0) = 1;
        flow = AnalyseFlow::End;
        return true;
    }
    // English "do not" and "does not" become the Finnish negative verb in
    // the slot of "do"; the verb after "not" is analysed as its own word.
    if ((W == U"do"sv || W == U"does"sv) && S(2) == U"not"sv) {
        const bool plural = W == U"do"sv;
        SourceIndex += 2;
        W = U"do not";
        LookupFound = 1;
        TargetIndex += 1;
        T(0) = plural ? U"eivät" : U"ei";
    }
    if (W == U"with"sv) {
        Emit(U"kanssa", 61);
        flow = AnalyseFlow::Closing;
        return true;
    }
    // A preposition waits to become a Finnish case ending.
    if (!Found() && InList(W, CasePrepositions)) Emit(W, 90);
    if (Found()) {
        flow = AnalyseFlow::Closing;
        return true;
    }
    return false;
}

// The class-preference retries of an English word that the plain lookup did
// not find: the word with the next word, a verb after "to", a plural noun
// after a postposition, a noun after an adjective, a verb before an object
// pronoun.
AnalyseFlow Class_Preference_Retries(AnalyseContext& ctx) {
    Text& W = LookupWord;
    W = W + U" " + LCase(S(2));
    if (W == U"lots of"sv) {
        LookupFound = 1;
        TargetIndex += 1;
        T(0) = U"rutkasti";
        SourceIndex += 2;
        return AnalyseFlow::Closing;
    }
    // A two-word entry counts only as a verb (a phrasal verb).
    Look_Up_Word(0, U"");
    if (Found() && WordClass == 3) {
        SourceIndex += 2;
        return AnalyseFlow::Closing;
    }
    Undo_Hit();
    W = ctx.SavedWord;

    // A noun, then "to": the word is wanted as a verb.
    if (CodesEnd(U"0190")) {
        if (T(-1) == U"to"sv) {
            PreferNoun = 0;
            Look_Up_Word(0, U"");
            if (Found() && WordClass == 3) return AnalyseFlow::Closing;
        }
        Undo_Hit();
    }
    // A postposition, then a noun: a plural noun without its "s".
    if (CodesEnd(U"6101") && Right(W, 1) == U"s"sv && PrevPlural == 0) {
        PreferNoun = 1;
        Look_Up_Word(1, U"");
        if (Found() && WordClass < 3) {
            Plural = 1;
            return AnalyseFlow::End;
        }
        Undo_Hit();
    }
    // After an adjective or a number word: a noun.
    if (CodesEnd(U"05")) {
        PreferNoun = 1;
        Look_Up_Word(0, U"");
        if (Found() && WordClass < 3) return AnalyseFlow::Closing;
        Undo_Hit();
    }
    // Before an object pronoun: a verb.
    if (InList(S(2), U" me you us them him her it ")) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found() && WordClass == 3) return AnalyseFlow::Closing;
        Undo_Hit();
    }
    return AnalyseFlow::GoOn;
}

}  // namespace

AnalyseFlow English_Negation_And_Names(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;
    // The token may be another than the driver's: a block before has skipped
    // a word ("will"). The written word follows it, so that a word nothing
    // finds is copied through as itself.
    Lower_Into(W, S(0));
    SourceWord = S(0);
    ctx.SavedWord = W;
    SourceWordCopy2 = S(0);
    StartsWithCapital = Unchanged_By_Upper(S(0), 1) && !S(0).empty() ? 1 : 0;

    AnalyseFlow flow = AnalyseFlow::GoOn;
    if (Fixed_Words_And_Negation(flow)) return flow;

    // An English token written in capitals is a name or an acronym.
    // A number has no letters to be written in capitals: it is left to the
    // number rules.
    if (English_Source() && S(0) == UCase(W) && S(0) != W) {
        Emit(S(0), 2);
        return AnalyseFlow::End;
    }
    if (W == U"x-viestipalelussa"sv) {
        Emit(U"in the x message service", 9);
        return AnalyseFlow::End;
    }
    if (S(0) == HopeMaleName && TargetIndex > 2) {
        Emit(S(0), 2);
        return AnalyseFlow::Closing;
    }
    // "Live" before a sign at the head of a sentence is a live broadcast.
    if (W == U"live"sv && S(1) != U" "sv && TargetIndex == 0) {
        Emit(U"suora", 8);
        return AnalyseFlow::End;
    }
    // A sentence of one word is most likely a command: a verb.
    if (SourceIndex == 1 && SourceCount < 3) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::End;
    }
    if (W == U"sttk:hon"sv) {
        Emit(U"STTK", 8);
        return AnalyseFlow::End;
    }

    // An opening single quotation mark is dropped from the word and from its
    // token. The token keeps its letter case: the fall-backs after the
    // analysis copy unknown names and acronyms from it as written.
    W = Replace(W, Text(1, kLeftSingleQuote), U"");
    ctx.SavedWord = W;
    S(0) = Replace(S(0), Text(1, kLeftSingleQuote), U"");

    if (English_Source() && W == U"on"sv) {
        Emit(U"on", 90);
        return AnalyseFlow::Closing;
    }
    // An acronym with the illative ":hon": the acronym, "to" before it.
    if (Right(W, 4) == U":hon"sv) {
        Emit(UCase(Left(W, Len(W) - 4)), 2);
        PendingWord = U"to";
        return AnalyseFlow::End;
    }
    // An English given name; a capitalised word after it is its surname.
    if (English_Source() && (In_Long_List(W, EnglishFemaleNames) || In_Long_List(W, EnglishMaleNames))) {
        Emit(S(0), 2);
        if (S(1) == U" "sv && Is_Capitalised(S(2))) {
            T(0) = T(0) + U" " + S(2);
            SourceIndex += 2;
            return AnalyseFlow::End;
        }
    }
    // "alusta" after a capitalised word is a vessel, not a platform.
    if (W == U"alusta"sv && SourceIndex > 2 && Unchanged_By_Upper(S(-2), 1)) {
        Emit(U"vessel", 1);
        return AnalyseFlow::End;
    }
    // An acronym with ":laisten": the acronym alone.
    if (Last_Letters_In(W, 8, U" :laisten :läisten ")) {
        Emit(Left(S(0), Len(S(0)) - 8), 8);
        return AnalyseFlow::End;
    }
    // After "pakko" the English word is wanted as a verb. A given name
    // found above keeps its slot.
    if (English_Source() && !Found() && TargetIndex > 2 && Right(T(-1), 5) == U"pakko"sv) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found() && WordClass == 3) return AnalyseFlow::Closing;
        Undo_Hit();
    }
    if (Finnish_Source()) {
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (English_Source() && S(1) == U" "sv && !Found()) return Class_Preference_Retries(ctx);
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
