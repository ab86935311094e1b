#include "enfi/declension/case_ending.h"

#include "enfi/declension/finnish_endings.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The column of a preposition starts where its first letter stands in
// CasePrepositions; its ending runs in CaseEndings from there to the next
// blank. Only the first occurrence of a preposition counts.
Text Case_Ending_Of(const Text& preposition) {
    // Motion onto a surface: the allative.
    if (Lower_Is(preposition, U"onto")) return U"lle";
    const long p = InStr(CasePrepositions, U" " + LCase(preposition) + U" ");
    const long start = p + 1;
    const long q = InStr(start + 1, CaseEndings, U" ");
    const Text column = q > 0 ? Mid(CaseEndings, start, q - start) : Mid(CaseEndings, start);
    return Trim(column);
}

}  // namespace

void Get_Case_Ending(Text& word, Text& caseEnding, long index, Text& suffix) {
    caseEnding = Case_Ending_Of(TargetWords[index]);

    // A name after "to" takes the short illative; a digit or a sign counts as
    // a capital here.
    const Text first = Left(S(0), 1);
    if (TargetWords[index] == U"to" && first == UCase(first)) {
        suffix = Right(T(0), 1) + U"n";
        EndingCut = 0;
        return;
    }

    Get_Finnish_Endings(1, word);

    // "tie" and words in -ko take the ablative where English says "from".
    if (Ends_With(word, U"tie") && caseEnding == U"sta") caseEnding = U"ltä";
    if (Ends_With(word, U"ko") && caseEnding == U"sta") caseEnding = U"ltä";

    const long k = Plural != 0 ? 6 : 5;
    Text& stem = FinnishEndings[k];

    // Plural illative: the stem takes "hin" before the allative "lle"; the
    // finished sentence turns "hinlle" into "hin". Not after a verb, whose
    // "to" is an infinitive marker.
    if (TargetIndex > 4 && caseEnding == U"lle" && Mid(ClassCodes, TargetIndex - 4, 2) != U"03" &&
        TargetWords[index] != U"onto") {
        if (Ends_With(stem, U"oi")) stem += U"hin";
        if (Ends_With(stem, U"öi")) stem += U"hin";
    }

    if (stem == U"kyloi" || stem == U"kylöi") stem = U"kyli";
    if (stem == U"saude") stem = U"saukse";

    stem += caseEnding;

    // After a preposition and a noun in the ablative, "from" stays ablative
    // for the next noun too.
    const Text previous_case = Right(T(-2), 3);
    const Text own_case = Right(caseEnding, 3);
    if (CodesEnd(U"9001") && (previous_case == U"lta" || previous_case == U"ltä") &&
        (own_case == U"sta" || own_case == U"stä"))
        caseEnding = U"l" + Mid(caseEnding, 2);

    suffix = stem;
}

}  // namespace quorva
