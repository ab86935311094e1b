// The two rule routines of stage 3 as tables of their rules and exits: the
// sense choice for the verbs of showing and affecting (which never ends its
// caller), and the ja/tai coordination (which reports a completed word
// through RuleFired).
#include "stage3_fixture.h"

namespace quorva {
namespace {

using Stage3RoutinesTest = Stage3Test;

// Gives the routine the signature that Run_Rows expects. The locals are not used, as the routine
// works on the shared stage state, and the constant false means that the check for a finished
// trail does not apply to these rows.
bool Run_Choose_Seem_Look(Stage3_Locals&) {
    Choose_Seem_Look();
    return false;
}

// The routine reports through its argument, so RuleFired is both passed in and read back: a value
// above 0 counts as a completed word. Clear_Word sets it to 0, so a row does not inherit the
// result of the one before.
bool Run_Join_Coordinated_Words(Stage3_Locals&) {
    Join_Coordinated_Words(RuleFired);
    return RuleFired > 0;
}

// The verb is either the current word or the one before it. "impact on" on slot 1 looks ahead,
// where olevan gives "seem" and menneen gives "appear"; with "tired" as the current word, "shows"
// on slot 3 is rewritten. The trail stays as it was in every row.
TEST_F(Stage3RoutinesTest, ChooseSeemLook) {
    // "from" is removed from one of two places. After "shows" or "feel" it is cleared from
    // PendingWord; after another verb it is cut from the word itself, and a waiting "at" is left
    // alone. On slot 1 there is no word before, so nothing changes.
    Run_Rows(
        {
            {"impact before to have reads as look", U"vaikuttaa| |olleen", 3, U"impact| |to have been", U"03",
             U"", nullptr, false, U"look| |to have been", U"03", 3, nullptr},
            {"impact on before a -van participle", U"vaikuttaa| |olevan", 1, U"impact on", U"", U"", nullptr,
             false, U"seem", U"", 1, nullptr},
            {"impact on before a -neen participle", U"vaikuttaa| |menneen", 1, U"impact on", U"", U"",
             nullptr, false, U"appear", U"", 1, nullptr},
            {"affect before a -van participle", U"vaikuttaa| |olevan", 1, U"affect", U"", U"", nullptr, false,
             U"seem", U"", 1, nullptr},
            {"shows before an ablative with from waiting", U"poika| |näyttää| |väsyneeltä", 5,
             U"boy| |shows| |tired", U"0103", U"", [] { PendingWord = U"from"; }, false,
             U"boy| |looks| |tired", U"0103", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"feel stays, the waiting from goes", U"tuntuu| |pehmeältä", 3, U"feel| |soft", U"03", U"",
             [] { PendingWord = U"from"; }, false, U"feel| |soft", U"03", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            {"from leaves the word when no verb matches; the waiting word stays", U"juoksee| |talolta", 3,
             U"runs| |from the house", U"03", U"", [] { PendingWord = U"at"; }, false, U"runs| |the house",
             U"03", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "at"); }},
            {"nothing before the first word", U"väsyneeltä", 1, U"from tired", U"", U"",
             [] { PendingWord = U"from"; }, false, U"from tired", U"", 1,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "from"); }},
        },
        Run_Choose_Seem_Look);
}

