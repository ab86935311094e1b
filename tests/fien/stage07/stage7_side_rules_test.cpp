// The side rules of stage 7, block by block: state in to state out and
// whether the list ended, a row per joining, consuming and ending family,
// and the rows where a wrong result was mended.
#include "fien/stage07/stage7_extra.h"
#include "fien/stage07/stage7_extra_blocks.h"
#include "stage7_fixture.h"

namespace quorva {
namespace {

// One side block as a group of the row tables (its locals are fresh).
template <bool (*Block)(Stage7_Extra_Locals&)>
bool Side(Stage7_Values&) {
    // The values argument goes unused, so a row reaches the block through the shared state its
    // setup writes, such as WordClass, PendingWord and Gen. The parameter is there to match the
    // Stage7_Group that Run_Side_Rows takes.
    Stage7_Extra_Locals locals;
    return Block(locals);
}

// Runs a side block on every row. The list may end without completing the
// word, so the trail holds one code per earlier slot, and the word's own code
// only when a rule gave it one.
void Run_Side_Rows(const std::vector<Stage7_Row>& rows, Stage7_Group block) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rules read and write shared state, so it is reset before the sentence is laid;
        // otherwise a Tense or PendingWord from the row before could make a rule fire here.
        Stage7Test::Fresh_State();
        Stage7Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        Stage7_Values values;
        // Setup follows Lay, so its settings stand on top of the laid sentence; a row with nullptr
        // runs on the laid state alone.
        if (row.setup) row.setup(values);
        EXPECT_EQ(block(values), row.stops);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        // Words sit at odd slots and separators at even ones. A rule that takes in the next source
        // word therefore moves SourceIndex by two, while a join of target slots leaves it where it
        // was.
        EXPECT_EQ(SourceIndex, row.source_index_out);
        // A code is two digits and words are two slots apart. At slot 3 the trail is 2 long when
        // it covers just the word at slot 1 (3 - 1), and 4 long once the current word has its code
        // too (3 + 1).
        EXPECT_TRUE(Len(ClassCodes) == TargetIndex - 1 || Len(ClassCodes) == TargetIndex + 1)
            << "codes " << To_Utf8(ClassCodes) << " at slot " << TargetIndex;
        if (row.check) row.check(values);
    }
}

TEST_F(Stage7Test, SideRulesPronounSubjectsPastsArticlesAndJoins) {
    // One row below overwrites the shared MaleNames, so the list is copied here and put back after
    // the rows.
    const Text saved_male = MaleNames;
    Run_Side_Rows(
        {
            {"a partitive pronoun before an experiencer verb is the subject", U"minua| |pelotti", 3,
             U"me| |scare", U"29", U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Tense = 1;
             },
             false, U"i am| |scare", U"29", 3, nullptr},
            {"a simple past after a lone noun ends the list", U"koira| |haukkui", 3, U"dog| |bark", U"01",
             U"",
             [](Stage7_Values&) {
                 WordClass = 3;
                 Tense = 1;
                 // The list ends here without a code for the verb: the trail stays "01", and it is
                 // WordClass 8 and Tense 0 that show the past form has been made.
                 PrevHeadword = U"koira";
             },
             true, U"dog| |barked", U"01", 3,
             [](const Stage7_Values&) {
                 EXPECT_EQ(WordClass, 8);
                 EXPECT_EQ(Tense, 0);
             }},
            {"a suspended compound joins with its conjunction", U"kone|- |ja| |laitteissa", 5,
             U"machine| |and| |devices", U"0588", U"",
             [](Stage7_Values&) {
                 // Three target slots become one, so the codes "0588" of the two earlier words
                 // leave the trail and TargetIndex falls from 5 to 1. The waiting "in" is not
                 // written into the joined slot.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             false, U"machine and devices", U"", 5, nullptr},
            {"a given name of the male list gives his", U"Matti", 1, U"Matti", U"", U"",
             [](Stage7_Values&) {
                 WordClass = 2;
                 // The list is lower case with a space on both sides of a name, yet the source
                 // word is "Matti"; the row holds only if the capital does not hinder the lookup.
                 MaleNames = U" matti pekka ";
             },
             false, U"Matti", U"", 1,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PossessivePronoun), "his"); }},
            {"a given name of the female list gives her", U"Liisa", 1, U"Liisa", U"", U"",
             [](Stage7_Values&) {
                 WordClass = 2;
                 FemaleNames = U" liisa ";
             },
             false, U"Liisa", U"", 1,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PossessivePronoun), "her"); }},
        },
        Side<Stage7_Extra_Pronouns_Pasts_Articles_And_Joins>);
    // EXPECT checks do not leave the function, so a failing row still gets to this line.
    MaleNames = saved_male;
}

