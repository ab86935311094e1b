// Regressions for the places where stage 3 keeps the sentence sound: a word
// replacement never hits inside a longer word, the code trail keeps one code
// per word on its slot, a sentence's closing mark is never overwritten, the
// first word is never dropped below slot 1, and a negation is found only on
// the grid of the trail.
#include "stage3_fixture.h"

namespace quorva {
namespace {

using Stage3MendedFaultsTest = Stage3Test;

TEST_F(Stage3MendedFaultsTest, WordReplacementsKeepLongerWordsWhole) {
    Run_Rows(
        {
            {"be becomes is, the be inside tube stays", U"koira| |olla", 3, U"dog| |be a tube maker", U"01",
             U"", [] { WordClass = 3; }, true, U"dog| |is a tube maker", U"0103", 3, nullptr},
            {"him becomes her, himself stays", U"hän| |näki", 3, U"she| |saw himself and him", U"29", U"",
             [] {
                 WordClass = 9;
                 PossessivePronoun = U"her";
             },
             false, U"she| |saw himself and her", U"29", 3, nullptr},
        },
        Stage3_Mise_Forms_Negation_And_Opening_Rules);
    Run_Rows(
        {
            {"still goes after is, not after this", U"hän| |tekee| |yhä", 5,
             U"he| |is doing this thing| |still", U"2903", U"", [] { WordClass = 8; }, true,
             U"he| |is still doing this thing", U"2903", 5, nullptr},
        },
        Stage3_Verb_Forms_Numbers_And_Possessive_Determiners);
    Run_Rows(
        {
            {"is becomes are after a plural noun, this stays", U"koirat| |x", 3, U"dogs| |is this one", U"01",
             U"",
             [] {
                 WordClass = 9;
                 PrevPlural = 1;
             },
             false, U"dogs| |are this one", U"01", 3, nullptr},
        },
        Stage3_Pending_Prepositions_First_Word_Codes_And_Modals);
    Run_Rows(
        {
            {"be becomes been, maybe stays", U"ne| |ei| |nähdä", 5, U"they| |are not| |be seen maybe now",
             U"2978", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"they| |have not| |been seen maybe now", U"297803", 5, nullptr},
        },
        Stage3_Agreement_To_Infinitives_And_First_Mentions);
    Run_Rows(
        {
            {"he becomes she, the stays", U"hän| |näki", 1, U"he saw the dog", U"", U"",
             [] {
                 WordClass = 9;
                 PossessivePronoun = U"her";
             },
             false, U"she saw the dog", U"", 1, nullptr},
        },
        Stage3_Genitives_And_Progressive_Forms);
}

TEST_F(Stage3MendedFaultsTest, TheTrailKeepsOneCodePerWord) {
    // "X and Y" after an earlier "my and": only the last two codes become the
    // joined word's code, the earlier ones stay on their slots.
    Run_Rows(
        {
            {"a genitive after his and", U"x| |y| |z| |hänen| |ja| |koiran", 11,
             U"my| |and| |cat| |his| |and| |dog", U"9888019888", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"my| |and| |cat| |his and dog", U"98880101", 11, nullptr},
            {"hundred completed by the have and as rules ends the stage", U"5| |sataa", 3, U"5| |hundred",
             U"05", U"  Nu",
             [] {
                 WordClass = 9;
                 PrevPendingWord = U"as";
             },
             true, U"5| |hundred", U"0101", 3, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage3_Pending_Prepositions_First_Word_Codes_And_Modals);
    // The "to be" rules complete the phrase before two phrases are joined: the
    // joined slot keeps one code.
    Run_Rows(
        {
            {"two in phrases joined after the to-be rules coded the word", U"talossa| |Helsingissä", 3,
             U"in the house| |in Helsinki", U"01", U"",
             [] {
                 WordClass = 9;
                 PrevPendingWord = U"in";
             },
             true, U"in the house in Helsinki", U"01", 3, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage3_Numbers_And_Coordination_And_Genitive_Chains);
}

TEST_F(Stage3MendedFaultsTest, ClosingMarksStay) {
    Run_Rows(
        {
            {"a one-word sentence keeps its exclamation mark", U"Hei|!", 1, U"hello", U"", U"",
             [] { WordClass = 9; }, false, U"hello", U"", 1,
             [] {
                 EXPECT_EQ(To_Utf8(SourceWords[2]), "!");
                 EXPECT_EQ(SourceCount, 3);
             }},
            {"a one-word sentence without a mark gets a full stop", U"hei|", 1, U"hello", U"", U"",
             [] { WordClass = 9; }, false, U"hello", U"", 1,
             [] {
                 EXPECT_EQ(To_Utf8(SourceWords[2]), ".");
                 EXPECT_EQ(SourceCount, 3);
             }},
        },
        Stage3_Pending_Prepositions_First_Word_Codes_And_Modals);
    Run_Rows(
        {
            {"the last noun after a verb keeps the full stop", U"mies| |syö| |omena|.", 5,
             U"man| |eats| |apple", U"0103", U"", [] { WordClass = 1; }, true, U"man| |eats| |apple",
             U"010301", 5, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
        },
        Stage3_Genitive_Merges_Infinitives_And_First_Word);
    Run_Rows(
        {
            {"a postposition at the end keeps the full stop", U"talon| |alla|.", 3, U"house| |under", U"01",
             U"g1",
             [] {
                 WordClass = 9;
                 Headword = U"alla";
             },
             true, U"under the house", U"88", 3, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
            {"clock as the first word is never dropped", U"kello| |5", 1, U"clock", U"", U"", nullptr, false,
             U"clock", U"", 1, nullptr},
        },
        Stage3_Postpositions_Genitive_Merges_And_Modal_Senses);
}

TEST_F(Stage3MendedFaultsTest, ANegationIsFoundOnlyOnTheGrid) {
    // "07" and "88" side by side hold "78" across two codes: no negation.
    Run_Rows(
        {
            {"a straddling 78 is no negative verb", U"x| |y| |kävele", 5, U"x| |y| |walk", U"0788", U"",
             [] { WordClass = 3; }, false, U"x| |y| |walk", U"0788", 5, nullptr},
        },
        Stage3_Mise_Forms_Negation_And_Opening_Rules);
}

}  // namespace
}  // namespace quorva
