#include "fien/stage01/stage1_text_tests.h"

#include <algorithm>
#include <iterator>

#include "fien/word_tools/text_equality.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The last word asked and its answer. A word of up to kLongestKept letters
// is kept in place, so that keeping it never allocates; a longer one is
// answered by the search and not kept.
struct Last_List_Answer {
    static constexpr size_t kLongestKept = 32;
    bool known = false;
    bool answer = false;
    uint64_t stamp = 0;
    size_t list_size = 0;
    size_t length = 0;
    Char word[kLongestKept] = {};

    bool Holds(TextView asked, const ListText& list) const {
        return known && list.Stamp() == stamp && list.size() == list_size && TextView(word, length) == asked;
    }
};

Last_List_Answer last_list_answer;

}  // namespace

ListEntryGate ListAgainGate;

bool In_List_Again_Past_Gate(TextView word, const ListText& list) {
    Last_List_Answer& last = last_list_answer;
    if (last.Holds(word, list)) return last.answer;
    const bool answer = InList(word, list);
    if (word.size() > Last_List_Answer::kLongestKept) return answer;
    std::copy(word.begin(), word.end(), last.word);
    last.length = word.size();
    last.stamp = list.Stamp();
    last.list_size = list.size();
    last.answer = answer;
    last.known = true;
    return answer;
}

bool Subject_And_Verb(TextView slot) {
    // The subject pronouns that a verb's person ending gives.
    constexpr Short_List kCarriedSubjects(U" i we you he she they ");
    constexpr Short_List kAuxiliaries(
        U" am is are was were have has had do does did will would shall should can could may might must ");
    const long blank = InStr(slot, U" ");
    if (blank < 2) return false;
    const Text verb = Mid(slot, blank + 1);
    return In_Short_List_Lower(Left(slot, blank - 1), kCarriedSubjects) && !verb.empty() &&
           !Has_Blank(verb) && Lower_Proof(verb) && !In_Short_List(verb, kAuxiliaries);
}

bool Is_Allative_Form(TextView word) {
    if (word.size() < 5) return false;
    const LowerCaseWord lower(word);
    return Ends_In(lower, 3, U" lle ") || Ends_In(lower, 5, U" lleni llesi lleen ") ||
           Ends_In(lower, 6, U" llemme llenne llensa llensä ");
}

}  // namespace quorva
