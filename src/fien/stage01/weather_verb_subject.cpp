// A weather verb has no subject in Finnish; English gives it the dummy "it":
// "Sataa." It is raining, "Satoi eilen." It rained yesterday, "Sataako?"
// Is it raining?, "Ei sada." It is not raining, "Tuulee." It is windy. The
// verb is the clause's first word, or follows only words of time and place
// ("Ulkona sataa", "Huomenna sataa": it will rain); a word before it that
// could be a subject ("Vesi sataa") leaves it to the other rules.
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Weather_Verb {
    // The forms, framed by blanks: the present and the past, their -ko
    // questions, and the forms after "ei".
    RuleList present, past, present_question, past_question, negative, negative_past;
    // The English of each, and of the present after "huomenna".
    TextView is, was, is_question, was_question, is_not, was_not, will;
};

// clang-format off
constexpr Weather_Verb kWeatherVerbs[] = {
    {U" sataa ", U" satoi ", U" sataako sataakohan ", U" satoiko ", U" sada ", U" satanut ",
     U"it is raining", U"it rained", U"is it raining", U"did it rain", U"it is not raining",
     U"it did not rain", U"it will rain"},
    {U" tuulee ", U"", U" tuuleeko ", U" tuuliko ", U" tuule ", U" tuullut ",
     U"it is windy", U"it was windy", U"is it windy", U"was it windy", U"it is not windy",
     U"it was not windy", U"it will be windy"},
    {U" ukkostaa ", U" ukkosti ", U" ukkostaako ", U" ukkostiko ", U" ukkosta ", U" ukkostanut ",
     U"it is thundering", U"it thundered", U"is it thundering", U"did it thunder", U"it is not thundering",
     U"it did not thunder", U"it will thunder"},
    {U" salamoi ", U"", U" salamoiko ", U"", U" salamoi ", U" salamoinut ",
     U"there is lightning", U"there was lightning", U"is there lightning", U"was there lightning",
     U"there is no lightning", U"there was no lightning", U"there will be lightning"},
    {U" tihuttaa ", U" tihutti ", U" tihuttaako ", U" tihuttiko ", U" tihuta ", U" tihuttanut ",
     U"it is drizzling", U"it drizzled", U"is it drizzling", U"did it drizzle", U"it is not drizzling",
     U"it did not drizzle", U"it will drizzle"},
    {U" pyryttää tuiskuttaa ", U" pyrytti tuiskutti ", U" pyryttääkö tuiskuttaako ", U" pyryttikö tuiskuttiko ",
     U" pyrytä tuiskuta ", U" pyryttänyt tuiskuttanut ",
     U"it is snowing hard", U"it snowed hard", U"is it snowing hard", U"did it snow hard",
     U"it is not snowing hard", U"it did not snow hard", U"it will snow hard"},
};
// clang-format on

// Words of time and place that may stand before the verb in a clause of its
// own.
constexpr RuleList kTimeAndPlaceWords =
    U" ulkona sisällä täällä siellä tuolla nyt taas vielä yhä jo huomenna eilen tänään illalla aamulla "
    U"yöllä päivällä usein aina joskus harvoin kovaa kovasti paljon myöhemmin pian silloin sitten ";

// The words of the future that turn a present into "will".
constexpr RuleList kFutureWords = U" huomenna ylihuomenna myöhemmin pian ";

// Words that open a clause of their own before the verb.
constexpr RuleList kClauseOpeners = U" ja mutta kun jos että koska vaikka ";

// What falls from the sky after "sataa": "sataa lunta" it is snowing.
constexpr TextView kFalling[][2] = {
    {U"vettä", U"rain"}, {U"lunta", U"snow"}, {U"räntää", U"sleet"}, {U"rakeita", U"hail"}};

// Every word before slot `first` back to the start of the clause is a word
// of time or place (or a place in the inessive or adessive); `future` tells
// whether one of them speaks of the future.
bool Only_Time_And_Place_Before(long first, bool& future) {
    future = false;
    for (long k = first; k >= 1; k -= 2) {
        if (!Trim(SourceWords[k + 1]).empty()) return true;
        const Text word = LCase(SourceWords[k]);
        if (InList(word, kClauseOpeners)) return true;
        if (InList(word, kFutureWords)) future = true;
        if (InList(word, kTimeAndPlaceWords) || (Len(word) > 4 && Ends_In(word, 3, U" ssa ssä lla llä ")))
            continue;
        return false;
    }
    return true;
}

}  // namespace

bool Weather_Verb_Subject() {
    if (S(0).size() < 4) return false;
    // Every form in the table begins with one of these letters.
    if (U"stup"sv.find(LCase_Char(S(0)[0])) == TextView::npos) return false;
    const LowerCaseWord source(S(0));
    for (const Weather_Verb& verb : kWeatherVerbs) {
        TextView english;
        const bool negated = SourceIndex > 2 && Lower_Is(S(-2), U"ei"sv) && S(-1) == U" "sv;
        if (negated && InList(source, verb.negative))
            english = verb.is_not;
        else if (negated && InList(source, verb.negative_past))
            english = verb.was_not;
        else if (negated)
            continue;
        else if (InList(source, verb.present))
            english = verb.is;
        else if (InList(source, verb.past))
            english = verb.was;
        else if (InList(source, verb.present_question))
            english = verb.is_question;
        else if (InList(source, verb.past_question))
            english = verb.was_question;
        else
            continue;
        bool future = false;
        if (!Only_Time_And_Place_Before(SourceIndex - (negated ? 4 : 2), future)) return false;
        if (future && english == verb.is) english = verb.will;
        Text said(english);
        // "sataa" with what falls: "Sataa lunta." It is snowing.
        for (const auto& falling : kFalling) {
            if (&verb != &kWeatherVerbs[0] || S(1) != U" "sv || !Lower_Is(S(2), falling[0])) continue;
            said = Replace(said, U"rain", falling[1]);
            Consume(2);
            break;
        }
        if (negated) {
            Merge_Back(2, said);
        } else {
            T(0) = said;
        }
        PendingWord.clear();
        // A -ko question held its verb back for after the subject: the
        // whole question is said here.
        if (english == verb.is_question || english == verb.was_question) {
            DeferredVerb.clear();
            PendingPhrase.clear();
        }
        return Complete(U"03");
    }
    return false;
}

}  // namespace quorva
