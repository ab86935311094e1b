// The word-sense rules: a rule that completes the word sets the flag (stage 7
// then ends), a rule that only gives the word its code leaves it, and a word
// no rule touches goes through unchanged.
#include "stage7_fixture.h"

namespace quorva {
namespace {

// The flag and the code are independent results: "is going" gets code 03 with the flag at 0, while
// "are big" gets code 88 with the flag at 1. A row therefore checks both.
TEST_F(Stage7Test, WordSenseRulesExitOrReturn) {
    const struct {
        const char* name;
        // Capitals in the source matter. "Kiuru" at slot 3 is taken for a name and replaces
        // "lark", while "Talo" at slot 1 has its capital from the sentence start, so "House" is
        // lowered.
        TextView source;
        long source_index;
        TextView target;
        TextView codes;
        TextView tags;
        std::function<void()> setup;
        long flag_out;
        TextView target_out;
        TextView codes_out;
        // This differs from the input where source words are consumed: in "hyvä kone- ja laite"
        // the rule at slot 3 takes the "ja" at slot 5.
        long source_index_out;
    } cases[] = {
        {"goes: its code, and the stage goes on", U"menee", 1, U"goes", U"", U"", [] { WordClass = 3; }, 0,
         U"is going", U"03", 1},
        {"hold before a verb is should: its code, and the stage goes on", U"piti| |mennä", 3, U"hold| |go",
         U"03", U"", [] { WordClass = 3; }, 0, U"should| |go", U"0303", 3},
        {"under at the first word: its code", U"alle", 1, U"under", U"", U"", [] { WordClass = 9; }, 0,
         U"under", U"05", 1},
        {"is after a plural word completes the word", U"talot| |ovat", 3, U"houses| |is big", U"01", U"",
         [] {
             WordClass = 5;
             PrevPlural = 1;
         },
         1, U"houses| |are big", U"0188", 3},
        {"his after a plural subject completes the word", U"heidän", 1, U"his car", U"", U"",
         [] {
             // The pronoun remembered from the subject overrides the one in the slot: "his" gives
             // way to "their" and "car" is kept.
             WordClass = 1;
             PossessivePronoun = U"their";
         },
         1, U"their car", U"88", 1},
        {"an adjective before - ja joins the previous word and takes the ja", U"hyvä| |kone|- |ja| |laite", 3,
         U"good| |machine", U"05", U"", [] { WordClass = 1; }, 1, U"good machine and", U"05", 5},
        {"a noun after being: which is", U"a| |b| |c", 5, U"in the garage| |being| |car", U"0188", U"pr",
         [] { WordClass = 1; }, 1, U"car which is in the garage", U"88", 5},
        {"a name the dictionary took for a common word", U"lintu| |Kiuru", 3, U"bird| |lark", U"01", U"",
         [] { WordClass = 1; }, 0, U"bird| |Kiuru", U"01", 3},
        {"the first word of the sentence loses its capital", U"Talo", 1, U"House", U"", U"",
         [] { WordClass = 1; }, 0, U"house", U"", 1},
        {"a word no rule touches", U"talo| |iso", 3, U"house| |big", U"01", U"", [] { WordClass = 1; }, 0,
         U"house| |big", U"01", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, c.source_index, c.target, c.codes, c.tags);
        if (c.setup) c.setup();
        // Starting from 0 proves that a 1 comes from the rules themselves.
        long flag = 0;
        Apply_Word_Sense_Rules(flag);
        EXPECT_EQ(flag, c.flag_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        // Joins shorten the trail: "in the garage", "being" and "car" become one slot, so "0188"
        // shrinks to the single code "88" while SourceIndex stays at 5.
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        EXPECT_EQ(SourceIndex, c.source_index_out);
    }
}

TEST_F(Stage7Test, WordSenseRulesNeverClearTheFlag) {
    Lay(U"talo| |iso", 3, U"house| |big", U"01");
    WordClass = 1;
    // The sentence is the one no rule touches in the table above, so a 0 afterwards could come
    // only from the function resetting the flag at its start or end.
    long flag = 1;
    Apply_Word_Sense_Rules(flag);
    EXPECT_EQ(flag, 1);
}

// "could have got": when "päästä" is the sentence's last word the sentence
// ends two slots earlier and its final mark moves along, so it is not lost.
TEST_F(Stage7Test, PaastaAtTheEndKeepsTheFinalMark) {
    const struct {
        const char* name;
        TextView source;
        // In the first case "päästä" is slot 5 and the mark slot 6, so the count falls from 6 to
        // 4. In the second "pian" follows at slot 7 and the count stays 8.
        long count_out;
        TextView last_separator_out;
    } cases[] = {
        {"the last word: the final mark moves into the new last slot", U"voi| |mennä| |päästä|.", 4, U"."},
        {"more words after it: only the word is emptied", U"voi| |mennä| |päästä| |pian|.", 8, U"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 1, U"could have", U"");
        WordClass = 3;
        long flag = 0;
        Apply_Word_Sense_Rules(flag);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(To_Utf8(T(0)), "could have got");
        // The current word is at slot 1, so S(4) is slot 5, the place of "päästä". It is emptied
        // in both cases, so that it is not translated again.
        EXPECT_EQ(To_Utf8(S(4)), "");
        EXPECT_EQ(SourceCount, c.count_out);
        // Slots count from 1, so the slot at SourceCount is the last one and holds the closing
        // mark.
        EXPECT_EQ(To_Utf8(SourceWords[SourceCount]), To_Utf8(c.last_separator_out));
    }
}

}  // namespace
}  // namespace quorva
