// Finnish post-editing of finished sentences.
#include <gtest/gtest.h>

#include <vector>

#include "polish_case.h"
#include "postedit/post_editing.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {
namespace {

Text Polished(TextView sentence) {
    OutputSentence = Text(sentence);
    Polish_Finnish();
    return OutputSentence;
}

void Expect_All(const std::vector<Sentence_Case>& cases) {
    for (const Sentence_Case& c : cases)
        EXPECT_EQ(To_Utf8(Polished(c.in)), To_Utf8(c.out)) << To_Utf8(c.in);
}

TEST(PolishFinnish, TrimsAndCapitalisesTheFirstLetter) {
    Expect_All({
        {U"  minä olen kotona  ", U"Minä olen kotona"},
        {U"äiti tulee kotiin", U"Äiti tulee kotiin"},
        {U"", U""},
        {U"   ", U""},
    });
}

TEST(PolishFinnish, TableMendsFinishedSentences) {
    Expect_All({
        {U"you are here", U"Sinä ovat here"},  // the capital of the first word lets "You " match
        {U"I tiedän", U"I tiedän"},            // "I" needs a blank before it
        {U"Hän sanoi I tiedän", U"Hän sanoi minä tiedän"},
        {U"Se on hyvä \uE00B satoi", U"Se on hyvä kun satoi"},
        {U"\uE00A lapsena hän oli iso", U"Kun lapsena hän oli iso"},
        {U"Tal\uE009o on iso", U"Talo on iso"},
        // Letters of the text that look like the rules' marks are no marks.
        {U"Exxon on yhtiö", U"Exxon on yhtiö"},
        {U"Se on kxn ja kkk", U"Se on kxn ja kkk"},
        {U"Sdp voitti vaalit", U"SDP voitti vaalit"},
        {U"Me olemme of talossa", U"Me olemme  talossa"},
        {U"It is a hyvä.", U"Se on a hyvä."},
        {U"Hinta oli 5û6 euroa", U"Hinta oli 5-6 euroa"},
    });
}

// An English word that nothing translated, given the case of the noun after
// it, loses that ending as a foreign attribute does; a head noun keeps its
// ending (a genitive before a noun, an ending before a mark or a verb), and
// so do a Finnish word that merely begins like it, a word the run did not
// list and a word with a mark inside.
TEST(PolishFinnish, UntranslatedAttributesLoseTheirFinnishEndings) {
    UnknownWordsSeen = U"*suburban*postal*masterclass*peacemaker*po*";
    Expect_All({
        {U"Hän elää suburbanissa talossa.", U"Hän elää suburban talossa."},
        {U"Talot ovat varakkaassa suburbanissa lähiössä.", U"Talot ovat varakkaassa suburban lähiössä."},
        {U"Hän puhui postalista äänestyksestä.", U"Hän puhui postal äänestyksestä."},
        {U"Masterclassin johtaja tuli.", U"Masterclassin johtaja tuli."},
        {U"Hän toimi peacemakerina, mutta ei onnistunut.", U"Hän toimi peacemakerina, mutta ei onnistunut."},
        {U"Suburbaani on iso.", U"Suburbaani on iso."},
        {U"Hän osti poron talossa.", U"Hän osti poron talossa."},
        {U"Hän pelasi 7s:ssä kentässä.", U"Hän pelasi 7s:ssä kentässä."},
        {U"Cafessa talossa.", U"Cafessa talossa."},
    });
    UnknownWordsSeen = U"*";
}

// An acronym of the source (two capitals or more) that the Finnish gives an
// ending as it stands takes it after a colon, by the name of its last
// letter; a capitalised word of the source and an acronym that the source
// lacks keep their forms.
TEST(PolishFinnish, AcronymsTakeTheirEndingsAfterAColon) {
    Reset_Run_Arrays();
    const Text source[] = {U"BBC", U" ", U"UK", U" ", U"EU", U" ", U"Jo", U" ", U"USA", U"."};
    SourceCount = static_cast<long>(std::size(source));
    for (long k = 1; k <= SourceCount; ++k)
        SourceWords[k] = source[k - 1];
    const std::vector<Sentence_Case> cases = {
        {U"BBCin uutiset kertoivat", U"BBC:n uutiset kertoivat"},
        {U"Hän asuu UKissa ja BBC:ssa", U"Hän asuu UK:ssa ja BBC:ssä"},
        {U"He menivät EU:een", U"He menivät EU:hun"},
        {U"Jossa on USA", U"Jossa on USA"},
        {U"NHSissa ja UK-maassa", U"NHSissa ja UK-maassa"},
    };
    Expect_Each_Mended(Acronym_Case_Endings, cases);
    Reset_Run_Arrays();
}

// "webissa" is "webi" with "ssa" and "web" with "issa": of two listed words
// that both leave a case ending, the one the run listed first is the stem.
TEST(PolishFinnish, OfTwoFittingUntranslatedWordsTheFirstListedIsTheStem) {
    UnknownWordsSeen = U"*webi*blog*web*";
    Expect_All({{U"Hän luki webissa sivussa.", U"Hän luki webi sivussa."}});
    UnknownWordsSeen = U"*web*blog*webi*";
    Expect_All({{U"Hän luki webissa sivussa.", U"Hän luki web sivussa."}});
    UnknownWordsSeen = U"*";
}

// Rows that corrupted correct Finnish are narrowed: correct verbs ending in
// "ee" and a sentence opening with "Olen" pass unchanged.
TEST(PolishFinnish, MendedRowsLeaveCorrectTextAlone) {
    Expect_All({
        {U"Hän tekee työtä ja tulee kotiin.", U"Hän tekee työtä ja tulee kotiin."},
        {U"Hän meneee kotiin.", U"Hän menee kotiin."},
        {U"Olen kotona.", U"Olen kotona."},
        {U"Minä Olen kotona.", U"Minä olen kotona."},
    });
}

TEST(PolishFinnish, RowsActInTheirOrder) {
    Expect_All({
        // A doubled row catches the occurrence that shares its blank with the first.
        {U"kissa jan jan koira", U"Kissa ja ja koira"},
        // The verb one row writes is kept by the rows after it.
        {U"Mies teee työtä.", U"Mies joka tekee työtä."},
        // Runs of blanks: two rows of "  " to " " leave one blank of four.
        {U"yksi    kaksi", U"Yksi kaksi"},
        {U"yksi     kaksi", U"Yksi  kaksi"},
    });
}

TEST(PolishFinnish, NeverYields) {
    static int yields = 0;
    Set_Yield_Handler([] { ++yields; });
    yields = 0;
    Polished(U"Hän tulee kotiin.");
    Set_Yield_Handler(nullptr);
    EXPECT_EQ(yields, 0);
}

}  // namespace
}  // namespace quorva
