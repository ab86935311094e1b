// The index line of a hit is read in one pass (its end, its first ";", its
// first ":" and the first ":" after the ";", its class markers), and the
// headword tables are kept per language as far as the highest bucket used.
// These tests compare what the lookup writes with the plain string searches
// of the line, and the tables with the plain search of their block.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/entry_file.h"
#include "dictionary/headword_index.h"
#include "dictionary/index_line.h"
#include "lookup_fixture.h"
#include "plain_block_search.h"

namespace quorva {
namespace {

using DictHitLine = LookupTest;

// Every line of the block is the hit of its own headword, all under the key
// "tal": the fixture's bucket of "talo" is selected first, then the block
// of these lines is put in its place (the key stays the held one).
TEST_F(DictHitLine, WhatAHitWritesAnswersAsThePlainSearchesOfItsLine) {
    struct Line {
        Text headword;
        Text rest;  // after the ";"
    };
    const std::vector<Line> lines = {
        {U"tala", U"08:1"},         // one group
        {U"talb", U"1,8:5"},        // one group of two positions
        {U"talc", U"1:1,8:5"},      // two groups
        {U"tald", U"1:6"},          // a genitive marker
        {U"tale", U"8:7,1:1"},      // a genitive plural marker first
        {U"talf", U"1"},            // no group: a miss
        {U"talg", U""},             // nothing after the ";": a miss
        {U"tal:h", U"08:1"},        // a ":" in the headword, one group after it
        {U"tal:i", U"1"},           // a ":" in the headword, none after it
        {U"talj", U"1:1;8:5"},      // a second ";"
        {U"talk", U"1:"},           // a ":" without a digit
        {U"talm", U"1:1:"},         // a last ":" without a digit
        {U"taln ja", U"1:2"},       // a blank in the headword
        {U"talö", U"1:9,8:6,D:7"},  // every marker
    };
    Text block_lines;
    for (const Line& line : lines)
        block_lines += CRLF + line.headword + U";" + line.rest;

    New_Sentence({U"talo"});
    Look_Up_Word();
    Set_Index_Block_From_Bucket(IndexLanguage::Finnish, 40, block_lines);
    for (const Line& line : lines) {
        SCOPED_TRACE(To_Utf8(line.headword));
        New_Sentence({line.headword});
        LookupWord = line.headword;
        LastHitEntryList = U"before";
        Look_Up_Word();

        // The plain searches of the line, as InStr finds them.
        const Text& block = IndexBlock[1];
        const long at = Searched(block, line.headword);
        ASSERT_GT(at, 0);
        const Text raw = Mid(block, at + 1, InStr(at + 1, block, U"\r") - at - 1);
        EXPECT_EQ(RawEntryList, raw);
        const long semicolon = InStr(raw, U";");
        EXPECT_EQ(HitHeadword, Left(raw, semicolon));
        const Text rewritten = Replace(Replace(raw, U":6", U":1"), U":7", U":1");
        EXPECT_EQ(EntryListCopy, rewritten);
        EXPECT_EQ(BaseFormEntryList, rewritten);
        EXPECT_EQ(GenitiveFlags[1], Contains(raw, U":6") || Contains(raw, U":7") ? 1 : 0);
        EXPECT_EQ(Plural, Contains(raw, U":7") ? 1 : 0);
        if (!Contains(raw, U":")) {
            EXPECT_EQ(LookupFound, 0);
            EXPECT_EQ(Headword, Left(raw, semicolon - 1));
            continue;
        }
        // The groups after the ";": one group (its ":" next to last) has its
        // own reader, which leaves LastHitEntryList alone outside the
        // dictionary window; several are chosen among.
        const Text list = Mid(rewritten, semicolon + 1);
        const long colon = InStr(list, U":");
        const bool one_group = colon > 2 && colon == Len(list) - 1;
        EXPECT_GT(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 1);
        if (one_group)
            EXPECT_EQ(LastHitEntryList, U"before");
        else
            EXPECT_EQ(LastHitEntryList, list);
    }
}

// A cut that would leave less than the first word and its blank finds
// nothing and writes nothing: the lookup stops before it clears WordEntry.
// Words with their first blank at the start, inside and at the end, words
// without one and cuts from none to past the word's length.
TEST_F(DictHitLine, ACutIntoTheFirstWordStopsTheLookupAsThePlainTestSays) {
    const Text words[] = {U"talo", U"t", U"", U"talo ja", U"a b", U" talo", U"talo ", U"ab  c d", U"ä ö"};
    for (const Text& word : words) {
        for (long cut = 0; cut <= Len(word) + 2; ++cut) {
            SCOPED_TRACE(To_Utf8(word) + " cut " + std::to_string(cut));
            New_Sentence({U"x"});
            LookupWord = word;
            WordEntry = U"earlier";
            Look_Up_Word(cut, U"");
            const long blank = InStr(word, U" ");
            const bool stops = Len(word) - cut < (blank > 0 ? blank : 0);
            EXPECT_EQ(WordEntry == U"earlier", stops);
        }
    }
}

// The base-form reader takes a group's class as Class_Digit_Value of its
// marker, where it took Val of the character after the ":": the same for
// every character that can follow one, and for a ":" that ends the list.
TEST(DictClassDigit, EveryCharacterAfterTheColonGivesWhatValGives) {
    for (Char c = 0; c < 0x3000; ++c) {
        const Text marker = Text(U":") + c;
        ASSERT_EQ(Class_Digit_Value(marker), static_cast<long>(Val(Mid(marker, 2, 1))))
            << static_cast<long>(c);
    }
    EXPECT_EQ(Class_Digit_Value(U":"), static_cast<long>(Val(Mid(U":", 2, 1))));
}

// The class markers of a base form's list are rewritten in place: the same
// list as Replace makes, and "held one" exactly when Contains finds it, for
// lists with the marker at either end, repeated, doubled colons and none.
TEST(DictClassMarker, RewrittenInPlaceAsReplaceMakesIt) {
    const Text lists[] = {U"",         U":",   U"6",       U":6",        U"1:6",
                          U"1:6,2:7",  U"::6", U":6:6",    U"1:66:6",    U"6:",
                          U"1A:2,3:2", U"1:1", U"1:6:7:2", U"12:2:2:22", U"ä:6ö:7;:2"};
    const Char pairs[][2] = {{U'2', U'1'}, {U'6', U'3'}, {U'7', U'3'}, {U'6', U'6'}, {U':', U'x'}};
    for (const Text& list : lists) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(To_Utf8(list) + " " + To_Utf8(Text(1, pair[0])));
            const Text from = Text(U":") + pair[0];
            const Text to = Text(U":") + pair[1];
            Text rewritten = list;
            EXPECT_EQ(Replace_Class_Marker(rewritten, pair[0], pair[1]), Contains(list, from));
            EXPECT_EQ(rewritten, Replace(list, from, to));
        }
    }
}

