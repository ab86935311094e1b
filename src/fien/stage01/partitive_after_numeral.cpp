// A count from two up takes the partitive singular: a form after it that
// reads as an elative as well is the partitive ("kolme veljestä": three
// brothers, the partitive of "veljes", not "from three brothers" of "veli").
// A numeral in the elative ("kaksi kolmesta miehestä") and a plural elative
// ("kaksi miehistä": two of the men) keep their own rules.
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

constexpr RuleList kCountWords =
    U" kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän kymmenen sata tuhat monta ";

// The count is a count word, or a number word in -kymmentä, -toista,
// -sataa or -tuhatta ("kaksikymmentä"). A count in digits is left alone:
// news counts in digits before an elative ("17 maasta": from 17 countries,
// "500 päivästä 400:aan").
bool Is_Count_In_Words(TextView word) {
    if (word.size() < 4) return false;
    const LowerCaseWord lower(word);
    return InList(lower, kCountWords) || Ends_In(lower, 8, U" kymmentä ") || Ends_In(lower, 6, U" toista ") ||
           Ends_In(lower, 5, U" sataa ") || Ends_In(lower, 7, U" tuhatta ");
}

}  // namespace

bool Partitive_After_Numeral() {
    if (PendingWord != U"from"sv || WordClass > 2 || TargetIndex < 3 || !Is_Word(S(-1), U" "sv)) return false;
    const LowerCaseWord lower(S(0));
    if (lower.view().size() < 6 || !Ends_In(lower, 3, U" sta stä ") || Ends_In(lower, 4, U" ista istä "))
        return false;
    if (Capital_Proof(Left(S(0), 1)) || !Is_Count_In_Words(S(-2))) return false;
    // "kaksi kolmesta miehestä": the elative runs on in the next word.
    if (Is_Word(S(1), U" "sv) && Ends_In(LowerCaseWord(S(2)), 3, U" sta stä ")) return false;
    PendingWord.clear();
    return false;
}

}  // namespace quorva
