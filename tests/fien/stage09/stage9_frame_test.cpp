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

namespace quorva {
namespace {

// A verb whose translation already has its third-person ending is not
// inflected again ("sees" never becomes "seeses"), while a base form with a
// long vowel ending still takes the third-person mark.
TEST_F(Stage9Test, ThirdPersonFormIsNotInflectedTwice) {
    const struct {
        const char* name;
        TextView target;
        long plural_out;
    } cases[] = {
        {"already inflected", U"sees", 0},
        {"a base form ending in s is still a base form", U"pass", 1},
        {"a base form", U"see", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"näkee", 1, c.target, U"");
        WordClass = 3;
        EXPECT_FALSE(Stage9_Auxiliaries_Pronouns_And_Time_Phrases());
        EXPECT_EQ(Plural, c.plural_out);
    }
}

}  // namespace
}  // namespace quorva
