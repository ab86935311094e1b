// The frame of stage 9 and its source step: the current translation is
// trimmed before any rule reads it, and an empty next source slot is stepped
// over when a word follows it.
#include "stage9_fixture.h"

namespace quorva {
namespace {

TEST_F(Stage9Test, TranslationIsTrimmedBeforeTheArticleTest) {
    Lay(U"talo", 1, U" the house ", U"");
    WordClass = 5;
    FiEn_Stage_9();
    EXPECT_EQ(To_Utf8(T(0)), "the house");
    EXPECT_EQ(To_Utf8(ClassCodes), "01");
}

TEST_F(Stage9Test, EmptyNextSourceSlotIsSteppedOver) {
    const struct {
        const char* name;
        TextView source;
        long source_index_out;
    } cases[] = {
        {"an empty slot with a word after it is stepped over", U"iso| || |talo|.", 3},
        {"a filled next slot is not", U"iso| |talo|.", 1},
        {"an empty slot with no word after it is not", U"iso| |", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 1, U"big", U"");
        WordClass = 5;
        FiEn_Stage_9();
        EXPECT_EQ(To_Utf8(ClassCodes), "05");
        EXPECT_EQ(SourceIndex, c.source_index_out);
    }
}

}  // namespace
}  // namespace quorva

namespace quorva {
namespace {

// A present verb whose source word ends in a long vowel takes the
// third-person mark, whatever its translation ends with ("be nervous" and
// "write lyrics" are base forms too); a past verb keeps its number.
TEST_F(Stage9Test, PresentVerbWithLongVowelTakesTheThirdPersonMark) {
    const struct {
        const char* name;
        TextView source;
        TextView target;
        long tense;
        long plural_out;
    } cases[] = {
        {"a base form", U"näkee", U"see", 0, 1},
        {"a base form ending in s", U"ohittaa", U"pass", 0, 1},
        {"a phrase whose last word ends in s", U"jännittää", U"be nervous", 0, 1},
        {"a phrase whose last word is a plural noun", U"sanoittaa", U"write lyrics", 0, 1},
        {"a past verb", U"näkee", U"saw", 1, 0},
        {"a source word without a long vowel at the end", U"näki", U"see", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(c.source, 1, c.target, U"");
        WordClass = 3;
        Tense = c.tense;
        EXPECT_FALSE(Stage9_Auxiliaries_Pronouns_And_Time_Phrases());
        EXPECT_EQ(Plural, c.plural_out);
    }
}

}  // namespace
}  // namespace quorva