TEST_F(Stage7Test, SideRulesPerfectAuxiliariesSlotJoinsAndSenses) {
    // The three rows that share this setup differ in the previous target slot, which alone decides
    // the result: "half" turns the waiting "from" into "of", while an empty slot and "seconds"
    // leave it.
    auto from_pending = [](Stage7_Values&) {
        WordClass = 1;
        PendingWord = U"from";
    };
    Run_Side_Rows(
        {
            {"a bare participle gets has in its slot and a slot of its own", U"koira| |syönyt", 3,
             U"dog| |eaten", U"01", U"",
             [](Stage7_Values&) {
                 // The auxiliary takes slot 3 with code 95 and the participle moves on to slot 5.
                 // The trail "0195" thus covers slots 1 and 3, and the participle still waits for
                 // its code.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"dog| |has| |eaten", U"0195", 3, nullptr},
            {"a negated been", U"ei| |ollut", 3, U"not| |been", U"78", U"",
             [](Stage7_Values&) { WordClass = 3; }, false, U"| |has not been", U"88", 3, nullptr},
            {"from after an ordinal or a fraction is of", U"puolet| |talosta", 3, U"half| |house", U"01", U"",
             from_pending, false, U"half| |house", U"01", 3,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PendingWord), "of"); }},
            {"from after an emptied slot stays from", U"x| |talosta", 3, U"| |house", U"01", U"",
             from_pending, false, U"| |house", U"01", 3,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PendingWord), "from"); }},
            {"from after a word that only starts like an ordinal stays from", U"x| |talosta", 3,
             U"seconds| |house", U"01", U"", from_pending, false, U"seconds| |house", U"01", 3,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PendingWord), "from"); }},
            {"a spaced dash joins the word to the one before", U"talo| -|katto", 3, U"house| -|roof", U"01",
             U"", [](Stage7_Values&) { WordClass = 1; }, false, U"house -roof", U"", 3, nullptr},
            {"a genitive name at the start loses -in once", U"Alinin", 1, U"Alinin", U"", U"",
             [](Stage7_Values&) { WordClass = 1; }, false, U"Alin", U"", 1,
             [](const Stage7_Values&) {
                 // Cutting "in" once gives "Alin"; a second cut would give "Al". The word leaves
                 // as a name (class 2) that is still marked genitive.
                 EXPECT_EQ(WordClass, 2);
                 EXPECT_EQ(Gen(0), 1);
             }},
            {"a -nsa form with an -ing word takes its subject and ends the list", U"juoksunsa", 1, U"running",
             U"", U"",
             [](Stage7_Values&) {
                 // The possessive "his" supplies the subject "he". The word gets no code although
                 // the list ends, so the trail of this first word stays empty.
                 WordClass = 5;
                 PendingWord = U"in";
                 PossessivePronoun = U"his";
             },
             true, U"he is running", U"", 1, nullptr},
            {"an infinitive after can is complete", U"voi| |mennä", 3, U"can go| |go", U"03", U"",
             [](Stage7_Values&) {
                 // The headword equals the source word, which marks the dictionary form. The verb
                 // stays "go" without "to" and gets its code, so "03" grows to "0303".
                 WordClass = 3;
                 Headword = U"mennä";
             },
             true, U"can go| |go", U"0303", 3, nullptr},
        },
        Side<Stage7_Extra_Perfect_Auxiliaries_Slot_Joins_And_Senses>);
}

