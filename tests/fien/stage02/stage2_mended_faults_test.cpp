// Regressions for faults of the rule list that this stage mends: a
// replacement that hit inside a longer word, a negation code read across two
// codes, a word completed twice, a join that kept the joined slot's code, a
// whole trail overwritten, an empty token read as a number, a word lost
// between an owner and "on", and "of" written twice.
#include "stage2_fixture.h"

namespace quorva {
namespace {

// A replacement of a word leaves longer words that contain it alone.
TEST_F(Stage2Test, WordReplacementsLeaveLongerWordsAlone) {
    Run_Rows(
        {
            {"be in believed", U"x| |y| |z", 5, U"x| |who believed to be| |seen", U"0195", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"x| |who believed to have| |seen", U"0195", 5, nullptr},
        },
        Stage2_Passive_Forms_Joins_And_Word_Senses);
    Run_Rows(
        {
            {"on in common", U"x| |y", 3, U"on common ground| |in the house", U"01", U"",
             [] { WordClass = 9; }, false, U"in common ground| |in the house", U"01", 3, nullptr},
        },
        Stage2_Perfect_Forms_Negation_And_Joined_Phrases);
    Run_Rows(
        {
            {"is in issue", U"x| |y| |z", 5, U"the issue is| |x| |seen", U"0178", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"the issue has| |x| |seen", U"0178", 5, nullptr},
        },
        Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries);
    Run_Rows(
        {
            {"his in history", U"x", 1, U"his history of his", U"", U"",
             [] {
                 WordClass = 9;
                 PossessivePronoun = U"her";
             },
             false, U"his history of her", U"", 1, nullptr},
        },
        Stage2_Genitives_Names_Numbers_And_Articles);
}

// "87" followed by "88" holds "78" only across the two codes: no negation.
TEST_F(Stage2Test, NegationIsFoundOnTheCodeGridOnly) {
    Run_Rows(
        {
            {"gets after codes 87 88", U"x| |y| |saa", 5, U"x| |y| |gets", U"8788", U"",
             [] { WordClass = 3; }, false, U"x| |y| |gets", U"8788", 5, nullptr},
        },
        Stage2_Perfect_Forms_Negation_And_Joined_Phrases);
}

// The "to be" rules that complete a "with" phrase end the stage: the phrase
// keeps its slot and its one code.
TEST_F(Stage2Test, PhraseCompletedByTheToBeRulesIsNotJoinedAgain) {
    Run_Rows(
        {
            {"with a name after with a noun", U"koiran kanssa| |Pekan kanssa", 3,
             U"with the dog| |with Pekka", U"01", U"",
             [] {
                 WordClass = 9;
                 PrevPendingWord = U"with";
             },
             true, U"with the dog| |with Pekka", U"0101", 3, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage2_Perfect_Forms_Negation_And_Joined_Phrases);
}

// A -misesta noun after a possessive suffix joins the noun and goes on as the
// current word: the joined slot's code leaves the trail.
TEST_F(Stage2Test, MinenJoinThatGoesOnDropsTheJoinedCode) {
    Run_Rows(
        {
            {"for and the -ing form before the noun", U"talonsa| |rakentamisesta", 3, U"his house| |building",
             U"01", U"",
             [] {
                 WordClass = 1;
                 Headword = U"rakentaminen";
                 PendingWord = U"for";
             },
             false, U"for building his house", U"", 3,
             [] {
                 EXPECT_EQ(RuleFired, 0);
                 EXPECT_EQ(To_Utf8(PendingWord), "for");
             }},
        },
        Stage2_Comparatives_Ages_And_Minen_Nouns);
}

// A fronted participle phrase later in the sentence keeps the codes and tags
// of the words before it.
TEST_F(Stage2Test, FrontedPhraseLaterInTheSentenceKeepsEarlierCodes) {
    Run_Rows(
        {
            {"dog, then a phrase, a participle and a noun", U"koira| |puutarhassa| |istuva| |mies", 7,
             U"dog| |in the garden| |sitting| |man", U"010105", U"g1prva", [] { WordClass = 1; }, true,
             U"dog| |man sitting in the garden", U"0188", 7,
             [] {
                 EXPECT_EQ(Tag_Of(1), "g1");
                 EXPECT_EQ(Tag_Of(3), "  ");
                 EXPECT_EQ(Tag_Of(5), "  ");
                 EXPECT_EQ(To_Utf8(S(1)), ", ");
             }},
        },
        Stage2_Fixed_Phrases_Fronted_Participles_And_Pending_Verbs);
}

// An empty token is not a number: nothing is taken past the sentence end.
TEST_F(Stage2Test, EmptyTokenIsNoNumber) {
    Run_Rows(
        {
            {"about at the sentence end", U"noin", 1, U"about", U"", U"", [] { WordClass = 9; }, false,
             U"about", U"", 1, nullptr},
        },
        Stage2_Perfect_Forms_Negation_And_Joined_Phrases);
    Run_Rows(
        {
            {"an empty word", U"x| |y", 3, U"house| |", U"01", U"", [] { WordClass = 1; }, false, U"house| |",
             U"01", 3, nullptr},
        },
        Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries);
    Run_Rows(
        {
            {"past at the sentence end", U"jälkeen| ", 1, U"past", U"", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"past", U"", 1, nullptr},
        },
        Stage2_Genitives_Names_Numbers_And_Articles);
    Run_Rows(
        {
            {"a month at the sentence end", U"kesäkuussa", 1, U"june", U"", U"", [] { WordClass = 1; }, false,
             U"june", U"", 1, nullptr},
        },
        Stage2_Perfects_Quantities_Questions_And_Dates);
}

// A word between the owner and "on" is translated after "has".
TEST_F(Stage2Test, WordBetweenOwnerAndOnIsKept) {
    Run_Rows(
        {
            {"Pekalla myös on", U"Pekalla| |myös| |on| |auto|.", 1, U"Pekka", U"", U"",
             [] {
                 WordClass = 2;
                 PendingWord = U"with";
                 LookupFound = 1;
             },
             true, U"Pekka has", U"88", 3,
             [] {
                 EXPECT_EQ(To_Utf8(SourceWords[5]), "myös");
                 EXPECT_EQ(To_Utf8(S(1)), " ");
             }},
        },
        Stage2_Verb_Groups_Questions_And_Coordination);
}

}  // namespace
}  // namespace quorva
