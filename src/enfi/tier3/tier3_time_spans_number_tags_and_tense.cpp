// Third-tier rules for time spans ("five years" -> "viisi vuotta"), the
// number tag of a number before punctuation, a past form made a perfect,
// names kept as written, and a past form after an article made an adjective.
// None of them ends the tier.
#include "enfi/tier3/enfi_tier3.h"
#include "enfi/tier3/tier3_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

struct TimeUnit {
    const char32_t* english;
    const char32_t* partitive;
};
constexpr TimeUnit kTimeUnits[] = {
    {U"years", U"vuotta"},
    {U"months", U"kuukautta"},
    {U"weeks", U"viikkoa"},
    {U"days", U"päivää"},
};

}  // namespace

void Translate_Time_Span() {
    Text unit;
    for (const TimeUnit& u : kTimeUnits)
        if (S(2) == u.english) unit = u.partitive;
    if (unit.empty()) return;
    if (Last_Code() != U"88" && Last_Code() != U"05") return;
    T(0) = T(0) + U" " + unit;
    Consume(2);
    WordClass = 8;
}

bool Tier3_Time_Spans_Number_Tags_And_Tense() {
    if (InList(S(0), NumberWords)) Translate_Time_Span();

    // Preposition + number before punctuation as the whole sentence so far:
    // the preposition's word goes and the number is neutral.
    if (Codes_Is(U"9005") && T(-1) != U" " && Tag(-2) == U"Nu") {
        Set_Tag(-2, U"  ");
        Set_Code(-2, U"8888");
        TargetWords[1].clear();
    }

    if (WordClass == 3 && TargetIndex > 2 && Tense == 1 && Ends_With(T(-2), U" on")) Tense = 2;

    // A capitalised word carried over unchanged before another capitalised
    // word is a name: it stays as written.
    if (WordClass < 3 && Capital_Proof(SourceWord) && Capital_Proof(S(2)) && Same_Lower(SourceWord, T(0))) {
        T(0) = SourceWord;
        Plural = 0;
    }

    if (Last_Code() == U"01" && WordClass == 3 && PrevPlural > 0 && Tense == 1) Tense = 2;

    // A preposition before a noun that a verb or adjective follows is dropped.
    if (CodesEnd(U"9001") && WordClass > 2) {
        Set_Code(-4, U"8888");
        T(-4).clear();
        Set_Tag(-2, U"  ");
    }

    // Article + past form after a preposition or an auxiliary: an adjective
    // from the passive past participle.
    if ((Last_Code() == U"90" || Last_Code() == U"95") && WordClass == 3 && Tense > 0 &&
        InList(S(-2), U" a an the ") && !Contains(T(0), U" ")) {
        Rebuild_Verb_At(TargetIndex, 3);
        WordClass = 5;
        Tense = 0;
    }

    if (Last_Code() == U"05" && Tag(-2) == U"Nu" && T(-1) != U" ") Set_Tag(-2, U"  ");
    return false;
}

}  // namespace quorva