// Two phrases with "in" share one slot, and 0188 shrinks to 01. With a different preposition only
// "and" joins the first phrase: "on the table" moves from slot 5 to slot 3, the 88 goes, and the
// phrase still waits for its code.
TEST_F(Stage3RoutinesTest, JoinCoordinatedWords) {
    Run_Rows(
        {
            {"ja is taken into the word", U"koira| |ja| |kissa", 1, U"dog", U"", U"", [] { WordClass = 1; },
             true, U"dog and", U"01", 3, nullptr},
            {"the waiting word goes in front and stays waiting", U"talossa| |ja| |pihalla", 1, U"house", U"",
             U"",
             [] {
                 // PendingWord is copied into the text and not used up: "in" stands before "house"
                 // and is still there for pihalla, the second half of the pair.
                 WordClass = 1;
                 PendingWord = U"in";
             },
             true, U"in house and", U"01", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "in"); }},
            {"a genitive is tagged before and", U"koiran| |ja| |kissan", 1, U"dog", U"", U"",
             [] {
                 // Gen(0) holds only for the current word, so the mark is saved as g1 on the slot
                 // for the rules that handle the word after "and".
                 WordClass = 1;
                 Gen(0) = 1;
             },
             true, U"dog and", U"01", 3, [] { EXPECT_EQ(To_Utf8(TagAt(1)), "g1"); }},
            {"tai gives or", U"tee| |tai| |kahvi", 1, U"tea", U"", U"", [] { WordClass = 1; }, true,
             U"tea or", U"01", 3, nullptr},
            {"a verb is never joined", U"juoksee| |ja| |hyppää", 1, U"runs", U"", U"", [] { WordClass = 3; },
             false, U"runs", U"", 1, [] { EXPECT_EQ(RuleFired, 0); }},
            {"a plural genitive after a name is made plural once", U"x| |Virtasen| |koirien| |ja| |kissojen",
             5, U"x| |Virtanen| |dog", U"0101", U"",
             [] {
                 // Plural has done its work once "dog" is "dogs" and is cleared; left at 1 it
                 // could make a later rule add the ending again.
                 WordClass = 1;
                 Gen(0) = 1;
                 Plural = 1;
                 Headword = U"koira";
             },
             true, U"x| |Virtanen| |dogs and", U"010101", 7, [] { EXPECT_EQ(Plural, 0); }},
            {"a word after X and joins that slot with its genitive mark", U"kissoista ja| |koirista", 3,
             U"cats and| |dogs", U"01", U"",
             [] {
                 // The word moves from slot 3 into slot 1, and its genitive mark has to move with
                 // it.
                 WordClass = 1;
                 PendingWord = U"from";
                 Gen(0) = 1;
             },
             false, U"cats and dogs", U"", 3,
             [] {
                 EXPECT_EQ(Gen(0), 1);
                 // Gen counts from the current slot, which is now slot 1, so Gen(2) is the slot
                 // the word came from; a mark left there would fall to the next word.
                 EXPECT_EQ(Gen(2), 0);
                 // The joined slot is still open: its old 01 has been taken off the trail and no
                 // new code is set.
                 EXPECT_EQ(RuleFired, 0);
             }},
            {"two phrases with the same preposition become one", U"talossa| |ja| |puutarhassa", 5,
             U"in the house| |and| |in the garden", U"0188", U"",
             [] {
                 WordClass = 9;
                 // The same "in" is waiting and already stands in "in the garden"; it must not be
                 // added a second time.
                 PendingWord = U"in";
             },
             true, U"in the house and in the garden", U"01", 5, [] { EXPECT_EQ(RuleFired, 1); }},
            {"a phrase with another preposition moves down after the and", U"talossa| |ja| |pöydällä", 5,
             U"in the house| |and| |on the table", U"0188", U"", [] { WordClass = 9; }, false,
             U"in the house and| |on the table", U"01", 5, [] { EXPECT_EQ(RuleFired, 0); }},
            {"a preposition with one blank in the list is not joined", U"talossa| |ja| |puutarhasta", 5,
             U"in the house| |and| |from the garden", U"0188", U"", [] { WordClass = 9; }, false,
             U"in the house| |and| |from the garden", U"0188", 5, nullptr},
            {"a word without a blank is not joined", U"talo| |ja| |puutarha", 5, U"house| |and| |garden",
             U"0188", U"", [] { WordClass = 9; }, false, U"house| |and| |garden", U"0188", 5, nullptr},
        },
        Run_Join_Coordinated_Words);
}

}  // namespace
}  // namespace quorva
