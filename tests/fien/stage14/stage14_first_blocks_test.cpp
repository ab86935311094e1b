// The first rule blocks of stage 14 on their own: state in (slots, codes,
// tags, flags) to state out and whether the chain ended, a row per
// completing, joining and go-on family, and the rows where a wrong result
// was mended.
#include "stage14_fixture.h"

namespace quorva {
namespace {

// After the expected codes, these rows also give the expected source position. A join does not
// lower it: "Liisa and Pekka" ends in one English slot while the position stays at 5. A rule that
// uses up the word ahead raises it: "dog has" moves from 1 to 3 because "on" is already expressed.
TEST_F(Stage14Test, ComparativesQuestionsHighCodesAndJoins) {
    // In the possession questions "is" in the slot before becomes "does", the leading "on" is
    // removed and "have" closes the phrase. Both slots then carry the neutral 88, giving 8888. The
    // "on" at the end of "salon" is no separate word and stays.
    Run_Block_Rows<Stage14_Comparatives_Possession_Questions_And_Joins>({
        {"a comparative after former gives even more", U"entinen| |suurempi|.", 3, U"former| |bigger", U"05",
         U"",
         [] {
             WordClass = 5;
             // The comparative is recognised with its Finnish headword set. Only the slot before
             // changes, from "former" to "even more", and "bigger" goes on without a code.
             Headword = U"suurempi";
         },
         false, U"even more| |bigger", U"05", 3, nullptr},
        {"a possession question with on", U"onko| |kissalla| |häntä|?", 3, U"is| |on tail", U"88", U"",
         [] { WordClass = 1; }, true, U"does| |the tail have", U"8888", 3, nullptr},
        {"only a whole on is taken out of the phrase", U"onko| |salongissa| |tuoli|?", 3,
         U"is| |on salon chair", U"88", U"", [] { WordClass = 1; }, true, U"does| |salon chair have", U"8888",
         3, nullptr},
        {"an auxiliary is complete", U"voi|.", 1, U"can", U"", U"", [] { WordClass = 95; }, true, U"can",
         U"95", 1, nullptr},
        {"a noun after a neutral code", U"ja| |koira|.", 3, U"and| |dog", U"88", U"", [] { WordClass = 1; },
         true, U"and| |dog", U"8801", 3, nullptr},
        {"a genitive noun after a neutral code is tagged", U"ja| |koiran|.", 3, U"and| |dog", U"88", U"",
         [] {
             WordClass = 1;
             // The flag belongs to slot 3, the current word, and becomes the tag "g1" there.
             // Without it, the row above gives the same words and codes.
             GenitiveFlags[3] = 1;
         },
         true, U"and| |dog", U"8801", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
        {"an owner before on has", U"koiralla| |on| |luu|.", 1, U"dog", U"", U"",
         [] {
             WordClass = 1;
             // The pending "on" is dropped because "has" takes over its meaning. The chain goes on
             // here, so the trail is still empty although the source position has moved to 3.
             PendingWord = U"on";
         },
         false, U"dog has", U"", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
        {"an adjective after a neutral and is complete before any join", U"kissa| |ja| |musta|.", 5,
         U"cat| |and| |black", U"0188", U"", [] { WordClass = 5; }, true, U"cat| |and| |black", U"018805", 5,
         nullptr},
        {"names joined by and keep the first code", U"Liisan| |ja| |Pekan|.", 5, U"Liisa| |and| |Pekka",
         U"0188", U"g1",
         [] {
             WordClass = 2;
             // The flag is on the second name, while the first carries the tag "g1". Three slots
             // fold into one, and of the codes 0188 the first, 01, is kept for the joined names.
             GenitiveFlags[5] = 1;
         },
         true, U"Liisa and Pekka", U"01", 5, nullptr},
        {"in terms of goes before the noun", U"suhteen| |kannalta|.", 3, U"respect| |in terms of", U"01", U"",
         nullptr, true, U"in terms of respect", U"88", 3, nullptr},
        {"a noun goes in front of a slot put in front", U"talossa| |koira|.", 3, U"in the house| |dog", U"01",
         U"pr", [] { WordClass = 1; }, true, U"dog in the house", U"01", 3,
         [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"a number word joins a number and goes on", U"3| |tuhatta|.", 3, U"3| |thousand", U"05", U"",
         [] { WordClass = 5; }, false, U"3 thousand", U"", 3, nullptr},
        {"sitä before a verb", U"sitä| |näen|.", 3, U"it| |see", U"29", U"", [] { WordClass = 3; }, false,
         U"see it", U"", 3, nullptr},
        {"the past of a question moves into its do", U"miksi| |söit|?", 3, U"why do| |ate", U"88", U"",
         [] {
             WordClass = 3;
             // The past tense moves into the auxiliary, so "do" becomes "did". Tense is then reset
             // to 0, so that later rules do not mark the past a second time on the verb.
             Tense = 1;
         },
         false, U"why did| |ate", U"88", 3, [] { EXPECT_EQ(Tense, 0); }},
        {"the progressive after a noun", U"kissa|, |koira| |haukkuu|.", 5, U"cat|, |dog| |bark", U"0101", U"",
         [] {
             WordClass = 3;
             Headword = U"haukkuu";
         },
         true, U"cat|, |dog| |is barking", U"010103", 5, nullptr},
        {"a verb after an auxiliary and a noun takes to", U"voi| |koira| |juosta|.", 5, U"can| |dog| |run",
         U"9501", U"", [] { WordClass = 3; }, true, U"can| |dog| |to run", U"950103", 5, nullptr},
    });
}

TEST_F(Stage14Test, APluralOwnerAsksWithDo) {
    Lay(U"onko| |kissoilla| |häntä|?", 3, U"is| |on tail", U"88");
    WordClass = 1;
    // This flag is the difference from the singular question in the table above, which gives
    // "does".
    Plural = 1;
    EXPECT_TRUE(Run_Block<Stage14_Comparatives_Possession_Questions_And_Joins>());
    EXPECT_EQ(To_Utf8(T(-2)), "do");
    // Just the start and the end of the phrase are compared, so the test does not depend on how
    // the noun between them is written.
    EXPECT_EQ(To_Utf8(Left(T(0), 4)), "the ");
    EXPECT_EQ(To_Utf8(Right(T(0), 5)), " have");
    EXPECT_EQ(To_Utf8(ClassCodes), "8888");
}

TEST_F(Stage14Test, MuchBeforeAComparativeWithoutADictionaryHitStaysMuch) {
    Lay(U"paljon| |kuin| |parempi|.", 1, U"much", U"");
    WordClass = 9;
    EXPECT_FALSE(Run_Block<Stage14_Comparatives_Possession_Questions_And_Joins>());
    // The rule looks ahead at the comparative but finds no entry for it. The word, the position
    // and the class must all come back unchanged, so that later rules still see the whole source.
    EXPECT_EQ(To_Utf8(Target_Slots()), "much");
    EXPECT_EQ(SourceIndex, 1);
    EXPECT_EQ(WordClass, 9);
}

// Several rows differ from a neighbour in one detail that decides the outcome: a plural owner, a
// numeral or a word before "thousand", or a blank or a final mark after the phrase.
TEST_F(Stage14Test, QuantitiesGenitivesNamesAndAcronyms) {
    // In the "of the" rows, slots 1, 3 and 5 fold into one with code 88, and the separator after
    // it is checked too. When another word follows, the blank becomes ", "; at the end of the
    // sentence the "." must not be overwritten.
    Run_Block_Rows<Stage14_Quantities_Genitives_Names_And_Acronyms>({
        {"a -misen word after a genitive takes 's", U"Pekan| |tekemisen|.", 3, U"Pekka| |doing", U"01", U"g1",
         [] { WordClass = 1; }, true, U"Pekka's doing", U"01", 3, nullptr},
        {"after a plural genitive only the apostrophe", U"poikien| |tekemisen|.", 3, U"boys| |doing", U"01",
         U"g1",
         [] {
             WordClass = 1;
             // The plural of the word before is kept in its own flag, since the current word has
             // its own number. It gives "boys'" where a singular owner gets "'s", as in "Pekka's".
             PrevPlural = 1;
         },
         true, U"boys' doing", U"01", 3, nullptr},
        {"a number word after a numeral is one number", U"3| |tuhatta|.", 3, U"3| |thousand", U"05", U"",
         [] { WordClass = 5; }, true, U"3 thousand", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
        {"a number word after a word is not joined", U"monta| |tuhatta|.", 3, U"many| |thousand", U"05", U"",
         [] { WordClass = 5; }, false, U"many| |thousand", U"05", 3, nullptr},
        {"a genitive, an adjective and a noun: of the, before a blank a comma",
         U"talon| |punainen| |katto| |on|.", 5, U"house| |red| |roof", U"0105", U"g1", [] { WordClass = 1; },
         true, U"red roof of the house", U"88", 5, [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
        {"the final mark after an of the phrase stays", U"talon| |punainen| |katto|.", 5,
         U"house| |red| |roof", U"0105", U"g1", [] { WordClass = 1; }, true, U"red roof of the house", U"88",
         5, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
        {"a genitive noun after an untagged noun", U"talo| |koiran|.", 3, U"house| |dog", U"01", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
         },
         true, U"house| |dog", U"0101", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
        {"own after a possessive joins and goes on", U"oma| |auto|.", 3, U"own| |car", U"05", U"",
         [] {
             WordClass = 1;
             // "own" and the noun are joined and the code of "own" is taken off the trail, so 05
             // becomes empty. The word goes on, and "his" is not written by this rule.
             PendingWord = U"his";
         },
         false, U"own car", U"", 3, nullptr},
        {"an acronym is a name coded as a noun", U"EU|.", 1, U"EU", U"", U"", [] { WordClass = 1; }, true,
         U"EU", U"01", 1, [] { EXPECT_EQ(WordClass, 2); }},
        {"a perfect participle", U"kävellyt|.", 1, U"walk", U"", U"",
         [] {
             WordClass = 3;
             // Tense 2 both inflects "walk" to "walked" and leaves the tag "pp", by which later
             // words can recognise the participle.
             Tense = 2;
         },
         true, U"walked", U"03", 1, [] { EXPECT_EQ(Tag_Of(1), "pp"); }},
        {"a genitive name before an adjective takes 's and goes on", U"ja| |Pekan| |iso|.", 5,
         U"and| |Pekka| |big", U"8801", U"  g1", [] { WordClass = 5; }, false, U"and| |Pekka's big", U"88", 5,
         nullptr},
        {"a held-back verb goes after the last word", U"koira|.", 1, U"dog", U"", U"",
         [] {
             WordClass = 1;
             // The last word of the sentence is the last chance to place a held-back verb. It goes
             // after "dog" in the same slot, which gets 88, and the held-back text is emptied.
             DeferredVerb = U"runs";
         },
         true, U"dog runs", U"88", 1, [] { EXPECT_TRUE(DeferredVerb.empty()); }},
        {"only a whole final person is taken off the word before", U"oma| |koira|.", 3,
         U"my personal person| |dog", U"01", U"", [] { WordClass = 1; }, false, U"my personal| |dog", U"01",
         3, nullptr},
    });
}

// The rules here often change a slot other than the current one, so each row compares all slots.
// Where a phrase moves to the front, the slots fold into one with code 88.
TEST_F(Stage14Test, NamesDatesProgressivesAndNegatedPerfects) {
    Run_Block_Rows<Stage14_Names_Dates_Progressives_And_Negated_Perfects>({
        {"yhä ... on opens with there is still", U"Puu| |kasvaa| |yhä| |on|.", 3, U"tree| |grows", U"01", U"",
         [] { WordClass = 3; }, false, U"there is still tree| |grows", U"01", 3,
         [] {
             // Both words are already expressed by "there is still" at the front, so slots 5 and 7
             // are blanked to keep them from being translated again. The position stays at 3.
             EXPECT_TRUE(SourceWords[5].empty());
             EXPECT_TRUE(SourceWords[7].empty());
         }},
        {"a noun before a postposition is complete", U"talo| |pöytä| |alla|.", 3, U"house| |table", U"01",
         U"", [] { WordClass = 1; }, true, U"house| |table", U"0101", 3, nullptr},
        {"a by-ing phrase goes in front, a blank after it becomes a comma", U"koira| |juoksemalla| |pois|.",
         3, U"dog| |by running", U"01", U"", nullptr, true, U"by running dog", U"88", 3,
         [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
        {"a by-ing phrase before the final mark keeps it", U"koira| |juoksemalla|.", 3, U"dog| |by running",
         U"01", U"", nullptr, true, U"by running dog", U"88", 3, [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
        {"a month takes its day number", U"toukokuun| |5|.", 1, U"may", U"", U"",
         [] {
             WordClass = 1;
             // The month has its genitive flag up, as the Finnish date form does. The day number
             // is taken from slot 3, so the position moves from 1 to 3, and "may" keeps its small
             // letter at this point.
             GenitiveFlags[1] = 1;
         },
         false, U"may 5", U"", 3, nullptr},
        {"the progressive with -massa after a singular", U"koira| |syömässä|.", 3, U"dog| |eat", U"01", U"",
         [] {
             WordClass = 3;
             // The -ing flag asks for the progressive, and a singular noun before it gives "is".
             // The slot is coded 88 and not as a verb.
             IngForm = 1;
         },
         true, U"dog| |is eating", U"0188", 3, nullptr},
        {"women take are", U"naiset| |syömässä|.", 3, U"women| |eat", U"01", U"",
         [] {
             WordClass = 3;
             // No plural flag is preset and "women" has no final s, so "are" has to come from the
             // word itself.
             IngForm = 1;
         },
         true, U"women| |are eating", U"0188", 3, nullptr},
        {"did not before a participle becomes had not", U"ei| |hän| |nähnyt|.", 5, U"did not| |he| |seen",
         U"8829", U"",
         [] {
             WordClass = 3;
             // Tense 2 marks the participle that turns "did not" two slots back into "had not".
             // "seen" itself goes on without a code.
             Tense = 2;
         },
         false, U"had not| |he| |seen", U"8829", 5, nullptr},
        {"a postposition in front of two nouns", U"sodan| |aikana| |aika|.", 5, U"in time| |war| |during",
         U"0101", U"pr", [] { WordClass = 81; }, true, U"during the war in time", U"88", 5,
         [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"ei ... kukaan gives nobody", U"ei| |tullut| |kukaan|.", 3, U"not| |come", U"78", U"",
         [] { WordClass = 3; }, false, U"nobody| |come", U"01", 5, nullptr},
        {"two adjectives share a slot without a new code", U"iso| |punainen|.", 3, U"big| |red", U"05", U"",
         [] { WordClass = 5; }, true, U"big red", U"05", 3, nullptr},
        {"only a whole am becomes have been", U"olen| |hämmästynyt| |nähty|.", 5,
         U"x| |i am amazed i am| |seen", U"8888", U"",
         [] {
             WordClass = 3;
             // Both whole words "am" in the slot become "have been", while the letters "am" at the
             // start of "amazed" stay.
             Tense = 3;
         },
         false, U"x| |i have been amazed i have been| |seen", U"8888", 5, nullptr},
        {"a lower-case surname word is left as it stands", U"orpo|.", 1, U"", U"", U"", [] { WordClass = 1; },
         false, U"", U"", 1, nullptr},
    });
}

// These rules mostly look at how the word before begins or at the mark that follows. The same two
// words can therefore be joined in one row and merely coded in the next.
TEST_F(Stage14Test, RelativesHaveAndPrepositionLedWords) {
    Run_Block_Rows<Stage14_Relatives_Have_And_Preposition_Led_Words>({
        {"a noun with its article in front of a preposition-led word", U"puutarhassa| |talo|.", 3,
         U"in the garden| |house", U"01", U"pr",
         [] {
             WordClass = 1;
             // The word before starts with this same preposition and the sentence ends after
             // "house". The noun therefore goes in front with an article, and the two slots become
             // one with code 01.
             PrevPendingWord = U"in";
         },
         true, U"a house in the garden", U"01", 3, nullptr},
        {"before a blank the noun is only coded", U"puutarhassa| |talo| |on|.", 3, U"in the garden| |house",
         U"01", U"pr",
         [] {
             WordClass = 1;
             // The state is the same as in the row above, but "on" follows after a blank. The noun
             // may still be a subject, so the order is kept and it gets its own code: 0101.
             PrevPendingWord = U"in";
         },
         true, U"in the garden| |house", U"0101", 3, nullptr},
        {"taken advantage of joins the possessive before it", U"hänen| |hyväksikäyttämänsä|.", 3,
         U"him| |to be taken advantage of by", U"29", U"", [] { PrevPendingWord = U"his"; }, true,
         U"to be taken advantage of by him", U"88", 3, nullptr},
        {"at the first word taken advantage of has nothing to join", U"hyväksikäyttämänsä|.", 1,
         U"to be taken advantage of by", U"", U"",
         [] {
             // The preset matches the joining row above, but the current slot is 1. There is no
             // slot before it to join, so the text must come back unchanged.
             PrevPendingWord = U"his";
             WordClass = 9;
         },
         false, U"to be taken advantage of by", U"", 1, nullptr},
        {"children is one child, plural", U"ja| |lapset|.", 3, U"and| |children", U"88", U"", nullptr, false,
         U"and| |child", U"88", 3,
         [] {
             // The row presets no class, so the rule itself has to set the noun class along with
             // the plural flag. Later rules then work from the singular "child".
             EXPECT_EQ(WordClass, 1);
             EXPECT_EQ(Plural, 1);
         }},
        {"per cent joins its number", U"5| |prosenttia|.", 3, U"5| |per cent", U"05", U"", nullptr, true,
         U"5 per cent", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), "pc"); }},
        {"the first word before a lower-case word", U"talo| |on|.", 1, U"house", U"", U"",
         [] { WordClass = 1; }, true, U"House", U"01", 1, nullptr},
        {"an empty first word still gets its code", U"talo| |on|.", 1, U"", U"", U"", [] { WordClass = 1; },
         true, U"", U"01", 1, nullptr},
        {"a comparative in -mmin before a mark takes than", U"toinen| |nopeammin|.", 3,
         U"the other car| |faster", U"01", U"", [] { WordClass = 5; }, true, U"faster than the other car",
         U"01", 3, nullptr},
        {"a capitalised genitive joins the word and goes on uncoded", U"Helsingin| |keskustassa|.", 3,
         U"Helsinki| |centre", U"01", U"g1",
         [] {
             WordClass = 1;
             // The pending "in" is not written by this rule. The join takes the possessor's code
             // and tag away and goes on, leaving the joined word to be completed later.
             PendingWord = U"in";
         },
         false, U"Helsinki centre", U"", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
    });
}

TEST_F(Stage14Test, TheBlankPositionMeasuredBeforeAJoinIsKeptForTheNextBlock) {
    // The word needs a blank of its own for this case, which "centre" alone in the table above
    // does not have.
    Lay(U"Helsingin| |keskustassa|.", 3, U"Helsinki| |centre of town", U"01", U"g1");
    WordClass = 1;
    PendingWord = U"in";
    EXPECT_FALSE(Run_Block<Stage14_Relatives_Have_And_Preposition_Led_Words>());
    EXPECT_EQ(To_Utf8(T(0)), "Helsinki centre of town");
    // The blank in "centre of town" is at 7, counted from 1. After the join the first blank of the
    // slot is at 9, behind "Helsinki", so measuring again at that point would give a different
    // value to the block that reads it.
    EXPECT_EQ(Stage14Test::Values.BlankPos, 7);  // first blank of "centre of town"
}

}  // namespace
}  // namespace quorva
