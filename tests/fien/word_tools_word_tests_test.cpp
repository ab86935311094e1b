// The slot tests of word_tools/word_tests.h must answer exactly as the plain
// tests they stand for: InStr(s, " "), Contains(s, " "), UCase(s) == s,
// word == UCase(text), Ends_In(word, n, list) and First_Code_Pos(code).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fien/stage03/framed_occurs.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"

namespace quorva {
namespace {

// Texts with blanks at either end, inside, doubled or missing, one-letter
// words, letters outside ASCII and a no-break space (which is not a blank).
const std::vector<TextView> kTexts = {
    U"",        U" ",       U"  ",      U"a",        U"A",        U"ä",    U"Ö",
    U"talo",    U"TALO",    U"Talo",    U"in the",   U" in",      U"in ",  U"in  the",
    U"hänet",   U"HÄNET",   U"HäNET",   U"A-luokka", U"A-LUOKKA", U"12",   U"12 000",
    U"-",       U"ÿ",       U"Ÿ",       U"ß",        U"šaka",     U"ŠAKA", U"a\u00A0b",
    U"misessä", U"talossa", U"ihminen", U"talo ssa", U"ssa",      U"sa",   U"istuessa",
};

TEST(WordToolsWordTests, BlankTestsAnswerAsInStrAndContains) {
    for (TextView s : kTexts) {
        EXPECT_EQ(First_Blank(s), InStr(s, U" ")) << To_Utf8(s);
        EXPECT_EQ(Has_Blank(s), Contains(s, U" ")) << To_Utf8(s);
        EXPECT_EQ(Char_Pos(s, U'-'), InStr(s, U"-")) << To_Utf8(s);
        EXPECT_EQ(Char_Pos(s, U'ä'), InStr(s, U"ä")) << To_Utf8(s);
    }
    EXPECT_EQ(First_Blank(U"in the house"), 3);
    EXPECT_EQ(First_Blank(U" in"), 1);
    EXPECT_EQ(First_Blank(U"talo"), 0);
    EXPECT_FALSE(Has_Blank(U"a\u00A0b"));
}

TEST(WordToolsWordTests, PartTestAnswersAsContains) {
    const std::vector<TextView> parts = {U"",    U" ",   U"  ",       U"a",   U" a ", U" in",
                                         U"in ", U"'s ", U"was left", U"ssa", U"ä"};
    for (TextView s : kTexts)
        for (TextView part : parts)
            EXPECT_EQ(Holds(s, part), Contains(s, part)) << To_Utf8(s) << " / " << To_Utf8(part);
    EXPECT_TRUE(Holds(U"in his car", U" his "));
    EXPECT_FALSE(Holds(U"his", U" his "));
    EXPECT_TRUE(Holds(U"talo", U""));
}

TEST(WordToolsWordTests, CapitalTestsAnswerAsUCase) {
    for (TextView s : kTexts) {
        EXPECT_EQ(In_Capitals(s), UCase(s) == s) << To_Utf8(s);
        for (TextView t : kTexts)
            EXPECT_EQ(Is_Upper_Case_Of(s, t), s == UCase(t)) << To_Utf8(s) << " / " << To_Utf8(t);
    }
    EXPECT_TRUE(In_Capitals(U"HÄNET"));
    EXPECT_FALSE(In_Capitals(U"HäNET"));
    EXPECT_TRUE(Is_Upper_Case_Of(U"EU", U"eu"));
    EXPECT_FALSE(Is_Upper_Case_Of(U"eu", U"EU"));
}

TEST(WordToolsWordTests, LowerCaseJoinAnswersAsLCase) {
    const std::vector<TextView> tails = {U"", U"in", U"n", U"ä"};
    for (TextView whole : kTexts)
        for (TextView head : kTexts)
            for (TextView tail : tails)
                EXPECT_EQ(Lower_Joins(whole, head, tail), LCase(whole) == LCase(head) + Text(tail))
                    << To_Utf8(whole) << " = " << To_Utf8(head) << " + " << To_Utf8(tail);
    EXPECT_TRUE(Lower_Joins(U"Virtasen", U"virtase", U"n"));
    EXPECT_TRUE(Lower_Joins(U"SUOMIIN", U"Suomi", U"in"));
    EXPECT_FALSE(Lower_Joins(U"Suomiin", U"Suomi", U"IN"));
}

TEST(WordToolsWordTests, EndingTestAnswersAsEndsIn) {
    // Lists with one word, several, a double blank, a word holding a blank,
    // and one whose words are longer than the endings asked for.
    const std::vector<TextView> lists = {
        U" ssa ssä ",
        U" sa ",
        U" a ",
        U"  ",
        U" misesta misessä miselle ",
        U" talo ssa ",
        U"",
        U" ssa",
        U" lla llä ",
        U" ää öö aa ",
        U" a b c d e f g h i j k l m n o ssa ",
    };
    const std::vector<long> lengths = {-1, 0, 1, 2, 3, 4, 7, 8, 40};
    for (TextView word : kTexts)
        for (TextView list : lists)
            for (long n : lengths) {
                // The short list answers from its words, the text as it stands.
                EXPECT_EQ(Ending_In(word, n, Short_List(list)), Ends_In(word, n, list))
                    << To_Utf8(word) << " / " << n << " /" << To_Utf8(list) << "/";
                EXPECT_EQ(Ending_In_List(word, n, list), Ends_In(word, n, list))
                    << To_Utf8(word) << " / " << n << " /" << To_Utf8(list) << "/";
            }
    EXPECT_TRUE(Ending_In(U"talossa", 3, U" ssa ssä "));
    EXPECT_TRUE(Ending_In(U"misessä", 7, U" misesta misessä "));
    EXPECT_FALSE(Ending_In(U"ssa", 0, U" ssa "));
}

TEST(WordToolsWordTests, ShortListAnswersAsInList) {
    // Lists with words at the start and the end, a double blank, a list
    // without its closing blank, one without its opening blank, an empty
    // list and one whose word is longer than 63 characters.
    const Short_List lists[] = {
        U" me us them him her ",
        U" a ",
        U" in  on ",
        U" ja tai",
        U"ja tai ",
        U"",
        U" ",
        U" hän hänen hänet ",
        U" abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopq x ",
    };
    std::vector<TextView> words = kTexts;
    for (TextView w : {U"me", U"her", U"him her", U"us them", U"ja", U"tai", U"on", U"in", U"hänet", U"x",
                       U"e", U"Me", U"HER", U"Him Her", U"HÄNET", U"Hän"})
        words.push_back(w);
    words.push_back(U"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopq");
    for (const Short_List& list : lists) {
        for (TextView w : words) {
            EXPECT_EQ(In_Short_List(w, list), InList(w, list.text))
                << To_Utf8(w) << " /" << To_Utf8(list.text) << "/";
            EXPECT_EQ(In_Short_List_Lower(w, list), InList(LCase(w), list.text))
                << To_Utf8(w) << " /" << To_Utf8(list.text) << "/";
            // The stage 4 forms answer as the search of the framed word,
            // the empty word (a double blank) included.
            EXPECT_EQ(Framed_Occurs_Short(w, list), Framed_Occurs(w, list.text))
                << To_Utf8(w) << " /" << To_Utf8(list.text) << "/";
            EXPECT_EQ(Framed_Occurs_Lower(w, list), Framed_Occurs(LCase(w), list.text))
                << To_Utf8(w) << " /" << To_Utf8(list.text) << "/";
        }
    }
    EXPECT_TRUE(In_Short_List(U"him her", U" me us them him her "));
    EXPECT_FALSE(In_Short_List(U"", U" in  on "));
    EXPECT_FALSE(In_Short_List(U"tai", U" ja tai"));
}

TEST(WordToolsWordTests, WordShapeGateNeverRefusesAWordOfItsList) {
    static constexpr Char kList[] = U" takaisin kotiin pois sisään ulos ylihuomenna ";
    static constexpr Word_Shape_Gate kGate(kList);
    std::vector<TextView> words = kTexts;
    for (TextView w : {U"takaisin", U"KOTIIN", U"Sisään", U"ulos", U"ylihuomenna", U"pois sisään", U" pois",
                       U"talo", U"kotiinsa", U"sisä", U"x"})
        words.push_back(w);
    for (TextView w : words) {
        if (InList(LCase(w), TextView(kList))) {
            EXPECT_TRUE(kGate.May_Hold_Lower(w)) << To_Utf8(w);
        }
    }
    // A word whose first letter and length no word of the list has is
    // refused; one with a blank may stand for several words and is let by.
    for (TextView w : {U"talo", U"kotiinsa", U"sisä", U"x", U""})
        EXPECT_FALSE(kGate.May_Hold_Lower(w)) << To_Utf8(w);
    EXPECT_TRUE(kGate.May_Hold_Lower(U"pois sisään"));
    EXPECT_TRUE(kGate.May_Hold_Lower(U" pois"));
}

TEST(WordToolsWordTests, KeptListAnswersAsInListWhileTheListChanges) {
    // One list set by assignment to texts of other lengths and to a text of
    // the same length, emptied, extended by appends, and a second list asked
    // for in between; every answer is checked against the search of the
    // list's characters.
    ListText list(U" two three four ");
    ListText other(U" january may ");
    const std::vector<Text> versions = {
        U" two three four ",
        U" two three fore ",
        U" two three ",
        U"",
        U" ",
        U"two three four",
        U" in  on ",
        U" hän hänen ",
        U" x two ",
        U" two three four ",
        // A word longer than 31 letters, whose length the letters keep only as "31 or more".
        U" abcdefghijklmnopqrstuvwxyzabcdefg two ",
    };
    std::vector<TextView> words = kTexts;
    for (TextView w : {U"two", U"three", U"four", U"fore", U"x", U"in", U"on", U"hän", U"hänen", U"two three",
                       U"may", U"ä", U"four ", U" two", U"five",
                       // The first and last letters of a word of the list, another length.
                       U"tree", U"thre", U"threee", U"twoo two", U"abcdefghijklmnopqrstuvwxyzabcdef",
                       U"abcdefghijklmnopqrstuvwxyzabcdefg", U"abcdefghijklmnopqrstuvwxyzabcdefgg"})
        words.push_back(w);
    auto plain = [](TextView w, TextView l) {
        return !w.empty() && l.find(U" " + Text(w) + U" ") != TextView::npos;
    };
    auto check = [&] {
        for (TextView w : words) {
            EXPECT_EQ(In_Kept_List(w, list), plain(w, list)) << To_Utf8(w) << " /" << To_Utf8(list) << "/";
            EXPECT_EQ(In_Kept_List(w, other), plain(w, other)) << To_Utf8(w);
            EXPECT_EQ(Framed_Occurs_Kept(w, list), Framed_Occurs(w, list.str()))
                << To_Utf8(w) << " /" << To_Utf8(list) << "/";
        }
    };
    for (const Text& version : versions) {
        list = version;
        check();
        list += U"five ";
        check();
        list += U'ä';
        list += U" ";
        check();
    }
    list = U" two three four ";
    EXPECT_TRUE(In_Kept_List(U"four", list));
    list = U" two three fore ";
    EXPECT_FALSE(In_Kept_List(U"four", list));
    EXPECT_TRUE(In_Kept_List(U"three fore", list));
    list += U"four ";
    EXPECT_TRUE(In_Kept_List(U"four", list));
    EXPECT_TRUE(In_Kept_List(U"fore four", list));
}

TEST(WordToolsWordTests, KeptListAnswersAsInListForManyListsInTurn) {
    // More lists than the letters are kept for, asked in turn so that each
    // one's letters are read again; lists made and dropped in a loop, which
    // may take the place (the address) of an earlier one; a word whose first
    // and last letters stand in the list but never around one word.
    std::vector<ListText> lists;
    for (int i = 0; i < 12; ++i)
        lists.emplace_back(i % 2 == 0 ? Text(U" talo ämpäri ") + Text(i, U'x') + U" "
                                      : Text(U" in on ") + Text(i, U'y'));
    const std::vector<TextView> words = {U"talo", U"ämpäri", U"x",           U"xx", U"y", U"in", U"on",
                                         U"io",   U"tari",   U"ämpäri talo", U"",   U" ", U"yy"};
    for (int round = 0; round < 3; ++round)
        for (const ListText& list : lists)
            for (TextView w : words)
                EXPECT_EQ(In_Kept_List(w, list), InList(w, list.str()))
                    << To_Utf8(w) << " /" << To_Utf8(list) << "/";
    for (int i = 0; i < 20; ++i) {
        const ListText list(i % 2 == 0 ? U" a b " : U" c d ");
        for (TextView w : {U"a", U"b", U"c", U"d", U"a b"})
            EXPECT_EQ(In_Kept_List(w, list), InList(w, list.str()))
                << To_Utf8(w) << " /" << To_Utf8(list) << "/";
    }
}

TEST(WordToolsWordTests, InPlaceTrimAndLowerCaseAnswerAsTrimAndLCase) {
    for (TextView s : kTexts) {
        for (const Text& t : {Text(s), U"  " + Text(s), Text(s) + U" ", U" " + Text(s) + U"  "}) {
            Text trimmed = t;
            Trim_In_Place(trimmed);
            EXPECT_EQ(trimmed, Trim(t)) << To_Utf8(t);
            Text lowered = t;
            Lower_In_Place(lowered);
            EXPECT_EQ(lowered, LCase(t)) << To_Utf8(t);
        }
    }
}

TEST(WordToolsWordTests, CodeSearchAnswersAsFirstCodePos) {
    const Text saved = ClassCodes;
    // Codes at the first and last slot, more than once, across two codes
    // ("1780" holds "78" off the grid), and trails cut inside a code.
    const std::vector<Text> trails = {
        U"", U"7", U"78", U"0178", U"7801", U"1780", U"017", U"0178957895", U"95789578", U"887", U"8878880",
    };
    for (const Text& trail : trails) {
        ClassCodes = trail;
        EXPECT_EQ(First_Code(U"78"), First_Code_Pos(U"78")) << To_Utf8(trail);
        EXPECT_EQ(First_Code(U"95"), First_Code_Pos(U"95")) << To_Utf8(trail);
        EXPECT_EQ(First_Code(U"03"), First_Code_Pos(U"03")) << To_Utf8(trail);
        EXPECT_EQ(First_Code(U"78") > 0, Has_Code(U"78")) << To_Utf8(trail);
    }
    // Trails of every number of slots up to several rounds of four (so that
    // the last slots fall in every place of a round): the code at every
    // slot, after "0780" pairs that hold it off the grid across every
    // boundary before it, and the trail whole or cut inside its last code.
    for (size_t count = 1; count <= 20; ++count) {
        for (size_t slot = 0; slot < count; ++slot) {
            Text trail;
            for (size_t k = 0; k < count; ++k)
                trail += k == slot ? U"78" : k % 2 == 0 ? U"07" : U"80";
            for (size_t cut : {size_t{0}, size_t{1}}) {
                ClassCodes = trail.substr(0, trail.size() - cut);
                const long expected = slot + 1 < count || cut == 0 ? static_cast<long>(2 * slot + 1) : 0;
                EXPECT_EQ(First_Code(U"78"), expected) << To_Utf8(ClassCodes);
                EXPECT_EQ(First_Code(U"78"), First_Code_Pos(U"78")) << To_Utf8(ClassCodes);
            }
        }
    }
    ClassCodes = U"0178957895";
    EXPECT_EQ(First_Code(U"78"), 3);
    EXPECT_EQ(First_Code(U"95"), 5);
    ClassCodes = U"1780";
    EXPECT_EQ(First_Code(U"78"), 0);
    ClassCodes = saved;
}

TEST(WordToolsWordTests, LiteralCodeTestsAnswerAsTheTextTests) {
    const Text saved = ClassCodes;
    // Trails shorter than the code, equal to it, ending in it, ending in a
    // cut code, holding it only elsewhere; codes of one to three slots.
    const std::vector<Text> trails = {
        U"", U"0", U"1", U"01", U"10", U"0101", U"0301", U"01030", U"950301", U"8895030", U"0188", U"880188",
    };
    for (const Text& trail : trails) {
        ClassCodes = trail;
        const TextArg as_text = U"01";
        EXPECT_EQ(CodesEnd(U"01"), CodesEnd(as_text)) << To_Utf8(trail);
        EXPECT_EQ(CodesEnd(U"0301"), CodesEnd(TextArg(U"0301"))) << To_Utf8(trail);
        EXPECT_EQ(CodesEnd(U"950301"), CodesEnd(TextArg(U"950301"))) << To_Utf8(trail);
        EXPECT_EQ(CodesEnd(U"0188"), CodesEnd(TextArg(U"0188"))) << To_Utf8(trail);
        EXPECT_FALSE(CodesEnd(U"")) << To_Utf8(trail);
        EXPECT_EQ(Codes_Is(U"01"), Codes_Is(TextArg(U"01"))) << To_Utf8(trail);
        EXPECT_EQ(Codes_Is(U"0301"), Codes_Is(TextArg(U"0301"))) << To_Utf8(trail);
        EXPECT_EQ(Codes_Is(U""), Codes_Is(TextArg(U""))) << To_Utf8(trail);
    }
    ClassCodes = U"950301";
    EXPECT_TRUE(CodesEnd(U"0301"));
    EXPECT_FALSE(CodesEnd(U"0103"));
    ClassCodes = saved;
}

TEST(WordToolsWordTests, SlotValAnswersAsVal) {
    // Every character a number may begin with (blanks, tab, line breaks,
    // signs, point, "&H", digits) and words that begin with a letter.
    std::vector<Text> texts;
    for (TextView s : kTexts)
        texts.emplace_back(s);
    for (TextView s : {U" 12", U"\t7", U"\n8", U"\r9",  U"-3", U"+4", U".5", U"&H1F", U"&h",  U"&",
                       U"1e3", U"e5",  U"a1",  U"x 12", U"0",  U"9",  U"/5", U":5",   U"- 2", U"12:30"})
        texts.emplace_back(s);
    for (const Text& s : texts)
        EXPECT_EQ(Val(s), Val(TextView(s))) << To_Utf8(s);
    EXPECT_EQ(Val(Text(U"&H1F")), 31.0);
    EXPECT_EQ(Val(Text(U" 12 000")), 12000.0);
}

TEST(WordToolsWordTests, TagTestsAnswerAsTagAt) {
    const Text saved = SlotTags;
    const long saved_index = TargetIndex;
    // Tags at the first slot and the last, a tag cut off at the end, blanks.
    const std::vector<Text> tags = {U"", U"g", U"g1", U"  g1", U"g1pp", U"prppg1", U"  ", U"pp g", U"Nug1  "};
    const std::vector<long> slots = {-1, 0, 1, 2, 3, 4, 5, 6, 7};
    TargetIndex = 4;
    for (const Text& t : tags) {
        SlotTags = t;
        for (long i : slots) {
            const std::string label = To_Utf8(t) + " @ " + std::to_string(i);
            EXPECT_EQ(Tag_Is(i, U"g1"), TagAt(i) == U"g1") << label;
            EXPECT_EQ(Tag_Is(i, U"pp"), TagAt(i) == U"pp") << label;
            EXPECT_EQ(Tag_Is(i, U"  "), TagAt(i) == U"  ") << label;
            EXPECT_EQ(Tagged(i - 4, U"g1"), Tag(i - 4) == U"g1") << label;
        }
    }
    SlotTags = U"  g1pp";
    EXPECT_TRUE(Tag_Is(3, U"g1"));
    EXPECT_FALSE(Tag_Is(2, U"g1"));
    SlotTags = saved;
    TargetIndex = saved_index;
}

}  // namespace
}  // namespace quorva
