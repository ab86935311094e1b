// The sentence-final verb after its object: by the codes before it ("01",
// "0129", "0178"), the tense and the plural flag, and its guard.
#include "stage11_fixture.h"

namespace quorva {
namespace {

struct Negated_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    std::function<void()> setup;
    TextView target_out;
    // The joined phrase is written to slot 1 and the slots after it are given up, so a row that
    // fires ends at 1 and the untouched one stays at 3.
    long target_index_out;
    // The routine writes no code; the past-form maker marks the negation it
    // has already used as neutral.
    TextView codes_out = U"";
};

// Under 0178 the auxiliary and "not" come before the verb and the object follows with its article;
// under 0129 the pronoun leads instead. On return the trail still counts the old slots, 0178
// beside a target index of 1. Shortening it is left to the caller: the rule block's row for the
// same sentence ends with 01.
TEST_F(Stage11Test, CompleteNegatedVerbPutsTheVerbPhraseBeforeItsObject) {
    const std::vector<Negated_Row> rows = {
        {"negation in the present is does not", U"Koiraa| |ei| |näe|.", 5, U"dog| |not| |see", U"0178",
         nullptr, U"does not see the dog", 1},
        {"negation of ei in the past is has not", U"Koiraa| |ei| |kävelytetty|.", 5, U"dog| |not| |walk",
         U"0178", [] { Tense = 2; }, U"has not walked the dog", 1, U"0188"},
        {"negation of another form in the past is have not", U"Koiria| |eivät| |kävelyttäneet|.", 5,
         U"dogs| |not| |walk", U"0178", [] { Tense = 2; }, U"have not walked the dogs", 1, U"0188"},
        {"a pronoun joins the verb first", U"Koiran| |hän| |näki|.", 5, U"dog| |he| |see", U"0129", nullptr,
         U"he see the dog", 1},
        {"a pending word equal to the pronoun is dropped", U"Koiran| |hän| |näki|.", 5, U"dog| |he| |see",
         U"0129", [] { PendingWord = U"he"; }, U"he see the dog", 1},
        {"after a genitive noun only the verb goes first", U"talon| |näkee|.", 3, U"house| |see", U"01",
         [] { GenitiveFlags[1] = 1; }, U"see the house", 1},
        {"a pending word goes in front of the verb", U"talon| |näkee|.", 3, U"house| |see", U"01",
         [] {
             // Indexed by slot number, so this marks slot 1, talon, as the genitive.
             GenitiveFlags[1] = 1;
             PendingWord = U"often";
         },
         U"often see the house", 1},
        {"no genitive and no pending word before: nothing changes", U"talo| |näkee|.", 3, U"house| |see",
         U"01", nullptr, U"house| |see", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh_State();
        Lay(row.source, row.source_index, row.target, row.codes);
        WordClass = 3;
        if (row.setup) row.setup();
        Complete_Negated_Verb();
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(TargetIndex, row.target_index_out);
        // An empty codes_out means that the trail must come back unchanged, so a row cannot use it
        // to ask for an empty trail.
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out.empty() ? row.codes : row.codes_out));
        // Whether it went before the verb or was dropped as a repeat of the pronoun, the pending
        // word is gone.
        EXPECT_TRUE(PendingWord.empty());
    }
}

}  // namespace
}  // namespace quorva
