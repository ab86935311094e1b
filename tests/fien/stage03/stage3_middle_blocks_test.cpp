// The middle rule blocks of stage 3 on their own: postpositions, titles and
// senses, pronoun splits, numbers and coordination, pending prepositions.
#include "stage3_fixture.h"

namespace quorva {
namespace {

using Stage3MiddleBlocksTest = Stage3Test;

// Each row gives the source and its current slot, the target, codes and tags so far, and the
// flags, then whether the block completes the word and the target, codes and source slot it must
// leave. Words sit on odd slots with separators between them, so a word in target slot 3 is the
// second word, and the trail "01" given with it covers only slot 1.
TEST_F(Stage3MiddleBlocksTest, PostpositionsGenitiveMergesAndModalSenses) {
    // In the rows that expect false the word is still open: its own code is not on the trail yet,
    // which stays one code short of the current slot.
    Run_Rows(
        {
            {"the postposition goes in front of its genitive", U"talon| |alla| |on", 3, U"house| |under",
             U"01", U"g1",
             [] {
                 // The g1 tag on slot 1 lets the two words fold together. "house" and "under"
                 // become "under the house" in slot 1, code 01 gives way to 88, and the source
                 // stays on slot 3.
                 WordClass = 9;
                 Headword = U"alla";
             },
             true, U"under the house", U"88", 3,
             [] {
                 // S(1) is the separator after the current source slot, here slot 4. Its blank
                 // turns into a comma because "on" still follows; a full stop in that place has to
                 // stay.
                 EXPECT_EQ(To_Utf8(S(1)), ", ");
                 // The merged slot gives up its g1, so a later rule cannot take "under the house"
                 // for a marked genitive and fold it again.
                 EXPECT_EQ(To_Utf8(TagAt(1)), "  ");
             }},
            {"a postposition without a marked genitive stays apart", U"talo| |alla", 3, U"house| |under",
             U"01", U"",
             [] {
                 // Without g1 the block only reclassifies the word, from 9 to 81, and returns
                 // false, so the rules that follow see the new class.
                 WordClass = 9;
                 Headword = U"alla";
             },
             false, U"house| |under", U"01", 3, [] { EXPECT_EQ(WordClass, 81); }},
            {"clock before a number is dropped", U"tulen| |kello| |5", 3, U"come| |clock", U"03", U"",
             nullptr, true, U"come", U"03", 3, nullptr},
            {"over and a number word in one slot", U"yli| |kymmenen", 3, U"over| |ten", U"88", U"",
             [] { WordClass = 5; }, true, U"over ten", U"05", 3, nullptr},
            {"accompany before a verb reads as could", U"saattaa| |mennä", 3, U"accompany| |go", U"03", U"",
             [] {
                 // The flags describe the current word, "go", but the rule also rewrites the slot
                 // before it. Slot 1 keeps its 03 and "go" adds its own, which gives 0303.
                 WordClass = 3;
                 Headword = U"mennä";
             },
             true, U"could| |go", U"0303", 3, nullptr},
            {"a participle after the negative verb", U"ei| |maalattu", 3, U"not| |paint", U"78", U"",
             [] {
                 // Code 78 marks the negative verb. Once "not" has grown into "has not been" its
                 // code becomes 88, so the same negation is not found again for a later verb.
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"has not been| |painted", U"8803", 3, nullptr},
            {"a word in a separator slot moves back", U"koira| |x", 3, U"dog| | |runs", U"01", U"",
             [] { WordClass = 5; }, false, U"dog| |runs", U"01", 3, nullptr},
            {"two genitives joined by or", U"kissan| |tai| |koiran", 5, U"cat| |or| |dog", U"0188", U"g1",
             [] {
                 // Both ends must be genitives: slot 1 through its g1 tag, the current word
                 // through Gen(0). Five slots become one, so 0188 has to shrink to a single 01.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"cat or dog", U"01", 5, nullptr},
        },
        Stage3_Postpositions_Genitive_Merges_And_Modal_Senses);
}

// A word merged backwards leaves the source index where it was: "million" joins "5" in target slot
// 1 while the source stays on slot 3.
TEST_F(Stage3MiddleBlocksTest, TitlesWordSensesAndPhraseMerges) {
    // In the mieltä row the rule empties source slot 5 and does not move the index there, because
    // kovaa on slot 3 has still to be read.
    Run_Rows(
        {
            {"an adjective with a genitive mark", U"näkee| |ison", 3, U"sees| |big", U"03", U"",
             [] {
                 // Gen(0) belongs to the current word and is written out as the tag g1 on its slot
                 // when the word is completed.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"sees| |big", U"0305", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "g1"); }},
            {"a hyphenated compound pair", U"kirja| -|kauppa", 3, U"book| |shop", U"01", U"",
             [] {
                 // The hyphen stands in separator slot 2. After the merge the genitive mark must
                 // be on slot 1, where "book shop" now stands, and not on slot 3, which is gone.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"book shop", U"01", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"million joins the number", U"5| |miljoonaa", 3, U"5| |million", U"05", U"",
             [] { WordClass = 5; }, true, U"5 million", U"05", 3, nullptr},
            {"the people's view after a genitive", U"kansan| |kantaa", 3, U"people| |carry", U"01", U"g1",
             [] { WordClass = 3; }, false, U"people| |view", U"01", 3,
             [] {
                 // The verb reading is given up for a noun: class 3 becomes 1 and Plural is set.
                 // As the block returns false, the rules after it work with these new values.
                 EXPECT_EQ(WordClass, 1);
                 EXPECT_EQ(Plural, 1);
             }},
            {"the word put in front of a progressive after a comma", U"hän|, |lukee| |kirjaa| |nyt", 5,
             U"he|, |is reading| |book", U"2903", U"",
             [] {
                 // PrevWordClass agrees with the 03 at the end of the trail. "book" moves into the
                 // verb's slot, so 2903 must not grow: a third code would belong to a slot that no
                 // longer exists.
                 WordClass = 1;
                 PrevWordClass = 3;
             },
             true, U"he|, |book is reading", U"2903", 5, nullptr},
            {"mieltä after indicate is said", U"osoittaa| |kovaa| |mieltä", 1, U"indicate", U"", U"",
             [] { WordClass = 3; }, false, U"demonstrate", U"", 1,
             [] { EXPECT_EQ(To_Utf8(SourceWords[5]), ""); }},
            {"over before a number", U"yli| |5", 1, U"over", U"", U"", nullptr, true, U"over", U"05", 1,
             nullptr},
        },
        Stage3_Titles_Word_Senses_And_Phrase_Merges);
}

// The number of target slots can change in both directions. "i am" spreads from one slot to three
// and the pronoun gets code 29, while "different" and "matter" share slot 3 and the 05 of
// "different" leaves the trail.
TEST_F(Stage3MiddleBlocksTest, PronounSplitsToBeMergesAndGenitiveCodes) {
    // The two to-be rows have the same target words and class but not the same tag. Without g1
    // both slots stay and 01 is added; with g1 they fold into one slot coded 88 and the tag is
    // blanked.
    Run_Rows(
        {
            {"i am splits into a pronoun and the auxiliary", U"olen", 1, U"i am", U"", U"",
             [] { WordClass = 3; }, false, U"i| |am", U"29", 1, [] { EXPECT_EQ(WordClass, 95); }},
            {"to before a verb after a verb", U"haluaa| |mennä", 3, U"wants| |go", U"03", U"",
             [] { WordClass = 3; }, true, U"wants| |to go", U"0303", 3, nullptr},
            {"lippu after a capitalised word is taken in", U"Suomen| |lippu", 1, U"Finland", U"", U"",
             [] { WordClass = 1; }, false, U"Finland flag", U"", 3, nullptr},
            {"a to-be phrase after an unmarked noun is complete", U"talo| |isoksi", 3, U"house| |to be big",
             U"01", U"", [] { WordClass = 9; }, true, U"house| |to be big", U"0101", 3, nullptr},
            {"a to-be phrase goes in front of a marked genitive", U"talon| |isoksi", 3, U"house| |to be big",
             U"01", U"g1", [] { WordClass = 9; }, true, U"to be house big", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "  "); }},
            {"the word goes in front of a first phrase tagged pr", U"talossa| |koira", 3,
             U"in the house| |dog", U"01", U"pr", [] { WordClass = 1; }, true, U"dog in the house", U"88", 3,
             nullptr},
            {"different joins the next word and goes on", U"se| |eri| |asia", 5, U"it| |different| |matter",
             U"2905", U"", [] { WordClass = 5; }, false, U"it| |different matter", U"29", 5, nullptr},
        },
        Stage3_Pronoun_Splits_To_Be_Merges_And_Genitive_Codes);
}

// Splitting one word needs a code for each part: "and not" becomes "and" with 88 and "not" with
// 78, so 01 grows to 018878. The 78 lets later rules find the negation.
TEST_F(Stage3MiddleBlocksTest, NumbersAndCoordinationAndGenitiveChains) {
    // An empty token holds no character that is not a digit, so a careless digit test would accept
    // it; the second year row guards against that. In the "cat and" row the 01 is taken off the
    // trail, because the joined slot is the current word again and waits for its code.
    Run_Rows(
        {
            {"over takes the number after it", U"yli| |5", 1, U"over", U"", U"", nullptr, true, U"over 5",
             U"05", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"year takes the number and goes on", U"vuosi| |2000", 1, U"year", U"", U"", nullptr, false,
             U"year 2000", U"", 3, nullptr},
            {"an empty token after year is no number", U"vuosi| |", 1, U"year", U"", U"", nullptr, false,
             U"year", U"", 1, nullptr},
            {"and not in two slots", U"koira| |eikä", 3, U"dog| |and not", U"01", U"", [] { WordClass = 9; },
             true, U"dog| |and| |not", U"018878", 3, nullptr},
            {"a word after X and joins it and goes on", U"kissa ja| |koira", 3, U"cat and| |dog", U"01", U"",
             [] { WordClass = 1; }, false, U"cat and dog", U"", 3, nullptr},
            {"take with kiinni in the sentence", U"poliisi| |ottaa| |varkaan| |kiinni", 3, U"police| |take",
             U"01", U"",
             [] {
                 WordClass = 3;
                 // This is the source slot of kiinni; slots count from 1, so the starting value 0
                 // points at no word. It lets the rule on slot 3 reach past varkaan on slot 5 and
                 // empty slot 7.
                 KiinniTokenPos = 7;
             },
             false, U"police| |detain", U"01", 3, [] { EXPECT_EQ(To_Utf8(SourceWords[7]), ""); }},
            {"a decimal comma", U"3,5", 1, U"3,5", U"", U"", [] { WordClass = 5; }, false, U"3.5", U"", 1,
             nullptr},
            {"two capitalised genitive names joined by and", U"Matin| |ja| |Liisan", 5,
             U"Matti| |and| |Liisa", U"0188", U"g1",
             [] {
                 // The names have class 2, yet the joined slot is coded 01, as it is for two words
                 // of class 1.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             true, U"Matti and Liisa", U"01", 5, nullptr},
        },
        Stage3_Numbers_And_Coordination_And_Genitive_Chains);
}

// A rule may recode nothing and still change an earlier word: in the pakko row "necessity" on slot
// 3 becomes "must" under its old code 01, and only "go" adds a code, 03.
TEST_F(Stage3MiddleBlocksTest, PendingPrepositionsFirstWordCodesAndModals) {
    Run_Rows(
        {
            {"a waiting preposition before a noun after a verb", U"istuu| |talossa", 3, U"sits| |house",
             U"03", U"",
             [] {
                 // The waiting preposition is laid together with the noun in the noun's own slot.
                 // The slot is tagged pr, by which later rules can tell that it already holds a
                 // preposition.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"sits| |in the house", U"0301", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pr"); }},
            {"a word joins a phrase that begins with its preposition", U"talosta| |puutarhasta", 3,
             U"from the house| |garden", U"01", U"",
             [] {
                 // "from" already opens the phrase in slot 1, so it is not written a second time:
                 // "garden" alone is added, and the two words share the one 01.
                 WordClass = 1;
                 PendingWord = U"from";
             },
             true, U"from the house garden", U"01", 3, nullptr},
            {"a singular first word", U"koira", 1, U"dog", U"", U"", [] { WordClass = 1; }, true, U"dog",
             U"01", 1, nullptr},
            {"a plural first word goes on", U"koirat", 1, U"dogs", U"", U"",
             [] {
                 // Plural makes the difference from the row above. "dog" is completed with 01,
                 // while "dogs" is left open and PossessivePronoun becomes "their".
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"dogs", U"", 1, [] { EXPECT_EQ(To_Utf8(PossessivePronoun), "their"); }},
            {"must for pakko", U"on| |pakko| |mennä", 5, U"is| |necessity| |go", U"9501", U"",
             [] { WordClass = 3; }, true, U"is| |must| |go", U"950103", 5, nullptr},
            {"over the before a marked genitive", U"talon| |yli", 3, U"house| |over", U"01", U"g1",
             [] { WordClass = 9; }, true, U"over the house", U"88", 3, nullptr},
            {"almost takes the number after it", U"lähes| |20", 1, U"almost", U"", U"", [] { WordClass = 9; },
             false, U"almost 20", U"", 3, nullptr},
        },
        Stage3_Pending_Prepositions_First_Word_Codes_And_Modals);
}

}  // namespace
}  // namespace quorva
