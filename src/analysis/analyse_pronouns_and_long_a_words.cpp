// Finnish pronouns written "se", "Se" and "Me", a name, fixed phrases and
// token rewrites; the gate for English prepositions and pronouns already
// found; Finnish words in -aa/-ää; "on", "olisi" and "oli" with a participle
// in -ava ("have to"); numbers joined across a blank; the idioms; and the
// last retries of English words and of Finnish plural verbs, adjectives in
// -laisen and words in -aa after a noun.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/names_config.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "on", "olisi" or "oli" before a participle in -ava: one target word, the
// obligation and the verb; the participle is consumed.
bool Obligation_With_Participle() {
    Text& W = LookupWord;
    if (!(InList(W, U" on olisi oli ") && Len(S(2)) > 7 && Last_Letters_In(S(2), 3, U" ava ävä ")))
        return false;
    // The lower-case word decides the prefix, so that a capitalised "On"
    // at the head of a sentence keeps it too.
    const Text auxiliary = W;
    W = LCase(S(2));
    Look_Up_Wanted(3, U"taa", 0);
    Look_Up_Wanted(2, U"a", 0);
    Look_Up_Wanted(3, U"a", 0);
    Look_Up_Wanted(6, U"aa", 0);
    if (!Found()) return false;
    if (auxiliary == U"on"sv) T(0) = U"have to " + T(0);
    if (auxiliary == U"olisi"sv) T(0) = U"would have to " + T(0);
    if (auxiliary == U"oli"sv) T(0) = U"had to " + T(0);
    SourceIndex += 2;
    WordClass = 8;
    return true;
}

// The last retries of the list before the closing rules.
AnalyseFlow Last_Retries() {
    Text& W = LookupWord;
    // An English word after "not", after "to" behind a verb: looked up
    // again with no noun preference.
    if (English_Source() && !Found() && SourceIndex > 2 && S(-2) == U"not"sv) {
        PreferNoun = 0;
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (English_Source() && !Found() && CodesEnd(U"0390") && S(-2) == U"to"sv) {
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (English_Source() && Found()) return AnalyseFlow::Closing;

    // A plural verb in -vät after a negation: the word without its "t".
    if (CodesEnd(U"78") && Right(W, 3) == U"vät"sv) {
        Look_Up_Word(1, U"");
        if (Found()) {
            Plural = 1;
            return AnalyseFlow::End;
        }
    }
    // An adjective in -laisen: its base form in -lainen, as a genitive.
    if (Ends_With(W, U"laisen") || Ends_With(W, U"läisen")) {
        Look_Up_Word(3, U"nen");
        if (Found()) {
            Gen(0) = 1;
            return AnalyseFlow::End;
        }
    }
    // A word in -aa after a singular noun: a plural partitive.
    if (Len(W) > 4 && CodesEnd(U"01") && Last_Letters_In(W, 2, U" aa ää ") && PrevPlural == 0) {
        Look_Up_Word(1, U"ta");
        if (Found()) {
            Plural = 1;
            return AnalyseFlow::Closing;
        }
    }
    return AnalyseFlow::GoOn;
}

}  // namespace

AnalyseFlow Pronouns_And_Long_A_Words(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;
    const Text& token = S(0);

    if (token == MercyName) {
        Emit(token, 2);
        return AnalyseFlow::Closing;
    }
    if (token == U"se"sv || token == U"Se"sv || token == U"Me"sv) {
        Emit(token == U"Me"sv ? U"we" : U"it", 29);
        return AnalyseFlow::Closing;
    }
    // A name joined by a detached hyphen: "- tapahtumaan" is the event.
    if (W == U"tapahtumaan"sv && SourceIndex > 1 && S(-1) == U" -"sv) {
        Emit(U"event", 1);
        return AnalyseFlow::End;
    }
    // "sataa" with its object as one entry.
    if (W == U"sataa"sv && !S(2).empty()) {
        W = W + U" " + S(2);
        Look_Up_Word(0, U"");
        if (Found()) {
            SourceIndex += 2;
            return AnalyseFlow::End;
        }
        W = LCase(S(0));
    }
    // The abbreviation "yh" is a one-room flat.
    if (W == U"yh"sv) {
        S(0) = U"yksiö";
        W = U"yksiö";
        ctx.SavedWord = W;
    }
    if (W == U"of"sv && S(2) == U"that"sv) S(2) = U"the";
    if (English_Source() && Found() && (WordClass == 90 || WordClass == 29)) return AnalyseFlow::Closing;

    if (CodesEnd(U"01") && W == U"takaa"sv) {
        Emit(U"guarantee", 3);
        return AnalyseFlow::Closing;
    }
    // A word in -aa after an auxiliary: the infinitive in -taa.
    if (CodesEnd(U"95") && Ends_In_Long_A(W)) {
        Look_Up_Word(1, U"ta");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (Ends_In_Long_A(W)) {
        if (CodesEnd(U"01") && !PrevPendingWord.empty()) {
            Look_Up_Word(1, U"");
            if (Found()) {
                Plural = 1;
                return AnalyseFlow::End;
            }
        }
        Look_Up_Word(0, U"");
        if (Found()) return AnalyseFlow::Closing;
    }
    if (Ends_In_Digit(W) && Found()) return AnalyseFlow::End;

    if (Obligation_With_Participle()) return AnalyseFlow::End;
    W = ctx.SavedWord;

    if (Ends_In_Digit(W) && S(1) == U" "sv && Ends_In_Digit(S(2))) {
        W = W + S(2);
        SourceIndex += 2;
        Emit(W, 5);
        return AnalyseFlow::End;
    }
    // An idiom ends the word once it is translated: going on would give the
    // word a second translation.
    const bool found_before = Found();
    Translate_Idiom(RuleFired);
    if (Found() && !found_before) return AnalyseFlow::End;

    // A number and a clock time or a date written apart are one token.
    if (Number_Of(W) > 0 && Number_Of(Left(S(2), 1)) > 0 && Contains(S(2), U":")) {
        W = W + S(2);
        SourceIndex += 2;
        S(0) = W;
    }
    return Last_Retries();
}

}  // namespace quorva
