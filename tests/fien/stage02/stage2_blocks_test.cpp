// Each rule block of stage 2 on its own: state in (slots, codes, tags,
// flags) to state out, a row per completing, joining, consuming, spreading
// and delegating family.
#include "stage2_fixture.h"

namespace quorva {
namespace {

// A row that expects false still checks the slots, because a block may edit the state and leave
// the word open for later rules. The age row shows it: slot 1 grows to "5-year-old man" and the
// source position moves from 1 to 3, yet the code trail stays empty.
TEST_F(Stage2Test, ComparativesAgesAndMinenNouns) {
    // The columns are the name, source slots, source position, target slots, class codes, tags, a
    // setup or null, whether the block completes the word, the expected target slots, codes and
    // source position, and a last check or null. Bars divide slots, with words normally on odd
    // slots and separators on even ones. Codes and tags take two characters per word slot, so
    // three slots carry "0503" once the current word is coded and "05" before that.
    Run_Rows(
        {
            {"comparative before a mark goes in front of the noun with than", U"talo| |suurempi|.", 3,
             U"house| |bigger", U"01", U"",
             [] {
                 // Three slots fold into one here, and the noun's existing code "01" then serves
                 // for the whole phrase, so nothing is appended to the trail.
                 WordClass = 5;
                 Headword = U"suurempi";
             },
             true, U"bigger than house", U"01", 3, nullptr},
            {"comparative before a blank stays", U"talo| |suurempi| |on", 3, U"house| |bigger", U"01", U"",
             [] {
                 // The flags equal those of the row above. What differs is the source after the
                 // word, a blank and another word in place of the full stop, so this row pins down
                 // the look-ahead.
                 WordClass = 5;
                 Headword = U"suurempi";
             },
             false, U"house| |bigger", U"01", 3, nullptr},
            {"base verb after an adjective and a comma: is and -ing", U"nopea|, |kävellä", 3, U"fast|, |walk",
             U"05", U"",
             [] {
                 // The comma lives in separator slot 2 and must survive. The adjective keeps its
                 // code 05 and the verb adds 03, which gives "0503".
                 WordClass = 3;
                 Headword = U"kävellä";
             },
             true, U"fast|, |is walking", U"0503", 3, nullptr},
            {"passive participle after is not: has not been", U"talo| |ei| |maalattu", 5,
             U"house| |is not| |painted", U"0195", U"",
             [] {
                 // Tense 3 goes with the passive participles in these tables and Tense 2 with the
                 // active ones. The block rewrites the auxiliary in slot 3 and leaves the
                 // participle in slot 5 uncoded, so the trail stays at two codes for three words.
                 WordClass = 3;
                 Tense = 3;
             },
             false, U"house| |has not been| |painted", U"0195", 5, nullptr},
            {"translative opening the sentence stands alone as a modifier", U"punaiseen", 1, U"to be red",
             U"", U"", nullptr, true, U"red", U"05", 1,
             [] {
                 // The tag shows that the word now counts as a modifier, and the empty PendingWord
                 // shows that nothing is left to be put in front of the next word.
                 EXPECT_EQ(Tag_Of(1), "g1");
                 EXPECT_TRUE(PendingWord.empty());
             }},
            {"an age takes the man after it", U"5-vuotias| |mies|.", 1, U"5-year-old", U"", U"",
             [] { WordClass = 5; }, false, U"5-year-old man", U"", 3, nullptr},
            {"no is a negation", U"ei", 1, U"no", U"", U"", [] { WordClass = 9; }, true, U"no", U"78", 1,
             nullptr},
            {"indeed not spreads over three slots", U"hän| |todellakaan", 3, U"he| |indeed not", U"29", U"",
             [] { WordClass = 9; }, true, U"he| |indeed| |not", U"298878", 3,
             [] { EXPECT_EQ(TargetIndex, 5); }},
            {"a -minen noun before a lone singular genitive takes the", U"nyt| |talon| |rakentaminen", 5,
             U"now| |house| |building", U"8801", U"  g1",
             [] {
                 // The tag string "  g1" is blank for slot 1 and marks slot 3 as the genitive.
                 // Slot 5 is folded into slot 3, whose code turns from 01 to 88, so "8801" becomes
                 // "8888" for the three slots left. The blank at the start of the joined slot is
                 // part of the expected text.
                 WordClass = 1;
                 Headword = U"rakentaminen";
             },
             true, U"now| | building the house", U"8888", 5, nullptr},
            {"before a plural genitive it takes no article", U"nyt| |talojen| |rakentaminen", 5,
             U"now| |houses| |building", U"8801", U"  g1",
             [] {
                 WordClass = 1;
                 Headword = U"rakentaminen";
                 // This flag tells the block that the genitive is plural, and the article is
                 // dropped because of it.
                 PrevPlural = 1;
             },
             true, U"now| | building houses", U"8888", 5, nullptr},
            {"a -minen noun after a verb and a noun goes to its routine", U"rakentaa| |talon| |rakentamisen",
             5, U"builds| |house| |building", U"0301", U"",
             [] {
                 // With a verb two words back the trail is "0301" and not "8801". The phrase gets
                 // no article here, and RuleFired is checked because the slots alone do not show
                 // that the flag was set.
                 WordClass = 1;
                 Headword = U"rakentaminen";
             },
             true, U"builds| |building house", U"0388", 5, [] { EXPECT_EQ(RuleFired, 1); }},
        },
        Stage2_Comparatives_Ages_And_Minen_Nouns);
}

// These rows often change a word that was already coded. When its role changes its code must
// change in the same step, or the trail would describe a word that is no longer there.
TEST_F(Stage2Test, PerfectFormsNegationAndJoinedPhrases) {
    // Two rows shrink the state in different directions. The word for about looks ahead and takes
    // the figure, so the source position goes from 1 to 3. The row with two with-phrases looks
    // back and folds five target slots into one, cutting the codes from "0188" to "01" while the
    // source position stays at 5.
    Run_Rows(
        {
            {"a be phrase after is: has been", U"hän| |on ollut", 3, U"is| |be ill", U"95", U"",
             [] {
                 // Both halves of the phrase change together: "is" turns into "has" and "be" into
                 // "been". The auxiliary keeps 95 and the current word adds 03.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"has| |been ill", U"9503", 3, nullptr},
            {"a be phrase after will goes on", U"hän| |on ollut", 3, U"will| |be ill", U"95", U"",
             [] {
                 // The flags and codes match the row above, so the decision rests on the English
                 // text of the previous slot, "will" instead of "is".
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"will| |be ill", U"95", 3, nullptr},
            {"about takes the figure after it", U"noin| |5| |ihmistä", 1, U"about", U"", U"",
             [] { WordClass = 9; }, true, U"about 5", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"a participle right after a negation: the simple past, the negation slot emptied",
             U"hän| |ei| |kävellyt", 5, U"he| |not| |walk", U"2978", U"",
             [] {
                 // The negation slot is emptied but not removed, so there are still five slots and
                 // three codes. Its code goes from 78 to 88, which stops the trail from showing a
                 // negation that has moved into "did not walk". The tag stays blank because the
                 // result is a simple past and no participle.
                 WordClass = 3;
                 Tense = 2;
                 Headword = U"kävellä";
             },
             true, U"he| || |did not walk", U"298803", 5, [] { EXPECT_EQ(Tag_Of(5), "  "); }},
            {"a participle after a negation and ole: has not, the negation slot emptied",
             U"hän| |ei| |ole| |kävellyt", 7, U"he| |not| |be| |walk", U"297888", U"",
             [] {
                 // The extra "ole" in slot 5 separates this row from the one above. Its slot keeps
                 // "be" and 88, the negation turns from 78 to 88, and the tag pp marks the current
                 // word as a participle.
                 WordClass = 3;
                 Tense = 2;
                 Headword = U"kävellä";
             },
             true, U"he| || |be| |has not walked", U"29888803", 7, [] { EXPECT_EQ(Tag_Of(7), "pp"); }},
            {"gets after a negation: must not get, then a neutral completion", U"hän| |ei| |saa", 5,
             U"he| |not| |gets", U"2978", U"", [] { WordClass = 3; }, true, U"he| || |must not get",
             U"298888", 5, nullptr},
            {"with A and with B in one slot", U"koiran kanssa| |ja| |kissan kanssa", 5,
             U"with the dog| |and| |with the cat", U"0188", U"", [] { WordClass = 9; }, true,
             U"with the dog and with the cat", U"01", 5, nullptr},
            {"a possessor after a number word takes 's", U"kaksi| |pojan", 3, U"two| |boy", U"05", U"",
             [] {
                 // Gen(0) marks the current word as a genitive. Besides the ending in the text,
                 // the slot gets the tag g1, the same mark that the genitive rows elsewhere in
                 // these tables start from.
                 WordClass = 1;
                 Gen(0) = 1;
                 Headword = U"poika";
                 PrevHeadword = U"kaksi";
             },
             true, U"two| |boy's", U"0501", 3, [] { EXPECT_EQ(Tag_Of(3), "g1"); }},
            {"a plural possessor after a number word takes the plural and '", U"kahden| |poikien", 3,
             U"two| |boy", U"05", U"",
             [] {
                 // The translation arrives as the singular "boy", so the block has to form the
                 // plural before it adds the apostrophe: boy, boys, boys'.
                 WordClass = 1;
                 Gen(0) = 1;
                 Plural = 1;
                 Headword = U"poika";
                 PrevHeadword = U"kahden";
             },
             true, U"two| |boys'", U"0501", 3, nullptr},
        },
        Stage2_Perfect_Forms_Negation_And_Joined_Phrases);
}

// Several blocks here join the current word to the one before it. If the joined text is to be
// handled as the current word again, the earlier code has to be cut off as well, otherwise the
// slot would be coded twice.
TEST_F(Stage2Test, PassiveFormsJoinsAndWordSenses) {
    // The two company form rows differ in the capital of the next source word. The lower-case form
    // is consumed, moving the position from 1 to 3, and its genitive ending is handed on through
    // Gen(0). The capitalised form leaves everything as it was.
    Run_Rows(
        {
            {"an object pronoun before a base verb: subject, be and participle", U"heitä| |kävellä", 3,
             U"Them| |walk", U"98", U"",
             [] {
                 // The object pronoun is replaced by a subject with its own form of be, so the
                 // verb can complete as a participle. The pronoun's code 98 stays in the trail.
                 WordClass = 3;
                 Headword = U"kävellä";
             },
             true, U"they are| |walked", U"9803", 3, nullptr},
            {"another word before the verb leaves it", U"koiria| |kävellä", 3, U"dogs| |walk", U"98", U"",
             [] {
                 // Code 98 is in the trail here too, so the text of slot 1 decides and not the
                 // code.
                 WordClass = 3;
                 Headword = U"kävellä";
             },
             false, U"dogs| |walk", U"98", 3, nullptr},
            {"a number phrase and a word of the rare class share a slot", U"5| |kpl", 3, U"5| |pieces", U"05",
             U"Nu", [] { OriginalWordClass = 4; }, true, U"5 pieces", U"01", 3,
             [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"a genitive after a hyphen joins and goes on as the current word", U"auto| -|talon", 3,
             U"car| -|house", U"01", U"",
             [] {
                 // The separator holds a blank and a hyphen, and the joined text keeps just the
                 // blank. The trail is cut from "01" to nothing because slot 1 is now the current
                 // word and has yet to be coded.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"car house", U"", 3, nullptr},
            {"the company form after a name is taken", U"nokia| |oy:n", 1, U"nokia", U"", U"",
             [] { WordClass = 2; }, false, U"nokia Ltd", U"", 3, [] { EXPECT_EQ(Gen(0), 1); }},
            {"Oy:n with a capital is no company form", U"nokia| |Oy:n", 1, U"nokia", U"", U"",
             [] { WordClass = 2; }, false, U"nokia", U"", 1, nullptr},
            {"a passive participle after the auxiliary: has been", U"talo| |on| |maalattu", 5,
             U"house| |is| |paint", U"0195", U"",
             [] {
                 // This start state is the same as in the -ttu row of the perfects and dates test,
                 // but the blocks divide the phrase differently. Here "been" goes with the
                 // participle and the auxiliary turns neutral, giving "018803"; there it stays
                 // with the auxiliary, giving "019503". Which block sees the word first therefore
                 // matters.
                 WordClass = 3;
                 Tense = 3;
                 Headword = U"maalata";
             },
             true, U"house| |has| |been painted", U"018803", 5, nullptr},
            {"a first word of class 8 makes the trail neutral", U"myös", 1, U"also", U"", U"",
             [] { WordClass = 8; }, true, U"also", U"88", 1, nullptr},
            {"a present word before a comma neutralises the auxiliary", U"on| |hyvä|,", 3, U"is| |good",
             U"95", U"", [] { WordClass = 5; }, false, U"is| |good", U"88", 3, nullptr},
        },
        Stage2_Passive_Forms_Joins_And_Word_Senses);
}

// Some of these blocks act mainly through WordClass. The first row leaves the slots and the trail
// untouched and changes the class from 9 to 81, which is why the class is checked separately.
TEST_F(Stage2Test, PostpositionPhrasesAndLookAheadSenses) {
    // The clock row consumes three source words for one slot: the position goes from 1 to 5 and
    // "clock" gives way to "until 6". The next row has the same clock and number without asti, and
    // there nothing may be consumed.
    Run_Rows(
        {
            {"kanssa translated with is a postposition", U"kanssa", 1, U"with", U"", U"",
             [] { WordClass = 9; }, false, U"with", U"", 1, [] { EXPECT_EQ(WordClass, 81); }},
            {"with for another word keeps its class", U"kera", 1, U"with", U"", U"", [] { WordClass = 9; },
             false, U"with", U"", 1, [] { EXPECT_EQ(WordClass, 9); }},
            {"at the edge gets its of", U"äärellä", 1, U"at the edge", U"", U"", nullptr, false,
             U"at the edge of", U"", 1, [] { EXPECT_EQ(WordClass, 81); }},
            {"clock, a number and asti: until", U"kello| |6| |asti|.", 1, U"clock", U"", U"",
             [] { WordClass = 1; }, false, U"until 6", U"", 5, [] { EXPECT_EQ(WordClass, 8); }},
            {"clock and a number without asti stays", U"kello| |6|.", 1, U"clock", U"", U"",
             [] { WordClass = 1; }, false, U"clock", U"", 1, nullptr},
            {"two capitalised genitives make one name", U"x| |Pekan| |Virtasen", 5, U"x| |Pekka| |Virtanen",
             U"0101", U"  g1",
             [] {
                 // The two names share slot 3, whose code 01 is already in the trail, so "0101" is
                 // complete without a new code.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             true, U"x| |Pekka Virtanen", U"0101", 5, nullptr},
            {"a lower-case genitive before a capitalised word is neutral", U"x| |pekan| |Virtasen", 5,
             U"x| |pekka| |Virtanen", U"0101", U"  g1",
             [] {
                 // Only the capital of the first name is missing compared with the row above. The
                 // block then recodes slot 3 from 01 to 88 and returns false, so the word in slot
                 // 5 is still to be coded.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             false, U"x| |pekka| |Virtanen", U"0188", 5, nullptr},
            {"to be goes in front of the adverb before it", U"x| |y", 3, U"quickly| |to be ready", U"05", U"",
             [] { WordClass = 9; }, true, U"to be quickly ready", U"05", 3, nullptr},
            {"believes completes as a verb", U"uskoo", 1, U"believes", U"", U"", nullptr, true, U"believes",
             U"03", 1, nullptr},
        },
        Stage2_Postposition_Phrases_And_Look_Ahead_Senses);
}

TEST_F(Stage2Test, AdjectivePhrasesGenitivesAndPerfectAuxiliaries) {
    // The row with "not money" has one source word that fills two target words. The source
    // position stays at 3 while TargetIndex goes to 5, so the two counters must not be assumed
    // equal.
    Run_Rows(
        {
            {"adjective and elative noun: preposition, the, adjective, noun", U"vanhasta| |talosta", 3,
             U"old| |house", U"05", U"",
             [] {
                 // PendingWord holds the preposition that stands for the Finnish case ending. It
                 // has to go in front of the adjective, not directly before the noun, so the block
                 // builds the whole phrase in slot 1 and recodes it as 88.
                 WordClass = 1;
                 PendingWord = U"from";
             },
             true, U"from the old house", U"88", 3, nullptr},
            {"an adverb in -sesti joins its adjective and goes on", U"kohtuullisesti| |nopea", 3,
             U"reasonably| |fast", U"05", U"",
             [] {
                 // The waiting "in" does not enter the joined text. The trail is emptied because
                 // the joined phrase is again the current, uncoded word.
                 WordClass = 5;
                 PendingWord = U"in";
             },
             false, U"reasonably fast", U"", 3, nullptr},
            {"a negated auxiliary before a participle: has not, then the participle", U"talo| |ei| |kävele",
             5, U"house| |is not| |walk", U"0195", U"",
             [] {
                 // Tense 2 gives "has not" and an active participle, where Tense 3 in the first
                 // test gives "has not been". The auxiliary's code goes from 95 to 88 and the
                 // participle is tagged pp.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"house| |has not| |walked", U"018803", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"a figure completes as a number", U"1990", 1, U"1990", U"", U"", [] { WordClass = 1; }, true,
             U"1990", U"05", 1, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"not and a noun: no and the noun in slots of their own", U"on| |ei rahaa", 3, U"is| |not money",
             U"95", U"", [] { WordClass = 1; }, true, U"is| |no| |money", U"957888", 3,
             [] { EXPECT_EQ(TargetIndex, 5); }},
            {"a verb of accompanying before a verb: could, flag set", U"hän| |saattaa| |mennä", 5,
             U"he| |is accompanying| |go", U"2903", U"", [] { WordClass = 3; }, true, U"he| |could| |go",
             U"290303", 5, [] { EXPECT_EQ(RuleFired, 1); }},
            {"a slot ending in are before a participle ends in have", U"x| |he ovat| |kävelleet", 5,
             U"x| |they are| |walk", U"2995", U"",
             [] {
                 // Just the ending of slot 3 is replaced, so the pronoun in the same slot
                 // survives. The participle itself is left alone for a later rule.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"x| |they have| |walk", U"2995", 5, nullptr},
        },
        Stage2_Adjective_Phrases_Genitives_And_Perfect_Auxiliaries);
}

// The reordering row depends on the tag va on slot 3. Four words fold into slot 1, and their three
// codes "010505" are replaced by a single 88, since one slot may carry just one code.
TEST_F(Stage2Test, ArticlesGenitiveMarksAndMinenObjects) {
    // The -vat row starts with the verb in slot 2, where a separator belongs; the block inserts a
    // blank and moves the verb to slot 3. The two rows with "building a house" differ in the next
    // source word: before alla the slot keeps 01 and g1, otherwise it gets 88 and a blank tag.
    Run_Rows(
        {
            {"a noun after a marked adjective and an adjective is reordered", U"talo| |vanha| |iso| |ovi", 7,
             U"house| |old| |big| |door", U"010505", U"  va", [] { WordClass = 1; }, true,
             U"big door old house", U"88", 7, nullptr},
            {"a -vat verb in a separator slot moves to the word slot", U"he| |juoksevat", 3, U"they|run",
             U"29", U"", [] { WordClass = 3; }, false, U"they| |run", U"29", 3, nullptr},
            {"a -minen noun before its genitive object with a", U"talon| |rakentaminen| |on", 3,
             U"house| |building", U"01", U"g1", [] { WordClass = 1; }, true, U"building a house", U"88", 3,
             [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"before a postposition the joined slot keeps its mark", U"talon| |rakentaminen| |alla", 3,
             U"house| |building", U"01", U"g1", [] { WordClass = 1; }, true, U"building a house", U"01", 3,
             [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
            {"the subject's possessive waiting: the", U"hän| |talonsa", 3, U"he| |house", U"29", U"",
             [] {
                 // The waiting "its" is replaced by the article and not put in front of it.
                 WordClass = 1;
                 PendingWord = U"its";
             },
             true, U"he| |the house", U"2901", 3, nullptr},
            {"per cent after a number with from", U"5| |prosentista", 3, U"5| |per cent", U"05", U"Nu",
             [] {
                 // The preposition must precede the number, so it is placed at the start of slot 1
                 // and not before the current word. The tag Nu on that slot marks the number.
                 WordClass = 9;
                 PendingWord = U"from";
             },
             true, U"from 5 percent", U"88", 3, nullptr},
            {"a -misesta noun: for, the noun, the, the object", U"talon| |rakentamisesta", 3,
             U"house| |building", U"01", U"",
             [] {
                 // No preposition is waiting in this row, so "for" has to come from the block
                 // itself.
                 WordClass = 1;
                 Headword = U"rakentaminen";
             },
             true, U"for building the house", U"88", 3, nullptr},
        },
        Stage2_Articles_Genitive_Marks_And_Minen_Objects);
}

// Several rows come in pairs that show what holds a rule back. The infinitive after an adjective
// is refused once the trail has a 78 two words earlier, and the date word is recognised with class
// 1 but not with class 2 and a capital.
TEST_F(Stage2Test, MinenCasesNegatedPerfectsAndWhenClauses) {
    // The two rows with "dog and" reach that text from opposite sides. One looks ahead, consumes
    // ja and moves the source position to 5. The other already has "and" in a slot of its own,
    // folds it back and moves the current word from slot 5 to slot 3.
    Run_Rows(
        {
            {"a partitive -minen noun takes the place of from", U"talosta| |rakentamista", 3,
             U"from the house| |building", U"01", U"",
             [] {
                 // The phrase "from the house" is already in slot 1. Its preposition is removed
                 // and the current noun goes in front of what remains.
                 WordClass = 1;
                 Headword = U"rakentaminen";
             },
             true, U"building the house", U"88", 3, nullptr},
            {"a base verb after an adjective is an infinitive", U"valmis| |kävellä", 3, U"ready| |walk",
             U"05", U"", [] { WordClass = 3; }, true, U"ready| |to walk", U"0503", 3, nullptr},
            {"after a negation anywhere no infinitive", U"ei| |valmis| |kävellä", 5, U"not| |ready| |walk",
             U"7805", U"", [] { WordClass = 3; }, false, U"not| |ready| |walk", U"7805", 5, nullptr},
            {"a noun with ja after it takes the and", U"talossa| |koira| |ja| |kissa", 3,
             U"in the house| |dog", U"01", U"pr", [] { WordClass = 1; }, true, U"in the house| |dog and",
             U"0101", 5, nullptr},
            {"and joins the word before it and the word takes its slot", U"koira| |ja| |nopea", 5,
             U"dog| |and| |fast", U"0188", U"", [] { WordClass = 5; }, false, U"dog and| |fast", U"01", 5,
             nullptr},
            {"a date word after a number tag is neutral", U"5| |kesäkuuta", 3, U"5| |june", U"05", U"Nu",
             [] { WordClass = 1; }, true, U"5| |june", U"0588", 3, nullptr},
            {"a capitalised date word is no date word here", U"5| |kesäkuuta", 3, U"5| |June", U"05", U"Nu",
             [] { WordClass = 2; }, false, U"5| |June", U"05", 3, nullptr},
            {"when and an -ing form after a verb", U"hän| |näkee| |kävellessä", 5, U"he| |sees| |walk",
             U"2903", U"",
             [] {
                 // The waiting conjunction is placed in the verb's own slot. The result is coded
                 // 88 and not 03, so the trail does not show a second verb.
                 WordClass = 3;
                 IngForm = 1;
                 PendingWord = U"when";
             },
             true, U"he| |sees| |when walking", U"290388", 5, nullptr},
        },
        Stage2_Minen_Cases_Negated_Perfects_And_When_Clauses);
}

// A block that uses up a mark also has to clear it. In the possessor row the tag g1 turns blank
// once the 's has been added, so the slot no longer looks like an unused genitive.
TEST_F(Stage2Test, GenitivesNamesNumbersAndArticles) {
    Run_Rows(
        {
            {"an adessive noun and the ja after it", U"talolla| |ja| |autolla", 1, U"house", U"", U"",
             [] {
                 // The noun takes text from both sides: the waiting preposition in front and the
                 // next source word behind, which moves the position from 1 to 3. The tag pr
                 // records that the slot is a preposition phrase.
                 WordClass = 1;
                 PendingWord = U"at";
             },
             true, U"at house and", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"past and a figure", U"jälkeen| |5", 1, U"past", U"", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"past 5", U"05", 3, nullptr},
            {"a genitive flag needs a source word in -n", U"talo", 1, U"house", U"", U"",
             [] {
                 // The source word talo does not end in -n, so the flag is contradicted by the
                 // text. The block clears it and completes the word as an ordinary noun.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house", U"01", 1, [] { EXPECT_EQ(Gen(0), 0); }},
            {"a first name before a capitalised word keeps the first capital", U"Matti| |Virtanen", 1,
             U"Matti", U"", U"", [] { WordClass = 2; }, true, U"Matti", U"01", 1,
             [] { EXPECT_TRUE(KeepFirstCapital); }},
            {"a noun after a verb takes the article", U"hän| |näkee| |koira", 5, U"he| |sees| |dog", U"2903",
             U"",
             [] {
                 // Code 03 directly before the noun is what makes it an object here, and the
                 // article goes into the noun's slot without changing the verb.
                 WordClass = 1;
                 Headword = U"koira";
             },
             true, U"he| |sees| |the dog", U"290301", 5, nullptr},
            {"has got after a plural: have got", U"heillä| |on", 3, U"they| |has got", U"29", U"",
             [] { PrevPlural = 1; }, true, U"they| |have got", U"2903", 3,
             [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"the first noun a possessor: X's Y", U"Pekan| |talo", 3, U"Pekka| |house", U"01", U"g1",
             [] { WordClass = 1; }, true, U"Pekka's house", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        },
        Stage2_Genitives_Names_Numbers_And_Articles);
}

// The first row has the same shape as the possessor row of the test above, a noun after a slot
// tagged g1, but this block uses of instead of 's and codes the result 88 instead of 01. Both
// clear the tag.
TEST_F(Stage2Test, GenitivePhrasesNumeralsAndWordJoins) {
    Run_Rows(
        {
            {"a noun after a genitive: the noun of the genitive", U"talon| |katto", 3, U"house| |roof", U"01",
             U"g1", [] { WordClass = 1; }, true, U"the roof of house", U"88", 3,
             [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"about before hundred is a number word", U"noin| |sata", 3, U"about| |hundred", U"88", U"",
             [] { OriginalWordClass = 4; }, false, U"about| |hundred", U"05", 3,
             [] {
                 // The slots look unchanged, so the effect is in the flags: the current word
                 // becomes class 5 with the genitive flag set, and the word before it is recoded
                 // from 88 to 05.
                 EXPECT_EQ(WordClass, 5);
                 EXPECT_EQ(Gen(0), 1);
             }},
            {"a degree word takes the noun and goes on as one word", U"ensi| |viikolla", 3, U"next| |week",
             U"05", U"",
             [] {
                 // The genitive flag has to survive the join, since the joined phrase goes on as
                 // the current word and later rules still need to know its case.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"next week", U"", 3, [] { EXPECT_EQ(Gen(0), 1); }},
            {"a figure after a number word: one number phrase", U"yli| |5", 3, U"over| |5", U"05", U"",
             [] { WordClass = 5; }, true, U"over 5", U"05", 3, [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"an adjective opening the sentence", U"iso", 1, U"big", U"", U"", [] { WordClass = 5; }, true,
             U"big", U"05", 1, nullptr},
            {"when and -ing after a noun: after", U"talo| |tultuaan", 3, U"house| |when coming", U"01", U"",
             [] { WordClass = 9; }, false, U"house| |after coming", U"01", 3,
             [] { EXPECT_EQ(WordClass, 81); }},
        },
        Stage2_Genitive_Phrases_Numerals_And_Word_Joins);
}

TEST_F(Stage2Test, VerbGroupsQuestionsAndCoordination) {
    Run_Rows(
        {
            {"a question's subject after do, before the mark, takes the phrase", U"syökö| |poika|?", 3,
             U"do| |boy", U"03", U"",
             [] {
                 // In a question the main verb waits in PendingPhrase until the subject is known.
                 // The block then adjusts "do" to the singular subject and appends the verb behind
                 // it, giving "does" and "boy eat".
                 WordClass = 1;
                 PendingPhrase = U"eat";
             },
             true, U"does| |boy eat", U"0301", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"a quantity noun two words back takes of", U"osa| |x| |talo", 5, U"part| |x| |house", U"0101",
             U"",
             [] {
                 // The edit reaches two words back, to slot 1, and passes over the word between.
                 // The current word is not completed.
                 WordClass = 1;
                 PrevWordClass = 1;
             },
             false, U"part of| |x| |house", U"0101", 5, nullptr},
            {"an adessive owner before on: has", U"Pekalla| |on| |auto", 1, U"Pekka", U"", U"",
             [] {
                 // The owner becomes the subject of "has", so the waiting "with" must be dropped
                 // and not placed. If it stayed in PendingWord it would still be waiting when the
                 // next word arrives. The following on is consumed, hence position 3.
                 WordClass = 2;
                 PendingWord = U"with";
                 LookupFound = 1;
             },
             true, U"Pekka has", U"88", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
            {"two nouns joined by and", U"koira| |ja| |kissa", 5, U"dog| |and| |cat", U"0188", U"",
             [] { WordClass = 1; }, true, U"dog and cat", U"01", 5, nullptr},
            {"with a waiting preposition the first noun must begin with it", U"koirassa| |ja| |kissassa", 5,
             U"in dog| |and| |cat", U"0188", U"",
             [] {
                 // The first noun already begins with the waiting preposition, so the joined
                 // phrase has "in" once and no second one is added.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in dog and cat", U"01", 5, nullptr},
            {"a participle after the negation: is not, negation slot emptied", U"ei| |maalata", 3,
             U"not| |paint", U"78", U"",
             [] {
                 // The emptied negation slot still counts, which keeps three slots and two codes,
                 // "8803". Without a subject in front, the block supplies "is not" in the
                 // participle's slot.
                 WordClass = 3;
                 Tense = 2;
                 Headword = U"maalaus";
             },
             true, U"| |is not painted", U"8803", 3, nullptr},
            {"even though does not spreads over three slots", U"vaikkei", 1, U"even though does not", U"",
             U"", nullptr, true, U"even though| |no", U"8878", 1, nullptr},
            {"an object pronoun is class 98 and goes on", U"heitä", 1, U"them", U"", U"",
             [] { WordClass = 1; }, false, U"them", U"", 1, [] { EXPECT_EQ(WordClass, 98); }},
        },
        Stage2_Verb_Groups_Questions_And_Coordination);
}

TEST_F(Stage2Test, FixedPhrasesFrontedParticiplesAndPendingVerbs) {
    // The first row leaves "get" in PendingPhrase, the same place from which the question row of
    // the previous test takes its verb. The two rows with "in the house" differ in the next source
    // word: before asuu the phrase completes with the tag pr, before on it is left for other
    // rules.
    Run_Rows(
        {
            {"saako: can now, get waits", U"saako", 1, U"can", U"", U"", [] { Headword = U"saako"; }, true,
             U"can", U"88", 1, [] { EXPECT_EQ(To_Utf8(PendingPhrase), "get"); }},
            {"year takes the number after it", U"vuosi| |1990", 3, U"Year| |1990", U"01", U"",
             [] { WordClass = 5; }, true, U"Year 1990", U"01", 3, nullptr},
            {"a fronted participle phrase is turned round", U"puutarhassa| |istuva| |mies", 5,
             U"in the garden| |sitting| |man", U"0105", U"",
             [] {
                 // The order of the three words is reversed: noun, participle, then the place
                 // phrase. PrevHeadword names the participle in slot 3, and the three slots end up
                 // as one with the code 88.
                 WordClass = 1;
                 PrevHeadword = U"istuva";
             },
             true, U"man sitting in the garden", U"88", 5, nullptr},
            {"a sentence opening with a case preposition phrase", U"talossa| |asuu", 1, U"in the house", U"",
             U"", [] { WordClass = 9; }, true, U"in the house", U"01", 1, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
            {"before on it is no subject phrase", U"talossa| |on", 1, U"in the house", U"", U"",
             [] { WordClass = 9; }, false, U"in the house", U"", 1, nullptr},
            {"a waiting phrase is placed after the previous noun", U"koira| |kissa| |talo", 3, U"dog| |cat",
             U"01", U"",
             [] {
                 // The waiting verb belongs to the noun before the current one, so it is appended
                 // to slot 1. The current word keeps its slot and stays uncoded.
                 WordClass = 1;
                 Gen(0) = 1;
                 PendingPhrase = U"is eating";
                 DeferredVerb = U"eat";
             },
             false, U"dog is eating| |cat", U"01", 3,
             [] {
                 // Both stores are emptied together, because the verb has now been placed and must
                 // not wait for another word.
                 EXPECT_TRUE(PendingPhrase.empty());
                 EXPECT_TRUE(DeferredVerb.empty());
             }},
            {"a noun ending the clause after a verb takes the", U"hän| |näki| |koiran|.", 5,
             U"he| |saw| |dog", U"2903", U"", [] { WordClass = 1; }, true, U"he| |saw| |the dog", U"290301",
             5, nullptr},
        },
        Stage2_Fixed_Phrases_Fronted_Participles_And_Pending_Verbs);
}

TEST_F(Stage2Test, PerfectsQuantitiesQuestionsAndDates) {
    // The month row joins "5" and "june" and leaves the phrase uncoded, while the date row with
    // the tag Nu in an earlier test keeps two slots and adds 88. The two rows with "i have" show
    // that a question mark after the word is enough to put "do" in front, without completing the
    // word.
    Run_Rows(
        {
            {"a noun in parentheses after a noun", U"talo| (|auto|)", 3, U"house| (|car", U"01", U"",
             [] { WordClass = 1; }, true, U"house (car)", U"01", 3, nullptr},
            {"a month after a day number joins it and goes on uncoded", U"5| |kesäkuuta", 3, U"5| |june",
             U"05", U"", [] { WordClass = 1; }, false, U"5 June", U"", 3, nullptr},
            {"a question: do before i have", U"minulla| |on|?", 1, U"i have", U"", U"", [] { WordClass = 9; },
             false, U"do i have", U"", 1, nullptr},
            {"without the question mark it stays", U"minulla| |on|.", 1, U"i have", U"", U"",
             [] { WordClass = 9; }, false, U"i have", U"", 1, nullptr},
            {"a passive participle in -ttu after an auxiliary: has been", U"talo| |on| |maalattu", 5,
             U"house| |is| |paint", U"0195", U"",
             [] {
                 WordClass = 3;
                 Tense = 3;
                 Headword = U"maalata";
             },
             true, U"house| |has been| |painted", U"019503", 5, [] { EXPECT_EQ(Tag_Of(5), "pp"); }},
            {"the same after ei ole: has not been", U"talo| |ei ole| |maalattu", 5, U"house| |is| |paint",
             U"0195", U"",
             [] {
                 // The English auxiliary is still the plain "is", so the negation has to be read
                 // from the Finnish side, where both the source slot and PrevHeadword hold "ei
                 // ole".
                 WordClass = 3;
                 Tense = 3;
                 Headword = U"maalata";
                 PrevHeadword = U"ei ole";
             },
             true, U"house| |has not been| |painted", U"019503", 5, nullptr},
            {"a while clause: the conjunction, the noun, are and -ing", U"koirat| |kävellessä", 3,
             U"dogs| |walk", U"01", U"",
             [] {
                 // The conjunction goes in front of the noun, which was coded earlier, and not
                 // before the verb. PrevPlural describes that noun and selects "are".
                 WordClass = 3;
                 PendingWord = U"while";
                 PrevPlural = 1;
             },
             true, U"while the dogs are| |walking", U"0103", 3, nullptr},
            {"a quantity word before the noun takes of", U"kilo| |omenoita", 3, U"kilo| |apples", U"05", U"",
             [] { WordClass = 1; }, false, U"kilo of| |apples", U"05", 3, [] { EXPECT_EQ(Plural, 1); }},
        },
        Stage2_Perfects_Quantities_Questions_And_Dates);
}

}  // namespace
}  // namespace quorva
