// The rule toolkit: tail tests on the working word and taking back a hit.
#include "fianalyser/entry/analyser_toolkit.h"

#include <string>
#include <vector>

#include "analyser_fixture.h"

namespace quorva {
namespace {

using AnalyserToolkitTest = AnalyserTest;

TEST_F(AnalyserToolkitTest, TailTestsFollowTheListFraming) {
    struct TailCase {
        Text word;
        long n;
        Text list;
        bool in, in_before, inside;
    };
    const TailCase cases[] = {
        {U"talossa", 3, U" ssa ssä ", true, true, true},
        {U"talossa", 2, U" ssa ssä ", false, false, true},  // "sa" only inside an entry
        {U"talossa", 3, U" ssat ", false, true, true},      // blank before only
        {U"sti", 5, U" sti ", true, true, true},            // a short word is its whole tail
        {U"kissa", 3, U" ssa", false, true, true},          // no closing blank at the end
        {U"", 2, U" neet  ", true, true, true},             // the double blank holds the empty word
        {U"", 2, U" neet ", false, true, true},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word + U"|" + c.list));
        LookupWord = c.word;
        EXPECT_EQ(Tail_In(c.n, c.list), c.in);
        EXPECT_EQ(Tail_In_Before(c.n, c.list), c.in_before);
        EXPECT_EQ(Tail_Inside(c.n, c.list), c.inside);
    }
}

// A rule's literal keeps its whole length, embedded characters included, and
// a choice between two literals or a text converts as the same view.
TEST(RuleTextTest, LiteralsAndTextsGiveTheirWholeView) {
    static const Char with_nul[] = U"ab\0cd";
    EXPECT_EQ(RuleText(with_nul).view.size(), 5u);
    EXPECT_EQ(RuleText(U"ssa ssä").view, TextView(U"ssa ssä"));
    const bool first = LookupWord.empty();
    EXPECT_EQ(RuleText(first ? U"x" : U"yz").view, first ? TextView(U"x") : TextView(U"yz"));
    const Text text = U"kissa";
    EXPECT_EQ(RuleText(text).view.data(), text.data());
    EXPECT_EQ(RuleText(U"").view.size(), 0u);
}

// The framed test answers as a search for " word " in the list would, on a
// short list (a plain scan) and on a long one (the general search), written
// as a literal or held in a text.
TEST_F(AnalyserToolkitTest, FramedTestFindsExactlyTheFramedWord) {
    const Text words[] = {U"ta",
                          U"dä",
                          U"a",
                          U"t",
                          U"",
                          U"ta tä",
                          U"kään",
                          U"kää",
                          U"isiin",
                          U"x",
                          U"ta tä da dä ta tä da dä ta tä da dä"};
    auto check = [&](RuleText list) {
        const Text framed_list(list.view);
        for (const Text& word : words) {
            SCOPED_TRACE(To_Utf8(word + U"|" + framed_list));
            const bool expected = framed_list.find(U" " + word + U" ") != Text::npos;
            EXPECT_EQ(Framed_In(word, list), expected);
        }
    };
    check(U" ta tä da dä ");
    check(U" ta tä da dä  ");
    check(U" kin kaan kään pa pä han hän kö ko isiin ");
    check(U"ta tä ");
    check(U" a");
    const Text held = U" ta tä da dä ";
    check(held);
    // Found at the start and at the end of a short list, not across an entry.
    EXPECT_TRUE(Framed_In(U"ta", U" ta tä "));
    EXPECT_TRUE(Framed_In(U"tä", U" ta tä "));
    EXPECT_FALSE(Framed_In(U"a", U" ta tä "));
    EXPECT_FALSE(Framed_In(U"ta tä da", U" ta tä "));
}

