// The fourth stretch of stage 13: the Finnish negation moved onto "can" or a
// modal, "be" and "have" agreeing with the noun before them, joins into the
// previous slot and single words.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Exercises the fourth rule block by itself, with one table of rewrites and one test for the year
// phrase. Many rows come as pairs, a case where the rule applies and a near miss that differs in
// one detail, such as "78" split over two codes or an empty slot where a figure is needed. Rules
// that finish the word report a stop; the others leave altered text, codes or WordClass for the
// rules behind them.
TEST_F(Stage13Test, FourthBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"can after the negative verb is cannot", U"hän| |ei| |voi|.", 5, U"he| |not| |can", U"2978", U"",
         [] { WordClass = 3; }, false, U"he| || |cannot", U"2988", [] { EXPECT_EQ(WordClass, 95); }},
        {"a modal takes the negation", U"hän| |ei| |voisi|.", 5, U"he| |not| |could", U"2978", U"",
         [] { WordClass = 3; }, false, U"he| || |could not", U"2988", nullptr},
        {"a 7 and an 8 of two codes are no negation", U"x| |y| |voisi|.", 5, U"x| |y| |could", U"0788", U"",
         [] { WordClass = 3; }, false, U"x| |y| |could", U"0788", nullptr},
        {"be after a singular noun is is", U"koira| |on|.", 3, U"dog| |be here", U"01", U"",
         [] { WordClass = 3; }, true, U"dog| |is here", U"0103", nullptr},
        {"be inside a longer word is left", U"koira| |ehkä|.", 3, U"dog| |be maybe be here", U"01", U"",
         [] { WordClass = 3; }, true, U"dog| |is maybe is here", U"0103", nullptr},
        {"be after a plural noun takes will", U"koirat| |ovat|.", 3, U"dogs| |be here", U"01", U"",
         [] {
             WordClass = 3;
             // The plural noun changes the result from "is here" to "will be here"; the codes grow
             // by the verb's 03 in both cases.
             PrevPlural = 1;
         },
         true, U"dogs| |will be here", U"0103", nullptr},
        {"have after a singular noun is has, behave stays", U"koira| |käyttäytyy|.", 3,
         U"dog| |have to behave well", U"01", U"", [] { WordClass = 8; }, false, U"dog| |has to behave well",
         U"01", nullptr},
        {"a postposition goes in front and keeps the final mark", U"talon| |vieressä|.", 3, U"house| |beside",
         U"01", U"",
         [] {
             WordClass = 81;
             PossessivePronoun = U"its";
             PrevPendingWord = U"its";
         },
         true, U"beside house", U"88", [] { EXPECT_EQ(To_Utf8(SourceWords[4]), "."); }},
        {"an adjective after a figure joins it", U"3| |isoa|.", 3, U"3| |big", U"05", U"",
         [] {
             WordClass = 5;
             // The figure wins over the waiting preposition: "big" joins "3" in slot 1 although
             // "with" is pending, and the "Nu" tag lets following words see a number there.
             PendingWord = U"with";
         },
         true, U"3 big", U"05", [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
        {"an empty slot is no figure", U"x| |isoa| |koiraa|.", 3, U"| |big", U"05", U"",
         [] {
             WordClass = 5;
             // State and codes equal those of the row before, so only the missing digit can stop
             // the join. A test that accepts a slot for having no non-digit would let the empty
             // one through.
             PendingWord = U"with";
         },
         false, U"| |big", U"05", nullptr},
        {"and joins the previous word", U"koira| |ja|.", 3, U"dog| |and", U"01", U"", [] { WordClass = 8; },
         true, U"dog and", U"01", nullptr},
        {"a first adjective takes the whole trail", U"iso| |koira|.", 1, U"big", U"", U"",
         [] { WordClass = 5; }, true, U"big", U"05", nullptr},
    };
    Run_Rows(rows, Stage13_Group_D);
}

// "from year", a year and "saakka" read "since the year" and the year.
TEST_F(Stage13Test, FromYearUntilIsSinceTheYear) {
    // The middle word has to be a figure. The empty text matters because it has no character that
    // is not a digit, and "talo" is an ordinary word in the same place.
    const struct {
        TextView year;
        const char* target_out;
    } cases[] = {{U"1990", "since the year"}, {U"", "from year"}, {U"talo", "from year"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.year));
        Fresh_State();
        Lay(Text(U"vuodesta| |") + Text(c.year) + U"| |saakka|.", 1, U"from year", U"");
        WordClass = 1;
        Stage13_Group_D();
        // Slot 1 is read by its fixed number, so the check does not depend on where the target
        // index stands after the rule.
        EXPECT_EQ(To_Utf8(TargetWords[1]), c.target_out);
    }
}

}  // namespace
}  // namespace quorva
