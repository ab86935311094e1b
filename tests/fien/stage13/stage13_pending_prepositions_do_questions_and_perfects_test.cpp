// The last stretch of stage 13: prepositions put before their noun, possessor
// joins, participles and present forms, do-questions with a held-back verb,
// and the auxiliaries of the perfect and pluperfect.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Each row gives the Finnish words with their separators, the current slot, the English slots, the
// code trail and the tags. Its setup then presets flags, and the remaining fields say whether the
// word ends there and which slots and codes are expected. Word slots have odd numbers and take two
// characters each in codes and tags, so "0101" covers slots 1 and 3. A row that goes on leaves the
// current word without a code, and a row that joins ends with fewer slots than it began with.
TEST_F(Stage13Test, LastBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a case preposition goes before the noun with the", U"iso| |talossa|.", 3, U"x| |house", U"01", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
         },
         true, U"x| |in the house", U"0101", [] { EXPECT_EQ(Tag_Of(3), "pr"); }},
        {"a capitalised noun takes the preposition alone", U"iso| |Helsingissä|.", 3, U"x| |Helsinki", U"01",
         U"",
         [] {
             // Class 2 is the one difference in state from the row above: the same pending "in"
             // goes before the word, but without "the".
             WordClass = 2;
             PendingWord = U"in";
         },
         true, U"x| |in Helsinki", U"0101", nullptr},
        {"a genitive adjective is complete", U"ison|.", 1, U"big", U"", U"",
         [] {
             WordClass = 5;
             // The flag is indexed by slot. Once the word is complete, the flag shows up as the
             // tag "g1" on that same slot, while the code "05" comes from the word class.
             GenitiveFlags[1] = 1;
         },
         true, U"big", U"05", [] { EXPECT_EQ(Tag_Of(1), "g1"); }},
        {"a passive participle takes its past form", U"talo| |maalattu|.", 3, U"house| |paint", U"01", U"",
         [] {
             WordClass = 3;
             Tense = 3;
         },
         true, U"house| |painted", U"0103", [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
        {"a second noun under the same preposition joins the first", U"talossa| |puutarhassa|.", 3,
         U"in the house| |garden", U"88", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
             // The previous noun had the same preposition, so "in" is not repeated. The two slots
             // become one, and its neutral 88 is replaced by the noun code 01.
             PrevPendingWord = U"in";
         },
         true, U"in the house garden", U"01", nullptr},
        {"a preposition goes before the possessor and its noun", U"talon| |katolla|.", 3, U"house| |roof",
         U"01", U"g1",
         [] {
             WordClass = 1;
             PendingWord = U"on";
             // The possessor sits in slot 1, which holds the whole phrase after the join. The
             // phrase is no genitive, so its flag must go down and its tag must change from "g1"
             // to "pr".
             GenitiveFlags[1] = 1;
         },
         true, U"on the house roof", U"01",
         [] {
             EXPECT_EQ(Tag_Of(1), "pr");
             EXPECT_EQ(GenitiveFlags[1], 0);
         }},
        {"a possessor with its own article gets no second one", U"talon| |katolla|.", 3, U"the house| |roof",
         U"01", U"g1",
         [] {
             WordClass = 1;
             // No genitive flag is set here; the tag "g1" alone marks the possessor. Its own "the"
             // is kept, and "on" goes in front of it.
             PendingWord = U"on";
         },
         true, U"on the house roof", U"01", nullptr},
        {"antaa X anteeksi: give forgiveness, the word between comes next",
         U"hän| |antaa| |Pekalle| |anteeksi|.", 3, U"he| |give", U"29", U"", [] { WordClass = 3; }, false,
         U"he| |give forgiveness", U"29",
         [] {
             // "anteeksi" in slot 7 is used up by "give forgiveness". "Pekalle" is copied there
             // from slot 5 and the position moves to 5, so the next step of two reads it from slot
             // 7.
             EXPECT_EQ(SourceIndex, 5);
             EXPECT_EQ(To_Utf8(SourceWords[7]), "Pekalle");
         }},
        {"a degree word before a genitive joins it", U"hän| |on| |melkein| |valmiin|.", 7,
         U"he| |is| |almost| |ready", U"290305", U"",
         [] {
             WordClass = 1;
             // The flag is set on slot 7, but the join moves the word into slot 5, so the tag has
             // to land there. The codes change from 290305 to 298805: "is" is recoded to 88 and
             // the joined slot stays 05.
             GenitiveFlags[7] = 1;
         },
         true, U"he| |is| |almost ready", U"298805", [] { EXPECT_EQ(Tag_Of(5), "g1"); }},
        {"an untranslated word continues the name before it", U"Matti| |virtanen|.", 3, U"Matti| |virtanen",
         U"01", U"", [] { WordClass = 1; }, true, U"Matti virtanen", U"01", nullptr},
        {"an -ing word after a genitive takes it as its object", U"talon| |rakentaminen|.", 3,
         U"house| |building", U"01", U"",
         [] {
             WordClass = 1;
             // "building" ends in -ing, so the genitive becomes its object and the flag is
             // cleared. The next row has the same flags but the word "plan", which gives "house's
             // plan" instead.
             GenitiveFlags[1] = 1;
         },
         true, U"building the house", U"01", [] { EXPECT_EQ(GenitiveFlags[1], 0); }},
        {"any other word after a genitive is possessed by it", U"talon| |suunnitteleminen|.", 3,
         U"house| |plan", U"01", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[1] = 1;
         },
         true, U"house's plan", U"01", nullptr},
        {"the subject goes between does and the held-back verb", U"haukkuuko| |koira|?", 3, U"Do| |dog",
         U"03", U"",
         [] {
             WordClass = 1;
             // "Do" becomes "does", and the subject and the verb join its slot under the one code
             // 03. The held-back verb must be emptied, or a later rule that appends it could write
             // "bark" twice.
             DeferredVerb = U"bark";
         },
         true, U"does the dog bark", U"03", [] { EXPECT_TRUE(DeferredVerb.empty()); }},
        {"a capitalised subject takes no article", U"haukkuuko| |Musti|?", 3, U"did| |Musti", U"03", U"",
         [] {
             WordClass = 2;
             DeferredVerb = U"bark";
         },
         true, U"did Musti bark", U"03", nullptr},
        {"is before a passive participle becomes has been", U"se| |on| |maalattu|.", 5, U"is| |x| |painted",
         U"2995", U"",
         [] {
             WordClass = 3;
             // Tense 3 marks the passive, which is why "been" is added. The rule rewrites slot 1,
             // two words back, and goes on, so "painted" has no code yet.
             Tense = 3;
         },
         false, U"has been| |x| |painted", U"2995", nullptr},
        {"were before a passive participle becomes had been", U"ne| |olivat| |maalattu|.", 5,
         U"were| |x| |painted", U"2995", U"",
         [] {
             WordClass = 3;
             Tense = 3;
         },
         false, U"had been| |x| |painted", U"2995", nullptr},
        {"was before a past participle becomes had", U"se| |oli| |syönyt|.", 5, U"it| |Was| |eaten", U"2995",
         U"",
         [] {
             WordClass = 3;
             // Tense 2 gives a plain "had" without "been". The capitalised "Was" is matched too,
             // and its replacement is in lower case.
             Tense = 2;
         },
         false, U"it| |had| |eaten", U"2995", nullptr},
        {"well before an adjective is really, wellness keeps its letters", U"hän| |voi| |hyvin| |iso|.", 5,
         U"x| |wellness as well| |big", U"2905", U"", [] { WordClass = 5; }, false,
         U"x| |wellness as really| |big", U"2905", nullptr},
        {"a number word joins the one before it", U"kaksi| |sataa|.", 3, U"two| |hundred", U"05", U"",
         [] { WordClass = 5; }, true, U"two hundred", U"05", [] { EXPECT_EQ(Tag_Of(1), "Nu"); }},
    };
    Run_Rows(rows, Stage13_Group_H);
}

