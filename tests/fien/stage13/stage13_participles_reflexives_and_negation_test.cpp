// The second stretch of stage 13: participles, genitive joins, reflexives,
// negation in a slot of its own, number joins; and the one yield of the stage.
#include "runtime/yield.h"
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Tests the second rule block in its two halves, before and after the point where the stage
// yields, and then the yield itself through the whole stage. The first half deals mainly with
// joins, participles and negation; the second mainly with possessors and prepositions that come
// from earlier words. Calling the halves directly lets a row reach a late rule without passing the
// ones before it. The last test instead runs FiEn_Stage_13 with a counting handler, to show which
// half completed the word.
TEST_F(Stage13Test, SecondBlockBeforeTheYieldByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a capitalised noun after a verb is complete", U"vierailee| |Helsinki|.", 3, U"visits| |Helsinki",
         U"03", U"", [] { WordClass = 2; }, true, U"visits| |Helsinki", U"0301", nullptr},
        {"a sentence opening with a number and a mark", U"3|.", 1, U"3", U"", U"", [] { WordClass = 5; },
         true, U"3", U"05", nullptr},
        {"a number followed by a blank goes on", U"3| |koiraa|.", 1, U"3", U"", U"", [] { WordClass = 5; },
         false, U"3", U"", nullptr},
        {"the negation moves into a slot of its own", U"hän| |ei|, |voi|.", 5, U"he| |sees|, |can not",
         U"2903", U"", [] { WordClass = 8; }, true, U"he| |sees|, |can| |not ", U"29038878", nullptr},
        {"nothing keeps its letters when the negation moves", U"hän| |ei|, |tee|.", 5,
         U"he| |sees|, |do nothing not", U"2903", U"", [] { WordClass = 8; }, true,
         U"he| |sees|, |do nothing| |not ", U"29038878", nullptr},
        {"after a plain blank the negation stays", U"hän| |ei| |voi|.", 5, U"he| |sees| |can not", U"2903",
         U"", [] { WordClass = 8; }, false, U"he| |sees| |can not", U"2903", nullptr},
        {"two number words make one number", U"kaksikymmentä| |viisi|.", 3, U"twenty| |five", U"05", U"g1",
         [] {
             WordClass = 5;
             // The previous slot is tagged "g1" and the current word is marked as a genitive, so a
             // possessive join would be possible too; two number words must nevertheless give
             // "twenty five" with a plain blank.
             GenitiveFlags[3] = 1;
         },
         true, U"twenty five", U"05", nullptr},
        {"an adjective after a tagged number word joins it", U"kolme| |isoa|.", 3, U"three| |big", U"05",
         U"Nu", [] { WordClass = 5; }, true, U"three big", U"05", nullptr},
        {"a participle after a pending is agrees with a plural subject", U"omenat| |syöty|.", 3,
         U"apples| |peel", U"01", U"",
         [] {
             WordClass = 3;
             Tense = 2;
             PendingWord = U"is";
             // The pending "is" is not copied as it stands: the plural subject turns it into
             // "are", which goes in front of the participle made from "peel". The slot is tagged
             // "pp" and coded 03.
             PrevPlural = 1;
         },
         true, U"apples| |are peeled", U"0103", [] { EXPECT_EQ(Tag_Of(3), "pp"); }},
        {"a participle after another pending word is left", U"omenat| |syöty|.", 3, U"apples| |eat", U"01",
         U"",
         [] {
             WordClass = 3;
             Tense = 2;
             PendingWord = U"with";
             // With "with" pending in place of "is", neither the participle nor the auxiliary may
             // be made, and the verb must come out unchanged and uncoded.
             DeferredVerb = U"go";
         },
         false, U"apples| |eat", U"01", nullptr},
        {"a simple past is made and tagged", U"koira| |hyppäsi|.", 3, U"dog| |jump", U"01", U"",
         [] {
             WordClass = 3;
             // Tense 1 alone is enough here, with no pending word. The tag "pt" records that the
             // past has already been formed, which the text "jumped" alone does not tell the
             // rules.
             Tense = 1;
         },
         true, U"dog| |jumped", U"0103", [] { EXPECT_EQ(Tag_Of(3), "pt"); }},
        {"a number before a capitalised word becomes neutral", U"1990| |Pariisi|.", 3, U"1990| |Paris", U"01",
         U"", [] { WordClass = 2; }, false, U"1990| |Paris", U"88", nullptr},
        {"an empty slot before a capitalised word is no number", U"x| |Pariisi|.", 3, U"| |Paris", U"01", U"",
         [] { WordClass = 2; }, false, U"| |Paris", U"01", nullptr},
        {"the word after the negative verb carries the negation", U"ei| |koskaan|.", 3, U"not| |ever", U"78",
         U"", [] { WordClass = 8; }, false, U"| |ever does not ", U"88", nullptr},
        {"keski- ja takes its ja along", U"keski|- |ja| |itä|.", 1, U"middle", U"", U"",
         [] { WordClass = 1; }, false, U"Central and", U"",
         [] {
             // The source index steps from "keski" in slot 1 over the separator "- " to "ja" in
             // slot 3, so "ja" is not translated a second time. The genitive mark and the "g1" tag
             // then let "Central and" join the word that follows.
             EXPECT_EQ(SourceIndex, 3);
             EXPECT_EQ(GenitiveFlags[1], 1);
             EXPECT_EQ(Tag_Of(1), "g1");
         }},
    };
    Run_Rows(rows, Stage13_Group_B_Before_Yield);
}

