// Nouns in -us/-ys after a vowel come in two kinds that their final letters
// do not tell apart: those made from an adjective decline on "-ude-" (vakaus
// of vakaa: vakauden, vakautta), those made from a verb on "-ukse-" (varaus
// of varata: varauksen, varausta). The Finnish dictionary tells which word
// the noun is made from.
#include "enfi/declension/finnish_nouns_in_us.h"

#include "enfi/declension/finnish_endings.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

enum class UsKind { Unknown, OfAdjective, OfVerb };

// The kind of noun that `base`, the noun less its "us"/"ys", makes: the
// longest last part of at least three letters that, with the final vowel,
// is an adjective (vapa-a, oike-a, sananvapaus by vapaa) or, with "ta",
// a verb (vara-ta, vasta-ta). A first part before it has three letters at
// least: "vauraus" is no "v" and "aurata".
UsKind Kind_Of_Base(const Text& base, const Text& a) {
    for (long start = 1; start + 2 <= Len(base); start = start == 1 ? 4 : start + 1) {
        const Text part = Mid(base, start);
        if (Contains(Finnish_Headword_Classes(part + a), U"5")) return UsKind::OfAdjective;
        if (Contains(Finnish_Headword_Classes(part + U"t" + a), U"3")) return UsKind::OfVerb;
    }
    return UsKind::Unknown;
}

}  // namespace

void Mend_Noun_In_Us(const Text& lower) {
    const long n = Len(lower);
    if (n < 5 || Contains(lower, U" ") || Contains(lower, U"-")) return;
    const bool back = Ends_With(lower, U"us");
    if (!back && !Ends_With(lower, U"ys")) return;
    // A vowel before the ending, and not the long "uu"/"yy" of rehellisyys.
    const Char before = lower[n - 3];
    if (!Is_Vowel(before) || before == U'u' || before == U'y') return;
    const Text u = back ? U"u" : U"y";
    const Text a = back ? U"a" : U"ä";
    const Text& genitive = FinnishEndings[1];
    const bool tableOfAdjective = Ends_With(genitive, u + U"den");
    const bool tableOfVerb = Ends_With(genitive, u + U"ksen");
    if (!tableOfAdjective && !tableOfVerb) return;
    const UsKind kind = Kind_Of_Base(Left(lower, n - 2), a);
    if (kind == UsKind::OfAdjective && tableOfVerb) {
        FinnishEndings[1] = u + U"den";
        FinnishEndings[3] = u + U"det";
        FinnishEndings[5] = u + U"de";
        FinnishEndings[7] = u + U"tt" + a;
        FinnishEndings[8] = u + U"teen";
    } else if (kind == UsKind::OfVerb && tableOfAdjective) {
        FinnishEndings[1] = u + U"ksen";
        FinnishEndings[3] = u + U"kset";
        FinnishEndings[5] = u + U"kse";
        FinnishEndings[7] = u + U"st" + a;
        FinnishEndings[8] = u + U"kseen";
    } else {
        return;
    }
    // The plural is the same for both kinds.
    FinnishEndings[2] = u + U"ksien";
    FinnishEndings[4] = u + U"ksi" + a;
    FinnishEndings[6] = u + U"ksi";
    FinnishEndings[9] = u + U"ksiin";
    EndingCut = 2;
}

}  // namespace quorva
