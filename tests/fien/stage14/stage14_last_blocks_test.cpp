// The later rule blocks of stage 14 on their own, as tables of state in to
// state out, with the rows where a wrong result was mended: a final mark
// that stays, a tag write that has no slot at the second word, whole-word
// cuts, the first word "kohti" and a too-short source word.
#include "stage14_fixture.h"

namespace quorva {
namespace {

// Words sit in the odd slots and separators in the even ones, so index 3 is the second word.
// ClassCodes and the tags hold two characters per word: in "8801" slot 1 has 88 and slot 3 has 01.
// Each row gives the state, a setup step, then the expected result: whether the word is completed,
// the slots, the codes, the source index and any further check.
TEST_F(Stage14Test, FinalFunctionWordsSensesAndNounJoins) {
    // A row that expects false hands the word on without a code of its own. When "cat", "and",
    // "dog" join, the codes "0188" go as well, because one slot is left and its single code is
    // still to come. The two "of them" rows differ in the separator after the word: a blank
    // becomes ", " while a final "." stays.
    Run_Block_Rows<Stage14_Final_Function_Words_Senses_And_Noun_Joins>({
        {"a phrase at the sentence end is a function word", U"talossa|.", 1, U"in house", U"", U"",
         [] {
             WordClass = 9;
             // Position of the blank in "in house", counted from 1. The next row has the same
             // words without this value and expects no completion, so the block relies on the
             // position being set before it runs.
             Stage14Test::Values.BlankPos = 3;
         },
         true, U"in house", U"09", 1, nullptr},
        {"without a measured blank it is not", U"talossa|.", 1, U"in house", U"", U"", [] { WordClass = 9; },
         false, U"in house", U"", 1, nullptr},
        {"a phrase led by a personal pronoun is neutral", U"sanoi|.", 1, U"he said", U"", U"",
         [] { WordClass = 3; }, true, U"he said", U"88", 1, nullptr},
        {"an adjective is complete", U"iso|.", 1, U"big", U"", U"", [] { WordClass = 5; }, true, U"big",
         U"05", 1, nullptr},
        {"a noun after a number joins it in the plural", U"3| |talo|.", 3, U"3| |house", U"01", U"",
         [] { WordClass = 1; }, true, U"3 houses", U"01", 3, nullptr},
        {"a noun after an adjective loses the adjective's the", U"iso| |talo|.", 3, U"the big| |house", U"05",
         U"", [] { WordClass = 1; }, true, U"big house", U"01", 3, nullptr},
        {"of them before a blank is followed by a comma", U"yksi| |heistä| |tuli|.", 3, U"x| |one of them",
         U"88", U"", [] { WordClass = 9; }, false, U"x| |one of them", U"88", 3,
         [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
        {"of them before the final mark keeps it", U"yksi| |heistä|.", 3, U"x| |one of them", U"88", U"",
         [] { WordClass = 9; }, false, U"x| |one of them", U"88", 3, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
        {"two genitives before an adjective at the second word", U"talon| |vanhan|.", 3, U"house| |old",
         U"01", U"",
         [] {
             WordClass = 5;
             // Genitive marks go by target slot, so these two stand on "house" and "old". The
             // earlier code turns from 01 to 88 and 05 is added, giving "8805", while the tag of
             // slot 1 stays blank.
             GenitiveFlags[1] = 1;
             GenitiveFlags[3] = 1;
             DeferredVerb = U"stand";
         },
         true, U"house| |old", U"8805", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"two genitives before an adjective later in the sentence", U"ja| |talon| |vanhan|.", 5,
         U"and| |house| |old", U"8801", U"g1",
         [] {
             WordClass = 5;
             // The same pair one word further on. The code of slot 3 turns from 01 to 88 and 05 is
             // added, so "8801" becomes "888805".
             GenitiveFlags[3] = 1;
             GenitiveFlags[5] = 1;
             DeferredVerb = U"stand";
         },
         true, U"and| |house| |old", U"888805", 5,
         [] {
             EXPECT_EQ(Tag_Of(1), "  ");
             // The row starts with "g1" on slot 1 and must end with it on slot 3, the first of the
             // two genitives.
             EXPECT_EQ(Tag_Of(3), "g1");
         }},
        {"nouns joined by and go on without a code", U"kissa| |ja| |koira| |juoksevat|.", 5,
         U"cat| |and| |dog", U"0188", U"", [] { WordClass = 1; }, false, U"cat and dog", U"", 5, nullptr},
        {"a genitive before a noun takes 's", U"Pekan| |auto|.", 3, U"Pekka| |car", U"01", U"g1",
         [] {
             WordClass = 1;
             // The mark on slot 1 is what calls for the 's. Both words end in slot 1 under one
             // code, yet the source index stays at 3, since a join shortens the target only.
             GenitiveFlags[1] = 1;
         },
         true, U"Pekka's car", U"01", 3, nullptr},
    });
}

// Rows with no setup step show that the block can work from the target text alone: "came",
// "comes", "his car" and "is being built" are recognised by their wording.
TEST_F(Stage14Test, PassivesCoordinatedAdjectivesAndPossessives) {
    Run_Block_Rows<Stage14_Passives_Coordinated_Adjectives_And_Possessives>({
        {"was with a participle", U"käveltiin|.", 1, U"walk", U"", U"",
         [] {
             WordClass = 3;
             // Tense 2 asks for the participle, so "walk" becomes "walked", and the pending "was"
             // goes in front of it in the same slot.
             Tense = 2;
             PendingWord = U"was";
         },
         true, U"was walked", U"03", 1, [] { EXPECT_EQ(Tag_Of(1), "pp"); }},
        {"from a number word out of another", U"kolme| |kymmenestä|.", 3, U"three| |ten", U"05", U"",
         [] {
             WordClass = 5;
             // Between two numbers the pending "from" is worded as "out of", and both numbers
             // share slot 1 and its code 05.
             PendingWord = U"from";
         },
         true, U"three out of ten", U"05", 3, nullptr},
        {"a phrase led by a case preposition after an untagged noun", U"koira| |talossa|.", 3,
         U"dog| |in house", U"01", U"", [] { WordClass = 9; }, true, U"dog| |in house", U"0101", 3,
         [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
        {"his phrase is a genitive", U"hänen autonsa|.", 1, U"his car", U"", U"", nullptr, true, U"his car",
         U"01", 1,
         [] {
             EXPECT_EQ(Gen(0), 1);
             EXPECT_EQ(Tag_Of(1), "g1");
         }},
        {"came is the verb come in the past", U"tuli|.", 1, U"came", U"", U"", nullptr, false, U"come", U"",
         1,
         [] {
             // The text goes back to the base form "come", so the past must survive in Tense. The
             // word is not completed here, and rules after this one need class and tense to
             // inflect it again.
             EXPECT_EQ(WordClass, 3);
             EXPECT_EQ(Tense, 1);
         }},
        {"comes is complete", U"tulee|.", 1, U"comes", U"", U"", nullptr, true, U"comes", U"03", 1, nullptr},
        {"i do with a participle becomes i am", U"minä| |en| |nähty|.", 5, U"I do| |not| |walk", U"8878", U"",
         [] {
             WordClass = 3;
             Tense = 2;
             PendingWord = U"is";
         },
         true, U"i am| |not| |walked", U"887803", 5, nullptr},
        {"is being and edelleen", U"rakennetaan| |edelleen|.", 3, U"is being built| |still", U"03", U"",
         nullptr, true, U"is still being built", U"03", 3, nullptr},
    });
}

TEST_F(Stage14Test, TowardsGenitiveNounsAndWhichHas) {
    // In "wait at the attack at" both separate "at" words go, but the letters inside "attack" must
    // stay. The highway row moves the source index from 1 to 3 because the number word is used up,
    // and its ending leaves "on" pending.
    Run_Block_Rows<Stage14_Towards_Genitive_Nouns_And_Which_Has>({
        {"kohti as the first word is neutral", U"kohti| |kaupunkia|.", 1, U"towards", U"", U"",
         [] { WordClass = 9; }, true, U"towards", U"88", 1, nullptr},
        {"kohti after a noun is neutral", U"talo| |kohti|.", 3, U"house| |towards", U"01", U"",
         [] {
             WordClass = 9;
             PrevWordClass = 1;
         },
         true, U"house| |towards", U"0188", 3, nullptr},
        {"the sentence start rebuilt into the first slot clears its tags", U"iso| |vihreä| |talo| |oli|.", 5,
         U"green| |big| |house", U"0105", U"  va", [] { WordClass = 1; }, true, U"house big green", U"88", 5,
         [] {
             EXPECT_EQ(Tag_Of(1), "  ");
             // Slot 3 no longer holds a word after the three are joined into slot 1. Its old "va"
             // has to go too, or it would be left for the next word placed there.
             EXPECT_EQ(Tag_Of(3), "  ");
         }},
        {"the first word a noun", U"talo| |on|.", 1, U"house", U"", U"", [] { WordClass = 1; }, true,
         U"house", U"01", 1, nullptr},
        {"seuraa first is follow", U"seuraa| |minua|.", 1, U"follows", U"", U"", [] { WordClass = 3; }, true,
         U"follow", U"03", 1, nullptr},
        {"an adjective joined to its noun", U"iso| |talo| |on|.", 3, U"big| |house", U"05", U"",
         [] { WordClass = 1; }, true, U"big house", U"01", 3, nullptr},
        {"a highway number is taken in", U"valtatie| |4:llä|.", 1, U"highway", U"", U"",
         [] { WordClass = 9; }, false, U"highway 4", U"", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "on"); }},
        {"only a whole at is cut", U"odottaa|.", 1, U"wait at the attack at", U"", U"", [] { WordClass = 3; },
         false, U"wait the attack", U"", 1, nullptr},
        {"a question around a held-back verb", U"Haukkuuko| |koira|?", 3, U"do| |dog", U"88", U"",
         [] {
             WordClass = 1;
             // The verb is held back until its subject is known: "do" becomes "does", and "bark"
             // follows "the dog". The row also checks that DeferredVerb is empty afterwards, so
             // the verb cannot be placed twice.
             DeferredVerb = U"bark";
         },
         true, U"does| |the dog bark", U"8803", 3, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
        {"to have two words back makes a relative clause", U"x| |auto| |katto| |talon|.", 7,
         U"x| |a car| |to have roof| |house", U"030101", U"ptprpr",
         [] {
             WordClass = 1;
             // Marks the current word, "house". Slots 3, 5 and 7 become one clause in slot 3, so
             // the codes "030101" shrink to "0388" and the tag of slot 3 is cleared.
             GenitiveFlags[7] = 1;
         },
         true, U"x| |the house which has roof car", U"0388", 7, [] { EXPECT_EQ(Tag_Of(3), "  "); }},
        {"a number after about", U"noin| |5|.", 3, U"about| |5", U"88", U"", [] { WordClass = 5; }, true,
         U"about 5", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
    });
}

TEST_F(Stage14Test, PendingPerfectsOfJoinsAndQuestions) {
    Run_Block_Rows<Stage14_Pending_Perfects_Of_Joins_And_Questions>({
        {"a participle with pending words", U"talossa| |ajo| |ajossa|.", 3, U"house| |walk", U"01", U"",
         [] {
             WordClass = 3;
             Tense = 2;
             PendingWord = U"in";
             PrevPendingWord = U"at";
         },
         true, U"house| |in walked", U"0103", 3, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
        {"a source word of two letters has no stem letters to share", U"talossa| |yö| |kaikki|.", 3,
         U"house| |walk", U"01", U"",
         [] {
             // Class, tense and pending words equal those of the row above, so the different
             // outcome comes from the source words alone. With the two-letter "yö" the slots and
             // codes must stay as they were.
             WordClass = 3;
             Tense = 2;
             PendingWord = U"in";
             PrevPendingWord = U"at";
         },
         false, U"house| |walk", U"01", 3, nullptr},
        {"four slots joined with of", U"talo| |rakentama| |Pekan| |katto|.", 7,
         U"house| |built by| |Pekka| |roof", U"010388", U"g1pp",
         [] {
             WordClass = 1;
             // Marks "Pekka" as the owner, which gives "roof of Pekka". Four slots become one, so
             // three codes are replaced by a single 88.
             GenitiveFlags[5] = 1;
         },
         true, U"roof of Pekka built by house,", U"88", 7, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"a question with would", U"miksi| |tulisit|?", 3, U"why do| |come", U"88", U"",
         [] {
             WordClass = 3;
             // "would" takes the place of "do" in slot 1 and must then leave PendingWord, or the
             // last stage would put it in front of "come" as well.
             PendingWord = U"would";
         },
         false, U"why would| |come", U"88", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
        {"the word after a dash joins and goes on", U"Etelä| -|Suomi|.", 3, U"South| -|Finland", U"01", U"",
         [] { WordClass = 2; }, false, U"South -Finland", U"", 3, nullptr},
        {"an adjective with a pending word", U"isossa|.", 1, U"big", U"", U"",
         [] {
             WordClass = 5;
             PendingWord = U"in";
         },
         true, U"in the big", U"05", 1, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        {"a capitalised adjective takes no the", U"Isossa|.", 1, U"Big", U"", U"",
         [] {
             // Same state as the row above except for the capital letter, which alone decides
             // between "in the big" and "in Big".
             WordClass = 5;
             PendingWord = U"in";
         },
         true, U"in Big", U"05", 1, nullptr},
        {"sitten is then", U"sitten|.", 1, U"then", U"", U"", nullptr, true, U"then", U"09", 1, nullptr},
        {"not before a perfect is has not", U"ei| |koira| |nähnyt|.", 5, U"not| |dog| |seen", U"7801", U"",
         [] {
             WordClass = 3;
             // The slot of "not" is emptied but not removed, so 78 and 01 still line up with slots
             // 1 and 3. The negation waits in PendingWord as "has not".
             Tense = 2;
         },
         false, U"| |dog| |seen", U"7801", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), "has not"); }},
        {"the before a genitive after a participle", U"a| |tullut| |talon| |kattoon|.", 7,
         U"x| |come| |house| |roof", U"880301", U"  ppg1",
         [] {
             WordClass = 1;
             // The genitive is known here from the tag "g1" on slot 5, with no mark set. Only that
             // earlier slot changes, to "the house" with code 88; "roof" is handed on.
             PendingWord = U"to";
         },
         false, U"x| |come| |the house| |roof", U"880388", 7, nullptr},
    });
}

}  // namespace
}  // namespace quorva
