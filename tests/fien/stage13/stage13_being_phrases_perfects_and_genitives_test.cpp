// The third stretch of stage 13: "being" phrases through the being rules, the
// perfect after "be" with the negation behind the auxiliary, opening phrases,
// "per cent", coordinated genitives and do-questions.
#include "stage13_fixture.h"

namespace quorva {
namespace {

// Checks one rule block of stage 13 by laying out words, codes and tags, running the block and
// comparing what is left. Phrases are reordered or folded together here, and the trail has to
// follow: an emptied slot keeps a code, a folded one loses it. A completed word adds its own code
// at the end.
TEST_F(Stage13Test, ThirdBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"a verb after a being phrase: the noun moves, the verb is left", U"kirja| |putosi|.", 3,
         U"on the table| |being| |book| |fell", U"018801", U"pr", [] { WordClass = 3; }, false,
         U"book on the table| || || |fell", U"888888", [] { EXPECT_EQ(RuleFired, 0); }},
        {"a noun after the described noun joins it and ends the word", U"puinen| |laatikko| |on|.", 3,
         U"on the table| |being| |wood| |box", U"018801", U"pr", [] { WordClass = 1; }, true,
         U"on the table| |being| |wood box", U"018801", [] { EXPECT_EQ(RuleFired, 0); }},
        {"the described word closing its clause moves in front", U"olevan| |kirja|.", 3,
         U"on the table| |being| |book", U"0188", U"pr", [] { WordClass = 1; }, true,
         U"book on the table| || |", U"888888", [] { EXPECT_EQ(RuleFired, 0); }},
        {"a participle after is makes a perfect with the negation behind it", U"hän| |ei| |ole| |kävellyt|.",
         7, U"he| |not| |is| |walk", U"297895", U"",
         [] {
             // Class 3 with tense 2 is the participle case. The negation leaves its own slot,
             // whose 78 becomes 88, and joins the auxiliary as "has not"; the verb then adds 03.
             WordClass = 3;
             Tense = 2;
         },
         true, U"he| || |has not| |walked", U"29889503", [] { EXPECT_EQ(Tag_Of(7), "pp"); }},
        {"without a negation only the auxiliary changes", U"hän| |on| |kävellyt|.", 5, U"he| |are| |walk",
         U"2995", U"",
         [] {
             WordClass = 3;
             Tense = 2;
         },
         true, U"he| |have| |walked", U"298803", nullptr},
        {"a 7 and an 8 of two codes are no negation", U"x| |y| |on| |kävellyt|.", 7, U"x| |y| |is| |walk",
         U"078895", U"",
         [] {
             // The characters 7 and 8 stand next to each other in 0788, but the codes are 07 and
             // 88. No negation is found, so y keeps its slot and is becomes plain has.
             WordClass = 3;
             Tense = 2;
         },
         true, U"x| |y| |has| |walked", U"07889503", nullptr},
        {"the pending preposition goes in front of a per cent figure", U"viidellä| |prosentilla|.", 3,
         U"5| |per cent", U"05", U"",
         [] {
             WordClass = 1;
             PendingWord = U"with";
         },
         true, U"with 5 per cent", U"05", nullptr},
        {"an opening preposition phrase moves behind its number and noun", U"talossa| |3| |koiraa|.", 5,
         U"in the house| |3| |dog", U"0105", U"pr", [] { WordClass = 1; }, true, U"3 dogs in the house",
         U"88", [] { EXPECT_EQ(Tag_Of(1), "  "); }},
        {"the subject of a do-question takes its article and the held verb", U"nukkuuko| |koira|?", 3,
         U"do| |dog", U"95", U"",
         [] {
             WordClass = 1;
             // The held verb closes the question after its subject, and do becomes does.
             // DeferredVerb is emptied so that sleep appears once.
             DeferredVerb = U"sleep";
             Headword = U"koira";
         },
         true, U"does| |the dog sleep", U"9588", [] { EXPECT_TRUE(DeferredVerb.empty()); }},
        {"a name in a do-question takes no article", U"nukkuuko| |Matti|?", 3, U"do| |Matti", U"95", U"",
         [] {
             WordClass = 2;
             DeferredVerb = U"sleep";
             Headword = U"matti";
         },
         true, U"does| |Matti sleep", U"9588", nullptr},
        {"two genitives coordinated by and become one phrase", U"Matin| |ja| |Liisan|.", 5,
         U"Matti| |and| |Liisa", U"0188", U"g1",
         [] {
             WordClass = 2;
             // Slot 5 is the current word; the first genitive is marked by the g1 tag on slot 1.
             // All three words fold into slot 1 and go on, so the trail is empty.
             GenitiveFlags[5] = 1;
         },
         false, U"Matti and Liisa", U"", nullptr},
        {"no is a negation", U"ei| |mitään|.", 3, U"it| |no", U"29", U"", [] { WordClass = 8; }, true,
         U"it| |no", U"2978", nullptr},
    };
    Run_Rows(rows, Stage13_Group_C);
}

}  // namespace
}  // namespace quorva
