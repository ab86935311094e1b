// A word of direction after a word of time goes before it, as English says
// it: "Tulen huomenna takaisin" I will come back tomorrow, "Menen illalla
// kotiin" I go home in the evening. A present verb before "huomenna" speaks
// of the future: "will come".
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kDirectionWords = U" takaisin kotiin pois sisään ulos alas ylös perille ";
constexpr RuleList kTimeWords =
    U" huomenna ylihuomenna tänään eilen heti pian myöhemmin illalla aamulla yöllä päivällä nyt taas ";
constexpr RuleList kFutureWords = U" huomenna ylihuomenna ";
// Both lists at once: most words are in neither, and are told so by one test.
constexpr RuleList kDirectionAndFutureWords = kDirectionAndFutureWordList;

// Subject pronouns whose present verb is the base form.
constexpr RuleList kBaseSubjects = U" i you we they ";

}  // namespace

bool Particle_Before_Time_Word() {
    if (!In_List_Lower(S(0), kDirectionAndFutureWords)) return false;
    const bool direction = In_List_Lower(S(0), kDirectionWords);
    const bool future = In_List_Lower(S(0), kFutureWords);
    if (!direction && !future) return false;
    // "Tulen huomenna": the verb right before, with its subject pronoun in
    // its slot ("I come"), becomes "will": "I will come".
    if (TargetIndex > 2 && PrevTense == 0 && future && S(-1) == U" "sv &&
        (Ends_In(LCase(S(-2)), 1, U" n t ") || Ends_In(LCase(S(-2)), 3, U" mme tte "))) {
        const Text verb = Trim(T(-2));
        const long blank = InStr(verb, U" ");
        const Text base = Mid(verb, blank + 1);
        if (blank > 0 && !Has_Blank(base) && !Ends_With(base, U"ed") &&
            InList(LCase(Left(verb, blank - 1)), kBaseSubjects))
            T(-2) = Left(verb, blank) + U"will " + (base == U"am"sv || base == U"are"sv ? Text(U"be") : base);
        return false;
    }
    if (!direction || TargetIndex < 5 || S(-1) != U" "sv || S(-3) != U" "sv) return false;
    if (!In_List_Lower(S(-2), kTimeWords)) return false;
    // The direction word joins the verb's slot, before the time word.
    const Text time = T(-2);
    Merge_Back(2, T(0) + U" " + time);
    return Complete(U"88");
}

}  // namespace quorva
