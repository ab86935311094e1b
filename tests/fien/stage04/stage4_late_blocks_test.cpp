// The last four rule blocks of stage 4 on their own: articles and genitive
// endings, to-be merges and coordination, genitive chains and word senses,
// and the negation and perfects written into the stored slots.
#include "stage4_fixture.h"

namespace quorva {
namespace {

// Each row puts one word into one state and fixes three things together: the English in the slots,
// the code trail and whether the block ended the word. Neighbouring rows often differ in just one
// condition, so when a rule changes, the rows beside it show what must still be left alone.
TEST_F(Stage4Test, ArticlesGenitiveEndingsAndNumbers) {
    // A row reads: name, source slots, start position, English slots, codes, tags, set-up,
    // expected result of the block, then the expected slots, codes and source position, and an
    // extra check or nullptr. Words stand on odd slots with separators between, so at position 3
    // the word before is slot 1, or T(-2). The last number is not TargetIndex: a merge into slot 1
    // leaves the code "05" and TargetIndex 1, while the source position stays 3.
    Run_Rows(
        {
            {"a held-back verb goes before a base verb with to", U"talo| |työskennellä", 3, U"house| |work",
             U"01", U"",
             [] {
                 // The same verb waits in DeferredVerb and in PendingPhrase, yet it must appear
                 // just once: "work" becomes "begin to work".
                 WordClass = 3;
                 DeferredVerb = U"begin";
                 PendingPhrase = U"begin";
                 Headword = U"työskennellä";
             },
             true, U"house| |begin to work", U"0103", 3,
             [] {
                 // Both holders have to be empty afterwards. A value left in either would still be
                 // waiting when a later word is handled.
                 EXPECT_EQ(To_Utf8(DeferredVerb), "");
                 EXPECT_EQ(To_Utf8(PendingPhrase), "");
             }},
            {"a noun first mentioned after a verb takes a or an", U"näki| |omenan| |eilen", 3, U"saw| |apple",
             U"03", U"",
             [] {
                 // Class 1 with FirstMention set, after a word coded 03, gives the article, and
                 // the vowel of "apple" selects "an". The code 01 is added to the trail, so "03"
                 // grows to "0301".
                 WordClass = 1;
                 Headword = U"omenan";
                 FirstMention = 1;
             },
             true, U"saw| |an apple", U"0301", 3, nullptr},
            {"no article for a capitalised source word", U"näki| |Matin", 3, U"saw| |Matti", U"03", U"",
             [] {
                 // Class and FirstMention are the same as for "an apple"; here the words are
                 // capitalised. The block returns false, and the trail stays at "03" because the
                 // word has no code yet.
                 WordClass = 1;
                 Headword = U"Matin";
                 FirstMention = 1;
             },
             false, U"saw| |Matti", U"03", 3, nullptr},
            {"no article with a waiting word", U"näki| |omenan", 3, U"saw| |apple", U"03", U"",
             [] {
                 WordClass = 1;
                 Headword = U"omenan";
                 FirstMention = 1;
                 // The waiting word is what holds the article back. The expected text contains
                 // neither "an" nor the waiting word, so this block leaves both open.
                 PendingWord = U"on";
             },
             false, U"saw| |apple", U"03", 3, nullptr},
            {"an owner and a genitive adjective share a slot with 's", U"Matin| |punaisen", 3, U"Matti| |red",
             U"01", U"g1",
             [] {
                 // Two slots become one: "Matti" takes 's and "red" follows it in slot 1. The
                 // owner's code 01 is replaced by the adjective's 05 rather than kept beside it,
                 // because one slot may carry only one code.
                 WordClass = 5;
                 Gen(0) = 1;
             },
             true, U"Matti's red", U"05", 3, nullptr},
            {"after a plural owner: the bare apostrophe", U"Virtasten| |punaisen", 3, U"Virtanens| |red",
             U"01", U"g1",
             [] {
                 WordClass = 5;
                 Gen(0) = 1;
                 PrevPlural = 1;
             },
             true, U"Virtanens' red", U"05", 3, nullptr},
            {"a noun after a perfect with a waiting word takes the", U"on mennyt| |talo", 3,
             U"has gone| |house", U"03", U"",
             [] {
                 // The article here comes from the perfect before the noun, not from FirstMention,
                 // which this row does not set. The waiting "to" of the previous word does not
                 // appear in the expected text.
                 WordClass = 1;
                 PrevTense = 2;
                 PrevPendingWord = U"to";
                 Headword = U"talo";
             },
             true, U"has gone| |the house", U"0301", 3, nullptr},
            {"eri and a noun share a slot and the noun goes on", U"eri| |talot", 3, U"different| |houses",
             U"05", U"", [] { WordClass = 1; }, false, U"different houses", U"", 3, nullptr},
            {"a genitive before a plain noun takes 's", U"talon| |katto", 3, U"house| |roof", U"01", U"g1",
             [] { WordClass = 1; }, true, U"house's roof", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a number before punctuation", U"talo| |12|.", 3, U"house| |12", U"01", U"", nullptr, true,
             U"house| |12", U"0105", 3, nullptr},
            {"a one-word function word opening the sentence is neutral", U"ja", 1, U"and", U"", U"",
             [] { WordClass = 9; }, true, U"and", U"88", 1, nullptr},
            {"a perfect with a waiting has", U"maalannut", 1, U"paint", U"", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
                 PendingWord = U"has";
             },
             true, U"has painted", U"03", 1, nullptr},
            {"a perfect waiting for is is left", U"maalattu", 1, U"paint", U"", U"",
             [] {
                 // Same word, class and tense as in the row before; only the waiting word differs.
                 // With "has" the block writes "has painted" and codes it 03, with "is" it returns
                 // false and leaves both the text and the empty trail untouched.
                 WordClass = 3;
                 Tense = 2;
                 PendingWord = U"is";
             },
             false, U"paint", U"", 1, nullptr},
        },
        Stage4_Articles_Genitive_Endings_And_Numbers);
}

// The article of an adjective before a plural noun goes only where it
// stands as a word; an empty translation before punctuation is no number.
TEST_F(Stage4Test, FifthBlockArticlesAndNumbersAreWholeWords) {
    // "banana " also ends in an a and a blank. Removing every "a " would turn "a banana split"
    // into "banansplit"; only the leading article may go.
    Lay(U"banaani| |talot", 3, U"a banana split| |house", U"05");
    WordClass = 3;
    Stage4_Articles_Genitive_Endings_And_Numbers(TestLocals);
    EXPECT_EQ(To_Utf8(T(-2)), "banana split");

    // This test calls the block directly instead of through Run_Rows, so it has to clear the
    // sentence state itself before the second layout.
    Fresh_State();
    // Slot 3 is empty in both languages and a full stop follows. The trail must stay at "01":
    // taking the empty text for a number would add 05, as the "12" row above expects.
    Lay(U"talo| ||.", 3, U"house| |", U"01");
    EXPECT_FALSE(Stage4_Articles_Genitive_Endings_And_Numbers(TestLocals));
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
}

TEST_F(Stage4Test, CompanyNamesToBeMergesAndCoordination) {
    Run_Rows(
        {
            {"a name before the company suffix takes OYJ and the suffix is consumed", U"Acme| |Oyj:n| |tulos",
             1, U"Acme", U"", U"", [] { WordClass = 2; }, false, U"Acme OYJ", U"", 3,
             [] {
                 // The suffix "Oyj:n" is consumed, so its genitive has to move to the name or it
                 // would be lost. The name also changes from class 2 to class 1 and goes on
                 // without a code, while the source position moves from 1 to 3 past the suffix.
                 EXPECT_EQ(Gen(0), 1);
                 EXPECT_EQ(WordClass, 1);
             }},
            {"do not of class 8 is neutral", U"älä", 1, U"do not go", U"", U"", [] { WordClass = 8; }, true,
             U"do not go", U"88", 1, nullptr},
            {"to be an after a modifier becomes to be the", U"iso| |omenaksi", 3, U"big| |to be an apple",
             U"01", U"g1", [] { WordClass = 9; }, true, U"to be the big apple", U"88", 3, nullptr},
            {"to be a keeps its article", U"iso| |taloksi", 3, U"big| |to be a house", U"01", U"g1",
             [] { WordClass = 9; }, true, U"to be a big house", U"88", 3, nullptr},
            {"a hyphenated first part takes and and consumes ja", U"kone|- |ja| |laite", 1, U"machine", U"",
             U"", [] { WordClass = 1; }, true, U"machine and", U"01", 3, nullptr},
            {"two genitives joined by and share the first slot", U"talon| |ja| |auton", 5,
             U"house| |and| |car", U"0188", U"g1",
             [] {
                 // Three slots shrink to one. The codes 01 and 88 of "house" and "and" give way to
                 // a single 01, and TargetIndex must fall from 5 to 1 to match, although the
                 // source position remains 5.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house and car", U"01", 5, nullptr},
            {"is not before a present verb: will not", U"ei| |syö", 3, U"is not here| |eat", U"05", U"",
             [] { WordClass = 3; }, true, U" here| |will not eat", U"0503", 3, nullptr},
            {"and after a hyphenated first part joins it", U"kone|- |ja", 3, U"machine|- |and", U"01", U"",
             nullptr, true, U"machine- and", U"01", 3, nullptr},
            {"two adjectives waiting for the same word share a slot", U"isossa| |punaisessa", 3, U"big| |red",
             U"05", U"",
             [] {
                 WordClass = 5;
                 // The two waiting words are equal, which is the condition for sharing the slot.
                 // The "in" is not written by this merge: the expected text is just "big red".
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             true, U"big red", U"05", 3, nullptr},
        },
        Stage4_Company_Names_To_Be_Merges_And_Coordination);
}

// "has been" after a plural subject becomes "have been" and the verb phrase
// ends with its own code, so the trail keeps one code per word.
TEST_F(Stage4Test, HaveBeenAfterAPluralKeepsItsCode) {
    Lay(U"talot| |on nähty", 3, U"houses| |has been seen", U"01");
    WordClass = 3;
    // The plural flag of the word before selects "have"; the slot itself still says "has been
    // seen" when the block starts.
    PrevPlural = 1;
    EXPECT_TRUE(Stage4_Company_Names_To_Be_Merges_And_Coordination(TestLocals));
    EXPECT_EQ(To_Utf8(T(0)), "have been seen");
    EXPECT_EQ(To_Utf8(ClassCodes), "0103");
}

// The second case holds "be" three times: as a word at the start, inside "because" and as the last
// word. Only the last may become "have", so a plain replace over the whole text would fail here.
TEST_F(Stage4Test, SixthBlockRewritesOnlyTheFinalBe) {
    const struct {
        TextView before;
        const char* after;
    } cases[] = {
        {U"would be", "would have"},
        {U"be because be", "be because have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.before));
        Fresh_State();
        Lay(U"olisi| |maalattu", 3, Text(c.before) + U"| |paint", U"05");
        WordClass = 3;
        Tense = 2;
        PendingWord = U"x";
        // Neither the result nor the current word is checked; the test is only about the text of
        // the slot before, T(-2).
        Stage4_Company_Names_To_Be_Merges_And_Coordination(TestLocals);
        EXPECT_EQ(To_Utf8(T(-2)), c.after);
    }
}

// Several of these rows change the slot before the current word as well as the word itself. Where
// "ja" is consumed, the source position moves from 3 to 5, but the trail "0101" still covers just
// slots 1 and 3.
TEST_F(Stage4Test, GenitiveCoordinationNounPhrasesAndSenses) {
    Run_Rows(
        {
            {"a noun before ja takes and; the owner before it takes 's", U"Matin| |auto| |ja", 3,
             U"Matti| |car", U"01", U"g1", [] { WordClass = 1; }, true, U"Matti's| |car and", U"0101", 5,
             nullptr},
            {"after a plural owner: the bare apostrophe", U"Virtasten| |auto| |ja", 3, U"Virtanens| |car",
             U"01", U"g1",
             [] {
                 WordClass = 1;
                 PrevPlural = 1;
             },
             true, U"Virtanens'| |car and", U"0101", 5, nullptr},
            {"a pending would", U"hän| |menisi", 3, U"she| |go", U"01", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"would";
             },
             true, U"she| |would go", U"0103", 3, nullptr},
            {"not after a pronoun", U"hän| |menisi", 3, U"she| |go", U"29", U"",
             [] {
                 // The set-up and the words equal those of the row before. Only the code of "she"
                 // differs, 29 instead of 01, and that alone makes the block leave "go" without
                 // its "would".
                 WordClass = 3;
                 PendingWord = U"would";
             },
             false, U"she| |go", U"29", 3, nullptr},
            {"a possessive after a verb gives way to the and the genitive, which goes on",
             U"näki| |hänen| |talon", 5, U"saw| |his| |house", U"0398", U"",
             [] {
                 // The slot of "his" disappears together with its code: "0398" shrinks to "03" and
                 // the noun moves from slot 5 to slot 3. Gen(0) must survive, because the block
                 // returns false and the noun still goes on as a genitive.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"saw| |the house", U"03", 5, [] { EXPECT_EQ(Gen(0), 1); }},
            {"an agent in by goes before its genitive owner", U"Matin| |maalaama", 3, U"Matti| |painted by",
             U"01", U"g1", [] { WordClass = 3; }, true, U"painted by Matti", U"88", 3, nullptr},
            {"yli after a genitive: over the", U"talon| |yli", 3, U"house| |over", U"01", U"g1", nullptr,
             true, U"over the house", U"88", 3, nullptr},
            {"a genitive after a g1 word joins it", U"talon| |katon", 3, U"house| |roof", U"01", U"g1",
             [] {
                 // With Gen(0) set, the two nouns are joined without 's, giving "house roof". The
                 // fifth block's row for a noun without it expects "house's roof" from the same
                 // first word.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house roof", U"01", 3, nullptr},
            {"a noun in parentheses joins the noun before", U"talo|(|koti|)", 3, U"house| (|home", U"01", U"",
             [] { WordClass = 1; }, true, U"house (home", U"01", 3, nullptr},
        },
        Stage4_Genitive_Coordination_Noun_Phrases_And_Senses);
}

// A verb after "... of" takes off only the final " of" ("an offer of"
// keeps its offer).
TEST_F(Stage4Test, SeventhBlockRemovesOnlyTheFinalOf) {
    // " of" also occurs at the start of " offer". Removing every match would leave "anfer", so
    // only the one at the end of the text may be cut.
    Lay(U"tarjous| |maksaa", 3, U"an offer of| |pay", U"01");
    WordClass = 3;
    Stage4_Genitive_Coordination_Noun_Phrases_And_Senses(TestLocals);
    EXPECT_EQ(To_Utf8(T(-2)), "an offer");
}

// A noun before a postposition makes a coordinated word before it a
// neutral slot; any other word before it keeps its code.
TEST_F(Stage4Test, NounBeforePostpositionRecodesOnlyACoordination) {
    // Both cases share the source, the state and the starting code 01; only the English in slot 1
    // differs. The expected trail has a single code, so the noun in slot 3 gets none here, whether
    // or not the slot before is recoded.
    const struct {
        TextView before;
        const char* codes;
    } cases[] = {
        {U"cats and dogs", "88"},
        {U"cat", "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.before));
        Fresh_State();
        Lay(U"kissat| |pöytä| |alla", 3, Text(c.before) + U"| |table", U"01");
        WordClass = 1;
        Stage4_Genitive_Coordination_Noun_Phrases_And_Senses(TestLocals);
        EXPECT_EQ(To_Utf8(ClassCodes), c.codes);
    }
}

// The translative look-up that finds nothing leaves the word as it was:
// its slot, class, headword and look-up key.
TEST_F(Stage4Test, TranslativeLookUpMissLeavesTheWord) {
    Lay(U"talon| |xyzksi", 3, U"house| |to be xyz", U"01", U"g1");
    WordClass = 9;
    Headword = U"xyzksi";
    LookupWord = U"xyzksi";
    // Slot 4 lies just past the current word. The marker shows whether the attempted look-up wrote
    // beyond slot 3 without restoring what was there.
    TargetWords[4] = U"kept";
    EXPECT_FALSE(Stage4_Genitive_Coordination_Noun_Phrases_And_Senses(TestLocals));
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(WordClass, 9);
    EXPECT_EQ(To_Utf8(Headword), "xyzksi");
    EXPECT_EQ(To_Utf8(LookupWord), "xyzksi");
    EXPECT_EQ(To_Utf8(TargetWords[4]), "kept");
}

// NegationPos and AuxiliaryPos hold the slot number of an earlier "not" or auxiliary, and 0 means
// none is stored. The rows that check them expect 0 afterwards, so that a later word cannot use
// the same slot again.
TEST_F(Stage4Test, InfinitivesStoredNegationAndPerfects) {
    Run_Rows(
        {
            {"are not is spread over two words", U"ne| |eivät ole", 3, U"they| |are not", U"29", U"", nullptr,
             true, U"they| |are| |not", U"299578", 3, nullptr},
            {"has been takes the stored negation", U"hän| |ei| |ole ollut| |täällä", 5,
             U"she| |not| |has been", U"2978", U"",
             [] {
                 WordClass = 3;
                 // Slot 3 holds "not". It moves into "has not been", and its old slot is emptied
                 // and recoded from 78 to 88 but not removed, so the positions of later slots do
                 // not shift.
                 TestLocals.NegationPos = 3;
             },
             false, U"she| || |has not been", U"2988", 5, [] { EXPECT_EQ(TestLocals.NegationPos, 0); }},
            {"have been likewise", U"he| |eivät| |ole olleet| |täällä", 5, U"they| |not| |have been", U"2978",
             U"",
             [] {
                 WordClass = 3;
                 PrevPlural = 1;
                 TestLocals.NegationPos = 3;
             },
             false, U"they| || |have not been", U"2988", 5, nullptr},
            {"can with the stored negation: cannot", U"hän| |ei| |voi| |tulla", 5, U"she| |not| |can",
             U"2978", U"",
             [] {
                 // "can" and the stored "not" become "cannot", and the class changes from 3 to 95.
                 // The block returns false, so the trail still ends with the code of the emptied
                 // slot 3.
                 WordClass = 3;
                 TestLocals.NegationPos = 3;
             },
             false, U"she| || |cannot", U"2988", 5, [] { EXPECT_EQ(WordClass, 95); }},
            {"before punctuation the negation slot is only recoded", U"hän| |ei| |voi|.", 5,
             U"she| |not| |can", U"2978", U"",
             [] {
                 // The full stop after "voi" is the difference from the row before. The text stays
                 // "not" and "can", yet the code still changes from 78 to 88 and the stored
                 // position is still cleared.
                 WordClass = 3;
                 TestLocals.NegationPos = 3;
             },
             false, U"she| |not| |can", U"2988", 5, [] { EXPECT_EQ(TestLocals.NegationPos, 0); }},
            {"been after are: have", U"ne| |ovat| |olleet| |täällä", 5, U"they| |are| |been", U"2995", U"",
             [] {
                 WordClass = 3;
                 // Slot 3 is the "are" that was written earlier. It is rewritten in place to
                 // "have" and keeps its code 95.
                 TestLocals.AuxiliaryPos = 3;
             },
             false, U"they| |have| |been", U"2995", 5, [] { EXPECT_EQ(TestLocals.AuxiliaryPos, 0); }},
            {"a passive participle after is: has been", U"talo| |on| |maalattu| |hyvin", 5,
             U"house| |is| |painted", U"0195", U"",
             [] {
                 WordClass = 3;
                 // Tense 3 turns the stored "is" into "has been". Unlike the "have" row above,
                 // this also changes the code of slot 3 from 95 to 88.
                 Tense = 3;
                 TestLocals.AuxiliaryPos = 3;
             },
             false, U"house| |has been| |painted", U"0188", 5, nullptr},
            {"lisää as the last word: is adding", U"hinta| |lisää", 3, U"price| |more", U"01", U"",
             [] { PrevWordClass = 1; }, true, U"price| |is adding", U"0103", 3, nullptr},
            {"lisää before a word: adds", U"hinta| |lisää| |veroa", 3, U"price| |more", U"01", U"",
             [] { PrevWordClass = 1; }, true, U"price| |adds", U"0103", 3, nullptr},
            {"a past verb with a waiting pronoun", U"käveli", 1, U"walk", U"", U"",
             [] {
                 WordClass = 3;
                 Tense = 1;
                 PendingWord = U"she";
             },
             true, U"she walked", U"03", 1, [] { EXPECT_EQ(Tag_Of(1), "pt"); }},
            {"oak before a hyphen and ja: january and, ja consumed", U"tammi|- |ja| |helmikuu", 1, U"oak",
             U"", U"", nullptr, false, U"january and", U"", 3, [] { EXPECT_EQ(Gen(0), 1); }},
            {"two number words joined by and", U"kaksi| |ja| |kolme", 5, U"two| |and| |three", U"0588", U"Nu",
             [] { WordClass = 5; }, true, U"two and three", U"05", 5, nullptr},
        },
        Stage4_Infinitives_Stored_Negation_And_Perfects);
}

// "have " and "oak" at the head of a phrase change there only.
TEST_F(Stage4Test, EighthBlockRewritesOnlyTheHead) {
    // "behave " contains "have " as well. A replace over the whole phrase would give "has to behas
    // well".
    Lay(U"hän| |joutuu", 3, U"she| |have to behave well", U"29");
    WordClass = 8;
    Stage4_Infinitives_Stored_Negation_And_Perfects(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "has to behave well");

    Fresh_State();
    // "cloak" ends in "oak", so replacing every match would give "january cljanuary". Only the
    // first word is the month.
    Lay(U"tammi-helmikuu", 1, U"oak cloak", U"");
    Stage4_Infinitives_Stored_Negation_And_Perfects(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "january cloak");
}

}  // namespace
}  // namespace quorva