// A literal list's letter sets only turn away words that the plain search
// would not find: every tail test on a literal list answers as the same test
// on the list held in a text (which has no sets and is always searched), for
// the tails of words at the start, inside and at the end of the lists, the
// empty tail, letters with diacritics, a double blank and a list without its
// closing blank.
TEST_F(AnalyserToolkitTest, LiteralListsAnswerAsTheSearchedList) {
    const RuleList literals[] = {
        U" ta tä da dä ",
        U" ssa ssä ",
        U" neet  ",
        U" ssa",
        U"aaää",
        U" kin kaan kään pa pä han hän kö ko isiin ",
        U" hin hön een iin aan oon uun yyn ään öön ",
        U" lut lyt nut nyt ",
        U" sta stä ssa ssä lla llä lta ltä lle ",
        U" ta tä da dä ta tä ",
        U" ksestaan ksestään ksistaan ksistään ",
        U"ttuun ttyyn ",
        U"",
        U" ",
    };
    const Text words[] = {U"talossa",  U"metsässä", U"sanota", U"tehdä",  U"kissa", U"taloon",  U"pöytään",
                          U"lähtikin", U"ta",       U"a",      U"ä",      U"",      U"Ääni",    U"isiin",
                          U"tullut",   U"kuulut",   U"asut",   U"nut",    U"lyt",   U"talosta", U"talolta",
                          U"ulos tä",  U"ta tä",    U"tä da",  U"a ta",   U"sta ",  U" ssa",    U"sisään",
                          U"ksistään", U"ttyyn",    U"yyn",    U"naapuri"};
    for (const RuleList& literal : literals) {
        const Text held(literal.view);
        const RuleList searched = held;
        for (const Text& word : words) {
            LookupWord = word;
            for (long n = 0; n <= 7; ++n) {
                SCOPED_TRACE(To_Utf8(word + U"|" + held + U"|") + std::to_string(n));
                const Text tail(Tail(n));
                EXPECT_EQ(Tail_In(n, literal), held.find(U" " + tail + U" ") != Text::npos);
                EXPECT_EQ(Tail_In(n, literal), Tail_In(n, searched));
                EXPECT_EQ(Tail_In_Before(n, literal), held.find(U" " + tail) != Text::npos);
                EXPECT_EQ(Tail_Inside(n, literal), held.find(tail) != Text::npos);
                EXPECT_EQ(Word_Tail_In(word, n, literal), !word.empty() && Tail_In(n, searched));
            }
        }
    }
}

// Every word of up to four characters over a few letters (blanks among them)
// gets from each test on a literal list the answer of the plain search: the
// letter and pair sets never turn away a word that the list holds.
TEST_F(AnalyserToolkitTest, LetterSetsNeverTurnAwayAWordOfTheList) {
    const RuleList literals[] = {
        U" ssa ssä sta stä ", U" tta ttä  ", U"aaää", U" a ", U"ta tä", U" nen sen tän än ", U" s a ",
    };
    const Char letters[] = {U'a', U'ä', U's', U't', U'n', U' '};
    std::vector<Text> words = {Text()};
    for (size_t start = 0, length = 1; length <= 4; ++length) {
        const size_t end = words.size();
        for (size_t i = start; i < end; ++i)
            for (Char c : letters)
                words.push_back(words[i] + c);
        start = end;
    }
    for (const RuleList& literal : literals) {
        const Text held(literal.view);
        for (const Text& word : words) {
            SCOPED_TRACE(To_Utf8(U"[" + word + U"] [" + held + U"]"));
            LookupWord = word;
            const long n = static_cast<long>(word.size());
            ASSERT_EQ(Tail_In(n, literal), held.find(U" " + word + U" ") != Text::npos);
            ASSERT_EQ(Tail_In_Before(n, literal), held.find(U" " + word) != Text::npos);
            ASSERT_EQ(Tail_Inside(n, literal), held.find(word) != Text::npos);
        }
    }
}

// The sets turn a word away only by a letter that no entry has at that end.
TEST(RuleListTest, LetterSetsTurnAwayOnlyImpossibleWords) {
    constexpr RuleList list = U" ssa ssä ";
    EXPECT_TRUE(list.May_Hold_Framed(U"ssa"));
    EXPECT_TRUE(list.May_Hold_Framed(U"ssä"));
    EXPECT_TRUE(list.May_Hold_Framed(U""));
    EXPECT_FALSE(list.May_Hold_Framed(U"sso"));  // no entry ends in "o"
    EXPECT_FALSE(list.May_Hold_Framed(U"asa"));  // no entry starts with "a"
    EXPECT_TRUE(list.May_Hold_After_Blank(U"ssx"));
    EXPECT_FALSE(list.May_Hold(U"ton"));  // the list has no "n" at all
    // Pairs of letters turn away words whose single letters all pass.
    EXPECT_FALSE(list.May_Hold_Framed(U"sa"));       // "sa" ends entries but starts none
    EXPECT_FALSE(list.May_Hold_After_Blank(U"sx"));  // no entry starts with "sx"
    EXPECT_FALSE(list.May_Hold(U"as"));              // "a" and "s" occur, never as "as"
    EXPECT_TRUE(list.May_Hold(U"sa"));
    // Only the ends of a word are tested: a word that the search would not
    // find may still be let through to it.
    EXPECT_TRUE(list.May_Hold_Framed(U"ssssa"));
    // A list that is not a literal is always searched.
    const Text held = U" ssa ssä ";
    EXPECT_TRUE(RuleList(held).May_Hold_Framed(U"sso"));
    EXPECT_TRUE(RuleList(held).May_Hold(U"ton"));
}

