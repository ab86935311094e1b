// The first rule blocks of stage 3 on their own: state in (slots, codes,
// tags, flags) to state out, a row per merging, completing, consuming and
// falling-through family.
#include "stage3_fixture.h"

namespace quorva {
namespace {

using Stage3OpeningBlocksTest = Stage3Test;

// The tag on the slot before decides the first two rows. With g1, "sailing" goes in front of
// "boat" and both share one slot coded 88. Without it the words stay apart, slot 1 is recoded from
// 01 to 88, and "for" is left in PendingWord.
TEST_F(Stage3OpeningBlocksTest, MiseFormsNegationAndOpeningRules) {
    // A slot that loses its word may stay as an empty slot. In the kävele row "not" moves into the
    // verb's slot 5 and slot 3 is left empty, but it keeps a code, 88 in place of 78, so 298803
    // still has one code for each of the slots 1, 3 and 5.
    Run_Rows(
        {
            {"-miselle nominal goes in front of its marked genitive", U"veneen| |purjehtimiselle", 3,
             U"boat| |sailing", U"01", U"g1", [] { WordClass = 1; }, true, U"for sailing the boat", U"88", 3,
             nullptr},
            {"-miselle without a marked genitive only waits with for", U"vene| |purjehtimiselle", 3,
             U"boat| |sailing", U"01", U"", [] { WordClass = 1; }, false, U"boat| |sailing", U"88", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "for"); }},
            {"be after a plural noun", U"koirat| |olla", 3, U"dogs| |be happy", U"01", U"",
             [] {
                 // PrevPlural speaks of the word before, "dogs", and makes "be" come out as "are";
                 // the rest of the slot, "happy", is untouched.
                 WordClass = 3;
                 PrevPlural = 1;
             },
             true, U"dogs| |are happy", U"0103", 3, nullptr},
            {"present verb after the negative verb", U"hän| |ei| |kävele", 5, U"he| |not| |walk", U"2978",
             U"", [] { WordClass = 3; }, true, U"he| || |does not  walk", U"298803", 5, nullptr},
            {"simple past with no negation", U"mies| |käveli", 3, U"man| |walk", U"01", U"",
             [] {
                 // Tense 1 asks for the simple past, which is right only while the trail holds no
                 // 78. After a negation the auxiliary carries the tense and the verb keeps its
                 // base form.
                 WordClass = 3;
                 Tense = 1;
             },
             true, U"man| |walked", U"0103", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pt"); }},
            {"year and asti are consumed", U"vuosia| |2000| |asti", 1, U"for years", U"", U"", nullptr, true,
             U"until the year 2000", U"88", 5, nullptr},
            {"two genitives joined by and", U"Matin| |ja| |Liisan", 5, U"Matti| |and| |Liisa", U"8888", U"g1",
             [] {
                 // Slot 1 is coded 88 here and not 01, and the joined names still end as a single
                 // 01.
                 WordClass = 2;
                 Gen(0) = 1;
             },
             true, U"Matti and Liisa", U"01", 5, nullptr},
            {"his inside a phrase becomes the, and the word goes on", U"talossaan", 1, U"in his house", U"",
             U"", [] { WordClass = 9; }, false, U"in the house", U"", 1, nullptr},
        },
        Stage3_Mise_Forms_Negation_And_Opening_Rules);
}

// Rules that use words ahead must move the source index over them. The date row starts on slot 1
// and ends on slot 5, because "5" and päivänä are already part of "on 5 May"; an index left on
// slot 1 would have them translated again.
TEST_F(Stage3OpeningBlocksTest, GenitiveMergesInfinitivesAndFirstWord) {
    // The source separator can change even when the target does not: in the omena row the blank on
    // slot 6, before nyt, becomes a comma.
    Run_Rows(
        {
            {"number word and plural genitive in one slot", U"kolme| |auton", 3, U"three| |car", U"05", U"Nu",
             [] {
                 // Each flag has its own effect: Plural turns "car" into "cars", and Gen(0)
                 // replaces the old tag Nu with g1. The number's code 05 gives way to 01.
                 WordClass = 1;
                 Gen(0) = 1;
                 Plural = 1;
             },
             true, U"three cars", U"01", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"singular noun after a verb, a comma after it", U"mies| |syö| |omena| |nyt", 5,
             U"man| |eats| |apple", U"0103", U"", [] { WordClass = 1; }, true, U"man| |eats| |apple",
             U"010301", 5, [] { EXPECT_EQ(To_Utf8(S(1)), ", "); }},
            {"a verb of seeming before an ablative", U"poika| |näyttää| |väsyneeltä", 5,
             U"boy| |shows| |tired", U"0103", U"",
             [] {
                 // The ablative ending has left "from" waiting, but after a verb of seeming it has
                 // no English counterpart. The rule turns "shows" into "looks" and clears
                 // PendingWord, or "from" could still be put before a word.
                 WordClass = 5;
                 PendingWord = U"from";
             },
             false, U"boy| |looks| |tired", U"0103", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"to before a verb after possibility", U"mahdollisuus| |valita", 3, U"possibility| |choose",
             U"01", U"", [] { WordClass = 3; }, true, U"possibility| |to choose", U"0103", 3, nullptr},
            {"a date with päivänä consumes the day and the word", U"toukokuun| |5| |päivänä", 1, U"may", U"",
             U"", [] { WordClass = 1; }, true, U"on 5 May", U"88", 5, nullptr},
            {"a number as the first word", U"5", 1, U"5", U"", U"", [] { WordClass = 5; }, true, U"5", U"05",
             1, nullptr},
            {"on the table consumes päällä", U"istuu| |pöydän| |päällä", 3, U"sits| |table", U"03", U"",
             [] {
                 // päällä supplies the "on", so the phrase is coded 88 and the source index ends
                 // on slot 5.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"sits| |on the table", U"0388", 5, nullptr},
            {"could not have empties the first auxiliary", U"hän| |olisi| |voinut| |maalata", 7,
             U"he| |would| |could not| |paint", U"299588", U"",
             [] {
                 // "would" is given up in favour of "could not have". Its slot 3 stays but is
                 // empty, with 95 changed to 88, and "painted" adds 03, so 299588 becomes
                 // 29888803: four codes for the slots 1, 3, 5 and 7.
                 WordClass = 3;
                 Headword = U"maalata";
             },
             true, U"he| || |could not have| |painted", U"29888803", 7, nullptr},
        },
        Stage3_Genitive_Merges_Infinitives_And_First_Word);
}

// "still" reaches the verb from either side. As the current word yhä it moves back into "is
// running", and slot 5 disappears without a code. As vielä ahead of the verb it is taken in by
// "come", and the source index goes from 3 to 5.
TEST_F(Stage3OpeningBlocksTest, VerbFormsNumbersAndPossessiveDeterminers) {
    // Joined numbers may end the word or not. "5 and 6" is tagged Nu but left uncoded, while
    // "twenty five" is complete because slot 1 already had its 05.
    Run_Rows(
        {
            {"could have and the participle", U"hän| |voinut| |maalata", 5, U"he| |could| |paint", U"2995",
             U"",
             [] {
                 // "could" keeps its code 95 when it grows to "could have"; only the participle
                 // adds a code.
                 WordClass = 3;
                 Headword = U"maalata";
             },
             true, U"he| |could have| |painted", U"299503", 5, nullptr},
            {"still joins the progressive before it", U"hän| |juoksee| |yhä", 5, U"he| |is running| |still",
             U"2903", U"", [] { WordClass = 8; }, true, U"he| |is still running", U"2903", 5, nullptr},
            {"still before a plural verb consumes vielä", U"he| |tulevat| |vielä", 3, U"they| |come", U"29",
             U"",
             [] {
                 WordClass = 3;
                 Plural = 1;
             },
             true, U"they| |still come", U"2903", 5, nullptr},
            {"two numbers joined by ja", U"5| |ja| |6", 1, U"5", U"", U"", [] { WordClass = 5; }, false,
             U"5 and 6", U"", 5, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"a subject pronoun", U"hän", 1, U"he", U"", U"", [] { WordClass = 29; }, true, U"he", U"29", 1,
             nullptr},
            {"a long-vowel verb in the progressive", U"mies| |juoksee", 3, U"man| |run", U"01", U"",
             [] {
                 WordClass = 3;
                 // The long vowel is the ee at the end of this form. It selects the progressive,
                 // and "run" doubles its consonant in "is running".
                 Headword = U"juoksee";
             },
             true, U"man| |is running", U"0103", 3, nullptr},
            {"a number word joins the number before it", U"kaksikymmentä| |viisi", 3, U"twenty| |five", U"05",
             U"", [] { WordClass = 5; }, true, U"twenty five", U"05", 3,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
        },
        Stage3_Verb_Forms_Numbers_And_Possessive_Determiners);
}

// Finnish expresses having with an owner in the adessive and a form of olla: "miehellä on koira"
// means that the man has a dog. The rules therefore fold owner and verb into one slot coded 88 and
// move the source index from 1 to 3. The verb follows number and tense: "men have", "man has",
// "woman had".
TEST_F(Stage3OpeningBlocksTest, NegatedPerfectsClockTimesAndAdessiveOwners) {
    // The same number with the same class is a clock time only after klo. There 10 becomes "at
    // 10:00" and aikaan on slot 5 is used up; after koira nothing changes.
    Run_Rows(
        {
            {"clock hour after klo with aikaan", U"klo| |10| |aikaan", 3, U"clock| |10", U"88", U"",
             [] { WordClass = 5; }, true, U"clock| |at 10:00", U"8801", 5, nullptr},
            {"a number elsewhere is no clock time", U"koira| |10", 3, U"dog| |10", U"01", U"",
             [] { WordClass = 5; }, false, U"dog| |10", U"01", 3, nullptr},
            {"a perfect after en", U"en| |nähnyt", 3, U"not| |seen", U"78", U"",
             [] {
                 // en is the first person of the negative verb, so the pronoun has to be supplied:
                 // "not" becomes "i have not". The block returns false with 78 still in place, as
                 // "seen" has yet to be coded.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"i have not| |seen", U"78", 3, nullptr},
            {"a participle in -ut after is takes has", U"hän| |on| |saapunut", 5, U"he| |is| |arrive",
             U"2995", U"",
             [] {
                 // The auxiliary changes from "is" to "has" under its old code 95, and "arrive"
                 // takes its ending as a new word with 03.
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"he| |has| |arrived", U"299503", 5, nullptr},
            {"a plural adessive owner with on", U"miehillä| |on| |koira", 1, U"man", U"", U"",
             [] {
                 WordClass = 1;
                 Plural = 1;
                 // The adessive ending is noted here as a waiting "on", which must not reach the
                 // text when the phrase expresses ownership. In the with and at rows the
                 // preposition is already part of the word and is taken off it.
                 PendingWord = U"on";
             },
             true, U"men have", U"88", 3, nullptr},
            {"an adessive owner with oli", U"naisella| |oli| |auto", 1, U"woman", U"", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"on";
             },
             true, U"woman had", U"88", 3, nullptr},
            {"a phrase with with and on", U"miehellä| |on| |koira", 1, U"with the man", U"", U"",
             [] { WordClass = 9; }, true, U"man has", U"88", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"a phrase with at and on", U"kaupalla| |on| |kahvila", 1, U"at the shop", U"", U"",
             [] { WordClass = 9; }, true, U"shop has", U"88", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
        },
        Stage3_Negated_Perfects_Clock_Times_And_Adessive_Owners);
}

}  // namespace
}  // namespace quorva
