// A measure word before a partitive measures it: "kuppi kahvia", "kupin
// kahvia" a cup of coffee, "pullo maitoa" a bottle of milk, "kilo
// perunoita" a kilo of potatoes. Left to the genitive rules, the measure
// read as an owner ("the coffee of cup"). A count before the measure ("kaksi
// kuppia kahvia") has rules of its own.
#include "dictionary/lookup.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

namespace {

// The measure words in the nominative and the genitive singular.
constexpr RuleList kMeasureWords =
    U" kuppi kupin kupillinen kupillisen lasi lasin lasillinen lasillisen pullo pullon pullollinen "
    U"pullollisen tölkki tölkin purkki purkin pussi pussin paketti paketin laatikko laatikon kilo kilon "
    U"litra litran gramma gramman desilitra desilitran pala palan palanen palasen siivu siivun viipale "
    U"viipaleen annos annoksen kori korin kannu kannun kannullinen kannullisen muki mukin tuoppi tuopin "
    U"lusikallinen lusikallisen ripaus ripauksen tilkka tilkan kasa kasan pino pinon nippu nipun rasia "
    U"rasian säkki säkin ämpäri ämpärin kimppu kimpun pari parin kourallinen kourallisen ";

// The current word is a partitive: the singular in -a, -ä, -ta, -tä or the
// plural in -ita, -itä, -ja, -jä.
bool Partitive_Form() {
    const Text source = LCase(S(0));
    return Len(source) > 3 && (Ends_With(source, U"a") || Ends_With(source, U"ä")) &&
           !Ends_In(source, 3, U" ssa ssä lla llä lta ltä sta stä ");
}

}  // namespace

bool Measure_Of_Partitive() {
    if (WordClass != 1 || TargetIndex < 3 || S(-1) != U" "sv || !PendingWord.empty()) return false;
    if (!In_List_Lower(S(-2), kMeasureWords) || !Partitive_Form() || Capital_Proof(Left(S(0), 1)))
        return false;
    // A count before the measure has its own rules.
    if (SourceIndex > 4 && Number_Of(S(-4)) > 0) return false;
    Text measure = Trim(T(-2));
    for (TextView article : {U"the "sv, U"a "sv, U"an "sv})
        if (Starts_With(measure, article)) measure = Mid(measure, Len(Text(article)) + 1);
    if (measure.empty() || Has_Blank(measure)) return false;
    if (Plural > 0) Make_Plural_Form();
    Merge_Back(2, Vowel_Article(measure) + U" " + measure + U" of " + Trim(T(0)));
    Gen(0) = 0;
    Set_Tag(0, U"  ");
    return Complete(U"01");
}

}  // namespace quorva
