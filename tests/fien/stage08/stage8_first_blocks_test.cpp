// The first five rule blocks of stage 8 on their own: state in (slots,
// codes, tags, flags) to state out, a row per completing, joining, consuming
// and join-and-go-on family, with the edges that matter and the rows where a
// wrong result was mended.
#include "stage8_fixture.h"

namespace quorva {
namespace {

// In these rows true goes with a code for the current word and false with a trail that still lacks
// it. "house roof" in slot 1 with "01" is complete; "year 1999" in slot 1 with an empty trail goes
// on to later rules.
TEST_F(Stage8Test, NounGroupsGenitivesAndTranslativeJoins) {
    // Two rows fix how "have" is matched: "i have" ends in the word and makes "painted", but a
    // slot that is exactly "have" leaves "eat" and Tense alone. Likewise a dropped form of "olla"
    // vanishes into the slot before it, except at the first word, where an empty slot with code 88
    // remains.
    Run_Rows(
        {
            {"a noun goes in front of a front phrase, its a made the", U"talossa| |kissa", 3,
             U"in a house| |cat", U"01", U"pr",
             [] {
                 // The noun and the phrase become one slot. Its code changes from 01 to 88 and its
                 // "pr" tag is blanked, so it no longer counts as a front phrase.
                 WordClass = 1;
                 PrevPendingWord = U"in";
             },
             true, U"cat in the house", U"88", 3, [] { EXPECT_EQ(Tag_Of(1), "  "); }},
            {"two adjectives over and after a genitive join it", U"Matin| |ja| |vanhan", 5,
             U"Matti's| |and| |old", U"0588", U"g1", [] { WordClass = 5; }, true, U"Matti's and old", U"05",
             5, nullptr},
            {"a second to be phrase joins the first without its own to be", U"isoksi| |parhaaksi", 3,
             U"to be big| |to be the best", U"05", U"", [] { WordClass = 9; }, true, U"to be big best", U"05",
             3, nullptr},
            {"a genitive chain joins with its separator", U"talon| |katon", 3, U"house| |roof", U"01", U"g1",
             [] {
                 // The previous word is known as a genitive by its tag "g1", the current one by
                 // Gen(0). The joined slot keeps the code "01" that the first word had.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"house roof", U"01", 3, nullptr},
            {"a verb after a phrase ending in have is a participle", U"olen| |maalannut", 3,
             U"i have| |paint", U"95", U"", [] { WordClass = 3; }, true, U"i have| |painted", U"9503", 3,
             [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"a previous slot that is exactly have does not make a participle", U"on| |syö", 3, U"have| |eat",
             U"95", U"", [] { WordClass = 3; }, false, U"have| |eat", U"95", 3, [] { EXPECT_EQ(Tense, 0); }},
            {"vuoden consumes the year number", U"vuoden| |1999|.", 1, U"year", U"", U"",
             [] { WordClass = 1; }, false, U"year 1999", U"", 3, nullptr},
            {"a slot ending in year takes the number after it", U"viime| |vuonna| |2000", 3,
             U"last| |last year", U"05", U"", [] { WordClass = 1; }, false, U"last| |last year 2000", U"05",
             5, nullptr},
            {"a participle of olla is dropped into the slot before", U"talo| |oleva", 3, U"house| |be", U"01",
             U"", [] { WordClass = 3; }, true, U"house", U"01", 3, nullptr},
            {"at the first word the dropped participle leaves an empty neutral slot", U"oleva| |talo", 1,
             U"being", U"", U"", [] { WordClass = 3; }, true, U"", U"88", 1, nullptr},
            {"a capitalised genitive keeps a lower-case genitive apart", U"talon| |Matin", 3,
             U"house's| |Matti's", U"01", U"",
             [] {
                 // Both words are genitives, as in the next row, but the capital of "Matin" stops
                 // the join. Instead the earlier slot turns neutral, 01 to 88, and the current
                 // word goes on uncoded.
                 WordClass = 2;
                 Gen(0) = 1;
                 Gen(-2) = 1;
             },
             false, U"house's| |Matti's", U"88", 3, nullptr},
            {"two lower-case genitives join", U"talon| |kissan", 3, U"house's| |cat's", U"01", U"",
             [] {
                 // With both source words in lower case the same marks lead to a join, and the
                 // earlier code "01" serves the whole slot.
                 WordClass = 1;
                 Gen(0) = 1;
                 Gen(-2) = 1;
             },
             true, U"house's cat's", U"01", 3, nullptr},
        },
        Stage8_Noun_Groups_Genitives_And_Translative_Joins);
}

// Negations are found through code 78, and the trail must be read in pairs from its start. "0788"
// is 07 and 88; the "78" in its middle belongs to no word. A plain text search would take it for a
// negation and turn "be" into "has not".
TEST_F(Stage8Test, TenseFormsAndModalNegation) {
    // The first row turns four slots round: postposition, genitive, participle, front phrase. Tags
    // take two characters per word, as codes do, so the six blanks checked there are the tags of
    // slots 1, 3 and 5.
    Run_Rows(
        {
            {"a postposition leads the group of front phrase, participle and genitive",
             U"kaupungissa| |istuvan| |miehen| |alla", 7, U"in town| |sitting| |man's| |under", U"010501",
             U"prvag1", [] { WordClass = 81; }, true, U"under the man's sitting in town", U"88", 7,
             [] { EXPECT_EQ(To_Utf8(Left(SlotTags, 6)), "      "); }},
            {"do not gets a slot of its own", U"talo| |emme", 3, U"house| |we do not", U"01", U"",
             [] { WordClass = 3; }, true, U"house| |we| |do not", U"018878", 3, nullptr},
            {"be after a negation is has not and the negation is used up", U"ei| |ole", 3, U"not| |be", U"78",
             U"", [] { WordClass = 3; }, true, U"| |has not", U"8895", 3, nullptr},
            {"after a plural it is have not", U"ei| |ole", 3, U"not| |be", U"78", U"",
             [] {
                 // PrevPlural is what separates this row from the one before, giving "have not"
                 // instead of "has not". In both, the "not" slot is emptied and its 78 becomes 88,
                 // so the negation cannot be applied a second time.
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"| |have not", U"8895", 3, nullptr},
            {"a 78 across two codes is no negation: the inflected verb after the neutral slot ends as it is",
             U"x| |y| |ole", 5, U"x| |y| |be", U"0788", U"", [] { WordClass = 3; }, true, U"x| |y| |be",
             U"078803", 5, nullptr},
            {"a modal after a negation takes not and the negation slot is neutral", U"ei| |voi", 3,
             U"not| |can", U"78", U"", [] { WordClass = 3; }, true, U"| |can not", U"8895", 3, nullptr},
            {"a modal without a negation is an auxiliary", U"hän| |voi", 3, U"he| |can", U"29", U"",
             [] { WordClass = 3; }, true, U"he| |can", U"2995", 3, nullptr},
            {"a simple past", U"hän| |käveli", 3, U"he| |walk", U"29", U"",
             [] {
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"he| |walked", U"2903", 3, [] { EXPECT_EQ(Tag_Of(3), "pt"); }},
            {"a headword with da makes the simple past", U"hän| |kävelii", 3, U"he| |walk", U"29", U"",
             [] {
                 // Tense is not set in this row, so the past comes from the headword and not by
                 // the way of the row above.
                 WordClass = 3;
                 Headword = U"käveliidä";
             },
             true, U"he| |walked", U"2903", 3, nullptr},
            {"a participle joins the auxiliary that fills the previous slot", U"hän| |on| |maalannut", 5,
             U"he| |is| |paint", U"2995", U"",
             [] {
                 // The participle moves back into the auxiliary's slot: TargetIndex goes from 5 to
                 // 3 and the auxiliary's 95 is replaced by the verb's 03, giving "2903".
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"he| |has painted", U"2903", 5, [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
            {"a passive participle after was is had been", U"talo| |oli| |maalattu", 5,
             U"house| |was| |paint", U"0195", U"",
             [] {
                 // Tense 3 is the passive: "was" becomes "had been", where an active participle
                 // would need just "had".
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"house| |had been painted", U"0103", 5, nullptr},
            {"an auxiliary with other words keeps them and still takes the participle",
             U"talo| |on| |maalattu", 5, U"house| |will be| |paint", U"0195", U"",
             [] {
                 // "will be" is longer than a bare form of be, so its words are kept and the
                 // participle is added behind them.
                 WordClass = 3;
                 Tense = 3;
             },
             true, U"house| |will be painted", U"0103", 5, nullptr},
            {"an opening is inside a phrase becomes has, this stays", U"iso| |on| |syönyt", 3,
             U"is this| |eat", U"05", U"",
             [] {
                 // Only the opening "is" is exchanged. The verb keeps its plain form and gets no
                 // code yet, so the block returns false.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"has this| |eat", U"05", 3, nullptr},
            {"an infinitive after a neutral slot", U"aika| |syödä", 3, U"time| |eat", U"88", U"",
             [] {
                 WordClass = 3;
                 Headword = U"syödä";
             },
             true, U"time| |to eat", U"8803", 3, nullptr},
            {"a participle adjective in -va stays on the noun", U"mies| |juokseva", 3, U"man| |running",
             U"01", U"",
             [] {
                 // The -va headword decides here. This adjective gets its code 05 and the tag "va"
                 // with a plain space before it; "big" in the next row gets a comma in the
                 // separator instead, and the noun's code turns from 01 to 88.
                 WordClass = 5;
                 Headword = U"juokseva";
             },
             true, U"man| |running", U"0105", 3, [] { EXPECT_EQ(Tag_Of(3), "va"); }},
            {"another adjective after a noun opens a phrase after a comma", U"mies| |iso", 3, U"man| |big",
             U"01", U"", [] { WordClass = 5; }, false, U"man|, |big", U"88", 3, nullptr},
            {"them before a noun is the possessive marker", U"niiden| |talo", 3, U"them| |house", U"29", U"",
             [] { WordClass = 1; }, false, U"thier| |house", U"29", 3, nullptr},
            {"a neutral opening before a perfect becomes a front phrase", U"siellä| |syönyt", 3,
             U"there| |eat", U"88", U"",
             [] {
                 // The current verb is left alone; the change is to the word before, whose code
                 // goes from 88 to 01 and whose tag becomes "pr", on the strength of the
                 // preposition in PrevPendingWord.
                 WordClass = 3;
                 Tense = 2;
                 PrevPendingWord = U"in";
             },
             false, U"there| |eat", U"01", 3, [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Stage8_Tense_Forms_And_Modal_Negation);
}

// Splitting "he does not" gives "he" the neutral 88 and "does not" the 78 that marks a negation,
// so a later word can find it by its code.
TEST_F(Stage8Test, PerfectsCoordinationAndAdessivePossession) {
    Run_Rows(
        {
            {"does not gets a slot of its own", U"talo| |ei", 3, U"house| |he does not", U"01", U"",
             [] { WordClass = 3; }, true, U"house| |he| |does not", U"018878", 3, nullptr},
            {"a participle right after is makes has", U"hän| |on| |maalannut", 5, U"he| |is| |paint", U"2995",
             U"",
             [] {
                 // The tense block above starts from this same state and makes one slot, "has
                 // painted" with "2903". Here the auxiliary keeps its own slot with 88, so the
                 // result depends on which block meets the word first.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"he| |has| |painted", U"298803", 5, nullptr},
            {"the auxiliary at the first 95 becomes had", U"mies| |oli| |talon| |nähnyt", 7,
             U"man| |was| |house| |watch", U"019501", U"",
             [] {
                 // The auxiliary need not be next to the participle. In "019501" the 95 begins
                 // after two digits, which is slot 3, so "was" there becomes "had" and its code
                 // 88.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"man| |had| |house| |watched", U"01958803", 7, nullptr},
            {"a dictionary-form verb that ends the sentence is an infinitive", U"haluan| |syödä", 3,
             U"want| |eat", U"03", U"",
             [] {
                 WordClass = 3;
                 Headword = U"syödä";
             },
             true, U"want| |to eat", U"0303", 3, nullptr},
            {"ja after a noun is taken into it", U"kissa| |ja| |koira", 1, U"cat", U"", U"",
             [] { WordClass = 1; }, false, U"cat and", U"", 3, nullptr},
            {"an adessive owner before eivät ole", U"heillä| |eivät ole| |autoa", 1, U"they", U"", U"",
             [] {
                 // The owner takes in the verb as well: "eivät ole" at slot 3 is consumed,
                 // SourceIndex goes from 1 to 3, and the waiting "on" is not written.
                 WordClass = 1;
                 PendingWord = U"on";
             },
             true, U"they do not have", U"88", 3, nullptr},
            {"an adessive owner before another word is left alone", U"talolla| |kasvaa", 1, U"house", U"",
             U"",
             [] {
                 // The class and the waiting "on" are as in the row before. The next word "kasvaa"
                 // is no form of "olla", so nothing is consumed and the word goes on.
                 WordClass = 1;
                 PendingWord = U"on";
             },
             false, U"house", U"", 1, nullptr},
            {"three genitives over and make one slot", U"Matin| |ja| |Liisan", 5, U"Matti's| |and| |Liisa's",
             U"0188", U"g1",
             [] {
                 // The mark is set at slot 5 as Gen(0). After the join the current slot is 1, so
                 // the check looks for it at Gen(4), where it must be gone.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             true, U"Matti's and Liisa's", U"01", 5, [] { EXPECT_EQ(Gen(4), 0); }},
            {"a front phrase, and, a genitive and a noun make one slot", U"talossa| |ja| |puutarhan| |ovessa",
             7, U"in the house| |and| |garden's| |door", U"018801", U"pr  g1",
             [] {
                 // Four slots become one at slot 1. It keeps its tag "pr", but the "g1" of the
                 // genitive at slot 5 must be blanked, or a later word in that slot would inherit
                 // it.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in the house and garden's door", U"01", 7,
             [] { EXPECT_EQ(To_Utf8(Left(SlotTags, 6)), "pr    "); }},
            {"a translative that the shared to-be rules complete ends the word there", U"x| |Helsingiksi", 3,
             U"house| |to be in Helsinki", U"01", U"",
             [] {
                 WordClass = 9;
                 PrevPendingWord = U"in";
             },
             true, U"house| |in Helsinki", U"0101", 3,
             [] {
                 // The phrase loses its "to be" in the slot and keeps it in PendingWord, and the
                 // slot is now coded and tagged as a front phrase.
                 EXPECT_EQ(Tag_Of(3), "pr");
                 EXPECT_EQ(To_Utf8(PendingWord), "to be");
             }},
            {"a word after a dash and joins it and goes on", U"kone-| |laite", 3, U"machine- and| |device",
             U"01", U"", [] { WordClass = 1; }, false, U"machine- and device", U"", 3, nullptr},
        },
        Stage8_Perfects_Coordination_And_Adessive_Possession);
}

TEST_F(Stage8Test, PendingPrepositionsNegatedPerfectsAndAgreement) {
    // When the front phrase moves behind the noun, slot 3 is left empty and not removed. "is" thus
    // stays at slot 5 and the trail keeps its two earlier codes, now "8888". Without the "pr" tag,
    // as in the row after it, nothing moves.
    Run_Rows(
        {
            {"a waiting preposition after a neutral slot takes the", U"ja| |on| |talossa", 5,
             U"and| |is| |house", U"0188", U"",
             [] {
                 // The preposition is written into the word's own slot with "the", which makes it
                 // a front phrase: code 01 and tag "pr".
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"and| |is| |in the house", U"018801", 5, [] { EXPECT_EQ(Tag_Of(5), "pr"); }},
            {"before a capitalised word it takes no the", U"ja| |on| |Helsingissä", 5, U"and| |is| |Helsinki",
             U"0188", U"",
             [] {
                 WordClass = 2;
                 PendingWord = U"in";
             },
             true, U"and| |is| |in Helsinki", U"018801", 5, nullptr},
            {"from after to: from the word and the previous slot", U"kouluun| |kotoa", 3, U"school| |home",
             U"01", U"",
             [] {
                 // Two prepositions meet. The current word goes first with "from the", and the
                 // previous slot follows it in the same slot.
                 WordClass = 1;
                 PendingWord = U"from";
                 PrevPendingWord = U"to";
             },
             true, U"from the home school", U"01", 3, nullptr},
            {"a front phrase moves behind the noun after it, lowered", U"Suomessa| |talo| |on", 5,
             U"In Finland| |house| |is", U"0101", U"pr", [] { WordClass = 95; }, false,
             U"house in Finland,| || |is", U"8888", 5, nullptr},
            {"a phrase that does not move keeps its capital", U"Suomi| |talo| |on", 5,
             U"Finland| |house| |is", U"0101", U"", [] { WordClass = 95; }, false, U"Finland| |house| |is",
             U"0101", 5, nullptr},
            {"do not at the first negation becomes have not before a participle", U"en| |ole| |syönyt", 5,
             U"do not| |x| |eat", U"7888", U"",
             [] {
                 // A negation is open at slot 1 and the verb is a participle, so "do not" has to
                 // become "have not". Its 78 turns into 88 and the verb goes on without a code.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"have not| |x| |eat", U"8888", 5, nullptr},
            {"do agrees with a singular subject", U"tekeekö| |talo", 3, U"do| |house", U"03", U"",
             [] { WordClass = 1; }, false, U"does| |house", U"03", 3, nullptr},
            {"does agrees with a plural subject", U"tekeekö| |talot", 3, U"does| |houses", U"03", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
             },
             false, U"do| |houses", U"03", 3, nullptr},
            {"a noun after an untagged noun joins it", U"talo| |ovi", 3, U"house| |door", U"01", U"",
             [] { WordClass = 1; }, true, U"house door", U"01", 3, nullptr},
            {"a degree word joins the adjective and only its code leaves", U"talo| |liian| |painava", 5,
             U"house| |too| |heavy", U"0105", U"",
             [] {
                 // The joined slot is the current word again, so the 05 of "too" leaves the trail
                 // and the 01 of "house" stays. The block returns false because "too heavy" still
                 // needs its code.
                 WordClass = 5;
                 PendingWord = U"with";
             },
             false, U"house| |too heavy", U"01", 5, nullptr},
            {"the infinitive after a waiting to", U"alkaa| |syödä", 3, U"begin| |eat", U"03", U"",
             [] {
                 WordClass = 3;
                 PendingWord = U"to";
             },
             true, U"begin| |to eat", U"0303", 3, nullptr},
            {"a waiting preposition before a closing parenthesis", U"talon|) |ovessa", 3, U"house's|) |door",
             U"01", U"g1",
             [] {
                 // The separator is kept inside the joined slot, so the parenthesis survives
                 // between "house's" and "door".
                 WordClass = 1;
                 PendingWord = U"in";
                 Gen(0) = 1;
             },
             true, U"in the house's) door", U"01", 3,
             [] {
                 // The joined slot has changed from a genitive to a front phrase, so "pr" replaces
                 // "g1" and the genitive mark is cleared.
                 EXPECT_EQ(Tag_Of(1), "pr");
                 EXPECT_EQ(Gen(0), 0);
             }},
        },
        Stage8_Pending_Prepositions_Negated_Perfects_And_Agreement);
}

TEST_F(Stage8Test, GenitivePhrasesNumbersAndWordSenses) {
    // The figure rule needs at least one character: "1990" gets code 05 and the tag "Nu", but an
    // empty word must not pass as all digits and goes on uncoded.
    Run_Rows(
        {
            {"an infinitive after a genitive", U"talon| |rakentaa", 3, U"house's| |build", U"01", U"",
             [] {
                 // The dictionary form after a genitive gets "to" in its own slot; the genitive
                 // before it is not joined.
                 WordClass = 3;
                 Headword = U"rakentaa";
                 Gen(-2) = 1;
             },
             true, U"house's| |to build", U"0103", 3, nullptr},
            {"a noun after a genitive after a verb: the roof of the house", U"näki| |talon| |katon", 5,
             U"saw| |house| |roof", U"0301", U"  g1", [] { WordClass = 1; }, true,
             U"saw| |the roof of the house", U"0388", 5,
             [] {
                 // The two nouns change places in slot 3, and the genitive is now spelled out by
                 // "of". Its tag and mark must go, or the next noun would be treated as owned by
                 // this slot.
                 EXPECT_EQ(Tag_Of(3), "  ");
                 EXPECT_EQ(Gen(0), 0);
             }},
            {"after two nouns without a form of be there is no leading the", U"mies| |talon| |katon", 5,
             U"man| |house| |roof", U"0101", U"  g1", [] { WordClass = 1; }, true, U"man| |roof of the house",
             U"0188", 5, nullptr},
            {"a figure is a number word", U"vuonna| |1990", 3, U"in| |1990", U"88", U"",
             [] { WordClass = 5; }, true, U"in| |1990", U"8805", 3, [] { EXPECT_EQ(Tag_Of(3), "Nu"); }},
            {"an empty word is no figure", U"x| |y", 3, U"in| |", U"88", U"", [] { WordClass = 5; }, false,
             U"in| |", U"88", 3, nullptr},
            {"25 and per cent make one genitive slot", U"25| |prosentin", 3, U"25| |per cent", U"05", U"Nu",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"25 per cent", U"01", 3,
             [] {
                 // Unlike the join above, this slot stays a genitive: "g1" replaces the number tag
                 // and Gen(0) remains 1, so a following noun can still attach to it.
                 EXPECT_EQ(Tag_Of(1), "g1");
                 EXPECT_EQ(Gen(0), 1);
             }},
            {"an untagged adjective joins the noun and goes on as the current word", U"iso| |talo| |on", 3,
             U"big| |house", U"05", U"", [] { WordClass = 1; }, false, U"big house", U"", 3, nullptr},
            {"has after a plural word is have", U"talot| |omistaa", 3, U"houses| |has bought", U"01", U"",
             [] {
                 WordClass = 8;
                 PrevPlural = 1;
             },
             false, U"houses| |have bought", U"01", 3, nullptr},
            {"its and a verb: to ... it", U"sen| |rakentaa", 3, U"its| |build", U"98", U"",
             [] {
                 // The possessive becomes the object behind the verb, "its" turning into "it", and
                 // the joined slot is neutral with 88 instead of 98.
                 WordClass = 3;
                 Headword = U"rakentaa";
             },
             true, U"to build it", U"88", 3, nullptr},
        },
        Stage8_Genitive_Phrases_Numbers_And_Word_Senses);
}

// A dictionary-form verb after a noun and before punctuation is the noun's
// present tense: after a singular noun it is made third person, after a
// plural one it stays; both end the word with the verb's code.
TEST_F(Stage8Test, VerbBeforePunctuationAgreesWithTheNoun) {
    const struct {
        const char* name;
        // For the verb, Plural 1 stands for the third person form, so the expected value is the
        // reverse of the noun's: a singular noun (0) gives 1 and a plural noun (1) gives 0.
        long prev_plural;
        long plural_out;
    } cases[] = {
        {"after a singular noun", 0, 1},
        {"after a plural noun", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        // The full stop directly after "syö" supplies the punctuation the rule looks for; the
        // comma stands between noun and verb.
        Lay(U"kissa|, |syö|.", 3, U"cat|, |eat", U"01");
        WordClass = 3;
        Headword = U"syö";
        PrevPlural = c.prev_plural;
        EXPECT_TRUE(Stage8_Noun_Groups_Genitives_And_Translative_Joins());
        EXPECT_EQ(Plural, c.plural_out);
        EXPECT_EQ(To_Utf8(ClassCodes), "0103");
        EXPECT_EQ(TargetIndex, 3);
        // The text is compared for the plural noun, where the verb must stay bare; for the
        // singular the Plural flag is the evidence.
        if (c.prev_plural > 0) {
            EXPECT_EQ(To_Utf8(T(0)), "eat");
        }
    }
}

// The singular partitive: "taloa" is one house unless a number stands before it.
TEST_F(Stage8Test, PartitiveSingularUnlessAfterANumber) {
    const struct {
        const char* name;
        // The source word is "kolme" in both cases, so the tag of the previous slot, and not its
        // text, decides.
        TextView tags;
        long plural_out;
    } cases[] = {
        {"after an untagged word", U"", 0},
        {"after a number", U"Nu", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"kolme| |taloa", 3, U"three| |house", U"88", c.tags);
        WordClass = 1;
        // Plural starts at 1, so the first case shows the rule clearing it and the second shows
        // the number tag holding it back.
        Plural = 1;
        // "taloa" is the headword "talo" with the partitive ending, which is how the form can be
        // told from a real plural.
        Headword = U"talo";
        PendingWord = U"x";
        Stage8_Genitive_Phrases_Numbers_And_Word_Senses();
        EXPECT_EQ(Plural, c.plural_out);
    }
}

}  // namespace
}  // namespace quorva
