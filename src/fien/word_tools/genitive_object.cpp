// Whether a genitive after a verb is that verb's total object ("jätti auton
// kadulle": left the car on the street) or the owner of the word after it
// ("asui Matin talossa": lived in Matti's house). Only a verb that takes an
// object can have one, so after a verb that takes none the genitive belongs
// to the noun after it.
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// English forms of verbs that take no object.
constexpr RuleList kNoObjectVerbForms =
    U" is are was were be been being am sit sits sat sitting live lives lived living come comes came "
    U"coming go goes went gone going stay stays stayed staying stand stands stood standing lie lies "
    U"lay lying arrive arrives arrived arriving die dies died dying travel travels travelled traveled "
    U"travelling traveling walk walks walked walking sleep sleeps slept sleeping wait waits waited "
    U"waiting remain remains remained remaining work works worked working happen happens happened "
    U"happening appear appears appeared appearing belong belongs belonged belonging born rise rises rose "
    U"risen rising fight fights fought fighting complain complains complained complaining participate "
    U"participates participated participating ";

// English forms of verbs that move or put their object somewhere: after
// one of them a genitive before an illative is what is moved.
constexpr RuleList kMovingVerbForms =
    U" put puts putting place places placed placing take takes took taken taking bring brings brought "
    U"bringing send sends sent sending carry carries carried carrying move moves moved moving pull pulls "
    U"pulled pulling push pushes pushed pushing throw throws threw thrown throwing drop drops dropped "
    U"dropping forget forgets forgot forgotten forgetting leave leaves left leaving lift lifts lifted "
    U"lifting drive drives drove driven driving kick kicks kicked kicking ";

// The last word of `verb`, in lower case, is in `list`.
bool Last_Word_In(TextView verb, TextView list) {
    const Text lower = LCase(verb);
    const long blank = InStrRev(lower, U" ");
    return InList(blank > 0 ? Mid(lower, blank + 1) : lower, list);
}

}  // namespace

bool Genitive_Is_Moved_Object() {
    return Genitive_Is_Verb_Object() && Last_Word_In(T(-4), kMovingVerbForms);
}

bool Takes_No_Object(TextView verb) {
    return Last_Word_In(verb, kNoObjectVerbForms);
}

bool Genitive_Is_Verb_Object() {
    return TargetIndex > 4 && Code(-4) == U"03"sv && T(-3) == U" "sv && Gen(-2) > 0 &&
           !Takes_No_Object(T(-4));
}

}  // namespace quorva
