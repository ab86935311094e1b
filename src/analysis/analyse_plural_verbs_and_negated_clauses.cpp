// Finnish verbs in the third person plural after a nominal subject; English
// "and" and "that" before a negated verb; hyphenated "-junat"; the Finnish
// special phrases; a few names and fixed words; participles of "olla" that
// are dropped; words in -aa after a genitive or an adjective; hyphenated
// words that begin with a number; and number tokens joined across a blank.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/names_config.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A long word in -vat/-vät after a nominal subject: with the next word as
// one entry, whole, as a plural noun without its "t", as a verb stem, and
// through the word-form analyser.
AnalyseFlow Plural_Verb_After_Subject(AnalyseContext& ctx) {
    Text& W = LookupWord;
    W = ctx.SavedWord + U" " + LCase(S(2));
    Look_Up_Word(0, U"");
    if (Found()) {
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    W = ctx.SavedWord;
    Look_Up_Word(0, U"");
    if (Found()) return AnalyseFlow::End;

    if (PrevPlural > 0 || Right(S(2), 1) == U"t"sv) {
        Look_Up_Word(1, U"");
        if (Found() && WordClass < 3) {
            Plural = 1;
            return AnalyseFlow::End;
        }
        Undo_Hit();
    }
    Look_Up_Word(3, U"a");
    if (Found() && WordClass == 3) return AnalyseFlow::Closing;
    if (!Found()) Fi_Analyse_Stage_1();
    if (Found() && WordClass == 3) {
        W = Headword;
        return AnalyseFlow::Closing;
    }
    Undo_Hit();
    W = ctx.SavedWord;

    if (CodesEnd(U"01")) {
        if (Right(S(2), 1) == U"t"sv) {
            Look_Up_Word(1, U"");
            if (Found() && WordClass == 5) return AnalyseFlow::End;
            Undo_Hit();
        }
        if (Contains(T(-1), U" and ")) {
            Look_Up_Word(3, U"a");
            if (Found()) return AnalyseFlow::Closing;
        }
    }
    if (PrevWordClass < 3 && SourceIndex > 2 && Right(S(-2), 1) == U"t"sv) {
        if (Look_Up_Wanted(3, U"a", 3)) return AnalyseFlow::Closing;
        if (Len(W) > 9) {
            Look_Up_Word(6, U"ata");
            if (Found()) return AnalyseFlow::Closing;
        }
    }
    if (CodesEnd(U"01") && PrevPlural > 0) {
        Look_Up_Word(3, U"a");
        if (Found()) return AnalyseFlow::Closing;
        Look_Up_Word(4, U"la");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (Lower_Is(S(-2), U"ihmiset")) {
        Look_Up_Word(4, U"ta");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (TagAt(TargetIndex - 2) == U"g1"sv) {
        Look_Up_Word(1, U"");
        if (Found()) {
            Plural = 1;
            return AnalyseFlow::End;
        }
    }
    return AnalyseFlow::GoOn;
}

// English "and"/"that" + "do"/"does"/"did" + "not" + a verb: the Finnish
// negative conjunction joins the previous word and the verb follows it.
bool Negated_Clause() {
    Text& W = LookupWord;
    if (!((W == U"and"sv || W == U"that"sv) && TargetIndex > 1 &&
          InList(LCase(S(2)), U"*do*does*did*", U'*') && S(4) == U"not"sv))
        return false;
    const Text conjunction = W == U"and"sv ? U" eikä" : U" ettei";
    Lower_Into(W, S(6));
    Look_Up_Word(0, U"");
    if (!Found()) {
        Lower_Into(W, S(0));
        return false;
    }
    if (S(2) == U"did"sv) Tense = 2;
    SourceIndex += 6;
    T(-2) = T(-2) + conjunction;
    return true;
}

}  // namespace

AnalyseFlow Plural_Verbs_And_Negated_Clauses(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;

    // The word before is a noun, a name, an adjective or a number, or the
    // verb stands in a coordination with "ja" or "tai".
    bool nominal_subject = PrevWordClass == 5 || PrevWordClass < 3;
    if (SourceIndex > 4 && InList(S(-4), U" ja tai ")) nominal_subject = true;

    if (Len(W) > 7 && Last_Letters_In(W, 3, U" vat vät ") && nominal_subject && S(1) == U" "sv) {
        AnalyseFlow flow = Plural_Verb_After_Subject(ctx);
        if (flow != AnalyseFlow::GoOn) return flow;
    }
    if (Negated_Clause()) return AnalyseFlow::End;

    if (Right(W, 6) == U"-junat"sv) {
        Emit(Left(W, Len(W) - 5) + U"trains", 2);
        return AnalyseFlow::End;
    }
    if (Finnish_Source() && S(1) == U" "sv) {
        RuleFired = 0;
        Translate_Special_Phrase(RuleFired);
        if (RuleFired > 0) return AnalyseFlow::End;
    }
    if (S(0) == PrefixWordGivenName || S(0) == ConjunctionGivenName) {
        Emit(S(0), 2);
        return AnalyseFlow::End;
    }
    if (S(0) == U"had"sv) {
        Emit(U"had", 95);
        return AnalyseFlow::End;
    }
    // A participle of "olla" is dropped: the next word takes its place.
    if (InList(S(0), U" olleesta oleva olevia ")) {
        SourceIndex += 2;
        Lower_Into(W, S(0));
    }
    // A word in -aa after a genitive noun or after an adjective: without its
    // last letter.
    if (Last_Letters_In(W, 2, U" aa ää ") && W != U"kannattaa"sv &&
        ((CodesEnd(U"01") && TagAt(TargetIndex - 1) == U"g1"sv) || CodesEnd(U"05"))) {
        Look_Up_Word(1, U"");
        if (Found()) return AnalyseFlow::End;
    }
    if (Contains(W, U"-") && Number_Of(W) > 0) {
        Translate_Finnish_Hyphen_Word();
        if (Found()) return AnalyseFlow::End;
    }
    if (W == U"me"sv) {
        Emit(U"we", 29);
        return AnalyseFlow::Closing;
    }
    if (W == ForeignSurnameLower) {
        Emit(W, 2);
        return AnalyseFlow::Closing;
    }
    if (W == U"täyttää"sv && S(4) == U"vuotta"sv) {
        Emit(U"become", 3);
        return AnalyseFlow::Closing;
    }
    // "ym" after a noun: "etc" joins the noun, the next word takes its place.
    if (CodesEnd(U"01") && W == U"ym"sv) {
        T(-1) = T(-1) + U" etc";
        SourceIndex += 2;
        Lower_Into(W, S(0));
    }
    if (Right(W, 2) == U":n"sv && Left(W, 2) == U"tv"sv) {
        Emit(Left(W, Len(W) - 2), 4);
        return AnalyseFlow::End;
    }
    // A number and the illative ":een" written apart are one token.
    if (Ends_In_Digit(W) && Right(S(2), 4) == U":een"sv) {
        S(2) = W + S(2);
        SourceIndex += 2;
        Lower_Into(W, S(0));
    }
    // Two numbers with a blank between are one number.
    if (Number_Of(W) > 0 && !Contains(W, U":") && Number_Of(S(2)) > 0 && S(1) == U" "sv) {
        W = W + S(2);
        SourceIndex += 2;
        S(0) = W;
    }
    Lower_In_Place(W);
    ctx.SavedWord = W;
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
