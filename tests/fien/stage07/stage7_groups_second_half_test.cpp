// The rule groups of stage 7 from the number phrases to the last rules, each
// on its own: state in to state out, a row per joining, consuming and
// completing family, and the rows where a wrong result was mended.
#include "stage7_fixture.h"

namespace quorva {
namespace {

// Each row reads: name, source slots, source index, target slots, code trail, tags, setup,
// expected return value, then the expected target slots, trail and source index, and an optional
// extra check. Slots are parted by "|", with words in the odd slots and blanks in the even ones,
// and the trail holds two digits per word slot. A join into the slot before therefore leaves one
// pair: "about" and "20" go from "88" to "05". In the rows that return true the trail gains or
// changes a code; in those that return false it stays as it was, even if the text changed.
TEST_F(Stage7Test, ParticiplesJoinsNumbersAndAgreement) {
    Run_Rows(
        {
            {"about and a number join and are tagged as a number", U"noin| |20", 3, U"about| |20", U"88", U"",
             [](Stage7_Values&) { WordClass = 5; }, true, U"about 20", U"05", 3,
             [](const Stage7_Values&) {
                 // The number tag belongs on slot 1, where the joined text now stands. In the next
                 // row nothing is joined, so there the tag is on slot 3.
                 EXPECT_EQ(Tag_Of(1), "Nu");
                 EXPECT_EQ(RuleFired, 1);
             }},
            {"a number alone is tagged", U"talossa| |20", 3, U"house| |20", U"01", U"",
             [](Stage7_Values&) { WordClass = 5; }, true, U"house| |20", U"0105", 3,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"a postposition moves in front of its noun", U"talon| |alla| |on", 3, U"house| |under", U"01",
             U"", [](Stage7_Values&) { WordClass = 81; }, true, U"under the house", U"88", 3,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(SourceWords[4]), ", "); }},
            {"he becomes she only as a word, the stays", U"hän näki", 1, U"he saw the dog", U"", U"",
             [](Stage7_Values&) {
                 // "her" in PossessivePronoun marks the subject as female. Only "he" as a whole
                 // word may change: the "he" inside "the" must stay.
                 WordClass = 3;
                 PossessivePronoun = U"her";
             },
             false, U"she saw the dog", U"", 1, nullptr},
            {"a final he becomes she, here stays", U"ja hän", 1, U"here and he", U"", U"",
             [](Stage7_Values&) {
                 // Here "he" ends the text with no blank after it, and "here" begins with the same
                 // two letters, so both edges of the word count.
                 WordClass = 8;
                 PossessivePronoun = U"her";
             },
             false, U"here and she", U"", 1, nullptr},
        },
        Stage7_Participles_Joins_Numbers_And_Agreement);
}

