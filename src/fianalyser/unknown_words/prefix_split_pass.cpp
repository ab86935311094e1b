// The prefix split pass: the word cut at every place that leaves three
// letters or more on each side; a known left part (with five repairs of its
// ending) and a known rest are joined, a leading possessive or preposition of
// the rest's English moving in front. The longest known left part without a
// rest is kept for the prefix route.
#include "fianalyser/unknown_words/compound_prefixes.h"
#include "fianalyser/unknown_words/unknown_word_steps.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr TextView kPossessives = U" my your our their his her its ";
constexpr TextView kDeterminers = U" a an the my your our their his her its as with ";

// The left part, or a repaired form of it: a genitive "-n" after a doubled
// consonant, "-nnan", "-sten", "-don", "-mis".
bool Left_Part(const Text& left) {
    LookupWord = left;
    if (Probe_Part(0)) return true;
    const long p = Len(left);
    // Each repaired form is made only for a part with its ending.
    const struct {
        TextView ending;
        Text (*repaired)(const Text& left, long p);
    } repairs[] = {
        {U"n", [](const Text& l, long n) { return Left(l, n - 2) + Mid(l, n - 2, 2); }},
        {U"nnan", [](const Text& l, long n) { return Left(l, n - 3) + U"ta"; }},
        {U"sten", [](const Text& l, long n) { return Left(l, n - 4) + U"nen"; }},
        {U"don", [](const Text& l, long n) { return Left(l, n - 3) + U"to"; }},
        {U"mis", [](const Text& l, long n) { return Left(l, n - 1) + U"nen"; }},
    };
    for (const auto& repair : repairs) {
        if (!Ends_With(left, repair.ending)) continue;
        LookupWord = repair.repaired(left, p);
        Probe_Part(0);
        LookupWord = left;
        if (Found()) return true;
    }
    return false;
}

// Moves the leading possessive, preposition and determiner of the rest's
// English (the last slot) into PendingWord. Returns true when the rest was
// "to be" with an article and the word is complete.
bool Move_Rest_Words() {
    Text& rest = T(0);
    long b = InStr(rest, U" ");
    if (b == 0) return false;
    if (Starts_With(rest, U"to be ") && WordClass == 9) {
        Cut_Front(rest, 6);
        Drop_Leading_Articles(rest);
        T(-1) = U"to be the " + T(-1) + U" " + rest;
        TargetIndex -= 1;
        return true;
    }
    if (Leads_With(rest, b, kPossessives)) {
        PendingWord = Left(rest, b - 1);
        Cut_Front(rest, b);
        b = InStr(rest, U" ");
    }
    if (Starts_With(rest, U"to be ") && WordClass == 9) b = 6;
    if (b > 0 && (PendingWord == U"to be"sv || Leads_With(rest, b, CasePrepositions))) {
        PendingWord = Left(rest, b - 1);
        Cut_Front(rest, b);
        long c = InStr(rest, U" ");
        if (c > 0 && Leads_With(rest, c, kDeterminers)) {
            PendingWord += U" " + Left(rest, c - 1);
            Cut_Front(rest, c);
        }
    }
    return false;
}

}  // namespace

Phase Prefix_Split_Pass(UnknownWordWork& w) {
    w.FirstPartLength = 0;
    w.FirstPartText.clear();
    // The left part and the rest of each cut, made in buffers kept for the pass.
    Text left;
    const Reused_Text_Lease left_lease(left);
    Text rest;
    const Reused_Text_Lease rest_lease(rest);
    for (w.SplitPos = 3; w.SplitPos <= Len(w.SplitWord) - 3; ++w.SplitPos) {
        left.assign(TextView(w.SplitWord).substr(0, static_cast<size_t>(w.SplitPos)));
        if (!Left_Part(left)) continue;

        w.FirstPartLength = w.SplitPos;
        if (T(0) == U"can"sv && left == U"voi"sv) T(0) = U"butter";
        const Text modifier = Prefix_English(left);
        if (!modifier.empty()) T(0) = modifier;

        rest.assign(TextView(w.SplitWord).substr(static_cast<size_t>(w.SplitPos)));
        if (InList(TextView(rest).substr(0, 4), U" lais läis ")) rest.erase(0, 4);
        LookupWord = rest;
        Probe_Part(0);
        if (Found() && (WordClass == 3 || WordClass == 8)) Give_Back(w);

        if (Found()) {
            if (Move_Rest_Words()) {
                // "to be" is written in the slot; it does not wait as well.
                PendingWord.clear();
                return Phase::Done;
            }
            if (T(0) == U"you drive"sv) {
                T(0) = U"time";
                Plural = 1;
                WordClass = 1;
            }
            if (!PendingWord.empty()) {
                T(-1) = PendingWord + U" " + T(-1);
                PendingWord.clear();
            }
            T(-1) = T(-1) + U" " + T(0);
            TargetIndex -= 1;
            return Phase::Done;
        }

        // A rest that starts with a genitive "n" before a consonant.
        if (Starts_With(rest, U"n") && !Contains(U"aeiouyäö", Mid(rest, 2, 1))) {
            LookupWord = Mid(rest, 2);
            Probe_Part(0);
            if (!Found() && Contains(LookupWord, U"-")) Hyphen_Part(w);
            if (!Found()) Analyse_Part(w);
            if (Found()) {
                Join_Parts(true);
                return Phase::Done;
            }
            LookupWord = rest;
        }
        w.FirstPartText = T(0);
        Give_Back(w);
    }
    return Phase::Pass;
}

}  // namespace quorva
