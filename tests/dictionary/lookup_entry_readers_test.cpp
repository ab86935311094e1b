/*
 * Checks how a list of entry positions becomes a translation in the sentence. A list starts with a
 * hexadecimal byte position in the entries and ends with a class digit. Read_DicEntry returns the
 * whole line at that position, while Read_Single_Entry puts the text before the semicolon into the
 * next target slot and sets the word class. LookupFound and TargetIndex show whether the hit
 * stands.
 */
#include "dictionary/entry_file.h"
#include "lookup_fixture.h"

namespace quorva {
namespace {

using EntryReaders = LookupTest;

TEST_F(EntryReaders, DicEntryReadsTheWholeLineAtTheFirstPosition) {
    // "cat; feline" starts at byte 22 (hexadecimal 16) of the English entries.
    EntryList = U"16,8:1D:5";
    Text line = U"before";
    // The 3 in the result comes from this mark; the list itself ends in 5.
    Text mark = U":3";
    Read_DicEntry(line, mark);
    EXPECT_EQ(line, U"cat; feline");
    EXPECT_EQ(mark, U"03");

    // A line that cannot be read leaves the slot as it was.
    EntryList = U"61:1";
    Read_DicEntry(line, U":3");
    EXPECT_EQ(line, U"cat; feline");
}

TEST_F(EntryReaders, SingleEntryReadsOnlyTheFirstPositionUpToASemicolon) {
    struct Case {
        Text list;
        Text appended;
        long word_class;
    };
    const Case cases[] = {
        {U"16:1", U"cat", 1},   // the text before the first ";"
        {U"8,D:5", U"big", 5},  // only the first of several positions
        {U"2C:3", U"speak", 3},
    };
    for (const Case& c : cases) {
        New_Sentence({U"sana"});
        // A nonzero start value: a successful read leaves it alone, while a failed one sets it to
        // 0, as the miss test shows.
        LookupFound = 5;
        LookupStem = U"sana";
        Text wanted = Right(c.list, 2);
        Text list = c.list;
        Read_Single_Entry(wanted, list);
        EXPECT_EQ(LookupFound, 5);
        EXPECT_EQ(TargetIndex, 1);
        EXPECT_EQ(TargetWords[1], c.appended);
        EXPECT_EQ(WordClass, c.word_class);
        EXPECT_EQ(OriginalWordClass, c.word_class);
        // For "16:1" this is "sana{1}cat": the stem, the class digit in braces and the text.
        EXPECT_EQ(WordEntry, U"sana{" + Right(c.list, 1) + U"}" + c.appended);
        EXPECT_EQ(LastEntryCopy, WordEntry);
    }
}

// The class of a hit is Val of its marker's last character: a digit gives
// itself, anything else (or no marker) 0.
TEST_F(EntryReaders, ClassNumberIsValOfTheMarkersLastCharacter) {
    const Text markers[] = {U":1", U":5", U":9", U":0", U"12", U":", U"", U":x", U":-", U":.", U": ", U"&"};
    for (const Text& marker : markers)
        EXPECT_EQ(Class_Digit_Value(marker), static_cast<long>(Val(Right(marker, 1)))) << To_Utf8(marker);
    // The loop compares two functions with each other and would pass if both gave 0 throughout;
    // this fixes one value by itself.
    EXPECT_EQ(Class_Digit_Value(U":7"), 7);
}

TEST_F(EntryReaders, SingleEntryThatCannotBeReadIsAMiss) {
    const Text lists[] = {U"61:1", U"zz:1", U":1"};
    for (const Text& l : lists) {
        New_Sentence({U"sana"});
        LookupFound = 5;
        // Stands for text left by an earlier read, which a miss must not append as the
        // translation.
        EntryLine = U"previous";
        Text wanted = U":1";
        Text list = l;
        Read_Single_Entry(wanted, list);
        EXPECT_EQ(LookupFound, 0) << To_Utf8(l);
        EXPECT_EQ(TargetIndex, 0) << To_Utf8(l);
        EXPECT_EQ(TargetWords[1], U"") << To_Utf8(l);
    }
}

TEST_F(EntryReaders, DictionaryWindowTakesBackAVerbAfterAnUntranslatedWord) {
    struct Case {
        const char* what;
        bool window_shown;
        Text previous_source, previous_target, word;
        bool taken_back;
    };
    // The hit is taken back when the window is shown, the previous word was copied unchanged and
    // is not a number, and the word is capitalised. Each row after the first breaks one of these
    // conditions.
    const Case cases[] = {
        {"after a word copied through", true, U"Xyz", U"Xyz", U"Puhua", true},
        {"after a translated word", true, U"talo", U"house", U"Puhua", false},
        {"after a number", true, U"12", U"12", U"Puhua", false},
        {"word in lower case", true, U"Xyz", U"Xyz", U"puhua", false},
        {"window closed", false, U"Xyz", U"Xyz", U"Puhua", false},
    };
    for (const Case& c : cases) {
        New_Sentence({c.previous_source, U" ", c.word, U"."});
        SourceIndex = 3;
        TargetWords[1] = c.previous_target;
        TargetWords[2] = U" ";
        TargetIndex = 2;
        Form13.Visible = c.window_shown;
        LookupFound = 7;
        PreferNoun = 1;
        PreferVerb = 1;
        Text wanted = U":3";
        Text list = U"2C:3";
        Read_Single_Entry(wanted, list);
        // Taking back does not erase the slot: "speak" stays in slot 3 while TargetIndex returns
        // to 2.
        EXPECT_EQ(TargetWords[3], U"speak") << c.what;
        EXPECT_EQ(LookupFound, c.taken_back ? 0 : 7) << c.what;
        EXPECT_EQ(TargetIndex, c.taken_back ? 2 : 3) << c.what;
        // Both preferences are cleared whenever the window is shown, even if the hit stands.
        EXPECT_EQ(PreferNoun, c.window_shown ? 0 : 1) << c.what;
        EXPECT_EQ(PreferVerb, c.window_shown ? 0 : 1) << c.what;
        if (c.window_shown) {
            EXPECT_EQ(LastHitEntryList, U"2C:3") << c.what;
        }
    }
    // With the window shown a blank list is a miss without a read.
    Text wanted = U":3";
    Text list = U"  ";
    LookupFound = 7;
    Read_Single_Entry(wanted, list);
    EXPECT_EQ(LookupFound, 0);
}

}  // namespace
}  // namespace quorva
