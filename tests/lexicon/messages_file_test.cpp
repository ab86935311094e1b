// The messages file as the writer builds it and the program reads it: the
// message blocks, the help texts, the captions of the main window, and what
// a missing file leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "lexicon/messages.h"
#include "lexicon/messages_file_writer.h"
#include "lexicon/word_tables.h"
#include "lexicon/word_tables_format.h"
#include "runtime/channels.h"
#include "windows/forms.h"

namespace quorva {
namespace {

// Item n of the block lands at index n - 1 and spells its own number, so a test can tell from the
// text alone which message reached a slot: Numbered(U"en", 443) runs from "en1" at index 0 to
// "en443" at index 442.
Lines Numbered(const char32_t* prefix, long count) {
    Lines block;
    for (long n = 1; n <= count; ++n)
        block.push_back(prefix + CStr(n));
    return block;
}

// The base that the tests start from: sources the writer accepts, with TableParts left as
// constructed. Tests change one field of the returned copy. 443 messages per language matter here,
// because the writer refuses a set of 442. The Finnish help has one line and the English two, so
// swapped help texts would show.
MessagesFileSources Small_Sources() {
    MessagesFileSources s;
    s.Synonyms = {U"big (large, great; antonym: small)", U"small (little)"};
    s.EnglishMessages = Numbered(U"en", 443);
    s.FinnishMessages = Numbered(U"fi", 443);
    s.EnglishHelp = {U"first line", U"second line"};
    s.FinnishHelp = {U"ohje"};
    return s;
}

// Runs both stages of the writer, first sources to lines and then lines to Windows-1252 bytes. The
// checks are EXPECT because ASSERT cannot be used in a function that returns a value; after a
// failure the caller still gets whatever bytes there are.
std::string Bytes_Of(const MessagesFileSources& sources) {
    Lines file;
    std::string bytes, error;
    EXPECT_TRUE(Build_Messages_File(sources, file, error)) << error;
    EXPECT_TRUE(Encode_Messages_File(file, bytes, error)) << error;
    return bytes;
}

class MessagesFile : public ::testing::Test {
  protected:
    // Runs after a failed ASSERT too, so a file served from memory by one test cannot be read by
    // the next, such as the test that needs the file to be missing.
    void TearDown() override { Forget_Memory_Files(); }
};

TEST_F(MessagesFile, WriterOutputReadsBackThroughEveryReader) {
    Serve_From_Memory(U"Quorva.mph", Bytes_Of(Small_Sources()));

    // The flag is 1 after a load, and it is shared by the whole process. Clearing it makes the
    // load below start afresh from the file just served.
    WordTablesLoaded = 0;
    Load_Word_Tables();
    // The minimal parts keep every slot aligned with its paradigm.
    EXPECT_EQ(Len(ParadigmEndings), 1715 * kParadigmSlotWidth);
    // Slots count from 1 and are five characters wide, and Mid also counts from 1, so slot n
    // starts at (n - 1) * 5 + 1.
    EXPECT_EQ(Mid(ParadigmEndings, (kInesSlot - 1) * 5 + 1, 5), U"ines/");
    EXPECT_EQ(Mid(ParadigmEndings, (kLupaSlot - 1) * 5 + 1, 5), U"lupa/");
    // Slot 1712, at position 1711 * 5 + 1 = 8556, is the first of the four fixed endings that
    // follow the file's slots. Its paradigm must have the same number in InflectionParadigms,
    // which is checked two lines below.
    EXPECT_EQ(Mid(ParadigmEndings, 1711 * 5 + 1, 5), U"unta/");
    EXPECT_EQ(InflectionParadigms[1711], U"**");
    EXPECT_EQ(InflectionParadigms[1712], U"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#");
    EXPECT_TRUE(Ends_With(NounStemTables[1], U"/ärjin#ärki/***"));

    // A position of 0 means that no synonym section was found, so it has to be ruled out before
    // the seek. Seeking there and reading one line must give the first synonym entry as plain
    // text: unlike the word tables before it, this section is not scrambled.
    ASSERT_GT(SynonymSectionPos, 0);
    ASSERT_TRUE(Open_Channel(9, U"Quorva.mph", ChannelMode::Input));
    ASSERT_TRUE(Seek_Channel(9, SynonymSectionPos));
    Text line;
    Line_Input(9, line);
    EXPECT_EQ(line, U"big (large, great; antonym: small)");
    Close_Channel(9);

    // The flag chooses which message block fills MessageTable, true for English and false for
    // Finnish. Both help texts are filled whichever is chosen, and every help line gets a line
    // end, the last one included.
    Read_Messages_File(true);
    EXPECT_EQ(MessageTable[1], U"en1");
    EXPECT_EQ(MessageTable[443], U"en443");
    EXPECT_EQ(HelpText1, U"first line\r\nsecond line\r\n");
    EXPECT_EQ(HelpText2, U"ohje\r\n");
    Read_Messages_File(false);
    EXPECT_EQ(MessageTable[443], U"fi443");
}

// The sections stand in a fixed order: scrambled tables up to "xxxxx", synonyms up to "zzzzz",
// English messages, Finnish messages, English help, Finnish help. A reader finds its section by
// passing the end marks before it.
TEST_F(MessagesFile, ABlockOfNMessagesLeavesItsTerminatorInSlotNPlusOne) {
    // A hand-made file: the terminators carry text after their five marks.
    Serve_From_Memory(U"Quorva.mph",
                      "scrambled\r\nxxxxx\r\nsyn (x)\r\nzzzzz end\r\n"
                      "one\r\ntwo\r\nthree\r\nxxxxx English end\r\n"
                      "yksi\r\nxxxxx\r\n"
                      "help 1\r\nhelp 2\r\nxxxxx\r\n"
                      "ohje 1\r\nohje 2");  // the last section has no terminator
    Read_Messages_File(true);
    EXPECT_EQ(MessageTable[0], U"");
    EXPECT_EQ(MessageTable[3], U"three");
    // Only the first five characters make a line a terminator, but the whole line is stored. Three
    // messages fill slots 1 to 3, so the terminator is in slot 4 and slot 5 stays empty.
    EXPECT_EQ(MessageTable[4], U"xxxxx English end");
    EXPECT_EQ(MessageTable[5], U"");
    EXPECT_EQ(MessageTable[1500], U"");
    EXPECT_EQ(HelpText1, U"help 1\r\nhelp 2\r\n");
    // The end of the file closes the last section as a terminator would, and "ohje 2" gains the
    // line end that it lacks in the file.
    EXPECT_EQ(HelpText2, U"ohje 1\r\nohje 2\r\n");

    Read_Messages_File(false);  // a fresh table: no English message is left
    EXPECT_EQ(MessageTable[1], U"yksi");
    // The Finnish block has one message, so its terminator takes slot 2, where "two" stood after
    // the English read.
    EXPECT_EQ(MessageTable[2], U"xxxxx");
    EXPECT_EQ(MessageTable[3], U"");
}

// The messages start after the first line that begins with the synonyms'
// end mark, however far into the file it stands and whatever stands before
// it: the mark inside a line, its first and last letters around others, a
// line that begins with less of it. Without such a line no message is read.
TEST_F(MessagesFile, TheMessagesStartAfterTheFirstLineBeginningWithTheEndMark) {
    // The pad is the number of "z" after the "a" in the third line. From 30 on, that line contains
    // the full mark, but not at its start, so it must never count as the end.
    for (size_t pad : {0u, 1u, 30u, 100u, 120u, 127u, 128u, 129u, 250u, 1000u})
        for (const char* decoy : {"syn (x)", "syn zzzzz (x)", "zabcz zaaaz", "zzzz", "zzzzz-end"}) {
            // Of the decoys only "zzzzz-end" begins with all five letters. "zabcz" has the right
            // first and fifth letters with others between, and "zzzz" is one letter short.
            const std::string before =
                "scrambled\r\nxxxxx\r\na" + std::string(pad, 'z') + "\r\n" + decoy + "\r\n";
            const std::string after = "one\r\nxxxxx\r\nyksi\r\nxxxxx\r\n";
            const bool decoy_ends = std::string_view(decoy).starts_with("zzzzz");
            Serve_From_Memory(U"Quorva.mph", before + "zzzzz end\r\n" + after);
            Read_Messages_File(true);
            // With the decoy "zzzzz-end" the messages start one line early, so the real end line
            // "zzzzz end" is itself read as message 1. With the other decoys message 1 is "one".
            EXPECT_EQ(MessageTable[1], decoy_ends ? U"zzzzz end" : U"one") << pad << " " << decoy;
            Serve_From_Memory(U"Quorva.mph", before + "x zzzzz\r\n" + after);
            Read_Messages_File(true);
            // Here the real end line is replaced by one that has the mark only after "x ". Unless
            // the decoy ends the section, nothing does, and slot 1 must be empty rather than keep
            // its text from the read before.
            EXPECT_EQ(MessageTable[1], decoy_ends ? U"x zzzzz" : U"") << pad << " " << decoy;
        }
}

TEST_F(MessagesFile, AMissingFileLeavesEverythingEmptyAndTheFixedTablesBuilt) {
    namespace fs = std::filesystem;
    // The program folder is shared by the whole process, so it is kept here and put back at the
    // end of the test.
    std::string saved = Program_Folder();
    fs::path empty = fs::temp_directory_path() / "quorva_no_messages";
    fs::create_directories(empty);
    // The folder may survive from an earlier run, so a messages file in it is removed to make sure
    // that the read really fails.
    fs::remove(empty / "Quorva.mph");
    Set_Program_Folder(empty.string());

    // Planted so that the check below proves that a failed read clears the table, rather than
    // finding a slot that was empty anyway.
    MessageTable[3] = U"stale";
    Read_Messages_File(true);
    EXPECT_EQ(MessageTable[3], U"");
    EXPECT_EQ(HelpText1, U"");
    EXPECT_EQ(HelpText2, U"");

    WordTablesLoaded = 0;
    Load_Word_Tables();
    // The load counts as done although there is no file. Position 0 marks the absent synonym
    // section, and ParadigmEndings shrinks to its four fixed slots, 20 characters.
    EXPECT_EQ(SynonymSectionPos, 0);
    EXPECT_EQ(WordTablesLoaded, 1);
    EXPECT_EQ(ParadigmEndings, U"unta/uste/unti/ulli/");
    EXPECT_EQ(VerbStemTables[7], U"/oisi#oa");
    EXPECT_TRUE(Starts_With(IrregularVerbs, U"*abide#abode,abode%"));
    EXPECT_NE(InStr(MaleNames, U" juhani "), 0);

    // Start-up goes on: the captions are there, only empty.
    Form1.Image4[1].Visible = false;
    Form1.Image4[0].Visible = true;
    Load_Messages();
    // The "&" is put in front of message 1 in the code, so it remains when the message is empty.
    // The direction captions do not come from the table at all and are therefore complete even
    // here.
    EXPECT_EQ(Form1.Menu_Title[1].Caption, U"&");
    EXPECT_EQ(Form1.Label1[4].Caption, U"");
    EXPECT_EQ(Form1.Menu_6[1].Caption, U"Englanti > Suomi");

    Set_Program_Folder(saved);
}

TEST_F(MessagesFile, CaptionsFollowTheUiLanguageAndLeaveTheDirectionAlone) {
    // Message n is stored at index n - 1, so the changes below are written as number minus one.
    // Message 20 becomes "-", the text of a separator item.
    MessagesFileSources s = Small_Sources();
    s.EnglishMessages[438 - 1] = U"Help";
    s.EnglishMessages[439 - 1] = U"Translate";
    s.FinnishMessages[439 - 1] = U"Käännä";
    s.FinnishMessages[20 - 1] = U"-";
    Serve_From_Memory(U"Quorva.mph", Bytes_Of(s));

    // English to Finnish is chosen when the language changes.
    Form1.Menu_6[1].Checked = true;
    Form1.Menu_6[2].Checked = false;
    // Which of the two images is visible tells Load_Messages the language of the user interface:
    // Image4[1] for English, Image4[0] for Finnish.
    Form1.Image4[0].Visible = false;
    Form1.Image4[1].Visible = true;
    Load_Messages();
    EXPECT_EQ(Form1.Menu_Title[1].Caption, U"&en1");
    EXPECT_EQ(Form1.Menu_Title[4].Caption, U"&en24");
    EXPECT_EQ(Form1.Menu_1[1].Caption, U"en12");
    EXPECT_EQ(Form1.Menu_2[5].Caption, U"en21");
    EXPECT_EQ(Form1.Menu_6[1].Caption, U"English > Finnish");
    EXPECT_EQ(Form1.Menu_6[2].Caption, U"Finnish > English");
    EXPECT_EQ(Form1.Label3[1].Caption, U"en410");
    EXPECT_EQ(Form1.Label3[0].Caption, U"en414");
    EXPECT_EQ(Form1.Combo1.ToolTipText, U"en195");
    // The label captions 439 to 441 and 443 are upper-cased when they are loaded, so "Translate"
    // becomes "TRANSLATE" and "en440" becomes "EN440", while the menus show their messages as
    // stored.
    EXPECT_EQ(Form1.Label1[4].Caption, U"TRANSLATE");
    EXPECT_EQ(Form1.Label1[6].Caption, U"Help");  // help keeps its letter case
    EXPECT_EQ(Form1.Label1[3].Caption, U"EN440");
    EXPECT_EQ(Form1.Label1[5].Caption, U"EN441");
    EXPECT_EQ(Form1.Label1[8].Caption, U"EN443");
    // The interface language and the translation direction are separate settings: the direction
    // chosen before the load has to survive it, here and again after the change to Finnish.
    EXPECT_TRUE(Form1.Menu_6[1].Checked);
    EXPECT_FALSE(Form1.Menu_6[2].Checked);

    Form1.Image4[1].Visible = false;
    Form1.Image4[0].Visible = true;
    Load_Messages();
    EXPECT_EQ(Form1.Label1[4].Caption, U"KÄÄNNÄ");  // diaeresis letters upper-cased too
    EXPECT_EQ(Form1.Menu_2[4].Caption, U"-");
    EXPECT_EQ(Form1.Menu_6[2].Caption, U"Suomi > Englanti");
    EXPECT_TRUE(Form1.Menu_6[1].Checked);
    EXPECT_FALSE(Form1.Menu_6[2].Checked);

    // Form1 outlives the test, so it is left with the other direction chosen for whatever runs
    // next.
    Form1.Menu_6[1].Checked = false;
    Form1.Menu_6[2].Checked = true;
}

// The writer refuses sources that would break a reader's assumption.
TEST(MessagesFileWriter, RefusesSourcesThatBreakTheFormat) {
    // The lambdas capture nothing, which lets them convert to a plain function pointer; each can
    // change only the sources it is handed.
    struct Case {
        const char* what;
        void (*spoil)(MessagesFileSources&);
    };
    const Case cases[] = {
        {"part 8 one slot short",
         [](MessagesFileSources& s) {
             // Without its first slot, every later slot moves one place forward, and fixed slot
             // numbers such as kInesSlot would point at the wrong ending.
             Lines p = Minimal_Table_Part(8);
             p.erase(p.begin());
             s.TableParts[8] = p;
         }},
        {"part 2 one line short",
         [](MessagesFileSources& s) {
             Lines p = Minimal_Table_Part(2);
             p.erase(p.begin());
             s.TableParts[2] = p;
         }},
        {"the ines slot moved",
         [](MessagesFileSources& s) {
             Lines p = Minimal_Table_Part(8);
             // Index kInesSlot - 1 is the slot itself, as slots count from 1. The swap keeps the
             // number of slots right, so counting them is not enough to catch this.
             std::swap(p[kInesSlot - 1], p[kInesSlot]);
             s.TableParts[8] = p;
         }},
        {"part 9 slots without paradigm lines",
         [](MessagesFileSources& s) {
             s.TableParts[9] = {U"abcde/", U"*****/"};
         }},
        {"an early terminator",
         [](MessagesFileSources& s) {
             // A part ends at its "***", so an entry standing after an early one would fall
             // outside the part.
             s.TableParts[6] = {U"***", U"*a#b,c%", U"***"};
         }},
        {"no terminator", [](MessagesFileSources& s) { s.TableParts[6] = {U"*a#b,c%"}; }},
        {"pairs that would swallow the terminator",
         [](MessagesFileSources& s) {
             s.TableParts[10] = {U"/a#b", U"***"};
         }},
        {"postpositions run together",
         [](MessagesFileSources& s) {
             // Postpositions are looked up with a space on both sides, so an entry without its
             // closing space would merge with what follows.
             s.TableParts[7] = {U" ohi", U"***"};
         }},
        {"a character the scrambling cannot store",
         [](MessagesFileSources& s) {
             // Unscrambling subtracts an offset from each code, so the stored code is the larger
             // one and has to fit in a byte. "ü" is 252, which leaves room for an offset of 3 at
             // most; "ä" is 228.
             s.TableParts[6] = {U"*über#", U"***"};
         }},
        {"a synonym line that ends the section",
         [](MessagesFileSources& s) { s.Synonyms.push_back(U"zzzzzz"); }},
        {"a message that ends the block", [](MessagesFileSources& s) { s.FinnishMessages[5] = U"xxxxx!"; }},
        {"a help line that ends the text", [](MessagesFileSources& s) { s.EnglishHelp.push_back(U"xxxxx"); }},
        {"too few messages", [](MessagesFileSources& s) { s.EnglishMessages.resize(442); }},
    };
    // Each case starts from fresh sources, so a refusal can only come from its own change. A
    // refusal must also explain itself in the error text.
    for (const Case& c : cases) {
        MessagesFileSources s = Small_Sources();
        c.spoil(s);
        Lines file;
        std::string error;
        EXPECT_FALSE(Build_Messages_File(s, file, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }

    Lines file;
    std::string bytes, error;
    // The euro sign is in Windows-1252 and "ā" is not, so the second line alone makes the encoding
    // fail.
    EXPECT_FALSE(Encode_Messages_File({U"euro \u20AC is fine", U"but \u0101 is not"}, bytes, error));
}

TEST(MessagesFileWriter, NumberedMessagesFillTheGapsWithTheFiller) {
    Lines block;
    std::string error;
    // Lines are a number, a tab and the text; comments and empty lines are passed over. Numbers 1
    // and 3 are not given and get the filler, while 4 is given with an empty text and stays empty.
    ASSERT_TRUE(Parse_Numbered_Messages({U"# comment", U"2\tTwo", U"", U"4\t"}, U"-", block, error)) << error;
    EXPECT_EQ(block, (Lines{U"-", U"Two", U"-", U""}));
    // Numbers have to rise from line to line, and the part before the tab has to be a number.
    EXPECT_FALSE(Parse_Numbered_Messages({U"3\tThree", U"2\tTwo"}, U"-", block, error));
    EXPECT_FALSE(Parse_Numbered_Messages({U"x\tText"}, U"-", block, error));
}

// Every message number that the program reads has a real text in both
// languages; every other number holds the filler.
TEST(MessagesSources, EveryMessageThatIsReadHasItsTextInBothLanguages) {
    // This list has to change together with the program: a number that gains a text in the source
    // files, or loses it, fails the test until the list agrees.
    const long used[] = {1,   2,   12,  17,  18,  19,  20,  21,  24,  70,  71,  77,  78,  79,
                         80,  82,  123, 124, 125, 195, 410, 414, 435, 436, 437, 438, 439, 440,
                         441, 442, 443, 444, 445, 446, 447, 448, 449, 450, 451, 452, 453, 454,
                         455, 456, 457, 458, 460, 461, 462, 463, 464, 465, 466};
    for (const char* language : {"english", "finnish"}) {
        std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/data/messages/" + language + ".txt");
        ASSERT_TRUE(in) << language;
        Lines source;
        for (std::string line; std::getline(in, line);)
            source.push_back(From_Utf8(line));
        Lines block;
        std::string error;
        ASSERT_TRUE(Parse_Numbered_Messages(source, U"-", block, error)) << error;
        ASSERT_GE(static_cast<long>(block.size()), 443);
        ASSERT_EQ(static_cast<long>(block.size()), kLastMessageNumber);
        for (long n = 1; n <= static_cast<long>(block.size()); ++n) {
            bool isUsed = std::find(std::begin(used), std::end(used), n) != std::end(used);
            // The real text of message 20 equals the filler, so without the exception it would
            // count as unused although it is in the list.
            bool isFiller = block[n - 1] == U"-" && n != 20;  // 20 is the separator item
            EXPECT_EQ(isUsed, !isFiller) << language << " message " << n;
        }
    }
}

// The messages file that the build writes into the program's folder reads
// back whole: both message blocks, both help texts and the synonym section.
TEST(BuiltMessagesFile, ReadsBackInBothLanguages) {
    namespace fs = std::filesystem;
    // The skip comes before the program folder is changed, so there is nothing to put back.
    if (!fs::exists(fs::path(QUORVA_PROGRAM_DIR) / "Quorva.mph")) GTEST_SKIP() << "Quorva.mph not built";
    std::string saved = Program_Folder();
    Set_Program_Folder(QUORVA_PROGRAM_DIR);

    WordTablesLoaded = 0;
    Load_Word_Tables();
    EXPECT_EQ(Len(ParadigmEndings), 1715 * kParadigmSlotWidth);
    EXPECT_EQ(Mid(ParadigmEndings, (kInesSlot - 1) * 5 + 1, 5), U"ines/");
    ASSERT_GT(SynonymSectionPos, 0);
    ASSERT_TRUE(Open_Channel(9, U"Quorva.mph", ChannelMode::Input));
    ASSERT_TRUE(Seek_Channel(9, SynonymSectionPos));
    Text line;
    Line_Input(9, line);
    Close_Channel(9);
    // A build without synonyms is allowed: the section's first line is then its end mark.
    // Otherwise it has to be an entry, a headword followed by " (".
    EXPECT_TRUE(line == U"zzzzz" || Contains(line, U" (")) << To_Utf8(line);

    Read_Messages_File(true);
    EXPECT_EQ(MessageTable[70], U"Do you want to quit Quorva?");
    // The terminator standing exactly one slot after the last number proves that the block has
    // neither lost nor gained a line.
    EXPECT_EQ(MessageTable[kLastMessageNumber + 1], U"xxxxx");
    EXPECT_TRUE(Contains(HelpText1, U"Ctrl+T"));
    EXPECT_TRUE(Contains(HelpText2, U"Ctrl+T"));
    Read_Messages_File(false);
    EXPECT_EQ(MessageTable[414], U"Suomi");
    EXPECT_EQ(MessageTable[kLastMessageNumber + 1], U"xxxxx");

    Set_Program_Folder(saved);
}

// The help's paragraph on the user databases names the folder they are kept
// in, in both languages.
TEST(BuiltMessagesFile, HelpSaysWhereTheUserDatabasesAreKept) {
    namespace fs = std::filesystem;
    if (!fs::exists(fs::path(QUORVA_PROGRAM_DIR) / "Quorva.mph")) GTEST_SKIP() << "Quorva.mph not built";
    std::string saved = Program_Folder();
    Set_Program_Folder(QUORVA_PROGRAM_DIR);
    // One read is enough for both languages, since both help texts are filled whichever message
    // block is asked for.
    Read_Messages_File(true);
    for (const Text* help : {&HelpText1, &HelpText2}) {
        const long at = InStr(*help, U"Finnish.oma");
        ASSERT_GT(at, 0);
        // The paragraph runs from after the line feed before the file name up to the next carriage
        // return. If there is no line feed, InStrRev gives 0 and the start is 1; if there is no
        // carriage return, the end is one past the text. In "a\r\nFinnish.oma x\r\n" the name is
        // at 4, the start is 4 and the end 17, so 13 characters are taken.
        const long start = InStrRev(*help, U"\n", at) + 1;
        const long end = InStr(at, *help, U"\r");
        const Text paragraph = Mid(*help, start, (end > 0 ? end : Len(*help) + 1) - start);
        EXPECT_TRUE(Contains(paragraph, U"$XDG_DATA_HOME/quorva/")) << To_Utf8(paragraph);
        EXPECT_TRUE(Contains(paragraph, U"~/.local/share/quorva/")) << To_Utf8(paragraph);
    }
    Set_Program_Folder(saved);
}

}  // namespace
}  // namespace quorva
