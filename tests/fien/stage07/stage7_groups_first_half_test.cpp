// The rule groups of stage 7 from the progressive forms to the waiting
// prepositions, each on its own: state in to state out, a row per joining,
// consuming and completing family, and the rows where a wrong result was
// mended.
#include "stage7_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage7Test, ProgressiveFormsParticiplesAndNegation) {
    // Codes are counted in pairs, one for each word slot. In the second row "not" leaves slot 3
    // empty and its code changes from "78" to "88", so the slot count holds and the word at 5 adds
    // its "03" in the right place: "298803".
    Run_Rows(
        {
            {"a plural verb after a plural word: are and the -ing form", U"he| |maalaavat", 3,
             U"they| |paint", U"29", U"",
             [](Stage7_Values&) {
                 // Both the verb and the word before it are marked plural, and the result is "are"
                 // with the -ing form.
                 WordClass = 3;
                 Plural = 1;
                 PrevPlural = 1;
             },
             true, U"they| |are painting", U"2903", 3, nullptr},
            {"an earlier negation moves into the progressive", U"he| |eivät| |maalaa", 5,
             U"they| |not| |paint", U"2978", U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Plural = 1;
             },
             true, U"they| || |is not painting", U"298803", 5, nullptr},
            {"two nouns share the preposition of the first", U"taloon| |ja| |kouluun", 5,
             U"to the house| |and| |school", U"0188", U"pr",
             [](Stage7_Values&) {
                 // The waiting "to" is the one that already opens "to the house", so it is not
                 // written again. Slots 1, 3 and 5 become one, and the codes "0188" shrink to
                 // "01".
                 WordClass = 1;
                 PendingWord = U"to";
             },
             true, U"to the house and school", U"01", 5, nullptr},
            {"a participle after a waiting is takes the negation", U"talo| |ei| |maalattu", 5,
             U"house| |not| |paint", U"0178", U"",
             [](Stage7_Values&) {
                 // The waiting "is" and the earlier "not" both have to end up in front of the
                 // participle, in that order. The tag "pp" then marks slot 5 as a participle.
                 WordClass = 3;
                 Tense = 2;
                 PendingWord = U"is";
             },
             true, U"house| || |is not painted", U"018803", 5,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"a word-sense rule that completes the word ends the stage", U"talot| |isot", 3,
             U"houses| |is big", U"01", U"",
             [](Stage7_Values&) {
                 // The previous plural turns "is big" into "are big". The flag is checked as well
                 // as the result, since a completed word must stop the group before a later rule
                 // adds another code.
                 WordClass = 5;
                 PrevPlural = 1;
             },
             true, U"houses| |are big", U"0188", 3, [](const Stage7_Values&) { EXPECT_EQ(RuleFired, 1); }},
            {"a base form after be is a perfect participle", U"hän| |olisi| |maalannut", 5,
             U"she| |would be| |paint", U"2988", U"", [](Stage7_Values&) { WordClass = 3; }, true,
             U"she| |would be| |painted", U"298803", 5,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"as moves in front of the possessive", U"hänen| |opettajanaan", 3, U"his| |as the teacher",
             U"98", U"", [](Stage7_Values&) { WordClass = 9; }, true, U"as his| |teacher", U"9888", 3,
             nullptr},
        },
        Stage7_Progressive_Forms_Participles_And_Negation);
}

