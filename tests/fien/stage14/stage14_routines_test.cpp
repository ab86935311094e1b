// The two rule routines of stage 14: possessive pronoun agreement over its
// whole matrix, and the which-has routine a row per block.
#include "stage14_fixture.h"

namespace quorva {
namespace {

// Every occurrence of the deciding pronoun is replaced: "his car and his house" with "her" changes
// both. Only whole words count, so "history" and "this" keep their "his". A subject value of "my"
// or an empty one leaves the text alone.
TEST_F(Stage14Test, PossessivePronounAgreesWithTheSubject) {
    const struct {
        TextView text, subject, expected;
    } rows[] = {
        {U"he took his car", U"her", U"he took her car"},
        {U"he took his car", U"their", U"he took their car"},
        {U"he took his car", U"its", U"he took its car"},
        {U"he took his car", U"his", U"he took his car"},
        {U"she lost her keys", U"their", U"she lost their keys"},
        {U"she lost her keys", U"his", U"she lost his keys"},
        {U"it lost its way", U"their", U"it lost their way"},
        {U"it lost its way", U"her", U"it lost her way"},
        {U"they sold their house", U"his", U"they sold his house"},
        {U"they sold their house", U"its", U"they sold its house"},
        {U"they sold their house", U"their", U"they sold their house"},
        // The first pronoun in the order their, his, her, its decides alone.
        {U"they sold their house and his car", U"her", U"they sold her house and his car"},
        {U"his car and his house", U"her", U"his car and her house"},
        {U"he sold his car and his house", U"her", U"he sold her car and her house"},
        {U"he took his car", U"my", U"he took his car"},
        {U"he took his car", U"", U"he took his car"},
        {U"the history of this", U"her", U"the history of this"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(To_Utf8(row.text) + " / " + To_Utf8(row.subject));
        // The sentence state is global, so each row starts from a fresh one and cannot pass on
        // what the row before it left.
        Fresh_State();
        Lay(U"x|.", 1, row.text, U"");
        PossessivePronoun = Text(row.subject);
        Agree_Possessive_Pronoun();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(row.expected));
    }
}

// One call of the which-has routine: the state before it and the state expected after it. Slots
// are written with "|" between them, so a join shows as fewer parts.
struct Which_Has_Row {
    const char* name;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    // 1 when the routine completes the word, 0 when the word goes on. A 0 does not mean that
    // nothing changed: the swap of two nouns also reports 0.
    long handled;
    TextView target_out;
    TextView codes_out;
    TextView tags_out;
};

// Joins must keep the codes in step with the slots. In the second row slots 3, 5 and 7 become one,
// so "030101" ends as "0388": slot 1 keeps 03 and the clause gets 88.
TEST_F(Stage14Test, WhichHasRelativeABlockEach) {
    const std::vector<Which_Has_Row> rows = {
        {"before the fifth slot nothing changes", U"book| |to have cover", U"01", U"",
         [] { GenitiveFlags[3] = 1; }, 0, U"book| |to have cover", U"01", U""},
        {"to have two nouns back is which has", U"read| |book| |to have cover| |roof", U"030101", U"pr",
         [] {
             WordClass = 1;
             GenitiveFlags[7] = 1;
         },
         1, U"read| |a roof which has cover book", U"0388", U"pr"},
        {"two nouns put in front before a mark are swapped", U"x| |house|, |garden|, |dog", U"880101",
         U"  pr", [] { WordClass = 1; }, 0, U"x| |garden|, |house|, |dog", U"888888", U""},
        {"a plain noun after them changes nothing more", U"x| |house| |garden| |dog", U"880101", U"  pr",
         [] { WordClass = 1; }, 0, U"x| |house| |garden| |dog", U"880101", U"  pr"},
        {"with a genitive the two nouns join and the word moves back", U"x| |house| |garden| |dog", U"880101",
         U"  pr",
         [] {
             WordClass = 1;
             // The only difference from the row above. With it "house" and "garden" join in slot
             // 3, "dog" moves from slot 7 to slot 5, and three codes become two.
             GenitiveFlags[7] = 1;
         },
         0, U"x| |garden house|, |dog", U"8888", U""},
        {"a preposition, a lower-case genitive and its noun", U"x| |y| |house| |big", U"880101", U"",
         [] {
             WordClass = 5;
             PendingWord = U"on";
             // The owner stands in slot 5, and the current word joins it there. That slot keeps
             // its code 01, so none is added, and "pr" lands on slot 5, after four blanks for
             // slots 1 and 3.
             GenitiveFlags[5] = 1;
         },
         1, U"x| |y| |on the house's big", U"880101", U"    pr"},
        {"a capitalised plural genitive takes no article and an apostrophe", U"x| |y| |Smiths| |big",
         U"880101", U"",
         [] {
             WordClass = 5;
             PendingWord = U"in";
             // The owner is the previous word, so its number is read from PrevPlural: "Smiths"
             // takes a bare apostrophe where "house" takes 's.
             PrevPlural = 1;
             GenitiveFlags[5] = 1;
         },
         1, U"x| |y| |in Smiths' big", U"880101", U"    pr"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh_State();
        Lay(U"a| |b| |c| |d|.", 7, row.target, row.codes, row.tags);
        // An empty std::function throws when called, so a row without a setup step needs this
        // check.
        if (row.setup) row.setup();
        // The routine reports through this reference, so it has to start at 0 for the rows that
        // expect the word to go on.
        long handled = 0;
        Make_Which_Has_Relative(handled);
        EXPECT_EQ(handled, row.handled);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        EXPECT_EQ(To_Utf8(testing_support::Tags_Used()), To_Utf8(row.tags_out));
    }
}

// The same words and genitive mark as the "which has" row, with Plural set: the verb has to agree
// with the current noun.
TEST_F(Stage14Test, APluralNounMakesWhichHave) {
    Lay(U"a| |b| |c| |d|.", 7, U"read| |book| |to have cover| |roof", U"030101");
    WordClass = 1;
    Plural = 1;
    GenitiveFlags[7] = 1;
    long handled = 0;
    Make_Which_Has_Relative(handled);
    EXPECT_EQ(handled, 1);
    // The word was in slot 7; its clause now ends in slot 3, the second word of the target.
    EXPECT_EQ(TargetIndex, 3);
    // Looks for the middle of the clause only, so the article and the form of the noun before it
    // are left open here.
    EXPECT_NE(To_Utf8(T(0)).find(" which have cover book"), std::string::npos) << To_Utf8(T(0));
    EXPECT_EQ(To_Utf8(ClassCodes), "0388");
}

}  // namespace
}  // namespace quorva