// A present verb after a noun is complete in the form the plural routine
// gives it with the plural flag up; a verb waiting for a held-back one is not.
TEST_F(Stage13Test, PresentVerbAfterANounTakesTheAddedEnding) {
    Lay(U"koira| |syö|.", 3, U"dog| |eat", U"01");
    WordClass = 3;
    Plural = 1;
    Make_Plural_Form();
    // The expected form is taken from the plural routine itself, so the test compares the two
    // paths and does not fix the spelling of the ending.
    const Text expected = T(0);

    // The first pass changed both the slot and the plural flag, so the group has to start again
    // from a clean state.
    Fresh_State();
    Lay(U"koira| |syö|.", 3, U"dog| |eat", U"01");
    WordClass = 3;
    EXPECT_TRUE(Stage13_Group_H());
    // Nothing in this pass sets the flag beforehand, so a value of 1 shows that the group raised
    // it itself.
    EXPECT_EQ(Plural, 1);
    EXPECT_EQ(To_Utf8(T(0)), To_Utf8(expected));
    EXPECT_EQ(To_Utf8(ClassCodes), "0103");

    Fresh_State();
    Lay(U"koira| |syö|.", 3, U"dog| |eat", U"01");
    WordClass = 3;
    DeferredVerb = U"bark";
    Stage13_Group_H();
    // The flag still being down shows that the held-back verb kept the rule for a present verb
    // from running.
    EXPECT_EQ(Plural, 0);
}

// After "as", a participle and a noun the shared verb-group rules run with
// the stage's flag, and the block ends the word when the flag is up.
TEST_F(Stage13Test, VerbGroupAfterAsEndsTheWordWhenItsFlagIsUp) {
    Lay(U"kuten| |tehty| |työ| |on|.", 7, U"as a| |done| |work| |is", U"010301", U"  pp  ");
    WordClass = 3;
    Tense = 1;
    // The flag is already up before the call, so the block returns true whether or not one of the
    // shared rules fires. The tag "pp" sits on slot 3, and slot 1 starts blank and ends as "pr".
    RuleFired = 1;
    EXPECT_TRUE(Stage13_Group_H());
    EXPECT_EQ(Tag_Of(1), "pr");
}

}  // namespace
}  // namespace quorva