TEST_F(Stage7Test, GenitivesJoinsAndFixedWords) {
    // Shared setup for a row that needs nothing but the word class.
    auto noun = [](Stage7_Values&) { WordClass = 1; };
    // Target slots and cursor can part: "house and" stands in slot 3 while the cursor is at 5,
    // because the source word "ja" has been used up. The row for "next" moves on in the same way,
    // from 1 to 3, but returns false and writes no code, so the word is still open.
    Run_Rows(
        {
            {"his agrees with a female subject; the first word starts the trail with its capital",
             U"ystävänsä", 1, U"with his friend", U"", U"",
             [](Stage7_Values&) {
                 // Two changes meet in this row: "his" gives way to the stored "her", and the
                 // capital is set because the trail was empty when the word was completed.
                 WordClass = 1;
                 PossessivePronoun = U"her";
             },
             true, U"With her friend", U"01", 1, nullptr},
            {"ja after a noun is taken in as and", U"iso| |talo| |ja| |koira", 3, U"big| |house", U"01", U"",
             [](Stage7_Values&) {
                 WordClass = 1;
                 PrevPendingWord = U"in";
             },
             true, U"big| |house and", U"0101", 5, nullptr},
            {"a word before a closing bracket joins the genitive", U"talon| |katto|)", 3, U"house| |roof",
             U"01", U"g1", noun, true, U"house roof", U"01", 3, nullptr},
            {"a number word joins the number before it", U"kaksi| |kymmentä", 3, U"two| |twenty", U"05",
             U"Nu", [](Stage7_Values&) { WordClass = 5; }, true, U"two twenty", U"05", 3, nullptr},
            {"no is a negation", U"talo| |ei", 3, U"house| |no", U"01", U"",
             [](Stage7_Values&) { WordClass = 9; }, true, U"house| |no", U"0178", 3, nullptr},
            {"next takes the number after it", U"seuraavan| |5| |vuoden", 1, U"next", U"", U"",
             [](Stage7_Values&) { WordClass = 5; }, false, U"next 5", U"", 3,
             [](const Stage7_Values&) { EXPECT_EQ(Gen(0), 1); }},
        },
        Stage7_Genitives_Joins_And_Fixed_Words);
}

