// "maksaa" with a price is "cost": "Kirja maksaa kymmenen euroa" the book
// costs ten euros, "Se maksoi paljon" it cost a lot, and a how-much
// question asks what a thing costs ("Paljonko tämä maksaa?" How much does
// this cost?). With an object that is paid ("maksoi laskun") it is "pay".
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "lexicon/word_lists.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kPresentForms = U" maksaa maksavat maksaako maksavatko ";
constexpr RuleList kPastForms = U" maksoi maksoivat maksoiko maksoivatko ";
constexpr RuleList kConditionalForms = U" maksaisi maksaisivat ";

constexpr RuleList kPronouns = U" this that it these those they he she we you i ";

// Words that say how much after the verb.
constexpr RuleList kAmountWords =
    U" paljon vähän liikaa enemmän vähemmän yhtä saman noin alle yli vain ainoastaan jopa euron euroa "
    U"sentin senttiä dollarin dollaria kruunua puntaa ";

// The beginnings of the Finnish number words in every case ("kymmenen",
// "kahdella", "sadan").
constexpr TextView kNumberWordStarts[] = {U"yksi"sv,    U"yhde"sv,    U"kaksi"sv,  U"kahde"sv,   U"kolm"sv,
                                          U"nelj"sv,    U"viisi"sv,   U"viide"sv,  U"kuusi"sv,   U"kuude"sv,
                                          U"seitsem"sv, U"kahdeks"sv, U"yhdeks"sv, U"kymmen"sv,  U"sata"sv,
                                          U"sada"sv,    U"tuhat"sv,   U"tuhann"sv, U"miljoon"sv, U"puoli"sv};

bool Begins_With_Number_Word(TextView word) {
    for (TextView start : kNumberWordStarts)
        if (Starts_With(word, start)) return true;
    return false;
}

// The question asks how much: "paljonko", "kuinka paljon", "mitä" (what
// does it cost), opening a sentence that ends in "?".
bool How_Much_Question() {
    if (SourceWords[SourceCount] != U"?"sv && Trim(SourceWords[SourceCount]) != U"?"sv) return false;
    const Text first = LCase(SourceWords[1]);
    return first == U"paljonko"sv || first == U"mitä"sv ||
           (first == U"kuinka"sv && Lower_Is(SourceWords[3], U"paljon"sv));
}

// The word after the verb says a price: a number, a number word or an
// amount.
bool Price_After() {
    if (S(1) != U" "sv) return false;
    const Text next = LCase(S(2));
    return Number_Of(next) > 0 || Ends_In_Digit(next) || In_Kept_List(next, NumberWords) ||
           InList(next, kAmountWords) || Begins_With_Number_Word(next);
}

}  // namespace

bool Cost_Of_A_Price() {
    // Every form in the three lists begins with "maks".
    if (!Starts_With_Lower(S(0), U"maks"sv)) return false;
    const LowerCaseWord source(S(0));
    const bool present = InList(source, kPresentForms);
    const bool past = InList(source, kPastForms);
    if (!present && !past && !InList(source, kConditionalForms)) return false;
    const bool question = How_Much_Question();
    if (!question && !Price_After()) return false;
    const bool plural = Ends_With(source, U"vat") || Ends_With(source, U"vatko") ||
                        Ends_With(source, U"ivat") || Ends_With(source, U"ivatko");
    // The subject before the verb at the end of the question takes "does":
    // "How much does this cost?".
    if (TargetIndex > 2 && question && Is_Word(S(1), U"?"sv)) {
        const Text auxiliary = past ? U"did" : (plural ? U"do" : U"does");
        // A common noun there is the thing spoken of: "the book".
        Text subject = Trim(T(-2));
        if (!Has_Blank(subject) && Lower_Proof(subject) && !InList(subject, kPronouns))
            subject = U"the " + subject;
        Merge_Back(2, auxiliary + U" " + subject + U" cost");
        return Complete(U"03");
    }
    if (past)
        T(0) = U"cost";
    else if (present)
        T(0) = plural ? U"cost" : U"costs";
    else
        T(0) = U"would cost";
    return Complete(U"03");
}

}  // namespace quorva