// Two rows here differ in the source word after "vuonna": the figure 1990 is taken into the slot
// and SourceIndex goes from 1 to 3, while "jolloin" leaves both as they were.
TEST_F(Stage7Test, SideRulesWordSensesPossessivesAndNumbers) {
    Run_Side_Rows(
        {
            {"a possessive determiner takes its code and ends the list", U"heidän", 1, U"their", U"", U"",
             [](Stage7_Values&) { WordClass = 98; }, true, U"their", U"98", 1,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PossessivePronoun), "their"); }},
            {"sataa before a partitive is a hundred", U"sataa| |kirjaa", 3, U"rain| |book", U"03", U"",
             [](Stage7_Values&) {
                 // The rule works backwards: at "kirjaa" it rewrites the previous slot from "rain"
                 // to "hundred" and its code from 03 to 05. The source form differs from the
                 // headword "kirja", as a partitive does.
                 WordClass = 1;
                 Headword = U"kirja";
             },
             false, U"hundred| |book", U"05", 3,
             [](const Stage7_Values&) {
                 // The number tag belongs to slot 1, the rewritten word, while Plural is set for
                 // the current noun.
                 EXPECT_EQ(Tag_Of(1), "Nu");
                 EXPECT_EQ(Plural, 1);
             }},
            {"square metres join the number", U"50| |m2", 3, U"50| |sq mts", U"05", U"",
             [](Stage7_Values&) { WordClass = 1; }, false, U"50 sq mts", U"", 3,
             [](const Stage7_Values&) { EXPECT_EQ(WordClass, 2); }},
            {"in the year takes the year", U"vuonna| |1990", 1, U"in the year", U"", U"",
             [](Stage7_Values&) { WordClass = 9; }, false, U"in the year 1990", U"", 3, nullptr},
            {"in the year before a word takes nothing", U"vuonna| |jolloin", 1, U"in the year", U"", U"",
             [](Stage7_Values&) { WordClass = 9; }, false, U"in the year", U"", 1, nullptr},
        },
        Side<Stage7_Extra_Word_Senses_Possessives_And_Numbers>);
}

TEST_F(Stage7Test, SideRulesRelativeClausesAuxiliariesAndNames) {
    Run_Side_Rows(
        {
            {"a capitalised word after a capitalised genitive: one name", U"Suomen| |Pankissa", 3,
             U"Finland| |Bank", U"01", U"",
             [](Stage7_Values&) {
                 // Gen(-2) marks the word before as genitive, since neighbouring words are two
                 // slots apart. The waiting "in" is not written into the joined name.
                 WordClass = 1;
                 PendingWord = U"in";
                 Gen(-2) = 1;
             },
             true, U"Finland Bank", U"", 3, nullptr},
            {"palaa after a noun is taken in", U"talo| |palaa", 1, U"house", U"", U"",
             [](Stage7_Values&) {
                 // The verb "palaa" at slot 3 is consumed from slot 1, so SourceIndex ends at 3
                 // and the verb is not left to be translated on its own.
                 WordClass = 1;
                 Headword = U"talo";
             },
             false, U"house is burning", U"", 3, nullptr},
            {"an object pronoun before is and a participle is the subject", U"minut| |nähty", 3, U"me| |seen",
             U"29", U"",
             [](Stage7_Values&) {
                 // Both halves must change together: "me" becomes "i" in the previous slot and the
                 // waiting "is" becomes "am". Changing one alone would give "i is" or "me am".
                 WordClass = 3;
                 Tense = 2;
                 PendingWord = U"is";
             },
             false, U"i| |seen", U"29", 3,
             [](const Stage7_Values&) { EXPECT_EQ(To_Utf8(PendingWord), "am"); }},
        },
        Side<Stage7_Extra_Relative_Clauses_Auxiliaries_And_Compounds>);
}

TEST_F(Stage7Test, SideRulesNegatedPerfectsDeterminersAndSenses) {
    Run_Side_Rows(
        {
            {"a perfect after ei: has not", U"ei| |syönyt", 3, U"not| |eat", U"78", U"",
             [](Stage7_Values&) {
                 // The negation slot is rewritten and its code goes from 78 to 88, so it no longer
                 // counts as an open negation. The verb itself is still plain "eat" without a
                 // code, and the list goes on.
                 WordClass = 3;
                 Tense = 2;
             },
             false, U"has not| |eat", U"88", 3, nullptr},
            {"an adjective phrase with an -aista form joins and ends the list", U"suomalaista| |ruokaa", 3,
             U"Finnish| |food", U"05", U"",
             [](Stage7_Values&) {
                 WordClass = 1;
                 PendingWord = U"of";
             },
             true, U"Finnish food", U"", 3, nullptr},
            {"a to-be rule that completes the word ends the list and reports it", U"talossa| |Helsingissä", 3,
             U"house| |in Helsinki", U"01", U"",
             [](Stage7_Values&) {
                 // The word's code comes out as 01 although its class is 9, because the phrase "in
                 // Helsinki" is coded like a noun and tagged "pr".
                 WordClass = 9;
                 PrevPendingWord = U"in";
             },
             true, U"house| |in Helsinki", U"0101", 3,
             [](const Stage7_Values&) {
                 // The returned true says just that the side list ended; RuleFired is what reports
                 // the word as complete.
                 EXPECT_EQ(RuleFired, 1);
                 EXPECT_EQ(Tag_Of(3), "pr");
             }},
            {"to all takes its code and ends the list", U"kaikille", 1, U"to all", U"", U"",
             [](Stage7_Values&) { WordClass = 5; }, true, U"to all", U"05", 1,
             [](const Stage7_Values&) { EXPECT_EQ(Tag_Of(1), "pr"); }},
        },
        Side<Stage7_Extra_Negated_Perfects_Determiners_And_Senses>);
}

