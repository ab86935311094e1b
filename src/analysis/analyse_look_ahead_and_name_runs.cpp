// English look-ahead rules (prepositions, two-word entries, -ing forms after
// an auxiliary, words after "will", plurals after a number, verbs after "on
// pakko" and "että"), runs of capitalised English names, a few fixed words,
// the genitive tag, and the gates of the section: a found English word goes
// to the closing steps, a Finnish word not found goes to the word-form
// analyser, an English word still not found to the possessive determiners.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/english_source_words.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// An English word not found, not the first of its sentence: the next word
// read with it, and the class its neighbours ask for.
AnalyseFlow English_Look_Ahead(AnalyseContext& ctx) {
    Text& W = LookupWord;
    if (S(1) == U" "sv) {
        W = W + U" " + S(2);
        Look_Up_Word(0, U"");
        if (Found()) {
            SourceIndex += 2;
            return AnalyseFlow::Closing;
        }
        W = ctx.SavedWord;
    }
    // An -ing form after an auxiliary: the verb.
    if (CodesEnd(U"95") && Ends_With(W, U"ing")) {
        PreferNoun = 0;
        Look_Up_Word(3, U"");
        if (Found()) {
            Tense = 2;
            return AnalyseFlow::End;
        }
    }
    if (S(-2) == U"will"sv) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    // A plural after a number: the singular noun.
    if (Ends_With(W, U"s") && Number_Of(T(-1)) > 0) {
        PreferNoun = 1;
        Look_Up_Word(1, U"");
        if (Found()) {
            Plural = 1;
            return AnalyseFlow::End;
        }
    }
    // After "on pakko", "että" or "kaikki": a verb; "että" before a verb
    // becomes the relative "joka".
    if (InList(T(-1), U"*on pakko*oli pakko*että*kaikki*", U'*')) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found() && WordClass == 3) {
            if (T(-2) == U"että"sv) T(-2) = U"joka";
            return AnalyseFlow::Closing;
        }
        Undo_Hit();
    }
    return AnalyseFlow::GoOn;
}

}  // namespace

AnalyseFlow Look_Ahead_And_Name_Runs(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;

    if (English_Source() && !Found() && InList(W, CasePrepositions)) {
        Emit(W, 90);
        return W == U"on"sv && S(2) == U"its"sv ? AnalyseFlow::End : AnalyseFlow::Closing;
    }
    if (English_Source() && !Found() && TargetIndex > 1) {
        AnalyseFlow flow = English_Look_Ahead(ctx);
        if (flow != AnalyseFlow::GoOn) return flow;
    }
    // A capitalised English word after a capitalised word that went through
    // untranslated: one more word of the same name.
    if (English_Source() && SourceIndex > 2 && Unchanged_By_Upper(S(0), 1) && Unchanged_By_Upper(S(-2), 1) &&
        S(-2) == T(-1)) {
        if (!Found()) TargetIndex += 1;
        LookupFound = 1;
        T(0) = S(0);
        WordClass = 2;
        return AnalyseFlow::End;
    }
    // A capitalised English word before another: a name unless the
    // dictionary knows it. A word already found (a given name) keeps its
    // slot.
    if (English_Source() && Unchanged_By_Upper(S(0), 1) && Unchanged_By_Upper(S(2), 1)) {
        if (Found()) return AnalyseFlow::Closing;
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
        Emit(S(0), 2);
        return AnalyseFlow::End;
    }

    if (W == U"ex-presidentillä"sv) {
        Emit(U"former president", 1);
        PendingWord = U"with";
        return AnalyseFlow::End;
    }
    if (S(0) == U"I"sv && S(2) == U"do"sv) {
        Emit(U"teen", 8);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (W == U"or"sv) {
        Emit(U"tai", 8);
        return AnalyseFlow::End;
    }
    if (W == U"and"sv) {
        Emit(U"ja", 8);
        return AnalyseFlow::End;
    }
    if (S(0) == CompoundSurname) {
        Emit(S(0), 2);
        return AnalyseFlow::End;
    }
    if (English_Source() && W == U"on"sv) {
        Emit(U"on", 90);
        return AnalyseFlow::Closing;
    }
    if (W == U"for"sv && S(2) == U"her"sv) {
        Emit(U"hänelle", 8);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (W == U"over"sv && S(2) == U"its"sv) {
        Emit(U"from", 90);
        return AnalyseFlow::End;
    }
    if (W == U"will"sv && S(2) == U"be"sv) {
        Emit(U"tule", 95);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }

    // The genitive tag stands on the separator slot before the word.
    if (Ends_With(W, U"'s")) Set_Tag_At(TargetIndex, U"g1");
    ctx.SavedWord = W;
    PreferNoun = 0;

    if (English_Source() && Found()) {
        if (InList(W, U" i you we they he she it ")) WordClass = 29;
        return AnalyseFlow::Closing;
    }
    if (Finnish_Source()) {
        if (!Found()) Fi_Analyse_Stage_1();
        if (Found()) return AnalyseFlow::Closing;
    }
    if (English_Source()) {
        // The flag reports only this hand-over: a value left by an earlier
        // routine must not end the word.
        RuleFired = 0;
        Translate_Possessive_Determiner(RuleFired);
        if (RuleFired == 2) return AnalyseFlow::End;
        if (RuleFired == 1) return AnalyseFlow::Closing;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