// A lease starts with an empty text, a lease taken inside another gets a
// buffer of its own, and a buffer handed back serves the next lease with its
// room but none of its text.
TEST(ReusedTextLeaseTest, NestedLeasesKeepTheirOwnTexts) {
    const Text long_word = U"lentokonesuihkuturbiinimoottoriapumekaanikko";
    Text outer = U"left over";
    {
        const Reused_Text_Lease outer_lease(outer);
        EXPECT_TRUE(outer.empty());
        outer = long_word;
        Text inner = U"x";
        {
            const Reused_Text_Lease inner_lease(inner);
            EXPECT_TRUE(inner.empty());
            inner = U"sisäkkäinen";
            EXPECT_EQ(To_Utf8(outer), To_Utf8(long_word));
        }
        EXPECT_EQ(To_Utf8(outer), To_Utf8(long_word));
        // The inner buffer is free again: a third lease takes it.
        Text third;
        const Reused_Text_Lease third_lease(third);
        EXPECT_TRUE(third.empty());
        third = U"ä";
        EXPECT_EQ(To_Utf8(outer), To_Utf8(long_word));
    }
    Text next;
    const Reused_Text_Lease next_lease(next);
    EXPECT_TRUE(next.empty());
    EXPECT_GE(next.capacity(), long_word.size());  // the outer buffer, grown for the long word
}

// A withdrawn hit leaves the sentence as the probe found it; a withdrawal
// without a hit does nothing.
TEST_F(AnalyserToolkitTest, WithdrawTakesBackOnlyARealHit) {
    New_Sentence({U"x", U" ", U"talo"}, 3, {U"x", U" "});
    WordClass = 5;
    Plural = 0;
    Headword = U"before";
    ASSERT_TRUE(Probe(0));
    EXPECT_EQ(TargetIndex, 3);
    EXPECT_FALSE(Accept_Class(3));
    EXPECT_EQ(LookupFound, 0);
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(TargetWords[3]), "");
    EXPECT_EQ(WordClass, 5);
    EXPECT_EQ(To_Utf8(Headword), "before");

    Withdraw();
    EXPECT_EQ(TargetIndex, 2);
    EXPECT_EQ(To_Utf8(TargetWords[2]), " ");
}

// A stem probe that stops before its first probe (a word of one letter, a
// cut that reaches into a phrase) still marks the state it found: a later
// withdrawal then leaves the hit made before the stem probe standing, and
// the unknown-word handler sees that a mark was kept.
TEST_F(AnalyserToolkitTest, StemProbeThatStopsEarlyStillMarksTheState) {
    struct EarlyCase {
        bool verb;
        Text word;
        long cut;
    };
    const EarlyCase cases[] = {
        {false, U"a", 0},
        {false, U"iso talo", 5},
        {true, U"a", 0},
        {true, U"iso talo", 5},
    };
    for (const EarlyCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        New_Sentence({U"x", U" ", U"talo"}, 3, {U"x", U" "});
        LookupWord = U"talo";
        ASSERT_TRUE(Probe(0));
        ASSERT_EQ(TargetIndex, 3);
        LookupWord = c.word;
        Watch_Lookup_Marks();
        EXPECT_TRUE(c.verb ? Verb_Stem_Probe(1, c.cut) : Noun_Stem_Probe(1, c.cut));
        EXPECT_TRUE(Lookup_Mark_Kept());
        EXPECT_EQ(To_Utf8(LookupWord), To_Utf8(c.word));
        Withdraw();
        EXPECT_EQ(LookupFound, 0);
        EXPECT_EQ(TargetIndex, 3);
        EXPECT_EQ(To_Utf8(T(0)), "house");
    }
}

}  // namespace
}  // namespace quorva
