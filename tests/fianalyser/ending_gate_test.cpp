// The ending gate of a rule group: it may let through a word that no rule
// of the group takes, but never turns away one that a rule's test passes.
#include <string>
#include <vector>

#include "analyser_fixture.h"
#include "fianalyser/entry/analyser_toolkit.h"

namespace quorva {
namespace {

using EndingGateTest = AnalyserTest;

// Every word of up to five letters over a few letters that the lists use
// (ä and ö among them, a blank as in a phrase), then longer words made of
// those with the lists' own endings and the lists' whole texts.
std::vector<Text> Words_For(const std::vector<TextView>& lists) {
    const Text letters = U"aäösti n";
    std::vector<Text> words{U""};
    for (size_t from = 0, length = 0; length < 5; ++length) {
        const size_t to = words.size();
        for (size_t i = from; i < to; ++i)
            for (Char c : letters)
                words.push_back(words[i] + c);
        from = to;
    }
    const size_t short_words = words.size();
    for (TextView list : lists) {
        words.emplace_back(list);
        for (size_t at = 0; at < list.size(); ++at)
            for (size_t end = at + 1; end <= list.size(); ++end) {
                const Text part(list.substr(at, end - at));
                words.push_back(part);
                words.push_back(U"talo" + part);
                words.push_back(words[at % short_words] + part);
            }
    }
    return words;
}

// Each test of a rule, with the gate built from its list as a group would
// write it: a passing test means an open gate, on every word and every n.
TEST_F(EndingGateTest, NeverTurnsAwayAWordThatARuleTestPasses) {
    static constexpr TextView kFramed[] = {U" ta tä ", U" ssa ssä ", U" aisessa äisessä  ", U" i ",
                                           U" sti  ta "};
    static constexpr EndingGate kFramedGates[] = {
        EndingGate{{kFramed[0]}}, EndingGate{{kFramed[1]}}, EndingGate{{kFramed[2]}},
        EndingGate{{kFramed[3]}}, EndingGate{{kFramed[4]}},
    };
    static constexpr TextView kInside[] = {U"aä", U"aaää", U" ien ", U" nut nyt lut lyt ", U" laisesta sti "};
    static constexpr long kInsideN[] = {1, 2, 3, 4, 6};
    static constexpr EndingGate kInsideGates[] = {
        EndingGate{{}, {{kInsideN[0], kInside[0]}}},
        EndingGate{{}, {{kInsideN[1], kInside[1]}}},
        EndingGate{{}, {{kInsideN[2], kInside[2]}}},
        EndingGate{{}, {{kInsideN[3], kInside[3]}}},
        EndingGate{{}, {{kInsideN[4], kInside[4]}}},
    };
    // W_Ends(e) is written in a gate as the framed list " e ".
    static constexpr TextView kEndings[] = {U"t", U"ssa", U"joella"};
    static constexpr EndingGate kEndingGates[] = {EndingGate{{U" t "}}, EndingGate{{U" ssa "}},
                                                  EndingGate{{U" joella "}}};
    std::vector<TextView> all(std::begin(kFramed), std::end(kFramed));
    all.insert(all.end(), std::begin(kInside), std::end(kInside));
    all.insert(all.end(), std::begin(kEndings), std::end(kEndings));
    long passed = 0;
    for (const Text& word : Words_For(all)) {
        LookupWord = word;
        for (long n = 1; n <= 9; ++n) {
            for (size_t i = 0; i < std::size(kFramed); ++i) {
                if (!Tail_In(n, kFramed[i])) continue;
                ++passed;
                EXPECT_TRUE(Gate_Open(kFramedGates[i])) << To_Utf8(word) << " " << n << To_Utf8(kFramed[i]);
            }
            for (size_t i = 0; i < std::size(kInside); ++i) {
                const bool inside = Tail_Inside(kInsideN[i], kInside[i]);
                const bool before = Tail_In_Before(kInsideN[i], kInside[i]);
                if (!inside && !before) continue;
                ++passed;
                EXPECT_TRUE(Gate_Open(kInsideGates[i])) << To_Utf8(word) << " " << To_Utf8(kInside[i]);
            }
        }
        for (size_t i = 0; i < std::size(kEndings); ++i) {
            if (!W_Ends(kEndings[i])) continue;
            ++passed;
            EXPECT_TRUE(Gate_Open(kEndingGates[i])) << To_Utf8(word) << " " << To_Utf8(kEndings[i]);
        }
    }
    EXPECT_GT(passed, 1000);  // the words reach the tests, not only the gates
}

// A gate of several lists keeps the endings of all of them, and turns away
// the words that end in none.
TEST_F(EndingGateTest, AGroupGateTakesEveryListAndTurnsAwayOtherEndings) {
    static constexpr EndingGate kGroup{{U" ssa ssä ", U" lut lyt ", U" t ", U" koivun "}, {{2, U"aaää"}}};
    struct GateCase {
        Text word;
        bool open;
    };
    const GateCase cases[] = {
        {U"talossa", true},  {U"metsässä", true}, {U"ollut", true}, {U"talot", true},   {U"koivun", true},
        {U"maa", true},      {U"pää", true},      {U"xy", true},  // shorter than three: always open
        {U"", true},         {U"a", true},        {U"talo", false}, {U"kissan", false}, {U"talolle", false},
        {U"kävelee", false}, {U"hyvin", false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(To_Utf8(c.word));
        EXPECT_EQ(kGroup.May_Pass(c.word), c.open);
        LookupWord = c.word;
        EXPECT_EQ(Gate_Open(kGroup), c.open);
    }
}

// A tail test of no letters passes every word, so a gate holding one is open.
TEST(EndingGateAlone, AnInsideTestOfNoLettersOpensTheGate) {
    static constexpr EndingGate kNone{{}, {{0, U"x"}}};
    for (TextView word : {U"talo", U"kissan", U"a"})
        EXPECT_TRUE(kNone.May_Pass(word));
}

}  // namespace
}  // namespace quorva
