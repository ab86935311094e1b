// A possessive determiner before "is" or "are" becomes the subject pronoun,
// and the be-form agrees with it: "my is" -> "i am".
#include "fien/stage05/fien_stage5.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

namespace {

struct Subject_Form {
    TextView possessive;
    TextView pronoun;
    TextView be_form;
};

constexpr Subject_Form kSubjectForms[] = {
    {U"my", U"i", U"am "},        {U"your", U"you", U"are "}, {U"our", U"we", U"are "},
    {U"their", U"they", U"are "}, {U"his", U"he", U"is "},    {U"her", U"she", U"is "},
    {U"its", U"it", U"is "},
};

}  // namespace

void Possessive_To_Subject() {
    if (!In_Short_List(PendingWord, U" is are ") && !Starts_With(T(0), U"is ") && !Starts_With(T(0), U"are "))
        return;
    const Text possessive = LCase(T(-2));
    Text be_form;
    for (const auto& form : kSubjectForms) {
        if (possessive == form.possessive) {
            T(-2) = Text(form.pronoun);
            be_form = Text(form.be_form);
        }
    }
    if (be_form.empty()) return;
    if (!PendingWord.empty()) {
        PendingWord = RTrim(be_form);
        return;
    }
    const long blank = First_Blank(T(0));
    T(0) = be_form + Mid(T(0), blank + 1);
}

}  // namespace quorva
