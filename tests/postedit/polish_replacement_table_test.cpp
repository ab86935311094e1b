// The replacement semantics every post-editing table relies on, and the
// prepared (filtered) application agreeing with the plain loop of Replace.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "postedit/post_editing.h"
#include "postedit/replacement_table.h"

namespace quorva {
namespace {

// Texts of random length over a small alphabet, the same on every run.
class RandomTexts {
  public:
    RandomTexts(unsigned seed, Text alphabet) : random_(seed), alphabet_(std::move(alphabet)) {}
    int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Text operator()(int min_len, int max_len) {
        Text t;
        const int len = Number(min_len, max_len);
        for (int i = 0; i < len; ++i)
            t += alphabet_[std::uniform_int_distribution<size_t>(0, alphabet_.size() - 1)(random_)];
        return t;
    }

  private:
    std::mt19937 random_;
    Text alphabet_;
};

// The rows made of `texts` (find, replacement, find, ...) applied through the
// prepared table give what the plain loop gives, on `count` random sentences
// of up to `longest` characters.
void Expect_Table_Agrees_With_Rows(const std::vector<Text>& texts, RandomTexts& random_text, int count,
                                   int longest) {
    std::vector<Replacement_Row> rows;
    for (size_t i = 0; i < texts.size(); i += 2)
        rows.push_back({texts[i], texts[i + 1]});
    const Replacement_Table table = Prepare_Replacement_Table(rows);
    for (int s = 0; s < count; ++s) {
        const Text sentence = random_text(0, longest);
        Text plain = sentence;
        Apply_Replacement_Rows(plain, rows);
        Text prepared = sentence;
        Apply_Replacement_Table(prepared, table);
        ASSERT_EQ(To_Utf8(prepared), To_Utf8(plain)) << To_Utf8(sentence);
    }
}

struct Rows_Case {
    std::vector<Replacement_Row> rows;
    Text in;
    Text out;
};

TEST(PolishReplacementTable, RowsReplaceLeftToRightWithoutOverlapInOrder) {
    const std::vector<Rows_Case> cases = {
        // The search resumes behind the replaced occurrence, whose closing blank it consumed.
        {{{U" in in ", U" in "}}, U"x in in in y", U"x in in y"},
        // The inserted text is not searched again by the same row.
        {{{U"ab", U"aab"}}, U"abab", U"aabaab"},
        // Case-sensitive, and a blank at an end limits the row to whole words.
        {{{U" to to ", U" to "}}, U"To to go. to to", U"To to go. to to"},
        // A row sees the result of the row before it: the second row rewrites the first one's output.
        {{{U" nx ", U" no "}, {U" no ", U" not "}}, U"a nx b", U"a not b"},
        // A placeholder keeps a phrase away from a broader row, and a later row writes it back.
        {{{U" to be ", U" tz be "}, {U" to ", U" into "}, {U" tz be ", U" to be "}},
         U"go to town to be seen",
         U"go into town to be seen"},
        // Rows with the same find text: the second catches what the first passed over.
        {{{U" jan ", U" ja "}, {U" jan ", U" ja "}}, U"a jan jan b", U"a ja ja b"},
        // An empty replacement deletes; an empty sentence passes every row.
        {{{U".....", U""}}, U"a..........b......", U"ab."},
        {{{U"a", U"b"}}, U"", U""},
    };
    for (const Rows_Case& c : cases) {
        Text plain = c.in;
        Apply_Replacement_Rows(plain, c.rows);
        EXPECT_EQ(To_Utf8(plain), To_Utf8(c.out)) << To_Utf8(c.in);
        Text prepared = c.in;
        Apply_Replacement_Table(prepared, Prepare_Replacement_Table(c.rows));
        EXPECT_EQ(To_Utf8(prepared), To_Utf8(c.out)) << To_Utf8(c.in);
    }
}

// The prepared table passes over the rows that do not occur; it must never
// pass over a row that does. Random rows and sentences over a small alphabet
// make many of them match and feed one another.
TEST(PolishReplacementTable, PreparedTableGivesThePlainLoopResult) {
    RandomTexts random_text(12345, U"ab äÛ.");
    for (int round = 0; round < 200; ++round) {
        std::vector<Text> texts;
        for (int i = 0; i < 60; ++i) {
            texts.push_back(random_text(1, 3));
            texts.push_back(random_text(0, 4));
        }
        Expect_Table_Agrees_With_Rows(texts, random_text, 20, 14);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Longer find texts that share their first characters (so they share the
// nodes of the automaton), empty find texts and longer sentences: the earliest
// matching row must be the one applied, however far along the sentence it
// occurs, and rows that a replacement creates or destroys must count.
TEST(PolishReplacementTable, IndexedRowsAgreeWithThePlainLoopOnLongerTexts) {
    RandomTexts random_text(777, U" abä.");
    for (int round = 0; round < 300; ++round) {
        std::vector<Text> texts;
        const int count = random_text.Number(1, 40);
        for (int i = 0; i < count; ++i) {
            texts.push_back(U" a" + random_text(0, 4));
            texts.push_back(random_text(0, 6));
            texts.push_back(random_text(0, 6));
            texts.push_back(random_text(0, 3));
        }
        Expect_Table_Agrees_With_Rows(texts, random_text, 10, 60);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Lists prepared as one table give what a table of each list gives when they
// run in turn, also where a row of the later list undoes or feeds one of the
// earlier (so their order across the lists counts), and with an empty list.
TEST(PolishReplacementTable, ListsPreparedAsOneTableRunInTurn) {
    const std::vector<Replacement_Row> first = {{U" ab ", U" b "}, {U"a", U"aa"}, {U" b.", U"."}};
    const std::vector<Replacement_Row> second = {{U" b ", U" ab "}, {U"aa", U"a"}, {U".", U" b."}};
    const std::vector<Replacement_Row> none;
    const Replacement_Table joined = Prepare_Replacement_Table({first, none, second});
    const Replacement_Table first_table = Prepare_Replacement_Table(first);
    const Replacement_Table second_table = Prepare_Replacement_Table(second);
    for (const Text& sentence :
         {Text(U"x ab y"), Text(U"a b."), Text(U" ab b."), Text(U"aaa"), Text(U"."), Text(U""), Text(U"b")}) {
        Text in_turn = sentence;
        Apply_Replacement_Table(in_turn, first_table);
        Apply_Replacement_Table(in_turn, second_table);
        Text plain = sentence;
        Apply_Replacement_Rows(plain, first);
        Apply_Replacement_Rows(plain, second);
        ASSERT_EQ(To_Utf8(in_turn), To_Utf8(plain)) << To_Utf8(sentence);
        Text as_one = sentence;
        Apply_Replacement_Table(as_one, joined);
        EXPECT_EQ(To_Utf8(as_one), To_Utf8(in_turn)) << To_Utf8(sentence);
    }
}

// Nodes of the automaton with many edges (here after "ab" and after a blank)
// take a direct table for the characters below 256 and a search for the
// others; characters above 255 ("–", "€") and below must both be followed,
// also where the search falls back along the failure links.
TEST(PolishReplacementTable, WideAlphabetsAgreeWithThePlainLoop) {
    RandomTexts random_text(99, U"ab cdäÛ.x–€yz");
    for (int round = 0; round < 300; ++round) {
        std::vector<Text> texts;
        const int count = random_text.Number(1, 30);
        for (int i = 0; i < count; ++i) {
            texts.push_back(U"ab" + random_text(1, 3));
            texts.push_back(random_text(0, 3));
            texts.push_back(U" " + random_text(0, 2));
            texts.push_back(random_text(0, 3));
            texts.push_back(random_text(1, 4));
            texts.push_back(random_text(0, 4));
        }
        Expect_Table_Agrees_With_Rows(texts, random_text, 10, 40);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Characters that no find text holds all fall into one class that leads back
// to the root: one between the parts of a find text must break the match,
// whether it is below 256 or above, next to a find text made of wide
// characters, at either end of the sentence and where the sentence holds only
// such characters.
TEST(PolishReplacementTable, CharactersOutsideTheFindTextsBreakAMatch) {
    const std::vector<Replacement_Row> rows = {
        {U"ab", U"X"}, {U"–€", U"E"}, {U"ÿa", U"Y"}, {U"b–", U"Z"}, {U"\u0001", U"_"}};
    const Replacement_Table table = Prepare_Replacement_Table(rows);
    for (const Text& sentence :
         {Text(U"a\u0002b"), Text(U"aéb"), Text(U"a€b"), Text(U"–—€"), Text(U"ab"), Text(U"xxab"),
          Text(U"ab–€"), Text(U"–€ab"), Text(U"ÿÿab–"), Text(U"ÿ\u0100a"), Text(U"\u0001a\u0001b\u0001"),
          Text(U"ḁ𝄞ñ"), Text(U"a"), Text(U"")}) {
        Text plain = sentence;
        Apply_Replacement_Rows(plain, rows);
        Text prepared = sentence;
        Apply_Replacement_Table(prepared, table);
        EXPECT_EQ(To_Utf8(prepared), To_Utf8(plain)) << To_Utf8(sentence);
    }
}

// A node deeper than two characters with many next nodes of its own keeps a
// dense row (here "abc" and "bc", followed by ten letters each); a table of
// more than 32,768 nodes keeps its entries in 32 bits. Sentences made of the
// rows' own texts and their halves must give the plain loop's result in both.
TEST(PolishReplacementTable, DeepDenseNodesAndLargeTablesAgreeWithThePlainLoop) {
    struct Table_Case {
        std::vector<Replacement_Row> rows;
        bool wide_entries;
    };
    std::vector<Text> texts;
    for (const Char c : Text(U"defghijklm")) {
        texts.push_back(Text(U"abc") + c);
        texts.push_back(Text(U"bc") + c + c);
    }
    RandomTexts random_text(4242, U"abcdefghijklm –");
    std::vector<Text> long_texts;
    while (long_texts.size() < 1200)
        long_texts.push_back(random_text(30, 40));
    // The rows view their texts: a replacement is the start of another find text.
    std::vector<Table_Case> cases(2);
    for (size_t i = 0; i < texts.size(); ++i)
        cases[0].rows.push_back({texts[i], TextView(texts[(i + 3) % texts.size()]).substr(0, i % 4)});
    for (size_t i = 0; i < long_texts.size(); ++i)
        cases[1].rows.push_back(
            {long_texts[i], TextView(long_texts[(i + 1) % long_texts.size()]).substr(0, i % 5)});
    cases[1].wide_entries = true;
    for (const Table_Case& c : cases) {
        const Replacement_Table table = Prepare_Replacement_Table(c.rows);
        EXPECT_EQ(table.Dense_Next32 != nullptr, c.wide_entries);
        // More dense nodes than the root and the nodes of depth one and two.
        if (!c.wide_entries) {
            EXPECT_GT(table.Dense_Count, 5u);
        }
        std::mt19937 random(7);
        for (int s = 0; s < 400; ++s) {
            Text sentence;
            const int pieces = std::uniform_int_distribution<int>(0, 6)(random);
            for (int i = 0; i < pieces; ++i) {
                const TextView find =
                    c.rows[std::uniform_int_distribution<size_t>(0, c.rows.size() - 1)(random)].find;
                sentence += std::uniform_int_distribution<int>(0, 2)(random) == 0
                                ? find.substr(find.size() / 2)
                                : find;
                if (std::uniform_int_distribution<int>(0, 3)(random) == 0) sentence += random_text(1, 3);
            }
            Text plain = sentence;
            Apply_Replacement_Rows(plain, c.rows);
            Text prepared = sentence;
            Apply_Replacement_Table(prepared, table);
            ASSERT_EQ(To_Utf8(prepared), To_Utf8(plain)) << To_Utf8(sentence);
        }
    }
}

// The English table and the final phrase fixes, prepared as the one table
// that Polish_English runs, give what their rows give run one by one. The
// sentences are made of the rows' own find and replacement texts, so that
// rows match at the start, the end and the middle, next to each other, and
// feed or undo one another.
TEST(PolishReplacementTable, EnglishTablesAsOneGiveThePlainLoopResult) {
    const std::vector<Replacement_Row> first = English_Table_First_Half_Rows();
    const std::vector<Replacement_Row> second = English_Table_Second_Half_Rows();
    const std::span<const Replacement_Row> last = Final_Phrase_Table_Rows();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_FALSE(last.empty());
    std::vector<Replacement_Row> all = first;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), last.begin(), last.end());
    const Replacement_Table table = Prepare_Replacement_Table({first, second, last});

    std::mt19937 random(2024);
    auto piece = [&]() {
        const Replacement_Row& row = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(random)];
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
            case 0:
                return Text(row.with);
            case 1:
                return Text(row.find.substr(0, row.find.size() / 2));
            default:
                return Text(row.find);
        }
    };
    int changed = 0;
    for (int s = 0; s < 3000; ++s) {
        Text sentence;
        const int pieces = std::uniform_int_distribution<int>(0, 5)(random);
        for (int i = 0; i < pieces; ++i) {
            sentence += piece();
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0) sentence += U"ä x";
        }
        Text plain = sentence;
        Apply_Replacement_Rows(plain, all);
        Text prepared = sentence;
        Apply_Replacement_Table(prepared, table);
        ASSERT_EQ(To_Utf8(prepared), To_Utf8(plain)) << To_Utf8(sentence);
        if (plain != sentence) ++changed;
    }
    // Most of the sentences meet some row.
    EXPECT_GT(changed, 1500);
}

}  // namespace
}  // namespace quorva
