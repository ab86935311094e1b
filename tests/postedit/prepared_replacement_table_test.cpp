// A table prepared by the build: its arrays, taken back, replace as the table
// they came from and as the plain rows do; a table is taken only for the
// rows it was prepared from.
#include "postedit/prepared_replacement_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "postedit/post_editing.h"

namespace quorva {
namespace {

std::vector<Replacement_Row> English_Rows() {
    std::vector<Replacement_Row> rows = English_Table_First_Half_Rows();
    const std::vector<Replacement_Row> second = English_Table_Second_Half_Rows();
    rows.insert(rows.end(), second.begin(), second.end());
    const std::span<const Replacement_Row> final_phrases = Final_Phrase_Table_Rows();
    rows.insert(rows.end(), final_phrases.begin(), final_phrases.end());
    return rows;
}

Replacement_Table Table_With_Rows_Of(std::span<const Replacement_Row> rows) {
    Replacement_Table table;
    for (const Replacement_Row& row : rows)
        table.Rows.push_back({row.find, row.with});
    return table;
}

TEST(PreparedReplacementTable, TakenBackItReplacesAsThePreparedTableAndThePlainRows) {
    // The English and the Finnish table (16-bit states) and a small one
    // with a character above 255, overlapping find texts and an empty one.
    const std::vector<Replacement_Row> small = {{U"ab", U"x"},   {U"b", U"bb"},  {U"\u2013 ", U"- "},
                                                {U"", U"never"}, {U"abc", U"y"}, {U"ca", U"ac"}};
    const std::vector<Text> sentences = {
        U" he he said that the from town ",
        U" large part of the pounds in a year.",
        U"abcab \u2013 cab",
        U"",
        U" On show the images from the sea in a year ",
        U"We  ovat pidävät talossa to home ja eee  Oli ",
        U" I vähennämään noitoja  kun  ",
    };
    const std::span<const Replacement_Row> finnish = Finnish_Table_Rows();
    for (const std::vector<Replacement_Row>& rows :
         {English_Rows(), std::vector<Replacement_Row>(finnish.begin(), finnish.end()), small}) {
        const Replacement_Table prepared = Prepare_Replacement_Table(rows);
        const Prepared_Replacement_Table arrays =
            View_Of_Prepared_Table(prepared, Replacement_Rows_Fingerprint(rows));
        Replacement_Table taken = Table_With_Rows_Of(rows);
        ASSERT_TRUE(Take_Prepared_Table(arrays, rows, taken));
        EXPECT_EQ(taken.Nodes.size(), prepared.Nodes.size());
        for (const Text& sentence : sentences) {
            Text plain = sentence, from_prepared = sentence, from_taken = sentence;
            Apply_Replacement_Rows(plain, rows);
            Apply_Replacement_Table(from_prepared, prepared);
            Apply_Replacement_Table(from_taken, taken);
            EXPECT_EQ(To_Utf8(from_taken), To_Utf8(plain)) << To_Utf8(sentence);
            EXPECT_EQ(To_Utf8(from_taken), To_Utf8(from_prepared)) << To_Utf8(sentence);
        }
    }
}

TEST(PreparedReplacementTable, OtherRowsAreRefused) {
    const std::vector<Replacement_Row> rows = {{U"ab", U"x"}, {U"b", U"y"}, {U"cd", U""}};
    const Replacement_Table prepared = Prepare_Replacement_Table(rows);
    const Prepared_Replacement_Table arrays =
        View_Of_Prepared_Table(prepared, Replacement_Rows_Fingerprint(rows));
    // Another replacement, the rows in another order, a text moved from one
    // row to the next, a row more.
    const std::vector<std::vector<Replacement_Row>> others = {
        {{U"ab", U"x"}, {U"b", U"z"}, {U"cd", U""}},
        {{U"b", U"y"}, {U"ab", U"x"}, {U"cd", U""}},
        {{U"ab", U"x"}, {U"by", U""}, {U"cd", U""}},
        {{U"ab", U"x"}, {U"b", U"y"}, {U"cd", U""}, {U"e", U"f"}},
    };
    for (const std::vector<Replacement_Row>& other : others) {
        Replacement_Table table = Table_With_Rows_Of(other);
        EXPECT_FALSE(Take_Prepared_Table(arrays, other, table));
        EXPECT_TRUE(table.Nodes.empty());
    }
}

}  // namespace
}  // namespace quorva