// Buckets of both languages, from the first to the last number, and past the
// budget of kept characters: each block answers as the search of its text
// whenever it is selected, also after every table was dropped, and a bucket
// number outside the index is searched.
TEST_F(DictHitLine, TablesOfBothLanguagesAnswerAsTheSearchPastTheBudget) {
    Forget_Headword_Tables();
    // About a million characters a bucket: the budget is passed on the fifth.
    auto Big_Lines = [](Char first, size_t count) {
        Text lines;
        for (size_t n = 0; n < count; ++n) {
            Text word(1, first);
            for (size_t m = n; m > 0; m /= 26)
                word += static_cast<Char>(U'a' + m % 26);
            lines += CRLF + word + U";" + Text(30, U'1') + U":1";
        }
        return lines;
    };
    struct Bucket {
        IndexLanguage language;
        long number;
        Text lines;
    };
    std::vector<Bucket> buckets;
    const long numbers[] = {1, kMaxIndexBuckets, 2, kMaxIndexBuckets - 1, 3, 0};
    for (size_t i = 0; i < 6; ++i)
        buckets.push_back({i % 2 == 0 ? IndexLanguage::Finnish : IndexLanguage::English, numbers[i],
                           Big_Lines(static_cast<Char>(U'k' + i), 25'000)});
    buckets.push_back({IndexLanguage::English, kMaxIndexBuckets + 1, U"\r\nxa;1:1\r\nxb;2:1"});
    buckets.push_back({IndexLanguage::Finnish, -1, U"\r\nya;1:1"});

    auto Expect_Answers = [](const Bucket& bucket) {
        SCOPED_TRACE(bucket.number);
        Set_Index_Block_From_Bucket(bucket.language, bucket.number, bucket.lines);
        const Text& block = IndexBlock[1];
        ASSERT_EQ(block, U"\n" + bucket.lines + CRLF);
        const Text probes[] = {
            Mid(bucket.lines, 3, 1), Mid(bucket.lines, 3, 2), U"ka", U"xb", U"ya", U"zz", U""};
        for (const Text& probe : probes)
            EXPECT_EQ(Find_Headword_Line(block, probe), Searched(block, probe)) << To_Utf8(probe);
    };
    for (int round = 0; round < 2; ++round)
        for (const Bucket& bucket : buckets)
            Expect_Answers(bucket);
    // The same number in the other language is another bucket.
    Set_Index_Block_From_Bucket(IndexLanguage::English, 1, U"\r\nka;2:1");
    EXPECT_EQ(Find_Headword_Line(IndexBlock[1], U"ka"), 3);
    Expect_Answers(buckets[0]);
    Forget_Headword_Tables();
}

// The pass over a line reads it four characters at a time and the rest one
// by one: wherever its marks stand against those steps, it answers as a
// plain scan of the line up to its first CR.
TEST(IndexLineScan, AnswersAsAPlainScanWhereverItsMarksStand) {
    const Text lines[] = {U"talo;1:1",
                          U"talc;1:1,8:5\r\nx;2:3",
                          U"tal:i;1",
                          U"talj;1:1;8:5",
                          U"talm;1:1:",
                          U"talö;1:9,8:6,D:7\r",
                          U"ab",
                          U"",
                          U"\r;1:1",
                          U":5;:3\r:4",
                          U"a;b;c:1:2:3:4:5",
                          U"kissa;1A2B,3C4D,5E6F:1,2:5\r\n"};
    for (const Text& line : lines) {
        for (size_t pad = 0; pad < 5; ++pad) {
            // The line after `pad` characters that the pass does not see.
            const Text text = Text(pad, U'x') + line;
            const TextView view = TextView(text).substr(pad);
            SCOPED_TRACE(To_Utf8(line) + " after " + std::to_string(pad));
            const size_t end = std::min(view.find(U'\r'), view.size());
            const TextView part = view.substr(0, end);
            const size_t semicolon = part.find(U';');
            unsigned markers = 0;
            for (size_t i = 0; i + 1 < view.size() && i < end; ++i)
                if (part[i] == U':' && Is_Digit(view[i + 1])) markers |= 1u << (view[i + 1] - U'0');
            const LineMarks marks = Scan_Index_Line(view);
            EXPECT_EQ(marks.ends, end < view.size());
            EXPECT_EQ(marks.length, end);
            EXPECT_EQ(marks.semicolon, semicolon);
            EXPECT_EQ(marks.colon, part.find(U':'));
            EXPECT_EQ(marks.colon_after_semicolon,
                      semicolon == TextView::npos ? TextView::npos : part.find(U':', semicolon + 1));
            EXPECT_EQ(marks.markers, markers);
        }
    }
}

}  // namespace
}  // namespace quorva
