// The last rule families of the second English-source stage: names copied
// through, number words before "of", three-word phrases, verbs after Finnish
// pronouns and after "by", "who", progressives merged into the auxiliary's
// slot, irregular verbs, and the last lookups.
#include "stage2_fixture.h"

namespace quorva::en_stage2_test {
namespace {

TEST_F(Stage2Test, NamesNumberWordsAndPhrases) {
    Run_Table({
        // A word that does not begin with a lower-case letter is a name.
        {U"Smith| |runs", 1, U"", U"[Smith] c1 found flag=0"},
        // "three of a ...": "of" becomes "from" for the later tiers; "of my"
        // stays.
        {U"saw| |three| |of| |a| |kind", 3, U"03", U"[] c0 w=three flag=0 S5=from"},
        {U"saw| |three| |of| |my| |kind", 3, U"03", U"[] c0 w=three flag=0"},
        // A three-word phrase with "#" for its article, consumed whole.
        {U"all| |the| |time", 1, U"", U"[koko ajan] c8 found flag=1 s5"},
        {U"and| |stop| |it", 3, U"08", U"[pysähtyä] c3 found flag=1"},
        {U"ran| |past| |it", 3, U"03", U"[ohi] c8 found flag=1"},
    });
}

TEST_F(Stage2Test, VerbsByTheFinnishWordBefore) {
    Run_Table({
        // After a Finnish pronoun a regular past form is a participle; an
        // irregular one is found through the irregular-verb list.
        {U"Liisa| |walked", 3, U"", U"[kävellä] c3 found flag=1 tense2", U"hän"},
        {U"Liisa| |gone| |out", 3, U"", U"[mennä] c3 found flag=1 tense2", U"hän"},
        // A verb that nothing before it settles, while the clause has no
        // preposition or auxiliary yet; else a verb after the pronoun code.
        {U"They| |run| |home", 3, U"29", U"[juosta] c3 found flag=1"},
        {U"They| |run| |home", 3, U"29", U"[juosta] c3 found flag=0", nullptr, U"", Clause_Has_Preposition},
    });
}

TEST_F(Stage2Test, WhoProgressivesAndVerbalNounsAfterBy) {
    Run_Table({
        {U"who| |runs", 1, U"", U"[kuka] c8 found flag=1"},
        // "ovat running" with "ovat" in the target: the verb takes its slot.
        {U"dogs| |are| |running", 5, U"0103", U"[] c3 found333 flag=2 t-1 T3=juosta tag3=pl",
         U"koirat| |ovat", U"", Clause_Has_Preposition},
        // The auxiliary as the current word and an -ing verb after it.
        {U"they| |ovat| |running", 3, U"29", U"[juosta] c3 found333 flag=2 s5 tense1"},
        // "by swimming": the Finnish verb as a verbal noun in "-minen".
        {U"by| |swimming", 3, U"90", U"[uiminen] c61 found flag=0", nullptr, U"", Clause_Has_Preposition},
        // After "olisi" the verb takes its slot and the code of "olisi" goes.
        {U"x| |running", 3, U"34", U"[] c3 found flag=2 t-1 plural T1=juosta codes=", U"olisi", U"",
         Clause_Has_Preposition},
    });
}

TEST_F(Stage2Test, VerbsAfterAPronounAndIrregularForms) {
    Run_Table({
        // After a pronoun code: the verb found only without its "d".
        {U"They| |used| |it", 3, U"29", U"[käyttää] c3 found flag=0 tense1", nullptr, U"",
         Clause_Has_Preposition},
        // An irregular participle through its base verb; the token shows the
        // base form.
        {U"it| |has| |gone", 5, U"2995", U"[mennä] c3 found flag=2 tense2 S5=go"},
        // "being done": the word after "being" is analysed in its place.
        {U"is| |being| |built", 3, U"37", U"[rakentaa] c3 found flag=2 s5 tense2 S5=build"},
    });
}

TEST_F(Stage2Test, LastLookups) {
    Run_Table({
        // After a name: a verb as written.
        {U"Liisa| |walk| |home", 3, U"01", U"[kävellä] c3 found flag=1", nullptr, U"",
         [] {
             PrevPendingWord = U"x";
             ClauseCodePos = 1;
         }},
        // The plain lookup: a word of a class no earlier rule takes.
        {U"ran| |quickly| |home", 3, U"03", U"[nopeasti] c4 found flag=1"},
        // After a comma, an -ing verb through its stem.
        {U"yes|, |running| |home", 3, U"08", U"[juosta] c3 found flag=2", nullptr, U"",
         Clause_Has_Preposition},
        // After an auxiliary other than a form of "be", the -ing verb keeps
        // its own slot.
        {U"it| |will| |seeing", 5, U"2995", U"[nähdä] c3 found flag=2", nullptr, U"", Clause_Has_Preposition},
        // Nothing finds the word: no slot, nothing found.
        {U"it| |zorps| |now", 3, U"29", U"[] c0 w=zorps flag=0"},
    });
}

}  // namespace
}  // namespace quorva::en_stage2_test
