// The rule blocks of stage 6 on their own: state in (slots, codes, tags,
// flags, waiting words) to state out, a row per joining, consuming and
// completing family.
#include "fien/stage06/stage6_blocks.h"

#include "fien/stage1_fixture.h"

namespace quorva {
namespace {

// Gives the block working values of its own on each call, so that nothing one row leaves in them
// reaches the next, and hides that argument from the table, which takes a function without
// parameters.
bool First_Block() {
    Stage6_Locals locals;
    return Stage6_Essives_Lists_Numbers_And_Verb_Forms(locals);
}

bool Second_Block() {
    Stage6_Locals locals;
    return Stage6_Noun_Runs_Agreement_And_Case_Prepositions(locals);
}

// Takes the block as an argument of Run, so the same fixture serves both blocks. The state the
// rules work on is outside the fixture and is laid anew from each row.
class Stage6BlockTest : public FiEnRulesTest {
  protected:
    void Run(const std::vector<Rule_Case>& cases, bool (*block)()) {
        // The cast holds because the table is run on this very object; running it on another
        // fixture type would make it invalid.
        Run_Rule_Table(*this, cases, block,
                       [](FiEnRulesTest& f) { static_cast<Stage6BlockTest&>(f).Reset(); });
    }
};

TEST_F(Stage6BlockTest, EssivesListsNumbersAndVerbForms) {
    // In the genitive row slots 3, 5 and 7 become the one slot "door big the house". Their codes
    // "01" and "05" give way to a single "88", while the "29" of "he" must stay, hence "2988". The
    // tag "va" stood at position 5, which no longer has a word, so it has to be blank afterwards.
    Run(
        {
            {"an essive joins the as-phrase", U"toimii| |opettajana", 3, U"acts as| |teacher", U"01", U"",
             [] {
                 WordClass = 1;
                 PrevPendingWord = U"as";
             },
             true, U"acts as teacher", U"01", 3, nullptr},
            {"the last member of a list joins its and", U"koirat| |ja| |kissat", 5, U"dogs and| |cats", U"01",
             U"", [] { WordClass = 1; }, true, U"dogs and cats", U"01", 5, nullptr},
            {"a number after almost is one number group", U"melkein| |5", 3, U"almost| |5", U"88", U"",
             [] { WordClass = 5; }, true, U"almost 5", U"05", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"a genitive phrase turned round keeps the codes before it", U"hän| |talon| |iso| |ovi| |on", 7,
             U"he| |house| |big| |door", U"290105", U"    va", [] { WordClass = 1; }, true,
             U"he| |door big the house", U"2988", 7, [] { EXPECT_EQ(To_Utf8(TagAt(5)), "  "); }},
            {"on after an adessive name is has and is consumed", U"Matilla| |on| |auto", 1, U"Matti", U"",
             U"",
             [] {
                 // The block returns false although it changed the text: "on" is taken into "Matti
                 // has" and the cursor steps from 1 to 3 past it, but the word stays open for
                 // later rules. No code is written yet, and WordClass carries the class 8 instead.
                 WordClass = 1;
                 PendingWord = U"with";
             },
             false, U"Matti has", U"", 3, [] { EXPECT_EQ(WordClass, 8); }},
            {"alkaen after a from-phrase is since", U"toukokuusta| |alkaen", 3, U"from may| |while starting",
             U"01", U"",
             [] {
                 // Both words matter to the result: "from" is replaced by "since", and the
                 // translation of "alkaen" itself, "while starting", is dropped. The joined slot
                 // changes its code from "01" to "88".
                 SourceToken = U"alkaen";
                 PrevPendingWord = U"from";
             },
             true, U"since may", U"88", 3, nullptr},
            {"a second adessive turns in into with, whole words only", U"vasaralla| |aulalla", 3,
             U"with hammer| |in the main hall", U"01", U"",
             [] {
                 // "main" ends in the letters "in", so a plain replacement would give "with the
                 // mawith hall". The row returns false with the trail unchanged, since only the
                 // wording of the current slot is altered.
                 WordClass = 1;
                 PrevPendingWord = U"with";
             },
             false, U"with hammer| |with the main hall", U"01", 3, nullptr},
        },
        First_Block);
}

TEST_F(Stage6BlockTest, NounRunsAgreementAndCasePrepositions) {
    // A true result does not by itself say where the cursor stands. "home and" takes in the source
    // word "ja", so the cursor goes from 3 to 5, while "in the house" is completed with the cursor
    // still at 3. The row for the case-ending routine also checks RuleFired, because that routine
    // reports by the flag and the block has to turn it into its own return value.
    Run(
        {
            {"a noun after its adjective", U"iso| |talo", 3, U"big| |house", U"05", U"",
             [] { WordClass = 1; }, true, U"big house", U"01", 3, nullptr},
            {"two words joined by and", U"koirat| |ja| |kissat", 5, U"dogs| |and| |cats", U"0188", U"",
             [] { WordClass = 1; }, true, U"dogs and cats", U"01", 5, nullptr},
            {"still after is goes into the verb", U"on| |vielä", 3, U"is good| |still", U"03", U"", nullptr,
             true, U"is still good", U"03", 3, nullptr},
            {"a hyphenated first part takes the ja after it", U"hän| |koti|- |ja| |ulkomaat", 3, U"he| |home",
             U"01", U"", [] { WordClass = 1; }, true, U"he| |home and", U"0101", 5, nullptr},
            {"a leading preposition waits for the next word", U"se| |talossa", 3, U"it| |in the house", U"88",
             U"", [] { WordClass = 9; }, true, U"it| |in the house", U"8801", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "in"); }},
            {"the case-ending routine completes the word", U"hän| |talossa", 3, U"he| |in house", U"29", U"",
             [] { WordClass = 9; }, true, U"he| |in house", U"2901", 3, [] { EXPECT_EQ(RuleFired, 1); }},
            {"an adessive before on is the possessor", U"Matilla| |on| |auto", 1, U"Matti", U"", U"",
             [] {
                 // The same sentence and setup as in the first block's table, with another
                 // outcome: here the word is completed with code "88" and the cursor stays at 1,
                 // so "on" is not stepped over.
                 WordClass = 1;
                 PendingWord = U"with";
             },
             true, U"Matti has", U"88", 1, nullptr},
            {"the waiting preposition with the", U"iso| |talossa", 3, U"big| |house", U"88", U"",
             [] {
                 // The waiting "in" is put before the noun with an added "the", and the tag "pr"
                 // at position 3 records that the slot now starts with a preposition.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"big| |in the house", U"8801", 3, [] { EXPECT_EQ(To_Utf8(TagAt(3)), "pr"); }},
            {"a word ending in test keeps its separator", U"uusin| |talossa", 3, U"latest| |house", U"88",
             U"",
             [] {
                 // Pairs with the next row: "latest" merely ends in "test", so a comparison of the
                 // last letters alone would wrongly set a comma here.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"latest| |in the house", U"8801", 3, nullptr},
            {"the word test is set off by a comma", U"koe| |talossa", 3, U"test| |house", U"88", U"",
             [] {
                 // The comma goes into the separator slot, which changes from a blank to a comma
                 // and a blank; the word slots on both sides keep their places.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"test|, |in the house", U"8801", 3, nullptr},
            {"after a negation a name takes no the", U"ei| |Turussa", 3, U"not| |Turku", U"78", U"",
             [] {
                 // The setup is that of the rows above; the capitalised "Turku" after the code
                 // "78" gets the bare "in".
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"not| |in Turku", U"7801", 3, nullptr},
        },
        Second_Block);
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// Turns a block into a function without parameters, as First_Block and Second_Block do by hand.
// The block is a template argument because a plain function pointer cannot carry a captured value;
// each block thus gets a function of its own.
template <bool (*Block)(Stage6_Locals&)>
bool Fresh() {
    Stage6_Locals locals;
    return Block(locals);
}

// A fixture of its own for the blocks wrapped by Fresh, which keeps their tests in a separate
// suite from those of the first two blocks.
class Stage6LaterBlockTest : public FiEnRulesTest {
  protected:
    void Run(const std::vector<Rule_Case>& cases, bool (*block)()) {
        Run_Rule_Table(*this, cases, block,
                       [](FiEnRulesTest& f) { static_cast<Stage6LaterBlockTest&>(f).Reset(); });
    }
};

TEST_F(Stage6LaterBlockTest, RecodesNumbersQuestionsAndPlainVerbs) {
    // S counts from the cursor. With the cursor at 3, S(2) is source slot 5, the "on" that went
    // into "where is"; it must be emptied or it would be translated again. S(1) is slot 4, whose
    // closing bracket has moved into "house (home) ", so a lone blank is left there and the
    // bracket is not written twice.
    Run(
        {
            {"a four-digit year joins the year before it", U"vuoden| |1990", 3, U"the year| |1990", U"01",
             U"", [] { WordClass = 5; }, true, U"the year 1990", U"01", 3, nullptr},
            {"on after where is taken into is", U"missä| |koira| |on|?", 3, U"where| |dog", U"29", U"",
             [] { WordClass = 1; }, false, U"where is| |dog", U"29", 3, [] { EXPECT_TRUE(S(2).empty()); }},
            {"prosentin after a number is per cent", U"50| |prosentin| |osuus", 1, U"50", U"", U"",
             [] { SourceToken = U"50"; }, false, U"50 per cent", U"", 3, [] { EXPECT_EQ(Gen(0), 1); }},
            {"a word in parentheses stays with the word before it", U"talo| (|koti|) |on", 3,
             U"house| (|home", U"01", U"", [] { WordClass = 1; }, true, U"house (home) ", U"01", 3,
             [] { EXPECT_EQ(To_Utf8(S(1)), " "); }},
            {"a number word after about", U"noin| |viisi", 3, U"about| |five", U"88", U"",
             [] { WordClass = 1; }, true, U"about five", U"05", 3,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "Nu"); }},
            {"an inflected verb is complete as it stands", U"hän| |asuu", 3, U"he| |live", U"29", U"",
             [] {
                 // The token and its headword differ, "asuu" against "asua". The translation is
                 // left as it is and only the code "03" is added.
                 WordClass = 3;
                 SourceToken = U"asuu";
                 Headword = U"asua";
             },
             true, U"he| |live", U"2903", 3, nullptr},
        },
        Fresh<Stage6_Recodes_Numbers_Questions_And_Plain_Verbs>);
}

TEST_F(Stage6LaterBlockTest, PronounsNegationAuxiliariesAndResidents) {
    // A negation that moves leaves an empty slot behind, and its "78" becomes "88", so later
    // positions do not shift and it is not found again: "2978" ends as "298888". A search for "78"
    // must also start on a pair boundary. In "5788" the digits 7 and 8 meet at characters 2 and 3,
    // across the pairs "57" and "88", which is no negation.
    Run(
        {
            {"and is a neutral slot", U"ja", 1, U"and", U"", U"", nullptr, true, U"and", U"88", 1, nullptr},
            {"enää after a negation is no longer", U"hän| |ei| |enää", 5, U"he| |not| |more", U"2978", U"",
             [] { SourceToken = U"enää"; }, true, U"he| || |no longer", U"298888", 5, nullptr},
            {"a negation found only across two codes is none", U"x| |y| |enää", 5, U"x| |y| |more", U"5788",
             U"", [] { SourceToken = U"enää"; }, false, U"x| |y| |more", U"5788", 5, nullptr},
            {"the negation moves after is", U"hän| |ei| |ole", 5, U"he| |not| |is happy", U"2978", U"",
             [] { WordClass = 3; }, true, U"he| || |is not happy", U"298803", 5, nullptr},
            {"the negation before another verb is does not", U"hän| |ei| |laula", 5, U"he| |not| |sing",
             U"2978", U"", [] { WordClass = 3; }, true, U"he| || |does not sing", U"298803", 5, nullptr},
            {"being for olevaa at the first word empties the word and keeps the cursor", U"olevaa|.", 1,
             U"being", U"", U"", nullptr, true, U"", U"", 1, [] { EXPECT_EQ(TargetIndex, 1); }},
            {"an inhabitant word is a resident", U"tamperelainen", 1, U"tampere", U"", U"", nullptr, false,
             U"tampere resident", U"", 1, nullptr},
        },
        Fresh<Stage6_Pronouns_Negation_Auxiliaries_And_Residents>);
}

TEST_F(Stage6LaterBlockTest, NamesCoordinationAndVerbTenses) {
    // In both rows that take in a following source word the cursor moves on by two, over the
    // separator and the word: from 3 to 5 for "varten", from 1 to 3 for "ja".
    Run(
        {
            {"varten is for and is consumed", U"hän| |lapsi| |varten|.", 3, U"he| |child", U"01", U"",
             [] { WordClass = 1; }, true, U"he| |for child", U"0188", 5, nullptr},
            {"a hyphenated first part takes ja", U"koti|- |ja| |ulkomaat", 1, U"home", U"", U"",
             [] { WordClass = 1; }, true, U"home and", U"01", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"be turns have only as a whole word", U"on| |nähty", 3, U"been to be| |seen", U"95", U"",
             [] {
                 // "been" begins with the letters "be", so replacing without regard to word limits
                 // would give "haveen to have".
                 WordClass = 3;
                 Tense = 3;
             },
             false, U"been to have| |seen", U"95", 3, nullptr},
        },
        Fresh<Stage6_Names_Coordination_And_Verb_Tenses>);
}

TEST_F(Stage6LaterBlockTest, PhrasesArticlesAndSubjectAgreement) {
    // The two "vuoden" rows differ in what follows. A year is taken in and the cursor moves to 3;
    // a full stop must not be, so the cursor stays at 1. At the first word there is no earlier
    // slot to step back to, which is why "by hand" is emptied in place.
    Run(
        {
            {"a waiting phrase follows the word", U"koira", 1, U"dog", U"", U"",
             [] {
                 // The phrase is placed behind the word, not before it, and must be emptied
                 // afterwards so that the next word does not get it too.
                 WordClass = 1;
                 PendingPhrase = U"runs";
             },
             true, U"dog runs", U"88", 1, [] { EXPECT_TRUE(PendingPhrase.empty()); }},
            {"vuoden before a year takes the year in", U"vuoden| |1990|.", 1, U"year", U"", U"",
             [] { WordClass = 1; }, false, U"year 1990", U"", 3, nullptr},
            {"vuoden at the end of a sentence keeps its full stop", U"vuoden|.", 1, U"year", U"", U"",
             [] { WordClass = 1; }, false, U"year", U"", 1, nullptr},
            {"by hand at the first word empties the word and keeps the cursor", U"käsin|.", 1, U"by hand",
             U"", U"", nullptr, true, U"", U"", 1, [] { EXPECT_EQ(TargetIndex, 1); }},
            {"a negation before would is would not", U"hän| |ei| |menisi", 5, U"he| |not| |would go", U"2978",
             U"", [] { WordClass = 3; }, false, U"he| || |would not go", U"2988", 5, nullptr},
        },
        Fresh<Stage6_Phrases_Articles_And_Subject_Agreement>);
}

TEST_F(Stage6LaterBlockTest, GenitiveMergesAndWordFixes) {
    // In the "up to" row just the leading "to" becomes "until". The letters also occur in "into"
    // and "town", where a plain replacement would give "inuntil untilwn".
    Run(
        {
            {"a possessive determiner", U"minun", 1, U"my", U"", U"", nullptr, true, U"my", U"98", 1,
             [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"when with a possessive is when i", U"kun| |menen", 3, U"My| |go", U"98", U"",
             [] {
                 // The waiting "when" goes into the slot of the possessive before the verb, so
                 // "My" becomes "when i" while "go" stays where it is.
                 WordClass = 3;
                 PendingWord = U"when";
             },
             false, U"when i| |go", U"98", 3, [] { EXPECT_TRUE(PendingWord.empty()); }},
            {"up to after a to-phrase is until, whole words only", U"menee| |asti", 3,
             U"to go into town| |up to", U"01", U"", nullptr, true, U"until go into town", U"01", 3, nullptr},
            {"olleessa at the first word empties the word and keeps the cursor", U"olleessa| |talossa", 1,
             U"having been", U"", U"", nullptr, true, U"", U"", 1, [] { EXPECT_EQ(TargetIndex, 1); }},
        },
        Fresh<Stage6_Genitive_Merges_And_Word_Fixes>);
}

// A joiner left by an earlier rule of the same word ("has" after an adessive
// name) must not be glued into a genitive join.
TEST_F(Stage6LaterBlockTest, GenitiveJoinIgnoresAStaleJoiner) {
    // Laid by hand and not as a table row, because the test has to set a working value before the
    // block runs, which Fresh gives no way to do.
    Lay(U"hän| |iso| |talon", 5, U"he| |big| |house");
    Codes_And_Tags(U"0305", U"  05");
    WordClass = 1;
    // Marks the current word, "talon", as a genitive, which is what leads to the join with "big".
    Gen(0) = 1;
    Stage6_Locals locals;
    locals.InsertWord = U"has";
    EXPECT_TRUE(Stage6_Genitive_Merges_And_Word_Fixes(locals));
    EXPECT_EQ(To_Utf8(Target_Slots()), "he| |big house");
    // The joined words now stand in slot 3, and here the cursor goes back to that slot from 5.
    EXPECT_EQ(TargetIndex, 3);
}

}  // namespace
}  // namespace quorva
