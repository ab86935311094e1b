// A weather verb has no subject in Finnish; English gives it the dummy "it":
// "Sataa." It is raining, "Satoi eilen." It rained yesterday, "Sataako?"
// Is it raining?, "Ei sada." It is not raining, "Tuulee." It is windy. The
// verb is the clause's first word, or follows only words of time and place
// ("Ulkona sataa", "Huomenna sataa": it will rain); a word before it that
// could be a subject ("Vesi sataa") leaves it to the other rules. A verb of
// beginning or ending before the weather verb's infinitive takes the "it"
// too: "Illalla alkaa sataa." In the evening it starts to rain, "Lakkasi
// sataa." It stopped raining, "Ei ala sataa." It does not start to rain.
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
    // The first infinitive after a verb of beginning or ending, and the
    // English verb it is said with, plain and in -ing (empty: not said so).
    RuleList infinitive;
    TextView plain, ing;
};

// clang-format off
constexpr Weather_Verb kWeatherVerbs[] = {
    {U" sataa ", U" satoi ", U" sataako sataakohan ", U" satoiko ", U" sada ", U" satanut ",
     U"it is raining", U"it rained", U"is it raining", U"did it rain", U"it is not raining",
     U"it did not rain", U"it will rain", U"it rains", U" sataa ", U"rain", U"raining"},
    {U" tuulee ", U"", U" tuuleeko ", U" tuuliko ", U" tuule ", U" tuullut ",
     U"it is windy", U"it was windy", U"is it windy", U"was it windy", U"it is not windy",
     U"it was not windy", U"it will be windy", U"it is windy", U" tuulla ", U"blow", U"blowing"},
    {U" ukkostaa ", U" ukkosti ", U" ukkostaako ", U" ukkostiko ", U" ukkosta ", U" ukkostanut ",
     U"it is thundering", U"it thundered", U"is it thundering", U"did it thunder", U"it is not thundering",
     U"it did not thunder", U"it will thunder", U"it thunders", U" ukkostaa ", U"thunder", U"thundering"},
    {U" salamoi ", U"", U" salamoiko ", U"", U" salamoi ", U" salamoinut ",
     U"there is lightning", U"there was lightning", U"is there lightning", U"was there lightning",
     U"there is no lightning", U"there was no lightning", U"there will be lightning", U"there is lightning", U"", U"", U""},
    {U" tihuttaa ", U" tihutti ", U" tihuttaako ", U" tihuttiko ", U" tihuta ", U" tihuttanut ",
     U"it is drizzling", U"it drizzled", U"is it drizzling", U"did it drizzle", U"it is not drizzling",
     U"it did not drizzle", U"it will drizzle", U"it drizzles", U" tihuttaa ", U"drizzle", U"drizzling"},
    {U" pyryttää tuiskuttaa ", U" pyrytti tuiskutti ", U" pyryttääkö tuiskuttaako ", U" pyryttikö tuiskuttiko ",
     U" pyrytä tuiskuta ", U" pyryttänyt tuiskuttanut ",
     U"it is snowing hard", U"it snowed hard", U"is it snowing hard", U"did it snow hard",
     U"it is not snowing hard", U"it did not snow hard", U"it will snow hard", U"it snows hard", U" pyryttää tuiskuttaa ", U"snow hard",
     U"snowing hard"},
};
// clang-format on

// The letter sets of every list of kWeatherVerbs joined in one: a word that
// they turn away is in none of the lists, and no rule below takes it.
constexpr RuleList kAnyWeatherForm = [] {
    RuleList all{TextView()};
    all.ends = all.starts = all.end_pairs = all.start_pairs = 0;
    for (const Weather_Verb& verb : kWeatherVerbs) {
        for (const RuleList* list : {&verb.present, &verb.past, &verb.present_question, &verb.past_question,
                                     &verb.negative, &verb.negative_past, &verb.infinitive}) {
            all.ends |= list->ends;
            all.starts |= list->starts;
            all.end_pairs |= list->end_pairs;
            all.start_pairs |= list->start_pairs;
        }
    }
    return all;
}();

// kAnyWeatherForm.May_Hold_Framed(LowerCaseWord(word)), read from the word's
// first two and last two letters lowered one by one, as LowerCaseWord lowers
// a word of up to 32 letters; a longer or a shorter word is let through.
bool May_Be_Lowered_Weather_Form(TextView word) {
    const size_t n = word.size();
    if (n < 2 || n > 32) return true;
    const Char first = LCase_Char(word[0]);
    const Char last = LCase_Char(word[n - 1]);
    if ((kAnyWeatherForm.ends & RuleList::Letter_Bit(last)) == 0 ||
        (kAnyWeatherForm.starts & RuleList::Letter_Bit(first)) == 0)
        return false;
    return (kAnyWeatherForm.end_pairs & RuleList::Pair_Bit(LCase_Char(word[n - 2]), last)) != 0 &&
           (kAnyWeatherForm.start_pairs & RuleList::Pair_Bit(first, LCase_Char(word[1]))) != 0;
}

