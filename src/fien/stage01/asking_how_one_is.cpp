// Asking how a person is: "Mitä sinulle kuuluu?" is "How are you?", as
// "Mitä kuuluu?" is; the allative names the person asked about ("Mitä
// hänelle kuului?": how was he?). Read word by word, it was "What to you
// belongs?".
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

struct Person_Asked {
    TextView allative;
    TextView present, past;  // "how" and the form of "be" with its subject
};

constexpr Person_Asked kPersonsAsked[] = {
    {U"sinulle", U"how are you", U"how were you"}, {U"teille", U"how are you", U"how were you"},
    {U"hänelle", U"how is he", U"how was he"},     {U"heille", U"how are they", U"how were they"},
    {U"meille", U"how are we", U"how were we"},    {U"minulle", U"how am I", U"how was I"},
};

}  // namespace

bool Asking_How_One_Is() {
    if (TargetIndex < 5 || S(0).size() != 6 || !In_List_Lower(S(0), U" kuuluu kuului ") || S(-1) != U" "sv ||
        S(-3) != U" "sv || !Lower_Is(S(-4), U"mitä"sv))
        return false;
    for (const Person_Asked& person : kPersonsAsked) {
        if (!Lower_Is(S(-2), person.allative)) continue;
        Merge_Back(4, Text(Lower_Is(S(0), U"kuuluu"sv) ? person.present : person.past));
        PendingWord.clear();
        return Complete(U"88");
    }
    return false;
}

}  // namespace quorva
