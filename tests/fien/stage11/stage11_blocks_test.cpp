// Each built rule block of stage 11 on its own: state in (slots, codes, tags,
// flags) to state out, a row per completing, joining, consuming and
// go-on family, and the rows where a wrong result was mended.
#include "stage11_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage11Test, OpeningRulesJoinQuestionsNumeralsAndSentenceFinalVerbs) {
    Run_Rows(
        {
            {"a time unit before sitten takes ago and passes sitten over", U"vuosi| |sitten|.", 1, U"year",
             U"", U"", [] { WordClass = 1; }, false, U"year ago", U"", 3, nullptr},
            {"a plural time unit is not in the list", U"vuodet| |sitten|.", 1, U"years", U"", U"",
             [] { WordClass = 1; }, false, U"years", U"", 1, nullptr},
            {"no before a mark is neutral", U"ei|.", 1, U"no", U"", U"", nullptr, true, U"no", U"88", 1,
             nullptr},
            {"no before a blank goes on", U"ei| |nyt|.", 1, U"no", U"", U"", nullptr, false, U"no", U"", 1,
             nullptr},
            {"a does question around a held-back verb", U"Haukkuuko| |koira|?", 3, U"does| |dog", U"88", U"",
             [] {
                 WordClass = 1;
                 DeferredVerb = U"bark";
             },
             true, U"does the dog bark", U"88", 3, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
            {"a roman numeral joins the noun before it", U"Kaarle| |IV| |puhui|.", 3, U"Charles| |iv", U"01",
             U"", [] { WordClass = 1; }, true, U"Charles IV", U"01", 3, nullptr},
            {"a numeral beyond ten is left alone", U"Kaarle| |XI| |puhui|.", 3, U"Charles| |XI", U"01", U"",
             [] { WordClass = 1; }, false, U"Charles| |XI", U"01", 3, nullptr},
            {"a final verb after the negation goes before its object", U"Koiraa| |ei| |näe|.", 5,
             U"dog| |not| |see", U"0178", U"", [] { WordClass = 3; }, true, U"does not see the dog", U"01", 5,
             nullptr},
            {"a final verb in -aa after a genitive is not moved", U"talon| |omistaa|.", 3, U"house| |own",
             U"01", U"",
             [] {
                 WordClass = 3;
                 GenitiveFlags[1] = 1;
             },
             true, U"house| |owning", U"0103", 3, nullptr},
            {"a question word takes will once, however many rules ask", U"Mitä| |he|?", 3, U"what| |they",
             U"01", U"", [] { WordClass = 1; }, false, U"what will| |they", U"01", 3, nullptr},
            {"a number in digits after a noun", U"talo| |3|.", 3, U"house| |3", U"01", U"",
             [] { WordClass = 5; }, true, U"house| |3", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a number word reads as no number", U"talo| |kolme|.", 3, U"house| |three", U"01", U"",
             [] { WordClass = 5; }, false, U"house| |three", U"01", 3, nullptr},
        },
        Stage11_Coordination_Questions_And_Sentence_Final_Verbs);
}

TEST_F(Stage11Test, SecondRulesSettleFirstWordsPossessivesAndNeutralSlots) {
    Run_Rows(
        {
            {"the first word before a lower-case word is a noun", U"Talo| |on|.", 1, U"house", U"", U"",
             [] { WordClass = 1; }, true, U"House", U"01", 1, nullptr},
            {"and is neutral", U"ja|.", 1, U"and", U"", U"", [] { WordClass = 9; }, true, U"and", U"88", 1,
             nullptr},
            {"the Finnish pronoun he is they", U"he| |tulevat|.", 1, U"he", U"", U"", [] { WordClass = 29; },
             false, U"they", U"", 1, nullptr},
            {"a pending would goes before the verb", U"hän| |menisi|.", 3, U"he| |go", U"29", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"would";
             },
             true, U"he| |would go", U"2903", 3, nullptr},
            {"two case endings that differ make the previous slot neutral", U"talossa| |kadulla|.", 3,
             U"house| |street", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             false, U"house| |street", U"88", 3, nullptr},
            {"two alike case endings leave the code", U"talossa| |kaupassa|.", 3, U"house| |shop", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             false, U"house| |shop", U"01", 3, nullptr},
        },
        Stage11_Genitive_Joins_First_Words_And_Possessives);
}

TEST_F(Stage11Test, ThirdRulesNumbersYearsAndDashJoins) {
    Run_Rows(
        {
            {"a year in digits before vuoteen is for N years", U"1990| |vuoteen|.", 3, U"1990| |year", U"05",
             U"", [] { WordClass = 1; }, true, U"for 1990 years", U"05", 3, nullptr},
            {"a number word before vuoteen is not", U"kaksi| |vuoteen|.", 3, U"two| |year", U"05", U"",
             [] { WordClass = 1; }, false, U"two| |year", U"05", 3, nullptr},
            {"a noun before - ja takes - and and consumes ja", U"koira|- |ja| |kissa|.", 1, U"dog", U"", U"",
             [] { WordClass = 1; }, true, U"dog- and", U"01", 3, nullptr},
            {"a pending phrase merged back keeps the current word", U"talo| |iso|.", 3, U"house| |big", U"01",
             U"",
             [] {
                 WordClass = 5;
                 PrevPendingWord = U"to";
                 PendingWord = U"to be";
             },
             true, U"to be house big", U"01", 3, nullptr},
        },
        Stage11_Numbers_Years_And_Dash_Joins);
}

TEST_F(Stage11Test, FourthRulesItIsInfinitivesAndFinalMark) {
    Run_Rows(
        {
            {"it before a final on is it is and the final mark stays last", U"se| |on|.", 1, U"it", U"", U"",
             [] { WordClass = 29; }, false, U"it is", U"", 1,
             [] {
                 EXPECT_EQ(SourceCount, 2);
                 EXPECT_EQ(To_Utf8(SourceWords[SourceCount]), ".");
             }},
            {"a verb in -maan after to is an infinitive", U"menee| |syömään|.", 3, U"go| |eat", U"03", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
                 SourceToken = U"syömään";
             },
             true, U"go| |to eat", U"0303", 3, nullptr},
        },
        Stage11_It_Is_Shared_Prepositions_And_Numerals);
}

TEST_F(Stage11Test, FifthRulesQuestionsAndInversion) {
    Run_Rows(
        {
            {"a yes/no question takes do", U"tuletko|?", 1, U"come", U"", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"you";
             },
             true, U"do you come", U"03", 1, nullptr},
            {"a yes/no question with she takes does", U"tuleeko|?", 1, U"come", U"", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"she";
             },
             true, U"does she come", U"03", 1, nullptr},
            {"a question word keeps the pronoun alone", U"Miksi| |tulet|?", 3, U"why| |come", U"88", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"you";
             },
             false, U"why| |come", U"88", 3, nullptr},
            {"an auxiliary after a noun in a question goes first", U"koira| |on|?", 3, U"dog| |is", U"01",
             U"", [] { WordClass = 95; }, true, U"is dog", U"01", 3, nullptr},
        },
        Stage11_Have_Genitive_Runs_And_Questions);
}

}  // namespace
}  // namespace quorva