// Rows for the rules behind the yield. They depend on marks and on pending words that the
// translation of earlier words would have left, so each row sets these by hand.
TEST_F(Stage13Test, SecondBlockAfterTheYieldByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a pending preposition before a possessor and its noun", U"näkee| |talon| |puutarhassa|.", 5,
         U"sees| |house| |garden", U"0301", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
             // Three things meet in slot 3: the pending "in" leads, the marked possessor takes
             // "'s", and the current noun closes the phrase. The possessor's code 01 stays and
             // serves for the joined slot.
             GenitiveFlags[3] = 1;
         },
         true, U"sees| |in the house's garden", U"0301", [] { EXPECT_EQ(Tag_Of(1), "pr"); }},
        {"after a plural possessor a bare apostrophe", U"näkee| |talojen| |puutarhassa|.", 5,
         U"sees| |houses| |garden", U"0301", U"",
         [] {
             WordClass = 1;
             PendingWord = U"in";
             PrevPlural = 1;
             GenitiveFlags[3] = 1;
         },
         true, U"sees| |in the houses' garden", U"0301", nullptr},
        {"a genitive goes in front with of", U"alla| |talon|.", 3, U"house| |roof", U"01", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
             // The preposition before the previous word decides the link. "under" gives "roof of
             // house"; with "in", in the next row, the same words are joined by a plain blank.
             PrevPendingWord = U"under";
         },
         true, U"roof of house", U"01", nullptr},
        {"after a case preposition a blank joins", U"talossa| |katon|.", 3, U"house| |roof", U"01", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
             PrevPendingWord = U"in";
         },
         true, U"roof house", U"01", nullptr},
        {"a genitive followed by a blank is left", U"alla| |talon| |on|.", 3, U"house| |roof", U"01", U"",
         [] {
             WordClass = 1;
             GenitiveFlags[3] = 1;
             // Only the source differs from the row with "under" above: a blank and "on" follow
             // the genitive, so the noun it possesses may still come and the join has to wait.
             PrevPendingWord = U"under";
         },
         false, U"house| |roof", U"01", nullptr},
    };
    Run_Rows(rows, Stage13_Group_B_After_Yield);
}

// "itself" agrees with the possessive pronoun.
TEST_F(Stage13Test, ReflexiveAgreesWithThePossessive) {
    const struct {
        TextView possessive, expected;
    } cases[] = {{U"their", U"wash themselves"},
                 {U"his", U"wash himself"},
                 {U"her", U"wash herself"},
                 {U"its", U"wash itself"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.possessive));
        Fresh_State();
        Lay(U"pesee| |itsensä|.", 3, U"x| |wash itself", U"29");
        WordClass = 8;
        PossessivePronoun = Text(c.possessive);
        Stage13_Group_B_Before_Yield();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.expected));
    }
}

// Kept outside the test so that the handler, which takes no arguments, can reach it.
long Yields = 0;
void Count_Yield() {
    ++Yields;
}

// The stage yields once for a word that reaches the second half of the
// list, and not at all for a word that an earlier rule completes.
TEST_F(Stage13Test, StageYieldsOnceBeforeTheLaterRules) {
    const struct {
        const char* name;
        TextView target;
        long yields;
    } cases[] = {
        {"completed by a later rule", U"by running", 1},
        {"completed by a first rule", U"is not worth", 0},
    };
    Set_Yield_Handler(Count_Yield);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"talo| |juoksemalla|.", 3, Text(U"house| |") + Text(c.target), U"01");
        WordClass = 9;
        // Both cases share this state, source and class; only the target phrase decides which half
        // of the block completes the word.
        PrevPendingWord = U"in";
        // Cleared for each case, so that the count belongs to a single run of the stage.
        Yields = 0;
        FiEn_Stage_13();
        EXPECT_EQ(Yields, c.yields);
        // Both routes must end in the same codes, the neutral 88 after the noun's 01, so the yield
        // count is what tells them apart.
        EXPECT_EQ(To_Utf8(ClassCodes), "0188");
    }
    // The handler is global and would go on counting in later tests. The checks above are EXPECT,
    // which do not leave the test on a mismatch, so this line is reached after a failed case as
    // well.
    Set_Yield_Handler(nullptr);
}

}  // namespace
}  // namespace quorva