// The verbs of beginning and ending before a weather verb's infinitive: the
// present, the past, the forms after "ei", and the English of each, of the
// present after "huomenna" and whether the weather verb follows as -ing
// ("it stops raining") or with "to" ("it starts to rain").
struct Aspect_Verb {
    RuleList present, past, negative, negative_past;
    TextView is, was, is_not, was_not, will;
    bool ing;
};

constexpr Aspect_Verb kAspectVerbs[] = {
    {U" alkaa ", U" alkoi ", U" ala ", U" alkanut ", U"starts", U"started", U"does not start",
     U"did not start", U"will start", false},
    {U" lakkaa ", U" lakkasi ", U" lakkaa ", U" lakannut ", U"stops", U"stopped", U"does not stop",
     U"did not stop", U"will stop", true},
};

// What falls from the sky after "sataa": "sataa lunta" it is snowing.
constexpr TextView kFalling[][2] = {
    {U"vettä", U"rain"}, {U"lunta", U"snow"}, {U"räntää", U"sleet"}, {U"rakeita", U"hail"}};

// The weather verb's infinitive at source offset `at` after a verb of
// beginning or ending, which follows only words of time and place or "ei":
// the whole clause with its "it" goes into the aspect verb's slot (and the
// negation's), two target slots back (a joined "sataa lunta" has no slot of
// its own for the infinitive).
// `lower` is the word at `at` in small letters.
bool Weather_Infinitive_After_Aspect_Verb(const Weather_Verb& verb, long at, TextView lower,
                                          const Text& joined_falling) {
    if (verb.plain.empty() || SourceIndex + at < 3 || S(at - 1) != U" "sv) return false;
    if (!InList(lower, verb.infinitive)) return false;
    const long aspect_at = at - 2;
    const LowerCaseWord aspect(S(aspect_at));
    const bool negated =
        SourceIndex + aspect_at > 2 && Lower_Is(S(aspect_at - 2), U"ei"sv) && S(aspect_at - 1) == U" "sv;
    if (TargetIndex <= (negated ? 4 : 2)) return false;
    for (const Aspect_Verb& aspect_verb : kAspectVerbs) {
        TextView english;
        if (negated && InList(aspect, aspect_verb.negative))
            english = aspect_verb.is_not;
        else if (negated && InList(aspect, aspect_verb.negative_past))
            english = aspect_verb.was_not;
        else if (negated)
            continue;
        else if (InList(aspect, aspect_verb.present))
            english = aspect_verb.is;
        else if (InList(aspect, aspect_verb.past))
            english = aspect_verb.was;
        else
            continue;
        bool future = false, habitual = false;
        if (!Only_Time_And_Place_Before(SourceIndex + aspect_at - (negated ? 4 : 2), U" ssa ssä lla llä ",
                                        future, habitual))
            return false;
        if (future && english == aspect_verb.is) english = aspect_verb.will;
        Text said =
            U"it " + Text(english) + U" " + (aspect_verb.ing ? Text(verb.ing) : U"to " + Text(verb.plain));
        if (&verb == &kWeatherVerbs[0]) {
            for (const auto& falling : kFalling) {
                const bool joined = joined_falling == falling[0];
                if (!joined && (S(1) != U" "sv || !Lower_Is(S(2), falling[0]))) continue;
                said = Replace(said, U"rain", falling[1]);
                if (!joined) Consume(2);
                break;
            }
        }
        Merge_Back(negated ? 4 : 2, said);
        PendingWord.clear();
        return Complete(U"03");
    }
    return false;
}

}  // namespace

bool Weather_Verb_Subject() {
    // The dictionary's phrase "sataa lunta" comes as one word, read at what
    // falls: the verb stands one word back and what falls is the word itself.
    long at = 0;
    Text joined_falling;
    // What falls is a word of five to seven letters after a blank.
    if (SourceIndex > 2 && S(-1) == U" "sv && S(0).size() >= 5 && S(0).size() <= 7 &&
        (Starts_With_Lower(S(-2), U"sat") || Starts_With_Lower(S(-2), U"sad")))
        for (const auto& falling : kFalling)
            if (Lower_Is(S(0), falling[0])) joined_falling = falling[0];
    if (!joined_falling.empty()) at = -2;
    if (S(at).size() < 4) return false;
    // Every form in the table begins with one of these letters.
    if (U"stup"sv.find(LCase_Char(S(at)[0])) == TextView::npos) return false;
    if (!May_Be_Lowered_Weather_Form(S(at))) return false;
    const LowerCaseWord source(S(at));
    if (!kAnyWeatherForm.May_Hold_Framed(source)) return false;
    for (const Weather_Verb& verb : kWeatherVerbs) {
        if (Weather_Infinitive_After_Aspect_Verb(verb, at, source, joined_falling)) return true;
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
