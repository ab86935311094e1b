// A weather verb has no subject in Finnish; English gives it the dummy "it":
// "Sataa." It is raining, "Satoi eilen." It rained yesterday, "Sataako?"
// Is it raining?, "Ei sada." It is not raining, "Tuulee." It is windy. The
// verb is the clause's first word, or follows only words of time and place
// ("Ulkona sataa", "Huomenna sataa": it will rain); a word before it that
// could be a subject ("Vesi sataa") leaves it to the other rules.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/time_adverbials.h"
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
    // The English of each, of the present after "huomenna", and of the
    // present after a word of recurrence ("Talvisin sataa lunta": in the
    // winter it snows).
    TextView is, was, is_question, was_question, is_not, was_not, will, does;
};

// clang-format off
constexpr Weather_Verb kWeatherVerbs[] = {
    {U" sataa ", U" satoi ", U" sataako sataakohan ", U" satoiko ", U" sada ", U" satanut ",
     U"it is raining", U"it rained", U"is it raining", U"did it rain", U"it is not raining",
     U"it did not rain", U"it will rain", U"it rains"},
    {U" tuulee ", U"", U" tuuleeko ", U" tuuliko ", U" tuule ", U" tuullut ",
     U"it is windy", U"it was windy", U"is it windy", U"was it windy", U"it is not windy",
     U"it was not windy", U"it will be windy", U"it is windy"},
    {U" ukkostaa ", U" ukkosti ", U" ukkostaako ", U" ukkostiko ", U" ukkosta ", U" ukkostanut ",
     U"it is thundering", U"it thundered", U"is it thundering", U"did it thunder", U"it is not thundering",
     U"it did not thunder", U"it will thunder", U"it thunders"},
    {U" salamoi ", U"", U" salamoiko ", U"", U" salamoi ", U" salamoinut ",
     U"there is lightning", U"there was lightning", U"is there lightning", U"was there lightning",
     U"there is no lightning", U"there was no lightning", U"there will be lightning", U"there is lightning"},
    {U" tihuttaa ", U" tihutti ", U" tihuttaako ", U" tihuttiko ", U" tihuta ", U" tihuttanut ",
     U"it is drizzling", U"it drizzled", U"is it drizzling", U"did it drizzle", U"it is not drizzling",
     U"it did not drizzle", U"it will drizzle", U"it drizzles"},
    {U" pyryttää tuiskuttaa ", U" pyrytti tuiskutti ", U" pyryttääkö tuiskuttaako ", U" pyryttikö tuiskuttiko ",
     U" pyrytä tuiskuta ", U" pyryttänyt tuiskuttanut ",
     U"it is snowing hard", U"it snowed hard", U"is it snowing hard", U"did it snow hard",
     U"it is not snowing hard", U"it did not snow hard", U"it will snow hard", U"it snows hard"},
};
// clang-format on

// What falls from the sky after "sataa": "sataa lunta" it is snowing.
constexpr TextView kFalling[][2] = {
    {U"vettä", U"rain"}, {U"lunta", U"snow"}, {U"räntää", U"sleet"}, {U"rakeita", U"hail"}};

}  // namespace

bool Weather_Verb_Subject() {
    // The dictionary's phrase "sataa lunta" comes as one word, read at what
    // falls: the verb stands one word back and what falls is the word itself.
    long at = 0;
    Text joined_falling;
    for (const auto& falling : kFalling)
        if (SourceIndex > 2 && Lower_Is(S(0), falling[0]) && S(-1) == U" "sv &&
            Starts_With_Lower(S(-2), U"sat"))
            joined_falling = falling[0];
    if (!joined_falling.empty()) at = -2;
    if (S(at).size() < 4) return false;
    // Every form in the table begins with one of these letters.
    if (U"stup"sv.find(LCase_Char(S(at)[0])) == TextView::npos) return false;
    const LowerCaseWord source(S(at));
    for (const Weather_Verb& verb : kWeatherVerbs) {
        TextView english;
        const bool negated = SourceIndex + at > 2 && Lower_Is(S(at - 2), U"ei"sv) && S(at - 1) == U" "sv;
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
        bool future = false, habitual = false;
        if (!Only_Time_And_Place_Before(SourceIndex + at - (negated ? 4 : 2), U" ssa ssä lla llä ", future,
                                        habitual))
            return false;
        if (future && english == verb.is)
            english = verb.will;
        else if (habitual && english == verb.is)
            english = verb.does;
        Text said(english);
        // "sataa" with what falls: "Sataa lunta." It is snowing.
        bool fell = false;
        for (const auto& falling : kFalling) {
            if (&verb != &kWeatherVerbs[0]) break;
            const bool joined = joined_falling == falling[0];
            if (!joined && (S(1) != U" "sv || !Lower_Is(S(2), falling[0]))) continue;
            said = Replace(said, U"rain", falling[1]);
            if (!joined) Consume(2);
            fell = true;
            break;
        }
        if (!joined_falling.empty() && !fell) return false;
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
