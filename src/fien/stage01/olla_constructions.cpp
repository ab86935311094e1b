// Words whose sense after a form of "olla" is the construction's: "kiinni"
// after "olla" is "closed" ("Kauppa on kiinni": the shop is closed), as
// "auki" is "open", and "rikki" is "broken" ("Puhelin on rikki": the
// phone is broken), not the dictionary's sulphur; "olla kotoisin" with an elative is "be from" ("Olen
// kotoisin Suomesta": I am from Finland), the elative keeping its "from"
// and "kotoisin" giving no word of its own. "pitää kiinni", "ottaa kiinni"
// and the other verb phrases of "kiinni" are phrases of their own.
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kOllaForms =
    U" on ovat oli olivat ole olla olen olet olemme olette olin olit olimme olitte olisi olisivat olisin "
    U"onko ovatko oliko olivatko olleet ollut ";

// Words that name a state after "olla", and their English.
struct State_After_Olla {
    TextView word, state;
};
constexpr State_After_Olla kStatesAfterOlla[] = {{U"kiinni", U"closed"}, {U"rikki", U"broken"}};

// Words that may stand between the form of "olla" and the word.
constexpr RuleList kBetweenWords = U" aina vielä jo nyt usein yleensä taas myös kuitenkin tänään huomenna ";

// A form of "olla" stands `back` slots before the current word or further,
// past the words between.
bool After_Olla_Before(long back) {
    for (long k = SourceIndex - back, n = 0; k >= 1 && n < 3; k -= 2, ++n) {
        if (!Trim(SourceWords[k + 1]).empty()) return false;
        const Text word = LCase(SourceWords[k]);
        if (InList(word, kOllaForms)) return true;
        if (!InList(word, kBetweenWords)) return false;
    }
    return false;
}

bool After_Olla() {
    return After_Olla_Before(2);
}

bool Is_Elative(TextView word) {
    return Len(word) > 4 && Ends_In(LCase(word), 3, U" sta stä ");
}

}  // namespace

bool Olla_Constructions() {
    for (const auto& [word, state] : kStatesAfterOlla) {
        if (!Lower_Is(S(0), word) || !After_Olla()) continue;
        T(0) = Text(state);
        return Complete(U"88");
    }
    // A phrase that the dictionary gave whole ("mistä olet kotoisin") stands
    // in the first slot.
    if (!Lower_Is(S(0), U"kotoisin"sv) || TargetIndex < 3) return false;
    // "Hän on Suomesta kotoisin": the elative before took "from" already.
    if (TargetIndex > 2 && Is_Elative(S(-2)) && Starts_With(T(-2), U"from ") && After_Olla_Before(4)) {
        TargetIndex -= 2;
        return true;
    }
    if (!After_Olla() && !Is_Elative(S(2))) return false;
    if (Is_Elative(S(2))) {
        // The elative after it says where from: "kotoisin" gives no word.
        TargetIndex -= 2;
        return true;
    }
    // "Mistä olet kotoisin?": the question's "from where" opens the
    // sentence; English asks "Where are you from?".
    if (In_List_Lower(SourceWords[1], U" mistä mistäpäin ") &&
        Lower_Is(Left(TargetWords[1], 11), U"from where"sv)) {
        TargetWords[1] = (Capital_Proof(Left(TargetWords[1], 1)) ? U"W" : U"w") + Mid(TargetWords[1], 7);
    } else if (TargetIndex > 2 && In_List_Lower(S(-2), U" mistä mistäpäin ")) {
        TargetIndex -= 2;
        return true;
    }
    T(0) = U"from";
    return Complete(U"88");
}

}  // namespace quorva
