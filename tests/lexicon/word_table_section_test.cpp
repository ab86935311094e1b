// The scrambled word-table section: what the writer stores, the reader gets
// back, with the rolling offset running on through every line of the section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexicon/word_tables.h"
#include "lexicon/word_tables_format.h"
#include "runtime/channels.h"

namespace quorva {
namespace {

// A small but complete section: two opening lines, parts 2 to 25 each ended
// by its terminator and followed by a passed-over line, closing lines, and
// the stored end mark. Part 26 holds a line whose plain text is the end mark.
std::vector<Text> Small_Section(TextView part2Second = U"**") {
    std::vector<Text> lines = {U"opening line", U"second opening line"};
    auto part = [&](std::vector<Text> content) {
        lines.insert(lines.end(), content.begin(), content.end());
        lines.push_back(U"-");  // passed over
    };
    part({U"#a1#a2#a3#a4#a5#a6#a7#a8#a9#", Text(part2Second)});
    part({U"#b1#b2#b3#b4#b5#b6#b7#b8#b9#", U"***"});
    part({U"/ellä#elä#ell#ellä#elly#elleet#ellään#", U"***"});
    part({U"/ignored#", U"***"});
    part({U"*go#went,", U"gone%", U"***"});
    part({U" sisällä ", U"***"});
    part({U"__ab/_abc/", U"****/"});
    part({U"abcde/", U"*****/"});
    for (int mode = 1; mode <= 10; ++mode)
        part({U"/n" + CStr(static_cast<long>(mode)) + U"#x/", U"***"});
    for (int mode = 1; mode <= 6; ++mode)
        part({U"/v" + CStr(static_cast<long>(mode)) + U"#y/", U"***"});
    lines.push_back(U"closing line");
    lines.push_back(U"xxxxx");  // scrambled: its stored form is no end mark
    return lines;
}

// Stores the lines scrambled, one CR LF line each, and the stored end mark.
std::vector<std::string> Store(const std::vector<Text>& plain) {
    std::vector<std::string> stored;
    int offset = kScrambleStart;
    for (const Text& line : plain) {
        Text s;
        EXPECT_TRUE(Scramble_Line(line, offset, s)) << To_Utf8(line);
        stored.push_back(To_Cp1252(s));
    }
    stored.push_back("xxxxx stored end mark");
    return stored;
}

std::string File_Of(const std::vector<std::string>& stored, const std::string& after) {
    std::string bytes;
    for (const std::string& line : stored)
        bytes += line + "\r\n";
    return bytes + after;
}

class WordTableSection : public ::testing::Test {
  protected:
    void Load(const std::string& bytes) {
        Serve_From_Memory(U"Quorva.mph", bytes);
        WordTablesLoaded = 0;
        Load_Word_Tables();
    }
    void TearDown() override { Forget_Memory_Files(); }
};

TEST_F(WordTableSection, RoundTripFillsEveryTableInOrderWithItsFixedEntries) {
    const std::string synonyms = "good (well, fine)\r\nzzzzz\r\n";
    std::vector<std::string> stored = Store(Small_Section());
    Load(File_Of(stored, synonyms));

    EXPECT_EQ(InflectionParadigms[1], U"#a1#a2#a3#a4#a5#a6#a7#a8#a9#");
    EXPECT_EQ(InflectionParadigms[2], U"**");  // the terminator is stored as an element
    EXPECT_EQ(InflectionParadigms[3], U"");
    EXPECT_EQ(InflectionParadigms[1951], U"#b1#b2#b3#b4#b5#b6#b7#b8#b9#");
    EXPECT_EQ(InflectionParadigms[1952], U"***");
    EXPECT_EQ(
        VerbFormTables[2],
        U"/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#/ellä#elä#ell#ellä#elly#elleet#ellään#***");
    EXPECT_TRUE(Starts_With(IrregularVerbs, U"*go#went,gone%****abide#abode,abode%"));
    EXPECT_TRUE(Ends_With(IrregularVerbs, U"*wed#wed,wed%*wet#wet,wet%"));
    EXPECT_TRUE(Starts_With(Postpositions, U" sisällä *** alkupuolella  väli "));
    EXPECT_EQ(ParadigmEndings, U"__ab/_abc/****/unta/uste/unti/ulli/");
    EXPECT_EQ(ParadigmEndings5, U"abcde/*****/");
    EXPECT_TRUE(Ends_With(NounStemTables[1], U"/paan#pi/ärjin#ärki/n1#x/***"));
    EXPECT_EQ(NounStemTables[9], U"/teisiin#ne/oihin#a//n9#x/***");
    EXPECT_EQ(NounStemTables[10], U"/n10#x/***");
    EXPECT_EQ(VerbStemTables[6], U"/dettiin#taa/v6#y/***");
    EXPECT_EQ(VerbStemTables[7], U"/oisi#oa");
    EXPECT_EQ(WordTablesLoaded, 1);

    // The synonym section starts right after the stored end mark, not after
    // the closing line whose plain text is "xxxxx".
    long expected = 1;
    for (const std::string& line : stored)
        expected += static_cast<long>(line.size()) + 2;
    EXPECT_EQ(SynonymSectionPos, expected);
}

TEST_F(WordTableSection, OffsetRunsOnThroughOpeningAndPassedOverLines) {
    // A character more in an opening line, or in the line passed over after
    // part 2, shifts the offset of every later line: the stored text below is
    // the same, so what follows no longer reads back as written.
    std::vector<std::string> stored = Store(Small_Section());
    std::vector<std::string> longerOpening = stored;
    longerOpening[0] += "!";
    Load(File_Of(longerOpening, ""));
    EXPECT_NE(InflectionParadigms[1], U"#a1#a2#a3#a4#a5#a6#a7#a8#a9#");

    std::vector<std::string> longerPassedOver = stored;
    longerPassedOver[4] += "!";  // the line after part 2's terminator
    Load(File_Of(longerPassedOver, ""));
    EXPECT_EQ(InflectionParadigms[1], U"#a1#a2#a3#a4#a5#a6#a7#a8#a9#");
    EXPECT_NE(InflectionParadigms[1951], U"#b1#b2#b3#b4#b5#b6#b7#b8#b9#");

    // Whatever a passed-over line holds, a terminator included, is never kept.
    std::vector<Text> plain = Small_Section();
    plain[4] = U"***";
    Load(File_Of(Store(plain), ""));
    EXPECT_EQ(InflectionParadigms[1951], U"#b1#b2#b3#b4#b5#b6#b7#b8#b9#");
}

TEST_F(WordTableSection, ALineBeginningWithThreeStarsEndsTheParadigmPart) {
    Load(File_Of(Store(Small_Section(U"***also")), ""));
    EXPECT_EQ(InflectionParadigms[2], U"***also");
    EXPECT_EQ(InflectionParadigms[1951], U"#b1#b2#b3#b4#b5#b6#b7#b8#b9#");
    EXPECT_EQ(ParadigmEndings, U"__ab/_abc/****/unta/uste/unti/ulli/");
}

TEST_F(WordTableSection, FixedParadigmsReplaceTheFileLines) {
    std::vector<Text> plain = {U"one", U"two"};
    for (long n = 1; n <= 1716; ++n)
        plain.push_back(U"#file" + CStr(n) + U"#");
    plain.push_back(U"**");
    Load(File_Of(Store(plain), ""));
    EXPECT_EQ(InflectionParadigms[1276], U"#file1276#");
    EXPECT_EQ(InflectionParadigms[1277],
              U"#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#");
    EXPECT_EQ(InflectionParadigms[1431], U"#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");
    EXPECT_EQ(InflectionParadigms[1712], U"#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#");
    EXPECT_EQ(InflectionParadigms[1715], U"#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#");
    EXPECT_EQ(InflectionParadigms[1716], U"#file1716#");
    EXPECT_EQ(InflectionParadigms[1717], U"**");
}

TEST(Scrambling, ACharacterBelowZeroIsDroppedAndTheOffsetStillMoves) {
    int offset = kScrambleStart;
    // The first character takes offset 1, the second offset 2.
    Text stored = Text(1, U'\0') + Text(1, static_cast<Char>(U'A' + 2));
    EXPECT_EQ(Unscramble_Line(stored, offset), U"A");
    EXPECT_EQ(offset, 2);
}

TEST(Scrambling, TheWriterStoresOnlyWhatTheReaderCanGetBack) {
    // Every storable character survives the trip, across offset wrap-arounds.
    Text all;
    for (int code = kLowestPlainCode; code <= kHighestPlainCode; ++code)
        all += Chr(code);
    int writeOffset = kScrambleStart, readOffset = kScrambleStart;
    Text stored;
    ASSERT_TRUE(Scramble_Line(all, writeOffset, stored));
    for (Char c : stored)
        EXPECT_TRUE(c != U'\r' && c != U'\n' && Char_To_Cp1252(c) >= 0);
    EXPECT_EQ(Unscramble_Line(stored, readOffset), all);
    EXPECT_EQ(readOffset, writeOffset);
    EXPECT_TRUE(Is_Storable_Plain_Char(kEndingFiller));

    // A character whose stored code would pass 255, a control character and
    // one that Windows-1252 cannot hold are refused.
    for (Text bad : {Text(U"ü"), Text(U"\t"), Text(U"\u0101")}) {
        int offset = kScrambleStart;
        EXPECT_FALSE(Scramble_Line(U"ab" + bad, offset, stored)) << To_Utf8(bad);
    }
}

}  // namespace
}  // namespace quorva
