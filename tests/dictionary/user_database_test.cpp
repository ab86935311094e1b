// The user database as the look-ups read it: line ends, malformed lines and
// the index that replaces the scan of the whole text.
#include "dictionary/user_database.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/channels.h"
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
        // Markup in the translation or the word, a comma in the word.
        {U"kissa{1}ti{2}ger\nkoira{1}wo}lf{\nki}ssa{1}x\nkis,sa{1}x\nkissa{12}x\nlintu{1}bird",
         U"\r\nlintu{1}bird\r\n"},
        {U"", U""},
        {U"\r\n", U""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clean_User_Database(c.file), c.cleaned) << To_Utf8(c.file);
}

// The entry line that a look-up of `word` reads; "-" when there is none.
Text Entry_Of(TextView word) {
    const long at = Find_User_Entry(word);
    return at > 0 ? User_Entry_Line(at) : Text(U"-");
}

TEST(UserDatabase, TheFirstWellFormedEntryOfAWordIsFound) {
    Set_User_Database(
        U"\nkissa{1}ti{2}ger\nkissa{1}cat\nkoira ja kissa{9}dog and cat\nkissa{1}pussy\nkissan{6}cat\n"
        U"koira{1}wo}lf{\nki}ssa{1}x\nkoira{1}dog");
    EXPECT_TRUE(TextBuffers[2].empty());
    struct Case {
        Text word, line;
    };
    const Case cases[] = {
        {U"kissa", U"kissa{1}cat"},  // the line with markup before it is left out
        {U"koira ja kissa", U"koira ja kissa{9}dog and cat"},
        {U"kissan", U"kissan{6}cat"},
        {U"koira", U"koira{1}dog"},  // the last line, without a break
        {U"kiss", U"-"},
        {U"ki}ssa", U"-"},
        {U"", U"-"},
        {U"cat", U"-"},
        {U"kissa{1}cat", U"-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Entry_Of(c.word), c.line) << To_Utf8(c.word);
    EXPECT_FALSE(User_Database_Is_Empty());
    Set_User_Database(U"");
    EXPECT_EQ(Entry_Of(U"kissa"), U"-");
    EXPECT_TRUE(User_Database_Is_Empty());
    // Text put into TextBuffers(2) is searched in its place.
    TextBuffers[2] = U"\nkissa{1}cat";
    EXPECT_FALSE(User_Database_Is_Empty());
    TextBuffers[2].clear();
}

// The file's bytes as they come: a byte-order mark, UTF-8 from a text
// editor, Windows-1252 as the program writes it.
TEST(UserDatabase, AFileIsReadInItsOwnEncoding) {
    struct Case {
        std::string bytes;
        Text word, line;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFkissa{1}tiger\r\nkoira{1}wolf\r\n", U"kissa", U"kissa{1}tiger"},
        {"\r\nty\xC3\xB6{1}labour\r\n", U"ty\u00f6", U"ty\u00f6{1}labour"},
        {"\r\nty\xF6{1}labour\r\n", U"ty\u00f6", U"ty\u00f6{1}labour"},
        {"\xEF\xBB\xBF\r\n\xD0\xBA\xD0\xBE\xD1\x82{1}cat\r\n", U"\u043a\u043e\u0442",
         U"\u043a\u043e\u0442{1}cat"},
        {"\r\ncaf\xC3\xA9{1}kahvila\r\n\x96{1}dash\r\n", U"caf\u00e9", U"-"},  // not UTF-8 as a whole
        {"\r\ncaf\xC3\xA9{1}kahvila\r\n\x96{1}dash\r\n", U"\u2013", U"\u2013{1}dash"},
        // A character that Windows-1252 cannot hold finds nothing, not "?".
        {"\r\n???{1}marks\r\n\x96{1}x", U"\u043a\u043e\u0442", U"-"},
    };
    for (const Case& c : cases) {
        Set_User_Database_Bytes(c.bytes);
        EXPECT_EQ(Entry_Of(c.word), c.line) << c.bytes;
    }
    Set_User_Database(U"");
}

// The file is read once and kept while it is unchanged: the same file, size
// and time of change. Bytes changed in place with the time put back are
// therefore not seen; any change of size or time is, and so is any change
// while the file is fresh (changed within the last seconds, when a second
// change could keep both size and time).
TEST(UserDatabase, AFileIsReadAgainOnlyWhenItChanges) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quorva_user_database_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string saved_folder = Program_Folder();
    Set_Program_Folder(folder.string());
    const fs::path file = folder / "Finnish.oma";
    auto write = [&](const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };

    write("\r\nkissa{1}cat\r\n");
    Load_User_Database(U"Finnish.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}cat");
    const auto fresh = fs::last_write_time(file);
    write("\r\nkissa{1}dog\r\n");
    fs::last_write_time(file, fresh);
    Load_User_Database(U"Finnish.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}dog");

    const auto when = fresh - std::chrono::hours(1);
    fs::last_write_time(file, when);
    Load_User_Database(U"Finnish.oma");
    write("\r\nkissa{1}cow\r\n");
    fs::last_write_time(file, when);
    Load_User_Database(U"Finnish.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}dog");

    write("\r\nkissa{1}tiger\r\n");
    fs::last_write_time(file, when + std::chrono::seconds(5));
    Load_User_Database(U"Finnish.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}tiger");
    write("\r\nkissa{1}puma \r\n");
    fs::last_write_time(file, when + std::chrono::seconds(10));
    Load_User_Database(U"Finnish.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}puma ");

    // A missing file gives no database; the kept one comes back with its file.
    Load_User_Database(U"English.oma");
    EXPECT_EQ(Entry_Of(U"kissa"), U"-");
    Load_User_Database(U"finnish.OMA");
    EXPECT_EQ(Entry_Of(U"kissa"), U"kissa{1}puma ");

    Set_User_Database(U"");
    Set_Program_Folder(saved_folder);
    fs::remove_all(folder);
}

// Text put into the buffer itself is searched: a word in the first and in
// the last line, a word that is only the start of another, a word holding "{"
// and the empty word all answer as the search of the text, and the line read
// is the one after the line break found.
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
    TextBuffers[2] = U"\r\nlintu{1}bird\r\nkissa{1}cat";
    EXPECT_EQ(User_Entry_Line(Find_User_Entry(U"lintu")), U"lintu{1}bird");
    EXPECT_EQ(User_Entry_Line(Find_User_Entry(U"kissa")), U"kissa{1}cat");
    TextBuffers[2].clear();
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
        EXPECT_EQ(Find_User_Entry(step.word) > 0, step.found) << To_Utf8(step.contents);
    }
}

}  // namespace
}  // namespace quorva
