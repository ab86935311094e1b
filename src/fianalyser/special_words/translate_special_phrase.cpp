// Particular Finnish words and word pairs that the dictionary and the
// analysis get wrong: party abbreviations, a few verbs in fixed contexts, the
// genitive of a decade, a year before "jälkeen", numbers with a case ending,
// "ex-" and "SDP:laisten".
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/special_words.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Fill_Pending(long& result, TextView text, long word_class, TextView pending) {
    Fill(result, text, word_class);
    PendingWord = Text(pending);
    return true;
}

bool Fill_Genitive(long& result, TextView text, long word_class) {
    Fill(result, text, word_class);
    GenitiveFlags[TargetIndex] = 1;
    return true;
}

bool Special_Phrase_Rules(long& result) {
    Text& W = LookupWord;
    const Text saved = W;
    const Text& token = S(0);

    if (W == U"täyttää"sv && S(2) == U"tänään"sv) {
        Fill(result, U"today becomes", 8);
        SourceIndex += 2;
        return true;
    }
    if (CodesEnd(U"01") && !PrevPendingWord.empty() && W == U"vastaa"sv) return Fill(result, U"answer", 3);
    if (CodesEnd(U"01") && W == U"vastaa"sv && PrevPlural == 0) return Fill(result, U"answer", 3);
    if (W == U"elo"sv && S(1) == U"- "sv) return Fill(result, U"august", 1);
    if (W == U"ps"sv) return Fill(result, U"True Finns", 2);
    if (W == U"sd"sv) return Fill(result, U"Social Democrats", 2);
    if (W == U"lsd:llä"sv) return Fill_Pending(result, U"LSD", 2, U"with");
    // "they were": the plural past of "olla".
    if (W == U"olivat"sv) return Fill(result, U"were", 95);
    if (W == U"eroaa"sv && S(1) != U" "sv) return Fill(result, U"resigns", 8);
    if (Ends_With(W, U"-luvun")) {
        // "1990-luvun": the decade's genitive.
        Append_Slot(Left(W, Len(W) - 6) + U"'s");
        WordClass = 2;
        GenitiveFlags[TargetIndex] = 1;
        LookupFound = 1;
        result = 1;
        return true;
    }
    if (Val(S(2)) > 0 && W == U"vuoden"sv && S(4) == U"jälkeen"sv) {
        Fill(result, U"since the year " + S(2), 8);
        SourceIndex += 4;
        return true;
    }
    if (CodesEnd(U"01") && W == U"virtaa"sv) return Fill(result, U"flow", 3);
    // Before a form of "olla" or the negation "teillä" owns what follows
    // (you have, you do not have).
    if (CodesEnd(U"01") && W == U"teillä"sv && !InList(S(2), U" on oli ei olisi ") &&
        !Starts_With(S(2), U"ei "))
        return Fill(result, U"on the roads", 9);
    // "on" before a "-va" participle: the pair looked up as one entry.
    if (W == U"on"sv && S(1) == U" "sv && InList(Right(S(2), 2), U" va vä ")) {
        W = U"on " + S(2);
        if (Probe(0)) {
            SourceIndex += 2;
            result = 1;
            return true;
        }
        W = saved;
    }
    if (Val(W) > 0 && Ends_With(W, U":aan")) {
        W = Replace(W, U":aan", U"");
        return Fill_Pending(result, W, 1, U"to");
    }
    if (Val(W) > 0 && Ends_With(W, U":lla")) {
        W = Replace(W, U":lla", U"");
        return Fill_Pending(result, W, 1, U"by");
    }
    if (W == U"a-studion"sv) return Fill_Genitive(result, U"a-studio", 1);
    if (W == U"a-studiossa"sv) return Fill_Pending(result, U"a-studio", 1, U"in");
    if (token == U"X:ssä"sv) return Fill_Pending(result, U"X", 2, U"in");
    if (token == U"kolarissa"sv) return Fill_Pending(result, U"collision", 1, U"in");
    if (token == U"Kolarissa"sv) return Fill_Pending(result, U"kolari", 1, U"in");
    if (Starts_With(W, U"ex-")) {
        W = Mid(W, 4);
        Probe(0);
        if (LookupFound == 0) Fi_Analyse_Stage_1();
        if (LookupFound > 0) {
            T(0) = U"former " + T(0);
            result = 1;
            return true;
        }
        W = LCase(token);
    }
    // "SDP:laisten": the people of the party, as the token writes it.
    const long p = InStr(W, U":laisten");
    if (p > 1 && Is_In_Capitals(Left(token, p - 1)))
        return Fill_Genitive(result, Left(token, p - 1) + U" people", 2);
    if (Len(W) < 5 && InList(Right(W, 2), U" aa ää ") && Probe(1)) {
        result = 1;
        return true;
    }
    return false;
}

}  // namespace

void Translate_Special_Phrase(long& result) {
    Special_Phrase_Rules(result);
}

}  // namespace quorva
