// The user database as the look-ups read it: line ends, malformed lines and
// the index that replaces the scan of the whole text.
#include "dictionary/user_database.h"

#include <gtest/gtest.h>

#include "sentence/sentence_state.h"

namespace quorva {
namespace {

TEST(UserDatabase, LinesEndedAnyWayBecomeCrLfLedEntries) {
    struct Case {
        Text file, cleaned;
    };
    const Case cases[] = {
        {U"\r\nkissa{1}cat\r\n", U"\r\nkissa{1}cat\r\n"},
        {U"\nkissa{1}cat\nkoira{1}dog\n", U"\r\nkissa{1}cat\r\nkoira{1}dog\r\n"},
        {U"kissa{1}cat\rkoira{1}dog", U"\r\nkissa{1}cat\r\nkoira{1}dog\r\n"},
        {U"kissa{1}cat", U"\r\nkissa{1}cat\r\n"},
        // Lines that are not entries go: no word, no class digit, nothing after "}".
        {U"\r\n{1}cat\r\nkissa\r\nkissa{1}\r\nkissa{1}   \r\nkissa{a}b\r\nkissa{1}cat\r\n",
         U"\r\nkissa{1}cat\r\n"},
        {U"", U""},
        {U"\r\n", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clean_User_Database(c.file), c.cleaned) << To_Utf8(c.file);
}

TEST(UserDatabase, TheIndexFindsWhatTheTextSearchFinds) {
    Set_User_Database(U"\nkissa{1}cat\nkoira ja kissa{9}dog and cat\nkissa{1}pussy\nkissan{6}cat\n");
    const Text& text = TextBuffers[2];
    for (Text word : {U"kissa", U"koira ja kissa", U"kissan", U"koira", U"kiss", U"", U"cat"})
        EXPECT_EQ(Find_User_Entry(word), InStr(text, U"\n" + word + U"{")) << To_Utf8(word);
    EXPECT_GT(Find_User_Entry(U"kissa"), 0);

    // Text put into the buffer another way is searched as it stands.
    TextBuffers[2] = U"\r\nlintu{1}bird\r\n";
    EXPECT_EQ(Find_User_Entry(U"lintu"), 2);
    EXPECT_EQ(Find_User_Entry(U"kissa"), 0);
}

// Text put into the buffer without the index (a test's, or text changed
// behind the index's back) is searched: a word in the first and in the last
// line, a word that is only the start of another, a word holding "{" and the
// empty word all answer as the search of the text.
TEST(UserDatabase, TextWithoutAnIndexAnswersAsTheSearch) {
    const Text texts[] = {U"\nkissa{1}cat\r\nkoira{1}dog",
                          U"kissa{1}cat\nkoira{1}dog\n",
                          U"\n{1}x\n",
                          U"\nko{ira{1}dog\r\nkoira{1}",
                          U"\n",
                          U"\nkoira"};
    const Text words[] = {U"kissa", U"koira", U"koir", U"ko{ira", U"", U"kissa{1}cat", U"x"};
    for (const Text& text : texts) {
        TextBuffers[2] = text;
        for (const Text& word : words)
            EXPECT_EQ(Find_User_Entry(word), InStr(text, U"\n" + word + U"{"))
                << To_Utf8(text) << " / " << To_Utf8(word);
    }
    // The indexed text changed in place behind the index's back.
    Set_User_Database(U"\nkissa{1}cat\n");
    Text& text = TextBuffers[2];
    text[text.find(U'k')] = U'm';
    EXPECT_EQ(Find_User_Entry(U"kissa"), 0);
    EXPECT_EQ(Find_User_Entry(U"missa"), InStr(text, U"\nmissa{"));
    EXPECT_GT(Find_User_Entry(U"missa"), 0);
    TextBuffers[2].clear();
    EXPECT_EQ(Find_User_Entry(U"missa"), 0);
}

// Each new text replaces the index at once: a word saved since is found, a
// word no longer there is not, and an empty database finds nothing.
TEST(UserDatabase, ANewTextIsIndexedAtOnce) {
    struct Step {
        Text contents;
        Text word;
        bool found;
    };
    const Step steps[] = {
        {U"\nkissa{1}cat\n", U"kissa", true},
        {U"\nkissa{1}cat\n", U"koira", false},
        {U"\nkoira{1}dog\nkissa{1}cat\n", U"koira", true},
        {U"\nkoira{1}dog\n", U"kissa", false},
        {U"", U"koira", false},
        {U"", U"", false},
        {U"\nlintu{1}bird\n", U"lintu", true},
    };
    for (const Step& step : steps) {
        Set_User_Database(step.contents);
        const long expected = InStr(TextBuffers[2], U"\n" + step.word + U"{");
        EXPECT_EQ(Find_User_Entry(step.word), expected) << To_Utf8(step.contents);
        EXPECT_EQ(Find_User_Entry(step.word) > 0, step.found) << To_Utf8(step.contents);
    }
}

}  // namespace
}  // namespace quorva
