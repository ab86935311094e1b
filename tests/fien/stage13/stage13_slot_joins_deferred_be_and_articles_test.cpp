// The fifth stretch of stage 13: adjective and noun joins, perfects after
// "has", a held-back "be", possessors moved into "to be" phrases, dates with
// their numbers, adessive possession and possessives after "her".
#include "stage13_fixture.h"

namespace quorva {
namespace {

// The joins in this table fold the current word into the slot before it, so two words end with one
// code: "the big" (05) and "dog" become "big dog" (01). The month and owner rows work the other
// way and take in source words ahead, which shows in the source position moving from 1 to 3.
TEST_F(Stage13Test, FifthBlockByFamily) {
    const std::vector<Rule_Row> rows = {
        {"an adjective and its noun become one noun", U"iso| |koira|.", 3, U"the big| |dog", U"05", U"",
         [] { WordClass = 1; }, true, U"big dog", U"01", nullptr},
        {"a leading the goes but breathe keeps its letters", U"raitis| |ilma|.", 3, U"the breathe easy| |air",
         U"05", U"", [] { WordClass = 1; }, true, U"breathe easy air", U"01", nullptr},
        {"a verb after has is a perfect", U"se| |on| |kävellyt|.", 5, U"it| |has| |walk", U"2995", U"",
         [] { WordClass = 3; }, true, U"it| |has| |walked", U"299503", [] { EXPECT_EQ(Tense, 2); }},
        {"a held-back be in a question with does", U"onko| |hän|?", 1, U"does", U"", U"",
         [] {
             WordClass = 95;
             // "be" is cut from the front of the held-back text and turns "does" into "is".
             // "happy" stays held back, to be placed later.
             DeferredVerb = U"be happy";
         },
         true, U"is", U"88", [] { EXPECT_EQ(To_Utf8(DeferredVerb), "happy"); }},
        {"a possessor moves into the to be phrase", U"talon| |suureksi|.", 3, U"house| |to be big", U"01",
         U"",
         [] {
             WordClass = 9;
             // The possessor goes in after "to be" and not in front of the phrase: "house" and "to
             // be big" give "to be house's big". With the 's written out, the flag on the slot has
             // to be cleared.
             GenitiveFlags[1] = 1;
         },
         true, U"to be house's big", U"01", [] { EXPECT_EQ(GenitiveFlags[1], 0); }},
        {"a month takes its number and the pending preposition", U"toukokuun| |5| |päivänä|.", 1, U"may", U"",
         U"",
         [] {
             WordClass = 1;
             PendingWord = U"on";
         },
         true, U"on May 5", U"05",
         [] {
             // The position stops on the number in slot 3, so "5" is not translated again, while
             // "päivänä" in slot 5 is still to come.
             EXPECT_EQ(SourceIndex, 3);
             EXPECT_EQ(Tag_Of(1), "pr");
         }},
        {"without a pending word the month and number go on", U"toukokuun| |5| |päivänä|.", 1, U"may", U"",
         U"", [] { WordClass = 1; }, false, U"May 5", U"", [] { EXPECT_EQ(SourceIndex, 3); }},
        {"an owner in the adessive before on has", U"Matilla| |on| |koira|.", 1, U"Matti", U"", U"",
         [] {
             WordClass = 2;
             // "with" is pending from the adessive ending. "has" already expresses the possession,
             // so the pending word must be dropped, or it would turn up before a later noun.
             PendingWord = U"with";
         },
         true, U"Matti has", U"88",
         [] {
             EXPECT_EQ(SourceIndex, 3);
             EXPECT_TRUE(PendingWord.empty());
         }},
        {"a plural owner before on have", U"pojilla| |on| |koira|.", 1, U"boy", U"", U"",
         [] {
             WordClass = 1;
             // The flag acts twice: it gives "boys" its ending and selects "have" instead of
             // "has".
             Plural = 1;
             PendingWord = U"with";
         },
         true, U"boys have", U"88", nullptr},
        {"an owner before oli had", U"Matilla| |oli| |koira|.", 1, U"Matti", U"", U"",
         [] {
             WordClass = 2;
             PendingWord = U"with";
         },
         true, U"Matti had", U"88", nullptr},
        {"an adessive before another verb is left", U"Matilla| |ei| |ole|.", 1, U"Matti", U"", U"",
         [] {
             WordClass = 2;
             PendingWord = U"with";
         },
         false, U"Matti", U"",
         [] {
             // "ei" is neither "on" nor "oli", so nothing may be consumed. The position and the
             // pending "with" stay as they were for the rules that follow.
             EXPECT_EQ(SourceIndex, 1);
             EXPECT_EQ(To_Utf8(PendingWord), "with");
         }},
    };
    Run_Rows(rows, Stage13_Group_E);
}

// Possessives agree with "her"; "this" keeps its letters.
TEST_F(Stage13Test, PossessivesAgreeWithHerAsWholeWords) {
    const struct {
        TextView target, expected;
    } cases[] = {
        {U"its units and this", U"her units and this"}, {U"his hat", U"her hat"}, {U"this hat", U"this hat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(To_Utf8(c.target));
        Fresh_State();
        // The first target holds each trap: "its" changes, but the same letters inside "units"
        // stay, and so does the "his" inside "this". A plain text replacement would spoil both
        // words.
        Lay(U"hänen| |hattunsa|.", 3, Text(U"x| |") + Text(c.target), U"29");
        WordClass = 8;
        PossessivePronoun = U"her";
        Stage13_Group_E();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.expected));
    }
}

}  // namespace
}  // namespace quorva
