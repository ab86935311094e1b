// The frame of stage 9: the current translation is trimmed before any rule
// reads it, and an empty next source slot is stepped over once the word is
// done, so no rule of the chain reads it as the current word.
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

TEST_F(Stage9Test, EmptyNextSourceSlotIsSteppedOverAfterTheWord) {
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
