// Second-tier word-sense fixes: single words that the look-up translated
// in the wrong sense or form for their context ("sanoo", "kerro",
// "people", "men", "PM" as the afternoon), English prepositions after a few
// Finnish words replaced in the source so that the later rules choose the
// right case, a postposition before a function word, and "eri" after an
// adjective.
#include "enfi/tier2/tier2_rules.h"
#include "sentence/rule_helpers.h"

namespace quorva {

bool Tier2_Word_Sense_Fixes() {
    const Text source = LCase(SourceWord);
    if (T(0) == U"olla") WordClass = 95;
    if (T(0) == U"yli") WordClass = 8;
    // A verb entry in the third person or the imperative goes back to the
    // infinitive.
    if (T(0) == U"sanoo") {
        T(0) = U"sanoa";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"kerro") {
        T(0) = U"kertoa";
        WordClass = 3;
        Plural = 1;
    }
    if (T(0) == U"mennä" && source == U"went") Tense = 1;
    if (T(0) == U"ihminen" && source == U"people") {
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"ihmisiä") {
        T(0) = U"ihminen";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"tapaus" && S(2) == U"of") S(2) = U"from";
    if (T(0) == U"elävä" && S(2) == U"of") {
        T(0) = U"elämä";
        WordClass = 1;
    }
    if (T(0) == U"vihje" && S(2) == U"to" && S(4) == U"the") S(2) = U"from";
    // "PM" read as the afternoon is the prime minister.
    if (T(0) == U"Iltapäivällä" && S(0) == U"PM") {
        T(0) = U"pääministeri";
        WordClass = 1;
    }
    // "jotka ovat" in a question asks who.
    if (T(0) == U"jotka ovat" && SourceWords[SourceCount] == U"?") {
        T(0) = U"ketkä ovat";
        WordClass = 8;
    }
    if (T(0) == U"miehittää" && S(0) == U"men") {
        T(0) = U"mies";
        WordClass = 1;
        Plural = 1;
    }
    if (T(0) == U"ehdottaa" && S(2) == U"for") S(2) = U"to";
    if (T(0) == U"kohdistaa" && S(2) == U"on") S(2) = U"to";
    if (InList(T(0), U" vähän muutama pala ") && S(2) == U"from") WordClass = 8;

    // A postposition before a function word is neutral.
    if (CodesEnd(U"61") && WordClass == 8) Set_Code(-2, U"88");

    // "eri" after a preposition and an adjective joins the adjective.
    if (CodesEnd(U"9005") && T(0) == U"eri") {
        Join_Back(T(-2) + U" eri");
        return true;
    }
    return false;
}

}  // namespace quorva
