// The verbs of showing and affecting read as verbs of seeming where the
// Finnish says so: before "to have", before a participle in -van or -neen,
// and before an ablative complement, whose waiting "from" then goes.
#include "fien/stage03/fien_stage3.h"
#include "fien/stage03/stage3_shared_vocabulary.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The short word lists of the rules below, each built once: a literal in a
// call is copied into a fresh list on every call.
constexpr Short_List kVanEndings = U" van vän ";
constexpr Short_List kNeenEndings = U" neen ";

struct Seeming_Verb {
    TextView verb;
    TextView becomes;  // empty: unchanged
};

// The verb before an ablative complement, and the verb of seeming it becomes.
constexpr Seeming_Verb kSeemingVerbs[] = {
    {U"feel", U""},         {U"felt", U""},           {U"show", U"look"},
    {U"shows", U"looks"},   {U"showed", U"looked"},   {U"is showing", U"is looking"},
    {U"impact", U"appear"}, {U"impacts", U"appears"}, {U"impacted", U"appeared"},
};

}  // namespace

void Choose_Seem_Look() {
    if (TargetIndex > 2 && Starts_With(T(0), U"to have ")) {
        if (T(-2) == U"impact"sv) T(-2) = U"look";
        if (T(-2) == U"impacts"sv) T(-2) = U"looks";
    }
    if (T(0) == U"impact on"sv && Ending_In(S(2), 3, kVanEndings)) T(0) = U"seem";
    if (T(0) == U"impact on"sv && Ending_In(S(2), 4, kNeenEndings)) T(0) = U"appear";
    if (T(0) == U"affect"sv && Ending_In(S(2), 3, kVanEndings)) T(0) = U"seem";

    // An ablative after a verb: "näyttää väsyneeltä", "looks tired".
    long SeemFlag = 0;
    if (CodesEnd(U"03") && PendingWord == U"from"sv && Ending_In(S(0), 3, kLtaEndings)) SeemFlag = 1;
    if (CodesEnd(U"03") && Starts_With(T(0), U"from ") && Ending_In(S(0), 3, kLtaEndings)) SeemFlag = 1;
    if (SeemFlag == 0 || TargetIndex <= 2) return;
    T(0) = Replace_Word(T(0), U"from ", U"");
    for (const auto& row : kSeemingVerbs) {
        if (T(-2) != row.verb) continue;
        if (!row.becomes.empty()) T(-2) = Text(row.becomes);
        PendingWord.clear();
    }
}

}  // namespace quorva
