// A Finnish third person plural verb in -vat/-vät led by its context, the
// code of a participle in a question, an English verb after "to", ordinals
// and numbers written in two tokens, Finnish illative endings written after a
// colon, and two clean-ups of the current word.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr Char kPluralVerbEndings[] = U" vat vät ";

bool Long_Plural_Verb(const Text& W) {
    return Last_Letters_In(W, 3, kPluralVerbEndings) && Len(W) > 6;
}

// A word that its context marks as a plural verb: with the next word as one
// entry, as a past tense, a present tense, a present participle, and last
// through the word-form analyser without its ending.
AnalyseFlow Plural_Verb(AnalyseContext& ctx) {
    Text& W = LookupWord;
    ctx.SavedWord = W;
    if (S(1) == U" "sv) {
        if (Found_With_Next_Word()) return AnalyseFlow::End;
    }
    W = ctx.SavedWord;
    if (Last_Letters_In(W, 4, U" ivat ivät ")) {
        Look_Up_Word(4, U"a");
        if (Found() && WordClass == 3) {
            Tense = 1;
            return AnalyseFlow::Closing;
        }
    }
    Undo_Hit();
    Look_Up_Word(3, U"a");
    if (Found() && WordClass == 3) return AnalyseFlow::Closing;
    Undo_Hit();
    Look_Up_Word(1, U"");
    if (Found()) {
        T(0) = U"are " + T(0);
        WordClass = 8;
        return AnalyseFlow::End;
    }
    W = Left(W, Len(W) - 3);
    const long remembered = TargetIndex;
    if (!Found()) Fi_Analyse_Stage_1();
    if (Found() && WordClass == 3) {
        // The verb takes exactly one new slot, whatever the analyser did.
        TargetIndex = remembered + 1;
        return AnalyseFlow::Closing;
    }
    if (Found()) {
        Undo_Hit();
        W = LCase(S(0));
        ctx.SavedWord = W;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace

AnalyseFlow Plural_Verbs_And_Case_Suffixes(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;

    bool plural_verb = false;
    if (Finnish_Source() && TargetIndex > 1 && Long_Plural_Verb(W)) {
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::End;
        if (PrevPlural > 0 && PrevWordClass < 3) {
            Fi_Analyse_Stage_1();
            if (Found() && WordClass == 3) {
                W = Headword;
                S(0) = W;
                return AnalyseFlow::Closing;
            }
            if (Found()) return AnalyseFlow::End;
        }
        const Text before = LCase(S(-2));
        plural_verb = Right(S(-2), 1) == U"t"sv || before == U"jotka"sv || Lower_Is(T(-2), U"they") ||
                      InList(before, U" he ne ");
    }
    if (SourceIndex > 4 && Long_Plural_Verb(W)) {
        if (Last_Letters_In(S(-4), 3, kPluralVerbEndings) && S(-2) == U"ja"sv) plural_verb = true;
        if (S(-4) == U"ja"sv) plural_verb = true;
    }
    if (plural_verb) {
        AnalyseFlow flow = Plural_Verb(ctx);
        if (flow != AnalyseFlow::GoOn) return flow;
    }
    W = ctx.SavedWord;

    // A participle in -ava in a question that begins with "is" or "was":
    // the first word is no auxiliary there.
    if (TargetIndex > 1 && Last_Letters_In(W, 3, U" ava ävä ") &&
        In_List_Lower(TargetWords[1], U" is are was were ") && SourceWords[SourceCount] == U"?"sv)
        Set_Code_At(1, U"08");

    // "to" + the word + an article or a possessive: a verb.
    if (English_Source() && !Found()) {
        const Text next = InStr(S(2), U" ") > 0 ? Left(S(2), InStr(S(2), U" ") - 1) : S(2);
        if (PrevWordClass == 90 && TargetIndex > 2 && S(1) == U" "sv &&
            InList(next, U" a an the my your our their his her its ") && T(-1) == U"to"sv) {
            PreferNoun = 0;
            if (Look_Up_Wanted(0, U"", 3)) return AnalyseFlow::Closing;
        }
    }
    // An ordinal "5:s": the number. Before a blank the next word is taken
    // up in the same call, so it is analysed rather than copied unknown.
    if (Right(W, 2) == U":s"sv && Is_Digit(Char_At(W, 1))) {
        Emit(Left(W, Len(W) - 2), 8);
        if (S(1) != U" "sv) return AnalyseFlow::End;
        LookupFound = 0;
        TargetIndex += 1;
        T(0) = U" ";
        SourceIndex += 2;
        Append_Code(U"88");
        Rederive_Word();
    }
    if (CodesEnd(U"01") && W == U"uhkaa"sv && Gen(-1) > 0) {
        Emit(U"threat", 1);
        return AnalyseFlow::End;
    }
    if (English_Source() && Found()) return AnalyseFlow::Closing;

    // Numbers written in two tokens.
    if (Ends_In_Digit(W) && S(1) == U" "sv && Ends_In_Digit(S(2))) {
        Emit(W + U" " + S(2), 5);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (Ends_In_Digit(W) && TargetIndex > 2 && Ends_In_Digit(T(-1))) {
        T(-1) = T(-1) + U" " + W;
        SourceIndex += 2;
        W = LCase(S(0));
    }
    // A "û" inside a word is a dash that lost its code page.
    const long p = InStr(W, U"û");
    if (p > 0) {
        Mid_Set(W, p, 1, U"-");
        Mid_Set(S(0), p, 1, U"-");
    }
    ctx.SavedWord = W;
    // An illative written after a colon: the word, "to" before it.
    if (InList(Right(W, 4), U" :een :aan :ään ")) {
        Emit(Left(W, Len(W) - 4), 1);
        PendingWord = U"to";
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