TEST_F(Stage7Test, VerbFormsMovedWordsAndNegation) {
    // "it" before punctuation depends on its place. After "saw" it goes back to that slot and adds
    // no code; as the first word it has no slot to go to, so it is emptied and coded "88". "is
    // not" does the opposite and becomes two word slots with the codes "88" and "78", so that the
    // negation can be found by its own code. In "019788" the digits 7 and 8 meet across two pairs,
    // which must not count as one.
    Run_Rows(
        {
            {"a genitive before ja takes it in", U"talon| |ja| |koiran", 1, U"house", U"", U"",
             [](Stage7_Values&) {
                 // The genitive mark of the current word has to outlive the join with "ja": it is
                 // written to the tags as "g1" at position 1.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house and", U"01", 3, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"a second number joins the first over the and slot", U"5| |ja| |6", 5, U"5| |and| |6", U"0588",
             U"Nu", [](Stage7_Values&) { WordClass = 5; }, true, U"5 and 6", U"05", 5, nullptr},
            {"it before punctuation goes back to the previous word", U"näin| |sitä|.", 3, U"saw| |it", U"03",
             U"", [](Stage7_Values&) { WordClass = 29; }, true, U"saw", U"03", 3, nullptr},
            {"it as the first word is emptied where it stands", U"sitä|.", 1, U"it", U"", U"",
             [](Stage7_Values&) { WordClass = 29; }, true, U"", U"88", 1, nullptr},
            {"is not splits into the word, a separator and not", U"hän| |ei", 3, U"he| |is not", U"29", U"",
             [](Stage7_Values&) { WordClass = 78; }, true, U"he| |is| |not", U"298878", 3, nullptr},
            {"could after a negation is could not", U"x| |ei| |voi", 5, U"x| |not| |could", U"0178", U"",
             [](Stage7_Values&) { WordClass = 8; }, false, U"x| || |could not", U"0188", 5, nullptr},
            {"a would be and a neutral slot hold no negation between them", U"a| |b| |c| |d", 7,
             U"x| |would be| |y| |could", U"019788", U"", [](Stage7_Values&) { WordClass = 8; }, false,
             U"x| |would be| |y| |could", U"019788", 7, nullptr},
        },
        Stage7_Verb_Forms_Moved_Words_And_Negation);
}

TEST_F(Stage7Test, AuxiliariesNegationAndPerfects) {
    // In the name row the blank is character 5 of "Uusi Seelanti" but character 4 of "new
    // zealand". Placing the second capital by the source's blank would give "New zEaland", so the
    // translation's own blank has to be used.
    Run_Rows(
        {
            {"be after a negation is is not", U"hän| |ei| |ole", 5, U"he| |not| |be", U"2978", U"",
             [](Stage7_Values& v) {
                 // Pos is the slot of the negation, here 3. It is set by hand because the group is
                 // run alone.
                 WordClass = 3;
                 v.Pos = 3;
             },
             true, U"he| || |is not", U"298895", 5, nullptr},
            {"a perfect after a negation is has not", U"ei| |talo| |maalattu", 5, U"not| |house| |paint",
             U"7801", U"",
             [](Stage7_Values& v) {
                 // The negation stands at slot 1 with another word between it and the verb, so Pos
                 // is 1. That slot is emptied and recoded, "7801" to "880103", and "not" reappears
                 // inside "has not painted".
                 WordClass = 3;
                 Tense = 2;
                 v.Pos = 1;
             },
             true, U"| |house| |has not painted", U"880103", 5,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"a passive participle after is: has been", U"se| |on| |maalattu", 5, U"it| |is| |paint", U"2995",
             U"",
             [](Stage7_Values&) {
                 // With tense 3 "has been" fills the auxiliary's slot and the participle keeps its
                 // own; the next row, with tense 2, splits the words as "has" and "been paint".
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"it| |has been| |painted", U"299503", 5, nullptr},
            {"be and a participle after is: has been", U"se| |on| |ollut maalattu", 5, U"it| |is| |be paint",
             U"2995", U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"it| |has| |been paint", U"298888", 5, nullptr},
            {"an auxiliary earlier in the sentence: had been", U"se| |oli| |täällä| |maalattu", 7,
             U"it| |was| |here| |paint", U"299588", U"",
             [](Stage7_Values&) {
                 // The auxiliary is not next to the verb: "was" at slot 3 is emptied, its "95"
                 // becomes "88", and "had been" is written at slot 7 instead. "here" between them
                 // keeps its place.
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"it| || |here| |had been painted", U"29888803", 7, nullptr},
            {"a two-part name gets its capitals where the translation has its blank", U"Uusi Seelanti", 1,
             U"new zealand", U"", U"", [](Stage7_Values&) { WordClass = 1; }, false, U"New Zealand", U"", 1,
             nullptr},
        },
        Stage7_Auxiliaries_Negation_And_Perfects);
}

TEST_F(Stage7Test, WordFixesClassCodesAndJoins) {
    // "that not" grows from one slot to three, a word, a separator and a word, so it needs two
    // codes, "88" and "78", although the cursor stays at 1.
    Run_Rows(
        {
            {"that not splits into three slots", U"ettei", 1, U"that not", U"", U"",
             [](Stage7_Values&) { WordClass = 8; }, true, U"that| |not", U"8878", 1, nullptr},
            {"he after a female subject is she", U"hän", 1, U"he", U"", U"",
             [](Stage7_Values&) {
                 WordClass = 29;
                 PossessivePronoun = U"her";
             },
             false, U"she", U"", 1,
             [](const Stage7_Values&) {
                 // The rule reads the stored pronoun without using it up, so a later "his" can
                 // still agree with it. The class is also unchanged, as the word is not complete
                 // yet.
                 EXPECT_EQ(To_Utf8(PossessivePronoun), "her");
                 EXPECT_EQ(WordClass, 29);
             }},
            {"a capitalised auxiliary is an auxiliary", U"on", 1, U"Is", U"", U"",
             [](Stage7_Values&) { WordClass = 3; }, false, U"Is", U"", 1,
             [](const Stage7_Values&) { EXPECT_EQ(WordClass, 95); }},
            {"noun, participle and noun are reordered with which is", U"talon| |palava| |mies", 5,
             U"house| |burning| |man", U"0105", U"g1va", [](Stage7_Values&) { WordClass = 1; }, true,
             U"man which is burning house", U"88", 5,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(SourceWords[6]), ", "); }},
            {"to be after a dash leads the previous word with its article", U"x|- |y", 3,
             U"teacher| |to be a doctor", U"01", U"", [](Stage7_Values&) { WordClass = 1; }, true,
             U"to be a teacher doctor", U"88", 3, nullptr},
            {"the same waiting preposition twice: one slot", U"isossa| |talossa", 3, U"big| |house", U"05",
             U"",
             [](Stage7_Values&) {
                 // The earlier word already has this preposition, so the noun joins it without a
                 // second "in". The slot keeps the code "05", and the noun's "01" is held in the
                 // tag.
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             true, U"big house", U"05", 3, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "01"); }},
        },
        Stage7_Word_Fixes_Class_Codes_And_Joins);
}