// The two "sitä" rows show what dropping does to the trail. After "know" the slot is removed,
// TargetIndex goes back to 1 and "03" already covers it. At the first word there is no slot to
// fall back to, so the slot stays, empty, with the neutral code 88.
TEST_F(Stage7Test, SideRulesPronounGenderNamesAndPossessiveSplit) {
    Run_Side_Rows(
        {
            {"the Finnish he is they", U"he", 1, U"he", U"", U"", nullptr, true, U"they", U"", 1,
             [](const Stage7_Values&) { EXPECT_EQ(WordClass, 29); }},
            {"a held-back verb follows its pronoun", U"he", 1, U"they", U"", U"",
             [](Stage7_Values&) { DeferredVerb = U"get"; }, true, U"they get", U"", 1,
             [](const Stage7_Values&) {
                 // DeferredVerb has to be emptied once it is joined to the pronoun, or the same
                 // verb could be written again at a later word.
                 EXPECT_TRUE(DeferredVerb.empty());
                 EXPECT_EQ(WordClass, 8);
             }},
            {"a possessive determiner waits for its noun", U"heidän talonsa", 1, U"their house", U"", U"",
             [](Stage7_Values&) { WordClass = 9; }, true, U"house", U"", 1,
             [](const Stage7_Values&) {
                 // "their house" is taken apart: the slot keeps "house" as a plain noun of class
                 // 1, and "their" goes to PendingWord.
                 EXPECT_EQ(To_Utf8(PendingWord), "their");
                 EXPECT_EQ(WordClass, 1);
             }},
            {"sitä before että drops it and ends the list", U"tiedän| |sitä| |että", 3, U"know| |it", U"03",
             U"", nullptr, true, U"know", U"03", 3, [](const Stage7_Values&) { EXPECT_EQ(RuleFired, 0); }},
            {"sitä as the first word is emptied where it stands", U"sitä| |että", 1, U"it", U"", U"", nullptr,
             true, U"", U"88", 1, [](const Stage7_Values&) { EXPECT_EQ(RuleFired, 0); }},
        },
        Side<Stage7_Extra_Pronoun_Gender_Names_And_Possessive_Split>);
}

// "take ... vastaan" at the end: the sentence ends before "vastaan", and its
// final mark moves to the new end.
TEST_F(Stage7Test, SideRulesVastaanAtTheEndKeepsTheFinalMark) {
    // The words stand at source slots 1, 3, 5 and 7 and the full stop at slot 8; the current word
    // is "otti" at slot 3.
    Lay(U"hän| |otti| |lahjan| |vastaan|.", 3, U"he| |take", U"29");
    WordClass = 3;
    Stage7_Extra_Locals locals;
    Stage7_Extra_Pronoun_Gender_Names_And_Possessive_Split(locals);
    EXPECT_EQ(To_Utf8(T(0)), "accept");
    // The word loop ends after "lahjan" and copies the separator after it.
    EXPECT_EQ(SourceCount, 5);
    // The full stop has moved from slot 8 to slot 6, replacing the space that stood between
    // "lahjan" and "vastaan".
    EXPECT_EQ(To_Utf8(SourceWords[6]), ".");
}

// A side rule that ends the side list returns to stage 7, which goes on with
// its own next rule; what an earlier call left in the flag is kept.
TEST_F(Stage7Test, SideRulesEndingTheirListLetStageSevenGoOn) {
    Lay(U"tiedän| |sitä| |että", 3, U"know| |it", U"03");
    Stage7_Values values;
    // On this same sentence the side block returns true in the row above. The stage 7 group must
    // not pass that on, since true would stand for its own list having ended.
    EXPECT_FALSE(Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession(values));
    EXPECT_EQ(TargetIndex, 1);
    EXPECT_EQ(To_Utf8(T(0)), "know");

    Fresh_State();
    Lay(U"talo| |iso", 3, U"house| |big", U"01");
    WordClass = 5;
    // The flag is raised before the call to play the part of an earlier rule. The group must still
    // return false, as none of its own rules completed this word.
    RuleFired = 1;
    Stage7_Values other;
    EXPECT_FALSE(Stage7_Hyphen_Words_Pending_Prepositions_And_Negated_Possession(other));
    EXPECT_EQ(RuleFired, 1);
}

}  // namespace
}  // namespace quorva
