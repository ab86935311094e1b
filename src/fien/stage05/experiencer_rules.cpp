// A Finnish partitive pronoun before a verb ("minua pelottaa"): the English
// object pronoun before the verb follows it in the present ("frightens me")
// and becomes the subject with its be-form in the past ("i am").
#include "fien/stage05/fien_stage5.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {

using namespace std::string_view_literals;

void Apply_Experiencer_Rules() {
    // The list is compared as written: a capitalised first word stays.
    if (Tense == 0 && In_Short_List(T(-2), U" me you us them him ")) {
        Merge_Back(2, T(0) + U" " + T(-2));
        WordClass = 3;
        Remove_Last_Code();
        return;
    }
    if (Tense != 1) return;
    const Text pronoun = LCase(T(-2));
    if (pronoun == U"me"sv) T(-2) = U"i am";
    if (pronoun == U"you"sv) T(-2) = U"you are";
    if (pronoun == U"us"sv) T(-2) = U"we are";
    if (pronoun == U"them"sv) T(-2) = U"they are";
    if (pronoun == U"him"sv) T(-2) = U"he is";
}

}  // namespace quorva
