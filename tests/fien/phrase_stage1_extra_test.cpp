// The side rule list of stage 1, block by block: state in (slots, codes,
// tags, flags) to state out, with whether the rule ended the list and what it
// reported through the flag.
#include "phrase_fixture.h"

namespace quorva {
namespace {

// Drives the four blocks of the stage 1 side rule list one at a time, then the whole list through
// FiEn_Stage_1_Extra. Each case gives Run the source slots, the index, the target slots, the codes
// and the tags, then a setup for the remaining globals. After the setup come the expected results:
// whether the block ended the list, the target slots, the codes, the index and an optional extra
// check. The returned bool and the RuleFired flag are separate answers, since a block can end the
// list and still report 0.
class Stage1ExtraTest : public PhraseRulesTest {};

void Handled_Is(long expected) {
    // RuleFired is the global that the blocks fill by reference. In these tables 0 goes with a
    // list that runs on or one that ends with the word still incomplete, while 1 and 2 come with a
    // list that ended.
    EXPECT_EQ(RuleFired, expected);
}

TEST_F(Stage1ExtraTest, QuestionsAndFirstWords) {
    // Word tests must match whole words: "i have" turns round to "have I", but the i that ends
    // "hawaii" must not count as the pronoun.
    Run(
        {
            {"have I in a question", U"x| |y|?", 3, U"x| |i have eaten", U"88", U"", [] { WordClass = 9; },
             false, U"x| |have I eaten", U"88", 3, nullptr},
            {"a word that ends in i is no pronoun", U"x| |y|?", 3, U"x| |hawaii have", U"88", U"",
             [] { WordClass = 9; }, false, U"x| |hawaii have", U"88", 3, nullptr},
            {"a waiting to be after former", U"entinen| |iso", 3, U"former| |big", U"05", U"",
             [] {
                 // The waiting "to be" goes into the current slot, the slot of "former" is
                 // emptied, and the block appends 08 itself, so "05" becomes "0508".
                 WordClass = 5;
                 PendingWord = U"to be";
             },
             true, U"| |to be even more big", U"0508", 3, [] { Handled_Is(2); }},
            {"year and its number in one slot", U"vuosi| |1990", 3, U"year| |1990", U"01", U"",
             [] { WordClass = 5; }, true, U"year 1990", U"01", 3, [] { Handled_Is(2); }},
            {"a pronoun opens the sentence", U"hän|, |x", 1, U"he", U"", U"", [] { WordClass = 9; }, true,
             U"he", U"29", 1,
             [] {
                 // The rule ends the list at the pronoun, having added code 29. The separator
                 // after the word holds a comma, and it is counted here too.
                 Handled_Is(1);
                 EXPECT_EQ(CommaCount, 1);
             }},
            {"a singular noun opens the sentence", U"talo", 1, U"house", U"", U"", [] { WordClass = 1; },
             true, U"house", U"01", 1, [] { Handled_Is(1); }},
            {"such before a noun as the second word", U"sellainen| |talo", 3, U"Such| |house", U"05", U"",
             [] {
                 // A genitive noun after "Such" rewrites only the word before, to "This is how"
                 // with code 88. The noun itself is left for later rules, hence false and a flag
                 // of 0.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             false, U"This is how| |house", U"88", 3, [] { Handled_Is(0); }},
            {"a base-form verb after a genitive noun takes to", U"talon| |rakentaa", 3, U"house| |build",
             U"01", U"g1",
             [] {
                 // Headword equals the word as laid, which makes it a base form. After a genitive
                 // noun it becomes "to build", and its code 03 joins the trail.
                 WordClass = 3;
                 Headword = U"rakentaa";
             },
             true, U"house| |to build", U"0103", 3, [] { Handled_Is(1); }},
        },
        +[] { return Extra_Questions_And_First_Words(RuleFired); });
}

TEST_F(Stage1ExtraTest, NamesNounGroupsAndWaitingPrepositions) {
    Run(
        {
            {"A and B between two genitives", U"Matin| |ja| |Liisan", 5, U"Matti| |and| |Liisa", U"0188",
             U"g1",
             [] {
                 // The first name is a genitive by its tag g1 and the second by this flag. The
                 // three words become one noun phrase, and "0188" shrinks to "01".
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"Matti and Liisa", U"01", 5, [] { Handled_Is(1); }},
            {"a waiting case preposition after a genitive", U"talon| |katolla", 3, U"house| |roof", U"01",
             U"g1",
             [] {
                 WordClass = 1;
                 // The waiting "on" goes in front of the joined phrase, not just before "roof",
                 // giving "on the house roof".
                 PendingWord = U"on";
             },
             true, U"on the house roof", U"01", 3,
             [] {
                 Handled_Is(1);
                 // The joined slot loses its g1 tag and becomes pr, so later rules see a
                 // preposition phrase there instead of a genitive.
                 EXPECT_EQ(To_Utf8(TagAt(1)), "pr");
             }},
            {"the -s form after hän", U"hän| |kävelee", 3, U"he| |walk", U"29", U"",
             [] {
                 WordClass = 3;
                 Headword = U"kävelee";
             },
             true, U"he| |walks", U"2903", 3, [] { Handled_Is(1); }},
            // "-in " becomes a waiting "in", and the noun with its waiting word
            // ends the list without being complete.
            {"the -in joint waits as in", U"x| |y", 3, U"x| |city-in hall", U"88", U"", [] { WordClass = 9; },
             true, U"x| |city hall", U"88", 3,
             [] {
                 // Cutting "-in " leaves "city hall" and a waiting "in". The class moves from 9 to
                 // 1, but no code is added, because the noun still has to take its preposition.
                 Handled_Is(0);
                 EXPECT_EQ(To_Utf8(PendingWord), "in");
                 EXPECT_EQ(WordClass, 1);
             }},
            {"a possessive determiner and the noun that waited for it", U"hänen| |talonsa", 3, U"his| |house",
             U"98", U"",
             [] {
                 WordClass = 1;
                 // The determiner is both in the slot before and waiting. The result holds it
                 // once, "his house", and the trail changes from "98" to "88".
                 PendingWord = U"his";
             },
             true, U"his house", U"88", 3, [] { Handled_Is(1); }},
        },
        +[] { return Extra_Names_Noun_Groups_And_Waiting_Prepositions(RuleFired); });
}

TEST_F(Stage1ExtraTest, VerbPhrasesAndWordFixes) {
    Run(
        {
            {"does he and the waiting phrase", U"x| |hän", 3, U"do| |he", U"95", U"",
             [] {
                 // Code 95 belongs to the "do" already placed. The English pronoun decides its
                 // form, "he" giving "does" and "they" in the next case "do", and the waiting "go"
                 // follows the pronoun.
                 WordClass = 29;
                 PendingPhrase = U"go";
             },
             true, U"does he go", U"95", 3,
             [] {
                 Handled_Is(1);
                 // The phrase has been placed, so it must be cleared or a later word could place
                 // it again.
                 EXPECT_EQ(To_Utf8(PendingPhrase), "");
             }},
            {"do they", U"x| |he", 3, U"does| |they", U"95", U"",
             [] {
                 WordClass = 29;
                 PendingPhrase = U"go";
             },
             true, U"do they go", U"95", 3, nullptr},
            {"hold before a base-form verb is should", U"x| |uida", 3, U"hold| |swim", U"03", U"",
             [] {
                 // "hold" is changed in the slot before only because a base-form verb follows, and
                 // the trail grows from "03" to "0303".
                 WordClass = 3;
                 Headword = U"uida";
             },
             true, U"should| |swim", U"0303", 3, [] { Handled_Is(1); }},
            {"a plural subject and its verb", U"miehet| |kävelevät", 3, U"men| |walk", U"01", U"",
             [] {
                 WordClass = 3;
                 // Subject and verb are both marked plural here, and the verb then reads "are
                 // walking".
                 Plural = 1;
                 PrevPlural = 1;
             },
             true, U"men| |are walking", U"0103", 3, nullptr},
            {"something before a noun", U"jotain| |hyvää| |x", 3, U"something| |food", U"88", U"",
             [] { WordClass = 1; }, false, U"some| |food", U"88", 3, nullptr},
            {"nothing before a noun", U"ei mitään| |hyvää| |x", 3, U"nothing| |food", U"88", U"",
             [] { WordClass = 1; }, false, U"no| |food", U"88", 3, nullptr},
            {"clothing keeps its ending", U"vaatetus| |kauppa| |x", 3, U"clothing| |store", U"88", U"",
             [] { WordClass = 1; }, false, U"clothing| |store", U"88", 3, nullptr},
            {"it has becomes to have", U"x| |y", 3, U"x| |it has eaten", U"88", U"", [] { WordClass = 9; },
             false, U"x| |to have eaten", U"88", 3, nullptr},
            {"bit has keeps its word", U"x| |y", 3, U"x| |a bit has gone", U"88", U"", [] { WordClass = 9; },
             false, U"x| |a bit has gone", U"88", 3, nullptr},
            {"X says at the end of a sentence", U"sää on kaunis|, |meteorologi| |sanoo|.", 5,
             U"the weather is nice|, |meteorologist| |say", U"0301", U"",
             [] {
                 // The closing "X says" moves to the front: the noun gets "the" after "according
                 // to", and the clause before the comma follows it. Five slots end as one text,
                 // and "0301" becomes "03".
                 WordClass = 3;
                 PrevWordClass = 1;
                 CommaCount = 1;
             },
             true, U"according to the meteorologist, the weather is nice", U"03", 5, [] { Handled_Is(1); }},
            // The merged slot's own code goes with the merge, so the trail still
            // ends with the code of the word before the joined one.
            {"two nouns after a possessive determiner", U"minun| |auton| |avain", 5, U"my| |car| |key",
             U"9801", U"", [] { WordClass = 1; }, true, U"my| |car key", U"98", 5, [] { Handled_Is(0); }},
        },
        +[] { return Extra_Verb_Phrases_And_Word_Fixes(RuleFired); });
}

TEST_F(Stage1ExtraTest, JoinsArticlesAndPostpositions) {
    // Covers the article a noun takes, the move of a postposition in front of its noun, and joins
    // of several slots. In the last case four words with a pr tag on the first become "man lives
    // in the house" and the verb, and the three codes give way to a single 88.
    Run(
        {
            {"a noun after a verb takes its article and goes on", U"x| |näki| |koiran", 5, U"x| |saw| |dog",
             U"0103", U"",
             [] {
                 // The article is added and the list ends, but the flag stays 0 and the trail
                 // stays "0103": the noun's own code has not been added yet.
                 WordClass = 1;
                 SourceWord = Headword = U"koira";
             },
             true, U"x| |saw| |a dog", U"0103", 5, [] { Handled_Is(0); }},
            {"a genitive noun after a verb", U"x| |söi| |omenan", 5, U"x| |ate| |apple", U"0103", U"",
             [] {
                 // The genitive flag makes the difference from the case before: the noun is now
                 // complete, so 01 is appended and the flag reports 1.
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"x| |ate| |an apple", U"010301", 5,
             [] {
                 Handled_Is(1);
                 // The tag is looked up by slot, so 5 is the noun, the third word.
                 EXPECT_EQ(To_Utf8(TagAt(5)), "g1");
             }},
            {"a capitalised source word gets no article but the blank", U"x| |näki| |Omenan", 5,
             U"x| |saw| |apple", U"0103", U"",
             [] {
                 WordClass = 1;
                 Gen(0) = 1;
                 // The capital is read from SourceWord. The English is capitalised in turn, and
                 // the blank that would follow an article stays in front of it.
                 SourceWord = U"Omena";
             },
             true, U"x| |saw| | Apple", U"010301", 5, nullptr},
            {"a postposition after a noun met for the first time", U"pöydän| |alla", 3, U"table| |under",
             U"01", U"",
             [] {
                 // Class 81 marks the current word as a postposition. Its noun is not yet in
                 // SeenNouns, so it gets "a", and the two slots join as "under a table" with code
                 // 88.
                 WordClass = 81;
                 PrevHeadword = U"pöytä";
             },
             true, U"under a table", U"88", 3,
             [] {
                 Handled_Is(1);
                 // The noun is recorded by its headword, followed by a blank that separates the
                 // entries.
                 EXPECT_EQ(To_Utf8(SeenNouns), "pöytä ");
             }},
            {"the same noun met again keeps its slot", U"pöydän| |alla", 3, U"table| |under", U"01", U"",
             [] {
                 WordClass = 81;
                 PrevHeadword = U"pöytä";
                 // Only this entry differs from the case before, and it is enough for the rule to
                 // leave slots, codes and list alone.
                 SeenNouns = U"pöytä ";
             },
             false, U"table| |under", U"01", 3, nullptr},
            {"a genitive loses its article before a postposition", U"x| |edessä", 3,
             U"a banana boat| |in front of", U"01", U"",
             [] {
                 WordClass = 81;
                 // With the genitive flag on the noun, only the leading "a " is removed. The
                 // letters a inside "banana boat" stay.
                 Gen(-2) = 1;
             },
             false, U"banana boat| |in front of", U"01", 3, nullptr},
            {"two adjectives joined by and", U"iso| |ja| |punainen", 5, U"big| |and| |red", U"0588", U"",
             [] { WordClass = 5; }, true, U"big and red", U"05", 5, [] { Handled_Is(1); }},
            {"a four-word opening after a preposition phrase", U"a| |b| |c| |d", 7,
             U"In the house| |lives| |man| |sleeps", U"010301", U"pr", [] { WordClass = 3; }, false,
             U"man lives in the house| |sleeps", U"88", 7, nullptr},
        },
        +[] { return Extra_Joins_Articles_And_Postpositions(RuleFired); });
}

TEST_F(Stage1ExtraTest, ListClearsTheFlagAndReportsTwoForAYear) {
    Lay(U"x| |y", 3, U"x| |z");
    ClassCodes = U"88";
    WordClass = 9;
    // Set beforehand, so that the 0 expected below can only come from the list clearing the flag
    // itself.
    RuleFired = 1;
    FiEn_Stage_1_Extra(RuleFired);
    EXPECT_EQ(RuleFired, 0);

    // The slots, codes and flags are globals, so the first half must be wiped before the next
    // state is laid.
    Reset();
    Lay(U"vuosi| |1990", 3, U"year| |1990");
    ClassCodes = U"01";
    WordClass = 5;
    FiEn_Stage_1_Extra(RuleFired);
    // The same state as in the first block's table. The full list must pass the 2 on as it is and
    // not reduce it to a plain 1.
    EXPECT_EQ(RuleFired, 2);
    EXPECT_EQ(To_Utf8(Target_Slots()), "year 1990");
}

}  // namespace
}  // namespace quorva