// Joining and completing are told apart by the trail. The comparative and the word before it end
// in one slot with "88", while "now" of class 8 stays in slot 3 and adds its own "88" to give
// "0188". In the degrees row the number is set inside the phrase, between "to" and "degrees", and
// its "05" becomes "01".
TEST_F(Stage7Test, ComparativesCodesAndNames) {
    Run_Rows(
        {
            {"a comparative goes before the word it compares with", U"talo| |suurempi", 3, U"house| |bigger",
             U"01", U"",
             [](Stage7_Values&) {
                 WordClass = 5;
                 Headword = U"suurempi";
             },
             true, U"bigger than house", U"88", 3, nullptr},
            {"the first word with a waiting preposition starts the trail", U"talossa", 1, U"house", U"", U"",
             [](Stage7_Values&) {
                 // With no slot before it to join, the word takes the waiting preposition into its
                 // own slot. The slot is then tagged "pr", though its code is still the noun's
                 // "01".
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in house", U"01", 1, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"a number framed by to and degrees", U"20| |asteeseen", 3, U"20| |to degrees", U"05", U"",
             [](Stage7_Values&) { WordClass = 9; }, true, U"to 20 degrees", U"01", 3, nullptr},
            {"a word of class 8 is neutral", U"talo| |nyt", 3, U"house| |now", U"01", U"",
             [](Stage7_Values&) { WordClass = 8; }, true, U"house| |now", U"0188", 3, nullptr},
        },
        Stage7_Comparatives_Codes_And_Names);
}

// The code written need not be the word's class: "would be" comes in with class 95 and leaves "97"
// on the trail. The two parts of a name share slot 1 and keep its "01", unlike the joins that end
// with "88".
TEST_F(Stage7Test, EarlyMergesPassiveMarksAndPossessives) {
    Run_Rows(
        {
            {"would be is marked for a later perfect", U"hän| |olisi", 3, U"he| |would be", U"29", U"",
             [](Stage7_Values&) { WordClass = 95; }, true, U"he| |would be", U"2997", 3, nullptr},
            {"his after a female subject is her", U"hänen", 1, U"his", U"", U"",
             [](Stage7_Values&) {
                 WordClass = 98;
                 PossessivePronoun = U"her";
             },
             false, U"her", U"", 1, nullptr},
            {"a capitalised word and the noun after it are one name", U"Matti| |Virtanen", 3,
             U"Matti| |Virtanen", U"01", U"", [](Stage7_Values&) { WordClass = 1; }, true, U"Matti Virtanen",
             U"01", 3, nullptr},
        },
        Stage7_Early_Merges_Passive_Marks_And_Possessives);
}

TEST_F(Stage7Test, PerfectAuxiliariesArticlesNumbersAndFutures) {
    Run_Rows(
        {
            {"is and jo after the verb: has already", U"hän| |on| |maalannut| |jo", 5, U"he| |is| |paint",
             U"2995", U"",
             [](Stage7_Values&) {
                 // The rule reaches both ways from the verb in slot 5. "is" in slot 3 becomes "has
                 // already" and its code changes from "95" to "88", while the verb adds "03". The
                 // source index stays at 5, so "jo" in slot 7 has to be blanked, or its meaning
                 // would be in the sentence twice.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"he| |has already| |painted", U"298803", 5,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(SourceWords[7]), ""); }},
            {"an adjective after a genitive: the joined slot is no genitive", U"talon| |iso", 3,
             U"house| |big", U"01", U"",
             [](Stage7_Values&) {
                 // Gen counts from the current slot, so Gen(-2) marks "house" in slot 1 as a
                 // genitive. After the join slot 1 is the current slot, and Gen(0) must read 0
                 // there, or the old mark would pass to the whole phrase.
                 WordClass = 5;
                 PendingWord = U"in";
                 Gen(-2) = 1;
             },
             true, U"in the house big", U"01", 3,
             [](const Stage7_Values&) {
                 EXPECT_EQ(Gen(0), 0);
                 EXPECT_EQ(Tag_Of(1), "pr");
             }},
            {"a -vat verb after a single noun is a future", U"koirat| |juoksevat", 3, U"dogs| |run", U"01",
             U"", [](Stage7_Values&) { WordClass = 3; }, true, U"dogs| |will run", U"0188", 3, nullptr},
            {"when queuing takes for in either spelling", U"x| |jonottaessa", 3, U"x| |when queuing", U"01",
             U"",
             [](Stage7_Values&) {
                 // The added "for" changes only the text of the current slot: the rule returns
                 // false, and the word still has no code of its own.
                 WordClass = 81;
                 Gen(-2) = 1;
             },
             false, U"x| |when queuing for", U"01", 3, nullptr},
            {"lasta after a number is children", U"5| |lasta", 1, U"5", U"", U"",
             [](Stage7_Values&) { WordClass = 5; }, false, U"5 children", U"", 3, nullptr},
        },
        Stage7_Perfect_Auxiliaries_Articles_Numbers_And_Futures);
}

// The second row folds three word slots into one, so the trail "0105" shrinks to "88". Its tags
// "prg1" are two characters per word slot: "pr" for "in the house" and "g1" for "roof". In the
// question row "does the" goes into the noun's slot 3, the verb stays "bark" in slot 5, and only
// the verb's "03" is added.
TEST_F(Stage7Test, PhraseJoinsQuantitiesAndQuestionAuxiliaries) {
    Run_Rows(
        {
            {"a quantity word takes of", U"kymmeniä| |munia", 3, U"dozens| |eggs", U"01", U"",
             [](Stage7_Values&) { WordClass = 1; }, true, U"dozens of eggs", U"88", 3, nullptr},
            {"noun and adjective go before the word tagged with its preposition", U"a| |b| |c", 5,
             U"in the house| |roof| |big", U"0105", U"prg1", [](Stage7_Values&) { WordClass = 1; }, true,
             U"roof big in the house", U"88", 5, nullptr},
            {"a question word: does the before the noun", U"miksi| |koira| |haukkuu|?", 5,
             U"why| |dog| |bark", U"8801", U"", [](Stage7_Values&) { WordClass = 3; }, true,
             U"why| |does the dog| |bark", U"880103", 5, nullptr},
            {"a first word of class 8 starts the trail neutral", U"nyt", 1, U"now", U"", U"",
             [](Stage7_Values&) { WordClass = 8; }, true, U"now", U"88", 1, nullptr},
        },
        Stage7_Phrase_Joins_Quantities_And_Question_Auxiliaries);
}

// The first two rows differ in what follows "ja". With "6" after it, the source index moves from 1
// to 5, past both words; with nothing after it, text and index stay as they were. The last two
// rows join backwards into slot 1, and the source index stays at 3.
TEST_F(Stage7Test, LastRules) {
    Run_Rows(
        {
            {"ja and a number are taken into a number", U"5| |ja| |6|.", 1, U"5", U"", U"",
             [](Stage7_Values&) { WordClass = 5; }, false, U"5 and 6", U"", 5, nullptr},
            {"ja at the end of the sentence takes nothing", U"5| |ja", 1, U"5", U"", U"",
             [](Stage7_Values&) { WordClass = 5; }, false, U"5", U"", 1, nullptr},
            {"degree joins the number before it", U"20| |astetta", 3, U"20| |degree", U"05", U"",
             [](Stage7_Values&) {
                 // The genitive mark is set on "degree" in slot 3 and must still be read at Gen(0)
                 // once the phrase stands in slot 1, so here the join carries the mark along.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"20 degrees", U"01", 3, [](const Stage7_Values&) { EXPECT_EQ(Gen(0), 1); }},
            {"it goes after the verb of sitä", U"sitä| |näin", 3, U"it| |saw", U"29", U"",
             [](Stage7_Values&) {
                 // The object "it" was translated first, so the verb has to go in front of it in
                 // the same slot, and the pair gets "88" in place of "29".
                 WordClass = 3;
                 Headword = U"näin";
             },
             true, U"saw it", U"88", 3, nullptr},
        },
        Stage7_Last_Rules);
}

}  // namespace
}  // namespace quorva
