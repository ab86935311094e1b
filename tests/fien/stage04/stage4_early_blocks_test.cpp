// The first four rule blocks of stage 4 on their own: state in (slots,
// codes, tags, flags) to state out, a row per ending, merging and consuming
// family, first-word rows on an empty trail, and the rows where a wrong
// result was mended.
#include "stage4_fixture.h"

namespace quorva {
namespace {

// A row lists the source pieces, the source index, the target slots, the codes and the tags, then
// a set-up step; after it come the expected return value, slots, codes and source index, and an
// optional last check. Words stand at odd positions and separators at even ones, and a finished
// word has two digits in the code string. At index 5 the trail "0195" therefore covers the words
// at 1 and 3, and the word under test has no code yet.
TEST_F(Stage4Test, PerfectsGenitiveMergesAndInfinitives) {
    Run_Rows(
        {
            {"a noun, is and a participle make the perfect", U"talo| |on| |maalattu", 5,
             U"house| |is| |paint", U"0195", U"",
             [] {
                 // Class 3 with tense 2 stands for a participle in these rows. The auxiliary in
                 // slot 3 turns from "is" to "has" and its code from 95 to 88, and the finished
                 // participle adds 03, so "0195" ends as "018803".
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"house| |has| |painted", U"018803", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"a longer trail ending like the perfect is not taken", U"iso| |talo| |on| |maalattu", 7,
             U"big| |house| |is| |paint", U"050195", U"",
             [] {
                 // The trail here ends in the same four digits, 0195, as the row above, but two
                 // more stand before them. The rule has to compare the whole code string; a test
                 // of its tail would take this sentence too.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"big| |house| |is| |paint", U"050195", 7, nullptr},
            {"an adessive owner before ei takes has not and consumes it", U"talolla| |ei| |ovea", 1,
             U"with house", U"", U"", [] { WordClass = 9; }, true, U"house has not", U"88", 3, nullptr},
            {"a lower-case genitive before a capitalised word in -n merges", U"kirja| |talon| |Matin", 3,
             U"book| |house", U"01", U"",
             [] {
                 // The capitalised word is still ahead, at source piece 5, and is just looked at:
                 // the index stays at 3. The genitive moves into the slot before it, so two slots
                 // become one and the code 01 is replaced by 88 instead of a second pair being
                 // added.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"book house", U"88", 3, nullptr},
            {"a plural noun before a number", U"talot| |3", 1, U"house", U"", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
             },
             true, U"houses", U"01", 1, nullptr},
            {"a noun under the previous word's waiting word joins it", U"isossa| |talossa", 3,
             U"in big| |house", U"05", U"",
             [] {
                 // Both waiting words are "in" and the slot before already opens with it, so the
                 // merged phrase must have the preposition once: "in big house", not "in big in
                 // house". The merged slot keeps the code 05 it had.
                 WordClass = 1;
                 PendingWord = U"in";
                 PrevPendingWord = U"in";
             },
             true, U"in big house", U"05", 3, nullptr},
            {"a postposition opening the sentence is neutral", U"alla", 1, U"under", U"", U"",
             [] { WordClass = 81; }, true, U"under", U"88", 1, nullptr},
            {"a capitalised owner before a noun takes 's", U"Matin| |auto", 3, U"Matti| |car", U"01", U"g1",
             [] { WordClass = 1; }, true, U"Matti's car", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a plural owner takes the bare apostrophe", U"Virtasten| |auto", 3, U"Virtanens| |car", U"01",
             U"g1",
             [] {
                 // Without this flag the same trail, 01 tagged g1, gives 's as in the row above.
                 // With it the owner already ends in its plural s, so a bare apostrophe follows.
                 WordClass = 1;
                 PrevPlural = 1;
             },
             true, U"Virtanens' car", U"88", 3, nullptr},
            {"a noun after a plural lower-case genitive: of the", U"talojen| |katto", 3, U"houses| |roof",
             U"01", U"g1",
             [] {
                 // Codes, tag and plural flag equal those of the row before; what differs is the
                 // owner's small first letter in the source. That turns the order round into "roof
                 // of the houses" where a name keeps the apostrophe form.
                 WordClass = 1;
                 PrevPlural = 1;
             },
             true, U"roof of the houses", U"88", 3, nullptr},
            {"a dictionary-form verb after a verb joins it with to", U"haluaa| |syödä", 3, U"wants| |eat",
             U"03", U"",
             [] {
                 // The headword equals the source word, which is how a row says that the verb
                 // stands in its dictionary form. What happens next depends on the code before it:
                 // after 03 it joins that slot, while after 88, in the next row, it keeps a slot
                 // of its own and adds 03.
                 WordClass = 3;
                 Headword = U"syödä";
             },
             true, U"wants to eat", U"03", 3, nullptr},
            {"a dictionary-form verb after a neutral slot is an infinitive", U"ja| |syödä", 3, U"and| |eat",
             U"88", U"",
             [] {
                 WordClass = 3;
                 Headword = U"syödä";
             },
             true, U"and| |to eat", U"8803", 3, nullptr},
            {"the waiting word goes before a possessive phrase and the word goes on", U"Matin", 1,
             U"Matti's car", U"", U"",
             [] {
                 // The return value and the code are separate results. This row returns false
                 // although the word has received 01 and the tag "pr", whereas the next row
                 // returns false with the code string still empty.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             false, U"in Matti's car", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"a first genitive noun on an empty trail goes on", U"talon", 1, U"house", U"", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"house", U"", 1, nullptr},
        },
        Stage4_Perfects_Genitive_Merges_And_Infinitives);
}

// Rewrites that the test locates at the head or the end of a slot change
// that place only; a replacement everywhere would also hit inside words.
TEST_F(Stage4Test, FirstBlockRewritesOnlyWhereItsTestLooked) {
    // These rows return false and leave the codes as they were: the block mends the slot before
    // and the current word goes on. In the first row the auxiliary is two words back, in slot 1
    // when the index is 5, and both "this" and "island" contain the letters "is".
    Run_Rows(
        {
            {"is of a perfect two words back, not inside island", U"tämä saari| |aivan| |maalattu", 5,
             U"this island is| |very| |paint", U"0105", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"this island has| |very| |paint", U"0105", 5, nullptr},
            {"the article goes before a plural, banana keeps its a", U"banaani| |talot", 3,
             U"a banana split| |house", U"05", U"",
             [] {
                 // Taking out "a " wherever it occurs would also hit the end of "banana" and leave
                 // "banansplit". The article may go at the head of the slot, or, as in the next
                 // row, where it stands as a word of its own between blanks.
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"banana split| |house", U"05", 3, nullptr},
            {"an inner article goes too", U"iso| |talot", 3, U"is a big| |house", U"05", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"is big| |house", U"05", 3, nullptr},
        },
        Stage4_Perfects_Genitive_Merges_And_Infinitives);
}

// With the index at 1, S(4) is the third word, so the rule looks past "koko" to find its object,
// and either of the two words will do. The object is used up by emptying its source piece, which
// keeps it from being translated a second time. The verb itself still has to get its code, since
// the block returns false.
TEST_F(Stage4Test, TakeResponsibilityIsSpelledAndConsumesItsWord) {
    for (const TextView object : {U"vastuun", U"kantaa"}) {
        Fresh_State();
        Lay(U"ottaa| |koko| |" + Text(object), 1, U"take", U"");
        WordClass = 3;
        EXPECT_FALSE(Stage4_Perfects_Genitive_Merges_And_Infinitives(TestLocals));
        EXPECT_EQ(To_Utf8(T(0)), "take responsibility");
        EXPECT_EQ(To_Utf8(S(4)), "");
    }
}

// "clock" before a number is "at"; at the end of a sentence there is no
// number, so it stays.
TEST_F(Stage4Test, ClockBecomesAtOnlyBeforeANumber) {
    // The translation and the word class are the same in the three rows, so the piece after the
    // next separator decides alone. With "12" there the word becomes "at"; with "soi", or with
    // nothing there, it remains "clock".
    const struct {
        const char* name;
        TextView source;
        const char* out;
    } cases[] = {
        {"before a number", U"kello| |12", "at"},
        {"last word of the sentence", U"kello", "clock"},
        {"before a word", U"kello| |soi", "clock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 1, U"clock", U"");
        WordClass = 5;
        Stage4_Perfects_Genitive_Merges_And_Infinitives(TestLocals);
        EXPECT_EQ(To_Utf8(T(0)), c.out);
    }
}

// The translative rule ends the word only through the routine it calls: a
// flag that an earlier stage left set does not end a word that has no code.
TEST_F(Stage4Test, TranslativeIgnoresAFlagLeftByAnEarlierStage) {
    // Two words stand in the slots but the code string holds one pair, so the second word is still
    // open. Returning true because of the old flag would end it without a code, and the codes of
    // the words after it would then sit two places too early.
    Lay(U"talo| |kauniiksi", 3, U"house| |to be beautiful", U"01");
    WordClass = 5;
    RuleFired = 1;
    EXPECT_FALSE(Stage4_Perfects_Genitive_Merges_And_Infinitives(TestLocals));
    EXPECT_EQ(To_Utf8(Target_Slots()), "house| |to be beautiful");
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
}

// The second block has its own rule for the plain perfect, with the same outcome as the first
// block's, because each block is run here by itself on a laid state. The last row compares without
// regard to case: "She will" loses its pronoun to the "she" before it and "will" is left waiting.
TEST_F(Stage4Test, NegatedPerfectsNamesAndPrepositionPhrases) {
    Run_Rows(
        {
            {"a plural genitive after a noun", U"talon| |autojen", 3, U"house| |car", U"01", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
                 Plural = 1;
             },
             true, U"house| |car", U"0101", 3,
             [] {
                 EXPECT_EQ(Tag_Of(3), "g1");
                 // The plural maker was called on the word (it keeps a word
                 // the fixture's dictionary does not hold as it stands).
                 EXPECT_EQ(PluralNounPos, 3);
             }},
            {"a singular genitive after a noun keeps its code and goes on", U"talon| |ikkunan", 3,
             U"house| |window", U"01", U"",
             [] {
                 // Set beside the row above, this shows what the plural flag changes. Both rows
                 // write 0101 and the tag g1, but the plural one ends the word and this one
                 // returns false with its code already in place.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"house| |window", U"0101", 3,
             [] {
                 EXPECT_EQ(Tag_Of(3), "g1");
                 EXPECT_EQ(PluralNounPos, 0);
             }},
            {"a participle after is not: has not", U"talo| |ei ole| |maalattu", 5, U"house| |is not| |paint",
             U"0195", U"",
             [] {
                 // Only the auxiliary slot changes at this point: "is not" becomes "has not",
                 // while the participle stays uninflected, the codes stay at 0195 and the word
                 // goes on.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"house| |has not| |paint", U"0195", 5, nullptr},
            {"a word in parentheses goes behind the noun in capitals", U"järjestö|(|yk|)", 3,
             U"organisation|(|un", U"01", U"", [] { WordClass = 1; }, true, U"organisation (UN)", U"01", 3,
             [] { EXPECT_EQ(To_Utf8(S(1)), " "); }},
            {"a phrase led by a preposition after a neutral slot", U"ja| |talossa", 3, U"and| |in the house",
             U"88", U"", [] { WordClass = 9; }, true, U"and| |in the house", U"8801", 3,
             [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
            {"a simple past with no negation", U"hän| |käveli", 3, U"she| |walk", U"29", U"",
             [] {
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"she| |walked", U"2903", 3, [] { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"a negated present verb: does not, the negation slot emptied", U"hän| |ei| |syö", 5,
             U"she| |not| |eat", U"2978", U"", [] { WordClass = 3; }, true, U"she| || |does not eat",
             U"298803", 5, nullptr},
            {"after a plural: do not", U"he| |eivät| |syö", 5, U"they| |not| |eat", U"2978", U"",
             [] {
                 // The flag makes the difference between "does not" and "do not" in this block.
                 // The negation moves into the verb's slot, and its old slot is emptied but not
                 // removed, so that the slot numbers and the code pairs still match: 2978 becomes
                 // 2988, and 03 is added for the verb.
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"they| || |do not eat", U"298803", 5, nullptr},
            {"a negated participle: has not", U"talo| |ei| |maalattu", 5, U"house| |not| |paint", U"0178",
             U"",
             [] {
                 // With tense 2 the negation needs "has" in place of "does". The verb takes its
                 // participle form and the tag "pp", while the emptied slot and its 88 are the
                 // same as in the present.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"house| || |has not painted", U"018803", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"be takes the negation into the phrase and goes on", U"hän| |ei| |tule olemaan", 5,
             U"she| |not| |will be", U"2978", U"", [] { WordClass = 8; }, false, U"she| || |will not be",
             U"2988", 5, nullptr},
            {"is before a participle: has", U"talo| |on| |maalattu", 5, U"house| |is| |paint", U"0195", U"",
             [] {
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"house| |has| |painted", U"018803", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"a first word led by a preposition is a phrase tagged pr", U"talossa", 1, U"in the house", U"",
             U"", [] { WordClass = 1; }, true, U"in the house", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"a phrase after a pronoun loses the pronoun it repeats", U"hän| |menee", 3, U"she| |go", U"29",
             U"", [] { PendingWord = U"She will"; }, false, U"she| |go", U"29", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "will"); }},
        },
        Stage4_Negated_Perfects_Names_And_Preposition_Phrases);
}

// In the trail "2978" the pair 78 begins at position 3, which is the slot number of "not". The
// block recodes that pair to 88 while it works, so a position searched for afresh afterwards would
// no longer be found. The value in the locals has to outlive the recoding, as the third block
// starts from it.
TEST_F(Stage4Test, SecondBlockTakesThePositionsOnce) {
    Lay(U"hän| |ei| |tule olemaan", 5, U"she| |not| |will be", U"2978");
    WordClass = 8;
    Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
    // The negation slot was recoded, but the position stands as taken.
    EXPECT_EQ(TestLocals.NegationPos, 3);
    EXPECT_EQ(TestLocals.AuxiliaryPos, 0);
    EXPECT_EQ(TestLocals.BlankPos, 5);
}

// The answer is left in a global for later words to use, so the rows check that text and not the
// slots. A name must match a list entry as a whole: neither a full name of two words nor a
// repeated one counts as "Matti", and both give "its".
TEST_F(Stage4Test, GivenNamesSetThePossessive) {
    const struct {
        TextView name;
        const char* possessive;
    } cases[] = {
        {U"Matti", "his"},
        {U"Liisa", "her"},
        {U"Kim", "her"},  // in both lists: the female list decides last
        {U"Talo", "its"},
        {U"ANNA", "her"},                                 // lowered whole before the look-up
        {U"Matti Nieminen", "its"},                       // the whole slot is no single entry
        {U"Mattimattimattimattimattimattimatti", "its"},  // past the short buffer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.name));
        Fresh_State();
        Lay(c.name, 1, c.name, U"");
        WordClass = 2;
        Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
        EXPECT_EQ(To_Utf8(PossessivePronoun), c.possessive);
    }
}

// "he " at the head of the phrase becomes "she " for a female subject; the
// "he" inside "the" stays. "is " at the head of the slot before a
// participle becomes "has ", "this" keeps its letters.
TEST_F(Stage4Test, SecondBlockRewritesOnlyTheHeadOfAPhrase) {
    // The possessive "her" is how the block knows that the subject is female. A replacement of "he
    // " throughout the slot would turn "the dog" into "tshe dog".
    Lay(U"hän", 1, U"he sees the dog", U"");
    WordClass = 8;
    PossessivePronoun = U"her";
    Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "she sees the dog");

    // Here the auxiliary is in the slot before, read as T(-2) from index 3. "this " ends in the
    // same three characters as the "is " at the head, and replacing both would give "has thhas
    // good".
    Fresh_State();
    Lay(U"on tämä| |tehty", 3, U"is this good| |make", U"05");
    WordClass = 3;
    Tense = 2;
    PendingWord = U"so";
    Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
    EXPECT_EQ(To_Utf8(T(-2)), "has this good");
}

// The third block gets the place of the negation through the locals, so rows about negation must
// set it by hand; a value of 0 means that there is none to handle.
TEST_F(Stage4Test, ModalsNegationQuantitiesAndGenitiveChains) {
    Run_Rows(
        {
            {"the negative verb before a present verb: does not", U"hän| |ei| |syö", 5, U"she| |not| |eat",
             U"2978", U"",
             [] {
                 WordClass = 3;
                 // Position 3 is the slot of "not". The block writes "does not " there, changes 78
                 // to 88 and sets the position back to 0, so the same negation is not worked in
                 // twice. Unlike the second block it leaves the verb's slot alone and returns
                 // false.
                 TestLocals.NegationPos = 3;
             },
             false, U"she| |does not | |eat", U"2988", 5, [] { EXPECT_EQ(TestLocals.NegationPos, 0); }},
            {"eivät: do not", U"he| |eivät| |syö", 5, U"they| |not| |eat", U"2978", U"",
             [] {
                 // The plural flag is not set in this row, so "do" has to come from the words of
                 // the sentence themselves.
                 WordClass = 3;
                 TestLocals.NegationPos = 3;
             },
             false, U"they| |do not | |eat", U"2988", 5, nullptr},
            {"a past verb keeps the negative verb", U"hän| |ei| |syönyt", 5, U"she| |not| |eat", U"2978", U"",
             [] {
                 // A past verb leaves the negation untouched, with its code 78 and its position 3,
                 // so it is still there for a later rule to find.
                 WordClass = 3;
                 Tense = 1;
                 TestLocals.NegationPos = 3;
             },
             false, U"she| |not| |eat", U"2978", 5, [] { EXPECT_EQ(TestLocals.NegationPos, 3); }},
            {"a modal with no negation is complete", U"hän| |voi", 3, U"she| |can", U"29", U"", nullptr, true,
             U"she| |can", U"2903", 3, nullptr},
            {"a verb waiting for to is an infinitive", U"mennä", 1, U"go", U"", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
             },
             true, U"to go", U"03", 1, nullptr},
            {"the waiting preposition and a possessive move before the adjective", U"punaisessa| |autossaan",
             3, U"red| |in his car", U"05", U"",
             [] {
                 // The adjective's code 05 gives way to 01 because the joined slot now ends in the
                 // noun. The row named for this merge is repeated below with the merging routine
                 // called directly.
                 WordClass = 9;
                 PrevPendingWord = U"in";
             },
             true, U"in his red car", U"01", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "in his"); }},
            {"after many the noun is plural", U"monta| |taloa", 3, U"many| |house", U"05", U"",
             [] { WordClass = 1; }, false, U"many| |house", U"05", 3, [] { EXPECT_EQ(Plural, 1); }},
            {"a preposition phrase and is coming get their subject first", U"aamulla| |tulee| |isä", 5,
             U"in the morning| |is coming| |father", U"0188", U"pr", [] { WordClass = 1; }, true,
             U"father is coming in the morning", U"88", 5, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"a genitive after a neutral slot is complete", U"ja| |talon", 3, U"and| |house", U"88", U"",
             [] { Gen(0) = 1; }, true, U"and| |house", U"8801", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"a first genitive on an empty trail goes on as a noun", U"talon", 1, U"house", U"", U"",
             [] { Gen(0) = 1; }, false, U"house", U"", 1, [] { EXPECT_EQ(WordClass, 1); }},
            {"a phrase in by before punctuation goes before the noun", U"iso| |talo| |maalaama|.", 5,
             U"big| |house| |painted by", U"0501", U"", nullptr, true, U"big| |painted by house", U"0588", 5,
             nullptr},
            {"after a single noun a phrase in by is a participle", U"talo| |maalaama|.", 3,
             U"house| |painted by", U"01", U"", nullptr, true, U"house| |painted by", U"0103", 3,
             [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"despite takes the place of from", U"sateesta| |huolimatta", 3, U"from the rain| |despite",
             U"01", U"", [] { WordClass = 81; }, true, U"despite the rain", U"01", 3, nullptr},
            {"a noun after a neutral slot takes its waiting word", U"ja| |talossa", 3, U"and| |house", U"88",
             U"",
             [] {
                 // The 88 before it keeps the noun in a slot of its own. The waiting "in" goes in
                 // front together with an article, and the tag "pr" records that the slot is now a
                 // prepositional phrase.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"and| |in a house", U"8801", 3, [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
        },
        Stage4_Modals_Negation_Quantities_And_Genitive_Chains);
}

TEST_F(Stage4Test, ClockTimesTakeTheirCaseEndings) {
    const struct {
        TextView time;
        const char* out;
    } cases[] = {
        {U"At 12:sta", "from 12"},
        {U"At 12:lle", "to 12"},
        {U"At 12:ssa", "At 12:ssa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.time));
        Fresh_State();
        // The source is "12:sta" in all three rows and only the translation varies, so the ending
        // must be read from the target slot. For "At 12:lle" both the "At " and the ":lle" go and
        // "to" is put in front; an ending without a rule, such as "ssa", leaves the slot whole.
        Lay(U"12:sta", 1, c.time, U"");
        WordClass = 5;
        EXPECT_FALSE(Stage4_Modals_Negation_Quantities_And_Genitive_Chains(TestLocals));
        EXPECT_EQ(To_Utf8(T(0)), c.out);
    }
}

// "year" takes a following number; an empty slot after the last word is
// no number and is not consumed.
TEST_F(Stage4Test, YearTakesOnlyARealNumber) {
    // The number is joined to the slot and the index moves from 1 to 3, past the separator and
    // "2020", so the number is not translated again.
    Lay(U"vuosi| |2020", 1, U"year", U"");
    Stage4_Modals_Negation_Quantities_And_Genitive_Chains(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "year 2020");
    EXPECT_EQ(SourceIndex, 3);

    Fresh_State();
    Lay(U"vuosi", 1, U"year", U"");
    Stage4_Modals_Negation_Quantities_And_Genitive_Chains(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "year");
    EXPECT_EQ(SourceIndex, 1);
}

// The phrase must open with the preposition that the previous word left waiting, and that
// preposition is taken off first. If a possessive and a blank follow, the two are put before the
// adjective: "red" and "in his car" become "in his red car". Otherwise the slots stay apart and
// the phrase has just lost its preposition, as in "red| |the car". Taking "in " out everywhere
// would spoil "cabin house" into "cabhouse".
TEST_F(Stage4Test, PossessivePhraseMerge) {
    const struct {
        const char* name;
        TextView prev_pending;
        TextView target;
        long fired_out;
        const char* target_out;
        const char* pending_out;
    } cases[] = {
        {"in his car after red", U"in", U"red| |in his car", 1, "in his red car", "in his"},
        {"a previous word that has the preposition keeps it once", U"in", U"in red| |in his car", 1,
         "in his red car", "in his"},
        {"its and their qualify", U"on", U"red| |on their table", 1, "on their red table", "on their"},
        {"the is no possessive: only the preposition goes", U"in", U"red| |in the car", 0, "red| |the car",
         ""},
        {"my does not qualify", U"in", U"red| |in my car", 0, "red| |my car", ""},
        {"a possessive alone has no blank after it", U"in", U"red| |in her", 0, "red| |her", ""},
        {"the preposition inside a word stays", U"in", U"red| |in his cabin house", 1,
         "in his red cabin house", "in his"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"punaisessa| |autossaan", 3, c.target, U"05");
        PrevPendingWord = Text(c.prev_pending);
        // The routine reports through this variable and leaves it alone when nothing merges, so it
        // has to be zeroed before each call for the result to mean anything.
        long fired = 0;
        Merge_Possessive_Phrase(fired);
        EXPECT_EQ(fired, c.fired_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), c.target_out);
        EXPECT_EQ(To_Utf8(PendingWord), c.pending_out);
        // After a merge there is one slot, coded 01 as a noun. Without one the adjective keeps its
        // 05 and the current word is still without a code.
        EXPECT_EQ(To_Utf8(ClassCodes), c.fired_out ? "01" : "05");
    }
}

// The merge never clears a flag that is already set.
TEST_F(Stage4Test, PossessiveMergeLeavesASetFlag) {
    Lay(U"punaisessa| |autossa", 3, U"red| |in the car", U"05");
    PrevPendingWord = U"in";
    long fired = 1;
    Merge_Possessive_Phrase(fired);
    EXPECT_EQ(fired, 1);
}

// In the owner rows the verb is used up by moving the index from 1 to 3, and the waiting "with"
// does not appear in the result because "has" or "had" takes its place. The rule needs a further
// word after the verb: with "on" as the last word nothing changes and RuleFired stays 0.
TEST_F(Stage4Test, OwnersQuantitiesPronounsAndNames) {
    Run_Rows(
        {
            {"an adessive owner before on: has, the verb consumed", U"Matilla| |on| |auto", 1, U"Matti", U"",
             U"", [] { PendingWord = U"with"; }, true, U"Matti has", U"88", 3,
             [] { EXPECT_EQ(RuleFired, 1); }},
            {"before oli: had", U"Matilla| |oli| |auto", 1, U"Matti", U"", U"", [] { PendingWord = U"with"; },
             true, U"Matti had", U"88", 3, nullptr},
            {"not at the last word", U"Matilla| |on", 1, U"Matti", U"", U"", [] { PendingWord = U"with"; },
             false, U"Matti", U"", 1, [] { EXPECT_EQ(RuleFired, 0); }},
            {"a singular genitive before ja takes and", U"talon| |ja| |auton", 1, U"house", U"", U"",
             [] { Gen(0) = 1; }, true, U"house and", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"dozens of before a plural", U"kymmeniä| |taloja", 3, U"dozens| |house", U"05", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"dozens of| |house", U"05", 3, nullptr},
            {"a number word and a word waiting for from", U"kolme| |talosta", 3, U"three| |house", U"05", U"",
             [] { PendingWord = U"from"; }, true, U"three of the house", U"88", 3, nullptr},
            {"between moves in front of a pair", U"talon ja auton| |välillä", 3, U"house and car| |between",
             U"01", U"", nullptr, true, U"between house and car", U"01", 3, nullptr},
            {"former with a waiting to be: to be even more", U"entistä| |kauniimmaksi", 3,
             U"former| |beautiful", U"05", U"", [] { PendingWord = U"to be"; }, true,
             U"to be even more beautiful", U"05", 3, nullptr},
            {"a translation with more only gets even", U"entistä| |kauniimmaksi", 3,
             U"former| |more beautiful", U"05", U"", [] { PendingWord = U"to be"; }, true,
             U"to be even more beautiful", U"05", 3, nullptr},
            {"a full hour and after", U"kello 10| |jälkeen", 3, U"at 10:00| |after", U"05", U"", nullptr,
             true, U"after 10:00", U"05", 3, nullptr},
            {"a capitalised genitive after a noun with a waiting word gets its code", U"talossa| |Matin", 3,
             U"house| |Matti", U"01", U"",
             [] {
                 // The previous word's waiting "in" is what this row adds to a capitalised
                 // genitive after a noun. The name is not merged; it keeps its slot and gets 01
                 // and the tag g1, which a following noun can then read.
                 WordClass = 2;
                 Gen(0) = 1;
                 PrevPendingWord = U"in";
             },
             true, U"house| |Matti", U"0101", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"slightly before jälkeen", U"vähän| |kello| |jälkeen", 1, U"slightly", U"", U"", nullptr, true,
             U"a little after", U"05", 1, [] { EXPECT_EQ(To_Utf8(S(4)), ""); }},
            {"a month takes the number after it", U"toukokuu| |5", 1, U"may", U"", U"", nullptr, false,
             U"may 5", U"", 3, nullptr},
        },
        Stage4_Owners_Quantities_Pronouns_And_Names);
}

// A given name before a capitalised word goes to title joining, which
// reports nothing: a flag left set by an earlier stage does not end the
// word without a code.
TEST_F(Stage4Test, NameBeforeCapitalIgnoresAFlagLeftSet) {
    // An empty code string beside one target slot means that the word is still open. If the old
    // flag were taken as this block's own result, "Liisa" would end here without the two digits
    // her slot needs.
    Lay(U"Liisa| |Virtanen", 1, U"Liisa", U"");
    WordClass = 2;
    RuleFired = 1;
    EXPECT_FALSE(Stage4_Owners_Quantities_Pronouns_And_Names(TestLocals));
    EXPECT_EQ(To_Utf8(ClassCodes), "");
    EXPECT_EQ(TargetIndex, 1);
}

TEST_F(Stage4Test, FourthBlockRemovesOnlyTheLeadingIt) {
    // "credit " also contains "it ", so removing those letters throughout would leave "credcard".
    Lay(U"luottokorttinsa", 1, U"it credit card", U"");
    WordClass = 1;
    Stage4_Owners_Quantities_Pronouns_And_Names(TestLocals);
    EXPECT_EQ(To_Utf8(T(0)), "credit card");
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A capitalised source word gives its translation a capital after the first
// word; a lower-case word whose capital flag was left from the word before
// keeps its small letter.
TEST_F(Stage4Test, CapitalFollowsTheSourceWordNotAStaleFlag) {
    // Both rows start with the capital flag set, so the flag alone cannot decide; the first letter
    // of the source piece at index 3 does. "Helsinki" gives its translation a capital, while "on"
    // keeps "is" small.
    const struct {
        TextView source;
        TextView target;
        const char* out;
    } cases[] = {
        {U"Minulla| |Helsinki", U"with me| |helsinki", "Helsinki"},
        {U"Minulla| |on", U"with me| |is", "is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.source));
        Fresh_State();
        Lay(c.source, 3, c.target, U"01");
        WordClass = 95;
        StartsWithCapital = 1;
        Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
        EXPECT_EQ(To_Utf8(T(0)), c.out);
    }
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// The perfect rewrites change the auxiliary where the test found it, never
// the same letters inside another word.
TEST_F(Stage4Test, PerfectRewritesLeaveOtherWordsAlone) {
    // "area" begins with the letters of the auxiliary, and a replacement throughout would give
    // "the havea we have". The slot is two words back, T(-4) from index 5, and "are" turns into
    // "have" where "is" would turn into "has".
    Lay(U"alue| |aivan| |maalattu", 5, U"the area we are| |very| |paint", U"0105");
    WordClass = 3;
    Tense = 2;
    Stage4_Perfects_Genitive_Merges_And_Infinitives(TestLocals);
    EXPECT_EQ(To_Utf8(T(-4)), "the area we have");

    // In the second block "have to" before a noun becomes "are to". "behave" holds the same four
    // letters, and changing them as well would give "are to beare well".
    Fresh_State();
    Lay(U"pitää| |talo", 3, U"have to behave well| |house", U"05");
    WordClass = 1;
    Stage4_Negated_Perfects_Names_And_Preposition_Phrases(TestLocals);
    EXPECT_EQ(To_Utf8(T(-2)), "are to behave well");
}

}  // namespace
}  // namespace quorva
