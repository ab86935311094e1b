// The first four rule blocks of stage 5 on their own: state in (slots,
// codes, tags, flags) to state out, a row per completing, joining and
// consuming family, and the rows where a wrong result was mended.
#include "stage5_fixture.h"

namespace quorva {
namespace {

// Read a row's result from the return value and the code trail together. A code takes two
// characters and words stand in the odd slots, so a completed word in slot n leaves n + 1
// characters: "his house" in slot 1 returns true with "01". On false the current word still has no
// code, which leaves n - 1 characters. "Matti's and Liisa's" therefore ends in slot 1 with an
// empty trail, because the join also drops the "01" of the slot it merged into.
TEST_F(Stage5Test, WordSensesQuantitiesAndGenitiveJoins) {
    // A row reads: name, source slots, source position, English slots, codes, tags, set-up,
    // expected return, then the expected slots, codes and source position, and a last check or
    // nullptr. The bar separates slots, and the space between two words is a slot of its own. The
    // source position moves past the words a rule uses up: "vuosia| |1990| |asti" starts at 1 and
    // ends at 5, so neither the year nor "asti" comes up again. Without a year it must stay at 1.
    Run_Rows(
        {
            {"last as a participle is lasted", U"kesti", 1, U"last", U"", U"",
             [](Stage5_Locals&) {
                 // The verb class and the tense together pick the form: tense 2 gives "lasted"
                 // with the tag "pp", while a simple past is set up with tense 1 and tagged "pt".
                 WordClass = 3;
                 Tense = 2;
             },
             true, U"lasted", U"03", 1, [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "pp"); }},
            {"a fraction word completes as a noun whatever its case", U"Neljännes", 1, U"Quarter", U"", U"",
             nullptr, true, U"Quarter", U"01", 1, nullptr},
            {"a noun with a possessive suffix joins the possessive", U"hänen| |talonsa", 3, U"his| |house",
             U"98", U"",
             [](Stage5_Locals&) {
                 WordClass = 1;
                 // The pending word is the same "his" that already stands in slot 1. The join has
                 // to use it up, so that the result has it once and nothing is left waiting for a
                 // later word.
                 PendingWord = U"his";
             },
             true, U"his house", U"01", 3, [](const Stage5_Locals&) { EXPECT_TRUE(PendingWord.empty()); }},
            {"a genitive pair with and joins and goes on", U"Matin ja| |Liisan", 3, U"Matti's and| |Liisa's",
             U"01", U"g1",
             [](Stage5_Locals&) {
                 WordClass = 2;
                 Gen(0) = 1;
             },
             false, U"Matti's and Liisa's", U"", 3, nullptr},
            {"eivät ole after a noun reads as a relative clause", U"lapset| |eivät ole", 3,
             U"children| |are not", U"01", U"", nullptr, false, U"children| |that not", U"01", 3,
             [](const Stage5_Locals&) { EXPECT_EQ(WordClass, 8); }},
            {"eivät ole after they stays the negated verb", U"he| |eivät ole", 3, U"they| |are not", U"29",
             U"", nullptr, false, U"they| |are not", U"29", 3, nullptr},
            {"vuoden takes its year", U"vuoden| |1990| |aikana", 1, U"year", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"year 1990", U"", 3, nullptr},
            {"for years until a year consumes the year and asti", U"vuosia| |1990| |asti|.", 1, U"for years",
             U"", U"", [](Stage5_Locals&) { WordClass = 9; }, false, U"until the year 1990", U"", 5, nullptr},
            {"for years with no year consumes nothing", U"vuosia| |asti|.", 1, U"for years", U"", U"",
             [](Stage5_Locals&) { WordClass = 9; }, false, U"for years", U"", 1, nullptr},
            {"a noun before a hyphen and ja takes and", U"x| |koti|- |ja| |ulkomaat", 3, U"x| |home", U"01",
             U"", [](Stage5_Locals&) { WordClass = 1; }, true, U"x| |home and", U"0101", 5, nullptr},
            // "his " is removed as a word only: "this" keeps its letters.
            {"his after a waiting preposition goes, this stays", U"talossaan", 1, U"his this house", U"", U"",
             [](Stage5_Locals&) {
                 // The class goes in as 5 and must come out as 1, although the block returns
                 // false: the word is reclassified here and completed later. The waiting "in"
                 // belongs to the condition and is not written into the slot by this block.
                 WordClass = 5;
                 PrevWordClass = 1;
                 PrevPendingWord = U"in";
             },
             false, U"this house", U"", 1, [](const Stage5_Locals&) { EXPECT_EQ(WordClass, 1); }},
        },
        Stage5_Word_Senses_Quantities_And_Genitive_Joins);
}

// Joins here shorten the sentence. "5| |and| |6" fills slots 1 to 5 and ends as "5 and 6" in slot
// 1, so the trail shrinks from "0588" plus the missing third code to a single "05", while the
// source position stays at 5 because no further source word was read. The hyphen rows do the
// opposite: the English stays in slot 1 and the source moves from 1 to 3, past "ja" or "tai".
TEST_F(Stage5Test, ArticlesJoinsAndNumberAgreement) {
    // The article rows pick words that end in an article's letters. Cutting "a " wherever it
    // occurs would turn "pizza bar" into "pizzbar", and cutting "an " would turn "urban area" into
    // "urbarea". The match therefore needs a word boundary on both sides.
    Run_Rows(
        {
            {"a noun after a verb at the end of a clause takes the", U"näin| |talon|.", 3, U"saw| |house",
             U"03", U"", [](Stage5_Locals&) { WordClass = 1; }, true, U"saw| |the house", U"0301", 3,
             nullptr},
            {"is not before a plain verb becomes does not", U"x| |ui", 3, U"is not quite| |swim", U"88", U"",
             [](Stage5_Locals&) {
                 // The rule for this verb rewrites the slot before it: "is not quite" turns into
                 // "does not quite" and keeps its "88", and "swim" itself gets "03" unchanged.
                 WordClass = 3;
                 Headword = U"ui";
             },
             true, U"does not quite| |swim", U"8803", 3, nullptr},
            {"two numbers with and join into the first", U"5| |ja| |6", 5, U"5| |and| |6", U"0588", U"Nu",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"5 and 6", U"05", 5, nullptr},
            {"a hyphenated first half takes and and consumes ja", U"koti|- |ja| |ulkomaat", 1, U"home", U"",
             U"", [](Stage5_Locals&) { WordClass = 1; }, false, U"home and", U"", 3, nullptr},
            {"or for tai", U"koti|- |tai| |ulkomaat", 1, U"home", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"home or", U"", 3, nullptr},
            // A leading article goes as a whole word only.
            {"a pizza bar keeps its pizza", U"pizzabaari", 1, U"a pizza bar", U"", U"", nullptr, false,
             U"pizza bar", U"", 1, nullptr},
            {"an urban area keeps its urban", U"taajama", 1, U"an urban area", U"", U"", nullptr, false,
             U"urban area", U"", 1, nullptr},
            {"the breathe keeps its e", U"hengitys", 1, U" the breathe ", U"", U"", nullptr, false,
             U"breathe", U"", 1, nullptr},
            {"the inside the phrase goes too", U"x", 1, U"the house of the man", U"", U"", nullptr, false,
             U"house of man", U"", 1, nullptr},
        },
        Stage5_Articles_Joins_And_Number_Agreement);
}

// The clock rows move the preposition out of its own slot. "at| |7" ends with slot 1 empty but
// still coded "01", and "at 07:00" in slot 3 coded "88". Keeping the emptied slot keeps the codes
// lined up with the slots. A single digit is padded, 7 to "07:00", and 12 is left at its width.
// With "asti" the preposition becomes "up to" and the source goes on from 3 to 5.
TEST_F(Stage5Test, GenitiveChainsMinenPhrasesAndClockTimes) {
    Run_Rows(
        {
            {"a quantity word takes the number after it", U"noin| |5", 3, U"about| |5", U"05", U"",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"about 5", U"05", 3,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "Nu"); }},
            {"a month takes its day", U"toukokuun| |5|.", 1, U"may", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"may 5", U"", 3, nullptr},
            // An empty slot is no day: the full stop is not consumed.
            {"a month at the end of the sentence keeps its full stop", U"toukokuussa|.", 1, U"may", U"", U"",
             [](Stage5_Locals&) { WordClass = 1; }, false, U"may", U"", 1, nullptr},
            {"an hour after kello is at hh:00", U"kello| |7|.", 3, U"at| |7", U"01", U"",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"| |at 07:00", U"0188", 3, nullptr},
            {"two digits after klo keep their width", U"klo| |12|.", 3, U"at| |12", U"01", U"",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"| |at 12:00", U"0188", 3, nullptr},
            {"asti after the hour is up to and is consumed", U"kello| |7| |asti|.", 3, U"at| |7", U"01", U"",
             [](Stage5_Locals&) { WordClass = 5; }, true, U"| |up to 07:00", U"0188", 5, nullptr},
            {"kannattaa with a plain verb: is worth doing", U"kannattaa| |lukea", 3, U"is worth| |read",
             U"03", U"",
             [](Stage5_Locals&) {
                 // The verb takes its -ing form and joins slot 1, so one "03" covers the whole
                 // phrase. In the next row the phrase stays in two slots, and "is" keeps its "95"
                 // beside the "03" of "to do".
                 WordClass = 3;
                 Headword = U"lukea";
             },
             true, U"is worth reading", U"03", 3, nullptr},
            {"a plain verb after is takes to", U"on| |tehdä", 3, U"is| |do", U"95", U"",
             [](Stage5_Locals&) {
                 WordClass = 3;
                 Headword = U"tehdä";
             },
             true, U"is| |to do", U"9503", 3, nullptr},
            // The title routine never completes a word: a flag left set
            // before does not end the word without a code.
            {"a title before a name goes on whatever the flag holds", U"herra| |Virtanen", 1, U"mr", U"", U"",
             [](Stage5_Locals&) {
                 WordClass = 1;
                 Headword = U"herra";
                 RuleFired = 1;
             },
             false, U"mr", U"", 1, nullptr},
            {"an ablative pronoun is a noun with its preposition", U"minulta", 1, U"from me", U"", U"",
             [](Stage5_Locals&) { Headword = U"minulta"; }, true, U"from me", U"01", 1,
             [](const Stage5_Locals&) { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Stage5_Genitive_Chains_Minen_Phrases_And_Clock_Times);
}

// The negation's slot is found on the code grid only: a "97" followed by
// an "88" holds "78" across two codes, which is no negation.
TEST_F(Stage5Test, NegationIsFoundOnTheCodeGridOnly) {
    // A code for the word in slot n starts at character n, counted from one, so the position found
    // is also the slot number. In "017888" the "78" starts at 3, which is slot 3. In "019788" it
    // starts at 4, between two codes, and the answer must be 0.
    const struct {
        const char* name;
        TextView codes;
        long negation_pos;
    } cases[] = {
        {"a negation code of its own", U"017888", 3},
        {"78 across two codes", U"019788", 0},
        {"no negation", U"010101", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"a| |b| |c| |d", 7, U"a| |b| |c| |d", c.codes);
        // The position is a result of the block, so the locals are made anew for each case; a
        // value left from the case before could hide a missed search.
        Stage5_Locals locals;
        // The block completes nothing here and still has to leave the position in the locals,
        // where the negation rules of other blocks read it.
        EXPECT_FALSE(Stage5_Genitive_Chains_Minen_Phrases_And_Clock_Times(locals));
        EXPECT_EQ(locals.NegationPos, c.negation_pos);
    }
}

// The negation rows differ in where the English "not" ends up. Directly before the verb, slot 3
// itself becomes " does not". With an auxiliary between them, "not" moves to "could" in slot 5 and
// slot 3 is left empty. In both cases the "78" of slot 3 turns into "88", so that a later search
// on the codes does not find the same negation twice.
TEST_F(Stage5Test, AgesNegationArticlesAndProgressives) {
    Run_Rows(
        {
            {"a number alone is a number", U"5", 1, U"5", U"", U"", nullptr, true, U"5", U"05", 1,
             [](const Stage5_Locals&) {
                 // No set-up is given, so the digit alone has to lead the block to class 5, the
                 // code "05" and the tag "Nu".
                 EXPECT_EQ(Tag_Of(1), "Nu");
                 EXPECT_EQ(WordClass, 5);
             }},
            {"an age joins its quantity word and goes on", U"yli| |viisivuotiaat", 3,
             U"over| |five-year-olds", U"05", U"", nullptr, false, U"over five-year-olds", U"", 3, nullptr},
            {"a noun after has takes an article; the first word goes lower case", U"Matilla on| |omena", 3,
             U"Matti has| |apple", U"88", U"",
             [](Stage5_Locals&) {
                 // The article follows the first letter of the noun, so "apple" takes "an". The
                 // word before is changed in the same step, from "Matti has" to "matti has".
                 WordClass = 1;
                 Headword = U"omena";
             },
             true, U"matti has| |an apple", U"8801", 3, nullptr},
            {"a negated verb right after the negation", U"minä| |en| |tule", 5, U"i| |not| |come", U"2978",
             U"",
             [](Stage5_Locals& v) {
                 WordClass = 3;
                 // The block runs alone here, so the position is set by hand to the slot of "not",
                 // the value that the search on the codes would give for "2978".
                 v.NegationPos = 3;
             },
             true, U"i| | does not| |come", U"298803", 5, nullptr},
            {"a negated verb after an auxiliary", U"hän| |ei| |voi| |tulla", 7, U"he| |not| |could| |come",
             U"297888", U"",
             [](Stage5_Locals& v) {
                 WordClass = 3;
                 v.NegationPos = 3;
             },
             true, U"he| || |could not| |come", U"29888803", 7,
             [](const Stage5_Locals&) { EXPECT_EQ(RuleFired, 1); }},
            // A stale flag from an earlier routine does not swallow the negation.
            {"a stale flag still gives does not", U"minä| |en| |tule", 5, U"i| |not| |come", U"2978", U"",
             [](Stage5_Locals& v) {
                 WordClass = 3;
                 RuleFired = 1;
                 v.NegationPos = 3;
             },
             true, U"i| | does not| |come", U"298803", 5, nullptr},
            {"would after a negation is would not", U"hän| |ei| |menisi", 5, U"he| |not| |would go", U"2978",
             U"",
             [](Stage5_Locals& v) {
                 WordClass = 3;
                 // The pending word is filled but must not show up in the result, which is "would
                 // not go". The phrase is completed with "88" and not with the "03" of the plain
                 // negated verbs.
                 PendingWord = U"x";
                 v.NegationPos = 3;
             },
             true, U"he| || |would not go", U"298888", 5, nullptr},
            // The negative verb leaves the sentence when the negative form is made.
            {"a pending pronoun before a negated verb", U"hän| |ei| |tule", 5, U"he| |not| |come", U"2978",
             U"",
             [](Stage5_Locals&) {
                 // The negation position is not set in this row, unlike in those above, and the
                 // "not" in slot 3 must still be found and emptied. The pending "he" is written
                 // before "does not come".
                 WordClass = 3;
                 PendingWord = U"he";
             },
             true, U"he| || |he does not come", U"298803", 5, nullptr},
            {"a noun after a between phrase goes first", U"jokien välissä| |talot", 3,
             U"between the rivers| |houses", U"01", U"", [](Stage5_Locals&) { WordClass = 1; }, true,
             U"houses between the rivers", U"01", 3, nullptr},
            {"a long-vowel present form is progressive and takes nyt", U"hän| |juoksee| |nyt|.", 3,
             U"he| |run", U"29", U"",
             [](Stage5_Locals&) {
                 WordClass = 3;
                 // The headword differs from the source form "juoksee", whose long vowel makes the
                 // rule choose the progressive. "nyt" is read ahead, which moves the source from 3
                 // to 5, and its "now" goes between "is" and "running".
                 Headword = U"juosta";
             },
             true, U"he| |is now running", U"2903", 5, nullptr},
        },
        Stage5_Ages_Negation_Articles_And_Progressives);
}

}  // namespace
}  // namespace quorva
