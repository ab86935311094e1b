// Retries of an English word not found yet with the class its neighbours
// suggest, the split of an English hyphenated word that begins with a
// number, Finnish hyphenated words, and fixed Finnish words and names.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/strip_english_affixes.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

const Text kArticles = U" a an the ";

// A noun reading first, then the affixes.
void Noun_Then_Affixes() {
    PreferNoun = 1;
    Look_Up_Word(0, U"");
    if (!Found()) Strip_English_Affixes();
}

AnalyseFlow English_Class_Preferences() {
    Text& W = LookupWord;
    // After a preposition still to become a case ending.
    if (CodesEnd(U"90")) {
        if (InList(S(2), kArticles)) {
            PreferNoun = 1;
            Look_Up_Word(0, U"");
        }
        if (S(-2) == U"to"sv && S(2) == U"to"sv) Look_Up_Word(0, U"");
        // "to" + the word + an article: a verb after all.
        if (InList(S(2), kArticles) && !Found() && S(-2) == U"to"sv) {
            PreferNoun = 0;
            Look_Up_Word(0, U"");
            if (!Found()) Strip_English_Affixes();
        }
    }
    // A preposition, then a noun, then "and": another noun.
    if (CodesEnd(U"9001") && !Found() && S(-2) == U"and"sv) {
        Noun_Then_Affixes();
        if (!Found() && S(1) != U" "sv) Noun_Then_Affixes();
    }
    if (SourceIndex > 2 && !Found() && InList(S(-2), U" will must can could would should "))
        Look_Up_Word(0, U"");
    if (!Found() && TargetIndex == 0 && !S(2).empty() &&
        (InList(S(2), CasePrepositions) || InList(S(2), kArticles)))
        Look_Up_Word(0, U"");
    if (!Found() && InList(S(2), U" me you us them him her it ")) Look_Up_Word(0, U"");

    // "5-year": the number in a slot of its own, a blank slot, and the rest
    // of the word analysed on.
    const long p = InStr(W, U"-");
    if (p > 0 && !Found() && Number_Of(Left(W, p - 1)) > 0) {
        TargetIndex += 1;
        T(0) = Left(W, p - 1);
        W = Mid(W, p + 1);
        Append_Code(U"05");
        TargetIndex += 1;
        T(0) = U" ";
        S(0) = W;
    }
    return Found() ? AnalyseFlow::Closing : AnalyseFlow::GoOn;
}

// Finnish words not found yet: fixed senses in context, a verb in a long
// vowel after a pronoun, a capitalised word with the next one as an entry.
AnalyseFlow Finnish_Words_In_Context(AnalyseContext& ctx) {
    Text& W = LookupWord;
    if (W == U"eroa"sv && TargetIndex > 1 && Gen(-1) > 0) {
        Emit(U"separation", 1);
        RuleFired = 1;
        return AnalyseFlow::End;
    }
    if (W == U"mahdollista"sv && PrevWordClass == 3) {
        Emit(U"possible", 5);
        return AnalyseFlow::End;
    }
    if (Ends_In_Long_A(S(0)) && TargetIndex > 2 && InList(T(-1), U" he she it ")) {
        Look_Up_Word(1, U"ta");
        if (Found()) return AnalyseFlow::End;
    }
    if (S(1) == U" "sv && Unchanged_By_Upper(S(0), 1)) {
        if (Found_With_Next_Word()) {
            PendingWord.clear();
            return AnalyseFlow::End;
        }
    }
    W = ctx.SavedWord;
    return AnalyseFlow::GoOn;
}

}  // namespace

AnalyseFlow Class_Preferences_And_Fixed_Words(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;
    const Text& token = S(0);

    if (English_Source() && !Found()) {
        AnalyseFlow flow = English_Class_Preferences();
        if (flow != AnalyseFlow::GoOn) return flow;
    }
    if (Finnish_Source() && Contains(W, U"-") && !Found()) {
        Look_Up_Word(0, U"");
        if (!Found()) Translate_Finnish_Hyphen_Word();
        if (Found()) return AnalyseFlow::Closing;
    }
    // Plural participles of "olla" before a word are dropped.
    if ((W == U"olivien"sv || Left(W, 5) == U"oliva"sv) && S(1) == U" "sv) {
        SourceIndex += 2;
        W = LCase(S(0));
        ctx.SavedWord = W;
    }
    if (W == U"ovat"sv) {
        Emit(U"are", 95);
        return AnalyseFlow::Closing;
    }
    if (W == U"tue"sv) {
        Emit(U"support", 3);
        return AnalyseFlow::Closing;
    }
    if (W == U"icon-alusta"sv) {
        Emit(U"icon vessel", 1);
        Plural = 1;
        return AnalyseFlow::End;
    }
    if (W == U"vuonna"sv && S(1) == U" "sv && Number_Of(S(2)) > 0) {
        Emit(U"during the year " + S(2), 8);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (token == RoseWomanName) {
        Emit(LCase(token), 2);
        PossessivePronoun = U"her";
        return AnalyseFlow::Closing;
    }
    if (token == U"ITV"sv) {
        Emit(U"ITV", 2);
        return AnalyseFlow::Closing;
    }
    if (W == U"tulevien"sv && S(1) == U" "sv && Number_Of(S(2)) > 0) {
        Emit(U"coming " + S(2), 5);
        SourceIndex += 2;
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (InList(token, ActorNameWords)) {
        Emit(token, 2);
        return AnalyseFlow::End;
    }
    if (Finnish_Source() && !Found()) {
        AnalyseFlow flow = Finnish_Words_In_Context(ctx);
        if (flow != AnalyseFlow::GoOn) return flow;
    }
    if (W == U"etteivät"sv) {
        Emit(U"that do not", 8);
        return AnalyseFlow::Closing;
    }
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && W == U"toimia"sv) {
        Emit(U"action", 2);
        return AnalyseFlow::End;
    }
    if (Last_Letters_In(W, 3, U" vat vät ")) {
        // A plural verb with the next word as one entry.
        if (S(1) == U" "sv) {
            if (Found_With_Next_Word()) return AnalyseFlow::End;
            W = ctx.SavedWord;
        }
        // After a possessive determiner, or at the head of a sentence: a
        // plural noun.
        if (CodesEnd(U"98") || TargetIndex == 0) {
            Look_Up_Word(1, U"");
            if (Found()) {
                Plural = 1;
                return AnalyseFlow::End;
            }
        }
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
