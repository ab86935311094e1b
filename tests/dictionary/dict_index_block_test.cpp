// Load_Index_Block returns at once for a word of the key already held when
// Direction is spelt as the direction the held block was selected for. Every
// change that must select afresh still does: the other direction (in its
// plain and its mixed-case spelling), another key, a word with a blank or a
// control character at its start, and the single-word mode.
#include <string>

#include "dictionary/headword_index.h"
#include "dictionary/index_directory.h"
#include "dictionary/lookup.h"
#include "dictionary/text_hash.h"
#include "lookup_fixture.h"

namespace quorva {
namespace {

using DictIndexBlock = LookupTest;

TEST_F(DictIndexBlock, TheHeldBlockAnswersOnlyForItsOwnDirectionAndKey) {
    // The same key in both languages, each language's bucket told apart by
    // its headword.
    Serve_From_Memory(U"Finnish.db", "kis;1:1\r\nkissa;2:1\r\nab;3:1\r\na;6:1\r\n");
    Serve_From_Memory(U"English.db", "kis;4:1\r\nkiss;5:1\r\n");
    Load_Dictionaries();

    struct Step {
        Text direction;
        Text word;
        long single_word_mode;
        Text headword_found;  // a headword of the block that must be held
        Text headword_absent;  // one that must not
    };
    const Step steps[] = {
        {U"QUORVA_SE", U"kissa", 0, U"kissa", U"kiss"},
        {U"QUORVA_SE", U"kis", 0, U"kissa", U"kiss"},
        {U"QUORVA_ES", U"kiss", 0, U"kiss", U"kissa"},
        {U"QUORVA_ES", U"kis", 0, U"kiss", U"kissa"},
        {U"Quorva_SE", U"kissa", 0, U"kissa", U"kiss"},
        {U"QUORVA_SE", U"kiss", 0, U"kissa", U"kiss"},
        {U"QUORVA_ES", U"\x01kissa", 0, U"kiss", U"kissa"},
        {U"QUORVA_SE", U" kissa ", 0, U"kissa", U"kiss"},
        {U"QUORVA_SE", U"ab", 0, U"ab", U"kissa"},
        {U"QUORVA_SE", U"kissa", 0, U"kissa", U"ab"},
        {U"QUORVA_SE", U"a", 0, U"a", U"ab"},
        {U"QUORVA_SE", U"ab", 0, U"ab", U"a"},
        {U"QUORVA_SE", U"a", 0, U"a", U"kissa"},
        // The single-word mode selects afresh even for the same key.
        {U"QUORVA_ES", U"kiss", 1, U"kiss", U"kissa"},
        {U"QUORVA_ES", U"kiss", 0, U"kiss", U"kissa"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(To_Utf8(step.direction + U" " + step.word));
        Direction = step.direction;
        SingleWordMode = step.single_word_mode;
        Text word = step.word;
        Load_Index_Block(word);
        EXPECT_EQ(word, Trim(step.word[0] < 32 ? step.word.substr(1) : step.word));
        if (step.single_word_mode == 0) {
            EXPECT_EQ(CurrentBucketKey, Index_Key_Of_Word(word));
        }
        EXPECT_GT(Find_Headword_Line(IndexBlock[1], step.headword_found), 0);
        EXPECT_EQ(Find_Headword_Line(IndexBlock[1], step.headword_absent), 0);
    }
    SingleWordMode = 0;
}

// A bucket whose table is kept comes back without its lines being read
// again, but only while they are the loaded index's lines: a block set from
// other lines under the bucket's number, or a bucket array emptied since the
// index was loaded (no lines then), selects as the lines say.
TEST_F(DictIndexBlock, AKeptBucketComesBackOnlyWhileItsLinesAreTheIndexs) {
    Serve_From_Memory(U"Finnish.db", "ab;1:1\r\nkis;2:1\r\nkissa;3:1\r\nlo;4:1\r\n");
    Load_Dictionaries();
    Direction = U"QUORVA_SE";
    const long bucket = Bucket_Of_Key(IndexLanguage::Finnish, U"kis");
    ASSERT_GT(bucket, 0);
    const Text block = U"\n\r\nkis;2:1\r\nkissa;3:1\r\n";
    const auto select = [](TextView word) {
        Text other = U"ab";
        Load_Index_Block(other);
        Text selected(word);
        Load_Index_Block(selected);
    };
    select(U"kissa");
    EXPECT_EQ(IndexBlock[1], block);
    select(U"kissa");
    EXPECT_EQ(IndexBlock[1], block);

    // Other lines under the bucket's number.
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, bucket, U"\r\nkis;2:1\r\nkissx;3:12");
    select(U"kissa");
    EXPECT_EQ(IndexBlock[1], block);
    EXPECT_GT(Find_Headword_Line(IndexBlock[1], U"kissa"), 0);

    FinnishIndex.ReDim(0);
    select(U"kissa");
    EXPECT_EQ(IndexBlock[1], U"\n\r\n");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"kissa"), 0);
}

// A word's key packs as the key that Index_Key_Of_Word makes of it would,
// for words of one, two and three characters or more; a key with a
// character past 16 bits packs neither way.
TEST(DictIndexKey, AWordsKeyPacksAsTheKeyMadeOfIt) {
    for (const Text word : {U"a", U"ab", U"abc", U"kissa", U"ä", U"a b", U"\U0001F600x", U"ab\U0001F600"}) {
        uint64_t from_word = 0, from_key = 0;
        const bool word_packs = Pack_Word_Key(word, from_word);
        ASSERT_EQ(word_packs, Pack_Bucket_Key(Index_Key_Of_Word(word), from_key)) << To_Utf8(word);
        if (word_packs) {
            EXPECT_EQ(from_word, from_key) << To_Utf8(word);
        }
    }
    uint64_t packed = 0;
    EXPECT_FALSE(Pack_Word_Key(U"", packed));
}

}  // namespace
}  // namespace quorva