TEST_F(Stage7Test, HyphenWordsPendingPrepositionsAndNegatedPossession) {
    // In the possession row "has" cannot just take a "not": it becomes "does not have" behind its
    // subject "she", all in one slot, while the old "not" is emptied.
    Run_Rows(
        {
            {"the cut first part of a compound pair is a noun", U"kone|- |ja", 1, U"machine", U"", U"",
             [](Stage7_Values&) { WordClass = 1; }, true, U"machine", U"01", 1, nullptr},
            {"the second part joins the word after the conjunction", U"kone|- |ja| |tekniikassa", 5,
             U"machine| |and| |technology", U"0101", U"",
             [](Stage7_Values&) {
                 // The conjunction and the second part become one slot, so the trail loses a pair,
                 // "0101" to "01". The block returns false and the part's own code is still to be
                 // added.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             false, U"machine| |and technology", U"01", 5, nullptr},
            {"has after a negation of on: does not have", U"x| |ei| |on", 5, U"x| |not| |she has", U"0178",
             U"", [](Stage7_Values&) { WordClass = 8; }, true, U"x| || |she does not have", U"018888", 5,
             nullptr},
            {"the to-be rules join the previous word: the current word moves with it", U"noin| |20| |talossa",
             5, U"about| |20| |houses", U"0105", U"prpr",
             [](Stage7_Values&) {
                 // Joining "about" and "20" removes two slots before the current word, so "houses"
                 // has to move from slot 5 to slot 3. The cursor still reads 5 afterwards.
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
                 PrevHeadword = U"palava";
             },
             false, U"about 20| |houses", U"01", 5,
             [](const Stage7_Values&) {
                 // The waiting preposition must be gone, or it could be put before "houses" later,
                 // and the tag "va" replaces the first "pr" on the joined slot.
                 EXPECT_TRUE(PendingWord.empty());
                 EXPECT_EQ(Tag_Of(1), "va");
             }},
        },
        Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession);
}

TEST_F(Stage7Test, PendingPrepositionsModifiersAndTagCodes) {
    // Shared by rows that differ in their words alone, so the capital in "Helsinki" is what keeps
    // "the" away there, against "in the house" for a lower-case noun.
    auto noun_in = [](Stage7_Values&) {
        WordClass = 1;
        PendingWord = U"in";
    };
    Run_Rows(
        {
            {"a case preposition and the before a lower-case word", U"iso| |talossa", 3, U"big| |house",
             U"01", U"", noun_in, true, U"big| |in the house", U"0101", 3,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(3), "pr"); }},
            {"no the before a capitalised word", U"iso| |Helsingissä", 3, U"big| |Helsinki", U"01", U"",
             noun_in, true, U"big| |in Helsinki", U"0101", 3, nullptr},
            {"the same preposition twice keeps the separator", U"isossa|, |talossa", 3, U"big|, |house",
             U"05", U"",
             [](Stage7_Values&) {
                 // The join must take over the real separator and not a fixed blank: "big", the
                 // comma and "house" give "big, house".
                 WordClass = 1;
                 PendingWord = U"on";
                 PrevPendingWord = U"on";
             },
             true, U"big, house", U"01", 3, nullptr},
            {"a year after a date is taken in", U"toukokuussa| |2020", 1, U"may", U"", U"", noun_in, false,
             U"may 2020", U"", 3, nullptr},
            {"an adjective after a genitive: the genitive's", U"talon| |iso", 3, U"house| |big", U"01", U"",
             [](Stage7_Values&) {
                 // Gen counts from the cursor, and words stand two slots apart, so Gen(-2) is the
                 // word before: with the cursor at 3 it marks "house" in slot 1. The preposition
                 // then goes before the genitive, not before the adjective, and the joined slot
                 // takes the adjective's code "05" in place of "01".
                 WordClass = 5;
                 PendingWord = U"in";
                 Gen(-2) = 1;
             },
             true, U"in house's big", U"05", 3, [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Stage7_Pending_Prepositions_Modifiers_And_Tag_Codes);
}

}  // namespace
}  // namespace quorva
