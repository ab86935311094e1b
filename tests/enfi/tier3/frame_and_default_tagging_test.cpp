// The frame of the third tier: the clause position it records, the default
// code and slot mark of a word that no rule ended, and one code per word
// slot after every way a rule can end or go on.
#include "tier3_fixture.h"

namespace quorva::tier3_test {
namespace {

// A row for the closing step alone. The defaults describe a singular class 1 noun, house and talo,
// after another noun, so a row names only what it changes.
struct MarkCase {
    std::string name;
    long cls = 1;
    long tense = 0;
    long ing = 0;
    long plural = 0;
    long genitive = 0;
    Text target = U"talo";
    Text source = U"house";
    Text codes_in = U"01";
    Text code;  // the code appended for the word
    Text mark;  // the mark of the word's slot, "  " for none
};

TEST_F(Tier3Test, ClosingStepGivesTheCodeAndTheLastMarkThatHolds) {
    // The rows show which mark is left when several hold: pl beats ct and pp, plural with genitive
    // gives g2 instead of g1, and Nu beats pl when the target is digits. A number word gets Nu
    // only with class 5, and a participle turns from pp to pt when the code before it is 29. The
    // code is the class in two digits, 5 to 05, except that oli and ovat give 95.
    const std::vector<MarkCase> cases = {
        {.name = "a plain noun has no mark", .code = U"01", .mark = U"  "},
        {.name = "class 5 is 05", .cls = 5, .target = U"iso", .code = U"05", .mark = U"  "},
        {.name = "class 0 is 00", .cls = 0, .code = U"00", .mark = U"  "},
        {.name = "oli is an auxiliary whatever its class",
         .cls = 3,
         .target = U"oli",
         .code = U"95",
         .mark = U"  "},
        {.name = "ovat is an auxiliary", .cls = 1, .target = U"ovat", .code = U"95", .mark = U"  "},
        {.name = "simple past", .cls = 3, .tense = 1, .target = U"puhui", .code = U"03", .mark = U"pt"},
        {.name = "participle", .cls = 3, .tense = 2, .target = U"puhunut", .code = U"03", .mark = U"pp"},
        {.name = "passive participle",
         .cls = 3,
         .tense = 3,
         .target = U"puhuttu",
         .code = U"03",
         .mark = U"pp"},
        {.name = "an -ing word", .cls = 3, .ing = 1, .target = U"puhua", .code = U"03", .mark = U"ct"},
        {.name = "plural wins over -ing", .ing = 1, .plural = 1, .code = U"01", .mark = U"pl"},
        {.name = "plural wins over tense 2", .cls = 3, .tense = 2, .plural = 1, .code = U"03", .mark = U"pl"},
        {.name = "genitive", .genitive = 1, .code = U"01", .mark = U"g1"},
        {.name = "plural genitive", .plural = 1, .genitive = 1, .code = U"01", .mark = U"g2"},
        {.name = "a number even when plural", .plural = 1, .target = U"1990", .code = U"01", .mark = U"Nu"},
        {.name = "a number word of class 5",
         .cls = 5,
         .target = U"viisi",
         .source = U"five",
         .code = U"05",
         .mark = U"Nu"},
        {.name = "a number word of another class",
         .target = U"viisi",
         .source = U"five",
         .code = U"01",
         .mark = U"  "},
        {.name = "a participle after a pronoun is a past form",
         .cls = 3,
         .tense = 2,
         .target = U"puhunut",
         .codes_in = U"29",
         .code = U"03",
         .mark = U"pt"},
        {.name = "a participle after a noun stays a participle",
         .cls = 3,
         .tense = 2,
         .target = U"puhunut",
         .codes_in = U"01",
         .code = U"03",
         .mark = U"pp"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // x and the blank fill slots 1 and 2, counted from 1, so the tested word stands in slot 3
        // and codes_in covers slot 1 alone.
        Lay({.source = U"x| |" + c.source,
             .source_index = 3,
             .target = U"x| |" + c.target,
             .codes = c.codes_in,
             .word = {.cls = c.cls, .plural = c.plural, .tense = c.tense, .ing = c.ing}});
        // Set after Lay, which places TargetIndex on the tested word, and written for 0 too, so a
        // genitive row cannot reach the next one.
        GenitiveFlags[TargetIndex] = c.genitive;
        Tier3_Default_Tagging();
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_in + c.code));
        EXPECT_EQ(To_Utf8(TagAt(3)), To_Utf8(c.mark));
    }
}

TEST_F(Tier3Test, ClosingStepWritesItsCodeInPlaceOfOneARuleAppended) {
    // The trail is four characters long, so the word in slot 3 already has a code, 88. The step
    // has to replace it with 01; appending would give 018801 and push the trail one word ahead of
    // the slots.
    Lay({.source = U"x| |house", .source_index = 3, .target = U"x| |talo", .codes = U"0188"});
    Tier3_Default_Tagging();
    EXPECT_EQ(To_Utf8(ClassCodes), "0101");
}

// A code has to start on an odd character of the trail. 2901 holds 90 at characters 2 and 3, the
// end of 29 and the start of 01, while in 0190 it starts at 3 and counts.
TEST_F(Tier3Test, ClauseCodePositionCountsOnlyWholeCodes) {
    struct Case {
        const char32_t* codes;
        bool clause;
    } const cases[] = {
        {U"2901", false},  // "90" only across two codes
        {U"0190", true},  {U"0161", true}, {U"0391", true}, {U"2995", true}, {U"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.codes));
        Lay({.source = U"x| |house", .source_index = 3, .target = U"x| |talo", .codes = c.codes});
        // A positive position left by the row before would pass for this row's result.
        ClauseCodePos = -1;
        EnFi_Tier_3();
        EXPECT_EQ(ClauseCodePos > 0, c.clause);
    }
}

// After the whole tier the trail holds exactly one code per word slot up to
// the current word, whichever way the rules ended.
void Expect_One_Code_Per_Slot() {
    // Words stand in odd slots and a code is two characters, so slot n needs n + 1 characters: a
    // word in slot 3 means two codes, four characters.
    EXPECT_EQ(Len(ClassCodes), TargetIndex + 1) << To_Utf8(ClassCodes);
}

TEST_F(Tier3Test, EveryWayOfEndingLeavesOneCodePerSlot) {
    // When to is added after talo, the current slot moves from 5 to 7 and the trail grows from
    // 0188 to 01888890, eight characters. When talo joins kun, the slot moves back to 3 and 0188
    // already fits. A word laid in slot 5 behind a blank slot 3 moves down to 3, and slot 5 must
    // then be empty or the word would be there twice.
    const std::vector<RuleCase> cases = {
        {.name = "a possessor before punctuation appends its code and goes on",
         .source = U"dog| |house's|.",
         .source_index = 3,
         .target = U"koira| |talo",
         .codes = U"01",
         .target_out = U"koira| |talon",
         .codes_out = U"0101",
         .check = Expect_Tag(3, U"g1")},
        {.name = "a word standing past its slot moves back and leaves no copy",
         .source = U"dog| |house",
         .source_index = 3,
         .target = U"koira| | | |talo",
         .codes = U"01",
         .target_out = U"koira| |talo",
         .codes_out = U"0101",
         .check = [] { EXPECT_EQ(TargetWords[5], U""); }},
        {.name = "a noun after menossa gets to after it",
         .source = U"x| |going| |house",
         .source_index = 5,
         .target = U"x| |menossa| |talo",
         .codes = U"0188",
         .target_out = U"x| |menossa| |talo| |to",
         .codes_out = U"01888890"},
        {.name = "a rule that ends with a code",
         .source = U"x| |house| |z",
         .source_index = 3,
         .target = U"puhua| |talo",
         .codes = U"03",
         .returns = false,
         .target_out = U"puhua| |talon",
         .codes_out = U"0301"},
        {.name = "a rule that merges back and ends",
         .source = U"x| |when| |house",
         .source_index = 5,
         .target = U"x| |kun| |talo",
         .codes = U"0188",
         .target_out = U"x| |kun talo",
         .codes_out = U"0188"},
        {.name = "a plural verb at the head of the clause, conjugated again",
         .source = U"dogs| |speak",
         .source_index = 3,
         .target = U"koirat| |puhua",
         .codes = U"01",
         .word = {.cls = 3, .plural = 1},
         .check = Expect_Tag(3, U"pl")},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c);
        EnFi_Tier_3();
        Expect_One_Code_Per_Slot();
        // An empty expectation is not checked. The conjugated verb row relies on this: only its pl
        // tag and the length of its trail are fixed here.
        if (!c.target_out.empty()) {
            EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        }
        if (!c.codes_out.empty()) {
            EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        }
        if (c.check) c.check();
    }
}

// Tense 1 is what earned pt in the simple past row, so a closing step that ran after the join
// would have a mark to leave on slot 3.
TEST_F(Tier3Test, AWordThatARuleEndedGetsNoMarkFromTheClosingStep) {
    // "kun" + a singular word: joined into the slot of "kun", no code.
    Lay({.source = U"x| |when| |house",
         .source_index = 5,
         .target = U"x| |kun| |talo",
         .codes = U"0188",
         .word = {.cls = 1, .tense = 1}});
    EnFi_Tier_3();
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_EQ(To_Utf8(ClassCodes), "0188");
    EXPECT_EQ(To_Utf8(TagAt(3)), "  ");
}

TEST_F(Tier3Test, TheTierRecordsTheWordsClassForTheNextWord) {
    Lay({.source = U"x| |big", .source_index = 3, .target = U"x| |iso", .codes = U"01", .word = {.cls = 5}});
    // Cleared first, so the 5 can only come from this run.
    LastTaggedClass = 0;
    EnFi_Tier_3();
    EXPECT_EQ(LastTaggedClass, 5);
}

}  // namespace
}  // namespace quorva::tier3_test
