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

}  // namespace
}  // namespace quorva
